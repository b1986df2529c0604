#pragma once
// Opening the encyclopedia window from the main window, with the setup, the league's copy of the
// slot, the report router and the CSV export window as its services.
#include <QWidget>

#include "core/Session.h"
#include "history/ui/EncyclopediaWindow.h"
#include "shell/StartUp.h"

namespace shell {

// The services the encyclopedia window uses, bound to the session and the main window's state.
history::ui::EncyclopediaHooks EncyclopediaWindowHooks(core::Session& session, MainMenuState& state);

// Shows the encyclopedia window modally over `parent`. It is made on first use and afterwards
// only hidden, so its searches and choices stay as the user left them.
void OpenEncyclopediaWindow(core::Session& session, MainMenuState& state, QWidget* parent);

}  // namespace shell
