#pragma once
// The computer general manager's side routines: dressing limits, each player's availability
// on the game date, the dressed counts, the depth chart autofill and the line autofill. They
// work on the side `load.CurrentSide` holding the team `load.CurrentTeam` and change only the
// side's tables and loaded records; saving is the caller's business.
//
// The routines the loader calls are declared in core/TeamLoadPhases.h (SetSideRosterLimits,
// SetPlayerAvailability, CountDressedPlayers, Rank*Depth, BuildForwardLines,
// BuildDefencePairs, BuildAllLines). The two orderings below are run by BuildAllLines and by
// the roster screen's own autofill commands.
#include "core/teamload/TeamLoadPhases.h"

namespace core {

// Clears ExtraAttackerOrder of every slot of the side and gives 15 (first) down to 9
// (seventh) to the team's best attackers by offence.
void RankExtraAttackers(TeamLoad& load);

// Clears ShootoutOrder of every slot of the side and gives 15 down to 9 to the team's best
// shooters by penalty-shot rating, offence and real goals.
void RankShootoutShooters(TeamLoad& load);

}  // namespace core
