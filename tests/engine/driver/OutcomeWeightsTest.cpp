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
    for (int i = 0; i < 300; ++i) {
        engine::SetRushWeights(fx.ctx);
        ASSERT_TRUE(g.ice.ChosenSlot == 1 || g.ice.ChosenSlot == 2);
        ASSERT_EQ(g.ice.ActingSlot, g.ice.OnIceSlots[1][g.ice.ChosenSlot]);
        EXPECT_FALSE(g.ice.ActingPlayerName.empty());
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

// ---------------------------------------------------------------------------------------------
// Shot split.

struct SplitFixture : DriverFixture {
    SplitFixture(engine::Word call) {
        Game& g = *game;
        g.modes.AnalysisMode = 1;
        g.flow.PlayCall = call;
        g.weights.ShotWeight = 500;
        g.driver.OnTargetShare = 0.6;
        g.weights.GoalChance = 0.1;
        g.driver.MissShare = 0.51;
        g.marks.ShotZone = 2;
    }
};

TEST(OutcomeWeightsSplit, GoalSaveMissBlock) {
    SplitFixture fx(engine::Word::Balanced);
    Game& g = *fx.game;
    engine::SplitShot(fx.ctx);
    EXPECT_EQ(g.weights.GoalWeight, 30);
    EXPECT_EQ(g.weights.SaveWeight, 250);
    EXPECT_EQ(g.weights.MissWeight, 112);   // 220 x 0.51 = 112.2
    EXPECT_EQ(g.weights.BlockWeight, 140);  // 108 x 1.3 = 140.4
}

TEST(OutcomeWeightsSplit, PenetrateTurnsMissesIntoSaves) {
    SplitFixture fx(engine::Word::Penetrate);
    Game& g = *fx.game;
    engine::SplitShot(fx.ctx);
    EXPECT_EQ(g.weights.GoalWeight, 30);
    EXPECT_EQ(g.weights.SaveWeight, 415);
    EXPECT_EQ(g.weights.MissWeight, 55);
    EXPECT_EQ(g.weights.BlockWeight, 0);
}

TEST(OutcomeWeightsSplit, EmptyNetHasNoSaveOrMissAndTakesTheSetup) {
    SplitFixture fx(engine::Word::Balanced);
    Game& g = *fx.game;
    g.ice.ExtraAttacker[2] = g.ice.ExtraAttackerOnIce[2] = 1;
    g.weights.SetupWeight = 100;
    engine::SplitShot(fx.ctx);
    EXPECT_EQ(g.weights.SaveWeight, 0);
    EXPECT_EQ(g.weights.MissWeight, 0);
    EXPECT_EQ(g.weights.ShotWeight, 600);
    EXPECT_EQ(g.weights.SetupWeight, 0);
}

TEST(OutcomeWeightsSplit, OldShooterAndStickLessDefenders) {
    SplitFixture fx(engine::Word::Balanced);
    Game& g = *fx.game;
    g.Sides.SidePlayers[1][g.ice.ActingSlot].BaseYear = 1950;
    engine::SplitShot(fx.ctx);
    EXPECT_EQ(g.weights.BlockWeight, platform::RoundHalfEven(140 * 0.641));

    SplitFixture sticks(engine::Word::Balanced);
    sticks.game->marks.NoStick[2][13] = 1;
    engine::SplitShot(sticks.ctx);
    EXPECT_EQ(sticks.game->weights.BlockWeight, 112);  // 140 x 0.8
}

TEST(OutcomeWeightsSplit, ClearCallAlwaysClears) {
    SplitFixture fx(engine::Word::Clear);
    Game& g = *fx.game;
    g.weights.ClearWeight = 150;
    g.weights.PassWeight = 100;
    g.weights.PenaltyDefWeight = 20;
    engine::SplitShot(fx.ctx);
    EXPECT_EQ(g.weights.ClearWeight, 950);
    EXPECT_EQ(g.weights.ShotWeight, 0);
    EXPECT_EQ(g.weights.PassWeight, 0);
    EXPECT_EQ(g.weights.PenaltyDefWeight, 0);
}

// ---------------------------------------------------------------------------------------------
// Goal chance.

// The shooter's ratio sets a forward's percentage against 1.15 times the era's and anyone
// else's against 0.57 times. A shooter of 3 % in a 9.4 % era, with nothing else in play (no
// chosen position, no assists, a goalie at 65): the ratio band (q below 0.65, x 0.7), x 1.25,
// x 1.05 and x 1.12 follow.
TEST(OutcomeWeightsGoalChance, ShooterRatioOfForwardsAndOthers) {
    struct Case {
        int slot;  // 2 a centre, 13 a defenceman
        double expected;
    } cases[] = {{2, 0.03 / 1.15 * 0.7 * 1.25 * 1.05 * 1.12}, {13, 0.03 / 0.57 * 0.7 * 1.25 * 1.05 * 1.12}};
    for (const auto& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.ice.ActingSlot = c.slot;
        g.ice.ChosenSlot = 0;
        g.Sides.ShootingPct[1][c.slot] = 0.03;
        g.Sides.AssistsPer60[1][1][c.slot] = 0;
        g.Sides.SidePlayers[2][19].GoalieRating = 65;
        engine::ComputeGoalChance(fx.ctx);
        EXPECT_NEAR(g.weights.GoalChance, c.expected, 1e-12) << c.slot;
    }
}

// With no acting player the chance is only the goalie term, x 1.12 (playmaking) x 1.08 (a
// shooter's year of 0 counts as an early one).
TEST(OutcomeWeightsGoalChance, GoalieTermWithoutAShooter) {
    struct Case {
        int rating;
        int playsGoal;
        bool emptyNet;
        double expected;
    } cases[] = {
        {95, 1, false, ((65 - 95) * 0.001 - 5 * 0.007) * 1.12 * 1.08},
        {65, 0, false, 0.15 * 1.12 * 1.08},
        {65, 1, true, (0 + 0.15) * 1.15},
    };
    for (const auto& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.ice.ActingSlot = 0;
        g.ice.ChosenSlot = 0;
        g.modes.AnalysisMode = 1;
        core::PlayerRecord& goalie = g.Sides.SidePlayers[2][19];
        goalie.GoalieRating = static_cast<std::uint8_t>(c.rating);
        goalie.PlaysGoal = static_cast<std::uint8_t>(c.playsGoal);
        goalie.Stats[0].Saves = 0;
        if (c.emptyNet) g.ice.ExtraAttacker[2] = g.ice.ExtraAttackerOnIce[2] = 1;
        engine::ComputeGoalChance(fx.ctx);
        EXPECT_NEAR(g.weights.GoalChance, c.expected, 1e-12) << c.rating;
    }
}

TEST(OutcomeWeightsGoalChance, AverageHistoricalEraBaseAndBounds) {
    DriverFixture fx;
    Game& g = *fx.game;
    fx.league.Rules.LeagueRules.GameEra = 1;
    g.driver.GoalieYears = {0, 1930, 1930};
    engine::ComputeGoalChance(fx.ctx);
    EXPECT_DOUBLE_EQ(g.driver.BaseGoalChance, 0.094);
    EXPECT_GE(g.weights.GoalChance, 0);
    EXPECT_LE(g.weights.GoalChance, 0.45);
    EXPECT_EQ(g.weights.ClearWeight, 20);  // even strength
    EXPECT_EQ(g.fight.FightCount, 1);
}

TEST(OutcomeWeightsGoalChance, TheShootersEraIsTheEraTheBaseChanceReads) {
    // The shooter is judged against the era the base chance reads, never against 1918/1919
    // (rule + 1918 for the blended and the average era rules, which name no year).
    struct Case {
        int rule;
        double shootPct;
    } cases[] = {{0, 0.096}, {1, 0.094}, {2, 0.12}};
    for (const Case& c : cases) {
        DriverFixture fx;
        for (auto& year : fx.era->Years) year.ProSavePct = 90.4;
        fx.era->forYear(1918).ProSavePct = 87.2;
        fx.era->forYear(1919).ProSavePct = 87.2;
        fx.era->forYear(1920).ProSavePct = 88.0;
        Game& g = *fx.game;
        fx.league.Rules.LeagueRules.GameEra = static_cast<std::uint8_t>(c.rule);
        g.driver.GoalieYears = {0, 2024, 2024};
        engine::ComputeGoalChance(fx.ctx);
        EXPECT_NEAR(g.driver.ShootPct, c.shootPct, 1e-12) << c.rule;
        EXPECT_NEAR(g.driver.BaseGoalChance, c.shootPct, 1e-12) << c.rule;
    }
}

// A calm neutral-zone shot by the centre (slot 2) at even strength: every era year saves
// 87.5 % (a share of 0.125 that binary numbers hold exactly), nobody trails, the goalie is
// rated 70 with no form and ordinary saves, and no roll is drawn. Each row changes what its
// step reads; the expected values were worked out from the written steps by hand.
struct GoalChanceCase {
    const char* what;
    double shootingPct;  // the shooter's goals per shot
    double shootingFactor = 1.0;
    double assistsPer60 = 0;
    int chosen = 0;  // on-ice position of the shooter; 0: no range step
    int spot = 0;    // his spot code (3 In, 4 Mid, 5 Out)
    int scoringOut = 5;
    int scoringIn = 5;
    int goals = 15;  // his real goals and shots on goal
    int shots = 150;
    bool collegeStats = false;  // his era share then is 0.09
    double expected = 0;
};

void runGoalChanceCases(const GoalChanceCase* begin, const GoalChanceCase* end) {
    for (const GoalChanceCase* c = begin; c != end; ++c) {
        DriverFixture fx;
        for (auto& year : fx.era->Years) year.ProSavePct = 87.5;
        Game& g = *fx.game;
        g.ice.ActingSlot = 2;
        g.ice.ChosenSlot = c->chosen;
        g.ice.SpotCodes = {};
        g.ice.SpotCodes[static_cast<std::size_t>(c->chosen)] = c->spot;
        g.calibration.ShootingFactor = c->shootingFactor;
        g.Sides.ShootingPct[1][2] = c->shootingPct;
        g.Sides.AssistsPer60[1][1][2] = c->assistsPer60;
        core::PlayerRecord& shooter = g.Sides.SidePlayers[1][2];
        shooter.ScoringOutRating = static_cast<std::uint8_t>(c->scoringOut);
        shooter.ScoringInRating = static_cast<std::uint8_t>(c->scoringIn);
        shooter.Stats[0].Goals = static_cast<std::int16_t>(c->goals);
        shooter.Stats[0].ShotsOnGoal = static_cast<std::int16_t>(c->shots);
        shooter.StatsKindFlag = std::string(c->collegeStats ? "C" : "");
        core::Dice untouched = fx.dice;
        engine::ComputeGoalChance(fx.ctx);
        EXPECT_NEAR(g.weights.GoalChance, c->expected, 1e-12) << c->what;
        EXPECT_EQ(fx.dice.Fraction(), untouched.Fraction()) << c->what;  // no roll drawn
    }
}

// The shooter's chance against the era's: q = his share / (era share x 1.15) for a forward.
constexpr double kForwardShare = 0.125 * 1.15;

TEST(OutcomeWeightsGoalChance, RatioToTheEraBandsAndTheirEdges) {
    const GoalChanceCase cases[] = {
        {.what = "q 1.5: x1.3",
         .shootingPct = 1.5 * kForwardShare,
         .shootingFactor = 2.0,
         .expected = 0.19499044687500006},
        {.what = "q 1.4 exactly: x1.3",
         .shootingPct = 1.4 * kForwardShare,
         .shootingFactor = 2.0,
         .expected = 0.18157164375},
        {.what = "q 1.3: x1.2",
         .shootingPct = 1.3 * kForwardShare,
         .shootingFactor = 2.0,
         .expected = 0.15473403750000006},
        {.what = "q 1.2 exactly: x1.2",
         .shootingPct = 1.2 * kForwardShare,
         .shootingFactor = 2.0,
         .expected = 0.14234745000000004},
        {.what = "q 1.0: unchanged",
         .shootingPct = 1.0 * kForwardShare,
         .shootingFactor = 2.0,
         .expected = 0.09692996250000002},
        {.what = "q 0.86: unchanged",
         .shootingPct = 0.86 * kForwardShare,
         .shootingFactor = 2.0,
         .expected = 0.08247894374999999},
        {.what = "q 0.85 exactly: x0.8",
         .shootingPct = 0.85 * kForwardShare,
         .shootingFactor = 2.0,
         .expected = 0.06389906250000003},
        {.what = "q 0.7: x0.8",
         .shootingPct = 0.7 * kForwardShare,
         .shootingFactor = 2.0,
         .expected = 0.051512475000000016},
        {.what = "q 0.65 exactly: x0.8",
         .shootingPct = 0.65 * kForwardShare,
         .shootingFactor = 2.0,
         .expected = 0.04738361250000002},
        {.what = "q 0.6: x0.7",
         .shootingPct = 0.6 * kForwardShare,
         .shootingFactor = 2.0,
         .expected = 0.037061456250000006},
    };
    for (double q : {1.5, 1.4, 1.3, 1.2, 1.0, 0.86, 0.85, 0.7, 0.65, 0.6})
        ASSERT_EQ(q * kForwardShare / kForwardShare, q);  // the edges are met exactly
    runGoalChanceCases(std::begin(cases), std::end(cases));
}

TEST(OutcomeWeightsGoalChance, PlaymakingBandsAndTheShootersOwnPercentage) {
    const GoalChanceCase cases[] = {
        {.what = "playmaking x0.1 below 0.09",
         .shootingPct = 0.085,
         .shootingFactor = 2.0,
         .assistsPer60 = 0.9,
         .expected = 0.037565639086956544},
        {.what = "playmaking x0.4 below 0.13",
         .shootingPct = 0.12,
         .shootingFactor = 2.0,
         .assistsPer60 = 0.9,
         .expected = 0.06717240417391307},
        {.what = "playmaking x0.7 below 0.19",
         .shootingPct = 0.15,
         .shootingFactor = 2.0,
         .assistsPer60 = 0.9,
         .expected = 0.10934527252173916},
        {.what = "playmaking x1.0 from 0.19",
         .shootingPct = 0.2,
         .shootingFactor = 2.0,
         .assistsPer60 = 0.9,
         .expected = 0.1773684104347827},
        {.what = "9 of 61: (p+2)/(e+2)",
         .shootingPct = kForwardShare,
         .goals = 9,
         .shots = 60,
         .expected = 0.2022746366441659},
        {.what = "50 shots: too few",
         .shootingPct = kForwardShare,
         .goals = 8,
         .shots = 50,
         .expected = 0.20015152500000002},
        {.what = "51 shots: enough",
         .shootingPct = kForwardShare,
         .goals = 8,
         .shots = 51,
         .expected = 0.20286851402714934},
        {.what = "p/e exactly 1.1: unchanged",
         .shootingPct = kForwardShare,
         .goals = 11,
         .shots = 79,
         .expected = 0.20015152500000002},
        {.what = "p/e 1.2",
         .shootingPct = kForwardShare,
         .goals = 12,
         .shots = 79,
         .expected = 0.20250624882352944},
    };
    runGoalChanceCases(std::begin(cases), std::end(cases));
}

TEST(OutcomeWeightsGoalChance, RangeCandidatesStyleAndLimits) {
    const GoalChanceCase cases[] = {
        {.what = "in close",
         .shootingPct = kForwardShare,
         .chosen = 2,
         .spot = 3,
         .expected = 0.26616667750000006},
        {.what = "middle", .shootingPct = kForwardShare, .chosen = 2, .spot = 4, .expected = 0.1391060675},
        {.what = "outside",
         .shootingPct = kForwardShare,
         .chosen = 2,
         .spot = 5,
         .expected = 0.08606818625000001},
        {.what = "outside shooter, in close",
         .shootingPct = kForwardShare,
         .chosen = 2,
         .spot = 3,
         .scoringOut = 9,
         .scoringIn = 1,
         .expected = 0.25016667750000005},
        {.what = "outside shooter, middle",
         .shootingPct = kForwardShare,
         .chosen = 2,
         .spot = 4,
         .scoringOut = 9,
         .scoringIn = 1,
         .expected = 0.13206818625},
        {.what = "outside shooter, outside",
         .shootingPct = kForwardShare,
         .chosen = 2,
         .spot = 5,
         .scoringOut = 9,
         .scoringIn = 1,
         .expected = 0.10206818625000001},
        {.what = "inside shooter, in close",
         .shootingPct = kForwardShare,
         .chosen = 2,
         .spot = 3,
         .scoringOut = 1,
         .scoringIn = 9,
         .expected = 0.2821666775000001},
        {.what = "inside shooter, middle",
         .shootingPct = kForwardShare,
         .chosen = 2,
         .spot = 4,
         .scoringOut = 1,
         .scoringIn = 9,
         .expected = 0.14710606750000002},
        {.what = "inside shooter, outside",
         .shootingPct = kForwardShare,
         .chosen = 2,
         .spot = 5,
         .scoringOut = 1,
         .scoringIn = 9,
         .expected = 0.07006818625000001},
        // Limits against the shooter's era share e (0.09 with college statistics).
        {.what = "in close: at least 1.2e",
         .shootingPct = 0.05,
         .shootingFactor = 2.0,
         .chosen = 2,
         .spot = 3,
         .collegeStats = true,
         .expected = 0.108},
        {.what = "middle: at least 0.8e",
         .shootingPct = 0.05,
         .shootingFactor = 2.0,
         .chosen = 2,
         .spot = 4,
         .collegeStats = true,
         .expected = 0.072},
        {.what = "outside: at least 0.1e",
         .shootingPct = 0.05,
         .shootingFactor = 2.0,
         .chosen = 2,
         .spot = 5,
         .collegeStats = true,
         .expected = 0.009},
        {.what = "in close 3.67e rises to 3.8e",
         .shootingPct = 0.2,
         .shootingFactor = 1.3,
         .chosen = 2,
         .spot = 3,
         .collegeStats = true,
         .expected = 0.342},
        {.what = "in close 3.44e stays",
         .shootingPct = 0.2,
         .shootingFactor = 1.4,
         .chosen = 2,
         .spot = 3,
         .collegeStats = true,
         .expected = 0.30989158782608706},
        {.what = "middle: at most 2.3e",
         .shootingPct = 0.3,
         .chosen = 2,
         .spot = 4,
         .collegeStats = true,
         .expected = 0.207},
        {.what = "outside: at most 0.95e",
         .shootingPct = 0.3,
         .chosen = 2,
         .spot = 5,
         .collegeStats = true,
         .expected = 0.0855},
    };
    runGoalChanceCases(std::begin(cases), std::end(cases));
}

// ---------------------------------------------------------------------------------------------
// Era penalty factor and penalty weights.

TEST(OutcomeWeightsPenalties, EraFactorUnderTheAverageEra) {
    DriverFixture fx;
    Game& g = *fx.game;
    fx.league.Rules.LeagueRules.GameEra = 1;
    g.modes.AnalysisMode = 1;
    engine::ComputeEraPenaltyFactor(fx.ctx);
    const double r = 24 / (2.8 / 0.094);
    EXPECT_NEAR(g.calibration.PenaltyEraFactor, std::pow(1 / r, 1.4), 1e-12);
    EXPECT_DOUBLE_EQ(g.calibration.EraShotsPerGame, 1.0);
}

// Small dressed rosters of an early puck-side season take 15 % off the era penalty factor; two
// early teams (both of them) add half. The rolls are 15 + d2 and 1960 + d10, so a limit of 15
// and a year of 1950 always pass and 99 and 2000 never do.
TEST(OutcomeWeightsPenalties, SmallRostersAndTwoEarlyTeams) {
    struct Case {
        int visitorYear, homeYear, defendingLimit;
        double factor;
    } cases[] = {{2000, 2000, 99, 1.0}, {1950, 1950, 99, 1.5},        {1950, 2000, 99, 1.0},
                 {2000, 1950, 99, 1.0}, {1950, 1950, 15, 0.85 * 1.5}, {2000, 2000, 15, 1.0},
                 {1950, 2000, 15, 0.85}};
    auto factorFor = [](const Case& c) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.modes.AnalysisMode = 1;  // no random boosts
        fx.league.Teams[1].SeasonYear = static_cast<std::int16_t>(c.visitorYear);
        fx.league.Teams[2].SeasonYear = static_cast<std::int16_t>(c.homeYear);
        g.Sides.DressedSkaterLimit[2] = static_cast<std::int16_t>(c.defendingLimit);
        engine::ComputeEraPenaltyFactor(fx.ctx);
        return g.calibration.PenaltyEraFactor;
    };
    const double plain = factorFor(cases[0]);
    for (const Case& c : cases)
        EXPECT_NEAR(factorFor(c) / plain, c.factor, 1e-12)
            << c.visitorYear << " " << c.homeYear << " " << c.defendingLimit;
}

