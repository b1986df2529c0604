#pragma once
// The three stars of a finished game: every player gets a game score from his current-game
// statistics, the three best are picked in turn, each star's count on his player record goes
// up by one and the three star texts are built for the box score, the dialog and the schedule.
#include <array>
#include <string>

#include "core/league/League.h"
#include "core/teamload/GameSides.h"

namespace season {

struct ThreeStars {
    std::array<int, 4> StarSides{};  // [star 1..3]: 0 when no player qualified
    std::array<int, 4> StarSlots{};
    std::array<int, 4> StarScores{};  // the best score while star k was picked, rounded
    std::array<std::string, 4> StarLines;
};

// Picks the stars of the game the sides hold (current-game blocks, kind 3), raising each
// star's `StarCounts` entry. `timeOnIce` is per side and slot; a player with none never
// becomes a star. `sideScores` are the goals without the shootout, so a shootout winner gets
// no team-won terms.
ThreeStars PickThreeStars(core::GameSides& sides, const core::PerSlot<std::int32_t>& timeOnIce,
                          const core::PerSide<int>& sideScores, const core::TeamTable& teams);

// The star text of the player at `side` and `slot` (1-based), from his game: "ABB Name 2 G",
// a goalie's saves; empty for no player.
std::string StarLineOf(const core::GameSides& sides, int side, int slot, const core::TeamTable& teams);

}  // namespace season
