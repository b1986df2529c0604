// Whole games with no window: seeded computer-against-computer league games between teams of
// the sample league, one after another on one thread, narration on, as autoplay plays them.
// Reports games per second and, as counters per team per game, the box-score figures a league
// of real hockey is judged by.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/AllocationCounter.h"
#include "core/settings/PhraseTable.h"
#include "engine/clock/PlayBox.h"
#include "engine/control/Decisions.h"
#include "engine/control/HeadlessGame.h"
#include "engine/game/GameWords.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/SampleGame.h"
#include "tests/support/TempFolder.h"

namespace {

struct Totals {
    double draws = 0, decisions = 0, allocations = 0;
    double goals = 0, shots = 0, saves = 0, ppOpportunities = 0, ppGoals = 0, penaltyMinutes = 0, hits = 0,
           blocked = 0, faceoffs = 0, overtime = 0, shootout = 0, teamGames = 0, games = 0;
};

void addGame(const engine::GameContext& ctx, Totals& t) {
    const engine::Game& g = ctx.game;
    for (int side = 1; side <= 2; ++side) {
        t.goals += g.score.SideScores[side];
        t.penaltyMinutes += g.box.TeamPenaltyMinutes[side];
        t.ppOpportunities += g.specialTeams.PowerPlayOpportunities[side];
        for (int slot = 0; slot <= core::kSideSlots; ++slot) {
            const core::StatBlockRecord& s = g.Sides.SidePlayers[side][slot].stats(3);
            t.shots += s.ShotsOnGoal;
            t.saves += s.Saves;
            t.ppGoals += s.PowerPlayGoals;
            t.hits += s.Hits;
            t.blocked += s.BlockedShots;
            t.faceoffs += s.FaceoffsWon;
        }
        t.teamGames += 1;
    }
    const int regulation = ctx.rules().PeriodFormat[0];
    if (g.flow.ShootoutRound >= 2 || g.flow.ShootoutGoals[1] + g.flow.ShootoutGoals[2] > 0)
        t.shootout += 1;
    else if (g.clock.CurrentPeriod > regulation)
        t.overtime += 1;
    t.games += 1;
}

pelvane::test::SampleLeague& sampleLeague() {
    static pelvane::test::SampleLeague league(PELVANE_INSTALL_DIR);
    return league;
}

// The phrase table the program loads at start-up (the factory phrases, a fresh program folder),
// so the games narrate as the program's do.
const core::PhraseTable& programPhrases() {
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

// The n-th game's teams: every team in turn as the visitor, against a spread of home teams.
std::pair<int, int> pairing(const std::vector<int>& teams, std::uint64_t n) {
    const int visitor = teams[n % teams.size()];
    int home = teams[(n * 7 + 3) % teams.size()];
    if (home == visitor) home = teams[(n + 1) % teams.size()];
    return {visitor, home};
}

void report(benchmark::State& state, const Totals& t) {
    state.SetItemsProcessed(static_cast<std::int64_t>(t.games));
    const double tg = t.teamGames > 0 ? t.teamGames : 1;
    state.counters["goals"] = t.goals / tg;
    state.counters["shots"] = t.shots / tg;
    state.counters["save_pct"] = t.shots > 0 ? t.saves / t.shots : 0;
    state.counters["pp_opps"] = t.ppOpportunities / tg;
    state.counters["pp_pct"] = t.ppOpportunities > 0 ? t.ppGoals / t.ppOpportunities : 0;
    state.counters["pim"] = t.penaltyMinutes / tg;
    state.counters["hits"] = t.hits / tg;
    state.counters["blocks"] = t.blocked / tg;
    state.counters["faceoffs"] = t.games > 0 ? t.faceoffs / t.games : 0;
    state.counters["ot_share"] = t.games > 0 ? t.overtime / t.games : 0;
    state.counters["so_share"] = t.games > 0 ? t.shootout / t.games : 0;
    if (t.decisions > 0) {
        state.counters["draws_per_game"] = t.draws / t.games;
        state.counters["draws_per_decision"] = t.draws / t.decisions;
        state.counters["decisions"] = t.decisions / t.games;
        state.counters["allocs_per_game"] = t.allocations / t.games;
        state.counters["allocs_per_decision"] = t.allocations / t.decisions;
    }
}

// A game as autoplay plays it: both teams loaded, the game prepared, opened and played. The dice
// drawn and the heap allocations are counted from the team load on.
void BM_HeadlessGame(benchmark::State& state) {
    pelvane::test::SampleLeague& league = sampleLeague();
    pelvane::test::SampleGame game(league, 1000);
    game.ctx.phrases = &programPhrases();
    Totals t;
    std::uint64_t n = 0;
    for (auto _ : state) {
        const auto [visitor, home] = pairing(league.teams, n);
        game.dice.Seed(1000 + n);
        ++n;
        const std::uint64_t draws = game.dice.Draws();
        const long long allocated = pelvane::bench::allocations.load();
        game.start(visitor, home);
        int decisions = 0;
        benchmark::DoNotOptimize(engine::PlayGameHeadless(game.ctx, &decisions));
        t.allocations += static_cast<double>(pelvane::bench::allocations.load() - allocated);
        t.draws += static_cast<double>(game.dice.Draws() - draws);
        t.decisions += decisions;
        addGame(game.ctx, t);
    }
    report(state, t);
}
BENCHMARK(BM_HeadlessGame)->Unit(benchmark::kMillisecond);

// The same games with the team loading and the game preparation left out of the time: the
// engine's own speed from the opening faceoff to the final horn, and the heap allocations its
// plays make.
void BM_HeadlessGamePlayOnly(benchmark::State& state) {
    pelvane::test::SampleLeague& league = sampleLeague();
    pelvane::test::SampleGame game(league, 1000);
    game.ctx.phrases = &programPhrases();
    Totals t;
    std::uint64_t n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto [visitor, home] = pairing(league.teams, n);
        game.dice.Seed(1000 + n);
        ++n;
        game.start(visitor, home);
        const std::uint64_t draws = game.dice.Draws();
        const long long allocated = pelvane::bench::allocations.load();
        state.ResumeTiming();
        int decisions = 0;
        benchmark::DoNotOptimize(engine::PlayGameHeadless(game.ctx, &decisions));
        t.allocations += static_cast<double>(pelvane::bench::allocations.load() - allocated);
        t.draws += static_cast<double>(game.dice.Draws() - draws);
        t.decisions += decisions;
        addGame(game.ctx, t);
    }
    report(state, t);
}
BENCHMARK(BM_HeadlessGamePlayOnly)->Unit(benchmark::kMillisecond);

int teamShots(const engine::Game& g) {
    int n = 0;
    for (int side = 1; side <= 2; ++side)
        for (int slot = 0; slot <= core::kSideSlots; ++slot)
            n += g.Sides.SidePlayers[side][slot].stats(3).ShotsOnGoal;
    return n;
}

// The penalty-summary lines of a finished game, tallied by their minutes part and the
// penalty's name ("5:00/GAME fighting"), so the penalty minutes can be traced to their kinds.
void tallyPenalties(const engine::Game& g, std::map<std::string, double>& kinds) {
    for (int n = 1; n <= g.specialTeams.PenaltySummaryCount; ++n) {
        const std::string_view line = g.specialTeams.PenaltySummaryLines[static_cast<std::size_t>(n)];
        // A stamped line begins with its period and clock; the minutes stand just before " - ".
        const std::size_t dash = line.find(" - ");
        const std::size_t colon = dash == std::string_view::npos ? dash : line.rfind(":00", dash);
        if (colon == std::string_view::npos) continue;
        std::size_t start = colon;
        while (start > 0 && line[start - 1] >= '0' && line[start - 1] <= '9') --start;
        std::string key(line.substr(start, dash - start));
        key.append(" ").append(line.substr(dash + 3));
        kinds[key] += 1;
    }
}

// With PELVANE_BENCH_DETAIL set, 400 of the same games played decision by decision, with a table per
// team-game of the decisions each situation saw, how they ended and the shots they gave, so a
// drifting league figure can be traced to the stage that makes it.
void BM_HeadlessGameDetail(benchmark::State& state) {
    pelvane::test::SampleLeague& league = sampleLeague();
    pelvane::test::SampleGame game(league, 1000);
    game.ctx.phrases = &programPhrases();
    Totals t;
    std::map<std::pair<engine::Word, engine::Word>, double> results;
    std::map<engine::Word, double> situations, shotsIn, seconds;
    std::map<std::pair<engine::Word, engine::Word>, double> calls;
    std::map<std::string, double> penaltyKinds;
    double decisions = 0, fights = 0, postWhistleFights = 0, playerPim = 0, deflections = 0,
           deflectionGoals = 0;
    std::uint64_t n = 0;
    for (auto _ : state) {
        const auto [visitor, home] = pairing(league.teams, n);
        game.dice.Seed(1000 + n);
        ++n;
        game.start(visitor, home);
        engine::Game& g = game.ctx.game;
        const int fightsBefore = g.incidentTotals.GameFightCount;
        const int postWhistleBefore = g.incidentTotals.GamePostWhistleFightCount;
        g.control.FastModeHeld = true;
        g.modes.FastMode = 1;
        for (int i = 0; i < 20000 && engine::PreparePlayBox(game.ctx) == engine::PlayBoxOutcome::Computer;
             ++i) {
            const engine::Word situation = g.flow.PlaySituation;
            const int shots = teamShots(g);
            const int period = g.clock.CurrentPeriod, left = g.clock.PeriodSecondsLeft;
            engine::ComputerCoachStep(game.ctx);
            decisions += 1;
            situations[situation] += 1;
            shotsIn[situation] += teamShots(g) - shots;
            if (g.clock.CurrentPeriod == period) seconds[situation] += left - g.clock.PeriodSecondsLeft;
            results[{situation, g.flow.PlayResult}] += 1;
            calls[{situation, g.flow.LastPlayCall}] += 1;
        }
        addGame(game.ctx, t);
        tallyPenalties(g, penaltyKinds);
        fights += g.incidentTotals.GameFightCount - fightsBefore;
        postWhistleFights += g.incidentTotals.GamePostWhistleFightCount - postWhistleBefore;
        deflections += g.narration.Deflections;
        deflectionGoals += g.narration.DeflectionGoals;
        for (int side = 1; side <= 2; ++side)
            for (int slot = 0; slot <= core::kSideSlots; ++slot)
                playerPim += g.Sides.SidePlayers[side][slot].stats(3).PenaltyMinutes;
    }
    report(state, t);
    const double tg = t.teamGames > 0 ? t.teamGames : 1;
    std::fprintf(stderr, "decisions per team-game %.1f\n", decisions / tg);
    const double games = t.games > 0 ? t.games : 1;
    std::fprintf(stderr,
                 "fight incidents per game %.3f (after the whistle %.3f), players' penalty minutes per "
                 "team-game %.2f\n",
                 fights / games, postWhistleFights / games, playerPim / tg);
    std::fprintf(stderr, "deflections per team-game %.2f, of them goals %.3f (%.1f%% of all goals)\n",
                 deflections / tg, deflectionGoals / tg, t.goals > 0 ? 100 * deflectionGoals / t.goals : 0);
    for (const auto& [k, c] : penaltyKinds)
        std::fprintf(stderr, "  penalty %-40s %6.3f\n", k.c_str(), c / tg);
    for (const auto& [w, c] : situations)
        std::fprintf(stderr, "%-22s %6.2f  shots %5.2f  seconds %5.2f\n",
                     std::string(engine::Text(w)).c_str(), c / tg, shotsIn[w] / tg, seconds[w] / c);
    for (const auto& [k, c] : results)
        std::fprintf(stderr, "  %-22s -> %-16s %6.2f\n", std::string(engine::Text(k.first)).c_str(),
                     std::string(engine::Text(k.second)).c_str(), c / tg);
    for (const auto& [k, c] : calls)
        std::fprintf(stderr, "  %-22s call %-16s %6.2f\n", std::string(engine::Text(k.first)).c_str(),
                     std::string(engine::Text(k.second)).c_str(), c / tg);
}
// With PELVANE_BENCH_GAMES=N, a run of exactly N whole games (the same games every time), so an
// instruction count under a profiler compares one build with another.
const bool kFixedRunRegistered = [] {
    const char* games = std::getenv("PELVANE_BENCH_GAMES");
    if (games != nullptr && std::atoi(games) > 0)
        benchmark::RegisterBenchmark("BM_HeadlessGameFixedRun", BM_HeadlessGame)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(std::atoi(games));
    return true;
}();

// Registered only when asked for: the table is for tracing, not for the speed figures.
const bool kDetailRegistered = [] {
    if (std::getenv("PELVANE_BENCH_DETAIL") != nullptr)
        benchmark::RegisterBenchmark("BM_HeadlessGameDetail", BM_HeadlessGameDetail)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(400);
    return true;
}();

}  // namespace
