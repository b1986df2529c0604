#pragma once
// The game window's media seam for the shot video: every shot the engine logs is also opened in
// the window's shot log, from the window's own dice so the game's draws stay as they are; all
// else goes on to the media service it wraps.
#include "core/Dice.h"
#include "engine/game/MediaService.h"
#include "gamescreen/video/ShotLog.h"

namespace gamescreen {

class ShotVideoMedia : public engine::MediaService {
public:
    ShotVideoMedia(engine::MediaService& next, ShotLog& log, core::Dice& dice)
        : next_(next), log_(log), dice_(dice) {}

    void LogShotForVideo(engine::GameContext& ctx) override;
    void ShotFromBadAngle(engine::GameContext& ctx) override;
    void ShotDeflected(engine::GameContext& ctx) override;
    void BuildGoalAnnouncement(engine::GameContext& ctx) override { next_.BuildGoalAnnouncement(ctx); }
    void PlayStoppageSound(engine::GameContext& ctx) override { next_.PlayStoppageSound(ctx); }
    void PlayCrowdReaction(engine::GameContext& ctx) override { next_.PlayCrowdReaction(ctx); }

private:
    engine::MediaService& next_;
    ShotLog& log_;
    core::Dice& dice_;
};

}  // namespace gamescreen
