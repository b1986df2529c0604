// Formulas of the clock's stages that a whole game hides: the shot calibration's direction and noise, the
// play time of hand-entered injuries and of small draft leagues, and the whole-number fatigue.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/clock/Fatigue.h"
#include "engine/clock/ShotCalibration.h"
#include "engine/game/GameContext.h"
#include "platform/Numbers.h"
#include "tests/engine/clock/ClockEnv.h"

namespace {

using engine::Game;
using engine::GameContext;
using engine::Word;

using clock_test::Env;

// The level after one decision with the acting player's real and replayed shooting. One game
// serves every call: the dice are seeded afresh and the level is worked out from scratch.
int CalibrationLevel(Env& env, std::uint64_t seed, int realGoals, int realShots, int replayGoals,
                     int replayShots) {
    Game& g = *env.game;
    env.dice.Seed(seed);
    g.ice.ActingSlot = 7;
    auto& p = g.Sides.SidePlayers[1][7];
    p.Stats[0].Goals = static_cast<std::uint8_t>(realGoals);
    p.Stats[0].ShotsOnGoal = static_cast<std::int16_t>(realShots);
    p.Stats[1].Goals = static_cast<std::uint8_t>(replayGoals);
    p.Stats[1].ShotsOnGoal = static_cast<std::int16_t>(replayShots);
    GameContext ctx = env.ctx();
    engine::SetShotCalibration(ctx);
    return g.marks.ShotCalibration[0];
}

// A player scoring above his real rate in the replay gets a lower level (a smaller goal chance),
// one below it a higher level. Each seed is compared with the same seed for a player scoring at
// exactly his real rate: the noise is drawn first, so the two differ only by the nudge. Shares
// over 2000 seeds; the 2/3 rows (r = 1.1 and 0.9 against 1 ± 0.15 × a fraction) within 0.05
// (five standard errors), the always-rows at 0.97 or more (the level stops at 1 and 9).
TEST(ShotCalibration, TheReplayAgainstTheRealRateMovesTheLevel) {
    struct Case {
        const char* name;
        int realGoals, realShots, replayGoals, replayShots;
        double down, up;  // expected shares of seeds with a lower and a higher level
        bool always;      // the share is 1 but for the stops at 1 and 9
    };
    const Case cases[] = {
        {"replay rate double the real: lowered", 10, 100, 20, 100, 1, 0, true},
        {"replay rate half the real: raised", 10, 100, 5, 100, 0, 1, true},
        {"ten per cent above: lowered two times in three", 10, 100, 11, 100, 2.0 / 3, 0, false},
        {"ten per cent below: raised two times in three", 10, 100, 9, 100, 0, 2.0 / 3, false},
        {"30 real shots are too few", 3, 30, 6, 30, 0, 0, false},
        {"31 real shots count", 4, 31, 8, 31, 1, 0, true},
        {"no real goals: nothing to compare", 0, 100, 20, 100, 0, 0, false},
        {"20 replay shots count when the die shows 9 or less", 10, 100, 4, 20, 0.45, 0, false},
    };
    const int seeds = 2000;
    Env env;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int down = 0, up = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            const auto s = static_cast<std::uint64_t>(seed);
            const int level =
                CalibrationLevel(env, s, c.realGoals, c.realShots, c.replayGoals, c.replayShots);
            const int neutral = CalibrationLevel(env, s, 10, 100, 10, 100);
            ASSERT_GE(level, 1);
            ASSERT_LE(level, 9);
            ASSERT_LE(std::abs(level - neutral), 2);
            down += level < neutral;
            up += level > neutral;
        }
        const double downShare = static_cast<double>(down) / seeds, upShare = static_cast<double>(up) / seeds;
        if (c.always) {
            EXPECT_GE(c.down == 1 ? downShare : upShare, 0.97);
            EXPECT_EQ(c.down == 1 ? up : down, 0);
        } else {
            EXPECT_NEAR(downShare, c.down, 0.05);
            EXPECT_NEAR(upShare, c.up, 0.05);
        }
    }
}

