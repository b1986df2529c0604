#pragma once
// The computer general manager's side routines: dressing limits, each player's availability
// on the game date, the dressed counts, the depth chart autofill and the line autofill. They
// work on the side `load.CurrentSide` holding the team `load.CurrentTeam` and change only the
// side's tables and loaded records; saving is the caller's business.
#include "core/teamload/TeamLoad.h"

namespace core {

// Dressing limits of the side.
void SetSideRosterLimits(TeamLoad& load);
// Sets AvailableFlags for the slot; returns the WorkFlag result: 1 when the game date lies
// within the player's active period (or the transaction-dates rule is off), 0 when outside,
// -1 when the routine leaves it unchanged.
int SetPlayerAvailability(TeamLoad& load, int slot);
void CountDressedPlayers(TeamLoad& load);
// The depth chart autofill.
void RankForwardDepth(TeamLoad& load);
void RankDefenceDepth(TeamLoad& load);
void RankGoalieDepth(TeamLoad& load);
void RankPowerPlayDepth(TeamLoad& load);
void RankPenaltyKillDepth(TeamLoad& load);
// The line autofill.
void BuildForwardLines(TeamLoad& load);
void BuildDefencePairs(TeamLoad& load);
void BuildAllLines(TeamLoad& load);

// The two orderings below are run by BuildAllLines and by the roster screen's own autofill
// commands.

// The games each team played in `year`, the era table's value: the year is held to the
// table's range, and a year without a value gives the side's scheduled games (82 when the
// side has none), so no score divides by zero.
int EraGamesOf(const TeamLoad& load, int year);

// Whether a dressed skater counts as a defenceman on this draw. A player of both kinds is
// classed anew at every call, leaning to his stronger side (two fresh fractions, offence
// first); a pure defenceman always is one, anyone else is a forward.
bool DrawsAsDefenceman(TeamLoad& load, const PlayerRecord& p);

// Clears ExtraAttackerOrder of every slot of the side and gives 15 (first) down to 9
// (seventh) to the team's best attackers by offence.
void RankExtraAttackers(TeamLoad& load);

// Clears ShootoutOrder of every slot of the side and gives 15 down to 9 to the team's best
// shooters by penalty-shot rating, offence and real goals.
void RankShootoutShooters(TeamLoad& load);

}  // namespace core
