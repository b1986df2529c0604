#pragma once
// One skater for an empty forward or defence position of a line change: the depth charts of the
// strength, his positions, ratings, energy and usage wishes, and a little chance.

namespace engine {

struct GameContext;

// Puts the best-scored candidate of `side` into on-ice position `pos` (1..5); the position stays
// empty when nobody scores above 0. Returns the slot chosen, 0 for none.
int ChooseSkater(GameContext& ctx, int side, int pos);

}  // namespace engine