// A game whose era figures change between plays (here the league's era rule) gets the factor of
// the new figures, the same as a game that had them from the start.
TEST(OutcomeWeightsPenalties, EraFactorFollowsAChangeWithinTheGame) {
    auto prepared = [](DriverFixture& fx, int era) {
        Game& g = *fx.game;
        g.modes.AnalysisMode = 1;  // no random boosts
        fx.league.Teams[1].SeasonYear = 2000;
        fx.league.Teams[2].SeasonYear = 2000;
        g.Sides.DressedSkaterLimit[2] = 99;
        fx.league.Rules.LeagueRules.GameEra = era;
    };
    DriverFixture fresh;
    prepared(fresh, 0);
    engine::ComputeEraPenaltyFactor(fresh.ctx);

    DriverFixture changed;
    prepared(changed, 1);
    engine::ComputeEraPenaltyFactor(changed.ctx);
    const double before = changed.game->calibration.PenaltyEraFactor;
    prepared(changed, 0);
    engine::ComputeEraPenaltyFactor(changed.ctx);
    EXPECT_NE(before, fresh.game->calibration.PenaltyEraFactor);
    EXPECT_EQ(changed.game->calibration.PenaltyEraFactor, fresh.game->calibration.PenaltyEraFactor);
}

TEST(OutcomeWeightsPenalties, EraWithoutGoalsKeepsTheFactorFinite) {
    DriverFixture fx;
    for (int y = core::EraTable::kFirstYear; y <= core::EraTable::kLastFileYear; ++y) fx.era->forYear(y) = {};
    fx.game->modes.AnalysisMode = 1;
    engine::ComputeEraPenaltyFactor(fx.ctx);
    EXPECT_TRUE(std::isfinite(fx.game->calibration.PenaltyEraFactor));
}

