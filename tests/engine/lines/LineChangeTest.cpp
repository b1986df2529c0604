#include <gtest/gtest.h>

#include "engine/game/GameContext.h"
#include "engine/lines/Availability.h"
#include "tests/support/GameFixture.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace line_change_test {

namespace {

using engine::Game;
using engine::GameContext;

struct Env : pelvane::test::GameFixture {
    Env() : GameFixture(3) {
        league.Plans.resize(3);
        game->Sides.SideTeam = {0, 1, 2};
        game->clock.PeriodSecondsLeft = 1200;
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= 20; ++slot) {
                game->Sides.SidePlayers[side][slot].TeamNumber = game->Sides.SideTeam[side];
                game->Sides.ActiveFlags[side][slot] = 1;
                game->energy.PlayerEnergy[side][slot] = 100;
            }
    }
    core::PlayerRecord& goalie(int slot, int rating) {
        core::PlayerRecord& p = game->Sides.SidePlayers[1][slot];
        p.PlaysGoal = 1;
        p.GoalieRating = static_cast<std::uint8_t>(rating);
        p.ConsecutiveGoalieLimit = 10;
        return p;
    }
};

TEST(GoalieForTheNet, ChoiceCases) {
    struct Case {
        const char* name;
        int dailyStarter;    // slot set as the date's starter, 0 none
        int starterInjured;  // 1: the daily starter is out injured
        int firstAtLimit;    // 1: goalie 1 has reached his consecutive-start limit
        bool playoff;
        bool noGoalies;
        int expected;
    };
    const Case cases[] = {
        {"the best rating wins", 0, 0, 0, false, false, 1},
        {"the daily starting goalie starts", 2, 0, 0, false, false, 2},
        {"an injured daily starter gives way to the best other", 2, 1, 0, false, false, 1},
        {"a goalie at his start limit is passed over", 0, 0, 1, false, false, 2},
        {"the limit does not count in the playoffs", 0, 0, 1, true, false, 1},
        {"no goalie: a skater on the bench goes in", 0, 0, 0, false, true, -1},  // any dressed bench skater
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        Game& g = *env.game;
        g.Sides.GameInProgress = true;  // before the first play
        g.start.GameMonth = 2;
        g.start.GameDay = 14;
        g.Sides.PlayoffGame = c.playoff;
        if (!c.noGoalies) {
            env.goalie(1, 90).ConsecutiveGoalieGames = static_cast<std::int16_t>(c.firstAtLimit ? 10 : 0);
            env.goalie(2, 70);
        }
        if (c.starterInjured) g.Sides.SidePlayers[1][c.dailyStarter].InjuryReturnMonth = 4;
        env.league.Plans[1].DateFlag(2, 14) = static_cast<std::uint8_t>(c.dailyStarter);
        for (int pos = 1; pos <= 5; ++pos) g.ice.OnIceSlots[1][pos] = 10 + pos;
        for (int slot = 4; slot <= 9; ++slot) g.Sides.AvailableFlags[1][slot] = 1;  // not dressed
        GameContext ctx = env.ctx();
        ctx.lines.ChangeLines(ctx, 1);
        const int net = g.ice.OnIceSlots[1][6];
        if (c.expected > 0) {
            EXPECT_EQ(net, c.expected);
        } else {
            // Any dressed skater the change left on the bench (slots 4..9 are not dressed).
            EXPECT_TRUE(net == 1 || net == 2 || net == 3 || (net >= 10 && net <= 20)) << net;
            for (int pos = 1; pos <= 5; ++pos) EXPECT_NE(g.ice.OnIceSlots[1][pos], net);
        }
    }
}

TEST(GoalieForTheNet, KeptInNetAndReturnedInOvertime) {
    Env env;
    Game& g = *env.game;
    env.goalie(1, 90);
    env.goalie(2, 70);
    g.Sides.FirstPlayRun = true;  // under way: the opening's fresh lineup does not apply
    g.ice.OnIceSlots[1][6] = 2;   // a goalie in net stays
    GameContext ctx = env.ctx();
    ctx.lines.ChangeLines(ctx, 1);
    EXPECT_EQ(g.ice.OnIceSlots[1][6], 2);

    g.clock.CurrentPeriod = 4;  // overtime: the goalie last seen in net returns
    g.ice.CurrentGoalies[1] = 1;
    g.clock.PeriodSecondsLeft = 200;
    ctx.lines.ChangeLines(ctx, 1);
    EXPECT_EQ(g.ice.OnIceSlots[1][6], 1);

    g.ice.ExtraAttacker[1] = 1;  // pulled: the net is left to the extra attacker
    g.ice.OnIceSlots[1][6] = 15;
    ctx.lines.ChangeLines(ctx, 1);
    EXPECT_EQ(g.ice.OnIceSlots[1][6], 15);
}

