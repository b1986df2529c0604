#pragma once
// The per-mille outcome weights of one play and its goal chance: the stages RunPlay runs
// between the per-play set-up and the draw. Each stage reads the play state of the game and
// writes the weights (`PlayWeights` in Game.h), the turnover shares and `GoalChance`.
//
// Every store into a whole-number weight is rounded to the nearest whole number with halves
// to the even neighbour; shares and the goal chance are never rounded. Nothing here allocates,
// builds text or touches a file: the stages run once per play of every autoplayed game.
#include "core/settings/EraTable.h"
#include "engine/Game.h"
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

// Stages 1 to 8 in order (what analysis mode runs).
void ComputeOutcomeWeights(GameContext& ctx);

// Stage 9, only in a drawn play: penalty and fight gating, then the weights become the
// cumulative upper bounds the draw walks (SetupWeight = B1 ... OffsidesWeight = B12).
void ApplyFinalGating(GameContext& ctx);
void BuildBands(GameContext& ctx);

// --- small rules shared by the driver's files -------------------------------------------------
namespace play {

// Store of a real number into a whole-number weight: nearest, halves to even.
int RoundWeight(double x);
inline void Scale(int& weight, double factor) { weight = RoundWeight(weight * factor); }
inline void Add(int& weight, double amount) { weight = RoundWeight(weight + amount); }

inline int OtherSide(int side) { return side == 1 ? 2 : 1; }
inline bool ValidSide(int side) { return side == 1 || side == 2; }

// Skaters plus the extra attacker when he is on the ice.
inline int EffectiveSkaters(const Game& g, int side) {
    return g.ice.SkatersOnIce[side] + g.ice.ExtraAttacker[side] * g.ice.ExtraAttackerOnIce[side];
}
// The puck side's effective skaters less the defending side's.
inline int SkaterDifference(const Game& g) {
    return EffectiveSkaters(g, g.flow.PuckSide) - EffectiveSkaters(g, g.flow.DefendingSide);
}
// The defending side has pulled its goalie and its extra attacker is on the ice.
inline bool DefendingNetEmpty(const Game& g) {
    return g.ice.ExtraAttacker[g.flow.DefendingSide] * g.ice.ExtraAttackerOnIce[g.flow.DefendingSide] == 1;
}
// The puck side's effective skaters against the defending side's skaters, its empty net
// counting for the puck side.
inline int ManpowerEdge(const Game& g) {
    return EffectiveSkaters(g, g.flow.PuckSide) - g.ice.SkatersOnIce[g.flow.DefendingSide] +
           (DefendingNetEmpty(g) ? 1 : 0);
}

// The roster slot at an on-ice position (0 when empty or out of range).
inline int OnIce(const Game& g, int side, int position) {
    if (!ValidSide(side) || position < 1 || position > kOnIcePositions) return 0;
    return g.ice.OnIceSlots[side][position];
}
// The player in a roster slot; slot 0 (or a stray number) reads as an empty record.
const core::PlayerRecord& Player(const Game& g, int side, int slot);
inline bool ValidSlot(int slot) { return slot >= 1 && slot <= core::kSideSlots; }

// The team record of a side's team; an empty record when the team table does not hold it.
const core::TeamRecord& SideTeamRecord(const GameContext& ctx, int side);

// Era look-ups keep the year inside the years the table holds data for.
const core::EraRecord& Era(const GameContext& ctx, int year);

// Regulation periods and minutes per period of the league rules.
int RegulationPeriods(const GameContext& ctx);
int MinutesPerPeriod(const GameContext& ctx);

// Usage level 0..3 of a player: the highest L whose threshold byte the ratio of his replay
// games played plus one to his real games played exceeds, as (byte + 1) / 100.
int UsageLevel(const core::PlayerRecord& p, const std::array<std::uint8_t, 3>& thresholds);

}  // namespace play

}  // namespace engine
