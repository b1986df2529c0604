#include <gtest/gtest.h>

#include <cmath>

#include "engine/OutcomeWeights.h"
#include "engine/PlayDraw.h"
#include "platform/Numbers.h"
#include "tests/engine/PlayDriverFixture.h"

namespace {

using engine::Game;
using pelvane::test::DriverFixture;

// ---------------------------------------------------------------------------------------------
// Offensive zone and shooter situations.

struct PassCase {
    const char* situation;
    const char* call;
    int passing;
    int puckSkaters;
    int defendingSkaters;
    int defendingExtraAttackerOn;
    int expectedPass;
};

TEST(OutcomeWeightsOffenseZone, PassAndRetreatWeights) {
    const PassCase cases[] = {
        {"OFFENSE-ZONE", "PASS", 5, 5, 5, 0, 800},
        {"OFFENSE-ZONE", "PASS", 9, 5, 3, 0, 950},  // 550 + 450 + 300 = 1300, at most 950
        {"OFFENSE-ZONE", "PASS", 0, 5, 5, 0, 550},
        {"OFFENSE-ZONE", "RETREAT", 5, 5, 5, 0, 700},
        {"OFFENSE-ZONE", "RETREAT", 5, 5, 4, 0, 800},
        {"OFFENSE-ZONE", "RETREAT", 5, 5, 3, 0, 900},
        // Four against four plus an extra attacker: -1 in the effective difference, no bonus ...
        {"OFFENSE-ZONE", "PASS", 0, 4, 4, 1, 550},
        // ... but +1 in the manpower edge of the shooter situation.
        {"OFFENSE-SHOOTER", "PASS", 0, 4, 4, 1, 850},
    };
    for (const PassCase& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.PlaySituation = c.situation;
        g.PlayCall = c.call;
        g.Sides.SidePlayers[1][g.ActingSlot].PassingRating = static_cast<std::uint8_t>(c.passing);
        g.SkatersOnIce[1] = c.puckSkaters;
        g.SkatersOnIce[2] = c.defendingSkaters;
        g.ExtraAttacker[2] = c.defendingExtraAttackerOn;
        g.ExtraAttackerOnIce[2] = c.defendingExtraAttackerOn;
        engine::SetOffenseZoneWeights(fx.ctx);
        EXPECT_EQ(g.PassWeight, c.expectedPass) << c.situation << " " << c.call << " rating " << c.passing;
    }
}

TEST(OutcomeWeightsOffenseZone, PenetrateGoalChance) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.PlaySituation = "OFFENSE-SHOOTER";
    g.PlayCall = "PENETRATE";
    g.CoveringDefenderSlot = 13;
    g.Sides.SidePlayers[2][13].DefenseRating = 80;
    g.AnalysisMode = 1;  // no roll: the plain formula
    g.GoalChance = 0.094;
    engine::SetOffenseZoneWeights(fx.ctx);
    EXPECT_NEAR(g.GoalChance, 0.1087, 1e-12);
    EXPECT_EQ(g.ShotWeight, 600);
    EXPECT_EQ(g.PassWeight, 0);

    // In a real play one roll in four raises it by 40 %, one in four cuts it to 60 % (0.0652).
    g.AnalysisMode = 0;
    int high = 0, low = 0, same = 0;
    const int n = 40000;
    for (int i = 0; i < n; ++i) {
        g.GoalChance = 0.094;
        engine::SetOffenseZoneWeights(fx.ctx);
        if (std::abs(g.GoalChance - 0.1087 * 1.4) < 1e-9)
            ++high;
        else if (std::abs(g.GoalChance - 0.06522) < 1e-9)
            ++low;
        else if (std::abs(g.GoalChance - 0.1087) < 1e-9)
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
        g.PlaySituation = "RUSH";
        g.RushType = "1-0";
        g.PlayCall = "SHOOT";
        g.ManualEntry = 1;  // the shooter stands
        g.ActingSlot = c.shooterSlot;
        g.BaseGoalChance = 0.1;
        g.Sides.SidePlayers[2][19].GoalieRating = 65;
        engine::SetRushWeights(fx.ctx);
        EXPECT_NEAR(g.GoalChance, c.expected, 1e-12);
        EXPECT_EQ(g.ShotWeight, 995);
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
        g.PlaySituation = "RUSH";
        g.RushType = "2-1";
        g.ManualEntry = 1;
        g.BaseGoalChance = 0.01;
        core::PlayerRecord& goalie = g.Sides.SidePlayers[2][19];
        goalie.GoalieRating = static_cast<std::uint8_t>(c.rating);
        goalie.PlaysGoal = static_cast<std::uint8_t>(c.plays);
        goalie.ConsecutiveGoalieGames = static_cast<std::int16_t>(c.consecutiveOver);
        goalie.ConsecutiveGoalieLimit = 0;
        engine::SetRushWeights(fx.ctx);
        EXPECT_NEAR(g.GoalChance, 0.094 + c.expectedTerm + 0.1, 1e-12) << c.rating;
    }
}

