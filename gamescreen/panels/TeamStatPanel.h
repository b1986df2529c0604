#pragma once
// The team statistics panel beside the horizontal rink: one side's game counts and its team's
// season record, as the 13 rows of a two-column grid (row 8 is a spacer).
#include <array>
#include <string>

#include "core/records/TeamRecord.h"
#include "engine/game/Game.h"

namespace gamescreen {

// One side's counts of the current game.
struct TeamStatCounts {
    int ShotsOnGoal = 0;
    int FaceoffWins = 0;
    int Hits = 0;
    int BlockedShots = 0;  // the other side's shots this side blocked
    int MissedShots = 0;   // this side's shots that missed the net
    int ScoringChances = 0;
    int PenaltyMinutes = 0;
    int PowerPlayGoals = 0;
    int PowerPlays = 0;
};

struct TeamStatRow {
    std::string Heading;
    std::string Value;
};
using TeamStatRows = std::array<TeamStatRow, 13>;

TeamStatCounts TeamStatCountsOf(const engine::Game& game, int side);

// The rows for side `own` against `other`; rows 9..12 from `team`'s season record, or twelve
// hyphens for a team without games.
TeamStatRows BuildTeamStatPanel(const TeamStatCounts& own, const TeamStatCounts& other,
                                const core::TeamRecord& team, bool overtimeLossPoint);

}  // namespace gamescreen