TEST(OutcomeWeightsPenalties, SkippedInTheAttackingSituationsAndBoundedOtherwise) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.flow.PlaySituation = engine::Word::Rush;
    engine::ComputePenaltyWeights(fx.ctx);
    EXPECT_EQ(g.weights.PenaltyDefWeight, 0);

    g.flow.PlaySituation = engine::Word::NeutralZone;
    g.modes.AnalysisMode = 1;
    g.calibration.PenaltyEraFactor = 40;  // absurd era: the puck side's weight still stops at 25
    engine::ComputePenaltyWeights(fx.ctx);
    EXPECT_EQ(g.weights.PenaltyOffWeight, 25);
    EXPECT_GT(g.weights.PenaltyDefWeight, 0);

    // Uneven strength never leaves the defending side's weight at 0.
    g.calibration.PenaltyEraFactor = 0;
    g.ice.SkatersOnIce[2] = 4;
    g.calibration.PenaltyRateFactor = 100;
    engine::ComputePenaltyWeights(fx.ctx);
    EXPECT_GE(g.weights.PenaltyDefWeight, 1);
}

// Three of the defending team's players in the box cut its weight to 0.3, four to 0.1; a player
// of another team and the spare slots beyond the roster do not count, one second left does.
TEST(OutcomeWeightsPenalties, DefendersInTheBoxCutTheDefendingWeight) {
    struct Case {
        const char* what;
        std::vector<int> slots;  // boxed slots of the defending side
        double factor;
        bool lastSecond = false;  // every boxed player has one second left
    } cases[] = {
        {"two in the box", {3, 14}, 1.0},
        {"three, one with a second left", {3, 14, 15}, 0.3},
        {"four", {3, 14, 15, 5}, 0.1},
        {"three, one of them of another team", {3, 14, 7}, 1.0},
        {"two and the spare slots", {3, 14, 0, core::kSideSlots + 1}, 1.0},
        {"three, each with a second left", {3, 14, 15}, 0.3, true},
    };
    auto weightFor = [](const std::vector<int>& slots, bool lastSecond) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.flow.PlaySituation = engine::Word::NeutralZone;
        g.modes.AnalysisMode = 1;              // no random steps
        g.calibration.PenaltyEraFactor = 1.0;  // below 1.3: the box step applies alone
        g.marks.UnitDiscipline[2] = 5.75;      // a discipline factor of exactly 1
        g.Sides.SidePlayers[2][7].TeamNumber = 9;
        for (int slot : slots)
            g.box.PenaltyBoxSeconds[2][static_cast<std::size_t>(slot)] = lastSecond ? 1 : 120;
        if (slots.size() >= 3) g.box.PenaltyBoxSeconds[2][static_cast<std::size_t>(slots[2])] = 1;
        engine::ComputePenaltyWeights(fx.ctx);
        return g.weights.PenaltyDefWeight;
    };
    const int free = weightFor({}, false);
    ASSERT_GT(free, 10);
    for (const Case& c : cases)
        EXPECT_EQ(weightFor(c.slots, c.lastSecond), engine::play::RoundWeight(free * c.factor)) << c.what;
}

