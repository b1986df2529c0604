#pragma once
// The "Goalie" command of the game window: between plays the coach of the deciding side pulls
// his goalie for an extra attacker, or puts the goalie back in, unless the rules of the moment
// forbid it.
#include "engine/game/GameContext.h"

namespace gamescreen {

enum class GoalieChangeRefusal {
    None,
    AfterIcing,       // "You may not change lines after icing!"
    PlayInProgress,   // the extra attacker is in an offensive-zone play, a shot or a rush
    NoExtraAttacker,  // nobody on the bench may go on as the extra attacker
};
inline constexpr const char* kGoalieRefusalTitle = "Invalid Choice!";
// The message of a refusal; empty for None.
const char* GoalieChangeMessage(GoalieChangeRefusal refusal);

// Why `side` may not change its goalie position now (None when it may).
GoalieChangeRefusal CheckGoalieChange(const engine::GameContext& ctx, int side);

// Pulls the goalie of `side` for the extra attacker the lines choose, or puts the goalie back
// when he is pulled; the strength follows. Checks first and changes nothing when refused.
GoalieChangeRefusal ToggleGoaliePull(engine::GameContext& ctx, int side);

}  // namespace gamescreen
