#include <gtest/gtest.h>

#include "../driver/PlayDriverFixture.h"
#include "engine/incidents/FightLikelihood.h"

namespace {

using pelvane::test::DriverFixture;

// Every skater on the ice a willing fighter, bad blood on, late enough that the opening-minutes
// cut does not apply: a likelihood well above the cap before the cap.
void roughGame(DriverFixture& f, double rate) {
    engine::Game& g = *f.game;
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= 20; ++slot) g.Sides.FightTendency[1][side][slot] = rate;
    g.clock.CurrentPeriod = 2;
    g.clock.PeriodSecondsLeft = 600;
}

TEST(FightLikelihood, NoFightingGivesZeroAndDrawsNothing) {
    DriverFixture f;
    roughGame(f, 40);
    engine::Game& g = *f.game;
    f.league.Rules.LeagueRules.NoFighting = 1;
    g.participants.BadBlood = 1;
    g.participants.FaceoffTension = 1;
    g.weights.PenaltyBothWeight = 17;
    g.ice.SkatersOnIce[1] = 4;
    core::Dice copy = f.dice;
    engine::ComputeFightLikelihood(f.ctx);
    EXPECT_EQ(g.weights.FightWeight, 0);
    EXPECT_EQ(g.weights.PenaltyBothWeight, 17);
    EXPECT_EQ(g.participants.FaceoffTension, 1);
    EXPECT_EQ(f.dice.RollDie(1000000), copy.RollDie(1000000));  // no die was rolled
}

TEST(FightLikelihood, BadBloodRaisesTheNextPlayOnly) {
    // Bad blood shown during one play lifts the fight chance of the next; the next play's
    // resolution opens with a clean slate, so it never carries on through a whole game.
    DriverFixture f;
    roughGame(f, 12);
    engine::Game& g = *f.game;
    g.flow.PlaySituation = engine::Word::DefenseZone;
    g.participants.BadBlood = 1;
    const core::Dice start = f.dice;
    engine::ComputeFightLikelihood(f.ctx);
    const int rough = g.weights.FightWeight;
    f.dice = start;
    g.participants.BadBlood = 0;
    engine::ComputeFightLikelihood(f.ctx);
    EXPECT_GT(rough, g.weights.FightWeight);

    g.participants.BadBlood = 1;
    g.flow.PlayResult = engine::Word::Delay;
    f.ctx.resolution.ResolvePlay(f.ctx);
    EXPECT_EQ(g.participants.BadBlood, 0);
}

TEST(FightLikelihood, NeverAboveTheCapAndNeverNegative) {
    DriverFixture f;
    roughGame(f, 60);
    engine::Game& g = *f.game;
    f.league.Rules.LeagueRules.FightFrequency = 10;
    for (int i = 0; i < 2000; ++i) {
        g.participants.BadBlood = i % 2;
        g.participants.FaceoffTension = (i / 2) % 2;
        g.clock.CurrentPeriod = 1 + i % 4;
        g.clock.PeriodSecondsLeft = (i * 37) % 1200;
        engine::ComputeFightLikelihood(f.ctx);
        ASSERT_GE(g.weights.FightWeight, 0);
        ASSERT_LE(g.weights.FightWeight, engine::kMaxFightLikelihood);
    }
}

TEST(FightLikelihood, HalvesWhenOneSideIsShortAndDropsTheBothSidesBand) {
    // The same dice at 5-on-5 and at 5-on-4: the uneven strength halves the chance (each step
    // rounded), and the penalty-to-each-side band goes whenever a side is short.
    struct Case {
        int skaters1, skaters2;
        bool halved, bothBandDropped;
    };
    const Case cases[] = {{5, 5, false, false}, {5, 4, true, true}, {4, 5, true, true}, {4, 4, false, true}};
    for (const Case& c : cases) {
        DriverFixture even, other;
        for (DriverFixture* f : {&even, &other}) {
            roughGame(*f, 8);
            f->game->participants.BadBlood = 1;
            f->game->weights.PenaltyBothWeight = 30;
        }
        other.game->ice.SkatersOnIce[1] = c.skaters1;
        other.game->ice.SkatersOnIce[2] = c.skaters2;
        engine::ComputeFightLikelihood(even.ctx);
        engine::ComputeFightLikelihood(other.ctx);
        ASSERT_GT(even.game->weights.FightWeight, 20);
        if (c.halved)
            EXPECT_NEAR(other.game->weights.FightWeight, even.game->weights.FightWeight / 2.0, 1.0)
                << c.skaters1 << c.skaters2;
        else
            EXPECT_EQ(other.game->weights.FightWeight, even.game->weights.FightWeight)
                << c.skaters1 << c.skaters2;
        EXPECT_EQ(other.game->weights.PenaltyBothWeight, c.bothBandDropped ? 0 : 30);
    }
}

