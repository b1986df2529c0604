#include "engine/game/PresenterService.h"

#include "engine/game/GameContext.h"

namespace engine {

void PresenterService::ShowPlayResult(GameContext& ctx) {
    ++ctx.game.flow.PlayNumber;
    ctx.game.pbp.PlayLogHeader.clear();
}

}  // namespace engine
