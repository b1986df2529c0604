// The frame's helpers before they are written: each does nothing. This file goes away as the
// real routines are written.
#include "engine/resolution/ResolutionSteps.h"

namespace engine {

void BeginPlayStep(GameContext&) {}
void BuildPlayLogHeader(GameContext&) {}
int OpenPlayLogEntry(GameContext&) { return 0; }
void AddPreFaceoffScrum(GameContext&) {}
void AddPenaltyScrum(GameContext&) {}
void FreezePuckAlongBoards(GameContext&) {}
void AddPuckBattleLine(GameContext&) {}
void PickNewPuckCarrier(GameContext&) {}
void ResolveLoosePuck(GameContext&) {}
void PickRushPassers(GameContext&) {}

}  // namespace engine