TEST(OutcomeWeightsRush, PassOnABreakawayIsRaisedToTheFloor) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.PlaySituation = "RUSH";
    g.RushType = "1-0";
    g.PlayCall = "PASS";
    g.ManualEntry = 1;
    engine::SetRushWeights(fx.ctx);
    EXPECT_EQ(g.ShotWeight, 0);
    EXPECT_EQ(g.SetupWeight, 700);
    engine::FinishTurnoverWeight(fx.ctx);
    EXPECT_EQ(g.ShotWeight, 950);

    g.ShotWeight = 600;
    engine::FinishTurnoverWeight(fx.ctx);
    EXPECT_EQ(g.ShotWeight, 950);
}

TEST(OutcomeWeightsRush, ShooterIsARushingSkaterWithAStick) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.PlaySituation = "RUSH";
    g.RushType = "2-1";
    g.RushJoiners = {0, 1, 1, 0, 0, 0, 0};
    g.NoStick[1][2] = 1;
    for (int i = 0; i < 300; ++i) {
        engine::SetRushWeights(fx.ctx);
        ASSERT_TRUE(g.ChosenSlot == 1 || g.ChosenSlot == 2);
        ASSERT_EQ(g.ActingSlot, g.OnIceSlots[1][g.ChosenSlot]);
        EXPECT_FALSE(g.ActingPlayerName.empty());
    }
    // Nobody rushing and nobody with a stick still ends with a shooter.
    g.RushJoiners = {};
    g.NoStick[1].fill(1);
    engine::SetRushWeights(fx.ctx);
    EXPECT_GE(g.ChosenSlot, 1);
}

// ---------------------------------------------------------------------------------------------
// Neutral and defensive zones.

TEST(OutcomeWeightsZone, BaseWeightsAndCalls) {
    struct Case {
        const char* call;
        int puckSkaters;
        int defendingSkaters;
        int setup, shot, clear;
    } cases[] = {
        {"BALANCED", 5, 5, 195, 350, 150},
        {"SHOOT", 5, 5, 0, 1000, 0},
        {"DUMP/CHASE", 4, 5, 0, 30, 400},
        {"DUMP/CHASE", 3, 5, 0, 10, 300},
        {"CLEAR", 5, 5, 0, 0, 990},
        {"CLEAR", 5, 4, 0, 0, 150},
        {"SAFE", 5, 5, 88, 158, 225},
        // 5 on 3 with the carrier's era at 17.8 % on the power play: 350 + 180 + 250.
        {"BALANCED", 5, 3, 475, 780, 150},
    };
    for (const auto& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.AnalysisMode = 1;
        g.PotentialApplies = 1;
        g.PlayPotential = 6.5;
        g.PlayCall = c.call;
        g.Sides.SidePlayers[1][g.ActingSlot].BaseYear = 1990;
        g.SkatersOnIce[1] = c.puckSkaters;
        g.SkatersOnIce[2] = c.defendingSkaters;
        engine::SetZoneWeights(fx.ctx);
        EXPECT_EQ(g.SetupWeight, c.setup) << c.call << " " << c.puckSkaters << "-" << c.defendingSkaters;
        EXPECT_EQ(g.ShotWeight, c.shot) << c.call;
        EXPECT_EQ(g.ClearWeight, c.clear) << c.call;
    }
}

