// The outcome weights of a play by situation: the offensive zone and the shooter, the rush, the
// neutral and defensive zones, the shot-weight corrections, the zone steps and the context.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/driver/OutcomeWeights.h"
#include "engine/driver/PlayDraw.h"
#include "engine/game/OnIce.h"
#include "platform/Numbers.h"
#include "tests/engine/driver/PlayDriverFixture.h"

namespace {

using engine::Game;
using pelvane::test::DriverFixture;

// ---------------------------------------------------------------------------------------------
// Offensive zone and shooter situations.

struct PassCase {
    engine::Word situation;
    engine::Word call;
    int passing;
    int puckSkaters;
    int defendingSkaters;
    int defendingExtraAttackerOn;
    int expectedPass;
};

TEST(OutcomeWeightsOffenseZone, PassAndRetreatWeights) {
    const PassCase cases[] = {
        {engine::Word::OffenseZone, engine::Word::Pass, 5, 5, 5, 0, 800},
        {engine::Word::OffenseZone, engine::Word::Pass, 9, 5, 3, 0,
         950},  // 550 + 450 + 300 = 1300, at most 950
        {engine::Word::OffenseZone, engine::Word::Pass, 0, 5, 5, 0, 550},
        {engine::Word::OffenseZone, engine::Word::Retreat, 5, 5, 5, 0, 700},
        {engine::Word::OffenseZone, engine::Word::Retreat, 5, 5, 4, 0, 800},
        {engine::Word::OffenseZone, engine::Word::Retreat, 5, 5, 3, 0, 900},
        // Four against four plus an extra attacker: -1 in the effective difference, no bonus ...
        {engine::Word::OffenseZone, engine::Word::Pass, 0, 4, 4, 1, 550},
        // ... but +1 in the manpower edge of the shooter situation.
        {engine::Word::OffenseShooter, engine::Word::Pass, 0, 4, 4, 1, 850},
    };
    for (const PassCase& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.flow.PlaySituation = c.situation;
        g.flow.PlayCall = c.call;
        g.Sides.SidePlayers[1][g.ice.ActingSlot].PassingRating = static_cast<std::uint8_t>(c.passing);
        g.ice.SkatersOnIce[1] = c.puckSkaters;
        g.ice.SkatersOnIce[2] = c.defendingSkaters;
        g.ice.ExtraAttacker[2] = c.defendingExtraAttackerOn;
        g.ice.ExtraAttackerOnIce[2] = c.defendingExtraAttackerOn;
        engine::SetOffenseZoneWeights(fx.ctx);
        EXPECT_EQ(g.weights.PassWeight, c.expectedPass)
            << c.situation << " " << c.call << " rating " << c.passing;
    }
}

TEST(OutcomeWeightsOffenseZone, PenetrateGoalChance) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.flow.PlaySituation = engine::Word::OffenseShooter;
    g.flow.PlayCall = engine::Word::Penetrate;
    g.marks.CoveringDefenderSlot = 13;
    g.Sides.SidePlayers[2][13].DefenseRating = 80;
    g.modes.AnalysisMode = 1;  // no roll: the plain formula
    g.weights.GoalChance = 0.094;
    engine::SetOffenseZoneWeights(fx.ctx);
    EXPECT_NEAR(g.weights.GoalChance, 0.1087, 1e-12);
    EXPECT_EQ(g.weights.ShotWeight, 600);
    EXPECT_EQ(g.weights.PassWeight, 0);

    // In a real play one roll in four raises it by 40 %, one in four cuts it to 60 % (0.0652).
    g.modes.AnalysisMode = 0;
    int high = 0, low = 0, same = 0;
    const int n = 40000;
    for (int i = 0; i < n; ++i) {
        g.weights.GoalChance = 0.094;
        engine::SetOffenseZoneWeights(fx.ctx);
        if (std::abs(g.weights.GoalChance - 0.1087 * 1.4) < 1e-9)
            ++high;
        else if (std::abs(g.weights.GoalChance - 0.06522) < 1e-9)
            ++low;
        else if (std::abs(g.weights.GoalChance - 0.1087) < 1e-9)
            ++same;
    }
    EXPECT_EQ(high + low + same, n);
    EXPECT_NEAR(high / double(n), 0.25, 0.015);
    EXPECT_NEAR(low / double(n), 0.25, 0.015);
}

// ---------------------------------------------------------------------------------------------
// Rush.

