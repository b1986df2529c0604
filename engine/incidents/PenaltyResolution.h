#pragma once
// Turns the penalties the resolution called on the current play into served penalties: for
// every marked player the severity, minutes and box time, whether his side plays short, a
// misconduct, match penalty or suspension, who serves for a goalie, the fight penalties of an
// incident (fighting majors, the instigator, fight misconducts, a bench-clearing brawl,
// fighting goalies), the statistics, and every text of it: play-by-play lines, the
// public-address announcement, the event summary, the penalty summary and the play log. Then
// the faceoff that follows. Also the announcement of a signalled delayed penalty.
#include "engine/game/GameContext.h"

namespace engine {

void ResolvePenalty(GameContext& ctx);
void AnnounceDelayedPenalty(GameContext& ctx);

}  // namespace engine
