#pragma once
// The game clock: each play's seconds charged to the players and taken off the period clock, a
// sim-to stop point reached, and the ends of periods, overtime, shootouts and the game.

namespace engine {

struct GameContext;
class ClockService;

// Runs once after every resolved play. `seam` is the clock seam the end of the game goes
// through (so a test's EndGame replaces the default).
void RunClock(GameContext& ctx, ClockService& seam);

// Finishes the game once it is over; nothing before, nothing a second time.
void EndGame(GameContext& ctx, ClockService& seam);

}  // namespace engine
