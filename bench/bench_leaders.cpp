// The leader board's build for a large league: 30,000 players with the whole leaders report
// (every tab's main list and every secondary category), each list sorted over the whole player
// table in the board's exchange order.
#include <benchmark/benchmark.h>

#include "core/Dice.h"
#include "reports/LeaderLists.h"

namespace {

// The fixed seed and draw order give the same table for the same player count, so runs can be
// compared. Adding, moving or dropping a draw shifts the values drawn after it.
core::PlayerTable makeTable(std::size_t players) {
    core::Dice dice(47);
    core::PlayerTable t;
    for (std::size_t n = 1; n <= players; ++n) {
        core::PlayerRecord& p = t.Players.emplace_back();
        p.TeamNumber = static_cast<std::int16_t>(dice.RollDie(288));
        p.PlaysGoal = dice.RollDie(10) == 1 ? 1 : 0;
        p.PlaysDefense = dice.RollDie(3) == 1 ? 1 : 0;
        core::StatBlockRecord& s = p.stats(2);
        s.GamesPlayed = static_cast<std::uint8_t>(dice.RollDie(82));
        s.Goals = static_cast<std::uint8_t>(dice.RollDie(50) - 1);
        s.Assists = static_cast<std::int16_t>(dice.RollDie(70) - 1);
        s.PenaltyMinutes = static_cast<std::int16_t>(dice.RollDie(200) - 1);
        s.IceSeconds = dice.RollDie(100000);
        s.ShotsOnGoal = static_cast<std::int16_t>(dice.RollDie(300) - 1);
        // Only rows marked as goalies draw here, so changing the goalie share also shifts the
        // figures of later rows.
        s.Saves = static_cast<std::int16_t>(p.PlaysGoal ? dice.RollDie(2000) : 0);
        s.GoalsAgainst = static_cast<std::int16_t>(p.PlaysGoal ? dice.RollDie(200) : 0);
        p.StarCounts[0] = static_cast<std::uint8_t>(dice.RollDie(5) - 1);
    }
    // These lists are indexed like Players, so they are sized only once the last row is in.
    t.LeaderRowCaptions.assign(t.Players.size(), "Player       ABC");
    t.LeaderQualified.assign(t.Players.size(), {1, 1});
    t.Per60Factors.assign(t.Players.size(), {0, 0});
    t.FaceoffShares.assign(t.Players.size(), {0, 0});
    // The factor turns a total into a rate per hour: 7,200 ice seconds give 3600 / 7200 = 0.5. A
    // row without ice time keeps the 0 assigned above, which avoids a division by zero.
    for (std::size_t n = 1; n < t.Players.size(); ++n)
        if (t.Players[n].stats(2).IceSeconds > 0)
            t.Per60Factors[n][1] = 3600.0 / t.Players[n].stats(2).IceSeconds;
    return t;
}

}  // namespace

static void BM_LeaderBoardReport(benchmark::State& state) {
    const core::PlayerTable table = makeTable(static_cast<std::size_t>(state.range(0)));
    std::array<bool, reports::kLeaderBoardTabs> all{};
    all.fill(true);
    for (auto _ : state) {
        // A new board for each pass keeps earlier results out, though its construction is timed
        // too.
        reports::LeaderBoardState board;
        board.LoopControl = 2;
        const auto lines = reports::ViewCommandRoutine(board, table, "Bench League", all, 1, 1);
        benchmark::DoNotOptimize(lines.size());
    }
    // Items are players, not lists: ten passes over 30,000 players count as 300,000.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LeaderBoardReport)->Arg(30000)->Unit(benchmark::kMillisecond);

static void BM_LeaderBoardMainList(benchmark::State& state) {
    const core::PlayerTable table = makeTable(static_cast<std::size_t>(state.range(0)));
    // One board serves all passes, so each later pass starts from the state the previous one left.
    reports::LeaderBoardState board;
    board.LoopControl = 2;
    for (auto _ : state) {
        reports::SortOptionMain(board, table, "Scoring");
        benchmark::DoNotOptimize(board.List1.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LeaderBoardMainList)->Arg(30000)->Unit(benchmark::kMillisecond);