TEST(OutcomeWeightsRush, BreakawayGoalChanceAndFloors) {
    struct Case {
        int shooterSlot;  // a forward or a defenceman on the ice
        double expected;
    } cases[] = {{2, 0.294}, {13, 0.341}};
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.flow.PlaySituation = engine::Word::Rush;
        g.flow.RushType = engine::Word::Rush1On0;
        g.flow.PlayCall = engine::Word::Shoot;
        g.modes.ManualEntry = 1;  // the shooter stands
        g.ice.ActingSlot = c.shooterSlot;
        g.driver.BaseGoalChance = 0.1;
        g.Sides.SidePlayers[2][19].GoalieRating = 65;
        engine::SetRushWeights(fx.ctx);
        EXPECT_NEAR(g.weights.GoalChance, c.expected, 1e-12);
        EXPECT_EQ(g.weights.ShotWeight, 995);
    }
}

TEST(OutcomeWeightsRush, GoalieTermOfTheRush) {
    struct Case {
        int rating;
        int plays;
        int consecutiveOver;
        double expectedTerm;
    } cases[] = {{65, 1, 2, 0.01}, {50, 1, 2, 0.04}, {50, 0, 0, 0.15}, {65, 1, 10, 0.04}};
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.flow.PlaySituation = engine::Word::Rush;
        g.flow.RushType = engine::Word::Rush2On1;
        g.modes.ManualEntry = 1;
        g.driver.BaseGoalChance = 0.01;
        core::PlayerRecord& goalie = g.Sides.SidePlayers[2][19];
        goalie.GoalieRating = static_cast<std::uint8_t>(c.rating);
        goalie.PlaysGoal = static_cast<std::uint8_t>(c.plays);
        goalie.ConsecutiveGoalieGames = static_cast<std::int16_t>(c.consecutiveOver);
        goalie.ConsecutiveGoalieLimit = 0;
        engine::SetRushWeights(fx.ctx);
        EXPECT_NEAR(g.weights.GoalChance, 0.094 + c.expectedTerm + 0.1, 1e-12) << c.rating;
    }
}

TEST(OutcomeWeightsRush, PassOnABreakawayIsRaisedToTheFloor) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.flow.PlaySituation = engine::Word::Rush;
    g.flow.RushType = engine::Word::Rush1On0;
    g.flow.PlayCall = engine::Word::Pass;
    g.modes.ManualEntry = 1;
    engine::SetRushWeights(fx.ctx);
    EXPECT_EQ(g.weights.ShotWeight, 0);
    EXPECT_EQ(g.weights.SetupWeight, 700);
    engine::FinishTurnoverWeight(fx.ctx);
    EXPECT_EQ(g.weights.ShotWeight, 950);

    g.weights.ShotWeight = 600;
    engine::FinishTurnoverWeight(fx.ctx);
    EXPECT_EQ(g.weights.ShotWeight, 950);
}

TEST(OutcomeWeightsRush, ShooterIsARushingSkaterWithAStick) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.flow.PlaySituation = engine::Word::Rush;
    g.flow.RushType = engine::Word::Rush2On1;
    g.marks.RushJoiners = {0, 1, 1, 0, 0, 0, 0};
    g.marks.NoStick[1][2] = 1;
    // The shooter is named by his short name without the blanks of its field, at either end.
    g.Sides.SidePlayers[1][g.ice.OnIceSlots[1][1]].ShortName = "  <b>Al Nordé & <i>  ";
    for (int i = 0; i < 300; ++i) {
        engine::SetRushWeights(fx.ctx);
        ASSERT_TRUE(g.ice.ChosenSlot == 1 || g.ice.ChosenSlot == 2);
        ASSERT_EQ(g.ice.ActingSlot, g.ice.OnIceSlots[1][g.ice.ChosenSlot]);
        ASSERT_EQ(g.ice.ActingPlayerName, "<b>Al Nordé & <i>");
    }
    // Nobody rushing and nobody with a stick still ends with a shooter.
    g.marks.RushJoiners = {};
    g.marks.NoStick[1].fill(1);
    engine::SetRushWeights(fx.ctx);
    EXPECT_GE(g.ice.ChosenSlot, 1);
}

// ---------------------------------------------------------------------------------------------
// Neutral and defensive zones.

