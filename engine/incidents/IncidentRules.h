#pragma once
// Small readings of the game and league state shared by the routines of penalties, fights and
// injuries: team figures, rule lengths, the line buffer's writes. Nothing here allocates once
// the buffers' strings have grown to their working size.
#include <string>
#include <string_view>

#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"

namespace engine::incidents {

// The player in a roster slot, to read (the driver's rule) or to write his record.
inline const core::PlayerRecord& PlayerAt(const Game& g, int side, int slot) {
    return play::Player(g, side, slot);
}
// A stray side or slot reads and writes side 1's or slot 0's record. Inline: the penalty and
// fight tests of every play call it for each player on the ice.
inline core::PlayerRecord& PlayerAt(Game& g, int side, int slot) {
    if (!core::IsGameSide(side)) side = 1;
    if (slot < 0 || slot > core::kSideSlots + 1) slot = 0;
    return g.Sides.SidePlayers[side][slot];
}

// Wins + losses + ties + overtime losses of the side's team this season.
inline int TeamGamesPlayed(const GameContext& ctx, int side) {
    const core::TeamRecord& t = play::SideTeamRecord(ctx, side);
    return t.ReplayWins + t.ReplayLosses + t.ReplayTies + t.ReplayOvertimeLosses;
}
// The team's fights this season, kept with its record.
int TeamFights(const core::TeamRecord& team);

// A player's fight rate (real season), 0 for an empty slot. Inline: the fight likelihood reads
// ten of them every play.
inline double FightRate(const Game& g, int side, int slot) {
    if (!core::IsGameSide(side) || slot <= 0 || slot > core::kSideSlots + 1) return 0;
    const double r = g.Sides.FightTendency[1][side][slot];
    return r > 0 ? r : 0;
}
// The highest fight rate among the side's skaters at positions 1..5 (0 when none).
double TopFightRate(const Game& g, int side);

// Trimmed text of a stored field.
std::string_view Trimmed(std::string_view s);

// A new play-by-play line: raises the count (bounded) and returns the line, emptied, for the
// caller to fill. The side is written with it.
std::string& NewLine(Game& g, int side);
// The current line (the last written), for a rewrite or an append.
std::string& CurrentLine(Game& g);
// A new event-summary line, emptied.
std::string& NewSummaryLine(Game& g);

// Appends the number as text: with one leading blank when `blank` (" 2"), else bare ("2").
void AppendNumber(std::string& out, long long n, bool blank);

// Minutes of a minor and of a major under the league's rules.
int MinorMinutes(const GameContext& ctx);
int MajorMinutes(const GameContext& ctx);
// Misconduct seconds by the rules' length index (0 "Game Only" is 600 with a game misconduct).
int MisconductSecondsOf(const GameContext& ctx);

}  // namespace engine::incidents
