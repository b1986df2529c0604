// The window's buttons: the command bar (MainCommand 0..16, acting by the caption shown), the
// bottom row's playoff buttons, the developer's buttons out of sight, and the menu bar's own
// "Exit".
#include "shell/MainCommands.h"
#include "shell/StartUp.h"
#include "shell/commands/MainMenuTable.h"
#include "shell/commands/MenuCommandTools.h"
#include "tools/season/SeasonMode.h"

namespace shell {

namespace {

using Id = MainCommandId;
using Window = MainWindowId;

// The caption index must match the number in the control's name, as buttons act by the caption
// shown. Each id here except LegacyButton gets its action in installCommandBar, so a new row needs
// a Set there too.
constexpr CommandPlace kCommandBarPlaces[] = {
    {Id::PlayButton, "", "MainCommand0", kCommandBarCaptions[0]},
    {Id::ExhibitionButton, "", "MainCommand1", kCommandBarCaptions[1]},
    {Id::RostersButton, "", "MainCommand2", kCommandBarCaptions[2]},
    {Id::CoachGmButton, "", "MainCommand3", kCommandBarCaptions[3]},
    {Id::DraftButton, "", "MainCommand4", kCommandBarCaptions[4]},
    {Id::StandingsButton, "", "MainCommand5", kCommandBarCaptions[5]},
    {Id::CompareButton, "", "MainCommand6", kCommandBarCaptions[6]},
    {Id::TeamStatsButton, "", "MainCommand7", kCommandBarCaptions[7]},
    {Id::LeadersButton, "", "MainCommand8", kCommandBarCaptions[8]},
    {Id::DatabaseButton, "", "MainCommand9", kCommandBarCaptions[9]},
    {Id::EncyclopediaButton, "", "MainCommand10", kCommandBarCaptions[10]},
    {Id::RulesButton, "", "MainCommand11", kCommandBarCaptions[11]},
    {Id::ResetToolsButton, "", "MainCommand12", kCommandBarCaptions[12]},
    // Hidden at load, never shown: the button is there and does nothing.
    {Id::LegacyButton, "", "MainCommand13", kCommandBarCaptions[13], 0, false},
    {Id::SetupButton, "", "MainCommand14", kCommandBarCaptions[14]},
    {Id::SeasonButton, "", "MainCommand15", kCommandBarCaptions[15]},
    {Id::ExitButton, "", "MainCommand16", kCommandBarCaptions[16]},
    {Id::PlayoffBracketsButton, "", "PlayoffBracketsCommand", "Playoff Brackets"},
    {Id::SwitchToRegularSeasonButton, "", "SwitchToRegularSeasonCommand", "Switch To Regular Season"},
    {Id::CreatePlayoffFolderButton, "", "CreatePlayoffFolderCommand", "Create Playoff Folder", 0, false},
    {Id::DeveloperToolsButton, "", "ZorinsToolsCommand", "Zorins Tools Alt-&T"},
    {Id::CalibrationReportButton, "", "Command1", "&L Test"},
    {Id::EndButton, "", "EndCommand", ""},
    {Id::ExitMenu, "", "EXITMENU", "Exit"},
};

// The actions keep a reference to `c`, not a copy, so they may run only while that object exists.
void installBar(MainCommands& c) {
    // Play, Exhibition, Database and Rules hand over to another command id, so button and command
    // cannot drift apart.
    c.Set(Id::PlayButton, [&c] { c.Run(Id::ScheduledLeagueGame); });
    c.Set(Id::ExhibitionButton, [&c] { c.Run(Id::ExhibitionGame); });
    c.Set(Id::RostersButton, [&c] {
        c.state().SetGameInProgress(false);
        c.OpenWindow(Window::LeagueOrganiser, "Rosters");
        // The painted mark is cleared and the news redone only after OpenWindow returns. Refresh
        // comes before paint here, as in the other actions that redo the news.
        c.session().program.NewsPainted = 0;
        c.RefreshNews();
        c.PaintNews();
    });
    // Until the general manager's dashboard is there, the command opens a chosen team's strategy.
    c.Set(Id::CoachGmButton, [&c] {
        // The choice is made on each press, so the dashboard takes over as soon as HasWindow
        // reports it.
        c.OpenWindow(c.HasWindow(Window::ManagerDashboard) ? Window::ManagerDashboard : Window::TeamStrategy,
                     "Coach/GM");
    });
    c.Set(Id::DraftButton, [&c] { c.OpenWindow(Window::DraftRoom, "Draft"); });
    c.Set(Id::StandingsButton, [&c] {
        // The date text is emptied and the teams are reloaded before the table is made, so neither
        // an earlier date nor older team figures carry over into it.
        c.state().StandingsDateText.clear();
        c.state().SetGameInProgress(false);
        c.WaitCursor(true);
        c.ReloadTeams();
        // Layout 1 gives the conference table; every other value falls to the division table.
        if (c.session().league.Rules.LeagueRules.StandingsLayout == 1)
            c.Run(MainRoutine::StandingsConference);
        else
            c.Run(MainRoutine::StandingsDivision);
        c.WaitCursor(false);
    });
    c.Set(Id::CompareButton, [&c] { c.OpenWindow(Window::LeagueReports, "Compare"); });
    c.Set(Id::TeamStatsButton, [&c] { c.OpenWindow(Window::TeamReports, "Team Stats"); });
    c.Set(Id::LeadersButton, [&c] {
        // The boards are filled first, so they are ready when the window opens.
        c.Run(MainRoutine::FillLeaderBoards);
        c.OpenWindow(Window::Leaders, "Leaders");
    });
    c.Set(Id::DatabaseButton, [&c] { c.Run(Id::Database); });
    c.Set(Id::EncyclopediaButton, [&c] {
        c.WaitCursor(true);
        c.OpenWindow(Window::Encyclopedia, "Encyclopedia");
        c.WaitCursor(false);
        // The rules are read again once the encyclopedia call is over, outside the wait cursor.
        c.ReloadRules();
    });
    c.Set(Id::RulesButton, [&c] { c.Run(Id::Rules); });
    c.Set(Id::ResetToolsButton, [&c] { c.OpenWindow(Window::LeagueTools, "Reset Tools"); });
    c.Set(Id::SetupButton, [&c] {
        // During a game the button does nothing, so the preferences cannot be opened from here in
        // the middle of one.
        if (c.state().GameInProgress()) return;
        c.OpenWindow(Window::Preferences, "Setup");
        c.state().SetGameInProgress(false);
        c.state().NewsRefresh = true;
    });
    // The news flag and the game state are set both before and after the chooser. Whatever the
    // window did to them, RefreshNews then runs with the flag raised and no game in progress, on
    // teams that were just reloaded.
    c.Set(Id::SeasonButton, [&c] {
        c.state().NewsRefresh = true;
        c.state().SetGameInProgress(false);
        c.OpenWindow(Window::LeagueChooser, "Season");
        c.ReloadTeams();
        c.state().NewsRefresh = true;
        c.state().SetGameInProgress(false);
        c.RefreshNews();
        c.PaintNews();
    });
    c.Set(Id::ExitButton, [&c] {
        // The status is written before the hook, since the program may be gone once the hook is
        // called. Of the three exits here this is the one that writes it; with no hook set,
        // writing it is all that happens.
        WriteStatus(c.session(), "Closed", nullptr);
        if (c.hooks().ExitProgram) c.hooks().ExitProgram();
    });
}

void installCommandBar(MainCommands& c) {
    installBar(c);
    c.Set(Id::ExitMenu, [&c] {
        if (c.hooks().ExitProgram) c.hooks().ExitProgram();
    });
    // The hold is cleared after the bracket command and before the refresh, so the news is redone
    // with no hold left.
    c.Set(Id::PlayoffBracketsButton, [&c] {
        c.Run(Id::PlayoffBracket);
        c.state().NewsHold = 0;
        c.RefreshNews();
        c.PaintNews();
    });
    c.Set(Id::DeveloperToolsButton, [&c] {
        // A developer switch: without its folder the key does nothing at all.
        if (!DeveloperFolderExists(c.session())) return;
        // Both the folder and the window must be there; if either is missing the key stays silent.
        if (c.HasWindow(Window::DeveloperTools)) c.OpenWindow(Window::DeveloperTools, "Zorins Tools");
    });
    c.Set(Id::CalibrationReportButton, [&c] {
        // The calibration report shares the developer tools' switch, and is as silent without it.
        if (!DeveloperFolderExists(c.session())) return;
        c.Run(MainRoutine::CalibrationReport);
    });
    // The button shows only when nothing is left to play: no question first.
    c.Set(Id::CreatePlayoffFolderButton, [&c] {
        // The news is rebuilt only when the tool reports success, so a refused or failed run
        // leaves it as it was. The switch to the regular season follows the same rule.
        if (tools::CreatePlayoffModule(c.session(), SeasonModeHooksOf(c))) RebuildNews(c);
    });
    c.Set(Id::SwitchToRegularSeasonButton, [&c] {
        if (tools::SeasonSwitch(c.session(), SeasonModeHooksOf(c))) RebuildNews(c);
    });
    c.Set(Id::EndButton, [&c] {
        if (c.hooks().ExitProgram) c.hooks().ExitProgram();
    });
}

}  // namespace

// The group is built on the first call and lives until the program ends, so callers may hold on to
// the reference. Its two leading texts are empty because these controls belong to no single menu.
const CommandGroup& CommandBar() {
    static const CommandGroup group{"", "", kCommandBarPlaces, installCommandBar};
    return group;
}

}  // namespace shell