// ---------------------------------------------------------------------------------------------
// Final gating and bands.

TEST(OutcomeWeightsGating, LeagueRulesOnPenalties) {
    struct Case {
        int minors, majors;
        int def, off, both;
    } cases[] = {{0, 0, 0, 0, 0}, {1, 0, 45, 18, 0}, {0, 1, 5, 2, 0}, {1, 1, 50, 20, 6}};
    for (const auto& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        fx.league.Rules.LeagueRules.MinorPenalties = static_cast<std::uint8_t>(c.minors);
        fx.league.Rules.LeagueRules.MajorPenalties = static_cast<std::uint8_t>(c.majors);
        g.clock.PeriodSecondsLeft = 600;
        g.clock.CurrentPeriod = 2;
        g.weights.PenaltyDefWeight = 50;
        g.weights.PenaltyOffWeight = 20;
        g.weights.PenaltyBothWeight = 6;
        engine::ApplyFinalGating(fx.ctx);
        EXPECT_EQ(g.weights.PenaltyDefWeight, c.def) << c.minors << c.majors;
        EXPECT_EQ(g.weights.PenaltyOffWeight, c.off);
        EXPECT_EQ(g.weights.PenaltyBothWeight, c.both);
    }
}

TEST(OutcomeWeightsGating, NoPenaltyOrFightInTheLastSeconds) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.clock.CurrentPeriod = 2;
    g.clock.PeriodSecondsLeft = 19;
    g.weights.PenaltyDefWeight = g.weights.PenaltyOffWeight = g.weights.PenaltyBothWeight = 30;
    g.weights.FightWeight = 10;
    engine::ApplyFinalGating(fx.ctx);
    EXPECT_EQ(g.weights.PenaltyDefWeight + g.weights.PenaltyOffWeight + g.weights.PenaltyBothWeight +
                  g.weights.FightWeight,
              0);
}

