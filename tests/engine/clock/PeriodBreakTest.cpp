// The period break and the clock's per-play work: who is back for the next period, what the
// break clears, the momentum's decay, the ice, the rounding of the period clock and a zoom that
// stops at a period's end.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/game/GameContext.h"
#include "tests/support/GameFixture.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace period_break_test {

namespace {

using engine::Game;
using engine::GameContext;
using engine::Word;

struct Env : pelvane::test::GameFixture {
    explicit Env(std::uint64_t seed = 5) : GameFixture(seed) {
        game->Sides.SideTeam = {0, 1, 2};
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= 20; ++slot) game->Sides.SidePlayers[side][slot].TeamNumber = side;
        game->clock.PeriodSecondsLeft = 1200;
        // The play told of the period's end itself: the clock adds no narration of its own.
        game->clock.PeriodEndMarks[0] = 1;
    }
    void runOutPeriod(GameContext& ctx) {
        game->clock.PlayTime = game->clock.PeriodSecondsLeft;
        ctx.clock.RunClock(ctx);
    }
};

// A player hurt "for now" (1 to 3) is back for the next period; one out for the game stays out,
// and so does the state of a player whose slot holds another team's player.
TEST(PeriodBreak, HurtPlayersAreBackForTheNextPeriod) {
    struct Case {
        int status;
        bool ownTeam;
        int after;
    };
    const Case cases[] = {{0, true, 0}, {1, true, 0},   {2, true, 0},
                          {3, true, 0}, {99, true, 99}, {2, false, 2}};
    for (const Case& c : cases) {
        Env env;
        Game& g = *env.game;
        g.injury.GameInjuryStatus[2][7] = c.status;
        if (!c.ownTeam) g.Sides.SidePlayers[2][7].TeamNumber = 9;
        GameContext ctx = env.ctx();
        env.runOutPeriod(ctx);
        ASSERT_EQ(g.clock.CurrentPeriod, 2);
        EXPECT_EQ(g.injury.GameInjuryStatus[2][7], c.after) << c.status << (c.ownTeam ? "" : " (other team)");
    }
}

// What a break between regulation periods sets: the expired clock noted, the next period's
// opening faceoff at full strength with no call or result left over, the extra attacker off and
// the goalie back in an empty net, and every player of the side's own team rested.
TEST(PeriodBreak, TheNextPeriodStartsAtFullStrengthRestedWithTheGoalieBack) {
    Env env;
    Game& g = *env.game;
    g.flow.StrengthText = "6-5";
    g.flow.PlayCall = Word::Shoot;
    g.flow.PlayResult = Word::Save;
    g.ice.ExtraAttacker[1] = 1;
    g.ice.ExtraAttackerOnIce[1] = 1;
    g.ice.OnIceSlots[1][6] = 0;
    g.ice.CurrentGoalies[1] = 19;
    g.Sides.RestedEnergy[2][7] = 93;
    g.energy.PlayerEnergy[2][7] = 40;
    g.energy.ShiftFatigue[2][7] = 55;
    GameContext ctx = env.ctx();
    env.runOutPeriod(ctx);
    EXPECT_TRUE(g.clock.PeriodExpired);
    EXPECT_EQ(g.clock.CurrentPeriod, 2);
    EXPECT_EQ(g.clock.PeriodSecondsLeft, 1200);
    EXPECT_EQ(g.flow.PlaySituation, Word::FaceoffCenter1);
    EXPECT_EQ(g.flow.StrengthText, "5-5");
    EXPECT_EQ(g.flow.PlayCall, Word::Empty);
    EXPECT_EQ(g.flow.PlayResult, Word::Empty);
    EXPECT_EQ(g.ice.ExtraAttacker[1], 0);
    EXPECT_EQ(g.ice.ExtraAttackerOnIce[1], 0);
    EXPECT_EQ(g.ice.OnIceSlots[1][6], 19);
    EXPECT_DOUBLE_EQ(g.energy.PlayerEnergy[2][7], 93);
    EXPECT_DOUBLE_EQ(g.energy.ShiftFatigue[2][7], 0);

    // Into overtime the players are rested all the same.
    Env level;
    Game& o = *level.game;
    level.league.Rules.LeagueRules.OvertimeLength = 1;
    o.clock.CurrentPeriod = 3;
    o.Sides.RestedEnergy[2][7] = 93;
    o.energy.PlayerEnergy[2][7] = 40;
    o.energy.ShiftFatigue[2][7] = 55;
    GameContext overtime = level.ctx();
    level.runOutPeriod(overtime);
    ASSERT_EQ(o.clock.CurrentPeriod, 4);
    EXPECT_DOUBLE_EQ(o.energy.PlayerEnergy[2][7], 93);
    EXPECT_DOUBLE_EQ(o.energy.ShiftFatigue[2][7], 0);
}

