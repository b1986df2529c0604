// Whole games played side by side on 1, 2, 4 and 8 threads with nothing else running: each
// thread plays its own games of its own copy of the sample league, one after another, so the
// time a game takes on a thread can be set beside the time it takes alone. A game that costs
// more when others play beside it shares something with them (the allocator, the kernel's
// page tables, a lock, a counter).
//
// BM_GamesSideBySide/play is the engine's play alone, as bench_game times it. /worker is the
// game as a season's worker plays it: the end of the game picks its stars and takes its state,
// film and play-by-play over for the posting that follows later on another thread. The team
// loading and the league half of the preparation are left out of the time, as the season does
// them elsewhere.
//
// Counters per game and thread: the heap allocations, those of 128 KiB or more (which the
// allocator may hand to the kernel one by one) and the page faults the thread took.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <utility>

#include "core/settings/PhraseTable.h"
#include "engine/control/HeadlessGame.h"
#include "season/PostingClockService.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/SampleGame.h"
#include "tests/support/TempFolder.h"

namespace {

// Counted per thread: a counter every thread wrote would itself be shared.
thread_local long long tAllocations = 0;
thread_local long long tLargeAllocations = 0;
constexpr std::size_t kLargeAllocation = 128 * 1024;

}  // namespace

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++tAllocations;
    if (size >= kLargeAllocation) ++tLargeAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kMostThreads = 8;

// The phrase table the program loads at start-up, so the games narrate as the program's do.
const core::PhraseTable& sideBySidePhrases() {
    static const core::PhraseTable table = [] {
        pelvane::test::TempFolder program;
        core::PhraseTable t;
        core::DefaultPhraseList defaults;
        core::SeasonMonthNameList months;
        std::string file;
        core::LoadPlayByPlayPhrases(t, defaults, months, file, program.path());
        return t;
    }();
    return table;
}

// One thread's own league, game and posting clock: nothing of one lane is another's.
struct Lane {
    pelvane::test::SampleLeague league{PELVANE_INSTALL_DIR};
    pelvane::test::SampleGame game{league, 1};
    season::PostingClockService posting;
    engine::ClockService* engineClock = game.services.clock;
    std::uint64_t played = 0;
    Lane() { game.ctx.phrases = &sideBySidePhrases(); }
};

Lane& laneFor(int thread) {
    static std::mutex mutex;
    static std::array<std::unique_ptr<Lane>, kMostThreads> lanes;
    const std::lock_guard lock(mutex);
    auto& lane = lanes.at(static_cast<std::size_t>(thread));
    if (!lane) lane = std::make_unique<Lane>();
    return *lane;
}

long pageFaults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

void playSideBySide(benchmark::State& state, bool asWorker) {
    Lane& lane = laneFor(state.thread_index());
    pelvane::test::SampleGame& game = lane.game;
    game.services.clock = asWorker ? &lane.posting : lane.engineClock;
    const std::vector<int>& teams = lane.league.teams;
    double allocations = 0, large = 0, faults = 0, games = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Every thread plays the same games in the same order: the threads differ in nothing
        // but that they run at once.
        const std::uint64_t n = lane.played++;
        const int visitor = teams[n % teams.size()];
        int home = teams[(n * 7 + 3) % teams.size()];
        if (home == visitor) home = teams[(n + 1) % teams.size()];
        game.dice.Seed(1000 + n);
        lane.posting.SetGameFacts({});
        lane.posting.HoldPostings(true);
        game.start(visitor, home);
        game.ctx.game.modes.FastMode = true;
        const long long allocatedBefore = tAllocations, largeBefore = tLargeAllocations;
        const long faultsBefore = pageFaults();
        // The context binds the seams as they stand, the posting clock among them.
        engine::GameContext ctx{*game.game, lane.league.league, *lane.league.era, game.dice, game.services,
                                game.view,  game.wait,          game.ctx.phrases, nullptr};
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine::PlayGameHeadless(ctx));
        state.PauseTiming();
        allocations += static_cast<double>(tAllocations - allocatedBefore);
        large += static_cast<double>(tLargeAllocations - largeBefore);
        faults += static_cast<double>(pageFaults() - faultsBefore);
        games += 1;
        state.ResumeTiming();
    }
    const auto perGame = [games](double v) {
        return benchmark::Counter(games > 0 ? v / games : 0, benchmark::Counter::kAvgThreads);
    };
    state.counters["allocs_per_game"] = perGame(allocations);
    state.counters["large_allocs_per_game"] = perGame(large);
    state.counters["faults_per_game"] = perGame(faults);
}

void BM_GamesSideBySide(benchmark::State& state) { playSideBySide(state, state.range(0) == 1); }

// With PELVANE_BENCH_GAMES=N, exactly N of the worker's games on one thread (the same games every
// time), so an instruction count under a profiler compares one build with another.
const bool kSideBySideFixedRunRegistered = [] {
    const char* games = std::getenv("PELVANE_BENCH_GAMES");
    if (games != nullptr && std::atoi(games) > 0)
        benchmark::RegisterBenchmark("BM_GamesSideBySideFixedRun",
                                     [](benchmark::State& state) { playSideBySide(state, true); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(std::atoi(games));
    return true;
}();

}  // namespace

BENCHMARK(BM_GamesSideBySide)
    ->ArgName("worker")
    ->Arg(0)
    ->Arg(1)
    ->Threads(1)
    ->Threads(2)
    ->Threads(4)
    ->Threads(8)
    ->UseRealTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);