TEST(OutcomeWeightsGating, ShootingAtAnEmptyNetFromTheNeutralZone) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.clock.CurrentPeriod = 2;
    g.clock.PeriodSecondsLeft = 600;
    g.flow.PlayCall = engine::Word::Shoot;
    g.ice.ExtraAttacker[2] = g.ice.ExtraAttackerOnIce[2] = 1;
    g.weights.GoalChance = 0.5;
    g.weights.ShotWeight = 321;
    engine::ApplyFinalGating(fx.ctx);
    EXPECT_EQ(g.weights.ShotWeight, 900);
    EXPECT_EQ(g.weights.GoalWeight, 450);
    EXPECT_EQ(g.weights.BlockWeight, 90);
    EXPECT_EQ(g.weights.MissWeight, 360);
}

// From the defensive zone the goal weight is stored (rounded) before it is cut to 40 %: a shot
// weight of 800 at 0.23575 is 188.6, stored as 189, and 75.6 then rounds up to 76 (one rounding
// of 75.44 would give 75).
TEST(OutcomeWeightsGating, EmptyNetShotFromEitherZoneRoundsEachStep) {
    struct Case {
        engine::Word situation;
        double chance;
        int shot, goal, block, miss;
    };
    const Case cases[] = {
        {engine::Word::DefenseZone, 0.23575, 800, 76, 145, 579},
        {engine::Word::DefenseZone, 0.5, 800, 160, 128, 512},
        {engine::Word::NeutralZone, 0.23575, 900, 212, 138, 550},
    };
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.clock.CurrentPeriod = 2;
        g.clock.PeriodSecondsLeft = 600;
        g.flow.PlaySituation = c.situation;
        g.flow.PlayCall = engine::Word::Shoot;
        g.ice.ExtraAttacker[2] = g.ice.ExtraAttackerOnIce[2] = 1;
        g.weights.GoalChance = c.chance;
        g.weights.ShotWeight = 321;
        engine::ApplyFinalGating(fx.ctx);
        SCOPED_TRACE(std::string(engine::Text(c.situation)) + " " + std::to_string(c.chance));
        EXPECT_EQ(g.weights.ShotWeight, c.shot);
        EXPECT_EQ(g.weights.GoalWeight, c.goal);
        EXPECT_EQ(g.weights.BlockWeight, c.block);
        EXPECT_EQ(g.weights.MissWeight, c.miss);
    }
}

