#pragma once
// The main window's menus and buttons, a file each (PlayMenu.cpp, ..., CommandBar.cpp): where
// each command stands, its caption, whether it shows and answers at load, and its action.
#include <span>

#include "shell/commands/MainCommandId.h"

namespace shell {

class MainCommands;

struct CommandPlace {
    MainCommandId command = MainCommandId::Count;
    const char* path = "";     // the menus it lies in, top first ("Reports > Players"); "" for a button
    const char* control = "";  // the control's objectName
    const char* caption = "";  // as shown at load; an ampersand marks the access key
    int index = 0;             // the control array index (ReportsPlayerSubMenu 1..11), else 0
    bool visible = true;       // hidden items are there but never shown and do nothing
    bool enabled = true;
};

struct CommandGroup {
    const char* control;  // the menu's objectName ("PLAYGAME"); "" for the window's buttons
    const char* caption;  // the menu's caption ("Play")
    std::span<const CommandPlace> places;
    // Puts the group's actions in place of the "not available" defaults.
    void (*install)(MainCommands&);
};

const CommandGroup& PlayMenu();
const CommandGroup& OrganizeMenu();
const CommandGroup& ReportsMenu();
const CommandGroup& DraftMenu();
const CommandGroup& InternetMenu();
const CommandGroup& SetupMenu();
const CommandGroup& ImportMenu();
const CommandGroup& ExportMenu();
const CommandGroup& UtilitiesMenu();
const CommandGroup& InstallMenu();
const CommandGroup& UserModsMenu();
const CommandGroup& HelpMenu();
// The command bar, the bottom row's buttons, the buttons out of sight and the bar's "Exit".
const CommandGroup& CommandBar();

// The seventeen buttons of the command bar, MainCommand(0..16).
inline constexpr bool OnCommandBar(MainCommandId command) {
    return command >= MainCommandId::PlayButton && command <= MainCommandId::ExitButton;
}

// The menus in menu-bar order, then the buttons.
std::span<const CommandGroup* const> MainCommandGroups();

}  // namespace shell
