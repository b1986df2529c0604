/*
 * Builds a player's position text by joining the codes of the positions he plays, in a fixed
 * order.
 */
#include "reports/PlayerText.h"

#include <utility>

namespace reports {

std::string PositionText(const core::PlayerRecord& p) {
    // All three forward flags give "F" and suppress the single codes, so a centre who also defends
    // reads " C D".
    const bool allForward = p.PlaysLeftWing == 1 && p.PlaysCenter == 1 && p.PlaysRightWing == 1;
    std::string s;
    s.reserve(16);
    for (const auto& [plays, code] :
         {std::pair{allForward, "F"}, std::pair{!allForward && p.PlaysLeftWing == 1, " LW"},
          std::pair{!allForward && p.PlaysCenter == 1, " C"},
          std::pair{!allForward && p.PlaysRightWing == 1, " RW"}, std::pair{p.PlaysDefense == 1, " D"},
          std::pair{p.PlaysGoal == 1, " G"}})
        if (plays) s += code;
    return s;
}

}  // namespace reports