// The dice the comparison draws, over those of the noise alone (no acting player): the replay
// shots' die for any acting player, of 30 real shots or fewer and with no real goals too, then
// the fraction of the first test even where the rate settles it, and the die of the change.
TEST(ShotCalibration, TheComparisonDrawsItsDiceWhateverTheirAnswer) {
    Env env;
    auto draws = [&](int realGoals, int realShots, int replayGoals, int replayShots) {
        const std::uint64_t before = env.dice.Draws();
        CalibrationLevel(env, 5, realGoals, realShots, replayGoals, replayShots);
        return env.dice.Draws() - before;
    };
    const std::uint64_t noise = [&] {
        const std::uint64_t before = env.dice.Draws();
        env.dice.Seed(5);
        env.game->ice.ActingSlot = 0;
        GameContext ctx = env.ctx();
        engine::SetShotCalibration(ctx);
        return env.dice.Draws() - before;
    }();
    EXPECT_EQ(draws(3, 30, 6, 30) - noise, 1u);      // too few real shots: the replay shots' die only
    EXPECT_EQ(draws(0, 100, 20, 100) - noise, 1u);   // no real goals: the replay shots' die only
    EXPECT_EQ(draws(10, 100, 20, 100) - noise, 3u);  // twice the real rate: die, fraction, change
}

// In manual entry an injury takes no time, whether it is the result or a player picked as hurt,
// and nothing else of the play time is worked out.
// Without an acting player to compare, the level is the noise alone: 5, or 4 one time in
// three, moved by the difference of two dice of three one time in three, again one time in five
// and again one time in seven, held within 1..9. The share of each level over 20000 seeds
// (within 0.012, four standard errors of the largest); a network client keeps the level the host
// sent, and one out of range is taken as 5.
TEST(ShotCalibration, TheNoiseAloneWithoutAnActingPlayer) {
    Env env;
    Game& g = *env.game;
    GameContext ctx = env.ctx();
    const double shares[10] = {0, 0.0039, 0.0248, 0.0803, 0.2867, 0.4561, 0.0988, 0.0433, 0.0048, 0.0012};
    std::array<int, 10> counts{};
    const int seeds = 20000;
    for (int seed = 1; seed <= seeds; ++seed) {
        env.dice.Seed(static_cast<std::uint64_t>(seed));
        g.ice.ActingSlot = 0;
        engine::SetShotCalibration(ctx);
        const int level = g.marks.ShotCalibration[0];
        ASSERT_TRUE(level >= 1 && level <= 9) << level;
        ++counts[static_cast<std::size_t>(level)];
    }
    for (std::size_t level = 1; level <= 9; ++level)
        EXPECT_NEAR(static_cast<double>(counts[level]) / seeds, shares[level], 0.012) << level;

    g.start.NetClient = true;
    const int sent[][2] = {{7, 7}, {1, 1}, {12, 5}, {0, 5}};
    for (const auto& c : sent) {
        g.marks.ShotCalibration[0] = c[0];
        engine::SetShotCalibration(ctx);
        EXPECT_EQ(g.marks.ShotCalibration[0], c[1]) << c[0];
    }
}

TEST(PlayTime, AnInjuryEnteredByHandTakesNoTime) {
    struct Case {
        bool manual;
        Word result;
        int pickedSide, pickedSlot;
        bool none;
    };
    const Case cases[] = {
        {true, Word::Injury, 0, 0, true},
        {true, Word::Empty, 2, 5, true},
        {true, Word::Empty, 2, 0, false},  // a side without a player is no pick
        {false, Word::Injury, 0, 0, false},
    };
    for (const Case& c : cases) {
        Env env;
        Game& g = *env.game;
        g.modes.ManualEntry = c.manual;
        g.flow.PlayResult = c.result;
        g.incident.ManualInjurySide = c.pickedSide;
        g.incident.ManualInjurySlot = c.pickedSlot;
        g.flow.DefendingSide = 1;
        g.Sides.FirstPlayRun = false;
        GameContext ctx = env.ctx();
        ctx.clock.ComputePlayTime(ctx);
        SCOPED_TRACE(std::string(engine::Text(c.result)) + " picked " + std::to_string(c.pickedSlot));
        EXPECT_EQ(g.clock.PlayTime == 0, c.none);
        EXPECT_EQ(g.flow.DefendingSide == 1, c.none);  // untouched only when no time was worked out
        EXPECT_EQ(g.Sides.FirstPlayRun, !c.none);
    }
}

