/*
 * Keeps the line and summary buffers of a play and supplies the wording that goes into them. Line
 * numbers start at 1 and index parallel arrays in ctx.game.pbp; slot 0 takes the text of refused
 * lines. A routine opens a line, fills it through the returned number, and may then tag or
 * withdraw it. Phrases and names come back as views, so copy them into a line before changing
 * them.
 */
#include "engine/narration/NarrationLines.h"

#include <charconv>

#include "core/settings/PhraseTable.h"
#include "engine/game/OnIce.h"

namespace engine::narration {

std::string_view LastLine(const GameContext& ctx) {
    const PlayBuffers& pbp = ctx.game.pbp;
    if (pbp.PbpLineCount < 1) return ctx.game.narration.PreviousPlayLastLine;
    return Trim(pbp.PbpLines[static_cast<std::size_t>(pbp.PbpLineCount)]);
}

// Only the count drops; the text and tags stay in the slot. Does nothing when the play has no
// lines.
void WithdrawLine(GameContext& ctx) {
    if (ctx.game.pbp.PbpLineCount > 0) --ctx.game.pbp.PbpLineCount;
}

void AddSeparator(GameContext& ctx) { Line(ctx, OpenLine(ctx)) = ".."; }

// The number is not checked: a refused line's 0 puts the tags in slot 0.
void MarkTickerEvent(GameContext& ctx, int n, char letter, int side) {
    PlayBuffers& pbp = ctx.game.pbp;
    const auto i = static_cast<std::size_t>(n);
    pbp.PbpLineEvents[i] = letter;
    pbp.PbpLineEventSides[i] = side;
    pbp.PbpLineEventZones[i] = ctx.game.driver.ZoneLetter;
}

int OpenSummaryLine(GameContext& ctx) {
    PlayBuffers& pbp = ctx.game.pbp;
    int n = 0;
    if (pbp.EventSummaryCount < kEventSummaryCapacity) {
        n = ++pbp.EventSummaryCount;
        // A high mark that is only ever raised here.
        if (n > pbp.EventSummariesOpened) pbp.EventSummariesOpened = n;
    } else {
        ++ctx.game.narration.RefusedLines;
    }
    pbp.EventSummaryLines[static_cast<std::size_t>(n)].clear();
    return n;
}

std::string& SummaryLine(GameContext& ctx, int n) {
    return ctx.game.pbp.EventSummaryLines[static_cast<std::size_t>(n)];
}

namespace {
std::string_view PhraseOf(const GameContext& ctx, int kind, int variant) {
    if (ctx.phrases != nullptr) {
        const std::string& text = ctx.phrases->get(kind, variant);
        // A blank entry in a loaded table also falls through to the built-in wording; if there is
        // none, the result is empty.
        if (!text.empty()) return text;
    }
    const char* builtIn = core::BuiltInPhrase(kind);  // no table loaded: the built-in wording
    return builtIn != nullptr ? std::string_view(builtIn) : std::string_view();
}
}  // namespace

// The die is rolled even without a table, so the roll sequence is the same either way.
std::string_view Phrase(GameContext& ctx, int kind) { return PhraseOf(ctx, kind, ctx.dice.RollDie(20)); }
std::string_view PhraseLowVariant(GameContext& ctx, int kind) {
    return PhraseOf(ctx, kind, ctx.dice.RollPhraseVariant());
}

void TrimInPlace(std::string& s) {
    const std::string_view t = Trim(s);
    // Measured before the erase, because the view points into s and is stale afterwards. For "  ab
    // " the start is 2 and the length 2; an all-blank text ends up empty.
    const auto start = static_cast<std::size_t>(t.data() - s.data());
    const std::size_t length = t.size();
    s.erase(0, start);
    s.resize(length);
}

void AppendNumber(std::string& s, int value) {
    // The longest 32-bit value, -2147483648, takes 11 characters, so the conversion cannot run out
    // of room.
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    s.append(buf, r.ptr);
}

std::string_view TeamName(const GameContext& ctx, int side) {
    return Trim(play::SideTeamRecord(ctx, side).City);
}
std::string_view TeamNickname(const GameContext& ctx, int side) {
    return Trim(play::SideTeamRecord(ctx, side).Nickname);
}
std::string_view TeamAbbreviation(const GameContext& ctx, int side) {
    return Trim(play::SideTeamRecord(ctx, side).Abbreviation);
}

std::string_view ShotWords(ShotKind k) {
    switch (k) {
        case ShotKind::Deflection:
            return " deflection";
        case ShotKind::Rebound:
        case ShotKind::ReboundShot:
            return " rebound shot";
        case ShotKind::Rush:
            return " odd-man rush shot";
        case ShotKind::OneTimer:
            return " one-timer";
        case ShotKind::Slap:
            return " slap shot";
        case ShotKind::Breakaway:
            return " breakaway shot";
        case ShotKind::Wrist:
            return " wrist shot";
        // Plain, Long, Weak, EmptyNet and the other kinds without words of their own.
        default:
            return " shot";
    }
}

}  // namespace engine::narration
