#pragma once
// Opening the roster window from the main window: outside a game, on side 1, with the team
// loaded first and saved by the window's Exit.
#include <QWidget>
#include <functional>

#include "core/Session.h"
#include "engine/game/Game.h"

namespace team::ui {

// Opens the roster window modally on `team` (the first active team when 0); the team list
// inside the window switches to any other. Returns false when the league has no active team.
bool OpenRosterWindow(core::Session& session, engine::Game& game, std::function<void()> saveSetup,
                      QWidget* parent, int team = 0);

}  // namespace team::ui
