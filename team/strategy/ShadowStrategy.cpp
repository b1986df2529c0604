/*
 * Keeps the shadowing choices of a team's plan, where each row names an opponent, two of its
 * players to shadow and two own players for the defensive side. FillShadowOpponents must run
 * first, because RefreshShadows finds each stored opponent in its list and then loads that team to
 * build the row's targets. The lists run in parallel: an item's index in the texts is also its
 * index in the slot or team numbers, with item 0 as "None". The Choose functions use those indexes
 * to write into the plan.
 */
#include "team/strategy/ShadowStrategy.h"

#include <algorithm>

#include "platform/Text.h"
#include "team/strategy/TeamStrategy.h"

namespace team {

namespace {

// Index of a row's slot in the plan's pair tables: pair p, row r.
std::size_t pairIndex(int pair, int row) { return static_cast<std::size_t>(5 * (pair - 1) + (row - 1)); }

// Returns a reference, so the same lookup serves for reading and writing. Pair 2, row 3 is index 5
// * 1 + 2 = 7; a row above 5 in pair 1 would run into pair 2.
std::uint8_t& slotOf(core::GamePlanRecord& plan, ShadowList list, int row) {
    switch (list) {
        case ShadowList::Offense1:
            return plan.ShadowOffence[pairIndex(1, row)];
        case ShadowList::Offense2:
            return plan.ShadowOffence[pairIndex(2, row)];
        case ShadowList::Defense1:
            return plan.ShadowDefence[pairIndex(1, row)];
        default:
            return plan.ShadowDefence[pairIndex(2, row)];
    }
}

// Slots sorted by their 15-character short names, compared by character codes.
void sortByShortName(std::vector<int>& slots, const core::PerSlot<core::PlayerRecord>& players, int side) {
    auto key = [&](int slot) {
        std::string n = players[side][slot].ShortName;
        n.resize(15, ' ');
        return n;
    };
    std::stable_sort(slots.begin(), slots.end(), [&](int a, int b) { return key(a) < key(b); });
}

// Finds the list item for a stored number: in {0, 12, 5} the value 5 gives item 2. Zero is item 0
// even in an empty list, and -1 means the number is not listed.
int itemOf(const std::vector<int>& values, int value) {
    if (value == 0) return 0;
    for (std::size_t i = 1; i < values.size(); ++i)
        if (values[i] == value) return static_cast<int>(i);
    return -1;
}

}  // namespace

void FillShadowOpponents(const core::League& league, ShadowRows& rows) {
    std::vector<int> teams;
    for (int t = 1; t <= core::kMaxTeams && t < static_cast<int>(league.Teams.size()); ++t)
        if (league.Teams[static_cast<std::size_t>(t)].Active == 1) teams.push_back(t);
    auto name = [&](int t) {
        std::string n = league.Teams[static_cast<std::size_t>(t)].City;
        n.resize(20, ' ');
        return n;
    };
    // Teams with equal names stay in team-number order, as the sort is stable.
    std::stable_sort(teams.begin(), teams.end(), [&](int a, int b) { return name(a) < name(b); });
    rows.ShadowTeamNumbers = {0};
    rows.OpponentItems = {"None"};
    for (int t : teams) {
        rows.ShadowTeamNumbers.push_back(t);
        rows.OpponentItems.push_back(name(t));
    }
}

void RefreshShadows(core::TeamLoad& load, ShadowRows& rows) {
    const int side = load.CurrentSide;
    if (!core::IsGameSide(side)) return;
    auto& players = load.sides.SidePlayers;
    std::vector<int> own;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const core::PlayerRecord& p = players[side][slot];
        // Goalies are left out, but injured or unavailable own players stay listed, unlike in the
        // target lists below.
        if (p.TeamNumber == load.sides.SideTeam[side] && p.PlaysGoal != 1) own.push_back(slot);
    }
    sortByShortName(own, players, side);
    rows.ShadowOwnSlots = {0};
    rows.OwnItems = {"None"};
    for (int slot : own) {
        rows.ShadowOwnSlots.push_back(slot);
        rows.OwnItems.push_back(players[side][slot].ShortName);
    }
    // Without the opponent list no stored team could be matched, so only the own players are
    // refreshed.
    if (rows.OpponentItems.empty()) return;

