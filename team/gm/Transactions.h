#pragma once
// The transactions window's lists without the window: the league's teams by city, one team's
// players as fixed-width lines (active mark, name, positions, games, ice time per game), and
// the roster summary line.
#include <string>
#include <vector>

#include "core/league/League.h"
#include "core/teamload/GameSides.h"

namespace team {

// The active teams (1..288) sorted by their stored city with the lists' exchange sort.
std::vector<int> TeamsByCity(const core::League& league);

// "A Last, First               LW C      82    18": "A " for an active player, the name in 25
// characters, the positions in 8, games in 3 and whole minutes per game in 6.
std::string TransactionPlayerLine(const core::PlayerRecord& p);

struct TransactionRoster {
    std::vector<int> RosterRowSlots;  // the slot of each line
    std::vector<std::string> lines;
    int players = 0;
    int active = 0;
};
// The players of `team` in side `side`, sorted by last name then first name, code by code.
TransactionRoster TransactionRosterOf(const core::GameSides& sides, int side, int team);

// "  City       Players: 25 (20 Active)  "
std::string TransactionRosterLabel(const std::string& city, int players, int active);

}  // namespace team
