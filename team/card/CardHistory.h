#pragma once
// The card's history tab: the player's past seasons from the chosen encyclopedia, his current
// season from his loaded record, and a totals row.
#include <string>

#include "core/league/CareerIndex.h"
#include "core/league/League.h"
#include "core/records/PlayerRecord.h"
#include "platform/Grid.h"
#include "team/card/CardGrids.h"

namespace team {

struct CardHistoryInputs {
    const core::League& league;
    const core::CareerIndex* index = nullptr;  // none: no encyclopedia seasons
    int kind = 1;                              // 1 real, 2 replayed statistics
    bool previousSeasonsOnly = false;
};

struct CardHistory {
    platform::Grid grid{1, 20, 1, 0};
    int found = 0;      // past seasons shown
    std::string label;  // "Records Found: <n>"
};

// `layout` gives the headings and widths of the statistics and goalie grids (after SetGrids).
CardHistory BuildCardHistory(const core::PlayerRecord& p, const CardHistoryInputs& in,
                             const CardGrids& layout);

}  // namespace team
