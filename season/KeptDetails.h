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

}  // namespace season
