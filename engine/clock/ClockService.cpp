/*
 * Forwards the clock seam's default routines to the engine's free functions.
 */
#include "engine/clock/ClockService.h"

#include "engine/clock/GameClock.h"
#include "engine/clock/PlayBox.h"
#include "engine/clock/PlayPotential.h"
#include "engine/clock/PlayTime.h"

namespace engine {

// Without engine:: the name would find this member and recurse.
void ClockService::SetPlayBox(GameContext& ctx) { engine::SetPlayBox(ctx); }
void ClockService::ComputePlayPotential(GameContext& ctx) { engine::ComputePlayPotential(ctx); }
void ClockService::ComputePlayTime(GameContext& ctx) { engine::ComputePlayTime(ctx); }
// RunClock ends the game through the object passed here, so a derived class's EndGame override is
// reached.
void ClockService::RunClock(GameContext& ctx) { engine::RunClock(ctx, *this); }
void ClockService::EndGame(GameContext& ctx) { engine::EndGame(ctx, *this); }
void ClockService::StopAtSimPoint(GameContext& ctx) { engine::StopAtSimPoint(ctx); }

}  // namespace engine
