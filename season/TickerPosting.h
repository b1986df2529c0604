#pragma once
// The final score's snapshot on the league's news ticker.
#include "core/league/League.h"
#include "core/teamload/GameSides.h"
#include "season/FinishedGame.h"

namespace season::posting {

void appendFinalTicker(const core::League& league, const core::GameSides& sides, FinishedGame& g);

}  // namespace season::posting
