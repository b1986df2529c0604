#include <gtest/gtest.h>

#include "engine/clock/Fatigue.h"
#include "engine/clock/PlayTime.h"
#include "engine/game/GameContext.h"
#include "tests/support/GameFixture.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace game_clock_test {

namespace {

using engine::Game;
using engine::GameContext;
using engine::Word;

struct Env : pelvane::test::GameFixture {
    Env() : GameFixture(5) { game->clock.PeriodSecondsLeft = 1200; }
    // Runs a play of `seconds` that brings the clock to 0.
    void runOutPeriod(GameContext& ctx) {
        game->clock.PlayTime = game->clock.PeriodSecondsLeft;
        ctx.clock.RunClock(ctx);
    }
};

TEST(GameClock, RegulationEndsTheGameOnlyWhenTheGoalsDiffer) {
    Env env;
    Game& g = *env.game;
    GameContext ctx = env.ctx();
    env.runOutPeriod(ctx);
    EXPECT_EQ(g.clock.CurrentPeriod, 2);
    EXPECT_EQ(g.clock.PeriodSecondsLeft, 1200);
    EXPECT_EQ(g.flow.PlaySituation, Word::FaceoffCenter1);
    env.runOutPeriod(ctx);
    g.score.SideScores = {0, 3, 2};
    env.runOutPeriod(ctx);
    EXPECT_TRUE(g.flow.GameOver);
    EXPECT_EQ(g.clock.CurrentPeriod, 3);
    EXPECT_EQ(g.clock.PeriodSecondsLeft, 0);
}

// The intermission is a stoppage: a minor whose time ran out in the period's last play ends
// there, and neither a change begun on the fly nor the last units sent carry into the next period.
TEST(GameClock, ThePeriodBreakReleasesExpiredMinorsAndClearsPendingChanges) {
    Env env;
    Game& g = *env.game;
    GameContext ctx = env.ctx();
    const int slot = 5;
    g.Sides.SidePlayers[2][slot].TeamNumber = g.Sides.SideTeam[2];
    g.box.ShorthandedPenalty[2][slot] = 1;
    g.box.PenaltyKindCode[2][slot] = 1;
    g.box.PenaltyBoxSeconds[2][slot] = 0;
    g.marks.LineChangeUnderway = {1, 2};
    g.units.LastForwardUnit = {0, 3, 2};
    g.units.LastDefenceUnit = {0, 1, 2};
    env.runOutPeriod(ctx);
    EXPECT_EQ(g.clock.CurrentPeriod, 2);
    EXPECT_EQ(g.box.ShorthandedPenalty[2][slot], 0);
    EXPECT_EQ(g.units.PenaltyExpired, 1);
    EXPECT_EQ(g.marks.LineChangeUnderway[0], 0);
    EXPECT_EQ(g.units.LastForwardUnit[1] + g.units.LastForwardUnit[2], 0);
    EXPECT_EQ(g.units.LastDefenceUnit[1] + g.units.LastDefenceUnit[2], 0);
}

TEST(GameClock, LevelGamesFollowTheOvertimeTable) {
    enum Next { Overtime, Shootout, Tie };
    struct Case {
        const char* name;
        bool playoff;
        int length, type, shootout;
        int overtimesBefore;  // overtime periods already played out level
        Next next;
        int periodAfter;
        int secondsAfter;
    };
    const Case cases[] = {
        {"no overtime, no shootout: a tie", false, 0, 0, 0, 0, Tie, 3, 0},
        {"no overtime, a shootout", false, 0, 0, 2, 0, Shootout, 3, 0},
        {"no overtime, the shortest shootout (3 shooters)", false, 0, 0, 1, 0, Shootout, 3, 0},
        {"continuous sudden death goes on", false, 1, 1, 0, 3, Overtime, 7, 300},
        {"sudden death: first overtime", false, 1, 0, 3, 0, Overtime, 4, 300},
        {"sudden death level after it: shootout", false, 1, 0, 3, 1, Shootout, 4, 300},
        {"full period level after it, no shootout: a tie", false, 4, 2, 0, 1, Tie, 4, 1200},
        {"playoff shootout length", true, 0, 0, 1, 0, Shootout, 3, 0},
        {"playoff sudden death without shootout goes on", true, 4, 0, 0, 2, Overtime, 6, 1200},
        {"playoff sudden death then shootout", true, 1, 0, 4, 1, Shootout, 4, 300},
        // A zero-length overtime with no shootout would never end: it is decided by a shootout.
        {"playoff zero-length overtime without shootout", true, 0, 0, 0, 0, Shootout, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        Game& g = *env.game;
        auto& rules = env.league.Rules.LeagueRules;
        g.Sides.PlayoffGame = c.playoff;
        (c.playoff ? rules.PlayoffOvertimeLength : rules.OvertimeLength) =
            static_cast<std::uint8_t>(c.length);
        (c.playoff ? rules.PlayoffOvertimeType : rules.OvertimeType) = static_cast<std::uint8_t>(c.type);
        (c.playoff ? rules.PlayoffShootout : rules.Shootout) = static_cast<std::uint8_t>(c.shootout);
        g.clock.CurrentPeriod = 3 + c.overtimesBefore;
        g.score.SideScores = {0, 1, 1};
        GameContext ctx = env.ctx();
        env.runOutPeriod(ctx);
        EXPECT_EQ(g.flow.GameOver, c.next == Tie);
        EXPECT_EQ(g.flow.PlaySituation == Word::Shootout, c.next == Shootout);
        EXPECT_EQ(g.clock.CurrentPeriod, c.periodAfter);
        EXPECT_EQ(g.clock.PeriodSecondsLeft, c.secondsAfter);
    }
}

TEST(GameClock, AnOvertimeGoalEndsSuddenDeathButNotAFullPeriod) {
    for (int type : {0, 1, 2}) {
        Env env;
        Game& g = *env.game;
        env.league.Rules.LeagueRules.OvertimeLength = 1;
        env.league.Rules.LeagueRules.OvertimeType = static_cast<std::uint8_t>(type);
        g.clock.CurrentPeriod = 4;
        g.clock.PeriodSecondsLeft = 300;
        g.score.SideScores = {0, 2, 1};
        g.clock.PlayTime = 10;
        GameContext ctx = env.ctx();
        ctx.clock.RunClock(ctx);
        EXPECT_EQ(g.flow.GameOver, type != 2) << "type " << type;
        EXPECT_TRUE(g.clock.OvertimePlayed);
    }
}

TEST(GameClock, AShootoutStopsTheClock) {
    Env env;
    Game& g = *env.game;
    g.flow.PlaySituation = Word::Shootout;
    g.clock.PlayTime = 30;
    GameContext ctx = env.ctx();
    ctx.clock.RunClock(ctx);
    EXPECT_EQ(g.clock.PeriodSecondsLeft, 1200);
}

TEST(GameClock, EndGameRunsOnce) {
    struct Counting : engine::ClockService {
        int posts = 0;
        void PostGame(GameContext&) override { ++posts; }
    } counting;
    Env env;
    env.services.clock = &counting;
    Game& g = *env.game;
    GameContext ctx = env.ctx();
    ctx.clock.EndGame(ctx);  // not over yet: nothing
    EXPECT_EQ(counting.posts, 0);
    g.flow.GameOver = true;
    ctx.clock.EndGame(ctx);
    ctx.clock.EndGame(ctx);
    ctx.clock.RunClock(ctx);
    EXPECT_EQ(counting.posts, 1);
    EXPECT_TRUE(g.start.GameEnded);
}

TEST(GameClock, ZoomTargets) {
    struct Case {
        Word target;
        int period, left, play;
        bool reached;
    };
    const Case cases[] = {
        {Word::ZoomEnd1, 1, 20, 20, true},   // reached in the call that ends the period
        {Word::Zoom1At5, 1, 310, 5, false},  // 305 left
        {Word::Zoom1At5, 1, 310, 15, true},  // 295 left
        {Word::Zoom3At1, 3, 70, 11, true},    {Word::Zoom3At1, 3, 90, 20, false},  // 70 left: not yet
        {Word::Zoom2At2, 2, 130, 9, false},                                        // 121 left
        {Word::Zoom2At2, 2, 130, 11, true},                                        // 119 left
        {Word::Zoom2At10, 2, 700, 99, false},                                      // 601 left
        {Word::ZoomEnd2, 2, 30, 29, false},  // 1 left: the period goes on
        {Word::Zoom1At5, 2, 900, 5, false},  // its period is over: never reached, stays set
        {Word::ZoomEnd1, 2, 5, 5, false},
    };
    for (const Case& c : cases) {
        Env env;
        Game& g = *env.game;
        g.modes.ZoomTarget = c.target;
        g.clock.CurrentPeriod = c.period;
        g.clock.PeriodSecondsLeft = c.left;
        g.clock.PlayTime = c.play;
        GameContext ctx = env.ctx();
        ctx.clock.RunClock(ctx);
        EXPECT_EQ(g.modes.ZoomReached, c.reached) << engine::Text(c.target);
        EXPECT_EQ(g.modes.ZoomTarget == Word::None, c.reached);
    }
}

// At a zoom's stop the sides go back to the coaches the set-up took, where it took any; a game
// the computer then coaches on both sides goes to the user on both.
TEST(GameClock, TheZoomsStopHandsAComputerGameToTheUser) {
    struct Case {
        const char *visitor, *home, *savedVisitor, *savedHome, *visitorAfter, *homeAfter;
    };
    const Case cases[] = {{"C", "C", "", "", "H", "H"},   {"H", "C", "", "", "H", "C"},
                          {"C", "H", "", "", "C", "H"},   {"H", "H", "C", "H", "C", "H"},
                          {"H", "H", "C", "C", "H", "H"}, {"H", "H", "", "C", "H", "C"}};
    for (const Case& c : cases) {
        Env env;
        Game& g = *env.game;
        g.Sides.SideControl = {"", c.visitor, c.home};
        g.Sides.SavedSideControl = {"", c.savedVisitor, c.savedHome};
        GameContext ctx = env.ctx();
        ctx.clock.StopAtSimPoint(ctx);
        EXPECT_EQ(g.Sides.SideControl[1], c.visitorAfter) << c.visitor << c.home;
        EXPECT_EQ(g.Sides.SideControl[2], c.homeAfter) << c.visitor << c.home;
    }
}

// The score field of the game's scoreboard line, which the network update carries, holds the
// score after the play: the visitor's goals right-aligned in three characters, "-", the home's.
TEST(GameClock, TheScoreboardLineHoldsTheScoreAfterThePlay) {
    Env env;
    Game& g = *env.game;
    g.score.SideScores = {0, 2, 13};
    g.clock.PlayTime = 10;
    GameContext ctx = env.ctx();
    ctx.clock.RunClock(ctx);
    EXPECT_EQ(g.announce.ScoreboardScore.view(), "  2-13 ");  // the field is 7 characters
}

// Energy from shift fatigue at and around the stamina limit.
TEST(Energy, FollowsTheShiftFatigue) {
    struct Case {
        double rested, limit, fatigue, energy;
    };
    const Case cases[] = {
        {100, 100, 0, 100},                                            // rested
        {100, 100, 100, 80},                                           // at the limit: rested - 20
        {95, 100, 100, 80},                                            // never below 80 up to the limit
        {110, 200, 200, 90}, {100, 100, 50, 90}, {100, 100, 110, 77},  // past it: 80 - 10 × 0.3, rounded
    };
    for (const Case& c : cases) {
        Env env;
        Game& g = *env.game;
        g.clock.PeriodSecondsLeft = 700;
        g.Sides.RestedEnergy[1][3] = c.rested;
        g.Sides.Stamina[1][3] = c.limit;
        g.energy.ShiftFatigue[1][3] = c.fatigue;
        g.energy.PlayerEnergy[1][3] = 70;         // below 80 before: no step-down rule
        g.Sides.SidePlayers[1][3].PlaysGoal = 1;  // no overuse cap
        GameContext ctx = env.ctx();
        engine::RecoverEnergy(ctx);
        EXPECT_EQ(g.energy.PlayerEnergy[1][3], c.energy) << c.fatigue << "/" << c.limit;
    }
}

TEST(Energy, OnTheIceTiresTheBenchRecovers) {
    Env env;
    Game& g = *env.game;
    env.league.Rules.LeagueRules.PeriodFormat = {3, 20};
    g.clock.PeriodSecondsLeft = 700;
    g.flow.PlaySituation = Word::NeutralZone;
    for (int slot : {3, 4}) {
        g.Sides.RestedEnergy[1][slot] = 100;
        g.Sides.Stamina[1][slot] = 60;  // no stamina factor
        g.energy.PlayerEnergy[1][slot] = 100;
    }
    g.energy.ShiftFatigue[1][4] = 20;
    g.marks.PreviousOnIce[1][1] = 3;
    g.clock.PlayTime = 10;
    GameContext ctx = env.ctx();
    engine::ChargePlay(ctx);
    EXPECT_DOUBLE_EQ(g.energy.ShiftFatigue[1][3], 5.0);  // half a point a second at 100
    EXPECT_EQ(g.energy.GameIceSeconds[1][3], 10);
    EXPECT_EQ(g.energy.OnIceLastPlay[1][3], 1);
    EXPECT_DOUBLE_EQ(g.energy.ShiftFatigue[1][4], 15.0);
    EXPECT_EQ(g.energy.GameIceSeconds[1][4], 0);
}

// The rest at the start of an overtime period follows whether the game is a playoff game.
TEST(Energy, OvertimeRestUsesThePlayoffLength) {
    Env env;
    Game& g = *env.game;
    env.league.Rules.LeagueRules.OvertimeLength = 1;         // 300 s
    env.league.Rules.LeagueRules.PlayoffOvertimeLength = 4;  // 1200 s
    g.Sides.PlayoffGame = true;
    g.Sides.GameKind = "L";  // a kind that is not "P" must not matter
    g.clock.CurrentPeriod = 4;
    g.clock.PeriodSecondsLeft = 1200;
    g.Sides.RestedEnergy[1][3] = 100;
    g.Sides.Stamina[1][3] = 100;
    g.energy.ShiftFatigue[1][3] = 150;
    GameContext ctx = env.ctx();
    engine::RecoverEnergy(ctx);
    EXPECT_EQ(g.energy.PlayerEnergy[1][3], 100);
    EXPECT_EQ(g.energy.ShiftFatigue[1][3], 0);
}

TEST(PlayTime, TheClockAlwaysMovesAndEndsAtZero) {
    for (int left : {1, 2, 3, 4, 5, 30, 1200}) {
        for (int seed = 1; seed <= 20; ++seed) {
            Env env;
            env.dice = core::Dice{static_cast<std::uint64_t>(seed)};
            Game& g = *env.game;
            g.clock.PeriodSecondsLeft = left;
            GameContext ctx = env.ctx();
            ctx.clock.ComputePlayTime(ctx);
            EXPECT_GT(g.clock.PlayTime, 0) << left;
            EXPECT_LE(g.clock.PlayTime, left);
        }
    }
}

TEST(PlayTime, AFlaggedPeriodEndTakesTheSecondsLeft) {
    Env env;
    Game& g = *env.game;
    g.clock.PeriodSecondsLeft = 40;
    g.clock.PeriodEndMarks[0] = 1;
    GameContext ctx = env.ctx();
    ctx.clock.ComputePlayTime(ctx);
    EXPECT_EQ(g.clock.PlayTime, 40);
    EXPECT_EQ(g.flow.PlaySituation, Word::FaceoffCenter1);
}

TEST(PlayTime, EraFactorNeverDividesByZero) {
    EXPECT_EQ(engine::EraPaceFactor(0, 0, 0, 2010), 1.0);
    EXPECT_EQ(engine::EraPaceFactor(34, 0, 0, 2010), 1.0);
    EXPECT_EQ(engine::EraPaceFactor(10, 0, 0, 2010), 1.3);
    EXPECT_EQ(engine::EraPaceFactor(100, 0, 0, 2010), 0.7);
}

TEST(PlayPotential, FiveAtEveryFaceoffAndAlwaysWithin1To10) {
    for (int seed = 1; seed <= 200; ++seed) {
        Env env;
        env.dice = core::Dice{static_cast<std::uint64_t>(seed)};
        Game& g = *env.game;
        g.flow.Momentum = (seed % 11 - 5) * 0.1;
        g.ice.SkatersOnIce = {0, 3 + seed % 3, 3 + (seed / 3) % 3};
        g.flow.PlaySituation = seed % 2 ? Word::Rush : Word::NeutralZone;
        GameContext ctx = env.ctx();
        ctx.clock.ComputePlayPotential(ctx);
        EXPECT_GE(g.flow.PlayPotential, 1.0);
        EXPECT_LE(g.flow.PlayPotential, 10.0);
        for (Word faceoff : {Word::FaceoffCenter1, Word::FaceoffDefense12, Word::FaceoffNeutral21}) {
            g.flow.PlaySituation = faceoff;
            ctx.clock.ComputePlayPotential(ctx);
            EXPECT_EQ(g.flow.PlayPotential, 5.0);
        }
    }
}

TEST(ShotCalibration, StaysWithin1To9) {
    for (int seed = 1; seed <= 300; ++seed) {
        Env env;
        env.dice = core::Dice{static_cast<std::uint64_t>(seed)};
        Game& g = *env.game;
        g.marks.ShotCalibration[0] = seed % 2 ? 0 : 42;  // out of range on entry
        g.ice.ActingSlot = 7;
        auto& p = g.Sides.SidePlayers[1][7];
        p.Stats[0].Goals = 10;
        p.Stats[0].ShotsOnGoal = 100;
        p.Stats[1].Goals = static_cast<std::uint8_t>(seed % 3 == 0 ? 40 : 1);  // far above or below
        p.Stats[1].ShotsOnGoal = 100;
        GameContext ctx = env.ctx();
        ctx.clock.SetPlayBox(ctx);
        EXPECT_GE(g.marks.ShotCalibration[0], 1);
        EXPECT_LE(g.marks.ShotCalibration[0], 9);
    }
}

}  // namespace

}  // namespace game_clock_test