// A draft team of a league smaller than its era's league plays a little quicker: 0.9 when the
// league's share of the era's size is below 0.5 + 0.3r, or else below 0.8 + 0.15r'. Mean play
// time over 3000 seeds against the same team in a full-sized league; a mean has a standard error
// of about half a per cent, so the bands are wide of every neighbour.
TEST(PlayTime, ADraftLeagueSmallerThanItsEraPlaysQuicker) {
    struct Case {
        const char* name;
        const char* kind;
        int active, era;
        double low, high;  // band for the ratio of the mean play times
    };
    const Case cases[] = {
        {"a tenth of the era's league", "D", 3, 30, 0.85, 0.95},
        {"seven tenths: always by the second test", "D", 21, 30, 0.85, 0.95},
        {"nine tenths: a third of the time", "D", 27, 30, 0.95, 0.99},
        {"an era league under 10 is not compared", "D", 3, 6, 0.98, 1.02},
        {"a professional team plays on", "P", 3, 30, 0.98, 1.02},
    };
    Env env;
    auto meanPlayTime = [&env](const char* kind, int active, int era) {
        env.league.Teams[1].TeamKind = kind;
        env.league.TeamTables.ActiveTeamCount = active;
        env.league.TeamTables.EraTeamCount = era;
        GameContext ctx = env.ctx();
        double sum = 0;
        const int seeds = 3000;
        for (int seed = 1; seed <= seeds; ++seed) {
            env.dice.Seed(static_cast<std::uint64_t>(seed));
            ctx.clock.ComputePlayTime(ctx);
            sum += env.game->clock.PlayTime;
        }
        return sum / seeds;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double ratio = meanPlayTime(c.kind, c.active, c.era) / meanPlayTime(c.kind, c.era, c.era);
        EXPECT_GT(ratio, c.low);
        EXPECT_LT(ratio, c.high);
    }
}

