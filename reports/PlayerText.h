#pragma once
// How reports name a player's positions.
#include <string>

#include "core/records/PlayerRecord.h"

namespace reports {

// " LW", " C", " RW" for his forward positions ("F" for all three), then " D" and " G"; most
// reports trim it.
std::string PositionText(const core::PlayerRecord& player);

}  // namespace reports
