/*
 * Times one draw per iteration from dice with a fixed seed, keeping each result alive so the call
 * isn't optimised away.
 */
#include <benchmark/benchmark.h>

#include "core/Dice.h"

static void BM_RollDie(benchmark::State& state) {
    core::Dice dice(42);
    for (auto _ : state) benchmark::DoNotOptimize(dice.RollDie(100));
}
BENCHMARK(BM_RollDie);

static void BM_RollPhraseVariant(benchmark::State& state) {
    core::Dice dice(42);
    for (auto _ : state) benchmark::DoNotOptimize(dice.RollPhraseVariant());
}
BENCHMARK(BM_RollPhraseVariant);
