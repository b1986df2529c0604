/*
 * Prepares one side's units from its game plan. The date's line set, if there is one, replaces the
 * stored memberships; unavailable players are then taken out and the gaps filled from lower units.
 * Last, ChangeLines runs for each manpower from 3 to 5 skaters a side, and the units it builds are
 * written back as memberships, so each round starts from the result of the one before.
 */
#include "engine/lines/DailyLines.h"

#include <array>

#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/lines/Availability.h"
#include "engine/lines/LineSupport.h"
#include "engine/lines/UnitState.h"

namespace engine {

namespace {

constexpr int kMoveUpPasses = 3;  // enough to fill line 1 from line 4
struct UnitGroup {
    int first, last;
};
// Places move up only inside a group: unit 8 can fill unit 7, but unit 7 never fills unit 4.
constexpr std::array<UnitGroup, 5> kMoveUpGroups = {{{1, 4}, {7, 8}, {11, 12}, {17, 18}, {15, 16}}};

// The line set the plan names for the date; 0 for none, and for a date the table cannot hold.
int LineSetForDate(const core::GamePlanRecord& plan, int month, int day) {
    if (plan.UseDailyDressed != 1 || month < 1 || month > 12 || day < 1 || day > 31) return 0;
    const int n = plan.SpareDate(month, day);
    // With 0 the caller loads nothing, and the memberships already stored stay the starting point.
    return n >= 1 && n <= 5 ? n : 0;
}

// Loads one unit's codes of line set n; of two players with the same code the lower slot keeps
// it and the other's saved code is erased.
void LoadSetUnit(Game& g, int side, int u, int n) {
    auto& players = g.Sides.SidePlayers[side];
    auto& lineMember = g.Sides.LineMembership[u][side];
    auto& pairMember = g.Sides.PairMembership[u][side];
    // Both tables start empty, so a code found taken below can only come from a lower slot of the
    // same pass.
    for (int slot = 1; slot <= core::kSideSlots; ++slot) lineMember[slot] = pairMember[slot] = 0;
    const std::size_t at = core::PlayerRecord::planIndex(n, u);
    for (int pass = 0; pass < 2; ++pass) {
        auto& member = pass == 0 ? lineMember : pairMember;
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            // A reference into the player's record: with slots 4 and 9 both on code 2, slot 4 gets
            // the place and slot 9's saved code becomes 0.
            std::uint8_t& code =
                pass == 0 ? players[slot].PlanForwardPlaces[at] : players[slot].PlanDefencePlaces[at];
            if (code == 0) continue;
            bool taken = false;
            for (int otherSlot = 1; otherSlot <= core::kSideSlots && !taken; ++otherSlot)
                taken = otherSlot != slot && member[otherSlot] == code;
            if (taken)
                code = 0;
            else
                member[slot] = code;
        }
    }
}

void MoveUp(core::PerUnitSlot<std::uint8_t>& member, int side, const UnitGroup& grp, int codes) {
    for (int k = grp.last; k >= grp.first + 1; --k)
        for (int code = 1; code <= codes; ++code) {
            bool held = false;
            for (int slot = 1; slot <= core::kSideSlots && !held; ++slot)
                held = member[k - 1][side][slot] == code;
            if (held) continue;
            for (int slot = 1; slot <= core::kSideSlots; ++slot)
                if (member[k][side][slot] == code) {
                    // A slot holds one code per unit, so a player already in unit k - 1 under
                    // another code changes place there.
                    member[k - 1][side][slot] = static_cast<std::uint8_t>(code);
                    member[k][side][slot] = 0;
                }
        }
}

}  // namespace

void ApplyGamePlanLines(GameContext& ctx, int side) {
    if (!play::ValidSide(side)) return;
    Game& g = ctx.game;
    // Must come first: the removal below reads AvailableNow, which holds one side at a time.
    MarkAvailablePlayers(ctx, side);

    const int n = LineSetForDate(lines::SidePlan(ctx, side), g.start.GameMonth, g.start.GameDay);
    if (n > 0)
        for (int u = 1; u <= core::kUnitCount; ++u) LoadSetUnit(g, side, u, n);

    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (g.ice.AvailableNow[slot] != 0) continue;
        for (int u = 1; u <= core::kUnitCount; ++u)
            g.Sides.LineMembership[u][side][slot] = g.Sides.PairMembership[u][side][slot] = 0;
    }

    // One pass can leave a new gap behind. With unit 1 lacking a code that units 2 to 4 hold, the
    // first pass moves 2 to 1, the second 3 to 2, the third 4 to 3.
    for (int pass = 0; pass < kMoveUpPasses; ++pass)
        for (const UnitGroup& grp : kMoveUpGroups) {
            MoveUp(g.Sides.LineMembership, side, grp, 3);
            MoveUp(g.Sides.PairMembership, side, grp, 2);
        }

    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        g.energy.ShiftFatigue[side][slot] = 0;
        // Resetting energy after the marking leaves AvailableNow valid, since energy affects only
        // the keep-off marks and the count of rested reserves.
        g.energy.PlayerEnergy[side][slot] = g.Sides.RestedEnergy[side][slot];
    }

    UnitState& units = g.units;
    MembershipsWritten(units);
    const int other = play::OtherSide(side);
    units.LinesRebuild = 1;
    for (int own = 3; own <= 5; ++own)
        for (int opp = 3; opp <= 5; ++opp) {
            units.RebuildOwnSkaters = own;
            units.RebuildOtherSkaters = opp;
            // The real on-ice counts are overwritten for each round and not put back; the loop
            // last sets both to 5.
            g.ice.SkatersOnIce[side] = own;
            g.ice.SkatersOnIce[other] = opp;
            ctx.lines.ChangeLines(ctx, side);
            for (int u = 1; u <= core::kUnitCount; ++u) {
                for (int pos = 1; pos <= 3; ++pos) {
                    const int slot = units.LineSlots[u][side][pos];
                    // Slot 0 means nobody stands in the place, so it is skipped.
                    if (slot > 0) g.Sides.LineMembership[u][side][slot] = static_cast<std::uint8_t>(pos);
                }
                for (int pos = 1; pos <= 2; ++pos) {
                    const int slot = units.PairSlots[u][side][pos];
                    if (slot > 0) g.Sides.PairMembership[u][side][slot] = static_cast<std::uint8_t>(pos);
                }
            }
            MembershipsWritten(units);
        }
    units.LinesRebuild = 0;
}

}  // namespace engine
