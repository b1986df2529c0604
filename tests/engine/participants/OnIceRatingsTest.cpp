#include <gtest/gtest.h>

#include "engine/participants/Participants.h"
#include "tests/engine/driver/PlayDriverFixture.h"

namespace {

using pelvane::test::DriverFixture;

// Side 1's unit: five skaters at their own positions, offence 50, no penalty minutes.
void cleanUnit(DriverFixture& fx) {
    engine::Game& g = *fx.game;
    for (int slot : {1, 2, 3, 13, 14}) {
        core::PlayerRecord& p = g.Sides.SidePlayers[1][static_cast<std::size_t>(slot)];
        p.OffenseRating = 50;
        p.Stats[0].PenaltyMinutes = 0;
    }
}

TEST(OnIceRatings, FiveSkatersRatedFiftyMakeFiveAndAnEmptyPositionCostsAFifth) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    cleanUnit(fx);
    engine::ComputeOnIceRatings(fx.ctx);
    EXPECT_DOUBLE_EQ(g.marks.UnitOffenseRating[1], 5.0);
    EXPECT_DOUBLE_EQ(g.marks.UnitDiscipline[1], 8.0);  // a clean unit's penalty rating

    g.ice.OnIceSlots[1][5] = 0;
    engine::ComputeOnIceRatings(fx.ctx);
    EXPECT_DOUBLE_EQ(g.marks.UnitOffenseRating[1], 4.0);
}

TEST(OnIceRatings, CapsFitsAndConditionFactors) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    cleanUnit(fx);
    // A forward rated 100 playing defence is capped at 60: (4 x 50 + 60) / 50.
    g.ice.OnIceSlots[1][4] = 4;
    g.Sides.SidePlayers[1][4].OffenseRating = 100;
    g.Sides.SidePlayers[1][4].PlaysLeftWing = 1;
    g.ice.SkatersOnIce[2] = 4;  // more skaters: the out-of-place fit is 0.95, 95 before the cap
    engine::ComputeOnIceRatings(fx.ctx);
    EXPECT_DOUBLE_EQ(g.marks.UnitOffenseRating[1], 5.2);

    // A centre who plays none of the forward positions fits 0.66; a player without a
    // stick counts half.
    DriverFixture fx2;
    engine::Game& g2 = *fx2.game;
    cleanUnit(fx2);
    auto& centre = g2.Sides.SidePlayers[1][2];
    centre.PlaysCenter = 0;
    centre.PlaysDefense = 1;
    g2.marks.NoStick[1][1] = 1;
    engine::ComputeOnIceRatings(fx2.ctx);
    EXPECT_NEAR(g2.marks.UnitOffenseRating[1], (3 * 5.0 + 5.0 * 0.66 + 2.5) / 5, 1e-12);
    // A player hurt in this game plays at seven tenths.
    g2.injury.GameInjuryStatus[1][3] = 2;
    engine::ComputeOnIceRatings(fx2.ctx);
    EXPECT_NEAR(g2.marks.UnitOffenseRating[1], (2 * 5.0 + 3.5 + 5.0 * 0.66 + 2.5) / 5, 1e-12);
}

TEST(OnIceRatings, EveryRatingStaysInRangeAndAZeroEraYearLeavesThePenaltyTermOut) {
    DriverFixture fx;
    engine::Game& g = *fx.game;
    for (int slot = 1; slot <= 20; ++slot) {
        core::PlayerRecord& p = g.Sides.SidePlayers[1][static_cast<std::size_t>(slot)];
        p.OffenseRating = 250;
        p.DefenseRating = 255;
        p.PassingRating = 99;
        p.Stats[0].PenaltyMinutes = 3000;
        p.Stats[0].GamesPlayed = 0;
    }
    engine::ComputeOnIceRatings(fx.ctx);
    for (double v : {g.marks.UnitOffenseRating[1], g.marks.UnitDefenseRating[1],
                     g.participants.UnitPassingRating[1], g.marks.UnitDiscipline[1]}) {
        EXPECT_GE(v, 0.0);
        EXPECT_LE(v, 10.0);
    }
    EXPECT_DOUBLE_EQ(g.marks.UnitDiscipline[1], 0.0);

    // A season whose penalty minutes per game are 0 gives no measure: no division by zero.
    fx.era->forYear(2010).ProPimPerGame = 0;
    engine::ComputeOnIceRatings(fx.ctx);
    EXPECT_DOUBLE_EQ(g.marks.UnitDiscipline[1], 8.0);

    // A trial play of the analysis display changes nothing.
    g.modes.AnalysisMode = 1;
    g.ice.SkatersOnIce[2] = 0;
    engine::ComputeOnIceRatings(fx.ctx);
    EXPECT_EQ(g.ice.SkatersOnIce[2], 0);
}

}  // namespace
