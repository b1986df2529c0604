#pragma once
// The usage scores of the units of one strength: the coach's planned shares, the period's
// starting units, the zone-faceoff units, the players' minutes, energy and charts, and the
// share of picks so far. The line change sends out the best-scored forwards and pair.

namespace engine {

struct GameContext;

// Scores units UnitFirst..UnitLast of `side` into LineScores and PairScores; reads the
// availability tables, which must be the side's.
void ScoreUnitsByUsage(GameContext& ctx, int side);

}  // namespace engine
