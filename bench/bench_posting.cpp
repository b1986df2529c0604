// Posting finished games into a 32-team league: games posted per second, with the played-games
// file already holding 10, 100 or 1,000 games, so a late-season posting can be compared with an
// early one (with the bytes each posting reads from and writes to the league's files); and a run
// of postings one after another, with the bytes of its first posting and of each one after it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/records/ScheduleFiles.h"
#include "core/teamload/TeamLoad.h"
#include "season/GamePosting.h"
#include "season/PostingRun.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kGoalie = 24;  // a 26-player roster keeps its goalies in the last slots

// A 1-0 game between teams 1 and 2 whose totals reconcile.
void fillGame(core::GameSides& sides, season::FinishedGame& g) {
    g = season::FinishedGame{};
    g.GameMonth = 4;
    g.GameDay = 2;
    g.CalendarMonth = 12;
    g.GameYear = 2000;
    g.EntryDate = "12-17-2026";
    g.SideScores = {0, 1, 0};
    g.ShotsOnGoal = {0, 21, 18};
    g.GoalieOfRecord = {0, kGoalie, kGoalie};
    g.GoalScorers[1][1] = 2;
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= 23; ++slot)
            g.TimeOnIce[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)] = 900;
    g.TimeOnIce[1][kGoalie] = 3600;
    g.TimeOnIce[2][kGoalie] = 3600;
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= 50; ++slot)
            sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)].Stats[2] = {};
    sides.SidePlayers[1][2].Stats[2].Goals = 1;
    sides.SidePlayers[2][kGoalie].Stats[2].Saves = 20;
    sides.SidePlayers[2][kGoalie].Stats[2].GoalsAgainst = 1;
    sides.SidePlayers[1][kGoalie].Stats[2].Saves = 18;
}

// Teams 1 and 2 loaded into the game's sides for a league game, as a game's start loads them.
template <class LoadContext>
void loadLeagueGameSides(LoadContext& ctx) {
    for (int side = 1; side <= 2; ++side) {
        ctx.load.CurrentTeam = side;
        ctx.load.CurrentSide = side;
        ctx.sides->SideTeam[static_cast<std::size_t>(side)] = static_cast<std::int16_t>(side);
        core::LoadTeam(ctx.load);
    }
    ctx.sides->GameKind = "L";
}

// Bytes this process has read and written through system calls so far ("rchar", "wchar").
struct IoBytes {
    long long read = 0, written = 0;
};
IoBytes ioBytes() {
    IoBytes io;
    if (FILE* f = std::fopen("/proc/self/io", "r")) {
        char key[32];
        long long value = 0;
        while (std::fscanf(f, "%31s %lld", key, &value) == 2) {
            if (std::string(key) == "rchar:") io.read = value;
            if (std::string(key) == "wchar:") io.written = value;
        }
        std::fclose(f);
    }
    return io;
}

void BM_PostGame(benchmark::State& state) {
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureOptions options;
    options.gamesPerPair = 0;
    const auto fx = pelvane::test::WriteFixtureLeague(tmp.path(), 32, 26, options);
    auto ctx = pelvane::test::MakeLoadContext(&fx);
    loadLeagueGameSides(*ctx);
    core::GameRecord earlier;
    earlier.raw.assign(core::GameRecord::kLength, 0);
    earlier.Status = "P";
    earlier.VisitorTeam = 1;
    earlier.HomeTeam = 2;
    const auto before = static_cast<std::size_t>(state.range(0));
    season::FinishedGame game;
    // What the posting reads and writes, without the set-up's saves: each posting's bytes are
    // counted from just before it to the next round's pause, less the reading of the counts.
    const IoBytes first = ioBytes(), second = ioBytes();
    const IoBytes counting{second.read - first.read, second.written - first.written};
    IoBytes posted, start;
    long long postings = 0;
    bool uncounted = false;  // a posting ran since the last count
    const auto countPosting = [&] {
        if (!uncounted) return;
        uncounted = false;
        const IoBytes end = ioBytes();
        posted.read += end.read - start.read - counting.read;
        posted.written += end.written - start.written - counting.written;
        ++postings;
    };
    for (auto _ : state) {
        state.PauseTiming();
        countPosting();
        // A season's list grows with room to spare; a list exactly full would be copied whole
        // by the posting's append and measure the set-up, not the posting.
        ctx->league.PlayedGames.assign(before, earlier);
        ctx->league.PlayedGames.reserve(before + 1);
        // A save keeps any record past the list: the last posting's game is removed first, or
        // the file would grow by a game each round and the posting would read it back whole.
        std::filesystem::remove(fx.folder / core::kScoresFileName);
        core::SaveScores(fx.folder, ctx->league.PlayedGames);
        fillGame(*ctx->sides, game);
        start = ioBytes();
        state.ResumeTiming();
        season::PostingContext pc{ctx->league, *ctx->sides, game, ctx->era, ctx->dice};
        const auto out = season::PostFinishedGame(pc);
        benchmark::DoNotOptimize(out.PlayedGameCount);
        if (!out.posted) state.SkipWithError(out.message.c_str());
        uncounted = true;
    }
    countPosting();
    // A posting's cost stands beside the games the file held before it: the bytes read and
    // written stay the same however many that is.
    state.counters["played_games"] = static_cast<double>(before);
    if (postings > 0) {
        state.counters["read_B"] = static_cast<double>(posted.read) / static_cast<double>(postings);
        state.counters["written_B"] = static_cast<double>(posted.written) / static_cast<double>(postings);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PostGame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Games posted one after another, as a run of autoplay posts them: the bytes read and written
// by the first posting of the run and, on average, by each posting after it.
void BM_PostingRun(benchmark::State& state) {
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureOptions options;
    options.gamesPerPair = 0;
    const auto fx = pelvane::test::WriteFixtureLeague(tmp.path(), 32, 26, options);
    auto ctx = pelvane::test::MakeLoadContext(&fx);
    loadLeagueGameSides(*ctx);
    season::FinishedGame game;
    const auto post = [&] {
        fillGame(*ctx->sides, game);
        season::PostingContext pc{ctx->league, *ctx->sides, game, ctx->era, ctx->dice};
        const auto out = season::PostFinishedGame(pc);
        if (!out.posted) state.SkipWithError(out.message.c_str());
    };
    // The run holds the league's files from its first posting and commits a second's games at once.
    season::PostingRun run(ctx->league, &ctx->era);
    const IoBytes start = ioBytes();
    post();
    const IoBytes afterFirst = ioBytes();
    long long postings = 0;
    for (auto _ : state) {
        post();
        ++postings;
    }
    if (const std::string problem = run.End(); !problem.empty()) state.SkipWithError(problem.c_str());
    const IoBytes end = ioBytes();
    state.counters["first_read_B"] = static_cast<double>(afterFirst.read - start.read);
    state.counters["first_written_B"] = static_cast<double>(afterFirst.written - start.written);
    if (postings > 0) {
        state.counters["read_B"] = static_cast<double>(end.read - afterFirst.read) / postings;
        state.counters["written_B"] = static_cast<double>(end.written - afterFirst.written) / postings;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PostingRun)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
