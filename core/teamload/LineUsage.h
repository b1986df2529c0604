#pragma once
// What the roster and strategy screens show of a team's line usage: the game plan's usage
// values as percentage shares, and from them an estimate of each roster player's minutes
// per game. Both work on team load.CurrentTeam and side load.CurrentSide; the screens run
// ComputeLineUsageShares first and EstimateTimeOnIce after it, whenever a usage value
// changes or the roster is redrawn.
#include "core/teamload/TeamLoad.h"

namespace core {

// Turns the plan's LineUsageShares values (forward lines 1..4, defence pairs 1..3,
// power-play lines 1..2, penalty-kill lines 1..2) into the side's LineUsageShare,
// PairUsageShare, PowerPlayUsageShare and PenaltyKillUsageShare, each group in whole
// percentages of its own sum. Writes nothing for a team outside 1..288 or a side outside 1..2.
void ComputeLineUsageShares(TeamLoad& load);

// Fills the side's EstimatedToi[1..50] from the shares as they stand, the unit memberships,
// the depth-chart places and the era's penalty minutes. Writes nothing for a team outside
// 1..288; a side outside 1..2 is first set to 1.
void EstimateTimeOnIce(TeamLoad& load);

}  // namespace core
