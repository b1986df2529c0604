#pragma once
// The name a penalty is called by ("hooking", "slashing", "fighting" ...), drawn once the
// penalty resolution has decided its class: `PenaltyClass` gets the class word, `PenaltySeverity`
// the name. Some names mark bad blood between the teams.
#include "engine/game/GameContext.h"

namespace engine {

// `PenaltyClass` holds the class the resolution decided; the penalised player is the skater of
// `side` in `slot`.
void ChoosePenaltyName(GameContext& ctx, int side, int slot);

}  // namespace engine
