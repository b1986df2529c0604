#pragma once
// The "Real vs Replay" report: each listed player's real-season figures beside his replayed ones.
#include <string>
#include <vector>

#include "core/records/PlayerRecord.h"
#include "team/reports/RosterReports.h"

namespace team {

inline constexpr const char* kRealStatsHiddenText = "Real Stat Are Hidden For This League!";

// Goals against per 60 minutes ("#0.00"): per game when no ice time was kept, 0 without games.
std::string GoalsAgainstAverageText(const core::StatBlockRecord& b);
// Saves over shots faced ("#.000"), .000 without shots.
std::string SavePercentageText(const core::StatBlockRecord& b);
// Ice time per point, "m:ss"; seven hyphens without ice time or points.
std::string IcePerPointText(const core::StatBlockRecord& b);

// The report over the players of `rowSlots` (grid rows in order, slots of `players`).
std::vector<std::string> RealVsReplayLines(const std::string& city, const std::vector<int>& rowSlots,
                                           const SideSlots& players);

}  // namespace team