TEST(OutcomeWeightsZone, BaseWeightsAndCalls) {
    struct Case {
        engine::Word call;
        int puckSkaters;
        int defendingSkaters;
        int setup, shot, clear;
    } cases[] = {
        {engine::Word::Balanced, 5, 5, 195, 350, 150},
        {engine::Word::Shoot, 5, 5, 0, 1000, 0},
        {engine::Word::DumpChase, 4, 5, 0, 30, 400},
        {engine::Word::DumpChase, 3, 5, 0, 10, 300},
        {engine::Word::Clear, 5, 5, 0, 0, 990},
        {engine::Word::Clear, 5, 4, 0, 0, 150},
        {engine::Word::Safe, 5, 5, 88, 158, 225},
        // 5 on 3 with the carrier's era at 17.8 % on the power play: 350 + 180 + 250.
        {engine::Word::Balanced, 5, 3, 475, 780, 150},
    };
    for (const auto& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.modes.AnalysisMode = 1;
        g.driver.PotentialApplies = 1;
        g.flow.PlayPotential = 6.5;
        g.flow.PlayCall = c.call;
        g.Sides.SidePlayers[1][g.ice.ActingSlot].BaseYear = 1990;
        g.ice.SkatersOnIce[1] = c.puckSkaters;
        g.ice.SkatersOnIce[2] = c.defendingSkaters;
        engine::SetZoneWeights(fx.ctx);
        EXPECT_EQ(g.weights.SetupWeight, c.setup)
            << c.call << " " << c.puckSkaters << "-" << c.defendingSkaters;
        EXPECT_EQ(g.weights.ShotWeight, c.shot) << c.call;
        EXPECT_EQ(g.weights.ClearWeight, c.clear) << c.call;
    }
}

// Without the play potential the set-up starts at 30; a man up adds 180, two up 100 more.
// (The driver gives this stage the potential in every situation it handles; the stage's own
// default is what a direct call sees.)
TEST(OutcomeWeightsZone, SetUpWithoutThePotential) {
    struct Case {
        int defendingSkaters, setup;
    } cases[] = {{5, 30}, {4, 210}, {3, 310}};
    for (const auto& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.modes.AnalysisMode = 1;
        g.driver.PotentialApplies = 0;
        g.flow.PlayCall = engine::Word::Balanced;
        g.ice.SkatersOnIce[2] = c.defendingSkaters;
        engine::SetZoneWeights(fx.ctx);
        EXPECT_EQ(g.weights.SetupWeight, c.setup) << c.defendingSkaters;
    }
}

TEST(OutcomeWeightsZone, EmptyDefendingNetAndLateTrailingComputer) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.modes.AnalysisMode = 1;
    g.ice.ExtraAttacker[2] = g.ice.ExtraAttackerOnIce[2] = 1;
    g.ice.SkatersOnIce[2] = 4;  // four and the extra attacker: level with the puck side
    engine::SetZoneWeights(fx.ctx);
    EXPECT_EQ(g.weights.ShotWeight, 700);
    EXPECT_EQ(g.weights.SetupWeight, 50);
    // Five against five and the extra attacker: the puck side is behind, so no set-up.
    g.ice.SkatersOnIce[2] = 5;
    engine::SetZoneWeights(fx.ctx);
    EXPECT_EQ(g.weights.ShotWeight, 700);
    EXPECT_EQ(g.weights.SetupWeight, 0);

    DriverFixture late;
    Game& h = *late.game;
    h.clock.CurrentPeriod = 3;
    h.clock.PeriodSecondsLeft = 45;
    h.score.SideScores[2] = 1;
    h.flow.PlayCall = engine::Word::Safe;
    engine::SetZoneWeights(late.ctx);
    EXPECT_EQ(h.weights.ClearWeight, 0);
}

// ---------------------------------------------------------------------------------------------
// Shot-weight corrections.

// The forwards' real power-play share of their goals, p = power-play goals / (goals + 1), against
// the league's 0.58 / 2.67: s = p / 0.2172, kept within 0.1..1.9; at even strength each forward
// takes (s - 1) x 20 from the weight. An exhibition keeps the replay steps out; the unit step
// then only multiplies by 0.995.
TEST(OutcomeWeightsCorrections, SpecialTeamsShareOfTheForwardsAtEvenStrength) {
    struct Case {
        int games, powerPlayGoals, goals;
        int expected;
    } cases[] = {
        {80, 4, 15, 489},   // s = 1.151: 500 - 3.02 three times, rounded each time, x 0.995
        {80, 10, 15, 444},  // s = 2.88, kept at 1.9: -18 three times
        {80, 3, 200, 551},  // s = 0.07, kept at 0.1: +18 three times
        {80, 2, 15, 498},   // fewer than 3 power-play goals: not counted
        {19, 4, 15, 498},   // fewer than 20 games: not counted
    };
    for (const auto& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        for (int slot = 1; slot <= 3; ++slot) {
            auto& real = g.Sides.SidePlayers[1][slot].Stats[0];
            real.GamesPlayed = static_cast<std::uint8_t>(c.games);
            real.PowerPlayGoals = static_cast<std::uint8_t>(c.powerPlayGoals);
            real.Goals = static_cast<std::int16_t>(c.goals);
        }
        g.weights.ShotWeight = 500;
        engine::CorrectShotWeight(fx.ctx);
        EXPECT_EQ(g.weights.ShotWeight, c.expected) << c.powerPlayGoals << " of " << c.goals;
    }
}