TEST(OutcomeWeightsZone, EmptyDefendingNetAndLateTrailingComputer) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.AnalysisMode = 1;
    g.ExtraAttacker[2] = g.ExtraAttackerOnIce[2] = 1;
    g.SkatersOnIce[2] = 4;  // four and the extra attacker: level with the puck side
    engine::SetZoneWeights(fx.ctx);
    EXPECT_EQ(g.ShotWeight, 700);
    EXPECT_EQ(g.SetupWeight, 50);
    // Five against five and the extra attacker: the puck side is behind, so no set-up.
    g.SkatersOnIce[2] = 5;
    engine::SetZoneWeights(fx.ctx);
    EXPECT_EQ(g.ShotWeight, 700);
    EXPECT_EQ(g.SetupWeight, 0);

    DriverFixture late;
    Game& h = *late.game;
    h.CurrentPeriod = 3;
    h.PeriodSecondsLeft = 45;
    h.SideScores[2] = 1;
    h.PlayCall = "SAFE";
    engine::SetZoneWeights(late.ctx);
    EXPECT_EQ(h.ClearWeight, 0);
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
        g.PlaySituation = "DEFENSE-ZONE";
        g.NeutralIce = "Y";
        g.SideForecheckers[2] = c.forecheckers;
        g.ShotWeight = 500;
        g.SetupWeight = 0;
        g.GoalChance = 0.1;
        engine::ApplyZoneSteps(fx.ctx);
        EXPECT_EQ(g.ShotWeight, c.expectedShot);
        EXPECT_NEAR(g.GoalChance, 0.1 + c.expectedChanceShift, 1e-12);
        EXPECT_EQ(g.OffsidesWeight, 68);
    }
}

TEST(OutcomeWeightsZoneSteps, TurnoverShares) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.PlaySituation = "NEUTRAL-ZONE";
    g.PlayCall = "BALANCED";
    g.PotentialApplies = 1;
    g.PlayPotential = 5;
    g.EraShotsPerGame = 60;
    engine::ApplyZoneSteps(fx.ctx);
    EXPECT_DOUBLE_EQ(g.ToDefenseShare, 0);
    EXPECT_NEAR(g.ToNeutralShare, 0.198275, 1e-12);
    EXPECT_NEAR(g.ToRushShare, 0.042, 1e-12);

    g.PlayCall = "CLEAR";
    g.PlaySituation = "DEFENSE-ZONE";
    g.SideOffensiveSystem[1] = 1;
    engine::ApplyZoneSteps(fx.ctx);
    EXPECT_DOUBLE_EQ(g.ToDefenseShare, 1.0);  // 1.2 scaled back to 1
    EXPECT_DOUBLE_EQ(g.ToNeutralShare, 0);
    EXPECT_DOUBLE_EQ(g.ToRushShare, 0);
}

TEST(OutcomeWeightsZoneSteps, HomeIceAndSetupShare) {
    struct Case {
        int puckSide;
        const char* neutral;
        int setup;
        int expected;
    } cases[] = {{2, "N", 0, 526}, {1, "N", 0, 475}, {2, "Y", 0, 500}, {1, "Y", 700, 150}};
    for (const auto& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.PlaySituation = "NEUTRAL-ZONE";
        g.PuckSide = c.puckSide;
        g.DefendingSide = 3 - c.puckSide;
        g.NeutralIce = c.neutral;
        g.ShotWeight = 500;
        g.SetupWeight = c.setup;
        engine::ApplyZoneSteps(fx.ctx);
        EXPECT_EQ(g.ShotWeight, c.expected) << c.puckSide << c.neutral;
    }
}

// ---------------------------------------------------------------------------------------------
// Context modifiers and the shot shares.

TEST(OutcomeWeightsContext, FatigueOfAPuckSideSkater) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.AnalysisMode = 1;
    g.Sides.SideControl[1] = g.Sides.SideControl[2] = "";
    g.ShotWeight = 500;
    g.PlayerEnergy[1][3] = 70;  // 500 x 0.9 = 450, x 0.937 = 421.65
    engine::ApplyContextModifiers(fx.ctx);
    EXPECT_EQ(g.ShotWeight, 422);
}

TEST(OutcomeWeightsContext, ShootCallInAPlayoffGameAtTheLowestPenaltyLevel) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.Sides.PlayoffGame = true;
    g.PlayCall = "SHOOT";
    g.Sides.SideControl[1] = g.Sides.SideControl[2] = "";
    g.PenaltyEraFactor = 1.0;
    engine::ApplyContextModifiers(fx.ctx);
    EXPECT_EQ(g.ShotWeight, 1260);  // 1000 x 1.05 x 1.2
}

