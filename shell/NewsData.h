#pragma once
// What the opening screen shows, gathered from the active league's files without drawing
// anything: the statistics kind of its player figures, the panel chooser's entries, the hidden
// ranking tables, the recent and upcoming games and the standings caption. The painter draws
// from it; the opening screen's clicks read its links.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/league/LeaderGrids.h"
#include "platform/Grid.h"

namespace shell {

struct MainMenuState;

// The chooser's fixed panels, list positions 0..9; team entries follow from position 10.
inline constexpr std::array<const char*, 10> kLeaderPanelNames{
    "Snapshot",     "Scoring",         "Goals & Assists", "Goalies",        "Penalties",
    "Misc Leaders", "Team Statistics", "Team - Offense",  "Team - Defense", "The Best"};
inline constexpr int kFirstTeamPanel = 10;
inline constexpr int kMostRecentGames = 100;
inline constexpr int kMostUpcomingGames = 200;
// Real fights the league's players must carry between them before fight counts mean anything.
inline constexpr int kFightDataThreshold = 50;

struct RecentGameRow {
    std::string BoxFile;  // the stored game, blanks removed
    std::string Date;     // "Jan 12"
    std::string Result;   // "Northport 3 Southend 2 (OT)"
};

struct UpcomingGameRow {
    int ScheduleIndex = 0;  // into ScheduleGames, 0-based
    std::string Date;       // "Jan 12"
    std::string Match;      // "Northport @ Southend"
    std::string FullDate;   // "January 12"
};

struct NewsData {
    bool Built = false;
    // The kind of the ranking tables (1 real, 2 replayed season) and of the panels' figures
    // (2 whenever the league hides real statistics).
    int GridStatsKind = 1;
    int NewsStatsKind = 1;
    bool HideRealStatsShown = false;
    // The league's real fights and whether they reach the threshold (0 in a projection folder).
    // Only shown here: the engine takes its own fight rule from the players (RealFightDataFlagOf).
    long long LeagueFightTotal = 0;
    int LeagueFightFlag = 0;
    int Season2020FullLength = 0;
    std::vector<std::string> LeaderPictureList;  // chooser entries
    std::vector<int> LeaderPictureTeams;         // [entry - 9] = team, 1-based as entries 10.. are
    bool ReplayStandingsShown = false;
    std::string StandingsCaption;  // " Real Standings " or " Replay Standings "
    platform::Grid PlayerGrid;
    platform::Grid TeamGrid;
    core::StandingsGroups Groups;
    std::vector<RecentGameRow> RecentGames;
    std::vector<UpcomingGameRow> UpcomingGames;
};

// "Jan 12" of a game's calendar month and day, by the season's month names (1 = September).
std::string ShortGameDate(const core::SeasonMonthNameList& names, int calendarMonth, int day);
std::string FullGameDate(const core::SeasonMonthNameList& names, int calendarMonth, int day);
// The season month (1 September .. 12 August) of a calendar month.
int SeasonMonthOf(int calendarMonth);

// The recent games, newest first, at most 100, of games between teams 1..288.
std::vector<RecentGameRow> RecentGameRows(const core::League& league, const core::SeasonMonthNameList& names);
// The unplayed ("U") schedule games September to August, day by day, in schedule order within a
// day, at most 200; none in a playoff module folder.
std::vector<UpcomingGameRow> UpcomingGameRows(const core::League& league,
                                              const core::SeasonMonthNameList& names);

// Gathers the opening screen's data into state.News: reloads the teams and plans, the player
// table (state.Players), the played games, the schedule and the career index, and runs the
// once-per-league position correction of 2024 data. Does nothing while a game is in progress
// (false then); with no league open it empties state.News (false too). Throws
// platform::FileError naming a file that cannot be read.
bool SetNews(core::Session& session, MainMenuState& state);

}  // namespace shell
