/*
 * Fills the twelve cards of a page with a side, a slot and a position code. The mode decides where
 * slots come from: the on-ice table, a list sorted by ice time that is rebuilt on each call, or
 * the roster rows handed in. Both lists are numbered from 1, so a list of size 1 holds nobody, and
 * an index past the end gives slot 0.
 */
#include "gamescreen/cards/CardPages.h"

#include <utility>

#include "gamescreen/cards/PlayerCard.h"

namespace gamescreen {

namespace {
constexpr int kTeamListSlots = 50;
constexpr int kCardsPerRow = 6;
}  // namespace

std::vector<int> TeamCardList(const core::GameSides& sides, const core::PerSlot<std::int32_t>& timeOnIce,
                              int side) {
    const auto s = static_cast<std::size_t>(side);
    std::vector<int> list{0};  // entries 1..count
    for (int slot = 1; slot <= kTeamListSlots; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        if (sides.SidePlayers[s][i].TeamNumber == sides.SideTeam[s] && timeOnIce[s][i] > 0)
            list.push_back(slot);
    }
    // The exchange pass the view has always used; it also settles the order of equal times.
    const std::size_t count = list.size() - 1;
    auto time = [&](std::size_t n) { return timeOnIce[s][static_cast<std::size_t>(list[n])]; };
    // The inner loop must start at 1, not after a: the passes over earlier places are what bring
    // the longest times to the front. Times 10, 30, 20 stay put for a = 1, become 30, 10, 20 for a
    // = 2 and 30, 20, 10 for a = 3. Starting at a + 1 would sort the other way.
    for (std::size_t a = 1; a <= count; ++a)
        for (std::size_t b = 1; b <= count; ++b)
            if (time(a) > time(b)) std::swap(list[a], list[b]);
    return list;
}

CardPage ChooseCards(CardViewMode mode, int teamSide, int pageOffset, const CardPageInputs& in) {
    CardPage page;
    std::vector<int> team;
    if (mode == CardViewMode::Team) {
        team = TeamCardList(*in.sides, *in.timeOnIce, teamSide);
        if (team.size() <= 1) {
            page.notAvailable = true;
            return page;
        }
    }
    for (int i = 0; i < kCardCount; ++i) {
        CardChoice& c = page.cards[static_cast<std::size_t>(i)];
        const bool upper = i < kCardsPerRow;
        switch (mode) {
            case CardViewMode::Ice: {
                c.side = upper ? 1 : 2;
                // Cards 0 to 5 get places 1 to 6 of side 1, and cards 6 to 11 the same places of
                // side 2.
                c.positionCode = upper ? i + 1 : i - 5;
                c.slot = (*in.onIceSlots)[static_cast<std::size_t>(c.side)]
                                         [static_cast<std::size_t>(c.positionCode)];
                // This continues the card loop, skipping the lookup below that would replace the
                // on-ice place with a code from the player's flags.
                continue;
            }
            case CardViewMode::Team: {
                c.side = teamSide;
                // With pageOffset 2 the first card shows entry 3 of the list.
                const std::size_t n = static_cast<std::size_t>(pageOffset + i + 1);
                c.slot = n < team.size() ? team[n] : 0;
                break;
            }
            case CardViewMode::Roster: {
                c.side = in.rosterSide;
                // Consecutive rows run down the columns: upper card, lower card, next column.
                const std::size_t n = static_cast<std::size_t>(
                    upper ? pageOffset + 2 * i + 1 : pageOffset + 2 * (i - kCardsPerRow) + 2);
                // At offset 0, cards 0 and 6 take rows 1 and 2, cards 1 and 7 rows 3 and 4, and
                // card 11 row 12.
                c.slot = n < in.rosterRows.size() ? in.rosterRows[n] : 0;
                break;
            }
        }
        // A listed row past the side's roster names no player whose position can be read.
        if (c.slot > 0 && c.slot <= core::kSideSlots)
            c.positionCode = CardPositionCode(
                in.sides->SidePlayers[static_cast<std::size_t>(c.side)][static_cast<std::size_t>(c.slot)]);
    }
    return page;
}

}  // namespace gamescreen
