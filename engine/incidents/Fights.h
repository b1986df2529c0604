#pragma once
// A fight incident: one stoppage at which one or more pairs fight. PickFighters chooses a
// skater of each side for every fight and marks him for the box; ResolveFight tells the
// incident, decides each fight, moves the momentum, may hurt a beaten fighter and may send one
// fighter after a second opponent. The penalties follow in ResolvePenalty.
#include "engine/game/GameContext.h"

namespace engine {

void PickFighters(GameContext& ctx);
void ResolveFight(GameContext& ctx);

}  // namespace engine
