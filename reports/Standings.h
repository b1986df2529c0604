#pragma once
// The league standings: by division (every 12-slot group of teams) or by conference (the division
// leaders first). Both compute from the league in memory and change nothing; the caller writes the
// lines into "PVN.txt" and routes them as "STANDINGS".
#include <cstdint>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "reports/ReportWriter.h"

namespace reports {

struct StandingsOptions {
    // 1 = rows show the team's nickname, else its city (the setup's standings team name).
    int TeamNameChoice = 0;
    // The standings-by-date selection: a further title line (when longer than 3 characters) and,
    // when `DateGames` is given, the played games that count for extra-time wins (flag 1 each).
    std::string DateTitle;
    const std::vector<std::uint8_t>* DateGames = nullptr;
};

// The points of every team (0 for slots 0 and inactive teams): "Standard 2-1-0" or "3-2-1-0",
// an overtime loss earning one point under the latter or with the overtime-loss point.
std::vector<int> StandingsPoints(const core::League& league, const StandingsOptions& options = {});

void PrintDivisionStandings(ReportWriter& out, const core::League& league,
                            const StandingsOptions& options = {});
void PrintConferenceStandings(ReportWriter& out, const core::League& league,
                              const StandingsOptions& options = {});

// The standings of the league's layout (conference when StandingsLayout is 1).
void PrintStandings(ReportWriter& out, const core::League& league, bool conference,
                    const StandingsOptions& options = {});

}  // namespace reports
