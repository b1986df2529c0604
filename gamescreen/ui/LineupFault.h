#pragma once
// A lineup the game refuses is told the same way on a single machine and on a network game's
// client: what is missing, under the side's own title.
#include <QWidget>

#include "engine/game/GameContext.h"
#include "engine/lines/LineupCheck.h"

namespace gamescreen::ui {

// Shows `side`'s lineup fault in a critical message box over `parent`; nothing for no side.
void TellLineupFault(QWidget* parent, const engine::GameContext& ctx, int side,
                     engine::LineupProblem problem);

}  // namespace gamescreen::ui
