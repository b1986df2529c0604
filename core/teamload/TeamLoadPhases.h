#pragma once
// The phases of a team load and the side computations they call. Each takes the load context;
// routines that work on one roster slot take the slot (1..50).
#include "core/teamload/TeamLoad.h"

namespace core {

// --- roster pass: per-slot repairs at the end of reading a player ---
void RepairPlayerAtEndOfRosterRead(TeamLoad& load, int slot);
// --- team-level repairs after the roster, interleaved with lineup preparation ---
void RepairTeamAndPrepareLineup(TeamLoad& load);
// --- player and team repairs that need the whole roster, expected games and usage ratings,
//     game plan upgrades, autofill and the plan write-back ---
void FinishTeamLoad(TeamLoad& load);

// --- computer general manager: limits, availability, depth and line autofill ---
void SetSideRosterLimits(TeamLoad& load);
// Sets AvailableFlags for the slot; returns the WorkFlag result: 1 when the game date lies
// within the player's active period (or the transaction-dates rule is off), 0 when outside,
// -1 when the routine leaves it unchanged.
int SetPlayerAvailability(TeamLoad& load, int slot);
void CountDressedPlayers(TeamLoad& load);
void RankForwardDepth(TeamLoad& load);
void RankDefenceDepth(TeamLoad& load);
void RankGoalieDepth(TeamLoad& load);
void RankPowerPlayDepth(TeamLoad& load);
void RankPenaltyKillDepth(TeamLoad& load);
void BuildForwardLines(TeamLoad& load);
void BuildDefencePairs(TeamLoad& load);
void BuildAllLines(TeamLoad& load);
// --- team strategy defaults ---
void FillDefaultGamePlan(TeamLoad& load);
void DefaultLineStrategy(TeamLoad& load);

// --- side computations ---
void SetTeamTimeZone(TeamLoad& load);
void PrunePowerPlayUnits(TeamLoad& load);
void ComputeEraRatings(TeamLoad& load);
void ComputeStaminaRatings(TeamLoad& load);
void ResetPlayerGameFields(TeamLoad& load, int slot);
void SetDefaultPlayerUsage(TeamLoad& load, int slot);
// The player's value score (WorkReal3).
double ComputePlayerValue(TeamLoad& load, int slot);
void ApplyPlayerDataFixes(TeamLoad& load, int slot);
void BuildPlayerDisplayNames(TeamLoad& load);

// --- historical tables and sportsmanship ---
void ComputeSportsmanshipRating(TeamLoad& load, int slot);
void ApplyHistoricalUniformNumber(TeamLoad& load, int slot);
void ApplyHistoricalNickname(TeamLoad& load, int slot);

// --- team sounds ---
void CopyDefaultArenaSounds(TeamLoad& load);

}  // namespace core
