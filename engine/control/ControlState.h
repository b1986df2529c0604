#pragma once
// What the decision loop and the presenter's bookkeeping keep for one game: per-game flags of
// the game start, the film, the input guard's state.

namespace engine {

struct ControlState {};

}  // namespace engine
