#pragma once
// The game clock: each play's seconds charged to the players and taken off the period clock, a
// sim-to stop point reached, and the ends of periods, overtime, shootouts and the game.

namespace engine {

struct GameContext;
class ClockService;

// Runs once after every resolved play. `seam` is the clock seam the end of the game goes
// through (so a test's EndGame replaces the default).
void RunClock(GameContext& ctx, ClockService& seam);

// Finishes the game once it is over; nothing before, nothing a second time: the stars, the
// closing words on the play-by-play (clock/GameEnd.h), the posting, and on screen the final
// clock and the "Game Over" box.
void EndGame(GameContext& ctx, ClockService& seam);

// Whether a lead in this overtime ends the game: in sudden death (and its continuous kind) the
// first goal decides it; an overtime played in full goes on to its end.
bool OvertimeLeadEndsGame(const GameContext& ctx);

// The zoom's stop point: a game the computer coaches on both sides is handed to the user, who
// takes over both; the game screen then waits for his "Continue".
void StopAtSimPoint(GameContext& ctx);

}  // namespace engine