TEST(OutcomeWeightsContext, ShotShares) {
    struct Case {
        int year;
        const char* situation;
        const char* rush;
        int spot;
        double onTarget;
        double miss;
    } cases[] = {
        {1950, "OFFENSE-ZONE", "", 4, (0.53 + 0.15) * 1.1, 0.51},
        {1990, "OFFENSE-ZONE", "", 4, (0.53 + 0.039) * 1.1, 0.51},
        {2010, "OFFENSE-ZONE", "", 3, 0.53 * 1.1 * 1.1, 0.408},
        {2010, "RUSH", "1-0", 4, 0.95, 1.0},  // 0.98527 limited to 0.95
    };
    for (const auto& c : cases) {
        DriverFixture fx;
        Game& g = *fx.game;
        g.PlaySituation = c.situation;
        g.RushType = c.rush;
        g.Sides.SidePlayers[1][g.ActingSlot].BaseYear = static_cast<std::int16_t>(c.year);
        g.SpotCodes[static_cast<std::size_t>(g.ChosenSlot)] = c.spot;
        engine::ComputeShotShares(fx.ctx);
        EXPECT_NEAR(g.OnTargetShare, c.onTarget, 1e-12) << c.year;
        EXPECT_NEAR(g.MissShare, c.miss, 1e-12) << c.year;
    }
}

// ---------------------------------------------------------------------------------------------
// Shot split.

struct SplitFixture : DriverFixture {
    SplitFixture(const char* call) {
        Game& g = *game;
        g.AnalysisMode = 1;
        g.PlayCall = call;
        g.ShotWeight = 500;
        g.OnTargetShare = 0.6;
        g.GoalChance = 0.1;
        g.MissShare = 0.51;
        g.ShotZone = 2;
    }
};

TEST(OutcomeWeightsSplit, GoalSaveMissBlock) {
    SplitFixture fx("BALANCED");
    Game& g = *fx.game;
    engine::SplitShot(fx.ctx);
    EXPECT_EQ(g.GoalWeight, 30);
    EXPECT_EQ(g.SaveWeight, 250);
    EXPECT_EQ(g.MissWeight, 112);   // 220 x 0.51 = 112.2
    EXPECT_EQ(g.BlockWeight, 140);  // 108 x 1.3 = 140.4
}

TEST(OutcomeWeightsSplit, PenetrateTurnsMissesIntoSaves) {
    SplitFixture fx("PENETRATE");
    Game& g = *fx.game;
    engine::SplitShot(fx.ctx);
    EXPECT_EQ(g.GoalWeight, 30);
    EXPECT_EQ(g.SaveWeight, 415);
    EXPECT_EQ(g.MissWeight, 55);
    EXPECT_EQ(g.BlockWeight, 0);
}

TEST(OutcomeWeightsSplit, EmptyNetHasNoSaveOrMissAndTakesTheSetup) {
    SplitFixture fx("BALANCED");
    Game& g = *fx.game;
    g.ExtraAttacker[2] = g.ExtraAttackerOnIce[2] = 1;
    g.SetupWeight = 100;
    engine::SplitShot(fx.ctx);
    EXPECT_EQ(g.SaveWeight, 0);
    EXPECT_EQ(g.MissWeight, 0);
    EXPECT_EQ(g.ShotWeight, 600);
    EXPECT_EQ(g.SetupWeight, 0);
}

TEST(OutcomeWeightsSplit, OldShooterAndStickLessDefenders) {
    SplitFixture fx("BALANCED");
    Game& g = *fx.game;
    g.Sides.SidePlayers[1][g.ActingSlot].BaseYear = 1950;
    engine::SplitShot(fx.ctx);
    EXPECT_EQ(g.BlockWeight, platform::RoundHalfEven(140 * 0.641));

    SplitFixture sticks("BALANCED");
    sticks.game->NoStick[2][13] = 1;
    engine::SplitShot(sticks.ctx);
    EXPECT_EQ(sticks.game->BlockWeight, 112);  // 140 x 0.8
}

TEST(OutcomeWeightsSplit, ClearCallAlwaysClears) {
    SplitFixture fx("CLEAR");
    Game& g = *fx.game;
    g.ClearWeight = 150;
    g.PassWeight = 100;
    g.PenaltyDefWeight = 20;
    engine::SplitShot(fx.ctx);
    EXPECT_EQ(g.ClearWeight, 950);
    EXPECT_EQ(g.ShotWeight, 0);
    EXPECT_EQ(g.PassWeight, 0);
    EXPECT_EQ(g.PenaltyDefWeight, 0);
}