TEST(FightLikelihood, PeacefulSkatersGiveNothingUnlessBrawlNightFires) {
    DriverFixture f;
    roughGame(f, 0);
    engine::ComputeFightLikelihood(f.ctx);
    EXPECT_EQ(f.game->weights.FightWeight, 0);
}

TEST(FightLikelihood, FrequencyThreeLeavesTheChanceAndZeroRemovesIt) {
    DriverFixture a, b;
    for (DriverFixture* f : {&a, &b}) {
        roughGame(*f, 8);
        f->game->participants.BadBlood = 1;
    }
    b.league.Rules.LeagueRules.FightFrequency = 0;
    engine::ComputeFightLikelihood(a.ctx);
    engine::ComputeFightLikelihood(b.ctx);
    EXPECT_GT(a.game->weights.FightWeight, 0);
    EXPECT_EQ(b.game->weights.FightWeight, 0);
}

// The likelihood worked through its steps with no die that matters: the left wings alone have
// fight rates (10 or less, so the two-willing-fighters test never holds), no penalty minutes (no
// bad blood from the tests), period 2, an era of 0.6 fights a game (factor 1), the league's
// frequency 3. Each product is rounded at once, a half to the even number.
TEST(FightLikelihood, TheStepsFromTheRatesToThePerMilleChance) {
    struct Case {
        const char* what;
        double rate1, rate2;
        bool badBlood;
        void (*set)(DriverFixture&);
        int likelihood;
    };
    const auto none = [](DriverFixture&) {};
    const Case cases[] = {
        {"bad blood: (10 + 10) / 2 x 7 x 0.6", 10, 10, true, none, 42},
        {"no bad blood: 10 x 0.2 x 0.6", 10, 10, false, none, 1},
        {"a rate above the other side's best goes three quarters down: ((10 + 3 x 2) / 4 + 2) / 2", 10, 2,
         true, none, 13},
        {"a rate under one counts too: ((10 + 3 x 0.5) / 4 + 0.5) / 2 x 7 x 0.6", 10, 0.5, true, none, 8},
        {"one fighting major this game: 0.2 of the rate", 10, 10, true,
         [](DriverFixture& f) { f.game->Sides.SidePlayers[1][1].CurrentGameFights = 1; }, 25},
        {"two: 0.04", 10, 10, true,
         [](DriverFixture& f) { f.game->Sides.SidePlayers[1][1].CurrentGameFights = 2; }, 21},
        {"real fights only: none real counts 0, the other x1.5", 10, 10, true,
         [](DriverFixture& f) {
             f.game->Sides.RealFightDataFlag = 1;
             f.game->Sides.SidePlayers[2][1].RealFights = 3;
         },
         34},
        {"a second league of 1973: x0.3", 10, 10, true,
         [](DriverFixture& f) { f.game->calibration.SecondLeagueSeason = 1973; }, 13},
        {"the defending side's club from 2017 on: x0.8", 10, 10, true,
         [](DriverFixture& f) { f.league.Teams[2].SeasonYear = 2017; }, 34},
        {"a playoff game late in the last period: x0.3, x0.7 three times", 10, 10, true,
         [](DriverFixture& f) {
             f.game->Sides.PlayoffGame = true;
             f.game->clock.CurrentPeriod = 3;
             f.game->clock.PeriodSecondsLeft = 100;
             f.game->score.SideScores[1] = 3;  // not a close game: no late cut
         },
         4},
        {"a playoff game with 710 seconds left in the last period: x0.3, x0.7 once", 10, 10, true,
         [](DriverFixture& f) {
             f.game->Sides.PlayoffGame = true;
             f.game->clock.CurrentPeriod = 3;
             f.game->clock.PeriodSecondsLeft = 710;
             f.game->score.SideScores[1] = 3;
         },
         9},
        {"a home club of 1920 leaves the era out", 10, 10, true,
         [](DriverFixture& f) { f.league.Teams[2].SeasonYear = 1920; }, 42},
        {"one of 1921 brings it in: 0.3 fights a game of 0.6", 10, 10, true,
         [](DriverFixture& f) { f.league.Teams[2].SeasonYear = 1921; }, 21},
        {"one of 2050 leaves it out, cut for its modern year: x0.8", 10, 10, true,
         [](DriverFixture& f) { f.league.Teams[2].SeasonYear = 2050; }, 34},
        {"the era's fights a game against 0.6", 10, 10, true,
         [](DriverFixture& f) { f.era->forYear(2010).FightsPerGame = 0.3; }, 21},
        {"the league's fighting level 6 of 3", 10, 10, true,
         [](DriverFixture& f) { f.league.Rules.LeagueRules.FightFrequency = 6; }, 84},
        {"level 1", 10, 10, true, [](DriverFixture& f) { f.league.Rules.LeagueRules.FightFrequency = 1; },
         14},
    };
    for (const Case& c : cases) {
        DriverFixture f;
        engine::Game& g = *f.game;
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= 20; ++slot) g.Sides.FightTendency[1][side][slot] = 0;
        g.Sides.FightTendency[1][1][1] = c.rate1;
        g.Sides.FightTendency[1][2][1] = c.rate2;
        f.era->forYear(2010).FightsPerGame = 0.6;
        f.era->forYear(2017).FightsPerGame = 0.6;
        g.clock.CurrentPeriod = 2;
        g.clock.PeriodSecondsLeft = 600;
        g.participants.BadBlood = c.badBlood ? 1 : 0;
        c.set(f);
        engine::ComputeFightLikelihood(f.ctx);
        EXPECT_EQ(g.weights.FightWeight, c.likelihood) << c.what;
    }
}

