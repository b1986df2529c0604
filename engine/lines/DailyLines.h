#pragma once
// The lines a side starts a game with: the line set its game plan names for the date (when the
// team uses its daily dressed list), unavailable players taken out of every unit, vacancies of
// the better units filled from below, everyone rested, and the units made for every strength.

namespace engine {

struct GameContext;

void ApplyGamePlanLines(GameContext& ctx, int side);

}  // namespace engine
