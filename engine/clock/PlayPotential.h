#pragma once
// How promising the next play is for the side with the puck: 1..10, 5 neutral.

namespace engine {

struct GameContext;

void ComputePlayPotential(GameContext& ctx);

}  // namespace engine
