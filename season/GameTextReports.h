#pragma once
// The two text reports of the game under way, read from the game itself: the game summary (one
// line per play-log entry) and the play-by-play (every line the game has kept for its report).
// Both are built as lines; the caller routes them.
#include <string>
#include <vector>

#include "core/league/League.h"
#include "engine/game/Game.h"

namespace season {

// The game summary ("SUMMARY") of the play log so far.
std::vector<std::string> GameSummaryTextOf(const engine::Game& game);
// Every line the game's play-by-play report holds, line 1 on: up to the report's 1000, where the
// stored game file keeps 700.
std::vector<std::string> GamePbpLinesOf(const engine::Game& game);
// The play-by-play ("PLAYBYPLAY") of every line the game's report holds, under the two sides'
// abbreviations.
std::vector<std::string> GamePlayByPlayTextOf(const core::League& league, const engine::Game& game);

}  // namespace season
