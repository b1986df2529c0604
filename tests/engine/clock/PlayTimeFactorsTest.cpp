// The play time's factors one at a time: two games alike but for one thing play the same seeds,
// and every die falls alike in both, so the two times differ exactly where the factor acts, by
// what it does, as often as its chance says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/game/GameContext.h"
#include "tests/engine/clock/ClockEnv.h"
#include "tests/support/DicePlace.h"

namespace {

using engine::Game;
using engine::GameContext;
using engine::Word;

using clock_test::Env;

// An ordinary play: a neutral-zone play of two professional teams of 2000 with the zone calls
// allowed, in the first period, the era figures of the players' year all 0 (a factor of 0.93 for
// its few penalty minutes and nothing else), no penalty being served.
void Ordinary(Env& env) {
    env.league.Teams[1].SeasonYear = 2000;
    env.league.Teams[2].SeasonYear = 2000;
    env.league.Rules.LeagueRules.OffensiveZonePlayCalls = 1;
    Game& g = *env.game;
    g.clock.CurrentPeriod = 1;
    g.ice.SkatersOnIce = {0, 5, 5};
    g.marks.PlayStartSkaters = {0, 5, 5};
}

double PlayTime(Env& env, std::uint64_t seed, int secondsLeft, Word start = Word::NeutralZone) {
    Game& g = *env.game;
    env.dice.Seed(seed);
    g.clock.PeriodSecondsLeft = secondsLeft;
    g.flow.PlayTimeSituation = start;
    GameContext ctx = env.ctx();
    ctx.clock.ComputePlayTime(ctx);
    return g.clock.PlayTime;
}

using Change = std::function<void(Env&)>;
using Fits = std::function<bool(double changed, double ordinary)>;

Fits Ratio(double r) {
    return [r](double a, double b) { return std::abs(a / b - r) < 1e-9; };
}

struct Case {
    const char* name;
    Change change;
    Fits fits;     // what the changed play takes against the ordinary one, where they differ
    double share;  // of the seeds where they differ
    Change both = [](Env&) {};
    int secondsLeft = 1200;  // of the changed play
    int ordinaryLeft = 1200;
};

// 2000 seeds; shares within 0.05 (four standard errors and more).
TEST(PlayTime, EachFactorActsWhereItsTestHolds) {
    auto era = [](Env& env, double pim) { env.era->forYear(2014).ProPimPerGame = pim; };
    const Case cases[] = {
        {"a season of the second league of the 1970s: 0.95",
         [](Env& env) { env.game->calibration.SecondLeagueSeason = 1975; }, Ratio(0.95), 1},
        {"a team of 1950: 0.9", [](Env& env) { env.league.Teams[1].SeasonYear = 1950; }, Ratio(0.9), 1},
        {"a team of 1965: 0.9 when a die of 20 shows 5 or more",
         [](Env& env) { env.league.Teams[1].SeasonYear = 1965; }, Ratio(0.9), 0.8},
        {"a team of 2025: 0.9", [](Env& env) { env.league.Teams[1].SeasonYear = 2025; }, Ratio(0.9), 1},
        {"two skaters more on the ice: 0.8",
         [](Env& env) {
             env.game->ice.SkatersOnIce = {0, 5, 3};
         },
         Ratio(0.8), 1},
        {"one skater more on the ice: nothing",
         [](Env& env) {
             env.game->ice.SkatersOnIce = {0, 5, 4};
         },
         Ratio(1), 0},
        {"more skaters when the play began, after a clear: nothing",
         [](Env& env) {
             env.game->marks.PlayStartSkaters = {0, 5, 4};
             env.game->flow.PreviousResult = Word::Clear;
         },
         Ratio(1), 0},
        {"a college team at home: 0.9", [](Env& env) { env.league.Teams[2].TeamKind = "C"; }, Ratio(0.9), 1},
        {"a draft team with the puck: 1.1", [](Env& env) { env.league.Teams[1].TeamKind = "D"; }, Ratio(1.1),
         1},
        {"ten minutes of overtime: 1.14", [](Env& env) { env.league.Rules.LeagueRules.OvertimeLength = 2; },
         Ratio(1.14), 1},
        {"continuous sudden death: 1.05", [](Env& env) { env.league.Rules.LeagueRules.OvertimeType = 1; },
         Ratio(1.05), 1},
        {"a full overtime period: nothing", [](Env& env) { env.league.Rules.LeagueRules.OvertimeType = 2; },
         Ratio(1), 0},
        // 40 minutes a game as stored: the penalty term 7.9 (always above 5.5 + 2r), the era sum
        // small (the factor at its top, 1.3), M = 20 (above 12 + 7r): (P × 1.3 + 1) × 1.2 × 1.1.
        {"an era of many penalty minutes", [&](Env& env) { era(env, 40); },
         [](double a, double b) { return std::abs(a - (b / 0.93 * 1.3 + 1) * 1.2 * 1.1) < 1e-9; }, 1},
        // M = 9.5 against 12: 0.93 when 7 + 5r is above 9.5, one time in two.
        {"19 penalty minutes against 24", [&](Env& env) { era(env, 19); }, Ratio(0.93), 0.5,
         [&](Env& env) { era(env, 24); }},
        // M = 13 against 12: 1.1 when 12 + 7r is below 13, one time in seven.
        {"26 penalty minutes against 24", [&](Env& env) { era(env, 26); }, Ratio(1.1), 1.0 / 7,
         [&](Env& env) { era(env, 24); }},
        // A goal ahead in the third with 2:10 left: 1.1 when 130 < 120 + a die of 120 (no penalty
        // expiring within reach of either clock).
        {"the leader's last minutes", [](Env&) {}, Ratio(1.1), 110.0 / 120,
         [](Env& env) {
             env.game->clock.CurrentPeriod = 3;
             env.game->score.SideScores = {0, 1, 0};
             env.game->driver.ShortestBoxSecondsCopy = 5000;
         },
         130},
        // Trailing in the last two minutes of the third against the second: 0.5.
        {"trailing late in the last period", [](Env& env) { env.game->clock.CurrentPeriod = 3; }, Ratio(0.5),
         1,
         [](Env& env) {
             env.game->clock.CurrentPeriod = 2;
             env.game->score.SideScores = {0, 0, 1};
         },
         110, 110},
        // A level third period with a shot among the play's outcomes: 0.7 when 100 seconds left
        // are fewer than 90 + a die of 90 (80 times in 90), against 179 left (once in 90).
        {"a level game's last minutes", [](Env&) {}, Ratio(0.7), 79.0 / 90,
         [](Env& env) {
             env.game->clock.CurrentPeriod = 3;
             env.game->weights.ShotWeight = 500;
         },
         100, 179},
    };
    const int seeds = 2000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env changed, ordinary;
        for (Env* env : {&changed, &ordinary}) {
            Ordinary(*env);
            c.both(*env);
        }
        c.change(changed);
        int differ = 0, misfits = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            const auto s = static_cast<std::uint64_t>(seed);
            const double a = PlayTime(changed, s, c.secondsLeft);
            const double b = PlayTime(ordinary, s, c.ordinaryLeft);
            if (std::abs(a - b) < 1e-9) continue;
            ++differ;
            if (!c.fits(a, b)) ++misfits;
        }
        EXPECT_NEAR(static_cast<double>(differ) / seeds, c.share, 0.05);
        // A die drawn only for a play short enough (under 5 seconds) may part the two games'
        // dice at a rare seed.
        EXPECT_LE(misfits, seeds / 200);
    }
}

