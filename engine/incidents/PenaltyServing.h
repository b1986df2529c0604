#pragma once
// Serving a penalty (engine/incidents/PenaltyResolution.h): one penalised skater's class, minutes
// and box time, the server, a match penalty or suspension, and the penalty minutes charged.
#include "engine/game/GameContext.h"

namespace engine::incidents {

void addPim(core::PlayerRecord& p, int minutes);
int weakestDefender(const Game& g, int side, int first, int last, bool laterWins, int skipSlot = -1);
void giveMisconductTime(GameContext& ctx, int side, int slot, bool gameOnlyThrowsOut);
void suspend(GameContext& ctx, int side, int slot);
void penalizePlayer(GameContext& ctx, int side, int pos);

}  // namespace engine::incidents
