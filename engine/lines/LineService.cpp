/*
 * Passes each virtual call on to the free function that does the work, and keeps no state of its
 * own.
 */
#include "engine/lines/LineService.h"

#include "engine/lines/DailyLines.h"
#include "engine/lines/ExtraAttacker.h"
#include "engine/lines/LineChange.h"
#include "engine/lines/Strength.h"

namespace engine {

// The engine:: prefix is needed: the bare name would find the member and call itself endlessly.
void LineService::SetManpower(GameContext& ctx) { engine::SetManpower(ctx); }
void LineService::ChangeLines(GameContext& ctx, int side) { engine::ChangeLines(ctx, side); }
void LineService::ApplyGamePlanLines(GameContext& ctx, int side) { engine::ApplyGamePlanLines(ctx, side); }
void LineService::PickExtraAttacker(GameContext& ctx, int side) { engine::PickExtraAttacker(ctx, side); }

}  // namespace engine