    const int team = load.CurrentTeam;
    for (int row = 1; row <= ShadowRows::kRows; ++row) {
        core::GamePlanRecord* plan = core::PlanOf(load.league, team);
        if (!plan) return;
        const int opponent = plan->ShadowOpponents[static_cast<std::size_t>(row - 1)];
        auto& selection = rows.Selection;
        if (opponent == 0) {
            rows.ShadowTargetSlots[row] = {0};
            rows.TargetItems[row].clear();
            rows.OpponentSelection[row] = 0;
            rows.OpponentColoured[row] = false;
            rows.NoOpponent[row] = true;
            // -1 leaves all four player lists without a selection, which differs from item 0, the
            // chosen "None".
            for (auto& list : selection) list[static_cast<std::size_t>(row)] = -1;
            continue;
        }
        const int item = itemOf(rows.ShadowTeamNumbers, opponent);
        if (item < 0) continue;  // a team no longer active: the row stays as it is
        rows.OpponentSelection[row] = item;
        rows.OpponentColoured[row] = true;
        rows.NoOpponent[row] = false;
        // Side 2 serves as working space for the opponent, and each row with a listed opponent
        // loads over the one before. CurrentTeam must be put back after the load, since later
        // edits find the plan through it. The own players listed above are read before this
        // starts.
        load.CurrentSide = 2;
        load.CurrentTeam = opponent;
        load.sides.SideTeam[2] = static_cast<std::int16_t>(opponent);
        core::LoadTeam(load);
        load.CurrentSide = 1;
        load.CurrentTeam = team;

        std::vector<int> targets;
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            const core::PlayerRecord& p = players[2][slot];
            // A target must be on the opponent's team, available, uninjured and no goalie. A
            // stored target who no longer qualifies shows as -1, while the plan keeps his slot.
            if (p.TeamNumber == load.sides.SideTeam[2] && load.sides.AvailableFlags[2][slot] == 0 &&
                p.InjuryReturnMonth == 0 && p.PlaysGoal != 1)
                targets.push_back(slot);
        }
        sortByShortName(targets, players, 2);
        rows.ShadowTargetSlots[row] = {0};
        rows.TargetItems[row] = {"None"};
        for (int slot : targets) {
            rows.ShadowTargetSlots[row].push_back(slot);
            rows.TargetItems[row].push_back(players[2][slot].ShortName);
        }
        // The plan is looked up again so that nothing rests on a pointer taken before LoadTeam.
        core::GamePlanRecord& p = *core::PlanOf(load.league, team);
        // Offence selections are looked up among the opponent's players, defence selections among
        // the team's own.
        selection[0][static_cast<std::size_t>(row)] =
            itemOf(rows.ShadowTargetSlots[row], slotOf(p, ShadowList::Offense1, row));
        selection[1][static_cast<std::size_t>(row)] =
            itemOf(rows.ShadowTargetSlots[row], slotOf(p, ShadowList::Offense2, row));
        selection[2][static_cast<std::size_t>(row)] =
            itemOf(rows.ShadowOwnSlots, slotOf(p, ShadowList::Defense1, row));
        selection[3][static_cast<std::size_t>(row)] =
            itemOf(rows.ShadowOwnSlots, slotOf(p, ShadowList::Defense2, row));
    }
}

// Writes only the opponent's number. The row's target list changes with the next RefreshShadows,
// which has to run before a player of the new team can be picked.
void ChooseShadowOpponent(core::TeamLoad& load, const ShadowRows& rows, int row, int item) {
    core::GamePlanRecord* plan = core::PlanOf(load.league, load.CurrentTeam);
    if (!plan || row < 1 || row > ShadowRows::kRows || item < 0 ||
        item >= static_cast<int>(rows.ShadowTeamNumbers.size()))
        return;
    plan->ShadowOpponents[static_cast<std::size_t>(row - 1)] =
        static_cast<std::int16_t>(rows.ShadowTeamNumbers[static_cast<std::size_t>(item)]);
}

void ChooseShadowPlayer(core::TeamLoad& load, const ShadowRows& rows, ShadowList list, int row, int item) {
    core::GamePlanRecord* plan = core::PlanOf(load.league, load.CurrentTeam);
    // A negative item, as for a list without a selection, leaves the plan unchanged.
    if (!plan || row < 1 || row > ShadowRows::kRows || item < 0) return;
    const bool offence = list == ShadowList::Offense1 || list == ShadowList::Offense2;
    const std::vector<int>& slots =
        offence ? rows.ShadowTargetSlots[static_cast<std::size_t>(row)] : rows.ShadowOwnSlots;
    if (item >= static_cast<int>(slots.size())) return;
    // Stores the roster slot, not the item: with slots {0, 12, 5}, item 1 stores 12 and item 0
    // stores 0 for nobody.
    slotOf(*plan, list, row) = static_cast<std::uint8_t>(slots[static_cast<std::size_t>(item)]);
}

void ClearAllShadows(core::TeamLoad& load) {
    core::GamePlanRecord* plan = core::PlanOf(load.league, load.CurrentTeam);
    if (!plan) return;
    // Only the plan is emptied; the next RefreshShadows finds opponent 0 in each row and resets
    // the lists.
    plan->ShadowOpponents.fill(0);
    plan->ShadowOffence.fill(0);
    plan->ShadowDefence.fill(0);
}

}  // namespace team
