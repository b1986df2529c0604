#include "engine/lines/LineService.h"

#include "engine/lines/Strength.h"

namespace engine {

void LineService::SetManpower(GameContext& ctx) { engine::SetManpower(ctx); }

}  // namespace engine
