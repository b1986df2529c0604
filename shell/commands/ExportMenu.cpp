// The Export menu: the games played here, for the league's other members.
#include "core/league/League.h"
#include "core/records/ScheduleFiles.h"
#include "shell/MainCommands.h"
#include "shell/commands/MainMenuTable.h"

namespace shell {

namespace {

using Id = MainCommandId;

constexpr CommandPlace kExportPlaces[] = {
    {Id::ExportGames, "Export", "ExportGamesMenu2019", "Export Games"},
};

// The action looks the league up through `c` on each run, so it works on the league the session
// holds at that moment.
void installExportCommands(MainCommands& c) {
    c.Set(Id::ExportGames, [&c] {
        c.state().SetGameInProgress(false);
        core::League& league = c.session().league;
        // The schedule is read from the league's folder before the window opens, so the export
        // starts from the files as they stand and not from an earlier read.
        core::LoadSchedule(league.LeagueFolder, league.Rules.ScheduleFileText,
                           core::ScheduleViewOf(league.Teams), league.ScheduleGames, league.CalendarYear);
        c.OpenWindow(MainWindowId::ExportGames, "Export Games");
    });
}

}  // namespace

const CommandGroup& ExportMenu() {
    static const CommandGroup group{"EXPORTMENU", "Export", kExportPlaces, installExportCommands};
    return group;
}

}  // namespace shell