// The momentum moves 0.2 toward zero at every break and stops there.
TEST(PeriodBreak, MomentumMovesTwoTenthsTowardZero) {
    const double cases[][2] = {{-0.3, -0.1}, {-0.1, 0.0}, {0.0, 0.0}, {0.1, 0.0}, {0.45, 0.25}, {-0.5, -0.3}};
    for (const auto& c : cases) {
        Env env;
        Game& g = *env.game;
        g.flow.Momentum = c[0];
        GameContext ctx = env.ctx();
        env.runOutPeriod(ctx);
        EXPECT_NEAR(g.flow.Momentum, c[1], 1e-9) << "from " << c[0];
    }
}

// The break lifts an icing's change lock and gives the first period's ice back fresh.
TEST(PeriodBreak, LiftsTheIcingLockAndFreshensTheIce) {
    Env env;
    Game& g = *env.game;
    g.incident.IcingLineLock = {0, 1, 1};
    g.clock.IceQuality = 6;
    GameContext ctx = env.ctx();
    env.runOutPeriod(ctx);
    EXPECT_EQ(g.incident.IcingLineLock[1] + g.incident.IcingLineLock[2], 0);
    EXPECT_EQ(g.clock.IceQuality, 10);  // after the first period the ice is always fresh
}

// The new ice's rolls are all made, whatever each one shows: a break draws as many values from
// the dice in every game. An overtime period's end draws nothing else that depends on a roll, nor
// does a regulation period's, whose new ice rolls all its dice whatever the ice and the others
// show (ice of 8 or 9 going into a period, as a first test of 9 leaves it, is worn by a die of 10).
TEST(PeriodBreak, EveryIceRollIsMadeWhateverItShows) {
    for (const int period : {4, 2, 3}) {
        SCOPED_TRACE(period);
        std::set<int> draws;
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            Env env(seed);
            Game& g = *env.game;
            env.league.Rules.LeagueRules.OvertimeLength = 1;
            env.league.Rules.LeagueRules.OvertimeType = 1;  // continuous: another overtime follows
            g.clock.CurrentPeriod = period;
            g.clock.IceQuality = static_cast<int>(seed % 3) + 6;
            g.clock.PeriodSecondsLeft = 300;
            g.score.SideScores = {0, 2, 2};
            GameContext ctx = env.ctx();
            const core::Dice before = env.dice;
            env.runOutPeriod(ctx);
            ASSERT_EQ(g.clock.CurrentPeriod, period + 1);
            // How many values the call drew: the copy taken before catches up with the dice.
            core::Dice probe = before;
            int n = 0;
            for (; n < 100; ++n) {
                core::Dice a = probe, b = env.dice;
                bool same = true;
                for (int k = 0; k < 4; ++k) same = same && a.Fraction() == b.Fraction();
                if (same) break;
                probe.Fraction();
            }
            draws.insert(n);
        }
        EXPECT_EQ(draws.size(), 1u) << "the number of values drawn depends on the rolls";
    }
}

