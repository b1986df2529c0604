#pragma once
// A playoff game posted into its series: the bracket's wins, dates, game list and the winner
// moved on to the next round.
#include <string>

#include "core/league/League.h"
#include "core/teamload/GameSides.h"
#include "season/FinishedGame.h"

namespace season::posting {

void postPlayoffSeries(core::League& league, const core::GameSides& sides, const FinishedGame& g,
                       const std::string& boxFileName);

}  // namespace season::posting
