#pragma once
// The team comparison grids of the league reports window: "General" (record, points and season
// team statistics, as totals or per-game averages), "Goals" (goals by strength) and "Penalties".
// Each is built as plain cells with its column widths and its league line; the window draws them.
// Built from the league in memory; nothing is changed (a damaged fights count shows as 0, and the
// league line adds damaged counters as 0).
#include <string>
#include <vector>

#include "core/league/League.h"

namespace reports {

struct ComparisonGrid {
    // Row 0 the headings (column 0 blank), then one row per listed team that has played, in team
    // order. When no team qualifies the grid keeps the rows it had, blank.
    std::vector<std::vector<std::string>> cells;
    std::vector<int> widths;          // per column, in twips before scaling to the window
    std::vector<std::string> totals;  // the league line, "Total" in column 0
};

// The team list's choice: 0 every team slot, k the twelve slots of division k (1..24).
// Element t (1..288) is true for a listed slot.
std::vector<bool> SelectTeams(int choice);

// `previousRows` is the grid's row count before the build (the heading row included).
ComparisonGrid BuildGeneralGrid(const core::League& league, const std::vector<bool>& selected, bool averages,
                                int previousRows);
ComparisonGrid BuildGoalsGrid(const core::TeamTable& teams, const std::vector<bool>& selected,
                              int previousRows);
ComparisonGrid BuildPenaltyGrid(const core::TeamTable& teams, const std::vector<bool>& selected,
                                int previousRows);

}  // namespace reports