// On the power play a counted forward whose replay share runs 1.3 times his real one is cut to
// a fifth when 1.3 >= 1.2 + 0.2 r (half the time) and to a half otherwise: 306 becomes 61 or
// 153, and after the power play's x 1.3 and x 0.995, 79 or 198. 2,000 plays: 0.5 within 0.04.
TEST(OutcomeWeightsCorrections, SpecialTeamsReplayLadderOnThePowerPlay) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.ice.SkatersOnIce[2] = 4;
    for (int slot = 2; slot <= 3; ++slot) g.Sides.SidePlayers[1][slot].Stats[0].GamesPlayed = 10;
    auto& replay = g.Sides.SidePlayers[1][1].Stats[1];
    replay.PowerPlayGoals = 13;
    replay.Goals = 39;  // 13 / 40 against the real 4 / 16
    int fifth = 0;
    const int n = 2000;
    for (int i = 0; i < n; ++i) {
        g.weights.ShotWeight = 300;
        engine::CorrectShotWeight(fx.ctx);
        ASSERT_TRUE(g.weights.ShotWeight == 79 || g.weights.ShotWeight == 198) << g.weights.ShotWeight;
        fifth += g.weights.ShotWeight == 79;
    }
    EXPECT_NEAR(fifth / double(n), 0.5, 0.04);
}

// ---------------------------------------------------------------------------------------------
// Zone steps and turnover shares.

TEST(OutcomeWeightsZoneSteps, ForecheckAgainstABreakout) {
    // Three forecheckers: both weights -75; none: both +75, and the set-up of 75 then leaves
    // 92.5 % of the shot weight (575 x 0.925 = 531.9).
    struct Case {
        int forecheckers;
        int expectedShot;
        double expectedChanceShift;
    } cases[] = {{3, 425, 0.0045}, {0, 532, -0.0045}};
    for (const auto& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.flow.PlaySituation = engine::Word::DefenseZone;
        g.flow.NeutralIce = true;
        g.tactics.SideForecheckers[2] = c.forecheckers;
        g.weights.ShotWeight = 500;
        g.weights.SetupWeight = 0;
        g.weights.GoalChance = 0.1;
        engine::ApplyZoneSteps(fx.ctx);
        EXPECT_EQ(g.weights.ShotWeight, c.expectedShot);
        EXPECT_NEAR(g.weights.GoalChance, 0.1 + c.expectedChanceShift, 1e-12);
        EXPECT_EQ(g.weights.OffsidesWeight, 68);
    }
}

TEST(OutcomeWeightsZoneSteps, TurnoverShares) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.flow.PlaySituation = engine::Word::NeutralZone;
    g.flow.PlayCall = engine::Word::Balanced;
    g.driver.PotentialApplies = 1;
    g.flow.PlayPotential = 5;
    g.calibration.EraShotsPerGame = 60;
    engine::ApplyZoneSteps(fx.ctx);
    EXPECT_DOUBLE_EQ(g.weights.ToDefenseShare, 0);
    EXPECT_NEAR(g.weights.ToNeutralShare, 0.198275, 1e-12);
    EXPECT_NEAR(g.weights.ToRushShare, 0.042, 1e-12);

    g.flow.PlayCall = engine::Word::Clear;
    g.flow.PlaySituation = engine::Word::DefenseZone;
    g.tactics.SideOffensiveSystem[1] = 1;
    engine::ApplyZoneSteps(fx.ctx);
    EXPECT_DOUBLE_EQ(g.weights.ToDefenseShare, 1.0);  // 1.2 scaled back to 1
    EXPECT_DOUBLE_EQ(g.weights.ToNeutralShare, 0);
    EXPECT_DOUBLE_EQ(g.weights.ToRushShare, 0);
}

