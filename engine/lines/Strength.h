#pragma once
// How many skaters each side may have on the ice now: the penalty box and the overtime format
// turned into 3, 4 or 5, the strength text the rest of the engine reads, and the positions the
// strength leaves vacant.

namespace engine {

struct GameContext;

// Recomputes everything from the current state, so calling it twice changes nothing.
void SetManpower(GameContext& ctx);

// The team's 3-man formation: 1 two forwards and a defenceman, 2 one forward and two
// defencemen, anything else all five positions.
int ThreeManFormation(const GameContext& ctx, int side);

}  // namespace engine
