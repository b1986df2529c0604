// Narration routines not written yet: each adds no line. Each goes away as its real routine is written.
#include "engine/narration/FlowNarration.h"
#include "engine/narration/PuckNarration.h"
#include "engine/narration/ShotNarration.h"

namespace engine {

// Gives these hooks for outlets, passes, clears, entries and stoppages empty bodies, so a call
// returns with no line opened, no die rolled and no narration state changed. The context parameter
// is unnamed because nothing here reads it. A body that rolls dice would also shift the later
// rolls of the same game, not just add its own line.
void ShotNarration::DescribeGoalieOutlet(GameContext&) {}
void PuckNarration::DescribePassAhead(GameContext&) {}
void PuckNarration::DescribeClearOrDump(GameContext&) {}
void PuckNarration::DescribeDumpIn(GameContext&) {}
void PuckNarration::DescribeForcedClear(GameContext&) {}
void PuckNarration::DescribeRush(GameContext&) {}
void PuckNarration::DescribeBreakout(GameContext&) {}
void PuckNarration::DescribeZoneAdvance(GameContext&) {}
void PuckNarration::DescribeSkateToCenter(GameContext&) {}
void PuckNarration::DescribeCarryUpIce(GameContext&) {}
void PuckNarration::DescribeRegroup(GameContext&) {}
void PuckNarration::DescribeBlueLineEntry(GameContext&) {}
void PuckNarration::DescribePassBack(GameContext&) {}
void PuckNarration::DescribeDeke(GameContext&) {}
void FlowNarration::DescribeDefendersBack(GameContext&) {}
void FlowNarration::DescribeIcing(GameContext&) {}
void FlowNarration::DescribeOffside(GameContext&) {}

}  // namespace engine
