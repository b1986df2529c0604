/*
 * Stores slider moves into a side's tactics and reads them back through the strategy view. The
 * skaters on the ice decide which of two sets of values a slider works on: a side with fewer
 * skaters than the other uses the Pk arrays, an equal or larger one the plain arrays. Storing and
 * viewing make the same choice, so a change of manpower alone makes the view show other numbers
 * while the stored ones stay.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gamescreen/StrategySliders.h"

namespace {

using gamescreen::StrategySlider;

TEST(StrategySliders, AMoveStoresIntoTheValueOfTheSidesManpower) {
    struct Expect {
        int even, shorthanded;
    };
    const struct {
        int own, other;
        StrategySlider slider;
        // The position asked for and the one returned after limiting: aggressiveness moved to 9
        // comes back as 5.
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
        // A fresh game per case starts these tactics at zero, so a store into the wrong array
        // shows up as a nonzero value.
        auto game = std::make_unique<engine::Game>();
        engine::Game& g = *game;
        g.ice.SkatersOnIce = {0, c.own, c.other};
        EXPECT_EQ(gamescreen::StoreStrategySlider(g, 1, c.slider, c.moved), c.stands);
        const auto& t = g.tactics;
        EXPECT_EQ(t.SideForecheck[1], c.forecheck.even);
        EXPECT_EQ(t.SidePkForecheck[1], c.forecheck.shorthanded);
        EXPECT_EQ(t.SideDefensiveDepth[1], c.depth.even);
        EXPECT_EQ(t.SidePkDefensiveDepth[1], c.depth.shorthanded);
        EXPECT_EQ(t.SideDzAggressiveness[1], c.aggressiveness.even);
        EXPECT_EQ(t.SidePkDzAggressiveness[1], c.aggressiveness.shorthanded);
        EXPECT_EQ(t.SideForecheck[2] + t.SidePkForecheck[2] + t.SideDefensiveDepth[2], 0);  // the other side
        if (c.label) {
            EXPECT_EQ(gamescreen::StrategyViewOf(g, 1).forecheckLabel, c.label);
        }
    }
}

TEST(StrategySliders, TheViewShowsTheValuesOfTheManpowerNow) {
    auto game = std::make_unique<engine::Game>();
    engine::Game& g = *game;
    // The two depths differ so that reading the wrong array is noticed: 2 at five on five, 4 once
    // side 2 is down to four skaters.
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
    EXPECT_FALSE(gamescreen::StrategyViewOf(g, 2).shiftOnly);
}

}  // namespace
