#pragma once
// Single changes of the deciding side from the rink, without the line grids: the "Goalie" command
// opens the quick substitution for the goalie's place (pull him for an extra attacker, or put a
// goalie back in), and a click on one of the twelve player markers opens it for that marker's
// place. Both refuse what the rules of the moment forbid.
#include "engine/game/GameContext.h"
#include "gamescreen/control/ForwardLines.h"

namespace gamescreen {

inline constexpr const char* kRinkChangeForbiddenText = "You may not make a line change in this situation!";

// "Goalie": the quick substitution for position 6 of the working side (the manual-entry panel's
// side in manual entry), a refusal with its message, or a beep in a shootout or on a penalty shot.
LinesClick GoalieCommandClick(const engine::GameContext& ctx, const LinesClickInputs& in);

// A click on marker 1..12 (1..6 the visitors' positions, 7..12 the home side's): the quick
// substitution for that marker's position, a refusal, a beep for the side not deciding, or
// nothing where the rink takes no changes.
LinesClick RinkMarkerClick(const engine::GameContext& ctx, const LinesClickInputs& in, int marker);

// After the quick substitution closed on the goalie's place of `side`: a pull or a return the
// window made is completed as the "Goalie" command always completed it (the pulled goalie
// remembered, the extra attacker's marks cleared on a return), and the strength follows.
// `extraAttackerBefore` and `goalieSlotBefore` are the side's pull state and position-6 slot
// when the window opened.
void AfterGoalieQuickSub(engine::GameContext& ctx, int side, int extraAttackerBefore, int goalieSlotBefore);

}  // namespace gamescreen
