#pragma once
// The decision point after each play: the values the next play and the coach read.

namespace engine {

struct GameContext;

// Sets up the next decision: the shot calibration level for now.
void SetPlayBox(GameContext& ctx);

}  // namespace engine
