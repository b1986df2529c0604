#pragma once
// The writing rules every narration routine shares: opening a line of the play (refused and
// counted when the play's buffer is full), tagging it, the ".." separator, summary lines, the
// drawing of a wording from the phrase table, and the pieces lines are built from (trimmed
// names, plain numbers). Lines are built in place in the play's buffer, whose strings keep
// their storage from play to play, so writing a line does not allocate once a game is under way.
#include <string>
#include <string_view>

#include "engine/game/GameContext.h"

namespace engine::narration {

// A network message of a play carries at most this many lines, a stored film frame this many.
inline constexpr int kNetworkPlayLines = 50;
inline constexpr int kFilmFrameLines = 35;

// The lines 1..n of the play that a network message or a film frame carries: the first ones,
// the rest left out.
inline int NetworkLineCount(const PlayBuffers& pbp) {
    return pbp.PbpLineCount < kNetworkPlayLines ? pbp.PbpLineCount : kNetworkPlayLines;
}
inline int FilmLineCount(const PlayBuffers& pbp) {
    return pbp.PbpLineCount < kFilmFrameLines ? pbp.PbpLineCount : kFilmFrameLines;
}

// Opens the next line of the play and returns its number, emptied, tagged with the side and kind
// given (0: left as they are). When the buffer is full the
// line is refused: it is counted, the count stays, and the number returned is 0, a slot the
// presenter never shows, so the routine writes its words where they do no harm.
// Inline, as Line and Trim: every narrated play opens a dozen lines or more.
inline int OpenLine(GameContext& ctx, int side = 0, int kind = 0) {
    PlayBuffers& pbp = ctx.game.pbp;
    int n = 0;
    if (pbp.PbpLineCount < kPbpLineCapacity) {
        n = ++pbp.PbpLineCount;
        // A line withdrawn later keeps its words and tags: the play's clear must still reach it.
        if (n > pbp.PbpLinesOpened) pbp.PbpLinesOpened = n;
    } else {
        ++ctx.game.narration.RefusedLines;
    }
    const auto i = static_cast<std::size_t>(n);
    pbp.PbpLines[i].clear();
    // Tags are written only where the routine gives them: the short play-by-play tags the
    // summary lines at the same numbers, and a line written over a withdrawn one keeps its tags.
    if (side != 0) pbp.PbpLineSides[i] = side;
    if (kind != 0) pbp.PbpLineKinds[i] = kind;
    return n;
}
// The text of line n (0 is the refused-line slot).
inline std::string& Line(GameContext& ctx, int n) {
    return ctx.game.pbp.PbpLines[static_cast<std::size_t>(n)];
}
// The last line written, or the previous play's last line while the play has none.
std::string_view LastLine(const GameContext& ctx);
// Withdraws the last line: the next line written takes its number.
void WithdrawLine(GameContext& ctx);
// Closes a segment of narration with a ".." line.
void AddSeparator(GameContext& ctx);
// Gives line n a ticker letter ('H' hit, 'T' takeaway, 'G' giveaway) with the side whose event it
// marks and the zone of the play's turnover.
void MarkTickerEvent(GameContext& ctx, int n, char letter, int side);
// Opens the next summary line of the play (0 when refused, as OpenLine) and returns its number.
int OpenSummaryLine(GameContext& ctx);
std::string& SummaryLine(GameContext& ctx, int n);

// A wording of phrase kind `kind`: variant RollDie(20), or the low-weighted variant draw.
std::string_view Phrase(GameContext& ctx, int kind);
std::string_view PhraseLowVariant(GameContext& ctx, int kind);

inline std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}
void TrimInPlace(std::string& s);
// Appends a whole number in plain decimal.
void AppendNumber(std::string& s, int value);

// The trimmed team name (its city), nickname and abbreviation of a side.
std::string_view TeamName(const GameContext& ctx, int side);
std::string_view TeamNickname(const GameContext& ctx, int side);
std::string_view TeamAbbreviation(const GameContext& ctx, int side);

// The words a line gives a shot of that kind, after the shooter's name: " slap shot", " shot".
std::string_view ShotWords(ShotKind k);

// Builds a text from pieces into s, replacing what it held.
template <class... Pieces>
void Set(std::string& s, const Pieces&... pieces) {
    s.clear();
    (s.append(std::string_view(pieces)), ...);
}

}  // namespace engine::narration
