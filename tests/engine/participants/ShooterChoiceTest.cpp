#include <gtest/gtest.h>

#include "engine/participants/Participants.h"
#include "tests/engine/driver/PlayDriverFixture.h"

namespace {

using engine::Word;
using pelvane::test::DriverFixture;

constexpr int kDraws = 10000;

// A unit with a hole at left wing and an inactive defenceman, on a power play against a side
// that pulled its goalie, with rates extreme enough to push every multiplying step.
void awkwardUnit(DriverFixture& fx) {
    engine::Game& g = *fx.game;
    g.ice.OnIceSlots[1][1] = 0;
    g.Sides.AvailableFlags[1][13] = 1;
    g.ice.SkatersOnIce[2] = 4;
    g.ice.ExtraAttacker[2] = 1;
    for (int slot : {2, 3, 14}) {
        g.Sides.ShotsPer60[1][1][static_cast<std::size_t>(slot)] = 400;
        g.Sides.AssistsPer60[1][1][static_cast<std::size_t>(slot)] = 90;
        g.Sides.SidePlayers[1][static_cast<std::size_t>(slot)].Stats[0].PowerPlayGoals = 60;
    }
}

TEST(ShooterChoice, TenThousandDrawsNeverGiveAnEmptySpotOrAPlayerWhoMayNotShoot) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    awkwardUnit(fx);
    g.flow.PlaySituation = Word::OffenseZone;
    std::array<int, 7> seen{};
    for (int i = 0; i < kDraws; ++i) {
        g.ice.ActingSlot = 0;
        g.driver.ExcludedShooterSlot = 3;
        engine::PickShooter(fx.ctx);
        ASSERT_GE(g.ice.ChosenSlot, 2);
        ASSERT_LE(g.ice.ChosenSlot, 5);
        ASSERT_EQ(g.ice.ActingSlot, g.ice.OnIceSlots[1][static_cast<std::size_t>(g.ice.ChosenSlot)]);
        ASSERT_NE(g.ice.ActingSlot, 13);  // inactive
        ASSERT_EQ(g.ice.ActingPlayerName, g.Sides.SlotNames[1][static_cast<std::size_t>(g.ice.ActingSlot)]);
        const int spot = g.ice.SpotCodes[static_cast<std::size_t>(g.ice.ChosenSlot)];
        ASSERT_EQ(spot, g.ice.ChosenSlot <= 3 ? 1 : 5);
        ++seen[static_cast<std::size_t>(g.ice.ChosenSlot)];
    }
    // The one who has just passed shoots only through the all-zero default, which never comes.
    EXPECT_EQ(seen[3], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_GT(seen[5], 0);
}

TEST(ShooterChoice, ManualEntryAndAnalysisKeepTheShooterAndAnEmptyUnitEndsWithNobody) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.ice.ActingSlot = 7;
    g.driver.ManualPicksGiven = 1;
    engine::PickShooter(fx.ctx);
    EXPECT_EQ(g.ice.ActingSlot, 7);
    g.driver.ManualPicksGiven = 0;
    g.modes.AnalysisMode = 1;
    engine::PickShooter(fx.ctx);
    EXPECT_EQ(g.ice.ActingSlot, 7);
    g.modes.AnalysisMode = 0;

    for (int pos = 1; pos <= 6; ++pos) g.ice.OnIceSlots[1][static_cast<std::size_t>(pos)] = 0;
    engine::PickShooter(fx.ctx);  // returns instead of retrying forever
    EXPECT_EQ(g.ice.ActingSlot, 0);
}