// The turnover weight is what the other bands leave (offsides and fights aside); a certain shot
// leaves no clear, and a breakaway shoots at least 950 times in 1000.
TEST(OutcomeWeightsBands, TurnoverRemainderAndRushFloor) {
    struct Case {
        engine::Word situation, rushType;
        int shot, clear;
        int wantShot, wantClear, wantTurnover;
    } cases[] = {
        {engine::Word::NeutralZone, engine::Word::Rush2On1, 1000, 150, 1000, 0, -120},
        {engine::Word::NeutralZone, engine::Word::Rush2On1, 999, 150, 999, 150, -269},
        {engine::Word::Rush, engine::Word::Rush1On0, 600, 0, 950, 0, 280},
        {engine::Word::Rush, engine::Word::Rush2On1, 600, 0, 600, 0, 280},
    };
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.flow.PlaySituation = c.situation;
        g.flow.RushType = c.rushType;
        g.weights.ShotWeight = c.shot;
        g.weights.ClearWeight = c.clear;
        g.weights.SetupWeight = 50;
        g.weights.PenaltyDefWeight = 30;
        g.weights.PenaltyOffWeight = 10;
        g.weights.PenaltyBothWeight = 5;
        g.weights.PassWeight = 25;
        g.weights.OffsidesWeight = 68;
        g.weights.FightWeight = 3;
        engine::FinishTurnoverWeight(fx.ctx);
        EXPECT_EQ(g.weights.ShotWeight, c.wantShot) << c.shot;
        EXPECT_EQ(g.weights.ClearWeight, c.wantClear) << c.shot;
        EXPECT_EQ(g.weights.TurnoverWeight, c.wantTurnover) << c.shot;
    }
}

