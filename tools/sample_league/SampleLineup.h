#pragma once
// The sample clubs' lines and game plans, set directly: each player's saved places in the
// line units and his depth-chart bytes, the extra-attacker and shootout orders, who dresses,
// and a game plan of this edition's form whose one-time upgrades have all run.
#include "core/records/GamePlanRecord.h"
#include "tools/sample_league/SampleSeason.h"

namespace tools::sample {

// Line units as the lines screens number them.
inline constexpr int kPowerPlayUnit1 = 7;
inline constexpr int kPenaltyKillUnit1 = 11;
inline constexpr int kThreeManKillUnit1 = 15;
inline constexpr int kFourManPowerPlayUnit1 = 17;
inline constexpr int kFourOnFourUnit1 = 20;
inline constexpr int kThreeOnThreeUnit1 = 22;

// Places in the units, depth charts, orders, usage settings and the markers of the player
// records. Needs the ratings.
void SetSampleLineup(SampleClub& club);

// The club's game plan; `shotRateTarget` is the shots-per-game value a plan of the league's
// year starts with.
core::GamePlanRecord MakeSamplePlan(const SampleClub& club, double shotRateTarget);

}  // namespace tools::sample
