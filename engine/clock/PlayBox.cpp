#include "engine/clock/PlayBox.h"

#include "engine/clock/ShotCalibration.h"
#include "engine/game/GameContext.h"

namespace engine {

void SetPlayBox(GameContext& ctx) {
    Game& g = ctx.game;
    if (g.flow.GameOver) return;
    SetShotCalibration(ctx);
    g.marks.ShotCalibration[1] = 1;
}

}  // namespace engine
