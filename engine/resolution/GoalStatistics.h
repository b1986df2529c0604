#pragma once
// Counting a goal: the players' statistics of the replayed season and of this game, the scoring
// team's goals by manpower, the power-play tallies and plus-minus.

namespace engine {

struct Game;
struct GameContext;

// The manpower texts a goal is counted under: "5-5", "5-4", "5-3", "4-4", "4-3", "3-3", "3-4",
// "3-5", "4-5" (0..8), then an empty net and a penalty shot.
inline constexpr int kEmptyNetIndex = 9;
inline constexpr int kPenaltyGoalIndex = 10;
// The index of the scoring side's manpower text, -1 when no counter keeps it.
int ManpowerTextIndex(const Game& g, int P, int D);

// Counts the goal of the acting player of the puck side (the score is already raised).
void CountGoal(GameContext& ctx);

}  // namespace engine