// ---------------------------------------------------------------------------------------------
// Goal chance.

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
        g.ActingSlot = 0;
        g.ChosenSlot = 0;
        g.AnalysisMode = 1;
        core::PlayerRecord& goalie = g.Sides.SidePlayers[2][19];
        goalie.GoalieRating = static_cast<std::uint8_t>(c.rating);
        goalie.PlaysGoal = static_cast<std::uint8_t>(c.playsGoal);
        goalie.Stats[0].Saves = 0;
        if (c.emptyNet) g.ExtraAttacker[2] = g.ExtraAttackerOnIce[2] = 1;
        engine::ComputeGoalChance(fx.ctx);
        EXPECT_NEAR(g.GoalChance, c.expected, 1e-12) << c.rating;
    }
}

TEST(OutcomeWeightsGoalChance, AverageHistoricalEraBaseAndBounds) {
    DriverFixture fx;
    Game& g = *fx.game;
    fx.league.Rules.LeagueRules.GameEra = 1;
    g.GoalieYears = {0, 1930, 1930};
    engine::ComputeGoalChance(fx.ctx);
    EXPECT_DOUBLE_EQ(g.BaseGoalChance, 0.094);
    EXPECT_GE(g.GoalChance, 0);
    EXPECT_LE(g.GoalChance, 0.45);
    EXPECT_EQ(g.ClearWeight, 20);  // even strength
    EXPECT_EQ(g.FightCount, 1);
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
        g.ActingSlot = 2;
        g.ChosenSlot = c->chosen;
        g.SpotCodes = {};
        g.SpotCodes[static_cast<std::size_t>(c->chosen)] = c->spot;
        g.ShootingFactor = c->shootingFactor;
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
        EXPECT_NEAR(g.GoalChance, c->expected, 1e-12) << c->what;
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
    g.AnalysisMode = 1;
    engine::ComputeEraPenaltyFactor(fx.ctx);
    const double r = 24 / (2.8 / 0.094);
    EXPECT_NEAR(g.PenaltyEraFactor, std::pow(1 / r, 1.4), 1e-12);
    EXPECT_DOUBLE_EQ(g.EraShotsPerGame, 1.0);
}

TEST(OutcomeWeightsPenalties, EraWithoutGoalsKeepsTheFactorFinite) {
    DriverFixture fx;
    for (int y = core::EraTable::kFirstYear; y <= core::EraTable::kLastFileYear; ++y) fx.era->forYear(y) = {};
    fx.game->AnalysisMode = 1;
    engine::ComputeEraPenaltyFactor(fx.ctx);
    EXPECT_TRUE(std::isfinite(fx.game->PenaltyEraFactor));
}

TEST(OutcomeWeightsPenalties, SkippedInTheAttackingSituationsAndBoundedOtherwise) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.PlaySituation = "RUSH";
    engine::ComputePenaltyWeights(fx.ctx);
    EXPECT_EQ(g.PenaltyDefWeight, 0);

    g.PlaySituation = "NEUTRAL-ZONE";
    g.AnalysisMode = 1;
    g.PenaltyEraFactor = 40;  // absurd era: the puck side's weight still stops at 25
    engine::ComputePenaltyWeights(fx.ctx);
    EXPECT_EQ(g.PenaltyOffWeight, 25);
    EXPECT_GT(g.PenaltyDefWeight, 0);

    // Uneven strength never leaves the defending side's weight at 0.
    g.PenaltyEraFactor = 0;
    g.SkatersOnIce[2] = 4;
    g.PenaltyRateFactor = 100;
    engine::ComputePenaltyWeights(fx.ctx);
    EXPECT_GE(g.PenaltyDefWeight, 1);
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
        g.PeriodSecondsLeft = 600;
        g.CurrentPeriod = 2;
        g.PenaltyDefWeight = 50;
        g.PenaltyOffWeight = 20;
        g.PenaltyBothWeight = 6;
        engine::ApplyFinalGating(fx.ctx);
        EXPECT_EQ(g.PenaltyDefWeight, c.def) << c.minors << c.majors;
        EXPECT_EQ(g.PenaltyOffWeight, c.off);
        EXPECT_EQ(g.PenaltyBothWeight, c.both);
    }
}

