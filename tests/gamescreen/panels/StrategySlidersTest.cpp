/*
 * Checks how the coach panel's strategy sliders are stored, shown and repaired. Forecheck, depth
 * and aggressiveness each have two stored values per side, and the skaters on ice decide which one
 * a slider writes and the view reads; the offence settings have one. Storing limits the moved
 * value and returns where the slider then stands. The repair works directly on the stored tactics
 * and reports whether it changed anything.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gamescreen/panels/CoachPanel.h"
#include "gamescreen/panels/StrategySliders.h"

namespace {

using gamescreen::StrategySlider;

TEST(StrategySliders, AMoveStoresIntoTheValueOfTheSidesManpower) {
    struct Expect {
        int even, shorthanded;
    };
    // Side 1 is the one moved, and it is shorthanded when own is below other. The zeros in each
    // row are checks too: they show that the value for the other manpower, and the sliders not
    // moved, were left alone.
    const struct {
        int own, other;
        StrategySlider slider;
        int moved, stands;
        Expect forecheck, depth, aggressiveness;
        const char* label;
    } cases[] = {
        // Shorthanded, a forecheck of 6 snaps to 3 and shows two forecheckers.
        {4, 5, StrategySlider::Forecheck, 6, 3, {0, 3}, {0, 0}, {0, 0}, "Forecheck: 2"},
        {5, 5, StrategySlider::Forecheck, 4, 4, {4, 0}, {0, 0}, {0, 0}, "Forecheck: 1-2"},
        // The power-play side uses the values for not being shorthanded.
        {5, 4, StrategySlider::Depth, 5, 5, {0, 0}, {5, 0}, {0, 0}, nullptr},
        {3, 5, StrategySlider::Depth, 1, 1, {0, 0}, {0, 1}, {0, 0}, nullptr},
        {5, 5, StrategySlider::Aggressiveness, 9, 5, {0, 0}, {0, 0}, {5, 0}, nullptr},
        {4, 5, StrategySlider::Aggressiveness, 2, 2, {0, 0}, {0, 0}, {0, 2}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.own << "-" << c.other << " moved " << c.moved);
        auto game = std::make_unique<engine::Game>();
        engine::Game& g = *game;
        g.ice.SkatersOnIce = {0, c.own, c.other};
        // The returned position can differ from the one asked for: an aggressiveness of 9 comes
        // back as 5, and 5 is also what is stored.
        EXPECT_EQ(gamescreen::StoreStrategySlider(g, 1, c.slider, c.moved), c.stands);
        const auto& t = g.tactics;
        EXPECT_EQ(t.SideForecheck[1], c.forecheck.even);
        EXPECT_EQ(t.SidePkForecheck[1], c.forecheck.shorthanded);
        EXPECT_EQ(t.SideDefensiveDepth[1], c.depth.even);
        EXPECT_EQ(t.SidePkDefensiveDepth[1], c.depth.shorthanded);
        EXPECT_EQ(t.SideDzAggressiveness[1], c.aggressiveness.even);
        EXPECT_EQ(t.SidePkDzAggressiveness[1], c.aggressiveness.shorthanded);
        EXPECT_EQ(t.SideForecheck[2] + t.SidePkForecheck[2] + t.SideDefensiveDepth[2], 0);  // the other side
        // Rows without a label check storage alone. The label is not the slider's number: a
        // shorthanded 3 reads "2" and an even-strength 4 reads "1-2".
        if (c.label) {
            EXPECT_EQ(gamescreen::StrategyViewOf(g, 1).forecheckLabel, c.label);
        }
    }
}

// Nothing is stored again when the manpower changes: at 5-5 side 2 reads its depth of 2, and at
// 5-4 the other field's 4. The forecheck's upper end drops from 7 to 3 along with it.
TEST(StrategySliders, TheViewShowsTheValuesOfTheManpowerNow) {
    auto game = std::make_unique<engine::Game>();
    engine::Game& g = *game;
    g.tactics.SideDefensiveDepth[2] = 2;
    g.tactics.SidePkDefensiveDepth[2] = 4;
    g.tactics.SidePkForecheck[2] = 1;
    g.tactics.ChangesApplyThisShiftOnly[2] = 1;
    g.ice.SkatersOnIce = {0, 5, 5};
    EXPECT_EQ(gamescreen::StrategyViewOf(g, 2).depth, 2);
    EXPECT_EQ(gamescreen::StrategyViewOf(g, 2).forecheckMax, 7);
    g.ice.SkatersOnIce = {0, 5, 4};  // a penalty: the same slider now shows the penalty-kill depth
    const auto v = gamescreen::StrategyViewOf(g, 2);
    EXPECT_TRUE(v.shorthanded);
    EXPECT_EQ(v.depth, 4);
    EXPECT_EQ(v.forecheckMax, 3);
    EXPECT_EQ(v.forecheckLabel, "Forecheck: 0");
    EXPECT_TRUE(v.shiftOnly);
    gamescreen::StoreShiftOnly(g, 2, false);
    // v was taken before the store and still holds the old flag, so a new view is needed.
    EXPECT_FALSE(gamescreen::StrategyViewOf(g, 2).shiftOnly);
}

TEST(StrategySliders, TheOffenceSettingsHaveOneValueWhateverTheManpower) {
    auto game = std::make_unique<engine::Game>();
    engine::Game& g = *game;
    // Stored while side 1 is shorthanded and read back below at 5-5, so a value kept per manpower
    // would be missed.
    g.ice.SkatersOnIce = {0, 4, 5};
    EXPECT_EQ(gamescreen::StoreStrategySlider(g, 1, StrategySlider::OffenseSystem, 2), 2);
    EXPECT_EQ(gamescreen::StoreStrategySlider(g, 1, StrategySlider::ZoneEntry, 9), 5);
    EXPECT_EQ(g.tactics.SideOffensiveSystem[1], 2);
    EXPECT_EQ(g.tactics.SideOffenseZoneSetting[1], 5);
    EXPECT_EQ(g.tactics.SideOffensiveSystem[2] + g.tactics.SideOffenseZoneSetting[2], 0);
    g.ice.SkatersOnIce = {0, 5, 5};
    EXPECT_EQ(gamescreen::StrategyViewOf(g, 1).offenseSystem, 2);
    EXPECT_EQ(gamescreen::StrategyViewOf(g, 1).zoneEntry, 5);
    g.tactics.SideOffensiveSystem[1] = 4;  // a stray stored value selects no row
    EXPECT_EQ(gamescreen::StrategyViewOf(g, 1).offenseSystem, -1);
}

TEST(CoachPanelRepairs, StrayTacticsOfTheShownSideAreWrittenBack) {
    struct Tactics {
        int aggressiveness, forecheck, zoneEntry, pkAggressiveness;
    };
    // Side 2 is the side under test here, so own is its skater count. In the first row zeros
    // become 3, 1 and 1; in the second a forecheck of 9 comes down to 7, and the penalty-kill
    // aggressiveness is filled in as well. In the fourth a forecheck of -2 rises to 1, but an
    // aggressiveness of -1 and a zone entry of 6 stay.
    const struct {
        int own, other;
        const char* control;
        Tactics stored, kept;
        bool changed;
    } cases[] = {
        {5, 5, "H", {0, 0, 0, 0}, {3, 1, 1, 0}, true},  // the penalty-kill value only when shorthanded
        {4, 5, "H", {0, 9, 0, 0}, {3, 7, 1, 3}, true},    {5, 4, "H", {2, 4, 5, 0}, {2, 4, 5, 0}, false},
        {5, 5, "H", {-1, -2, 6, 0}, {-1, 1, 6, 0}, true},  // only the stated repairs
        {4, 5, "C", {0, 0, 0, 0}, {0, 0, 0, 0}, false},    // a computer side shows no panel
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.own << "-" << c.other << " " << c.control);
        auto game = std::make_unique<engine::Game>();
        engine::Game& g = *game;
        g.flow.PuckSide = 2;
        g.Sides.SideControl = {"", "C", c.control};
        g.ice.SkatersOnIce = {0, c.other, c.own};
        auto& t = g.tactics;
        // A depth other than zero marks the tactics as loaded; without it the repair would return
        // at once and the rows expecting a change would fail.
        t.SideDefensiveDepth[2] = 3;
        t.SideDzAggressiveness[2] = c.stored.aggressiveness;
        t.SideForecheck[2] = c.stored.forecheck;
        t.SideOffenseZoneSetting[2] = c.stored.zoneEntry;
        t.SidePkDzAggressiveness[2] = c.stored.pkAggressiveness;
        EXPECT_EQ(gamescreen::RepairCoachPanelTactics(g), c.changed);
        EXPECT_EQ(t.SideDzAggressiveness[2], c.kept.aggressiveness);
        EXPECT_EQ(t.SideForecheck[2], c.kept.forecheck);
        EXPECT_EQ(t.SideOffenseZoneSetting[2], c.kept.zoneEntry);
        EXPECT_EQ(t.SidePkDzAggressiveness[2], c.kept.pkAggressiveness);
        // Side 1 holds the same zeros that are repaired on side 2, so this shows the repair keeps
        // to the side with the puck.
        EXPECT_EQ(t.SideForecheck[1] + t.SideDzAggressiveness[1] + t.SideOffenseZoneSetting[1], 0);
    }
    // Tactics not loaded yet (no depth): nothing is touched.
    auto game = std::make_unique<engine::Game>();
    // Both sides are under user control, so it is the zero depth and not the control that stops
    // the repair; otherwise the aggressiveness of 0 would become 3, as in the first row above.
    game->Sides.SideControl = {"", "H", "H"};
    game->flow.PuckSide = 1;
    EXPECT_FALSE(gamescreen::RepairCoachPanelTactics(*game));
    EXPECT_EQ(game->tactics.SideDzAggressiveness[1], 0);
}

}  // namespace