// Dice that the steps draw on, over many draws: tension shown at a faceoff multiplies the chance
// by 7 and by 10 unless the d5 of 1 clears it first (then x0.2 as without bad blood); the
// opening-minutes cut applies in the first period while more than 13 + d4 minutes are left, so
// always with 17:01 left and never with 14:00. The left wings alone have fight rates of 10.
TEST(FightLikelihood, TensionAndTheOpeningMinutesOverManyDice) {
    struct Case {
        const char* what;
        bool tension, badBlood;
        int period, secondsLeft;
        int likelihood, cleared;  // the chance, and with the tension cleared by the d5
    };
    const Case cases[] = {
        {"tension: 10 x 7 x 10 x 0.6", true, false, 2, 600, 420, 1},
        {"bad blood with 17:01 left in the first period: 42 x 0.7", false, true, 1, 1021, 29, 0},
        {"bad blood with 14:00 left: not cut", false, true, 1, 840, 42, 0},
        {"tension with 17:01 left: 420 x 0.7", true, false, 1, 1021, 294, 1},
        {"tension with 14:00 left", true, false, 1, 840, 420, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DriverFixture f;
        engine::Game& g = *f.game;
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= 20; ++slot) g.Sides.FightTendency[1][side][slot] = 0;
        g.Sides.FightTendency[1][1][1] = g.Sides.FightTendency[1][2][1] = 10;
        f.era->forYear(2010).FightsPerGame = 0.6;
        g.clock.CurrentPeriod = c.period;
        g.clock.PeriodSecondsLeft = c.secondsLeft;
        int kept = 0;
        for (int i = 0; i < 60; ++i) {
            g.participants.BadBlood = c.badBlood ? 1 : 0;
            g.participants.FaceoffTension = c.tension ? 1 : 0;
            engine::ComputeFightLikelihood(f.ctx);
            const bool cleared = c.tension && g.participants.FaceoffTension == 0;
            ASSERT_EQ(g.weights.FightWeight, cleared ? c.cleared : c.likelihood) << i;
            kept += cleared ? 0 : 1;
        }
        EXPECT_GT(kept, 30);
    }
}

}  // namespace
