#pragma once
// The autoplay window's leaders tab: the first five of each of the eight categories of the
// leaders file, as plain rows for the window's eight small grids.
#include <array>
#include <string>

#include "season/LeadersFile.h"

namespace season {

inline constexpr int kLeaderGrids = 8;
inline constexpr int kLeaderGridRanks = 5;

struct LeaderGridRows {
    std::string title;
    // Ranks 1..5: name and abbreviation as stored, and the value; all empty for a rank without
    // a positive value (the ranks after it are still shown).
    std::array<std::array<std::string, 3>, kLeaderGridRanks> rows{};
};

// Grids 1..8 at [0..7] for categories 1..8. `scoresHidden`: the shown day hides its results, so
// every filled rank shows asterisks.
std::array<LeaderGridRows, kLeaderGrids> BuildLeaderGrids(const LeadersTable& table, bool scoresHidden);

}  // namespace season
