#pragma once
// The roster window's text reports, built as lines for the report file: the roster grid as shown,
// the salary list, the draft log, the game plan, the current injuries and the injury history.
// Each report reads one game side's slots; nothing here writes a file.
#include <array>
#include <string>
#include <vector>

#include "core/records/PlayerRecord.h"
#include "core/teamload/GameSides.h"
#include "platform/Grid.h"

namespace team {

// One game side's players, slot 1..50 (slot 0 and 51 are not read).
using SideSlots = std::array<core::PlayerRecord, core::kSideSlots + 2>;

// The print width of a roster grid column by its heading; on the usage tab at least 9.
int RosterReportColumnWidth(const std::string& heading, bool usageTab);

// "Roster": the grid as shown on tab `tab`, one line per grid row. On the status tab the last
// column is left out and the team salary (the team's players' `Salary`, thousands) closes it.
std::vector<std::string> RosterReportLines(const platform::Grid& grid, int tab, const std::string& city,
                                           const SideSlots& players, int team);

// "Salary": the team's players, highest salary first, and the total payroll.
std::vector<std::string> SalaryReportLines(const std::string& city, const SideSlots& players, int team);

// What the draft report reads of the draft files: the picks in draft order and the signing log.
struct DraftPick {
    int round = 0;
    int pick = 0;
    int team = 0;
    int player = 0;
};
struct DraftSigning {
    int team = 0;
    int player = 0;  // 0 = empty entry
};
// "Draft": the team's picks and signings still on its roster.
std::vector<std::string> DraftReportLines(const std::string& city, const std::vector<DraftPick>& picks,
                                          const std::vector<DraftSigning>& signings, const SideSlots& players,
                                          int team);

// "Game Plan": the heading of the coach's plan.
std::vector<std::string> GamePlanReportLines(const std::string& city);

// "Injuries", "Current": the injured players of the team that have played a replay game.
std::vector<std::string> CurrentInjuryReportLines(const std::string& leagueName,
                                                  const std::string& abbreviation, const SideSlots& players,
                                                  int team, const std::array<std::string, 13>& monthNames,
                                                  const std::array<std::string, 102>& injuryNames);

// "Injuries", "History": the entries of "HkInjuryHistory" (its lines as read) of the team.
std::vector<std::string> InjuryHistoryReportLines(const std::string& leagueName,
                                                  const std::string& abbreviation,
                                                  const std::vector<std::string>& fileLines);

}  // namespace team
