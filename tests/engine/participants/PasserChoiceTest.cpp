#include <gtest/gtest.h>

#include "engine/participants/Participants.h"
#include "tests/engine/driver/PlayDriverFixture.h"

namespace {

using engine::Word;
using pelvane::test::DriverFixture;

TEST(PasserChoice, PassersAreOnTheIceNeverTheShooterAndNeverTheSameTwice) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.flow.PlaySituation = Word::OffenseZone;
    g.ice.ActingSlot = 2;
    g.Sides.AssistsPer60[1][1][3] = 9.3;  // capped at 7 and stored so
    g.ice.OnIceSlots[1][1] = 0;
    int second = 0;
    for (int i = 0; i < 10000; ++i) {
        engine::PickPassers(fx.ctx);
        const auto& slots = g.marks.PasserSlots;
        ASSERT_NE(slots[0], 2);
        ASSERT_NE(slots[1], 2);
        if (slots[1] != 0) {
            ++second;
            ASSERT_NE(slots[1], slots[0]);
        }
        for (int k = 0; k < 2; ++k) {
            if (slots[static_cast<std::size_t>(k)] == 0) continue;
            const int pos = g.participants.PasserPositions[static_cast<std::size_t>(k)];
            ASSERT_EQ(g.ice.OnIceSlots[1][static_cast<std::size_t>(pos)], slots[static_cast<std::size_t>(k)]);
        }
        ASSERT_EQ(g.marks.FirstPasserName, g.Sides.SlotNames[1][static_cast<std::size_t>(slots[0])]);
    }
    EXPECT_DOUBLE_EQ(g.Sides.AssistsPer60[1][1][3], 7.0);
    EXPECT_GT(second, 0);
}

TEST(PasserChoice, RushesAnalysisAndManualEntryKeepThePassers) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.marks.PasserSlots = {3, 13};
    g.marks.FirstPasserName = std::string("kept");
    g.flow.PlaySituation = Word::Rush;
    engine::PickPassers(fx.ctx);
    g.flow.PlaySituation = Word::OffenseZone;
    g.modes.AnalysisMode = 1;
    engine::PickPassers(fx.ctx);
    g.modes.AnalysisMode = 0;
    g.driver.ManualPicksGiven = 1;
    engine::PickPassers(fx.ctx);
    EXPECT_EQ(g.marks.PasserSlots[0], 3);
    EXPECT_EQ(g.marks.PasserSlots[1], 13);
    EXPECT_EQ(g.marks.FirstPasserName, "kept");
}

TEST(PasserChoice, AnEraOfFewAssistsDropsTheSecondPasserNineTimesInTen) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    fx.era->forYear(2010).ProAssistsPerGoal = 0.9;
    g.flow.PlaySituation = Word::OffenseZone;
    int kept = 0;
    for (int i = 0; i < 10000; ++i) {
        engine::PickPassers(fx.ctx);
        if (g.marks.PasserSlots[1] != 0) ++kept;
    }
    EXPECT_LT(kept, 1500);
}

TEST(PasserChoice, AUnitWithOnlyTheShooterEndsWithoutPassers) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.flow.PlaySituation = Word::OffenseZone;
    for (int pos = 1; pos <= 6; ++pos) g.ice.OnIceSlots[1][static_cast<std::size_t>(pos)] = pos == 2 ? 2 : 0;
    engine::PickPassers(fx.ctx);  // bounded: no endless restart on the empty defence
    EXPECT_EQ(g.marks.PasserSlots[0], 0);
    EXPECT_EQ(g.marks.PasserSlots[1], 0);
}

}  // namespace
