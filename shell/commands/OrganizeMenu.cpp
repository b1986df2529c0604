// The Organize menu: the league's teams, rosters, rules, schedule and era data.
#include "core/league/League.h"
#include "core/records/ScheduleFiles.h"
#include "shell/MainCommands.h"
#include "shell/commands/MainMenuTable.h"

namespace shell {

namespace {

using Id = MainCommandId;
using Window = MainWindowId;

// After the caption come the control index, visible and enabled. "0, false, false" therefore hides
// and disables Real Team Stats, while "0, false" hides Generate Default Player Data but leaves it
// enabled. Neither of them, nor Create All-Star Folder, gets an action in installOrganizeCommands.
constexpr CommandPlace kOrganizePlaces[] = {
    {Id::TeamInformation, "Organize", "TeamInformation", "Team Information"},
    {Id::Rosters, "Organize", "TeamS", "Rosters"},
    {Id::Rules, "Organize", "RULES", "Rules"},
    {Id::Schedule, "Organize", "SCHEDULEMENU", "Schedule"},
    {Id::LeagueTools, "Organize", "LEAGUETOOLSMENU", "League Tools"},
    {Id::HistoricalEraData, "Organize", "ERAMENU", "Historical Era Data"},
    {Id::RealTeamStats, "Organize", "REALTEAMSTATS", "Real Team Stats", 0, false, false},
    {Id::PlayerSearch, "Organize", "PLAYERSEARCHMENU", "Player Search"},
    {Id::GenerateDefaultPlayerData, "Organize", "GENERATEDEFAULT", "Generate Default Player Data", 0, false},
    {Id::CreateAllStarFolder, "Organize", "CreateAllStarFolder", "Create All-Star Folder"},
    {Id::ModelLeague, "Organize", "MODELLEAGUEMENU", "Model League"},
    {Id::TransactionsAndRosterTools, "Organize", "TransactionsAndRosterToolsMenu",
     "Transactions And Roster Tools"},
};

void installOrganizeCommands(MainCommands& c) {
    // The news hold and the game flag are reset on both sides of the window: the editor starts
    // from the reset state, and whatever they were set to while it was open is dropped once
    // OpenWindow returns.
    c.Set(Id::TeamInformation, [&c] {
        c.state().NewsHold = 0;
        c.state().SetGameInProgress(false);
        c.OpenWindow(Window::TeamEditor, "Team Information");
        c.state().NewsHold = 0;
        c.state().SetGameInProgress(false);
    });
    c.Set(Id::Rosters, [&c] {
        c.state().SetGameInProgress(false);
        c.OpenWindow(Window::LeagueOrganiser, "Rosters");
    });
    c.Opens(Id::Rules, Window::LeagueRules, "Rules");
    c.Set(Id::Schedule, [&c] {
        c.session().program.NewsPainted = 0;
        core::League& league = c.session().league;
        // The schedule is loaded before the question below is asked, so answering no closes the
        // command but does not undo the load.
        core::LoadSchedule(league.LeagueFolder, league.Rules.ScheduleFileText,
                           core::ScheduleViewOf(league.Teams), league.ScheduleGames, league.CalendarYear);
        // The question is asked only once games have been played. A missing AskCritical hook then
        // counts as a no, and the editor stays shut.
        if (GamesHaveBeenPlayed(league.Teams)) {
            const std::string text = "Warning: Games have already been played! Continue?";
            if (!c.hooks().AskCritical || !c.hooks().AskCritical(text, text)) return;
        }
        c.OpenWindow(Window::ScheduleEditor, "Schedule");
        c.RefreshNews();
    });
    c.Opens(Id::LeagueTools, Window::LeagueTools, "League Tools");
    c.Set(Id::HistoricalEraData, [&c] {
        if (c.hooks().Beep) c.hooks().Beep();
        // The window needs an explicit yes, so without an AskCritical hook the era data cannot be
        // opened from here.
        if (c.hooks().AskCritical &&
            c.hooks().AskCritical("Warning: Changing era data affects all aspects of the game! Continue?",
                                  "Warning!"))
            c.OpenWindow(Window::EraAverages, "Historical Era Data");
    });
    c.Set(Id::PlayerSearch, [&c] {
        c.OpenWindow(Window::PlayerSearch, "Player Search");
        // Switches the wait cursor off in case it is still on when the search window returns.
        c.WaitCursor(false);
    });
    c.Opens(Id::ModelLeague, Window::ModelLeague, "Model League");
    c.Opens(Id::TransactionsAndRosterTools, Window::Transactions, "Transactions And Roster Tools");
}

}  // namespace

const CommandGroup& OrganizeMenu() {
    static const CommandGroup group{"ORGANIZEMENU", "Organize", kOrganizePlaces, installOrganizeCommands};
    return group;
}

}  // namespace shell
