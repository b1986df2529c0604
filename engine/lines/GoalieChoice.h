#pragma once
// The goalie for the side's net: the coach's daily starter before the first play, otherwise the
// rating, the depth chart and target starts, with a goalie at his consecutive-start limit
// passed over outside the playoffs.

namespace engine {

struct GameContext;

// The candidate's score; 0 or below is never chosen. Reads the availability tables of `side`.
double GoalieScore(GameContext& ctx, int side, int slot);

// Puts the best-scored candidate into position 6 (the net stays empty when nobody scores).
// Returns the slot chosen, 0 for none.
int ChooseGoalie(GameContext& ctx, int side);

}  // namespace engine
