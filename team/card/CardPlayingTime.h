#pragma once
// The card's "Playing Time" frame: the estimated and real minutes, the line units the player
// belongs to and his places on the depth charts, for a player of a loaded side.
#include <array>
#include <string>

#include "core/records/PlayerRecord.h"
#include "core/teamload/GameSides.h"

namespace team {

struct CardPlayingTimeInputs {
    const core::GameSides* sides = nullptr;
    int side = 0;  // 1 or 2
    int slot = 0;  // 1..50, 51 for no roster slot
    const core::PlayerRecord* player = nullptr;
    const std::array<std::string, 24>* unitNames = nullptr;  // [unit 1..23]
    bool rosterOpen = false;  // the estimate applies only over the roster window
    bool ownSide = true;      // false for the other machine's side of a network game
};

struct CardPlayingTime {
    std::string EstimateToi;  // "Estimated TOI: 12-16"
    std::string Lines;        // unit names, each ended by a carriage return
    std::string Depth;        // "LW #2", ... each ended by a carriage return
};

// "25+" for a forward estimated above 24 minutes ("28+" above 27 for a defenceman), else the
// range two minutes either side, its top shown as "25+" ("28+") when it passes that.
std::string CardEstimatedToiRange(int estimate, bool defenceman);

CardPlayingTime CardPlayingTimeOf(const CardPlayingTimeInputs& in);

}  // namespace team
