// The Reports menu: the player database's reports, the report windows, the standings and
// records. Reports written by other modules (injuries, salaries, highlights) are plugged in by
// the main window.
#include "core/league/DataFolders.h"
#include "shell/MainCommands.h"
#include "shell/commands/MainMenuTable.h"

namespace shell {

namespace {

using Id = MainCommandId;
using Window = MainWindowId;

// One spelling of the path for the player entries, so that they cannot end up under differing
// paths.
constexpr const char* kPlayers = "Reports > Players";

// The first eleven entries share one objectName, so the index is what tells their controls apart.
// It counts from 1 while the captions count from 0: Skater Ratings takes caption 6 and index 7.
// The other entries must keep index 0, because installReportsCommands treats any higher index as a
// player report. MVP Award is hidden but enabled; Team Records is both hidden and disabled.
constexpr CommandPlace kReportsPlaces[] = {
    {Id::SkaterStatsBasic, kPlayers, "ReportsPlayerSubMenu", kPlayerReportCaptions[0], 1},
    {Id::SkaterStatsExpanded, kPlayers, "ReportsPlayerSubMenu", kPlayerReportCaptions[1], 2},
    {Id::ScoringReport, kPlayers, "ReportsPlayerSubMenu", kPlayerReportCaptions[2], 3},
    {Id::GoalieStats, kPlayers, "ReportsPlayerSubMenu", kPlayerReportCaptions[3], 4},
    {Id::SpecialTeams, kPlayers, "ReportsPlayerSubMenu", kPlayerReportCaptions[4], 5},
    {Id::PenaltiesReport, kPlayers, "ReportsPlayerSubMenu", kPlayerReportCaptions[5], 6},
    {Id::SkaterRatings, kPlayers, "ReportsPlayerSubMenu", kPlayerReportCaptions[6], 7},
    {Id::GoalieRatings, kPlayers, "ReportsPlayerSubMenu", kPlayerReportCaptions[7], 8},
    {Id::RealVsReplaySkaters, kPlayers, "ReportsPlayerSubMenu", kPlayerReportCaptions[8], 9},
    {Id::RealVsReplayGoalies, kPlayers, "ReportsPlayerSubMenu", kPlayerReportCaptions[9], 10},
    {Id::AdvancedMetrics, kPlayers, "ReportsPlayerSubMenu", kPlayerReportCaptions[10], 11},
    {Id::Database, kPlayers, "DATABASEMENU", "Database"},
    {Id::Leaders, kPlayers, "LeadersMenu2", "Leaders"},
    {Id::TopPerformances, kPlayers, "TopMerformancesPlayerMenu", "Top Performances"},
    {Id::TeamReports, "Reports > Teams", "TEAMREPORTS", "Team Reports"},
    {Id::TeamCompare, "Reports > Teams", "TEAMCOMPAREMENU", "Team Compare"},
    {Id::TeamVsTeamGameLogs, "Reports > Teams", "TeamVsTeamGameLogsMenu", "Team vs Team Game Logs"},
    {Id::GameRecaps, "Reports > Games", "GameRecapsMenu", "Game Recaps"},
    {Id::GameFilms, "Reports > Games", "GameFilms", "Game Films"},
    {Id::PlayerBoxSearch, "Reports > Games", "PLAYERGAMELOGSMENU", "Box Search - Players"},
    {Id::TeamBoxSearch, "Reports > Games", "TeamBoxSearch", "Box Search - Teams"},
    {Id::StandingsDivision, "Reports > League", "STANDINGSMENU", "Standings - Division"},
    {Id::StandingsConference, "Reports > League", "StandingsConferenceMenu", "Standings - Conference"},
    {Id::StandingsByDate, "Reports > League", "StandingsByDateMenu", "Standings - By Date"},
    {Id::PowerRankings, "Reports > League", "POWERRANKINGSMENU", "Power Rankings"},
    {Id::TeamVsTeam, "Reports > League", "TeamVsTeamMenu", "Team vs Team"},
    {Id::Suspensions, "Reports > League", "SuspensionsMenu", "Suspensions"},
    {Id::TeamSalaries, "Reports > League", "TeamSalariesMenu", "Team Salaries"},
    {Id::TopPlayerSalaries, "Reports > League", "TopPlayerSalariesMenu", "Top Player Salaries"},
    {Id::AllStarTeams, "Reports > League", "AllStarTeamsMenu", "All-Star Teams"},
    {Id::MvpAward, "Reports > League", "MvpAwardMenu", "MVP Award", 0, false},
    {Id::LeaderBoards, "Reports", "LEAGUELEADERS", "Leader Boards"},
    {Id::LeadersByDate, "Reports", "LeadersByDateMenu", "Leaders by Date"},
    {Id::EncyclopediaReports, "Reports", "ENCYCLOPEDIAREPORTS", "Encyclopedia"},
    {Id::CurrentInjuries, "Reports > Injuries", "InjuryMenu", "Current"},
    {Id::InjuryHistory, "Reports > Injuries", "InjuryHistoryMenu", "History"},
    {Id::LeagueRecords, "Reports > Records", "LeagueRecordsMenu", "League"},
    {Id::AllTimeRecords, "Reports > Records", "AllTimeRecordsMenu", "All-Time"},
    {Id::TeamRecords, "Reports > Records", "TEAMRECORDSMENU", "Team Records", 0, false, false},
    {Id::PrintTransactions, "Reports", "PrintTransactions", "Print Transactions"},
    {Id::Highlights, "Reports", "HighlightsMenu", "Highlights"},
    {Id::QuickLeagueReport, "Reports", "QuickLeagueReportMenu", "Quick League Report"},
};

void installReportsCommands(MainCommands& c) {
    // Sets the numbered player reports straight from the table, so a new one needs only its entry
    // there. The item number is copied into each lambda: Goalie Stats has index 4 and so calls
    // RunPlayerReport(4). Database, Leaders and the rest have index 0 and are passed over.
    for (const CommandPlace& p : kReportsPlaces)
        if (p.index > 0) c.Set(p.command, [&c, item = p.index] { c.RunPlayerReport(item); });
    c.Set(Id::Database, [&c] { c.DatabaseCommand("Database"); });
    c.Set(Id::Leaders, [&c] {
        // The boards are filled before the window opens, so that it has current figures to show.
        c.Run(MainRoutine::FillLeaderBoards);
        c.OpenWindow(Window::Leaders, "Leaders");
    });
    c.Opens(Id::TeamReports, Window::TeamReports, "Team Reports");
    c.Opens(Id::TeamCompare, Window::LeagueReports, "Team Compare");
    // Window::TeamVsTeam belongs to the game logs here. The command Id::TeamVsTeam is a different
    // one, and this function sets no action for it.
    c.Opens(Id::TeamVsTeamGameLogs, Window::TeamVsTeam, "Team vs Team Game Logs");
    c.Opens(Id::GameRecaps, Window::GameRecaps, "Game Recaps");
    c.Opens(Id::GameFilms, Window::GameFilmList, "Game Films");
    c.Set(Id::PlayerBoxSearch, [&c] {
        // The players are reloaded before the window opens, so the search does not start from an
        // older list in memory.
        c.ReloadAllPlayers();
        c.OpenWindow(Window::PlayerGameLogSearch, "Box Search - Players");
    });
    c.Set(Id::TeamBoxSearch, [&c] {
        // The team search needs only the teams reloaded, where the player search above reloads the
        // players.
        c.ReloadTeams();
        c.OpenWindow(Window::TeamGameLogSearch, "Box Search - Teams");
    });
    c.Set(Id::StandingsDivision, [&c] {
        // The date text lives in the shared state and would outlast an earlier command, so it is
        // emptied before the routine runs. The reload also has to come before Run, so that the
        // standings are worked out from the teams just read.
        c.state().StandingsDateText.clear();
        c.ReloadTeams();
        c.Run(MainRoutine::StandingsDivision);
    });
    // The conference standings show each team's results as its record stands in the team file.
    c.Set(Id::StandingsConference, [&c] {
        // Takes the same steps in the same order as the division standings; only the routine
        // differs.
        c.state().StandingsDateText.clear();
        c.ReloadTeams();
        c.Run(MainRoutine::StandingsConference);
    });
    c.Opens(Id::StandingsByDate, Window::StandingsByDate, "Standings - By Date");
    // The ranking rates the stored team records, not unsaved changes in memory.
    c.Set(Id::PowerRankings, [&c] {
        c.ReloadTeams();
        c.Run(MainRoutine::PowerRankings);
    });
    c.Set(Id::AllStarTeams, [&c] { c.Run(MainRoutine::AllStarTeams); });
    // Fills the boards and opens the same window as the Leaders command in the Players submenu;
    // only the caption passed along differs. A change to one of the two usually belongs in the
    // other as well.
    c.Set(Id::LeaderBoards, [&c] {
        c.Run(MainRoutine::FillLeaderBoards);
        c.OpenWindow(Window::Leaders, "Leader Boards");
    });
    c.Opens(Id::LeadersByDate, Window::LeadersByDate, "Leaders by Date");
    c.Opens(Id::EncyclopediaReports, Window::Encyclopedia, "Encyclopedia");
    c.Set(Id::LeagueRecords, [&c] {
        // League and all-time records run the same routine and differ only in RecordsFolder, so
        // the folder must be set before Run. It is not put back afterwards: the session keeps the
        // folder of whichever command ran last, which is why each of the two sets it every time.
        c.session().league.RecordsFolder = c.session().league.LeagueFolder;
        c.Run(MainRoutine::RecordsReport);
    });
    c.Set(Id::AllTimeRecords, [&c] {
        // The all-time book lies in the data tree of the program's own data root.
        c.session().league.RecordsFolder = core::HockeyFolder(c.session().program.Paths.DataRoot);
        c.Run(MainRoutine::RecordsReport);
    });
}

}  // namespace

// The group is static, so its address stays the same for the pointer that MainCommandGroups keeps,
// and the places it refers to are static data as well.
const CommandGroup& ReportsMenu() {
    static const CommandGroup group{"REPORTSMENU", "Reports", kReportsPlaces, installReportsCommands};
    return group;
}

}  // namespace shell