// The ice wears one step on a roll of 1 (1 in 100 in the first period, 1 in 70 in the second,
// 1 in 40 from the third) and never below 1. 8000 plays a period, half of them on ice already
// at 1: about 40, 57 and 100 steps, tolerance four standard deviations.
TEST(PeriodBreak, TheIceWearsOneStepAtATime) {
    struct Case {
        int period;
        double share;
    };
    for (const Case& c : {Case{1, 0.01}, Case{2, 1.0 / 70}, Case{3, 0.025}}) {
        Env env(11);
        Game& g = *env.game;
        g.clock.CurrentPeriod = c.period;
        GameContext ctx = env.ctx();
        const int plays = 8000;
        int steps = 0;
        for (int i = 0; i < plays; ++i) {
            g.clock.IceQuality = i % 2 ? 6 : 1;
            g.clock.PeriodSecondsLeft = 1200;
            g.clock.PlayTime = 0;
            ctx.clock.RunClock(ctx);
            const int worn = (i % 2 ? 6 : 1) - g.clock.IceQuality;
            ASSERT_TRUE(worn == 0 || (worn == 1 && i % 2)) << "period " << c.period << ": " << worn;
            steps += worn;
        }
        const double expected = c.share * plays / 2;
        EXPECT_NEAR(steps, expected, 4 * std::sqrt(expected)) << "period " << c.period;
    }
}

// The period clock stores the rounded difference (halves to even), not the clock less the
// play's rounded seconds.
TEST(GameClock, ThePeriodClockRoundsTheDifference) {
    struct Case {
        int left;
        double play;
        int after;
    };
    const Case cases[] = {{11, 2.5, 8}, {10, 2.5, 8},     {11, 3.5, 8},
                          {10, 3.5, 6}, {600, 12.4, 588}, {600, 12.6, 587}};
    for (const Case& c : cases) {
        Env env;
        Game& g = *env.game;
        g.clock.PeriodSecondsLeft = c.left;
        g.clock.PlayTime = c.play;
        GameContext ctx = env.ctx();
        ctx.clock.RunClock(ctx);
        EXPECT_EQ(g.clock.PeriodSecondsLeft, c.after) << c.left << " - " << c.play;
    }
}

// A zoom to the end of a period is reached in the call whose play ends the period, and the
// period ends in that same call: the user gets the game back at the next period's faceoff.
TEST(PeriodBreak, AZoomToThePeriodsEndStopsOnceThePeriodHasEnded) {
    for (Word target : {Word::ZoomEnd1, Word::ZoomEnd2}) {
        Env env;
        Game& g = *env.game;
        const int period = target == Word::ZoomEnd1 ? 1 : 2;
        g.clock.CurrentPeriod = period;
        g.clock.PeriodSecondsLeft = 25;
        g.modes.ZoomTarget = target;
        GameContext ctx = env.ctx();
        env.runOutPeriod(ctx);
        EXPECT_TRUE(g.modes.ZoomReached);
        EXPECT_EQ(g.modes.ZoomTarget, Word::None);
        EXPECT_EQ(g.clock.CurrentPeriod, period + 1);
        EXPECT_EQ(g.clock.PeriodSecondsLeft, 1200);
        EXPECT_EQ(g.flow.PlaySituation, Word::FaceoffCenter1);
        EXPECT_TRUE(g.clock.PeriodRecapPending);
    }
}

// Mend: the play that runs out the clock tells of the period's end itself almost every time, and
// no other routine asks for the recap, so the clock asks for it at every period end while the
// game goes on, including one the play already told of (the clock does not tell it again).
TEST(PeriodBreak, MendARecapFollowsAPeriodEndThePlayAlreadyToldOf) {
    Env env;
    Game& g = *env.game;
    GameContext ctx = env.ctx();
    env.runOutPeriod(ctx);
    EXPECT_TRUE(g.clock.PeriodRecapPending);
    EXPECT_EQ(g.pbp.PbpLineCount, 0);  // no second telling of the period's end
}

}  // namespace

}  // namespace period_break_test
