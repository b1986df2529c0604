#pragma once
// The unit ratings the game window shows: those of the skaters on the ice now, in the situation
// now. The game keeps the ratings its last play was rated by (the computer coach reads them), so
// the window's are worked out and handed back without being stored.
#include "engine/game/GameContext.h"
#include "gamescreen/GameScreenModel.h"

namespace gamescreen {

// Offense, passing, score-in, score-out, defense and penalty of each side, as the ratings grid
// lists them; the game is left exactly as it was.
UnitRatingRows OnIceRatingsNow(engine::GameContext& ctx);

}  // namespace gamescreen
