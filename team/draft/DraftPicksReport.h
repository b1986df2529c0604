#pragma once
// One team's draft as a text report ("DRAFTLOG"): every pick it holds in the round-by-round
// order with the player taken, then the players it took in a manual draft. The draft room's
// "View Team Picks" list writes these lines into the league's report file and routes them.
#include <string>
#include <vector>

#include "core/league/League.h"
#include "team/draft/DraftState.h"

namespace team::draft {

inline constexpr const char* kDraftPicksReportKind = "DRAFTLOG";

// "Fallowick Draft Report", then " 2-7   Alder Kamerdun - LW C" for each pick held (the label
// alone while the pick is not made), then " FA    ..." for each manual pick. The player's text
// starts in column 8.
std::vector<std::string> DraftPicksReportLines(const core::League& league, const DraftState& state, int team);

}  // namespace team::draft
