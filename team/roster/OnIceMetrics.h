#pragma once
// The roster's possession figures are the league's: the roster, the player card and the player
// database show the same nine figures.
#include "core/league/OnIceMetrics.h"

namespace team {

using core::OnIceMetricCells;
using core::TeamAttemptShares;
using core::TeamShares;

}  // namespace team