TEST(ShooterChoice, DrawPlaysPutTheShooterBehindTheNetOrAtThePointAndNeverOnAnEmptySpot) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.flow.PlaySituation = Word::DefenseZone;
    g.marks.FaceoffDrawShot = true;
    g.participants.DrawChoice = Word::DrawBack;
    g.ice.OnIceSlots[1][4] = 0;  // only the right defenceman is on the point
    for (int i = 0; i < 200; ++i) {
        g.ice.ActingSlot = 0;
        engine::PickShooter(fx.ctx);
        ASSERT_EQ(g.ice.ChosenSlot, 5);
        ASSERT_EQ(g.ice.ActingSlot, 14);
        ASSERT_EQ(g.ice.SpotCodes[5], 5);
    }
    g.participants.DrawChoice = Word::DrawForward;
    g.ice.OnIceSlots[1][2] = 0;
    for (int i = 0; i < 200; ++i) {
        g.ice.ActingSlot = 0;
        engine::PickShooter(fx.ctx);
        ASSERT_TRUE(g.ice.ChosenSlot == 1 || g.ice.ChosenSlot == 3);
        ASSERT_EQ(g.ice.SpotCodes[static_cast<std::size_t>(g.ice.ChosenSlot)], 1);
    }
}

TEST(ZoneEntryCarrier, NeverAnEmptySpotAndTheCarrierSitsWhereHeStands) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    awkwardUnit(fx);
    for (int i = 0; i < kDraws; ++i) {
        g.marks.PasserSlots = {0, 0};
        engine::PickZoneEntryCarrier(fx.ctx);
        ASSERT_NE(g.participants.ZoneEntrySlot, 0);
        bool found = false;
        for (int pos = 1; pos <= 5; ++pos)
            found =
                found || g.ice.OnIceSlots[1][static_cast<std::size_t>(pos)] == g.participants.ZoneEntrySlot;
        ASSERT_TRUE(found);
        ASSERT_EQ(g.ice.OnIceSlots[1][static_cast<std::size_t>(g.participants.ZoneEntryPosition)],
                  g.participants.ZoneEntrySlot);
        ASSERT_EQ(g.participants.ZoneEntryMarker, g.participants.ZoneEntryPosition);
    }
    // Nobody but the goalie on the ice: the bounded tries end without a carrier.
    for (int pos = 1; pos <= 5; ++pos) g.ice.OnIceSlots[1][static_cast<std::size_t>(pos)] = 0;
    engine::PickZoneEntryCarrier(fx.ctx);
    EXPECT_EQ(g.participants.ZoneEntrySlot, 0);
}

TEST(ShootoutShooter, ListPlaceThenPenaltyShotRatingThenOutsideShotAndNobodyTwice) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    auto& players = g.Sides.SidePlayers[1];
    for (int slot = 1; slot <= 20; ++slot) {
        players[static_cast<std::size_t>(slot)].PenaltyShotRating = 10;
        players[static_cast<std::size_t>(slot)].ScoringOutRating = 1;
    }
    players[9].ShootoutOrder = 15;
    players[4].ShootoutOrder = 14;
    players[6].PenaltyShotRating = 87;  // unlisted: 8700 + ... below list place 9's 9000
    players[11].ShootoutOrder = 9;
    players[12].PenaltyShotRating = 20;
    players[12].ScoringOutRating = 9;  // beats every other unlisted player by more than the die
    g.Sides.AvailableFlags[1][4] = 1;  // may not play
    players[5].ShootoutOrder = 13;
    g.injury.GameInjuryStatus[1][5] = 99;  // out for the game
    const int expected[] = {9, 11, 6, 12};
    for (int round = 0; round < 4; ++round) {
        engine::PickShootoutShooter(fx.ctx);
        ASSERT_EQ(g.ice.ActingSlot, expected[round]) << "round " << round;
        g.participants.ShootoutShotTaken[1][static_cast<std::size_t>(g.ice.ActingSlot)] = 1;
    }
    for (int slot = 1; slot <= 50; ++slot)
        g.participants.ShootoutShotTaken[1][static_cast<std::size_t>(slot)] = 1;
    engine::PickShootoutShooter(fx.ctx);
    EXPECT_EQ(g.ice.ActingSlot, 0);
}

}  // namespace
