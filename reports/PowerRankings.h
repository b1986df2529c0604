#pragma once
// The power rankings: every active team rated by its goal difference and winning share per game,
// best first. Computed from the team table in memory; nothing is changed.
#include <string>
#include <vector>

#include "core/league/League.h"
#include "reports/ReportWriter.h"

namespace reports {

struct PowerRank {
    int Team = 0;
    std::string RecordText;  // wins, a dash, losses; a blank before a one-digit win count
    double Rating = 0;
};

std::vector<PowerRank> ComputePowerRankings(const core::TeamTable& teams);

// The power rankings report (kind "DATABASE").
void PrintPowerRankings(ReportWriter& out, const std::string& leagueName, const core::TeamTable& teams,
                        const std::vector<PowerRank>& ranks);

}  // namespace reports
