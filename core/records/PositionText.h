#pragma once
// The one position text of a player the team windows, lists and reports show.
#include <string>

#include "core/records/PlayerRecord.h"

namespace core {

// "C RW", "LW C", "F D", "G": the forward positions (all three read "F"), then D and G, one blank
// between codes.
std::string PositionText(const PlayerRecord& p);

}  // namespace core
