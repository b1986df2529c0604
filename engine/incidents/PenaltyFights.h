#pragma once
// The fight penalties of an incident (engine/incidents/PenaltyResolution.h): fighting majors,
// fight misconducts, a bench-clearing brawl and its penalties.
#include "engine/game/GameContext.h"

namespace engine::incidents {

void addFightMajors(Game& g, int side, int slot, int kind, int count);
void fightMisconducts(GameContext& ctx, int side, int pos, int slot);
void fightIncident(GameContext& ctx);

}  // namespace engine::incidents