// What some plays may take, over 2000 seeds of ordinary plays: a "MOVE-UP" takes 3 + 3r + 3r'
// seconds (times 0.93), at least 4 in the neutral zone and 5 in the defensive zone; a play that
// drew a penalty takes 14 to 18 seconds when it would have taken 15 or more (here with 20
// minutes of overtime, 1.28); a penalty ending in 6 seconds ends the play there unless both of
// two dice of three show 1 (1 second then), and one ending in 3 seconds ends it at 3, or at 4 or
// 5 for a clear.
TEST(PlayTime, WhatMoveUpsPenaltiesAndTheBoxClockLetAPlayTake) {
    struct Range {
        const char* name;
        Change change;
        double low, high;  // every play within
        Word start = Word::NeutralZone;
    };
    const Range ranges[] = {
        {"a move-up in the neutral zone", [](Env& env) { env.game->flow.PlayResult = Word::MoveUp; }, 4,
         9 * 0.93},
        {"a move-up in the defensive zone", [](Env& env) { env.game->flow.PlayResult = Word::MoveUp; }, 5,
         9 * 0.93, Word::DefenseZone},
        {"a penalty with long overtimes",
         [](Env& env) {
             env.game->flow.PlayResult = Word::Penalty;
             env.league.Rules.LeagueRules.OvertimeLength = 4;
         },
         9.8 * 1.1 * 0.93 * 1.28, 18},
        {"a clear with a penalty ending in 3 seconds",
         [](Env& env) {
             env.game->flow.PlayResult = Word::Clear;
             env.game->driver.ShortestBoxSecondsCopy = 3;
         },
         4, 5},
        {"a save with a penalty ending in 3 seconds",
         [](Env& env) { env.game->driver.ShortestBoxSecondsCopy = 3; }, 3, 3},
    };
    const int seeds = 2000;
    for (const Range& c : ranges) {
        SCOPED_TRACE(c.name);
        Env env;
        Ordinary(env);
        c.change(env);
        double low = 1e9, high = -1e9;
        for (int seed = 1; seed <= seeds; ++seed) {
            env.dice.Seed(static_cast<std::uint64_t>(seed));
            env.game->clock.PeriodSecondsLeft = 1200;
            env.game->flow.PlayTimeSituation = c.start;
            GameContext ctx = env.ctx();
            ctx.clock.ComputePlayTime(ctx);
            low = std::min(low, env.game->clock.PlayTime);
            high = std::max(high, env.game->clock.PlayTime);
        }
        // Both ends are reached, to within a tenth of a second.
        EXPECT_NEAR(low, c.low, 0.1);
        EXPECT_NEAR(high, c.high, 0.1);
    }

    Env env;
    Ordinary(env);
    env.game->driver.ShortestBoxSecondsCopy = 6;
    int atExpiry = 0, oneSecond = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        const double t = PlayTime(env, static_cast<std::uint64_t>(seed), 1200);
        atExpiry += t == 6;
        oneSecond += t == 1;
    }
    EXPECT_EQ(atExpiry + oneSecond, seeds);
    EXPECT_NEAR(static_cast<double>(oneSecond) / seeds, 1.0 / 9, 0.03);
}

