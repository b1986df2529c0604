// The save and goal branches and the end stage before they are written: each does nothing.
// This file goes away as the real routines are written.
#include "engine/resolution/ResolutionSteps.h"

namespace engine {

void CheckPostWhistleFight(GameContext&) {}
void RunEndStage(GameContext&) {}
void FormatClockTime(GameContext&) {}
void NarrateRushPass(GameContext&) {}
void MarkScoringChance(GameContext&) {}

}  // namespace engine
