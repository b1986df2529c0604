#pragma once
// The short codes of the five skaters' places on the ice, by on-ice position 1..5 (0 none), as
// the game screen writes them beside a name.
#include <array>

namespace gamescreen {

inline constexpr std::array<const char*, 6> kSkaterPositionCodes = {"", "LW", "C", "RW", "LD", "RD"};

}  // namespace gamescreen