TEST(OutcomeWeightsZoneSteps, HomeIceAndSetupShare) {
    struct Case {
        int puckSide;
        bool neutral;
        int setup;
        int expected;
    } cases[] = {{2, false, 0, 526}, {1, false, 0, 475}, {2, true, 0, 500}, {1, true, 700, 150}};
    for (const auto& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.flow.PlaySituation = engine::Word::NeutralZone;
        g.flow.PuckSide = c.puckSide;
        g.flow.DefendingSide = 3 - c.puckSide;
        g.flow.NeutralIce = c.neutral;
        g.weights.ShotWeight = 500;
        g.weights.SetupWeight = c.setup;
        engine::ApplyZoneSteps(fx.ctx);
        EXPECT_EQ(g.weights.ShotWeight, c.expected) << c.puckSide << c.neutral;
    }
}

// ---------------------------------------------------------------------------------------------
// Context modifiers and the shot shares.

TEST(OutcomeWeightsContext, FatigueOfAPuckSideSkater) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.modes.AnalysisMode = 1;
    g.Sides.SideControl[1] = g.Sides.SideControl[2] = "";
    g.weights.ShotWeight = 500;
    g.energy.PlayerEnergy[1][3] = 70;  // 500 x 0.9 = 450, x 0.937 = 421.65
    engine::ApplyContextModifiers(fx.ctx);
    EXPECT_EQ(g.weights.ShotWeight, 422);
}

// A tired defender gives the puck side more shots: x 1.1, then x (1 + (75 - E) x 0.007), where
// a tired attacker's own term reads 79. Energy 80 changes nothing.
TEST(OutcomeWeightsContext, FatigueOfEitherSide) {
    struct Case {
        int side, energy;
        int expected;
    } cases[] = {
        {2, 70, 569},  // 500 x 1.1 = 550, x 1.035 = 569.25
        {2, 74, 554},  // 550 x 1.007 = 553.85
        {2, 79, 535},  // 550 x 0.972 = 534.6: past 75 the term lowers the weight again
        {2, 80, 500}, {1, 80, 500},
    };
    for (const auto& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.modes.AnalysisMode = 1;
        g.Sides.SideControl[1] = g.Sides.SideControl[2] = "";
        g.weights.ShotWeight = 500;
        g.energy.PlayerEnergy[c.side][14] = c.energy;  // a defenceman on the ice
        engine::ApplyContextModifiers(fx.ctx);
        EXPECT_EQ(g.weights.ShotWeight, c.expected) << "side " << c.side << " energy " << c.energy;
    }
}

TEST(OutcomeWeightsContext, ShootCallInAPlayoffGameAtTheLowestPenaltyLevel) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.Sides.PlayoffGame = true;
    g.flow.PlayCall = engine::Word::Shoot;
    g.Sides.SideControl[1] = g.Sides.SideControl[2] = "";
    g.calibration.PenaltyEraFactor = 1.0;
    engine::ApplyContextModifiers(fx.ctx);
    EXPECT_EQ(g.weights.ShotWeight, 1260);  // 1000 x 1.05 x 1.2
}

TEST(OutcomeWeightsContext, ShotShares) {
    struct Case {
        int year;
        engine::Word situation;
        engine::Word rush;
        int spot;
        double onTarget;
        double miss;
    } cases[] = {
        {1950, engine::Word::OffenseZone, engine::Word::Empty, 4, (0.53 + 0.15) * 1.1, 0.51},
        {1990, engine::Word::OffenseZone, engine::Word::Empty, 4, (0.53 + 0.039) * 1.1, 0.51},
        {2010, engine::Word::OffenseZone, engine::Word::Empty, 3, 0.53 * 1.1 * 1.1, 0.408},
        {2010, engine::Word::Rush, engine::Word::Rush1On0, 4, 0.95, 1.0},  // 0.98527 limited to 0.95
    };
    for (const auto& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.flow.PlaySituation = c.situation;
        g.flow.RushType = c.rush;
        g.Sides.SidePlayers[1][g.ice.ActingSlot].BaseYear = static_cast<std::int16_t>(c.year);
        g.ice.SpotCodes[static_cast<std::size_t>(g.ice.ChosenSlot)] = c.spot;
        engine::ComputeShotShares(fx.ctx);
        EXPECT_NEAR(g.driver.OnTargetShare, c.onTarget, 1e-12) << c.year;
        EXPECT_NEAR(g.driver.MissShare, c.miss, 1e-12) << c.year;
    }
}

}  // namespace