TEST(OutcomeWeightsGating, NoPenaltyOrFightInTheLastSeconds) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.CurrentPeriod = 2;
    g.PeriodSecondsLeft = 19;
    g.PenaltyDefWeight = g.PenaltyOffWeight = g.PenaltyBothWeight = 30;
    g.FightWeight = 10;
    engine::ApplyFinalGating(fx.ctx);
    EXPECT_EQ(g.PenaltyDefWeight + g.PenaltyOffWeight + g.PenaltyBothWeight + g.FightWeight, 0);
}

TEST(OutcomeWeightsGating, ShootingAtAnEmptyNetFromTheNeutralZone) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.CurrentPeriod = 2;
    g.PeriodSecondsLeft = 600;
    g.PlayCall = "SHOOT";
    g.ExtraAttacker[2] = g.ExtraAttackerOnIce[2] = 1;
    g.GoalChance = 0.5;
    g.ShotWeight = 321;
    engine::ApplyFinalGating(fx.ctx);
    EXPECT_EQ(g.ShotWeight, 900);
    EXPECT_EQ(g.GoalWeight, 450);
    EXPECT_EQ(g.BlockWeight, 90);
    EXPECT_EQ(g.MissWeight, 360);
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
    static_cast<engine::PlayWeights&>(g) = w;
    engine::BuildBands(fx.ctx);
    EXPECT_EQ(g.PenaltyBothWeight, 40);
    EXPECT_EQ(g.FightWeight, 45);
    EXPECT_EQ(g.PassWeight, 340);
    for (int roll = 41; roll <= 45; ++roll) EXPECT_EQ(engine::BandOf(g, roll), engine::DrawBand::Fight);
    for (int roll = 46; roll <= 340; ++roll) EXPECT_EQ(engine::BandOf(g, roll), engine::DrawBand::Pass);
    EXPECT_EQ(engine::BandOf(g, 341), engine::DrawBand::Turnover);
}

TEST(OutcomeWeightsBands, FaceoffSetPlayAndPulledGoalies) {
    DriverFixture fx;
    Game& g = *fx.game;
    g.FaceoffDrawShot = 1;
    g.ClearWeight = 100;
    g.OffsidesWeight = 50;
    g.ExtraAttacker[1] = 1;  // the puck side's goalie is pulled: no clear band
    g.ExtraAttacker[2] = 1;
    g.PlayCall = "SHOOT";  // against a pulled goalie: no offside band
    engine::BuildBands(fx.ctx);
    EXPECT_EQ(g.SetupWeight, 1000);
    EXPECT_EQ(g.ClearWeight, g.MissWeight);
    EXPECT_EQ(g.OffsidesWeight, g.ClearWeight);
}

// ---------------------------------------------------------------------------------------------
// The whole weight computation.

TEST(OutcomeWeightsAll, EveryStageLeavesUsableWeights) {
    const char* situations[] = {"NEUTRAL-ZONE",    "DEFENSE-ZONE", "OFFENSE-ZONE",
                                "OFFENSE-SHOOTER", "RUSH",         "FACEOFF-CENTER-1"};
    const char* calls[] = {"BALANCED", "SAFE",  "AGGRESSIVE", "DUMP/CHASE", "SKATE/PASS",
                           "CLEAR",    "SHOOT", "PASS",       "PENETRATE",  "RETREAT"};
    DriverFixture fx;
    Game& g = *fx.game;
    g.RushJoiners = {0, 1, 1, 1, 0, 0, 0};
    g.RushType = "3-2";
    for (const char* s : situations)
        for (const char* c : calls)
            for (int analysis = 0; analysis <= 1; ++analysis) {
                g.PlaySituation = s;
                g.PlayCall = c;
                g.AnalysisMode = analysis;
                engine::ComputeOutcomeWeights(fx.ctx);
                EXPECT_TRUE(std::isfinite(g.GoalChance)) << s << " " << c;
                if (analysis == 1) continue;  // the grid shows the plain, ungated weights
                engine::ApplyFinalGating(fx.ctx);
                EXPECT_GE(g.ShotWeight, 0) << s << " " << c;
                EXPECT_GE(g.GoalWeight, 0) << s << " " << c;
                EXPECT_GE(g.SaveWeight, 0) << s << " " << c;
                EXPECT_LE(g.ShotWeight, 1300) << s << " " << c;
                EXPECT_GE(g.ToDefenseShare + g.ToNeutralShare + g.ToRushShare, 0);
                EXPECT_LE(g.ToDefenseShare + g.ToNeutralShare + g.ToRushShare, 1 + 1e-12);
            }
}

}  // namespace
