#pragma once
// The line change of one side at a decision point.

namespace engine {

struct GameContext;

// Recounts the strength, rebuilds the side's availability, returns the goalie at a period
// boundary and keeps a goalie in the net while the side has no extra attacker. Changing the
// skaters by unit scores is not built yet: the skaters on the ice stay.
void ChangeLines(GameContext& ctx, int side);

}  // namespace engine
