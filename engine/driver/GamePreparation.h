#pragma once
// Starting a game: PrepareGame turns two loaded sides into a game ready for its opening
// faceoff; BeginGamePlay puts the starting units on the ice and opens the first decision.
#include "engine/game/GameContext.h"

namespace engine {

// Precondition: both sides are loaded into ctx.game.Sides and GameKind, PlayoffGame and
// SideTeam describe the game. Leaves period 1, a full clock, "FACEOFF-CENTER-1", "5-5".
void PrepareGame(GameContext& ctx);

// Opens a newly prepared game; does nothing once the game is over.
void BeginGamePlay(GameContext& ctx);

}  // namespace engine
