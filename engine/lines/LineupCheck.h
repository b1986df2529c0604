#pragma once
// Whether the side about to decide has a legal unit on the ice: every position its strength
// needs filled, nobody twice, a goalie in the net or, with the goalie pulled, an extra attacker.
// A computer side is repaired on the spot; a human side is told what is wrong.
#include <string>

#include "engine/lines/UnitState.h"

namespace engine {

struct GameContext;

// Checks `side` after emptying the positions its strength leaves vacant; the last problem found
// is the one returned (position 6 first, then a duplicate, then the last missing position).
LineupProblem FindLineupProblem(GameContext& ctx, int side);

// Checks the side with the puck and records the result in game.units (LineupValid, LineupFault,
// LineupSide). A computer side, or any side while the game runs to a stop point, gets a line
// change, and a place nobody can fill is then played short, so the command goes on. Returns
// whether the command may go on.
bool ValidateLineup(GameContext& ctx);

// The message and title a human coach is shown for an invalid lineup; `problem` as found.
std::string LineupMessage(const GameContext& ctx, int side, LineupProblem problem, int extraAttacker);
std::string LineupMessageTitle(const GameContext& ctx, int side);

}  // namespace engine
