#include "engine/clock/PlayBox.h"

#include "engine/clock/ShotCalibration.h"
#include "engine/game/GameContext.h"
#include "engine/game/StoredFlags.h"

namespace engine {

void SetPlayBox(GameContext& ctx) {
    Game& g = ctx.game;
    if (g.flow.GameOver) return;
    SetShotCalibration(ctx);
    g.marks.ShotCalibration[1] = 1;
}

PlayBoxOutcome PreparePlayBox(GameContext& ctx) {
    Game& g = ctx.game;
    if (g.flow.GameOver) return PlayBoxOutcome::GameOver;
    if (g.modes.ZoomReached) return PlayBoxOutcome::Stopped;
    const int side = g.flow.PuckSide == 2 ? 2 : 1;
    return IsHumanSide(g.Sides, side) ? PlayBoxOutcome::Human : PlayBoxOutcome::Computer;
}

}  // namespace engine
