// Opening a league whose season is played, as start-up and a league switch open it: 32 teams,
// 1,312 games posted, each with its box file. The check of the played games against the schedule
// and the standings, and of their box files, is part of every open.
#include <benchmark/benchmark.h>

#include "core/league/League.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/TempFolder.h"

static void BM_OpenPlayedLeague(benchmark::State& state) {
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureOptions options;
    options.gamesPerPair = 3;  // 1,488 games
    options.playedGames = 1312;
    const auto fx = pelvane::test::WriteFixtureLeague(tmp.path(), 32, 26, options);
    const core::EraTable era = pelvane::test::FixtureEraTable();
    for (auto _ : state) {
        core::League league;
        core::LoadLeague(league, fx.folder, era);
        benchmark::DoNotOptimize(league.PlayedGames.size());
    }
}
BENCHMARK(BM_OpenPlayedLeague)->Unit(benchmark::kMillisecond);
