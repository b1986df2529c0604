#pragma once
// The default team strategy: the whole default game plan, and the line-specific strategies
// and usage values worked out from the players placed on each unit. Both change only the
// game plan in memory; saving is the caller's business.
#include <cstddef>
#include <cstdint>

#include "core/teamload/TeamLoad.h"

namespace core {

// Writes the default values into the plan of load.CurrentTeam.
void FillDefaultGamePlan(TeamLoad& load);
// Sets the line strategies of units 1-4, 7, 8, 11, 12 of the team in SideTeam[CurrentSide]
// from that side's line tables, and the default usage values and "Rotate".
void DefaultLineStrategy(TeamLoad& load);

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
