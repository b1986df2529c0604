// The outcome weights of a shot: its split into goal, save, miss and block, and the goal chance
// by the shooter, the goalie and the era.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/driver/OutcomeWeights.h"
#include "engine/driver/PlayDraw.h"
#include "engine/game/OnIce.h"
#include "platform/Numbers.h"
#include "tests/engine/driver/PlayDriverFixture.h"
#include "tests/support/DicePlace.h"

namespace {

using engine::Game;
using pelvane::test::DriverFixture;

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
// rated 70 with no form and ordinary saves, and no roll is drawn but the late clock's. Each row changes what
// its step reads; the expected values were worked out from the written steps by hand.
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
        const core::Dice before = fx.dice;
        engine::ComputeGoalChance(fx.ctx);
        EXPECT_NEAR(g.weights.GoalChance, c->expected, 1e-12) << c->what;
        EXPECT_EQ(pelvane::test::DrawsBetween(before, fx.dice), 1) << c->what;  // the clock's die alone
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
// The shot bands by manpower and under a shot call.

// The same attempt from the middle (spot 4) at each manpower edge: the edge scales the on-target
// and the miss shares, and the draw reads the four bands. Shot weight 500, goal chance 0.1;
// worked out from the written steps (every store rounded, halves to even).
TEST(OutcomeWeightsSplit, TheManpowerEdgeMovesTheAttemptsBetweenTheBands) {
    struct Case {
        int puckSkaters, defendingSkaters;
        int goal, save, miss, block;
    } cases[] = {
        {5, 5, 29, 242, 117, 146},  // 0: on target x1.1
        {5, 4, 24, 188, 118, 221},  // +1: x0.9, misses x0.8 (117.504)
        {5, 3, 21, 162, 113, 265},  // +2: x0.8, misses x0.7 (317 x 0.357 = 113.169)
        {4, 5, 32, 268, 112, 114},  // -1: x1.2, misses x1.1
        {3, 5, 32, 268, 112, 114},  // -2: as -1
    };
    for (const Case& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.modes.AnalysisMode = 1;
        g.ice.SkatersOnIce = {0, c.puckSkaters, c.defendingSkaters};
        g.ice.SpotCodes[static_cast<std::size_t>(g.ice.ChosenSlot)] = 4;
        g.weights.ShotWeight = 500;
        g.weights.GoalChance = 0.1;
        g.marks.ShotZone = 2;
        engine::ComputeShotShares(fx.ctx);
        engine::SplitShot(fx.ctx);
        const std::string edge = std::to_string(c.puckSkaters) + " on " + std::to_string(c.defendingSkaters);
        EXPECT_EQ(g.weights.GoalWeight, c.goal) << edge;
        EXPECT_EQ(g.weights.SaveWeight, c.save) << edge;
        EXPECT_EQ(g.weights.MissWeight, c.miss) << edge;
        EXPECT_EQ(g.weights.BlockWeight, c.block) << edge;
    }
}

// A shot call makes the shot weight exactly 1000: what the analysis grid shows then is shot
// bands and nothing else, no pass, penalty, clear or offside.
TEST(OutcomeWeightsSplit, AShootCallLeavesOnlyTheShotBands) {
    for (engine::Word situation : {engine::Word::NeutralZone, engine::Word::OffenseZone}) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.modes.AnalysisMode = 1;
        g.flow.PlaySituation = situation;
        g.flow.PlayCall = engine::Word::Shoot;
        engine::ComputeOutcomeWeights(fx.ctx);
        const int situationNumber = static_cast<int>(situation);
        ASSERT_EQ(g.weights.ShotWeight, 1000) << situationNumber;
        EXPECT_EQ(g.weights.PassWeight, 0) << situationNumber;
        EXPECT_EQ(g.weights.PenaltyDefWeight + g.weights.PenaltyOffWeight + g.weights.PenaltyBothWeight, 0)
            << situationNumber;
        EXPECT_EQ(g.weights.ClearWeight, 0) << situationNumber;
        EXPECT_EQ(g.weights.OffsidesWeight, 0) << situationNumber;
        EXPECT_GT(g.weights.GoalWeight + g.weights.SaveWeight + g.weights.MissWeight + g.weights.BlockWeight,
                  0)
            << situationNumber;
    }
}

}  // namespace

namespace {

// The late-clock die (under 360 plus a die of 360) of the goal chance and of the shot weight's
// trailing step is rolled in every period, whatever the score. With no shooter's position the
// goal chance rolls no other die, and the shot weight only its last-seconds die.
TEST(OutcomeWeightsLateClock, TheClockDieIsRolledWhateverThePeriodAndTheScore) {
    struct Case {
        const char* what;
        int period, secondsLeft, own, other;
    };
    const Case cases[] = {
        {"first period, tied", 1, 700, 0, 0},
        {"last period, leading, ten seconds left", 3, 10, 2, 1},
        {"last period, trailing, ten seconds left", 3, 10, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pelvane::test::DriverFixture fx;
        engine::Game& g = *fx.game;
        g.clock.CurrentPeriod = c.period;
        g.clock.PeriodSecondsLeft = c.secondsLeft;
        g.score.SideScores = {0, c.own, c.other};
        g.flow.PlaySituation = engine::Word::NeutralZone;
        g.ice.ActingSlot = 0;
        g.ice.ChosenSlot = 0;
        g.ice.SpotCodes = {};
        std::uint64_t before = fx.ctx.dice.Draws();
        engine::ComputeGoalChance(fx.ctx);
        EXPECT_EQ(fx.ctx.dice.Draws() - before, 1u);
        g.weights.ShotWeight = 500;
        before = fx.ctx.dice.Draws();
        engine::CorrectShotWeight(fx.ctx);
        EXPECT_EQ(fx.ctx.dice.Draws() - before, 2u);
    }
}

}  // namespace
