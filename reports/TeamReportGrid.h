#pragma once
// The team report grid: one team's players in nine tabs ("Stats" ... "Roster") for the real or
// the replayed season, the small roster list beside it, the per-tab sort kept in the setup
// record, and the grid written as a fixed-width text report. Plain data: the team reports window
// draws it, and the league web site reads the "Stats" grid without a window.
#include <array>
#include <string>
#include <vector>

#include "core/records/PlayerRecord.h"
#include "core/records/SetupRecord.h"
#include "core/records/TeamRecord.h"
#include "core/settings/PhraseTable.h"
#include "core/teamload/GameSides.h"
#include "platform/Grid.h"

namespace reports {

enum TeamReportTab : int {
    kTeamStatsTab = 0,
    kTeamRatingsTab = 1,
    kTeamStatsRateTab = 2,
    kTeamGoaliesTab = 3,
    kTeamPer60Tab = 4,
    kTeamGameAveTab = 5,
    kTeamPenaltiesTab = 6,
    kTeamStatusTab = 7,
    kTeamRosterTab = 8,
};
inline constexpr int kTeamReportTabCount = 9;
inline constexpr std::array<const char*, kTeamReportTabCount> kTeamReportTabCaptions = {
    "Stats", "Ratings", "Stats + Rate", "Goalies", "Per 60", "Game Ave", "Penalties", "Status", "Roster"};

// Roster slots of one side (1..50 used).
using TeamSlots = core::PerSlot<core::PlayerRecord>::value_type;
// A per-slot figure of side 1 during a game (stamina, energy).
using SlotFigures = core::PerSlot<double>::value_type;

// What one display reads.
struct TeamReportSource {
    int team = 0;  // CurrentTeam, 1..288
    const core::TeamRecord* record = nullptr;
    const TeamSlots* sideSlots = nullptr;  // side 1 after the team was loaded
    int kind = 1;                          // 1 real season, 2 replayed season
    const core::SeasonMonthNameList* monthNames = nullptr;
    bool gameInProgress = false;  // "Status" shows the in-game columns
    const SlotFigures* stamina = nullptr;
    const SlotFigures* energy = nullptr;
};

// The filled grids. Widths are design widths in twips (the window scales them).
struct TeamReport {
    platform::Grid grid{1, 1, 1, 0};
    platform::Grid roster{1, 4, 1, 0};
    std::vector<int> rowSlots;  // candidates in slot order
    bool hasCandidates = false;
};

// Fills the grid for `tab` and the roster list (unsorted: SortTeamReport orders it).
void DisplayTeamGrid(TeamReport& report, const TeamReportSource& source, int tab);

// Column 2 of the grid: " LW C", " F", " SK", " G" ...
std::string GridPositionText(const core::PlayerRecord& p);

// The sort of one display: the tab's stored column (0 when past the last column) in the window's
// direction, 2 (descending) before any header click. The choice is written back for the tab.
// Returns the direction used.
int SortTeamReport(platform::Grid& grid, core::SetupRecord& setup, int tab, int lastSortDirection);
// A header click on `col`: the direction flips (whatever column was sorted before), the grid is
// sorted and the choice kept for the tab. Returns the new direction.
int TeamReportHeaderSort(platform::Grid& grid, core::SetupRecord& setup, int tab, int col,
                         int lastSortDirection);

// The displayed grid as fixed-width text lines: the name cut to 11, columns from print column 13
// right-aligned in widths chosen by their headers (every column 6 wide on "Per 60" and
// "Game Ave", 15 on "Status").
std::vector<std::string> TeamDiskStats(const platform::Grid& grid, int tab);
// The print width of a column with header `header` on `tab`.
int TeamDiskColumnWidth(const std::string& header, int tab);

}  // namespace reports
