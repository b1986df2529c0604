#pragma once
// Which player each of the twelve cards of the all-players view shows: the players on the ice,
// one side's players of the current game by time on ice, or the roster screen's list.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/teamload/GameSides.h"
#include "engine/game/Game.h"

namespace gamescreen {

enum class CardViewMode { Ice, Team, Roster };

inline constexpr int kCardCount = 12;

struct CardChoice {
    int side = 0;
    int slot = 0;          // 0: the card stays hidden
    int positionCode = 0;  // on-ice place in "ICE", from the position flags otherwise
};

struct CardPage {
    std::array<CardChoice, kCardCount> cards{};
    bool notAvailable = false;  // "TEAM" before anyone of the side has played
};

// The "TEAM" list: slots of `side` whose player belongs to the side's team and has played,
// most time on ice first. Equal times keep the order the exchange pass leaves them in.
std::vector<int> TeamCardList(const core::GameSides& sides, const core::PerSlot<std::int32_t>& timeOnIce,
                              int side);

struct CardPageInputs {
    const core::GameSides* sides = nullptr;
    const engine::PerPosition<int>* onIceSlots = nullptr;    // [side][position 1..6]
    const core::PerSlot<std::int32_t>* timeOnIce = nullptr;  // seconds in this game
    std::vector<int> rosterRows;  // roster screen rows 1.. as slots, element 0 unused
    int rosterSide = 1;           // the side the roster screen shows
};

// The cards of one page; `pageOffset` moves by 2 (a column in "ROSTER", two cards in "TEAM").
CardPage ChooseCards(CardViewMode mode, int teamSide, int pageOffset, const CardPageInputs& in);

}  // namespace gamescreen
