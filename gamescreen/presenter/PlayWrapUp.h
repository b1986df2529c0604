#pragma once
// What the end of a shown play hands on before the next decision: whether the game in progress
// is saved now (a fight, a goal, a called penalty, a faceoff in the period's last minute). The
// stoppage sound is the game media's (GameMedia::EndPlay), the period recap the coached game's
// (PeriodRecapDue).
#include "engine/game/Game.h"

namespace gamescreen {

struct PlayWrapUp {
    bool autosave = false;
};

PlayWrapUp PlanPlayWrapUp(const engine::Game& game);

}  // namespace gamescreen
