#pragma once
// What the end of a shown play hands on before the next decision: whether the game in progress
// is saved now (a fight, a goal, a called penalty, a faceoff in the period's last minute),
// whether the arena plays a stoppage sound before the faceoff, and whether the period recap
// opens (once per period end, only while the window is shown).
#include "core/records/SetupRecord.h"
#include "engine/game/Game.h"

namespace gamescreen {

struct PlayWrapUp {
    bool autosave = false;
    bool stoppageSound = false;
    bool periodRecap = false;
};

PlayWrapUp PlanPlayWrapUp(const engine::Game& game, const core::SetupRecord* setup, bool windowVisible);

}  // namespace gamescreen