// The shift fatigue is a whole number: each change is rounded (halves to even) as it is stored.
TEST(Energy, ShiftFatigueIsRoundedAtEveryChange) {
    struct Case {
        const char* name;
        bool onIce;
        Word situation;
        double energy, before, seconds, after;
    };
    const Case cases[] = {
        {"on the ice at 95: 7 s at 0.85 a second", true, Word::NeutralZone, 95, 0, 7, 6},
        {"on the bench: 7 s at 0.5 a second", false, Word::NeutralZone, 100, 10, 7, 6},
        {"a faceoff rests a player on the ice 4.9", true, Word::FaceoffCenter1, 100, 20, 0, 15},
        {"and one on the bench 7", false, Word::FaceoffCenter1, 100, 20, 0, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        Game& g = *env.game;
        g.clock.PeriodSecondsLeft = 700;  // not the full period: the faceoff rest applies
        g.flow.PlaySituation = c.situation;
        g.Sides.Stamina[1][3] = 60;  // no stamina factor
        g.Sides.RestedEnergy[1][3] = 100;
        g.energy.PlayerEnergy[1][3] = c.energy;
        g.energy.ShiftFatigue[1][3] = c.before;
        if (c.onIce) g.marks.PreviousOnIce[1][1] = 3;
        g.clock.PlayTime = c.seconds;
        GameContext ctx = env.ctx();
        engine::ChargePlay(ctx);
        EXPECT_EQ(g.energy.ShiftFatigue[1][3], c.after);
    }
}

// The ice times are whole seconds: the sum with the play's seconds is rounded, halves to even,
// so the same 2.5 seconds add 3 to an odd total and 2 to an even one.
TEST(Energy, IceTimesRoundTheSum) {
    struct Case {
        std::int32_t before;
        double seconds;
        std::int32_t after;
    };
    const Case cases[] = {{1, 2.5, 4}, {2, 2.5, 4}, {0, 7.4, 7}};
    for (const Case& c : cases) {
        Env env;
        Game& g = *env.game;
        g.clock.PeriodSecondsLeft = 700;
        g.flow.PlaySituation = Word::NeutralZone;
        g.Sides.Stamina[1][3] = 60;
        g.Sides.RestedEnergy[1][3] = 100;
        g.energy.PlayerEnergy[1][3] = 100;
        g.marks.PreviousOnIce[1][1] = 3;
        g.marks.PlayStartSkaters = {0, 5, 4};
        g.energy.GameIceSeconds[1][3] = g.energy.GamePowerPlaySeconds[1][3] = c.before;
        g.clock.PlayTime = c.seconds;
        GameContext ctx = env.ctx();
        engine::ChargePlay(ctx);
        EXPECT_EQ(g.energy.GameIceSeconds[1][3], c.after) << c.before << " + " << c.seconds;
        EXPECT_EQ(g.energy.GamePowerPlaySeconds[1][3], c.after) << c.before << " + " << c.seconds;
    }
}

// The fatigue rate by energy and stamina, and the power-play and short-handed time: one play
// of 20 seconds at 100 energy (0.5 a second) unless a row says otherwise.
TEST(Energy, RateByEnergyAndStaminaAndTheSpecialTeamsTime) {
    struct Case {
        const char* name;
        double energy, stamina;
        bool defence, goalie;
        int ownStart, otherStart;  // skaters of the two sides when the play began
        double fatigue;
        int powerPlay, shortHanded;
    };
    const Case cases[] = {
        {"at 99 energy 0.65 a second", 99, 60, false, false, 5, 5, 13, 0, 0},
        {"at 90 energy 1.1 a second", 90, 60, false, false, 5, 5, 22, 0, 0},
        {"at 85 energy 1.4 a second", 85, 60, false, false, 5, 5, 28, 0, 0},
        {"a stamina of 150: a forward's rate times 0.82", 100, 150, false, false, 5, 5, 8, 0, 0},
        {"and a defenceman's times 0.64", 100, 150, true, false, 5, 5, 6, 0, 0},
        {"on the power play", 100, 60, false, false, 5, 4, 10, 20, 0},
        {"short-handed", 100, 60, false, false, 4, 5, 10, 0, 20},
        {"a goalie collects neither", 100, 60, false, true, 4, 5, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        Game& g = *env.game;
        g.clock.PeriodSecondsLeft = 700;
        g.flow.PlaySituation = Word::NeutralZone;
        auto& p = g.Sides.SidePlayers[1][3];
        p.PlaysDefense = c.defence;
        p.PlaysGoal = c.goalie;
        g.Sides.Stamina[1][3] = c.stamina;
        g.Sides.RestedEnergy[1][3] = 100;
        g.energy.PlayerEnergy[1][3] = c.energy;
        g.marks.PreviousOnIce[1][c.goalie ? 6 : 1] = 3;
        g.marks.PlayStartSkaters = {0, c.ownStart, c.otherStart};
        g.clock.PlayTime = 20;
        GameContext ctx = env.ctx();
        engine::ChargePlay(ctx);
        EXPECT_EQ(g.energy.ShiftFatigue[1][3], c.fatigue);
        EXPECT_EQ(g.energy.GamePowerPlaySeconds[1][3], c.powerPlay);
        EXPECT_EQ(g.energy.GameShortHandSeconds[1][3], c.shortHanded);
    }
}

// A forward on the ice (any of the three places) whose real season averaged more than 22 + 4r
// minutes makes his side's forwards tire a tenth slower, not its defencemen: 20 seconds at 100
// energy are 10 points of fatigue, 9 for a forward beside him. 22 minutes are never enough.
TEST(Energy, AHeavyMinutesForwardSparesTheForwards) {
    struct Case {
        int place;
        double minutes;
        double forward, defenceman;
    };
    const Case cases[] = {{1, 30, 9, 10}, {2, 30, 9, 10}, {3, 30, 9, 10}, {3, 26, 9, 10}, {2, 22, 10, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "place " << c.place << ", " << c.minutes << " minutes");
        Env env;
        Game& g = *env.game;
        g.clock.PeriodSecondsLeft = 700;
        g.flow.PlaySituation = Word::NeutralZone;
        for (int slot : {3, 4}) {
            g.Sides.Stamina[1][slot] = 60;
            g.Sides.RestedEnergy[1][slot] = 100;
            g.energy.PlayerEnergy[1][slot] = 100;
        }
        g.Sides.SidePlayers[1][4].PlaysDefense = 1;
        g.marks.PreviousOnIce[1][1] = 3;
        g.marks.PreviousOnIce[1][4] = 4;
        g.ice.OnIceSlots[1][c.place] = 9;
        g.Sides.IceMinutesPerGame[1][1][9] = c.minutes;
        g.clock.PlayTime = 20;
        GameContext ctx = env.ctx();
        engine::ChargePlay(ctx);
        EXPECT_EQ(g.energy.ShiftFatigue[1][3], c.forward);
        EXPECT_EQ(g.energy.ShiftFatigue[1][4], c.defenceman);
    }
}

// The charge draws every fraction and die its steps name whatever their answers: the heavy-minutes
// fraction of each of the three forward places (after a heavy forward has been found, and for an
// empty place), and the usage step's second fraction and games' die also for a player whose real
// season was under 18 minutes. One league game's play of 20 seconds charges a forward used 1.2
// times his real minutes (the drift's first test holds whatever its fraction).
TEST(Energy, TheChargeDrawsTheDiceOfEveryStepItTakes) {
    struct Case {
        const char* name;
        double realMinutes;
        double firstForwardMinutes;
        bool emptyPlace;
    };
    const Case cases[] = {
        {"ordinary forwards, a real season of 12 minutes", 12, 10, false},
        {"a real season of 20 minutes", 20, 10, false},
        {"the first forward plays heavy minutes", 12, 30, false},
        {"a forward place is empty", 12, 10, true},
    };
    std::int64_t expected = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        Game& g = *env.game;
        g.flow.Kind = engine::GameKind::League;
        g.clock.PeriodSecondsLeft = 700;
        g.flow.PlaySituation = Word::NeutralZone;
        g.Sides.Stamina[1][3] = 60;
        g.Sides.RestedEnergy[1][3] = 100;
        g.energy.PlayerEnergy[1][3] = 100;
        g.Sides.SidePlayers[1][3].Stats[1].GamesPlayed = 6;
        g.Sides.IceMinutesPerGame[1][1][3] = c.realMinutes;
        g.Sides.IceMinutesPerGame[2][1][3] = c.realMinutes * 1.2;
        g.marks.PreviousOnIce[1][1] = 3;
        for (int pos = 1; pos <= 3; ++pos) g.ice.OnIceSlots[1][pos] = 6 + pos;
        if (c.emptyPlace) g.ice.OnIceSlots[1][2] = 0;
        g.Sides.IceMinutesPerGame[1][1][7] = c.firstForwardMinutes;
        g.clock.PlayTime = 20;
        GameContext ctx = env.ctx();
        const std::uint64_t before = env.dice.Draws();
        engine::ChargePlay(ctx);
        const auto drawn = static_cast<std::int64_t>(env.dice.Draws() - before);
        if (expected < 0) expected = drawn;
        EXPECT_EQ(drawn, expected);
    }
    // Both sides' three forward places, and the charged forward's stamina, usage and drift.
    EXPECT_EQ(expected, 6 + 1 + 3 + 1);
}

// A play in the neutral zone of an ordinary game (a team of 2000, no era figures, no penalties)
// takes its base of 13.8 + 4r - 4r' seconds times 1.1, 0.93 (few penalty minutes) and 0.95 (no
// offensive-zone calls): between 9.52 and 17.30, on average 13.41. 3000 seeds; the mean's
// standard error is about 0.03.
TEST(PlayTime, AZonePlayTakesItsBaseTimesTheGamesFactors) {
    Env env;
    env.league.Teams[1].SeasonYear = 2000;
    GameContext ctx = env.ctx();
    Game& g = *env.game;
    double sum = 0, low = 1e9, high = 0;
    const int seeds = 3000;
    for (int seed = 1; seed <= seeds; ++seed) {
        env.dice.Seed(static_cast<std::uint64_t>(seed));
        g.flow.PlayTimeSituation = Word::NeutralZone;
        ctx.clock.ComputePlayTime(ctx);
        sum += g.clock.PlayTime;
        low = std::min(low, g.clock.PlayTime);
        high = std::max(high, g.clock.PlayTime);
    }
    EXPECT_NEAR(sum / seeds, 13.8 * 1.1 * 0.93 * 0.95, 0.12);
    EXPECT_GE(low, 9.8 * 1.1 * 0.93 * 0.95 - 1e-9);
    EXPECT_LE(high, 17.8 * 1.1 * 0.93 * 0.95 + 1e-9);
}

// Factors that compare two games alike but for one thing, as the ratio of their mean play times
// over 2000 seeds (a ratio's error is about one per cent): the trailing side hurries in the last
// two minutes, the rule "Allow Offensive Zone Play Calls" off shortens plays (0.65 in the
// attacking zone, 0.95 elsewhere), and a shot from the shooter's spot is short.
TEST(PlayTime, TheScoreTheRulesAndTheSituationShapeThePlay) {
    struct Setting {
        int lead = 0;
        int left = 1200;
        int zoneCalls = 0;
        Word start = Word::NeutralZone;
    };
    struct Case {
        const char* name;
        Setting a, b;
        double low, high;  // band for mean(a) / mean(b)
    };
    const Case cases[] = {
        {"trailing with under a minute left: 0.8",
         {-1, 50, 0, Word::NeutralZone},
         {0, 50, 0, Word::NeutralZone},
         0.77,
         0.83},
        {"leading in the first period: no change",
         {1, 50, 0, Word::NeutralZone},
         {0, 50, 0, Word::NeutralZone},
         0.99,
         1.01},
        {"no zone calls, neutral zone: 0.95",
         {0, 1200, 0, Word::NeutralZone},
         {0, 1200, 1, Word::NeutralZone},
         0.94,
         0.96},
        {"no zone calls, attacking: 0.65",
         {0, 1200, 0, Word::Offense},
         {0, 1200, 1, Word::Offense},
         0.63,
         0.67},
        {"a shot from the shooter's spot: 0.35 of the base and a floor of 3",
         {0, 1200, 1, Word::OffenseShooter},
         {0, 1200, 1, Word::NeutralZone},
         0.335,
         0.375},
    };
    Env env;
    env.league.Teams[1].SeasonYear = 2000;
    Game& g = *env.game;
    GameContext ctx = env.ctx();
    auto mean = [&](const Setting& s) {
        env.league.Rules.LeagueRules.OffensiveZonePlayCalls = static_cast<std::uint8_t>(s.zoneCalls);
        double sum = 0;
        const int seeds = 2000;
        for (int seed = 1; seed <= seeds; ++seed) {
            env.dice.Seed(static_cast<std::uint64_t>(seed));
            g.score.SideScores = {0, s.lead > 0 ? s.lead : 0, s.lead < 0 ? -s.lead : 0};
            g.clock.PeriodSecondsLeft = s.left;
            g.flow.PlayTimeSituation = s.start;
            ctx.clock.ComputePlayTime(ctx);
            sum += g.clock.PlayTime;
        }
        return sum / seeds;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double ratio = mean(c.a) / mean(c.b);
        EXPECT_GT(ratio, c.low);
        EXPECT_LT(ratio, c.high);
    }
}

// Pairs of plays alike but for one figure whose test draws in both, compared seed by seed: the
// other dice then fall alike, so the two plays differ exactly where the test's answer does, as
// often as its chance says. 2000 seeds; shares within 0.05. A lead of 2 or 3 in the second period
// adds a tenth when it beats a die of three (one and two times in three); the era's penalty
// minutes (M, both teams) add a tenth when above 12 + 7r, and its penalty term (T) turns a play
// into (P + 1) × 1.2 when above 5.5 + 2r (fights per game keep the other term level).
TEST(PlayTime, LeadAndEraTestsDifferWhereTheirDiceDo) {
    struct Setting {
        int lead = 0, period = 1;
        double pim = 0, fights = 0;  // the era's figures of the fallback year
    };
    struct Case {
        const char* name;
        Setting a, b;
        double ratio;  // mean(a) / mean(b) where they differ (0: any change)
        double share;  // of the seeds where they differ
    };
    const Case cases[] = {
        {"a lead of 3 against 2 in the second period", {3, 2}, {2, 2}, 1.1, 1.0 / 3},
        {"penalty minutes 34 against 28 a game, the penalty term at 5",
         {0, 1, 34, (34 - 25.2) / 6.5},
         {0, 1, 28, (28 - 25.2) / 6.5},
         1.1,
         3.0 / 7},
        {"the penalty term at 7 against 6, penalty minutes 38",
         {0, 1, 38, (38 - 35.28) / 6.5},
         {0, 1, 38, (38 - 30.24) / 6.5},
         0,
         0.5},
    };
    Env env;
    env.league.Teams[1].SeasonYear = 2000;
    Game& g = *env.game;
    GameContext ctx = env.ctx();
    core::EraRecord& era = env.era->forYear(2014);  // the year of players without one
    auto play = [&](std::uint64_t seed, const Setting& s) {
        era.ProPimPerGame = s.pim;
        era.FightsPerGame = s.fights;
        env.dice.Seed(seed);
        g.score.SideScores = {0, s.lead, 0};
        g.clock.CurrentPeriod = s.period;
        g.clock.PeriodSecondsLeft = 1200;
        g.flow.PlayTimeSituation = Word::NeutralZone;
        ctx.clock.ComputePlayTime(ctx);
        return g.clock.PlayTime;
    };
    const int seeds = 2000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int differ = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            const auto s = static_cast<std::uint64_t>(seed);
            const double a = play(s, c.a), b = play(s, c.b);
            if (std::abs(a - b) < 1e-9) continue;
            ++differ;
            if (c.ratio > 0) {
                ASSERT_NEAR(a / b, c.ratio, 1e-9) << seed;
            }
        }
        EXPECT_NEAR(static_cast<double>(differ) / seeds, c.share, 0.05);
    }
    // The bound itself, from the means over 10000 seeds (the ratio's error is about 0.25 %):
    // penalty minutes of 30 a game add the tenth three times in seven, of 42 always.
    double sum30 = 0, sum42 = 0;
    for (int seed = 1; seed <= 10000; ++seed) {
        const auto s = static_cast<std::uint64_t>(seed);
        sum30 += play(s, {0, 1, 30, (30 - 25.2) / 6.5});
        sum42 += play(s, {0, 1, 42, (42 - 25.2) / 6.5});
    }
    EXPECT_NEAR(sum30 / sum42, (1 + 0.1 * 3 / 7) / 1.1, 0.006);
}

