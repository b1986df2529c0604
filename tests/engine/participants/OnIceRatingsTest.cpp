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

// How a forward fits a forward position he does not play: a centre's place 0.85, a wing's place
// 0.98 for a centre and 0.95 for the other wing (0.66 for a player of no forward position).
TEST(OnIceRatings, AForwardOutOfHisPositionFitsByWhatHePlays) {
    struct Case {
        const char* what;
        int pos;  // where the player of slot 7 (offence 50) stands
        bool leftWing, centre, rightWing;
        double fit;
    };
    const Case cases[] = {
        {"a left wing at centre", 2, true, false, false, 0.85},
        {"a centre at left wing", 1, false, true, false, 0.98},
        {"a right wing at left wing", 1, false, false, true, 0.95},
        {"a centre at right wing", 3, false, true, false, 0.98},
        {"a left wing at right wing", 3, true, false, false, 0.95},
    };
    for (const Case& c : cases) {
        DriverFixture fx;
        engine::Game& g = *fx.game;
        cleanUnit(fx);
        core::PlayerRecord& p = g.Sides.SidePlayers[1][7];
        p.OffenseRating = 50;
        p.PlaysLeftWing = c.leftWing;
        p.PlaysCenter = c.centre;
        p.PlaysRightWing = c.rightWing;
        g.ice.OnIceSlots[1][static_cast<std::size_t>(c.pos)] = 7;
        engine::ComputeOnIceRatings(fx.ctx);
        EXPECT_NEAR(g.marks.UnitOffenseRating[1], (4 * 5.0 + 5.0 * c.fit) / 5, 1e-12) << c.what;
    }
}

// The defending side's base in its own zone rewards coverage (blocks, takeaways...) and in the
// other end pressure, each weighed 0.2 when it is the player's stronger side and 0.5 against him.
// Five skaters of defence 65 and penalty-kill grade 2, either a blocker (block 10: coverage 5.25,
// pressure 2) or a thief (takeaway 10: coverage 3.25, pressure 5); forwards are capped at 60.
TEST(OnIceRatings, CoverageCountsInTheDefendingZoneAndPressureInTheOtherEnd) {
    struct Case {
        const char* what;
        engine::Word situation;
        bool blocker;
        double defence;
    };
    const Case cases[] = {
        {"a blocker at home: 65 + 3.25 x 2 = 71.5", engine::Word::OffenseZone, true,
         (3 * 6.0 + 2 * 7.15) / 5},
        {"a thief at home: 65 - 1.75 x 5 = 56.25", engine::Word::OffenseShooter, false, 5.625},
        {"a blocker pressing: 65 - 3.25 x 5 = 48.75", engine::Word::DefenseZone, true, 4.875},
        {"a thief pressing: 65 + 1.75 x 2 = 68.5", engine::Word::DefenseZone, false,
         (3 * 6.0 + 2 * 6.85) / 5},
        {"in the neutral zone the plain rating", engine::Word::NeutralZone, true, (3 * 6.0 + 2 * 6.5) / 5},
    };
    for (const Case& c : cases) {
        DriverFixture fx;
        engine::Game& g = *fx.game;
        g.flow.PlaySituation = c.situation;
        for (int slot : {1, 2, 3, 13, 14}) {
            core::PlayerRecord& p = g.Sides.SidePlayers[2][static_cast<std::size_t>(slot)];
            p.DefenseRating = 65;
            p.PenaltyKillLevel = 2;
            p.ShotBlockingRating = c.blocker ? 10 : 0;
            p.TakeawayRating = c.blocker ? 0 : 10;
            p.HittingRating = 0;
            p.SkatingRating = 0;
        }
        engine::ComputeOnIceRatings(fx.ctx);
        EXPECT_NEAR(g.marks.UnitDefenseRating[2], c.defence, 1e-9) << c.what;
    }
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
