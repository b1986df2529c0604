// The per-play weight computation and draw: what every play of every autoplayed game runs.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "core/settings/DisplayTemplates.h"
#include "engine/driver/OutcomeWeights.h"
#include "engine/driver/PlayDraw.h"
#include "engine/participants/Participants.h"
#include "tests/engine/driver/PlayDriverFixture.h"
#include "tests/support/TempFolder.h"

namespace {

// One play's weights and draw, cycling through the situations and calls of a game.
void BM_PlayWeightsAndDraw(benchmark::State& state) {
    pelvane::test::DriverFixture fx;
    engine::Game& g = *fx.game;
    g.Sides.GameKind = std::string("L");
    g.marks.RushJoiners = {0, 1, 1, 1, 0, 0, 0};
    g.flow.RushType = engine::Word::Rush2On1;
    g.ice.SpotCodes = {0, 3, 4, 2, 5, 5, 0};
    g.modes.FastMode = 1;  // as an autoplayed game plays it: no play-call list to fill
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

// One offensive-zone set-up with its chance stars, cycling through the puck holder's position
// (a forward holder is the set-up the shape rules pass most rarely), the zone situations and
// the offensive systems.
void zoneSetUps(benchmark::State& state, const core::DisplayTemplateSet* templates) {
    pelvane::test::DriverFixture fx;
    fx.ctx.templates = templates;
    engine::Game& g = *fx.game;
    static constexpr std::array<engine::Word, 2> kSituations = {engine::Word::OffenseZone,
                                                                engine::Word::OffenseShooter};
    static constexpr std::array<engine::Word, 2> kCalls = {engine::Word::Pass, engine::Word::Balanced};
    g.modes.FastMode = 1;  // as a headless game plays it: no play-call list to fill
    std::size_t i = 0;
    for (auto _ : state) {
        g.ice.ChosenSlot = static_cast<int>(i % 5) + 1;
        g.flow.PlaySituation = kSituations[(i / 5) % kSituations.size()];
        g.flow.PlayCall = kCalls[(i / 10) % kCalls.size()];
        g.tactics.SideOffensiveSystem[1] = static_cast<int>((i / 20) % 4);
        ++i;
        engine::AssignZoneSpots(fx.ctx);
        // The stars are worked out when first read; a watched game reads them at every set-up.
        engine::SettleChanceStars(fx.ctx);
        benchmark::DoNotOptimize(g.ice.SpotCodes);
        benchmark::DoNotOptimize(g.participants.ChanceStars);
    }
}
void BM_ZoneSetUp(benchmark::State& state) { zoneSetUps(state, nullptr); }
BENCHMARK(BM_ZoneSetUp);

// The same with the factory rink templates, which each set-up draws from until one shows the
// unit as assigned (as a game with the rink on screen plays).
void BM_ZoneSetUpWithTemplates(benchmark::State& state) {
    pelvane::test::TempFolder program;
    core::DisplayTemplateSet templates;
    core::LoadDisplayTemplates(templates, program.path(), {});
    zoneSetUps(state, &templates);
}
BENCHMARK(BM_ZoneSetUpWithTemplates);

}  // namespace