// The end of the clock and a penalty about to expire: an unflagged play that would reach 0 stops
// one to three seconds short; a penalty expiring in 10 seconds ends the play at the expiry two
// times in three and five seconds before it otherwise; attack time goes to the side that had the
// puck when the play was called, rounded. 1000 seeds; shares within 0.05.
TEST(PlayTime, TheClocksEndThePenaltysEndAndTheAttackTime) {
    Env env;
    env.league.Teams[1].SeasonYear = 2000;
    Game& g = *env.game;
    GameContext ctx = env.ctx();
    const int seeds = 1000;
    int atExpiry = 0, beforeExpiry = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        env.dice.Seed(static_cast<std::uint64_t>(seed));
        g.clock.PeriodSecondsLeft = 10;
        g.flow.PlayTimeSituation = Word::Offense;
        g.pbp.PbpLineCount = 20;  // twenty lines of narration take at least 40 seconds
        ctx.clock.ComputePlayTime(ctx);
        ASSERT_GE(g.clock.PlayTime, 7) << seed;
        ASSERT_LE(g.clock.PlayTime, 9) << seed;
        g.pbp.PbpLineCount = 0;

        g.clock.PeriodSecondsLeft = 1200;
        g.flow.PlayTimeSituation = Word::NeutralZone;
        g.driver.ShortestBoxSecondsCopy = 10;
        g.resolution.StartSituation = Word::OffenseZone;
        g.flow.CallSituation = Word::Faceoff;  // the play after an attacking-zone faceoff
        g.marks.PlayStartSides = {2, 1};
        g.clock.TimeOfAttack = {0, 0, 0};
        ctx.clock.ComputePlayTime(ctx);
        atExpiry += g.clock.PlayTime == 10;
        beforeExpiry += g.clock.PlayTime == 5;
        EXPECT_EQ(g.clock.TimeOfAttack[2], static_cast<int>(platform::RoundHalfEven(g.clock.PlayTime)));
        EXPECT_EQ(g.clock.TimeOfAttack[1], 0);
        g.driver.ShortestBoxSecondsCopy = 999;
        g.resolution.StartSituation = Word::Empty;
    }
    EXPECT_NEAR(static_cast<double>(atExpiry) / seeds, 2.0 / 3, 0.05);
    EXPECT_NEAR(static_cast<double>(beforeExpiry) / seeds, 1.0 / 3, 0.05);
}

