// Narration routines not written yet: each adds no line. Each goes away as its real routine is written.
#include "engine/narration/FlowNarration.h"
#include "engine/narration/PuckNarration.h"
#include "engine/narration/ShotNarration.h"

namespace engine {

void FlowNarration::DescribeHit(GameContext&) {}
void FlowNarration::DescribeAfterWhistle(GameContext&) {}

}  // namespace engine
