#pragma once
// The main window's playoff commands: "Create Playoff Folder" (menu and opening-screen button)
// and the season switch between a league and its playoff module ("Switch To Playoffs", "Switch
// To Regular Season", the season-mode label). The active league changes only through the
// league switch, so a folder that cannot be entered leaves the league as it was.
#include <functional>
#include <string>

#include "core/Session.h"

namespace tools {

// What the commands show; the main window supplies them.
struct SeasonModeHooks {
    // A Yes/No question with the stop icon, the text also as title; true for Yes.
    std::function<bool(const std::string& text)> AskStop;
    // A message with an OK button, the text also as title.
    std::function<void(const std::string& text)> Message;
    // The season-mode label's caption while the module is made (red).
    std::function<void(const std::string& caption)> Progress;
    std::function<void(bool on)> WaitCursor;
};

// Reloads the schedule and, while a game is still "U", asks whether to go on; true to go on.
bool ConfirmUnplayedGames(core::Session& session, const SeasonModeHooks& hooks);

// Makes the active league's playoff module and makes it the active league. A module folder that
// already holds files is emptied only after the user agreed twice. False (with a message saying
// what was done) when the module could not be made or entered; the league then stays active.
bool CreatePlayoffModule(core::Session& session, const SeasonModeHooks& hooks);

// "Create Playoff Folder" of the Play menu: refused inside a module and for a league that has
// one; otherwise the unplayed-games question, then the module.
bool CreatePlayoffFolderMenu(core::Session& session, const SeasonModeHooks& hooks);

// The season switch: from a league to its module (made first when the user agrees), from a
// module back to its league. True when the active league changed.
bool SeasonSwitch(core::Session& session, const SeasonModeHooks& hooks);

}  // namespace tools
