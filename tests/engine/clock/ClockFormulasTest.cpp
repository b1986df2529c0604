// Formulas of the clock's stages that a whole game hides: the shot calibration's direction, the
// play time of hand-entered injuries and of small draft leagues, and the whole-number fatigue.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/clock/Fatigue.h"
#include "engine/clock/ShotCalibration.h"
#include "engine/game/GameContext.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::Game;
using engine::GameContext;
using engine::Word;

struct Env : pelvane::test::GameFixture {
    explicit Env(std::uint64_t seed = 5) : GameFixture(seed) {
        league.Teams.resize(3);
        game->Sides.SideTeam = {0, 1, 2};
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= 20; ++slot) game->Sides.SidePlayers[side][slot].TeamNumber = side;
        game->clock.PeriodSecondsLeft = 1200;
        game->flow.PuckSide = 1;
    }
};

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

// In manual entry an injury takes no time, whether it is the result or a player picked as hurt,
// and nothing else of the play time is worked out.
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

}  // namespace
