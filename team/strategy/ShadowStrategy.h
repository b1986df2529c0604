#pragma once
// The shadow rows of the strategy window: up to five opponents, each with up to two pairs of
// one of the opponent's players and one of the team's own players who shadows him. A choice is
// written into the team's plan at once. The refresh loads each chosen opponent into side 2.
#include <array>
#include <string>
#include <vector>

#include "core/teamload/TeamLoad.h"

namespace team {

enum class ShadowList { Offense1, Offense2, Defense1, Defense2 };

struct ShadowRows {
    static constexpr int kRows = 5;
    // Opponent list: item 0 "None" (team 0), then the active teams sorted by name.
    std::vector<int> ShadowTeamNumbers;
    std::vector<std::string> OpponentItems;
    // Own players (the same for every row): item 0 "None" (slot 0).
    std::vector<int> ShadowOwnSlots;
    std::vector<std::string> OwnItems;
    // Per row 1..5: the opponent's players behind the two offence lists.
    std::array<std::vector<int>, kRows + 1> ShadowTargetSlots;
    std::array<std::vector<std::string>, kRows + 1> TargetItems;
    std::array<int, kRows + 1> OpponentSelection{};         // item, -1 none
    std::array<bool, kRows + 1> OpponentColoured{};         // shown in the opponent's colours
    std::array<bool, kRows + 1> NoOpponent{};               // the player lists show 31 hyphens
    std::array<std::array<int, kRows + 1>, 4> Selection{};  // [ShadowList][row]: item, -1 none
};

// Activation: the opponent list of every row, "None" and the active teams by name.
void FillShadowOpponents(const core::League& league, ShadowRows& rows);
// Rebuilds the own-player lists and every row from the plan of load.CurrentTeam, loading each
// chosen opponent into side 2. Afterwards side 1 is current again.
void RefreshShadows(core::TeamLoad& load, ShadowRows& rows);
// Choices, written into the plan at once.
void ChooseShadowOpponent(core::TeamLoad& load, const ShadowRows& rows, int row, int item);
void ChooseShadowPlayer(core::TeamLoad& load, const ShadowRows& rows, ShadowList list, int row, int item);
void ClearAllShadows(core::TeamLoad& load);

}  // namespace team
