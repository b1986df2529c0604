#include "engine/control/HeadlessGame.h"

#include "engine/clock/PlayBox.h"
#include "engine/driver/PlayDriver.h"
#include "engine/game/GameContext.h"

namespace engine {

HeadlessResult PlayGameHeadless(GameContext& ctx) {
    Game& g = ctx.game;
    // Plays of a game that has stopped making progress: far more than any real game takes.
    constexpr int kPlayLimit = 20000;
    for (int plays = 0; plays < kPlayLimit; ++plays) {
        switch (PreparePlayBox(ctx)) {
            case PlayBoxOutcome::GameOver:
                return HeadlessResult::GameOver;
            case PlayBoxOutcome::Human:
                return HeadlessResult::HumanDecision;
            case PlayBoxOutcome::Stopped:
                return HeadlessResult::ZoomStop;
            case PlayBoxOutcome::Stalled:
                return HeadlessResult::Stalled;
            case PlayBoxOutcome::Computer:
                break;
        }
        if (g.flow.PlaySituation == Word::OffenseZone || g.flow.PlaySituation == Word::OffenseShooter)
            g.flow.PlayCall = Word::Shoot;
        else
            g.flow.PlayCall = Word::Balanced;
        RunPlay(ctx);
    }
    return HeadlessResult::Stalled;
}

}  // namespace engine
