/*
 * Translates between the usage settings in a player's record and the list items that show them.
 * ShowUsagePreferences reads a record into a view, and SetUsagePreference writes one setting back
 * for the player in SelectedSlot, finding the byte through fieldOf. The two must stay inverse to
 * each other: the four aggressiveness levels are stored one higher than their list item, the other
 * settings as they are.
 */
#include "team/lines/PlayerUsagePreferences.h"

#include "platform/Numbers.h"

namespace team {

namespace {

// Gives the address of the byte behind a setting, so one setter can serve them all. A new
// UsageSetting needs its own case here, since the setter writes through the result directly.
std::uint8_t* fieldOf(core::PlayerRecord& p, UsageSetting setting) {
    switch (setting) {
        case UsageSetting::OffensiveZone:
            return &p.ShotAggressiveness;
        case UsageSetting::Penetrate:
            return &p.PenetrateUsage;
        case UsageSetting::Deflect:
            return &p.DeflectUsage;
        case UsageSetting::Rush:
            return &p.RushUsage;
        case UsageSetting::PreferredSide:
            return &p.PreferredSide;
        case UsageSetting::PullWhenFatigueBelow:
            return &p.PullWhenFatigueBelow;
        case UsageSetting::NeverUseOnPowerPlay:
            return &p.NeverUseOnPowerPlay;
        case UsageSetting::NeverUseAsExtraAttacker:
            return &p.NeverUseAsExtraAttacker;
        case UsageSetting::DoubleShiftWhenBehindLate:
            return &p.DoubleShiftWhenBehindLate;
        case UsageSetting::NeverUseOnPenaltyKill:
            return &p.NeverUseOnPenaltyKill;
        case UsageSetting::NeverUseLateWithLead:
            return &p.NeverUseLateWithLead;
        case UsageSetting::NeverUseOnFaceoffs:
            return &p.NeverUseOnFaceoffs;
        case UsageSetting::GoalieTargetStarts:
            return &p.GoalieTargetStarts;
        case UsageSetting::GoaliePullAfterGoals:
            return &p.GoaliePullAfterGoals;
        case UsageSetting::GoalieNeverPullInStarts:
            return &p.GoalieNeverPullInStarts;
    }
    return nullptr;
}

}  // namespace

UsagePreferencesView ShowUsagePreferences(RosterScreen& s, int slot) {
    if (slot < 1 || slot > core::kSideSlots) return {};
    return ShowUsagePreferences(s.player(slot));
}

// Takes the record by non-const reference because showing it can also change it.
UsagePreferencesView ShowUsagePreferences(core::PlayerRecord& p) {
    UsagePreferencesView v;
    const std::uint8_t levels[] = {p.ShotAggressiveness, p.PenetrateUsage, p.DeflectUsage, p.RushUsage};
    // Stored level 1 is list item 0; a stored 0 becomes -1.
    for (std::size_t k = 0; k < 4; ++k) v.AggressivenessItems[k] = levels[k] - 1;
    v.PreferredSideItem = p.PreferredSide;
    v.PullWhenFatigueBelowItem = p.PullWhenFatigueBelow;
    v.GoalieTargetStartsItem = p.GoalieTargetStarts;
    // The list from GoaliePullItems ends at item 10, so a larger value is reset to 0, the team
    // setting, in the record itself.
    if (p.GoaliePullAfterGoals > 10) p.GoaliePullAfterGoals = 0;
    v.GoaliePullAfterGoalsItem = p.GoaliePullAfterGoals;
    // Set only while the target exceeds the games played; an equal count leaves it off.
    v.TargetStartsRed = p.GoalieTargetStarts > p.stats(1).GamesPlayed;
    return v;
}

bool SetUsagePreference(RosterScreen& s, UsageSetting setting, int value) {
    if (s.SelectedSlot < 1 || s.SelectedSlot > core::kSideSlots) return false;
    const bool level = setting == UsageSetting::OffensiveZone || setting == UsageSetting::Penetrate ||
                       setting == UsageSetting::Deflect || setting == UsageSetting::Rush;
    *fieldOf(s.player(s.SelectedSlot), setting) = platform::ClampByte(level ? value + 1 : value);
    return true;
}

// The item's index is the stored number of goals, with 0 leaving the choice to the team setting.
std::array<std::string, 11> GoaliePullItems() {
    std::array<std::string, 11> items{"Team Setting"};
    for (int n = 1; n <= 10; ++n)
        items[static_cast<std::size_t>(n)] =
            "After" + platform::NumText(n) + (n == 1 ? " goal allowed" : " goals allowed");
    return items;
}

}  // namespace team
