#pragma once
// A playoff game posted into its series: the bracket's wins, dates, game list and the winner
// moved on to the next round.
#include <string>

#include "core/league/League.h"
#include "core/teamload/GameSides.h"
#include "season/BoxScoreText.h"
#include "season/FinishedGame.h"

namespace season::posting {

// The game's own result counted into the series its box score tells: the box is written before
// the bracket takes the game, and a deciding game's box tells the series won.
void countGameInBoxSeries(BoxScoreInput& box, const core::League& league, const core::GameSides& sides,
                          const FinishedGame& g);

void postPlayoffSeries(core::League& league, const core::GameSides& sides, const FinishedGame& g,
                       const std::string& boxFileName);

}  // namespace season::posting
