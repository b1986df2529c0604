/*
 * Grades a player's games in Stats[1] against those in Stats[0] as a level from 0 to 3.
 */
#include "engine/game/OnIce.h"

namespace engine {

namespace play {

int UsageLevel(const core::PlayerRecord& p, const std::array<std::uint8_t, 3>& thresholds) {
    const int real = p.Stats[0].GamesPlayed;
    // With 39 games against 80 the ratio is 40 / 80 = 0.5; a threshold of 49 also gives 0.5 and is
    // not passed.
    const double ratio = real == 0 ? 0.0 : (p.Stats[1].GamesPlayed + 1.0) / real;
    int level = 0;
    for (int l = 1; l <= 3; ++l)
        if (ratio > (thresholds[static_cast<std::size_t>(l - 1)] + 1) / 100.0) level = l;
    return level;
}

}  // namespace play

}  // namespace engine
