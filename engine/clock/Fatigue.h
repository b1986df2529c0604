#pragma once
// Shift fatigue and energy: each play's seconds charged to every dressed player (the players on
// the ice tire, the bench recovers, ice time is counted) and the energy that follows from it.

namespace engine {

struct GameContext;

// Charges the play's seconds (PlayTime) to every player of both sides who belongs to the side's
// team and has a stamina limit above 0.
void ChargePlay(GameContext& ctx);

// Turns each player's shift fatigue into his energy; rests players fully where the game allows.
// Changes nothing on a network client, whose values come from the host.
void RecoverEnergy(GameContext& ctx);

// Overtime period length in seconds (length index × 300), playoff rules in a playoff game.
int OvertimeSeconds(const GameContext& ctx);

}  // namespace engine
