#pragma once
// Shift fatigue and energy: each play's seconds charged to every dressed player (the players on
// the ice tire, the bench recovers, ice time is counted) and the energy that follows from it.

#include <array>
#include <cstdint>

namespace engine {

struct GameContext;

// Per side, one bit a roster slot: the players a recovery has to look at.
using EnergySlots = std::array<std::uint64_t, 3>;

// Charges the play's seconds (PlayTime) to every player of both sides who belongs to the side's
// team and has a stamina limit above 0. With `toRecover`, says which players the recovery right
// after it has to look at: the others are rested on the bench, where the recovery leaves them.
void ChargePlay(GameContext& ctx, EnergySlots* toRecover = nullptr);

// Turns each player's shift fatigue into his energy; rests players fully where the game allows.
// Changes nothing on a network client, whose values come from the host. `slots`, from the
// charge just made, spares it the search for the players it has to look at.
void RecoverEnergy(GameContext& ctx, const EnergySlots* slots = nullptr);

// Overtime period length in seconds (length index × 300), playoff rules in a playoff game.
int OvertimeSeconds(const GameContext& ctx);

}  // namespace engine
