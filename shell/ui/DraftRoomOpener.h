#pragma once
// Opening the draft room from the main window, with the report router, the CSV export window and
// the player card as its services.
#include <QWidget>

#include "core/Session.h"
#include "shell/StartUp.h"
#include "team/ui/DraftRoomWindow.h"

namespace shell {

// The services the draft room uses, bound to the session.
team::ui::DraftRoomHooks DraftRoomHooksFor(core::Session& session, MainMenuState& state);

// The draft room, modally, with team `teamOnClock` on the clock (0 for none).
void OpenDraftRoom(core::Session& session, MainMenuState& state, QWidget* parent, int teamOnClock = 0);

}  // namespace shell
