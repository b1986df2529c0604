// The narration of one play's goal, save and miss, as every play of every game runs it: the lines
// are built in the play's buffer, which keeps its storage from play to play.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/game/GameContext.h"

namespace {

struct Env {
    core::League league;
    std::unique_ptr<core::EraTable> era = std::make_unique<core::EraTable>();
    core::Dice dice{42};
    engine::PlayServices services;
    engine::NullGameView view;
    engine::NoWaitService wait;
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();

    Env() {
        league.Teams.resize(3);
        league.Teams[1].City = "Visitors";
        league.Teams[1].Abbreviation = "VIS";
        league.Teams[2].City = "Hometown";
        league.Teams[2].Abbreviation = "HOM";
        league.Rules.LeagueRules.PeriodFormat = {3, 20};
        engine::Game& g = *game;
        g.Sides.SideTeam = {0, 1, 2};
        for (int side = 1; side <= 2; ++side) {
            for (int pos = 1; pos <= 6; ++pos) {
                g.ice.OnIceSlots[side][pos] = pos;
                g.Sides.SlotNames[side][pos] = "Player Number " + std::to_string(side * 10 + pos);
            }
            g.ice.CurrentGoalies[side] = 6;
        }
        g.flow.PuckSide = 1;
        g.ice.ActingPlayerName = g.Sides.SlotNames[1][1];
    }
};

void BM_NarrateGoalSaveMiss(benchmark::State& state) {
    Env env;
    engine::GameContext ctx{*env.game, env.league, *env.era, env.dice, env.services, env.view, env.wait};
    for (auto _ : state) {
        env.game->pbp.ClearPlayLines();
        ctx.shotNarration.DescribeSave(ctx);
        ctx.shotNarration.DescribeMissedShot(ctx);
        ctx.shotNarration.DescribeGoal(ctx);
        benchmark::DoNotOptimize(env.game->pbp.PbpLineCount);
    }
}
BENCHMARK(BM_NarrateGoalSaveMiss);

}  // namespace
