#pragma once
// How many seconds of game time a resolved play takes (PlayTime), shaped by the score and the
// clock, the situation, the strength, the era of the players on the ice, the league's rules,
// the teams' kind, a penalty about to expire, the narration's length and the end of the period.

namespace engine {

struct GameContext;

void ComputePlayTime(GameContext& ctx);

// The era factor of a play from one era year's averages: (34 / V)² kept in 0.7..1.3, where V
// sums the penalty, goal and fight figures. A year whose figures are all 0 or whose save
// share is 100 gives the neutral 1 instead of dividing by zero.
double EraPaceFactor(double penaltyTerm, double goalTerm, double fightTerm, int year);

}  // namespace engine
