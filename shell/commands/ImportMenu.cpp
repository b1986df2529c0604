// The Import menu: games and coaches of the league's members, and teams' colours, nicknames,
// logos and rinks.
#include "shell/MainCommands.h"
#include "shell/commands/MainMenuTable.h"

namespace shell {

namespace {

using Id = MainCommandId;
using Window = MainWindowId;

constexpr CommandPlace kPlaces[] = {
    {Id::ImportGames, "Import", "ImportGamesMenu2019", "Import Games"},
    {Id::ImportCoaches, "Import", "ImportCoachesMenu2019", "Import Coaches"},
    {Id::ImportTeamLooks, "Import", "ImportColorsNicknamesLogosRinksMenu",
     "Import Colors, Nicknames, Logos, Rinks"},
};

// The table is only data; this function supplies the actions that go with its three entries.
void install(MainCommands& c) {
    c.Opens(Id::ImportGames, Window::ImportGames, "Import Games");
    c.Opens(Id::ImportCoaches, Window::GamePlanImport, "Import Coaches");
    // The lambda holds c by reference, so c must outlive the stored action. The teams are counted
    // on each run, not at install time, so a league loaded later is judged by its own teams.
    c.Set(Id::ImportTeamLooks, [&c] {
        // With no active team the command ends here, after a message if that hook is set; one
        // active team is enough to open the window.
        if (CountActiveTeams(c.session().league.Teams) == 0) {
            if (c.hooks().Message)
                c.hooks().Message(
                    "Your League Must Have Teams In Order To Import Colors, Logos, and Nicknames!",
                    "Invalid Choice!");
            return;
        }
        c.OpenWindow(Window::ImportTeamLooks, "Import Colors, Nicknames, Logos, Rinks");
    });
}

}  // namespace

const CommandGroup& ImportMenu() {
    static const CommandGroup group{"IMPORTMENU", "Import", kPlaces, install};
    return group;
}

}  // namespace shell
