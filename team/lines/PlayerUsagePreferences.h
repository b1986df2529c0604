#pragma once
// A player's own usage settings in the availability window: shot aggressiveness in four
// situations, preferred side, fatigue threshold, never-use flags and goalie usage. Each setter
// acts on the chosen player (SelectedSlot) and refuses (false) with none chosen.
#include <array>
#include <string>

#include "team/roster/RosterScreen.h"

namespace team {

enum class UsageSetting {
    OffensiveZone,  // aggressiveness lists 0..3: item + 1 is stored
    Penetrate,
    Deflect,
    Rush,
    PreferredSide,  // item is stored
    PullWhenFatigueBelow,
    NeverUseOnPowerPlay,  // checks: 0/1
    NeverUseAsExtraAttacker,
    DoubleShiftWhenBehindLate,
    NeverUseOnPenaltyKill,
    NeverUseLateWithLead,
    NeverUseOnFaceoffs,
    GoalieTargetStarts,
    GoaliePullAfterGoals,
    GoalieNeverPullInStarts,
};

struct UsagePreferencesView {
    std::array<int, 4> AggressivenessItems{};  // -1 = no selection
    int PreferredSideItem = 0;
    int PullWhenFatigueBelowItem = 0;
    int GoalieTargetStartsItem = 0;
    int GoaliePullAfterGoalsItem = 0;
    bool TargetStartsRed = false;  // the target is above his real games played
};

// What the controls show for `slot`; a pull-after value beyond 10 is first reset to the team's
// setting (0), the one field that showing changes.
UsagePreferencesView ShowUsagePreferences(RosterScreen& s, int slot);
// The same for a player record itself: the card shows any player's settings, editable or not.
UsagePreferencesView ShowUsagePreferences(core::PlayerRecord& p);
bool SetUsagePreference(RosterScreen& s, UsageSetting setting, int value);
// The items of the goals-allowed list: "Team Setting", "After 1 goal allowed", ...
std::array<std::string, 11> GoaliePullItems();

}  // namespace team
