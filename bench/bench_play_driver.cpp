// The per-play weight computation and draw: what every play of every autoplayed game runs.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "engine/driver/OutcomeWeights.h"
#include "engine/driver/PlayDraw.h"
#include "tests/engine/driver/PlayDriverFixture.h"

namespace {

// One play's weights and draw, cycling through the situations and calls of a game.
void BM_PlayWeightsAndDraw(benchmark::State& state) {
    pelvane::test::DriverFixture fx;
    engine::Game& g = *fx.game;
    g.Sides.GameKind = std::string("L");
    g.marks.RushJoiners = {0, 1, 1, 1, 0, 0, 0};
    g.flow.RushType = engine::Word::Rush2On1;
    g.ice.SpotCodes = {0, 3, 4, 2, 5, 5, 0};
    static constexpr std::array<engine::Word, 5> kSituations = {
        engine::Word::NeutralZone, engine::Word::DefenseZone, engine::Word::OffenseZone,
        engine::Word::OffenseShooter, engine::Word::Rush};
    static constexpr std::array<engine::Word, 5> kCalls = {engine::Word::Balanced, engine::Word::Safe,
                                                           engine::Word::Shoot, engine::Word::Pass,
                                                           engine::Word::Aggressive};
    std::size_t i = 0;
    for (auto _ : state) {
        g.flow.PlaySituation = kSituations[i % kSituations.size()];
        g.flow.PlayCall = kCalls[(i / kSituations.size()) % kCalls.size()];
        ++i;
        engine::ComputeOutcomeWeights(fx.ctx);
        engine::ApplyFinalGating(fx.ctx);
        engine::BuildBands(fx.ctx);
        engine::DrawOutcome(fx.ctx);
        // The loop's own upkeep, not the play's: the draw appends a summary line now and then,
        // so the line counts go back to zero before the buffers fill. Emptying all three
        // hundred lines (what the driver does between plays) would cost more than the draw.
        g.pbp.PbpLineCount = 0;
        g.pbp.EventSummaryCount = 0;
        benchmark::DoNotOptimize(g.flow.PlayResult);
    }
}
BENCHMARK(BM_PlayWeightsAndDraw);

}  // namespace
