#include "gamescreen/video/ShotVideoMedia.h"

#include "engine/game/GameContext.h"

namespace gamescreen {

void ShotVideoMedia::LogShotForVideo(engine::GameContext& ctx) {
    next_.LogShotForVideo(ctx);
    // The log holds one play step: a shot that opens an earlier line than the last one logged
    // belongs to a new step.
    if (ctx.game.pbp.PbpLineCount + 1 <= log_.ShotLogLine) ClearShotLog(log_);
    gamescreen::LogShotForVideo(log_, ShotFactsOf(ctx.game), dice_);
}

void ShotVideoMedia::ShotFromBadAngle(engine::GameContext& ctx) {
    next_.ShotFromBadAngle(ctx);
    MarkLoggedShotBadAngle(log_);
}

void ShotVideoMedia::ShotDeflected(engine::GameContext& ctx) {
    next_.ShotDeflected(ctx);
    MarkLoggedShotDeflected(log_, ctx.game);
}

}  // namespace gamescreen