// The era of a play is that of a defenceman or the goalie of either side, never a forward's:
// forwards of a year of many penalty minutes leave an ordinary play as it is.
TEST(PlayTime, TheErasYearIsADefencemansOrTheGoaliesNeverAForwards) {
    Env forwards, ordinary;
    for (Env* env : {&forwards, &ordinary}) {
        Ordinary(*env);
        env->era->forYear(1950).ProPimPerGame = 40;
        for (int side = 1; side <= 2; ++side)
            for (int pos = 1; pos <= 6; ++pos) env->game->ice.OnIceSlots[side][pos] = pos;
    }
    for (int side = 1; side <= 2; ++side)
        for (int pos = 1; pos <= 3; ++pos) forwards.game->Sides.SidePlayers[side][pos].BaseYear = 1950;
    for (int seed = 1; seed <= 500; ++seed) {
        const auto s = static_cast<std::uint64_t>(seed);
        ASSERT_EQ(PlayTime(forwards, s, 1200), PlayTime(ordinary, s, 1200)) << seed;
    }
    // A defenceman of that year does change it.
    ordinary.game->Sides.SidePlayers[1][4].BaseYear = 1950;
    int changed = 0;
    for (int seed = 1; seed <= 500; ++seed) {
        const auto s = static_cast<std::uint64_t>(seed);
        changed += PlayTime(forwards, s, 1200) != PlayTime(ordinary, s, 1200);
    }
    EXPECT_NEAR(changed / 500.0, 1.0 / 6, 0.05);
}

// A lead of 4 in the third period against a lead of 3, as the ratio of their means over 4000
// seeds (its error about one per cent): 1.1 always against 1.1 two times in three, 1.1 one time
// in three, and 1.2 one time in two: (1.1 × 1.1/3-weighted × 1.1) / (1 + 0.2/3) = 1.172.
TEST(PlayTime, ABigLeadInTheThirdSlowsThePlay) {
    Env env;
    Ordinary(env);
    env.game->clock.CurrentPeriod = 3;
    auto mean = [&](int lead) {
        env.game->score.SideScores = {0, lead, 0};
        double sum = 0;
        for (int seed = 1; seed <= 4000; ++seed) sum += PlayTime(env, static_cast<std::uint64_t>(seed), 1200);
        return sum / 4000;
    };
    const double expected = 1.1 * (1 + 0.1 / 3) * 1.1 * (1 + 0.2 / 2) / ((1 + 0.1 * 2 / 3) * 1.1);
    EXPECT_NEAR(mean(4) / mean(3), expected, 0.015);
}

