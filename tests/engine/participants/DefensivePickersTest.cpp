#include <gtest/gtest.h>

#include "engine/participants/Participants.h"
#include "tests/engine/driver/PlayDriverFixture.h"

namespace {

using engine::Word;
using pelvane::test::DriverFixture;

constexpr int kDraws = 10000;

TEST(DefensivePickers, EveryPickerNamesAPlayerOfTheDefendingUnit) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.ice.OnIceSlots[2][4] = 0;
    const auto onIce = [&](int slot, int pos) {
        return slot != 0 && g.ice.OnIceSlots[2][static_cast<std::size_t>(pos)] == slot;
    };
    for (int i = 0; i < kDraws; ++i) {
        engine::PickCoveringDefender(fx.ctx);
        ASSERT_TRUE(onIce(g.marks.CoveringDefenderSlot, g.participants.CoverPosition));
        engine::PickRandomDefender(fx.ctx);
        ASSERT_TRUE(onIce(g.participants.RandomDefenderSlot, g.participants.RandomDefenderPosition));
        g.participants.TakeawaySlot = 0;
        engine::PickTakeawayPlayer(fx.ctx);
        ASSERT_TRUE(onIce(g.participants.TakeawaySlot, g.participants.TakeawayPosition));
        g.participants.BlockerSlot = 0;
        engine::PickShotBlocker(fx.ctx);
        ASSERT_TRUE(onIce(g.participants.BlockerSlot, g.driver.BlockerPosition));
        ASSERT_EQ(g.participants.BlockerName,
                  g.Sides.SlotNames[2][static_cast<std::size_t>(g.participants.BlockerSlot)]);
    }
}

TEST(DefensivePickers, AShadowCoversTheActingPlayerNineTimesInTenUnlessHisSideHasMoreSkaters) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.ice.ActingSlot = 2;
    g.marks.ShadowTargets[1][2] = 2;
    g.marks.ShadowPlayers[1][2] = 3;  // side 2's right wing shadows side 1's centre
    int shadowed = 0;
    for (int i = 0; i < kDraws; ++i) {
        engine::PickCoveringDefender(fx.ctx);
        if (g.marks.CoveringDefenderSlot == 3) ++shadowed;
    }
    EXPECT_NEAR(static_cast<double>(shadowed) / kDraws, 0.9 + 0.1 / 15, 0.02);
    g.ice.SkatersOnIce[1] = 4;
    shadowed = 0;
    for (int i = 0; i < kDraws; ++i) {
        engine::PickCoveringDefender(fx.ctx);
        if (g.marks.CoveringDefenderSlot == 3) ++shadowed;
    }
    EXPECT_LT(static_cast<double>(shadowed) / kDraws, 0.1);
}

TEST(DefensivePickers, ShortHandedBlockersAndAnActingDefencemanDrawForwardHits) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.ice.SkatersOnIce[2] = 4;
    int centre = 0;
    for (int i = 0; i < kDraws; ++i) {
        g.participants.BlockerSlot = 0;
        engine::PickShotBlocker(fx.ctx);
        if (g.driver.BlockerPosition == 2) ++centre;
    }
    EXPECT_EQ(centre, 0);

    // Equal hit rates: an acting defenceman makes the forwards twenty times as likely.
    for (int slot = 1; slot <= 20; ++slot) g.Sides.HitsPer60[1][2][static_cast<std::size_t>(slot)] = 2;
    g.ice.ActingSlot = 13;
    int forwards = 0, defence = 0;
    for (int i = 0; i < kDraws; ++i) {
        g.participants.HitterSlot = 0;
        engine::PickHitter(fx.ctx);
        ASSERT_NE(g.participants.HitterSlot, 0);
        (g.participants.HitterSlot <= 12 ? forwards : defence) += 1;
    }
    EXPECT_GT(forwards, 10 * defence);

    // The user's choice in manual entry stands.
    g.driver.ManualPicksGiven = 1;
    g.participants.HitterSlot = 3;
    g.participants.HitterName = std::string("chosen");
    engine::PickHitter(fx.ctx);
    EXPECT_EQ(g.participants.HitterSlot, 3);
    EXPECT_EQ(g.participants.HitterName, "chosen");
}

TEST(PenalizedPlayer, OnePositionPerPenaltyNeverTheBoxedAndTheGoalieServerIsAForward) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.box.PenaltySides[2] = 2;
    g.box.PenaltyBoxSeconds[2][3] = 60;
    for (int i = 0; i < 2000; ++i) {
        for (auto& side : g.marks.PenalizedOnIce) side.fill(0);
        engine::PickPenalizedPlayer(fx.ctx);
        int flagged = 0;
        for (int pos = 1; pos <= 6; ++pos)
            flagged += g.marks.PenalizedOnIce[2][static_cast<std::size_t>(pos)];
        ASSERT_EQ(flagged, 2);
        ASSERT_EQ(g.marks.PenalizedOnIce[2][3], 0);
        ASSERT_EQ(g.marks.PenalizedOnIce[2][6], 0);  // the goalie's rate is 0
    }
    g.participants.GoaliePenalty = 1;
    g.flow.DefendingSide = 2;
    g.Sides.SidePlayers[2][1].OffenseRating = 10;
    g.Sides.SidePlayers[2][1].DefenseRating = 10;
    engine::PickPenalizedPlayer(fx.ctx);
    EXPECT_EQ(g.marks.PenalizedOnIce[2], (engine::PerPosition<int>::value_type{0, 1, 0, 0, 0, 0, 0}));
}

}  // namespace
