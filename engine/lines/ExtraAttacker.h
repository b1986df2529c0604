#pragma once
// Single players put on the ice outside a line change: the extra attacker for a pulled goalie,
// and skaters for the places a penalty left empty once the penalized player is out of the box.

namespace engine {

struct GameContext;

// Chooses the skater for position 6 of `side`, whose goalie is pulled (0 when nobody qualifies).
void PickExtraAttacker(GameContext& ctx, int side);

// Fills the empty skater positions of both sides after a release from the box.
void FillVacantPositions(GameContext& ctx);

}  // namespace engine
