#pragma once
// The default team strategy: the whole default game plan, and the line-specific strategies
// and usage values worked out from the players placed on each unit. Both change only the
// game plan in memory; saving is the caller's business.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/teamload/TeamLoad.h"

namespace core {

// Writes the default values into the plan of load.CurrentTeam.
void FillDefaultGamePlan(TeamLoad& load);
// The forward places of a side's units in the game in progress: [unit 0..30][place 1..3] the
// roster slot there, 0 when the place is empty. The game moves players between units (after
// injuries and penalties) without touching the stored line tables.
using GameUnitForwards = std::array<std::array<int, 4>, kUnitCount + 1>;

// Whether roster slot `slot` of CurrentSide holds forward place `place` (1 LW, 2 C, 3 RW) of
// `unit`: by the game's units while a game is in progress and they are given, else by the
// line tables.
bool HoldsForwardPlace(const TeamLoad& load, const GameUnitForwards* gameUnits, int unit, int place,
                       int slot);

// Sets the line strategies of units 1-4, 7, 8, 11, 12 of the team in SideTeam[CurrentSide]
// from the forwards of each unit (the game's units during a game, when given), and the default
// usage values and "Rotate".
void DefaultLineStrategy(TeamLoad& load, const GameUnitForwards* gameUnits = nullptr);

// Game plan bytes that carry no field of their own in GamePlanRecord; the default plan
// writes them into the plan's kept image.
inline constexpr std::size_t kDontPullGoalieOffset = 18;
inline constexpr std::size_t kWaitForPossessionTrailingByTwoOffset = 21;
inline constexpr std::size_t kWaitForPossessionTrailingByOneOffset = 24;
inline constexpr std::size_t kBalancedMatchingOffset = 36;
inline constexpr std::size_t kDefVsScoringMatchingOffset = 37;
inline constexpr std::size_t kBreakoutAdjForecheckLessTwoOffset = 50;
inline constexpr std::size_t kBreakoutAdjForecheckMoreTwoOffset = 51;
inline constexpr std::size_t kReservedAdjustmentByteOffset = 68;

// A byte of the plan's kept image by its file offset; 0 while the plan has no image yet.
std::uint8_t PlanImageByte(const GamePlanRecord& plan, std::size_t offset);
// Writes a byte of the kept image, giving a plan made in memory its image first.
void SetPlanImageByte(GamePlanRecord& plan, std::size_t offset, std::uint8_t value);

}  // namespace core
