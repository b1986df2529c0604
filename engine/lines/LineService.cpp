#include "engine/lines/LineService.h"

#include "engine/lines/LineChange.h"
#include "engine/lines/Strength.h"

namespace engine {

void LineService::SetManpower(GameContext& ctx) { engine::SetManpower(ctx); }
void LineService::ChangeLines(GameContext& ctx, int side) { engine::ChangeLines(ctx, side); }

}  // namespace engine
