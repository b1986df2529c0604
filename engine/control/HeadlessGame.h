#pragma once
// A whole game with no window: the decision loop from the opening faceoff to the final horn,
// one decision after another in one loop, so a game of any length runs in constant stack.

namespace engine {

struct GameContext;

enum class HeadlessResult { GameOver, HumanDecision, ZoomStop, Stalled };

// Plays a prepared game (PrepareGame and BeginGamePlay done) until it is over, a human side
// must decide, it reaches its stop point, or it makes no progress. `decisions`, when given,
// receives the number of decisions played.
HeadlessResult PlayGameHeadless(GameContext& ctx, int* decisions = nullptr);

}  // namespace engine
