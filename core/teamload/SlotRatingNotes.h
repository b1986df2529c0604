#pragma once
// The default-ratings generator's listing of the ratings it found for each roster slot's player
// ("0" followed by labelled values), per game side and slot. It lives for the run of the program,
// outliving the ratings screen, so the player editor can show it; a slot not rated in this run
// holds nothing.
#include <array>
#include <string>

#include "core/teamload/GameSides.h"

namespace core {

using RatingNotes = std::array<std::array<std::string, kSideSlots + 1>, 3>;  // [side 0..2][slot 0..50]

RatingNotes& SlotRatingNotes();

}  // namespace core
