#pragma once
// The per-mille outcome weights of one play and its goal chance: the stages RunPlay runs
// between the per-play set-up and the draw. Each stage reads the play state of the game and
// writes the weights (`PlayWeights` in Game.h), the turnover shares and `GoalChance`.
//
// Every store into a whole-number weight is rounded to the nearest whole number with halves
// to the even neighbour; shares and the goal chance are never rounded. Nothing here allocates,
// builds text or touches a file: the stages run once per play of every autoplayed game.
#include "core/settings/EraTable.h"
#include "engine/game/Game.h"
#include "engine/game/GameContext.h"
#include "engine/game/StoredFlags.h"

namespace engine {

// --- the stages, in the order RunPlay runs them ---------------------------------------------

// Per-play set-up: the era penalty factor and the shots per game of the era (recomputed
// every play, read by later stages and by the resolution).
void ComputeEraPenaltyFactor(GameContext& ctx);

// Stage 1: every outcome weight but ShotWeight to 0, FightCount 1, then GoalChance, ShotZone
// and the preliminary clear weight.
void ComputeGoalChance(GameContext& ctx);

// Stage 2: the three penalty weights and the fight weight; does nothing in "OFFENSE-ZONE",
// "OFFENSE-SHOOTER" and "RUSH".
void ComputePenaltyWeights(GameContext& ctx);

// Stage 3: the base weights of the situation.
void SetOffenseZoneWeights(GameContext& ctx);  // "OFFENSE-ZONE" and "OFFENSE-SHOOTER"
void SetRushWeights(GameContext& ctx);         // "RUSH": weights, rush shooter, rush chance
void SetZoneWeights(GameContext& ctx);         // every other situation

// Stage 4: shot-weight corrections (special teams, usage, replay tracking, units, clock).
void CorrectShotWeight(GameContext& ctx);

// Stage 5: zone steps, the setup cap, the turnover shares and home ice.
void ApplyZoneSteps(GameContext& ctx);

// Stage 6: context modifiers (fatigue, pressure, era, spread, coaching, matchups ...); it
// computes the on-target and miss shares after its tied-late step.
void ApplyContextModifiers(GameContext& ctx);
void ComputeShotShares(GameContext& ctx);

// Stage 7: the shot weight split into the goal, save, miss and block bands.
void SplitShot(GameContext& ctx);

// Stage 8: the turnover remainder and the breakaway's shot floor.
void FinishTurnoverWeight(GameContext& ctx);

// The real short-handed goals of the roster of the side that had the puck when the play began
// (`TeamShortHandedGoals`). Only short-handed plays read it, so BeginPlay leaves the sum over the
// roster's records to the first read.
int TeamShortHandedGoals(Game& g);

// Stages 1 to 8 in order (what analysis mode runs).
void ComputeOutcomeWeights(GameContext& ctx);

// Stage 9, only in a drawn play: penalty and fight gating, then the weights become the
// cumulative upper bounds the draw walks (SetupWeight = B1 ... OffsidesWeight = B12).
void ApplyFinalGating(GameContext& ctx);
void BuildBands(GameContext& ctx);

}  // namespace engine
