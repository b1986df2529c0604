/*
 * Checks who manages each draft team and the draft preferences kept in the draft state. Setting
 * one team's manager touches that state alone, while setting them for the league's draft teams
 * also rewrites each team's game plan, so the first test reads the plan back from disk.
 * Preferences are clamped to 0 to 10 and ignored for a team number past 288.
 */
#include <gtest/gtest.h>

#include "core/teamload/TeamLoadRecords.h"
#include "platform/RecordCodec.h"
#include "team/draft/GeneralManagers.h"
#include "tests/team/draft/DraftLeague.h"

namespace {

using namespace team::draft;

int planKindOnDisk(const pelvane::test::DraftLeague& d, int team) {
    core::RecordSlotReader plans(d.folder() / "HKgameplan", core::GamePlanRecord::kLength);
    return platform::unpackRecord<core::GamePlanRecord>(plans.read(static_cast<std::size_t>(team)))
        .PlanFlags[0];
}

TEST(GeneralManagers, OneTeamsManagerLeavesItsGamePlanTheMenuSetsBoth) {
    pelvane::test::DraftLeague d(3, 10, 0);
    DraftState& state = d.state;
    const int kindBefore = planKindOnDisk(d, 2);
    SetDraftManager(state, 2, kComputerGM);
    EXPECT_EQ(DraftManagerOf(state, 2), kComputerGM);
    EXPECT_EQ(planKindOnDisk(d, 2), kindBefore);

    SetAllDraftManagers(d.league(), state, DraftTeamsOf(d.league()), kComputerGM);
    for (int t = 1; t <= 3; ++t) {
        EXPECT_EQ(DraftManagerOf(state, t), kComputerGM);
        EXPECT_EQ(planKindOnDisk(d, t), 1);
    }
    EXPECT_EQ(DraftManagerOf(state, 4), kHumanGM) << "not an active team";
    SetAllDraftManagers(d.league(), state, DraftTeamsOf(d.league()), kHumanGM);
    // One sum checks both values: as neither is negative, it is 0 only when plan kind and manager
    // are both 0.
    for (int t = 1; t <= 3; ++t) EXPECT_EQ(planKindOnDisk(d, t) + DraftManagerOf(state, t), 0);
}

TEST(GeneralManagers, PreferencesStayWithinTheSliders) {
    DraftState state;
    SetDraftPreference(state, 288, kGoaltendingPreference, 7);
    SetDraftPreference(state, 5, kOffensePreference, 14);
    SetDraftPreference(state, 5, kDefensePreference, -2);
    SetDraftPreference(state, 289, kOffensePreference, 3);  // no such team: nothing
    EXPECT_EQ(DraftPreferenceOf(state, 288, kGoaltendingPreference), 7);
    // Preferences lie kind by kind, 288 teams each, both counted from 1: (3 - 1) * 288 + (288 - 1)
    // = 863.
    EXPECT_EQ(state.files.DraftLogHeader.DraftPreference[2 * 288 + 287], 7) << "kind 3 of team 288";
    EXPECT_EQ(DraftPreferenceOf(state, 5, kOffensePreference), 10);
    EXPECT_EQ(DraftPreferenceOf(state, 5, kDefensePreference), 0);
    EXPECT_EQ(DraftPreferenceOf(state, 289, kOffensePreference), 0);
}

}  // namespace
