#pragma once
// What the leaders window shows, as plain data: the teams a conference choice includes, the
// display grids of each tab (a main list and its category grids, or the two MVP races) copied
// from the sorted leader boards, the players whose photos go with them, and the custom leader
// report built from those grids.
#include <array>
#include <string>
#include <vector>

#include "core/records/PlayerFile.h"
#include "core/records/TeamRecord.h"
#include "platform/Grid.h"
#include "reports/LeaderBoards.h"

namespace reports {

inline constexpr int kLeaderTabCount = 7;
inline constexpr std::array<const char*, kLeaderTabCount> kLeaderTabCaptions = {
    "Snapshot", "Offense", "Goalies", "Penalties", "Playing Time", "Misc", "MVP Race"};
inline constexpr int kLeaderDisplayGrids = 11;

// Included team codes 0..999: with "All Teams" (0) every team 1..288, with division d its active
// teams; free agents (999) with real statistics, combined totals (777) with the replayed season.
std::vector<std::uint8_t> IncludedTeams(int kind, int conferenceIndex, const core::TeamTable& teams);
// "All Teams", then "Div:" + each of the first 24 division names as stored.
std::vector<std::string> ConferenceEntries(const std::vector<std::string>& divisionNames);

enum class LeaderBoardKind { Stat, Goalie, Misc };

// One display grid: rank, name, team, then the copied columns; the player of each data row.
struct LeaderDisplayGrid {
    platform::Grid grid{1, 3, 1, 0};
    std::vector<int> rowPlayers{0};  // [row]
    int visibleRows = 6;
    bool hasRows() const { return grid.rows() > 1; }
};

struct LeaderTabView {
    bool noGames = false;
    std::array<LeaderDisplayGrid, kLeaderDisplayGrids + 1> grids;  // [1..11] used
    std::vector<int> stripPlayers;                                 // photos above grid 1 (and 2 on MVP)
    std::vector<int> goalieStripPlayers;                           // MVP race: photos above grid 2
    std::array<int, kLeaderDisplayGrids + 1> categoryLeader{};     // photo beside grid i; 0 none
};

struct LeaderViewChoice {
    int kind = 2;              // 1 real, 2 replayed season
    int tab = 0;               // 0..6
    int secondaryChoice = 1;   // LeaderSecondary: 0 "None", n "Top 5n"
    int mainVisibleRows = 20;  // rows the main list shows
    int stripCapacity = 5;     // photos that fit above the main list
    int mvpStripCapacity = 5;  // photos that fit above each race
};

// Builds the tab from the boards (sorting them as the displays do).
LeaderTabView DisplayLeaders(LeaderBoardData& data, const core::LeaguePlayers& players,
                             const std::vector<std::uint8_t>& includeTeam, const LeaderViewChoice& choice);

// The custom report: title line, then one block per chosen tab (built with `build`), main grid of
// `primaryChoice` depth (0 "Top 5" .. 9 "Top 50", 10 "All") and secondary grids in bands of three.
std::string LeaderReportTitle(const std::string& leagueName);
std::vector<std::string> LeaderTabReport(const std::string& caption, const LeaderTabView& view,
                                         int primaryChoice, int secondaryChoice);

}  // namespace reports
