#include <gtest/gtest.h>

#include "engine/participants/Participants.h"
#include "tests/engine/driver/PlayDriverFixture.h"

namespace {

using engine::Word;
using pelvane::test::DriverFixture;

TEST(ZoneSpots, AcceptedSetUpsKeepTheirShapeAndThePuckHolderNeverScreens) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.flow.PlaySituation = Word::OffenseZone;
    g.flow.PlayCall = Word::Pass;
    for (int i = 0; i < 2000; ++i) {
        g.ice.ChosenSlot = 1 + i % 5;
        engine::AssignZoneSpots(fx.ctx);
        std::array<int, 6> count{};
        int defenceMid = 0, forwardOut = 0;
        for (int p = 1; p <= 5; ++p) {
            const int spot = g.ice.SpotCodes[static_cast<std::size_t>(p)];
            ASSERT_GE(spot, 1);
            ASSERT_LE(spot, 5);
            ++count[static_cast<std::size_t>(spot)];
            if (p >= 4 && spot == 4) ++defenceMid;
            if (p <= 3 && spot == 5) ++forwardOut;
            const int stars = g.participants.ChanceStars[static_cast<std::size_t>(p)];
            ASSERT_GE(stars, 0);
            ASSERT_LE(stars, 3);
            ASSERT_TRUE(spot > 2 || stars == 0);
        }
        ASSERT_EQ(g.ice.SpotCodes[6], 5);
        ASSERT_LE(count[1], 2);
        ASSERT_LE(count[2], 2);
        ASSERT_LE(count[3], 2);
        ASSERT_LE(count[4], 3);
        ASSERT_LE(count[5], 3);
        ASSERT_LE(defenceMid, 1);
        ASSERT_LE(forwardOut, 1);
        const int chosen = g.ice.SpotCodes[static_cast<std::size_t>(g.ice.ChosenSlot)];
        ASSERT_NE(chosen, 2);
        ASSERT_NE(chosen, 3);
        ASSERT_TRUE(g.ice.ChosenSlot > 3 || chosen != 4);
    }
    EXPECT_EQ(g.flow.StrengthText, "5-5");
}

TEST(ZoneSpots, DrawPlaysANegativeChoiceAndTheManpowerText) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.flow.PlaySituation = Word::DefenseZone;
    g.marks.FaceoffDrawShot = true;
    g.participants.DrawChoice = Word::DrawBack;
    g.ice.ChosenSlot = 4;
    engine::AssignZoneSpots(fx.ctx);
    EXPECT_EQ(g.ice.SpotCodes[4], 5);

    g.marks.FaceoffDrawShot = false;
    g.ice.ChosenSlot = -1;
    g.ice.ExtraAttacker[1] = 1;
    engine::AssignZoneSpots(fx.ctx);
    EXPECT_TRUE(g.ice.ChosenSlot == 4 || g.ice.ChosenSlot == 5);
    EXPECT_EQ(g.flow.StrengthText, "6-5");

    // Analysis runs and network clients leave the spots alone.
    g.ice.SpotCodes.fill(0);
    g.modes.AnalysisMode = 1;
    engine::AssignZoneSpots(fx.ctx);
    EXPECT_EQ(g.ice.SpotCodes[1], 0);
}

TEST(ZoneSpots, TheRepairGivesEveryPositionASpotAndMovesAShooterOffTheScreen) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.flow.PlaySituation = Word::OffenseShooter;
    for (int i = 0; i < 500; ++i) {
        g.ice.SpotCodes = {0, 0, 1, 9, 2, 3, 1};
        g.ice.ChosenSlot = 2;
        engine::SetSpotPhrases(fx.ctx);
        ASSERT_TRUE(g.ice.SpotCodes[1] == 4 || g.ice.SpotCodes[1] == 5);
        ASSERT_TRUE(g.ice.SpotCodes[2] == 4 || g.ice.SpotCodes[2] == 5);  // the shooter off "Behind"
        ASSERT_TRUE(g.ice.SpotCodes[3] == 4 || g.ice.SpotCodes[3] == 5);
        ASSERT_EQ(g.ice.SpotCodes[4], 2);  // a teammate may screen
        ASSERT_EQ(g.ice.SpotCodes[6], 5);
    }
}

TEST(PlayCallList, RowsShowPositionNameSpotPuckOrStarsAndRatings) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    g.Sides.SidePlayers[1][1].ShortName = std::string("Longshortname-1");
    g.Sides.SidePlayers[1][3].ScoringInRating = 12;
    g.ice.ChosenSlot = 2;
    g.ice.SpotCodes = {0, 1, 3, 4, 5, 5, 5};
    g.participants.ChanceStars = {0, 3, 1, 2, 0, 1, 0};
    g.marks.NoStick[1][13] = 1;
    engine::FillPlayCallList(fx.ctx);
    ASSERT_EQ(g.participants.PlayCallLineCount, 5);
    EXPECT_EQ(g.participants.PlayCallLines[0], "1 LW Longshortn Behind       5/5");  // behind: no stars
    EXPECT_EQ(g.participants.PlayCallLines[1], "2  C Player1-2  In      Puck 5/5");
    EXPECT_EQ(g.participants.PlayCallLines[2], "3 RW Player1-3  Mid     **   10+/5");
    EXPECT_EQ(g.participants.PlayCallLines[3], "4 LD Player1-13 Out     NS!  5/5");
    EXPECT_EQ(g.participants.PlayCallTexts[4], "RD Player1-14 Out     *    5/5");
    EXPECT_EQ(g.participants.ChanceStars[1], 0);
    EXPECT_EQ(g.participants.PlayCallListSelected, 1);

    // Four skaters: the centre's row is dashes; a sim-to target leaves the rows as they were.
    g.ice.SkatersOnIce[1] = 4;
    engine::FillPlayCallList(fx.ctx);
    EXPECT_EQ(g.participants.PlayCallLines[1], "2 " + std::string(99, '-'));
    g.modes.ZoomTarget = Word::EndPeriod;
    g.ice.SkatersOnIce[1] = 5;
    engine::FillPlayCallList(fx.ctx);
    EXPECT_EQ(g.participants.PlayCallLines[1], "2 " + std::string(99, '-'));
    EXPECT_EQ(g.participants.PlayCallListEnabled, 1);
}

}  // namespace
