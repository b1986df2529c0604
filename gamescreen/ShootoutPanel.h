#pragma once
// The shootout tally under the play box: the two teams, nine rounds ending at the current one
// once the shootout runs past nine, each side's mark for a round (" G" a goal, " X" a miss,
// " " not shot yet) and the goals so far.
#include "core/league/League.h"
#include "engine/game/Game.h"
#include "gamescreen/GameScreenModel.h"

namespace gamescreen {

inline constexpr int kShootoutGridRounds = 9;

// 3 rows by 11 columns; row 0 and column 0 are the headers. Rounds past the last one kept show
// no marks.
GridModel ShootoutGrid(const engine::Game& game, const core::League& league);

}  // namespace gamescreen
