#pragma once
// Starting a game: PrepareGame turns two loaded sides into a game ready for its opening
// faceoff; BeginGamePlay puts the starting units on the ice and opens the first decision.
#include "engine/game/GameContext.h"

namespace engine {

// Precondition: both sides are loaded into ctx.game.Sides and GameKind, PlayoffGame and
// SideTeam describe the game. Leaves period 1, a full clock, "FACEOFF-CENTER-1", "5-5".
void PrepareGame(GameContext& ctx);

// PrepareGame in its two halves, one after the other with the same dice: the first reads the
// league's figures (every team's counters and ranks, the teams' meetings) and resets the game;
// the second reads only the game's own sides and the two teams' records and plans, so it may
// run beside other games' loads and postings.
void PrepareGameFromLeague(GameContext& ctx);
void PrepareGameSides(GameContext& ctx);

// The bench options both sides start a game with: the league's automatic line changes (always,
// or at faceoffs only) and changes that last the current shift only.
void SetBenchOptions(Game& g, const core::RulesRecord& rules);

// Opens a newly prepared game; does nothing once the game is over.
void BeginGamePlay(GameContext& ctx);

}  // namespace engine
