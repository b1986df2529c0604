#pragma once
// The details a game in progress keeps in the record behind its film (StoredPlayDetails): taken
// from the engine's game as it is kept, and put back over the resumed game.
#include "engine/game/Game.h"
#include "season/BoxScoreFile.h"

namespace season {

// Fills b.Details from the game and marks them kept.
void SavePlayDetails(const engine::Game& g, StoredGame& b);
// Puts b.Details back into the game.
void RestorePlayDetails(const StoredGame& b, engine::Game& g);
// Fills the fields of b.Play that record 1 holds for its readers only (who was on the ice as the
// last play began, the rush, match-penalty ejections, double minors in the box, the ticker's
// number, the play box's side mark): the resume goes on from its own copies of them.
void SaveGameFacts(const engine::Game& g, StoredGame& b);

}  // namespace season
