// The outcome weights' penalty and fight terms, the final gating and bands, and the whole
// computation leaving usable weights at every stage.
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
