#include "engine/game/PresenterService.h"

#include "engine/game/GameContext.h"

namespace engine {

void PresenterService::ShowPlayResult(GameContext& ctx) {
    ++ctx.game.PlayNumber;
    ctx.game.PlayLogHeader.clear();
}

}  // namespace engine
