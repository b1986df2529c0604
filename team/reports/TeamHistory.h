#pragma once
// A team's past seasons as one encyclopedia keeps them, one grid row per season: results, goal
// and shot figures as totals or per game, special-teams percentages and fights.
#include <vector>

#include "core/records/TeamRecord.h"
#include "platform/Grid.h"

namespace team {

inline constexpr int kHistoryColumns = 24;
// The history grid's width at the window's design size, in twips: column widths scale from it.
inline constexpr double kHistoryDesignWidth = 12495;

// Fights on show: a stored count above 200 at more than three a game is a damaged count and
// shows 0.
int ShownFights(int fights, int gamesPlayed);

// The grid of `current`'s seasons among `seasons` (an encyclopedia's team file in file order):
// seasons under its abbreviation or one of its three other abbreviations, with decisions, in
// year order. `gameAverages` shows the counting columns per game; `gridWidth` is the grid's
// width in twips.
platform::Grid BuildTeamHistoryGrid(const std::vector<core::TeamRecord>& seasons,
                                    const core::TeamRecord& current, bool gameAverages, double gridWidth);

}  // namespace team
