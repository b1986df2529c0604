#pragma once
// One call evaluated without playing it: the driver's analysis mode run on a scratch copy of the
// game with a copy of the dice, so the game and its draws are left exactly as they were. The
// play-call analysis grid and the shoot button's shot-on-goal figure both read their weights so.
#include "engine/game/GameContext.h"

namespace engine {

// The outcome weights of `call` at the decision as it stands. `scratch` is overwritten with the
// game and keeps the run's state afterwards; one scratch copy may serve several runs.
const PlayWeights& AnalysePlayCall(const GameContext& ctx, Game& scratch, Word call);

}  // namespace engine