// A projection league plays its goalies by the depth chart; a playoff league reads the coach's
// starting goalie by the series game (row) and round (column); any other league kind has none.
TEST(GoalieForTheNet, ProjectionLeaguesAndPlayoffLeaguesReadTheirOwnCharts) {
    struct Case {
        const char* name;
        const char* folder;
        int playoffLeague;
        int expected;
    };
    const Case cases[] = {
        {"an ordinary league counts the target starts", "Seasons/2024", 0, 1},
        {"a projection league counts the depth chart", "Seasons/2025 Projection", 0, 2},
        {"a trailing separator changes nothing", "Seasons/2025 PROJECTION/", 0, 2},
        {"a playoff league's cell of game 4 of a round-2 series", "Seasons/2024", 1, 3},
        {"another league kind has no starting goalie", "Seasons/2024", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        Game& g = *env.game;
        env.league.LeagueFolder = c.folder;
        env.league.Rules.LeagueRules.PlayoffLeagueFlag = static_cast<std::uint8_t>(c.playoffLeague);
        g.Sides.GameInProgress = true;  // before the first play
        g.start.GameMonth = 2;
        g.start.GameDay = 3;
        env.goalie(1, 80).GoalieTargetStarts = 5;
        env.goalie(2, 80).GoaliePriority = 3;
        env.goalie(3, 60);
        // The ordinary date's cell names nobody; the playoff cell (day 4, round 2) goalie 3.
        g.start.PlayoffSeries = 10;
        env.league.Playoffs.SeriesVisitorWins[10] = 1;
        env.league.Playoffs.SeriesHomeWins[10] = 2;
        env.league.Plans[1].DateFlag(2, 4) = 3;
        for (int pos = 1; pos <= 5; ++pos) g.ice.OnIceSlots[1][pos] = 10 + pos;
        GameContext ctx = env.ctx();
        ctx.lines.ChangeLines(ctx, 1);
        EXPECT_EQ(g.ice.OnIceSlots[1][6], c.expected);
    }
}

TEST(Availability, WhoMayGoOn) {
    Env env;
    Game& g = *env.game;
    g.Sides.SidePlayers[1][5].TeamNumber = 44;  // another team's player in the slot
    g.ice.CurrentGoalies[1] = 1;
    g.Sides.SidePlayers[1][1].PlaysGoal = 1;
    g.box.PenaltyBoxSeconds[1][1] = 120;  // the own goalie's penalty is served by someone else
    g.box.PenaltyBoxSeconds[1][2] = 120;
    g.box.MisconductSeconds[1][3] = 600;
    g.energy.PlayerEnergy[1][6] = 60;
    g.Sides.SidePlayers[1][7].PowerPlayDefenceDepth = 3;  // a forward on the power-play defence chart
    g.Sides.ActiveFlags[1][9] = 0;  // dressed, but away from the team on the game's date
    GameContext ctx = env.ctx();
    engine::MarkAvailablePlayers(ctx, 1);
    const auto& now = g.ice.AvailableNow;
    EXPECT_EQ((std::array{now[1], now[2], now[3], now[4], now[5], now[6]}), (std::array{1, 0, 0, 1, 0, 1}));
    EXPECT_EQ(now[9], 0);
    EXPECT_EQ(g.ice.KeepOffFlags[6], 0);  // outside a game nobody is kept off
    EXPECT_EQ(g.ice.DefenceFlags[7], 1);
    EXPECT_EQ(g.ice.DefenceFlags[8], 0);

    g.Sides.GameInProgress = true;
    engine::MarkAvailablePlayers(ctx, 1);
    EXPECT_EQ(g.ice.KeepOffFlags[6], 1);  // too tired
    EXPECT_EQ(g.ice.KeepOffFlags[8], 0);
}

// A defenceman's usage wish counts only while three defencemen are rested: with two, the one
// never used on the penalty kill still goes on short-handed.
TEST(Availability, ADefencemansWishCountsWithThreeRestedDefencemen) {
    for (const bool third : {false, true}) {
        SCOPED_TRACE(third ? "three rested" : "two rested");
        Env env;
        Game& g = *env.game;
        g.Sides.GameInProgress = true;
        g.ice.SkatersOnIce = {0, 4, 5};
        for (int slot = 11; slot <= 13; ++slot) g.Sides.SidePlayers[1][slot].PlaysDefense = 1;
        g.Sides.SidePlayers[1][11].NeverUseOnPenaltyKill = 1;
        if (!third) g.energy.PlayerEnergy[1][13] = 79;
        GameContext ctx = env.ctx();
        engine::MarkAvailablePlayers(ctx, 1);
        EXPECT_EQ(g.ice.KeepOffFlags[11], third ? 1 : 0);
    }
}

// Nobody of the side is boxed or hurt here: the player away on the game's date is still kept
// off the ice, and still counts among the rested reserves that let the usage wishes count.
TEST(Availability, APlayerAwayOnTheDateNeverGoesOnInAQuietGame) {
    Env env;
    Game& g = *env.game;
    g.Sides.GameInProgress = true;
    g.ice.SkatersOnIce = {0, 5, 4};
    for (int slot = 6; slot <= 20; ++slot) g.energy.PlayerEnergy[1][slot] = 75;  // not rested
    g.Sides.SidePlayers[1][1].NeverUseOnPowerPlay = 1;
    g.Sides.ActiveFlags[1][5] = 0;
    GameContext ctx = env.ctx();
    engine::MarkAvailablePlayers(ctx, 1);
    EXPECT_EQ(g.ice.AvailableNow[5], 0);
    EXPECT_EQ(g.ice.AvailableNow[4], 1);
    EXPECT_EQ(g.ice.KeepOffFlags[1], 1);  // five rested forwards, the absent one among them
}

// A player hurt in this game is no rested reserve; a player whose penalty is up waits for the
// stoppage (the own goalie excepted); and a forward may play the point when a unit as last built
// holds him in a defence place, whatever the pair memberships say.
TEST(Availability, ReservesWaitersAndTheDefencePlacesOfTheBuiltUnits) {
    struct Case {
        const char* name;
        bool hurtReserve;  // the fifth rested forward is hurt in this game
        bool keptOff;      // the forward who never plays the power play is kept off
    };
    for (const Case& c : {Case{"five rested forwards: wishes count", false, true},
                          Case{"one of them hurt: too few reserves", true, false}}) {
        SCOPED_TRACE(c.name);
        Env env;
        Game& g = *env.game;
        g.Sides.GameInProgress = true;
        g.ice.SkatersOnIce = {0, 5, 4};                                              // on the power play
        for (int slot = 6; slot <= 20; ++slot) g.energy.PlayerEnergy[1][slot] = 75;  // not rested
        g.Sides.SidePlayers[1][1].NeverUseOnPowerPlay = 1;
        if (c.hurtReserve) g.injury.GameInjuryStatus[1][5] = 1;
        GameContext ctx = env.ctx();
        engine::MarkAvailablePlayers(ctx, 1);
        EXPECT_EQ(g.ice.KeepOffFlags[1], c.keptOff ? 1 : 0);
    }

    Env env;
    Game& g = *env.game;
    g.Sides.SidePlayers[1][1].PlaysGoal = 1;
    g.ice.CurrentGoalies[1] = 1;
    g.box.StoppageWait[1][1] = 99;        // the own goalie stays available
    g.box.StoppageWait[1][2] = 99;        // serving a misconduct
    g.box.StoppageWait[1][3] = 1;         // time up, waiting for the stoppage
    g.Sides.PairMembership[2][1][8] = 1;  // listed in a pair, but not in the units as built
    g.units.PairSlots[5][1][2] = 9;       // placed on a unit's point
    g.units.PairSlots[12][2][1] = 10;     // the other side's unit
    g.units.PairSlots[6][1][1] = 74;      // a stray number names nobody (not slot 74 - 64 either)
    GameContext ctx = env.ctx();
    engine::MarkAvailablePlayers(ctx, 1);
    const auto& now = g.ice.AvailableNow;
    EXPECT_EQ((std::array{now[1], now[2], now[3], now[4]}), (std::array{1, 0, 0, 1}));
    EXPECT_EQ(g.ice.DefenceFlags[8], 0);
    EXPECT_EQ(g.ice.DefenceFlags[9], 1);
    EXPECT_EQ(g.ice.DefenceFlags[10], 0);
}

}  // namespace

}  // namespace line_change_test
