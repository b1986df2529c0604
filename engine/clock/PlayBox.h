#pragma once
// The decision point after each play: the values the next play and the coach read, and who
// decides next.

namespace engine {

struct GameContext;

// Sets up the next decision: the shot calibration level for now.
void SetPlayBox(GameContext& ctx);

// What the decision point came to: a human side decides, the computer coach decides, the game
// waits at a stop point, the game is over, or the game makes no progress.
enum class PlayBoxOutcome { Human, Computer, Stopped, GameOver, Stalled };

// Says who decides at the decision point the last play set up. One pass: the caller's loop
// runs the decision and the next play.
PlayBoxOutcome PreparePlayBox(GameContext& ctx);

}  // namespace engine
