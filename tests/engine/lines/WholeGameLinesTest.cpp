// Whole computer games on the sample league through the headless decision loop and the engine's
// own resolution: the line routines must spread the ice time by line, keep every skater's minutes
// plausible and let every game finish.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/league/SampleLeagueInstall.h"
#include "core/teamload/TeamLoad.h"
#include "engine/clock/PlayBox.h"
#include "engine/control/HeadlessGame.h"
#include "engine/driver/GamePreparation.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SampleLeagueCopy.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Game;
using engine::GameContext;

struct SampleGames : pelvane::test::GameFixture {
    pelvane::test::TempFolder tmp;

    SampleGames() : GameFixture(20261217) {
        namespace fs = std::filesystem;
        *era = pelvane::test::FixtureEraTable();
        // A copy: loading a team may write its game plan back.
        pelvane::test::CopySampleLeague(tmp.path() / "league");
        core::LoadLeague(league, tmp.path() / "league", *era);
        auto& rules = league.Rules.LeagueRules;
        rules.OvertimeLength = 1;  // overtime played until a goal: every game is decided
        rules.OvertimeType = 1;
        rules.Shootout = 0;
    }

    void load(int side, int team) {
        Game& g = *game;
        g.Sides.SideTeam[side] = static_cast<std::int16_t>(team);
        g.Sides.SideControl[side] = "C";
        core::TeamLoad load{league, *era, dice, g.Sides, team, side, g.start.GameMonth, g.start.GameDay, {}};
        core::LoadTeam(load);
    }
};

double Minutes(const Game& g, int side, int slot) { return g.energy.GameIceSeconds[side][slot] / 60.0; }

TEST(WholeGameLines, IceTimeFollowsTheLinesAndEveryGameEnds) {
    SampleGames env;
    constexpr int kGames = 40;
    int regulationGames = 0;
    double firstLine = 0, fourthLine = 0;
    int firstCount = 0, fourthCount = 0;
    for (int n = 0; n < kGames; ++n) {
        SCOPED_TRACE("game " + std::to_string(n));
        Game& g = *env.game;
        g.Sides.GameKind = "L";
        g.Sides.PlayoffGame = false;
        g.start.GameMonth = 3 + n % 5;
        g.start.GameDay = 1 + n;
        env.load(1, 1 + (2 * n) % 8);  // the sample league's eight clubs
        env.load(2, 2 + (2 * n) % 8);
        GameContext ctx = env.ctx();
        engine::PrepareGame(ctx);
        engine::BeginGamePlay(ctx);
        ASSERT_EQ(engine::PlayGameHeadless(ctx), engine::HeadlessResult::GameOver) << g.units.StallMessage;

        const int regulation = ctx.rules().PeriodFormat[0];
        ASSERT_NE(g.score.SideScores[1], g.score.SideScores[2]);
        if (g.clock.CurrentPeriod <= regulation) {
            EXPECT_EQ(g.clock.CurrentPeriod, regulation);
            EXPECT_EQ(g.clock.PeriodSecondsLeft, 0);
            ++regulationGames;
        } else {
            EXPECT_GE(g.clock.PeriodSecondsLeft, 0);  // decided by an overtime goal
        }

        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= core::kSideSlots; ++slot) {
                const core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
                if (p.TeamNumber != g.Sides.SideTeam[side] || p.PlaysGoal == 1) continue;
                // A first-pair defenceman's tail reaches about 37 minutes over a few hundred games
                // (his pair takes the plan's largest share and the penalty kill; 36.6 and 36.8 in
                // three hundred games of two dice sequences), hence his two extra minutes.
                if (g.clock.CurrentPeriod <= regulation) {
                    EXPECT_LE(Minutes(g, side, slot), p.PlaysDefense == 1 ? 37.0 : 35.0) << slot;
                }
                if (p.PlaysDefense == 1) continue;
                if (g.Sides.LineMembership[1][side][slot] != 0)
                    firstLine += Minutes(g, side, slot), ++firstCount;
                if (g.Sides.LineMembership[4][side][slot] != 0)
                    fourthLine += Minutes(g, side, slot), ++fourthCount;
            }
    }
    EXPECT_GT(regulationGames, kGames / 2);
    ASSERT_GT(firstCount, 0);
    ASSERT_GT(fourthCount, 0);
    // The first line plays well above the fourth.
    EXPECT_GT(firstLine / firstCount, 2.0 * (fourthLine / fourthCount))
        << firstLine / firstCount << " against " << fourthLine / fourthCount;
}

}  // namespace