// The last seconds of a period: a play that would reach 0 stops 1 to 3 seconds short, and one
// that would so stop at or below 0 runs out the period; a play shorter than the seconds left keeps
// its time. A time typed in manual entry counts in whole seconds, at most the seconds left,
// whatever the result.
// 1500 seeds; shares within 0.05.
TEST(PlayTime, TheLastSecondsOfAPeriod) {
    struct Case {
        int left, lines;
        std::array<double, 4> shares;  // of 0..3 seconds
    };
    const Case cases[] = {
        {1, 20, {0, 1, 0, 0}},
        {2, 20, {0, 1.0 / 3, 2.0 / 3, 0}},
        {3, 20, {0, 1.0 / 3, 1.0 / 3, 1.0 / 3}},
        {4, 20, {0, 1.0 / 3, 1.0 / 3, 1.0 / 3}},
    };
    Env env;
    Game& g = *env.game;
    GameContext ctx = env.ctx();
    const int seeds = 1500;
    for (const Case& c : cases) {
        std::array<int, 4> counts{};
        for (int seed = 1; seed <= seeds; ++seed) {
            env.dice.Seed(static_cast<std::uint64_t>(seed));
            g.clock.PeriodSecondsLeft = c.left;
            g.flow.PlayTimeSituation = Word::Offense;
            g.pbp.PbpLineCount = c.lines;
            ctx.clock.ComputePlayTime(ctx);
            const double t = g.clock.PlayTime;
            ASSERT_TRUE(t >= 0 && t <= 3 && t == std::floor(t)) << c.left << " left: " << t;
            ++counts[static_cast<std::size_t>(t)];
        }
        for (std::size_t t = 0; t < 4; ++t)
            EXPECT_NEAR(static_cast<double>(counts[t]) / seeds, c.shares[t], 0.05)
                << c.left << " left, " << t;
    }

    g.pbp.PbpLineCount = 0;
    g.clock.PeriodSecondsLeft = 3;
    g.driver.ShortestBoxSecondsCopy = 1;  // a penalty ending in a second ends the play there
    ctx.clock.ComputePlayTime(ctx);
    EXPECT_EQ(g.clock.PlayTime, 1);
    g.driver.ShortestBoxSecondsCopy = 999;

    g.modes.ManualEntry = true;
    g.marks.ManualPlaySeconds = 45;
    g.clock.PeriodSecondsLeft = 30;
    for (Word result : {Word::Save, Word::Empty}) {
        g.flow.PlayResult = result;
        ctx.clock.ComputePlayTime(ctx);
        EXPECT_EQ(g.clock.PlayTime, 30) << engine::Text(result);
    }
    // A typed time counts its whole seconds, a fraction of one too: it takes none.
    const std::pair<double, double> typed[] = {{12.7, 12}, {0.5, 0}, {29.9, 29}};
    for (const auto& [seconds, taken] : typed) {
        g.marks.ManualPlaySeconds = seconds;
        ctx.clock.ComputePlayTime(ctx);
        EXPECT_EQ(g.clock.PlayTime, taken) << seconds;
    }
}

}  // namespace