TEST(OutcomeWeightsBands, FightTakesTheStartOfThePassBand) {
    engine::PlayWeights w;
    w.SetupWeight = 10;
    w.PenaltyDefWeight = 20;
    w.PenaltyOffWeight = 10;
    w.PenaltyBothWeight = 0;
    w.FightWeight = 5;
    w.PassWeight = 300;
    DriverFixture fx;
    Game& g = *fx.game;
    g.weights = w;
    engine::BuildBands(fx.ctx);
    EXPECT_EQ(g.weights.PenaltyBothWeight, 40);
    EXPECT_EQ(g.weights.FightWeight, 45);
    EXPECT_EQ(g.weights.PassWeight, 340);
    for (int roll = 41; roll <= 45; ++roll)
        EXPECT_EQ(engine::BandOf(g.weights, roll), engine::DrawBand::Fight);
    for (int roll = 46; roll <= 340; ++roll)
        EXPECT_EQ(engine::BandOf(g.weights, roll), engine::DrawBand::Pass);
    EXPECT_EQ(engine::BandOf(g.weights, 341), engine::DrawBand::Turnover);
}

// A double minor served by a side's own player while the sides' skaters differ takes the penalty
// and fight bands away; the same code at a slot not of the side's team, another kind of penalty
// or even strength leave them.
TEST(OutcomeWeightsBands, DoubleMinorInTheBoxAtUnevenStrength) {
    struct Case {
        int side, slot, kind, defendingSkaters;
        bool zeroed;
    } cases[] = {{2, 13, 5, 4, true},  {1, 3, 5, 4, true},   {2, 21, 5, 4, false},
                 {2, 13, 1, 4, false}, {2, 13, 5, 5, false}, {2, 50, 5, 4, false}};
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.weights.SetupWeight = 10;
        g.weights.PenaltyDefWeight = 20;
        g.weights.PenaltyOffWeight = 10;
        g.weights.FightWeight = 5;
        g.weights.PassWeight = 300;
        g.ice.SkatersOnIce[2] = c.defendingSkaters;
        g.box.PenaltyKindCode[c.side][c.slot] = c.kind;
        engine::BuildBands(fx.ctx);
        EXPECT_EQ(g.weights.FightWeight, c.zeroed ? 10 : 45) << c.side << " " << c.slot << " " << c.kind;
    }
}

