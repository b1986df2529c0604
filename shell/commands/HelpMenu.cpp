// The Help menu: the manual and the strategy guide, the update check and the web pages are
// plugged in by the main window; the newsletter and the about box are run here.
#include "shell/MainCommands.h"
#include "shell/commands/MainMenuTable.h"

namespace shell {

namespace {

using Id = MainCommandId;

constexpr CommandPlace kHelpPlaces[] = {
    {Id::HockeyManual, "Help", "HockeyManualMenu", "Hockey Manual"},
    {Id::StrategyGuide, "Help", "HockeyStartegyGuideMenu", "Hockey Strategy Guide"},
    {Id::CheckForUpdates, "Help", "CheckForGameUpdates", "Check For Game Updates"},
    {Id::FreeNewsletter, "Help", "FreeNewsLetterMENU", "FREE Newsletter!"},
    {Id::About, "Help", "AboutMenu", "About"},
};

void installHelpCommands(MainCommands& c) {
    c.Set(Id::FreeNewsletter, [&c] { c.Run(MainRoutine::FreeNewsletter); });
    c.Opens(Id::About, MainWindowId::About, "About");
}

}  // namespace

const CommandGroup& HelpMenu() {
    static const CommandGroup group{"HELPMENU", "Help", kHelpPlaces, installHelpCommands};
    return group;
}

}  // namespace shell
