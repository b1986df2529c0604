// The Play menu: the games themselves are started by the main window's game-start module; the
// playoff module and the season switch are run here.
#include "shell/MainCommands.h"
#include "shell/commands/MainMenuTable.h"
#include "shell/commands/MenuCommandTools.h"
#include "tools/season/SeasonMode.h"

namespace shell {

namespace {

using Id = MainCommandId;

// The path alone nests an item: "Play > Playoffs" puts five of these entries in a submenu of Play.
// Only Switch To Playoffs and Create Playoff Folder get their actions below.
constexpr CommandPlace kPlayPlaces[] = {
    {Id::ExhibitionGame, "Play", "EXHIBITIONGAME", "Exhibition Game"},
    {Id::ResumeSavedGame, "Play", "RESUMEGAMEMENU", "Resume Saved Game"},
    {Id::ScenarioGame, "Play", "ScenarioGameMenu", "Scenario Game"},
    {Id::SwitchToPlayoffs, "Play > Playoffs", "SwitchToPlayoffsMenu", "Switch To Playoffs"},
    {Id::PlayoffBracket, "Play > Playoffs", "TOURNAMENTGAMEMENU", "Playoff Bracket"},
    {Id::UnscheduledPlayoffGames, "Play > Playoffs", "UnscheduledPlayoffGamesMenu",
     "Unscheduled Playoff Games"},
    {Id::ScheduledPlayoffGames, "Play > Playoffs", "ScheduledPlayoffGamesMenu", "Scheduled Playoff Games"},
    {Id::CreatePlayoffFolder, "Play > Playoffs", "CreatePlayoffFolderMenu", "Create Playoff Folder"},
    {Id::UnscheduledLeagueGame, "Play", "LEAGUEGAME", "Unscheduled League Game"},
    {Id::ScheduledLeagueGame, "Play", "SCHEDULEDGAME", "Scheduled League Game"},
};

void installPlayCommands(MainCommands& c) {
    c.Set(Id::CreatePlayoffFolder, [&c] {
        // The hooks are built anew for each run and hold c by reference. The news is rebuilt only
        // when the call returns true; on false the news flags and the painted news are not touched
        // here.
        if (tools::CreatePlayoffFolderMenu(c.session(), SeasonModeHooksOf(c))) RebuildNews(c);
    });
    c.Set(Id::SwitchToPlayoffs, [&c] {
        // Same rule as for the playoff folder: RebuildNews must come after the switch, so that the
        // news is gathered from the session as the switch left it.
        if (tools::SeasonSwitch(c.session(), SeasonModeHooksOf(c))) RebuildNews(c);
    });
}

}  // namespace

const CommandGroup& PlayMenu() {
    static const CommandGroup group{"PLAYGAME", "Play", kPlayPlaces, installPlayCommands};
    return group;
}

}  // namespace shell
