// Team loading: every team of a 32-team league loaded once into a side, as the league-wide
// reports do.
#include <benchmark/benchmark.h>

#include "core/teamload/TeamLoad.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/TempFolder.h"

static void BM_LoadAllTeamsOfLeague(benchmark::State& state) {
    pelvane::test::TempFolder tmp;
    const auto fx = pelvane::test::WriteFixtureLeague(tmp.path(), 32, 26);
    auto ctx = pelvane::test::MakeLoadContext(&fx);
    for (auto _ : state) {
        for (int team = 1; team <= fx.teams; ++team) {
            ctx->load.CurrentTeam = team;
            ctx->load.CurrentSide = 1;
            ctx->sides->SideTeam[1] = static_cast<std::int16_t>(team);
            core::LoadTeam(ctx->load);
        }
        benchmark::DoNotOptimize(ctx->sides->SidePlayers[1][1].TeamNumber);
    }
    state.SetItemsProcessed(state.iterations() * fx.teams);
}
BENCHMARK(BM_LoadAllTeamsOfLeague)->Unit(benchmark::kMillisecond);
