#pragma once
// How many plays in a thousand would end in a fight right now: the driver's fight band
// (`FightWeight`), worked out once per play decision from the skaters' fight rates, the game's
// mood, the score, the clock, the era and the league's fighting rules. Also keeps `BadBlood`
// and `FaceoffTension` and takes the penalty-to-each-side band away when a side is short.
#include "engine/game/GameContext.h"

namespace engine {

inline constexpr int kMaxFightLikelihood = 750;  // per mille: never more than three plays in four

void ComputeFightLikelihood(GameContext& ctx);

}  // namespace engine