// A side with more skaters when the play began, the play before not a clear, takes 0.8 when the
// play's 1.1 × (13.8 + 4r - 4r') seconds are 12 + a die of ten or more: on the means over 4000
// seeds, 0.9415 of the play without it.
TEST(PlayTime, AnAdvantageFromThePlaysStartShortensALongPlay) {
    Env env;
    Ordinary(env);
    auto mean = [&](int defenders) {
        env.game->marks.PlayStartSkaters = {0, 5, defenders};
        double sum = 0;
        for (int seed = 1; seed <= 4000; ++seed) sum += PlayTime(env, static_cast<std::uint64_t>(seed), 1200);
        return sum / 4000;
    };
    EXPECT_NEAR(mean(4) / mean(5), 0.9415, 0.01);
}

// Every die of a combined test is rolled whatever its other terms give: two plays that differ
// only in such a term, where neither's test leads to a further die, leave the dice at the same
// place, and take the same time where the term cannot change it.
TEST(PlayTime, EveryDieOfACombinedTestIsRolledWhateverItsOtherTermsGive) {
    const struct {
        const char* what;
        Change both, second;
        bool sameTime;
        Word start = Word::NeutralZone;
        int longPlays = 0;  // of the second's plays more than 40 seconds long, at least
    } cases[] = {
        {"the first period and a level third, twenty minutes left",
         [](Env& env) { env.game->weights.ShotWeight = 500; },
         [](Env& env) { env.game->clock.CurrentPeriod = 3; }, true},
        // From the shooter's set-up a play takes at most 0.35 x 17.8 + 3 seconds, times 1.1 and the
        // era's 0.93: never 12 + a die of ten.
        {"more skaters when a short play began, or not", [](Env&) {},
         [](Env& env) {
             env.game->marks.PlayStartSkaters = {0, 5, 4};
         },
         true, Word::OffenseShooter},
        // An era of many penalty minutes and long overtimes makes plays of more than 40 seconds.
        {"a play of more than 40 seconds, twenty minutes left",
         [](Env& env) { env.era->forYear(2014).ProPimPerGame = 40; },
         [](Env& env) { env.league.Rules.LeagueRules.OvertimeLength = 10; }, false, Word::NeutralZone, 150},
        // Two skaters more on the ice hold a shooter's play under 9 seconds, a draft team's too.
        {"a draft team in a league of its era's size or a small one",
         [](Env& env) {
             env.game->ice.SkatersOnIce = {0, 5, 3};
             env.league.Teams[1].TeamKind = "D";
             env.league.TeamTables.ActiveTeamCount = 8;
             env.league.TeamTables.EraTeamCount = 4;
         },
         [](Env& env) { env.league.TeamTables.EraTeamCount = 20; }, true, Word::OffenseShooter},
        {"trailing or level, twenty minutes left", [](Env&) {},
         [](Env& env) {
             env.game->score.SideScores = {0, 0, 1};
         },
         true},
        {"a lead of one or of four in the third, twenty minutes left",
         [](Env& env) {
             env.game->clock.CurrentPeriod = 3;
             env.game->score.SideScores = {0, 1, 0};
         },
         [](Env& env) {
             env.game->score.SideScores = {0, 4, 0};
         },
         false},
        {"a penalty ending after the period or within it, far off",
         [](Env& env) { env.game->driver.ShortestBoxSecondsCopy = 5000; },
         [](Env& env) { env.game->driver.ShortestBoxSecondsCopy = 1000; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Env first, second;
        for (Env* env : {&first, &second}) {
            Ordinary(*env);
            c.both(*env);
        }
        c.second(second);
        int longer = 0;
        for (int seed = 1; seed <= 300; ++seed) {
            const auto s = static_cast<std::uint64_t>(seed);
            const double a = PlayTime(first, s, 1200, c.start);
            const double b = PlayTime(second, s, 1200, c.start);
            if (c.sameTime) {
                ASSERT_DOUBLE_EQ(a, b) << "seed " << seed;
            }
            longer += b > 40 ? 1 : 0;
            ASSERT_TRUE(pelvane::test::SameDicePlace(first.dice, second.dice)) << "seed " << seed;
        }
        EXPECT_GE(longer, c.longPlays);
    }
}

}  // namespace