TEST(OutcomeWeightsBands, FaceoffSetPlayAndPulledGoalies) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.marks.FaceoffDrawShot = 1;
    g.weights.ClearWeight = 100;
    g.weights.OffsidesWeight = 50;
    g.ice.ExtraAttacker[1] = 1;  // the puck side's goalie is pulled: no clear band
    g.ice.ExtraAttacker[2] = 1;
    g.flow.PlayCall = engine::Word::Shoot;  // against a pulled goalie: no offside band
    engine::BuildBands(fx.ctx);
    EXPECT_EQ(g.weights.SetupWeight, 1000);
    EXPECT_EQ(g.weights.ClearWeight, g.weights.MissWeight);
    EXPECT_EQ(g.weights.OffsidesWeight, g.weights.ClearWeight);
}

// ---------------------------------------------------------------------------------------------
// The whole weight computation.

TEST(OutcomeWeightsAll, EveryStageLeavesUsableWeights) {
    engine::Word situations[] = {engine::Word::NeutralZone, engine::Word::DefenseZone,
                                 engine::Word::OffenseZone, engine::Word::OffenseShooter,
                                 engine::Word::Rush,        engine::Word::FaceoffCenter1};
    engine::Word calls[] = {engine::Word::Balanced,  engine::Word::Safe,      engine::Word::Aggressive,
                            engine::Word::DumpChase, engine::Word::SkatePass, engine::Word::Clear,
                            engine::Word::Shoot,     engine::Word::Pass,      engine::Word::Penetrate,
                            engine::Word::Retreat};
    DriverFixture fx;
    Game& g = *fx.game;
    g.marks.RushJoiners = {0, 1, 1, 1, 0, 0, 0};
    g.flow.RushType = engine::Word::Rush3On2;
    for (engine::Word s : situations)
        for (engine::Word c : calls)
            for (int analysis = 0; analysis <= 1; ++analysis) {
                g.flow.PlaySituation = s;
                g.flow.PlayCall = c;
                g.modes.AnalysisMode = analysis;
                engine::ComputeOutcomeWeights(fx.ctx);
                EXPECT_TRUE(std::isfinite(g.weights.GoalChance)) << s << " " << c;
                if (analysis == 1) continue;  // the grid shows the plain, ungated weights
                engine::ApplyFinalGating(fx.ctx);
                EXPECT_GE(g.weights.ShotWeight, 0) << s << " " << c;
                EXPECT_GE(g.weights.GoalWeight, 0) << s << " " << c;
                EXPECT_GE(g.weights.SaveWeight, 0) << s << " " << c;
                EXPECT_LE(g.weights.ShotWeight, 1300) << s << " " << c;
                EXPECT_GE(g.weights.ToDefenseShare + g.weights.ToNeutralShare + g.weights.ToRushShare, 0);
                EXPECT_LE(g.weights.ToDefenseShare + g.weights.ToNeutralShare + g.weights.ToRushShare,
                          1 + 1e-12);
            }
}

}  // namespace
