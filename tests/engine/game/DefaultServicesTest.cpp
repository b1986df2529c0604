#include <gtest/gtest.h>

#include <array>

#include "engine/game/GameContext.h"
#include "tests/support/GameFixture.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace default_services_test {

namespace {

using engine::Game;
using engine::GameContext;

// The rules set no game length, as a fresh league's do; the clock case sets its own.
struct Env : pelvane::test::GameFixture {
    Env() : GameFixture(7) { league.Rules.LeagueRules.PeriodFormat = {}; }
};

TEST(DefaultPlayServices, SetManpowerCountsOnlyPenaltiesThatTakeASkaterOff) {
    struct Case {
        int boxed1, servingOnly1, substituted1, boxed2;
        int skaters1, skaters2, powerPlaySide;
        const char* strength;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 5, 5, 0, "5-5"}, {1, 0, 0, 0, 4, 5, 2, "4-5"},
        {2, 0, 0, 1, 3, 4, 2, "3-4"}, {3, 0, 0, 0, 3, 5, 2, "3-5"},  // never below 3
        {2, 1, 0, 0, 4, 5, 2, "4-5"},                                // a server for a teammate does not count
        {2, 0, 1, 1, 4, 4, 0, "4-4"},                                // nor one his side may replace
    };
    for (const Case& c : cases) {
        Env env;
        Game& g = *env.game;
        for (int i = 1; i <= c.boxed1; ++i) g.box.ShorthandedPenalty[1][i] = 1;
        if (c.servingOnly1) g.box.ServingOnly[1][1] = 1;
        if (c.substituted1) g.box.PenaltySubstituted[1][1] = 1;
        for (int i = 1; i <= c.boxed2; ++i) g.box.ShorthandedPenalty[2][10 + i] = 1;
        GameContext ctx = env.ctx();
        ctx.lines.SetManpower(ctx);
        EXPECT_EQ(g.ice.SkatersOnIce[1], c.skaters1);
        EXPECT_EQ(g.ice.SkatersOnIce[2], c.skaters2);
        EXPECT_EQ(g.flow.PowerPlaySide, c.powerPlaySide);
        EXPECT_EQ(g.flow.StrengthText, c.strength);
    }
}

TEST(DefaultPlayServices, ClockEndsPeriodsAndThenTheGame) {
    Env env;
    env.league.Rules.LeagueRules.PeriodFormat = {3, 20};
    Game& g = *env.game;
    g.clock.CurrentPeriod = 1;
    g.clock.PeriodSecondsLeft = 1200;
    g.score.SideScores = {0, 2, 1};  // decided in regulation
    GameContext ctx = env.ctx();
    int plays = 0;
    while (!g.flow.GameOver && plays < 10000) {
        const int period = g.clock.CurrentPeriod;
        const int left = g.clock.PeriodSecondsLeft;
        ctx.clock.ComputePlayTime(ctx);
        ASSERT_GT(g.clock.PlayTime, 0.0);  // the clock never stands still (an empty era table too)
        ASSERT_LE(g.clock.PlayTime, left);
        ctx.clock.RunClock(ctx);
        ASSERT_TRUE(g.clock.CurrentPeriod > period || g.clock.PeriodSecondsLeft < left);
        ++plays;
    }
    EXPECT_TRUE(g.flow.GameOver);
    EXPECT_EQ(g.clock.CurrentPeriod, 3);
    EXPECT_EQ(g.clock.PeriodSecondsLeft, 0);
    EXPECT_TRUE(g.start.GameEnded);
}

TEST(DefaultPlayServices, ZeroPlayerClearsOneBlockOnly) {
    Env env;
    Game& g = *env.game;
    core::PlayerRecord& p = g.Sides.SidePlayers[2][7];
    for (auto& block : p.Stats) block.Goals = 4;
    GameContext ctx = env.ctx();
    ctx.roster.ZeroPlayer(ctx, 2, 7, 3);
    ctx.roster.ZeroPlayer(ctx, 3, 7, 3);  // no such side: nothing happens
    ctx.roster.ZeroPlayer(ctx, 2, 7, 4);  // no such kind
    EXPECT_EQ(p.Stats[0].Goals, 4);
    EXPECT_EQ(p.Stats[1].Goals, 4);
    EXPECT_EQ(p.Stats[2].Goals, 0);
}

// A game's counts carried into the next game would count again at its posting and hold back a
// player who fought once for the rest of the season.
TEST(DefaultPlayServices, ZeroPlayerClearsEveryCountOfItsKindAndNoOther) {
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE(kind);
        Env env;
        core::PlayerRecord& p = env.game->Sides.SidePlayers[1][4];
        for (int k = 1; k <= 3; ++k) {
            const auto i = core::PlayerRecord::kindIndex(k);
            p.Stats[i].Goals = p.HomeStats[i].Goals = p.GameHighs[i].Goals = 4;
            p.HomeStats[i].OvertimeLosses = p.GameHighs[i].OvertimeLosses = 1;
        }
        p.RealFights = p.ReplayFights = p.CurrentGameFights = 2;
        p.RealMinors = 3;
        p.ReplayMinors = p.GameMinors = 3;
        p.ReplayMajors = p.GameMajors = 1;
        p.GreatSaves = {5, 5};
        GameContext ctx = env.ctx();
        ctx.roster.ZeroPlayer(ctx, 1, 4, kind);

        const std::array<int, 4> fights{0, p.RealFights, p.ReplayFights, p.CurrentGameFights};
        const std::array<int, 4> minors{0, p.RealMinors, p.ReplayMinors, p.GameMinors};
        for (int k = 1; k <= 3; ++k) {
            const auto i = core::PlayerRecord::kindIndex(k);
            const bool cleared = k == kind;
            EXPECT_EQ(p.Stats[i].Goals, cleared ? 0 : 4) << k;
            EXPECT_EQ(p.HomeStats[i].Goals, cleared && k <= 2 ? 0 : 4) << k;
            EXPECT_EQ(p.GameHighs[i].Goals, cleared && k >= 2 ? 0 : 4) << k;
            EXPECT_EQ(p.HomeStats[i].OvertimeLosses, 1) << k;
            EXPECT_EQ(fights[static_cast<std::size_t>(k)], cleared ? 0 : 2) << k;
            EXPECT_EQ(minors[static_cast<std::size_t>(k)], cleared ? 0 : 3) << k;
        }
        EXPECT_EQ(p.ReplayMajors, kind == 2 ? 0 : 1);
        EXPECT_EQ(p.GameMajors, kind == 3 ? 0 : 1);
        EXPECT_EQ(p.GreatSaves[0], kind == 2 ? 0 : 5);
        EXPECT_EQ(p.GreatSaves[1], kind == 3 ? 0 : 5);
    }
}

}  // namespace

}  // namespace default_services_test
