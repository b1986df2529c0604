// The narration of one play's goal, save and miss, of a whole shot sequence (the set-up passes, the
// shot, then the goal and its commentary or the save) and of a play up the ice, as every play of every
// game runs it: the lines are built in the play's buffer, which keeps its storage from play to play.
// The heap allocations made while the plays are narrated are counted too: once the buffer has grown,
// a play should make none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "bench/AllocationCounter.h"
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
                g.Sides.SidePlayers[side][pos].ShortName = "Shortname " + std::to_string(side * 10 + pos);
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

// A play up the ice: the breakout out of the defensive zone, the zone advance and the carry over
// the blue line (or the dump-in), with the marks the resolution clears at each step.
void BM_NarratePlayUpTheIce(benchmark::State& state) {
    Env env;
    engine::Game& g = *env.game;
    g.flow.PlayCall = engine::Word::Balanced;
    g.flow.PlayResult = engine::Word::Save;
    g.flow.PlaySituation = engine::Word::DefenseZone;
    g.clock.PeriodSecondsLeft = 900;
    engine::GameContext ctx{g, env.league, *env.era, env.dice, env.services, env.view, env.wait};
    auto play = [&] {
        g.pbp.ClearPlayLines();
        engine::NarrationState& nar = g.narration;
        g.resolution.StartSituation = engine::Word::DefenseZone;
        nar.NewCarrierSlot = 0;
        nar.ZoneAdvanceNarrated = nar.CarryNarrated = nar.CarrierCheckNarrated = nar.CenterIceNarrated =
            false;
        nar.DumpInNarrated = false;
        nar.ForcedBlueLineEntry = true;
        nar.PickedReceiverName.clear();
        nar.PickedReceiverPosition = 0;
        g.driver.ZoneAdvanceNote = {0, 0};
        g.marks.OffsideWaived = false;
        ctx.puckNarration.DescribeBreakout(ctx);
        ctx.puckNarration.DescribeZoneAdvance(ctx);
        ctx.puckNarration.DescribeBlueLineEntry(ctx);
    };
    for (int i = 0; i < 1000; ++i) play();  // the buffer's strings grow to their size once
    long long lines = 0;
    const long long before = pelvane::bench::allocations.load();
    for (auto _ : state) {
        play();
        lines += g.pbp.PbpLineCount;
        benchmark::DoNotOptimize(g.pbp.PbpLineCount);
    }
    state.counters["allocs/play"] = benchmark::Counter(
        static_cast<double>(pelvane::bench::allocations.load() - before), benchmark::Counter::kAvgIterations);
    state.counters["lines/play"] =
        benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NarratePlayUpTheIce);
// A shot from the slot on a two-pass set-up with a screen in front, half of them goals.
void BM_NarrateShotSequence(benchmark::State& state) {
    Env env;
    engine::GameContext ctx{*env.game, env.league, *env.era, env.dice, env.services, env.view, env.wait};
    engine::Game& g = *env.game;
    env.league.Teams[1].SeasonYear = 2000;
    for (int pos = 1; pos <= 6; ++pos) {
        g.Sides.SidePlayers[1][pos].ScoringInRating = 6;
        g.Sides.SidePlayers[1][pos].BaseYear = 2000;
        g.Sides.ShootingPct[1][pos] = 0.1;
    }
    g.weights.GoalChance = 0.1;
    g.Sides.GameKind = "L";
    long long plays = 0;
    long long before = 0;
    for (auto _ : state) {
        if (plays == 100)
            before = pelvane::bench::allocations.load();  // the buffers have grown to their size by now
        g.pbp.ClearPlayLines();
        g.flow.PlaySituation = engine::Word::OffenseZone;
        g.flow.PlayCall = engine::Word::Balanced;
        g.flow.PlayResult = (plays & 1) ? engine::Word::Goal : engine::Word::Save;
        g.narration.Shot = engine::ShotKind::Plain;
        g.narration.PuckHolderName.clear();
        g.ice.ActingSlot = 1;
        g.ice.ChosenSlot = 1;
        g.ice.ActingPlayerName = g.Sides.SlotNames[1][1];
        g.ice.SpotCodes = {0, 4, 2, 5, 5, 5, 0};
        g.driver.Screener = {2, 2};
        g.marks.PasserSlots = {3, 4};
        g.marks.FirstPasserName = g.Sides.SlotNames[1][3];
        g.marks.SecondPasserName = g.Sides.SlotNames[1][4];
        g.participants.PasserPositions = {3, 4};
        g.narration.ShotPasserSlot = 3;
        ctx.shotNarration.DescribeShotSetup(ctx);
        ctx.shotNarration.DescribeShot(ctx);
        if (g.flow.PlayResult == engine::Word::Goal) {
            ctx.shotNarration.DescribeGoal(ctx);
            ctx.shotNarration.DescribeGoalRemark(ctx);
        } else if (g.flow.PlayResult == engine::Word::Save) {
            ctx.shotNarration.DescribeSave(ctx);
        } else {
            ctx.shotNarration.DescribeMissedShot(ctx);
        }
        benchmark::DoNotOptimize(g.pbp.PbpLineCount);
        ++plays;
    }
    if (plays > 100)
        state.counters["allocations per play"] =
            static_cast<double>(pelvane::bench::allocations.load() - before) /
            static_cast<double>(plays - 100);
}
BENCHMARK(BM_NarrateShotSequence);

}  // namespace
