#pragma once
// The small clocks beside the game clock: one caption for each player of a side serving time in
// the penalty box, in roster order, at most six a side: " Name 2:05 ".
#include <string>
#include <vector>

#include "engine/game/Game.h"

namespace gamescreen {

inline constexpr int kPenaltyClocksPerSide = 6;

std::vector<std::string> PenaltyClockCaptions(const engine::Game& game, int side);

}  // namespace gamescreen
