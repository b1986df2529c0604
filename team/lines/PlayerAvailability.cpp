/*
 * Counts a side's active and injured players, builds the texts shown for one player, and writes
 * availability edits into his record. Reading and editing take their player differently:
 * DisplayPlayer is handed a slot, while the edits go through chosen(), which looks up SelectedSlot
 * on the current side. The edits change the record in memory and only report success, so a caller
 * that wants fresh counts or texts has to ask for them again afterwards.
 */
#include "team/lines/PlayerAvailability.h"

#include "platform/Text.h"

namespace team {

namespace {

// Turns a rating held in tenths into text, dropping a zero decimal: 57 gives "5.7", 40 gives "4".
// Exactly 100 still prints as "10"; "10+" starts at 101.
std::string shortDecimal(int tenths) {
    if (tenths > 100) return "10+";
    return tenths % 10 == 0 ? std::to_string(tenths / 10)
                            : std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Checks the slot range before the lookup, so the edits need only test for nullptr. The pointer
// leads into the screen's own record, so a write through it takes effect at once.
core::PlayerRecord* chosen(RosterScreen& s) {
    if (s.SelectedSlot < 1 || s.SelectedSlot > core::kSideSlots) return nullptr;
    return &s.player(s.SelectedSlot);
}

}  // namespace

// A goalie mark wins over a defence mark, and a player with neither counts as a forward. An
// injured player goes into the injured counts whatever his InactiveMark says.
ActiveCounts ActiveCountDisplay(const RosterScreen& s) {
    ActiveCounts c;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        if (!s.onTeam(slot)) continue;
        const core::PlayerRecord& p = s.player(slot);
        const bool goalie = p.PlaysGoal == 1, defence = !goalie && p.PlaysDefense == 1;
        if (p.InjuryReturnMonth == 0) {
            // A healthy player who is marked inactive is left out of both groups of counts.
            if (p.InactiveMark != 0) continue;
            (goalie ? c.goalies : defence ? c.defencemen : c.forwards) += 1;
        } else {
            (goalie ? c.injuredGoalies : defence ? c.injuredDefencemen : c.injuredForwards) += 1;
        }
    }
    return c;
}

// A slot out of range yields an empty view.
AvailabilityView DisplayPlayer(const RosterScreen& s, int slot) {
    AvailabilityView v;
    if (slot < 1 || slot > core::kSideSlots) return v;
    const core::PlayerRecord& p = s.player(slot);
    const auto capped = [](int r) { return r > 10 ? std::string("10+") : std::to_string(r); };
    v.PlayerGridRow = {p.LastName,
                       shortDecimal(p.OffenseRating),
                       capped(p.ScoringInRating),
                       capped(p.ScoringOutRating),
                       capped(p.PassingRating),
                       std::to_string(p.SkatingRating),
                       shortDecimal(p.DefenseRating)};
    // The roster's range of four minutes, without its blank for a player not dressed.
    v.EstimateToi =
        "Estimated TOI: " + EstimatedToiText(s.load.sides.EstimatedToi[s.side()][slot], 30, false);
    // The unit name is added once even if the player is in both the line and the pair table for
    // that unit.
    for (int unit = 1; unit <= 21; ++unit)
        if (s.load.sides.LineMembership[unit][s.side()][slot] != 0 ||
            s.load.sides.PairMembership[unit][s.side()][slot] != 0)
            v.Lines += s.words.UnitNames[static_cast<std::size_t>(unit)] + "\r";
    const std::pair<const char*, std::uint8_t> places[] = {{"LW #", p.LeftWingDepth},
                                                           {"C #", p.CentreDepth},
                                                           {"RW #", p.RightWingDepth},
                                                           {"Def #", p.DefenceDepth},
                                                           {"PP LW #", p.PowerPlayForwardDepth1},
                                                           {"PP C #", p.PowerPlayForwardDepth2},
                                                           {"PP RW #", p.PowerPlayForwardDepth3},
                                                           {"PP Def #", p.PowerPlayDefenceDepth},
                                                           {"PK LW #", p.PenaltyKillDepth[0]},
                                                           {"PK C #", p.PenaltyKillDepth[1]},
                                                           {"PK Def #", p.PenaltyKillDepth[2]}};
    // Depth is stored in reverse, so a higher byte means a better place: 10 shows as #1 and 1 as
    // #10. Zero means no place and prints nothing.
    for (const auto& [prefix, field] : places)
        if (field != 0) v.Depth += prefix + std::to_string(11 - field) + "\r";
    // The same reversal with a longer scale: 15 shows as #1. The leading "\r" sets this entry
    // apart from the places above.
    if (p.ExtraAttackerOrder != 0) v.Depth += "\rXA #" + std::to_string(16 - p.ExtraAttackerOrder) + "\r";
    if (p.GoaliePriority != 0) v.Depth += "Goalie #" + std::to_string(11 - p.GoaliePriority) + "\r";
    return v;
}

bool SetActive(RosterScreen& s, bool active) {
    core::PlayerRecord* p = chosen(s);
    if (!p) return false;
    // The status is held twice, in the record's mark and in the side's flag table, where 1 stands
    // for inactive. Both must change together.
    p->InactiveMark = active ? 0 : 99;
    s.load.sides.AvailableFlags[s.side()][s.SelectedSlot] = active ? 0 : 1;
    return true;
}

bool SetAlwaysActiveWhenAvailable(RosterScreen& s, bool on) {
    core::PlayerRecord* p = chosen(s);
    if (!p) return false;
    p->AlwaysActiveWhenAvailable = on ? 1 : 0;
    // Switching the option on also makes the player active now; switching it off leaves his
    // present status alone.
    if (on) SetActive(s, true);
    return true;
}

bool SetOnlyActiveInEmergencies(RosterScreen& s, bool on) {
    core::PlayerRecord* p = chosen(s);
    if (!p) return false;
    p->OnlyActiveInEmergencies = on ? 1 : 0;
    return true;
}

bool SetActiveSpan(RosterScreen& s, AvailabilityField field, int listIndex) {
    core::PlayerRecord* p = chosen(s);
    if (!p) return false;
    // List items count from 0 but months and days are stored from 1, so item 0 is stored as 1.
    const auto value = static_cast<std::uint8_t>(listIndex + 1);
    switch (field) {
        case AvailabilityField::ActiveStartMonth:
            p->ActiveStartMonth = value;
            break;
        case AvailabilityField::ActiveStartDay:
            p->ActiveStartDay = value;
            break;
        case AvailabilityField::ActiveEndMonth:
            p->ActiveEndMonth = value;
            break;
        case AvailabilityField::ActiveEndDay:
            p->ActiveEndDay = value;
            break;
    }
    return true;
}

bool SetInactivePart(RosterScreen& s, int period, int part, int item) {
    core::PlayerRecord* p = chosen(s);
    if (!p || period < 1 || period > 5 || part < 0 || part > 3) return false;
    const auto k = static_cast<std::size_t>(period - 1);
    // The order of this table must match the part numbers 0 to 3. Unlike the active span, the item
    // is stored without adding 1, because item 0 already means none.
    std::array<std::uint8_t, 5>* parts[] = {&p->InactiveStartMonth, &p->InactiveStartDay,
                                            &p->InactiveStopMonth, &p->InactiveStopDay};
    (*parts[part])[k] = static_cast<std::uint8_t>(item);
    return true;
}

bool ClearInactiveDates(RosterScreen& s) {
    core::PlayerRecord* p = chosen(s);
    if (!p) return false;
    // Empties all five periods; the active span and InactiveMark stay as they are.
    p->InactiveStartMonth.fill(0);
    p->InactiveStartDay.fill(0);
    p->InactiveStopMonth.fill(0);
    p->InactiveStopDay.fill(0);
    return true;
}

}  // namespace team
