// The Setup menu: the active season, the preferences, season installation, the play-by-play
// phrases and the custom sounds.
#include "shell/MainCommands.h"
#include "shell/commands/MainMenuTable.h"

namespace shell {

namespace {

using Id = MainCommandId;
using Window = MainWindowId;

constexpr CommandPlace kSetupPlaces[] = {
    {Id::ActiveSeason, "Setup", "SETUP", "Active Season"},
    {Id::GamePreferences, "Setup", "GAMEPREFERENCES", "Game Preferences"},
    {Id::SetupInstallSeason, "Setup", "INSTALLSEASONFORM", "Install Season"},
    {Id::PlayByPlay, "Setup", "PLAYBYPLAYMENU", "Play-By-Play"},
    {Id::CustomSounds, "Setup", "CustomSoundsMenu", "Custom Sounds"},
};

void installSetupCommands(MainCommands& c) {
    c.Set(Id::ActiveSeason, [&c] {
        // The refresh flag is raised before the chooser opens and again after it returns, so
        // RefreshNews finds it set even if it was cleared while the window was open. The game flag
        // is dropped afterwards whether or not another season was chosen.
        c.state().NewsRefresh = true;
        c.OpenWindow(Window::LeagueChooser, "Active Season");
        c.state().SetGameInProgress(false);
        c.state().NewsRefresh = true;
        c.RefreshNews();
    });
    c.Set(Id::GamePreferences, [&c] {
        // Unlike Active Season, this clears the game flag before the window opens and leaves the
        // news alone.
        c.state().SetGameInProgress(false);
        c.OpenWindow(Window::Preferences, "Game Preferences");
    });
    // Opens the same window as the Install menu's Season command.
    c.Opens(Id::SetupInstallSeason, Window::SeasonInstall, "Install Season");
    c.Opens(Id::PlayByPlay, Window::PhraseEditor, "Play-By-Play");
    c.Opens(Id::CustomSounds, Window::CustomSounds, "Custom Sounds");
}

}  // namespace

const CommandGroup& SetupMenu() {
    static const CommandGroup group{"SETUPMENU", "Setup", kSetupPlaces, installSetupCommands};
    return group;
}

}  // namespace shell
