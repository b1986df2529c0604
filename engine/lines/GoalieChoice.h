#pragma once
// The goalie for the side's net: the coach's daily starter before the first play, otherwise the
// rating, the depth chart and target starts, with a goalie at his consecutive-start limit
// passed over outside the playoffs.

namespace engine {

struct GameContext;

// The candidate's score; 0 or below is never chosen. Reads the availability tables of `side`.
double GoalieScore(GameContext& ctx, int side, int slot);

// The coach's starting goalie for this game from the side's game plan: the cell of the game's
// date, or in a playoff league the cell of the series game and round. 0 when there is none.
int DailyStarter(const GameContext& ctx, int side);

// Puts the best-scored candidate into position 6 (the net stays empty when nobody scores).
// Returns the slot chosen, 0 for none.
int ChooseGoalie(GameContext& ctx, int side);

}  // namespace engine
