// A run of autoplay killed outright (SIGKILL) at moments spread over the run: every league file
// still loads, each played game is in the league's played-games file once, and a new run plays
// the rest of the schedule from the first unplayed game.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <utility>

#include "core/records/ScheduleFiles.h"
#include "platform/FolderJournal.h"
#include "season/Autoplay.h"
#include "season/EngineGamePlayer.h"
#include "season/LeagueInvariants.h"
#include "support/FixtureLeague.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using season::AutoplayStep;
using season::PlayRange;

// Plays every schedule game of the league in `folder` with the engine and posts each; with
// `groupCommits` the postings of each second are committed together, else each at its end.
int playAll(const pelvane::test::FixtureLeague& fx, bool groupCommits = false) {
    auto ctx = pelvane::test::MakeLoadContext(&fx);
    season::EngineGamePlayer player(ctx->league, ctx->era, ctx->dice);
    player.EntryDate = "12-17-2026";
    season::Autoplay a(ctx->league, player, groupCommits ? &ctx->era : nullptr);
    a.PlayDay(PlayRange::All, 10, 1);
    int ticks = 0;
    while (a.TimerMayStart() && ticks < 10000) {
        if (a.TimerTick().step == AutoplayStep::AllPlayed) break;
        ++ticks;
    }
    int played = 0;
    for (const auto& g : ctx->league.ScheduleGames) played += g.Status == "P" ? 1 : 0;
    return played;
}

TEST(AutoplayKill, AKilledRunLeavesALeagueThatLoadsAndResumesAtTheFirstUnplayedGame) {
    // Killed once k games are on file, a few milliseconds into the next one's play or posting.
    for (const auto& [k, extraMs] : {std::pair{1, 0}, std::pair{8, 3}, std::pair{20, 7}}) {
        const std::string at = std::to_string(k) + " games + " + std::to_string(extraMs) + " ms";
        pelvane::test::TempFolder tmp;
        pelvane::test::FixtureOptions options;
        options.gamesPerPair = 6;  // 36 games: the kill lands in the middle of the run
        const auto fx = pelvane::test::WriteFixtureLeague(tmp.path(), 4, 20, options);

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            playAll(fx);
            _exit(0);
        }
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (core::LoadScores(fx.folder).size() < static_cast<std::size_t>(k) &&
               std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(extraMs));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        // Every league file loads, and no played game is in the played-games file twice.
        auto ctx = pelvane::test::MakeLoadContext(&fx);
        ASSERT_EQ(ctx->league.ScheduleGames.size(), 36u) << at;
        int playedBefore = 0;
        for (const auto& g : ctx->league.ScheduleGames) playedBefore += g.Status == "P" ? 1 : 0;
        const auto scores = core::LoadScores(fx.folder);
        std::set<std::tuple<int, int, int, int>> games;
        for (const auto& s : scores)
            EXPECT_TRUE(games.insert({s.Month, s.Day, s.VisitorTeam, s.HomeTeam}).second) << at;
        EXPECT_GE(static_cast<int>(scores.size()), k) << at;
        // At most the game in progress is lost: posted but not yet marked, or not posted at all.
        EXPECT_LE(static_cast<int>(scores.size()) - playedBefore, 1) << at;
        EXPECT_GE(static_cast<int>(scores.size()), playedBefore) << at;

        // A new run plays the rest, and the whole schedule ends played.
        EXPECT_EQ(playAll(fx), 36) << at << ", " << playedBefore << " played before";
    }
}

// An autoplay run in a child process, killed at the k-th change its postings' commits make on
// disk (0: never by count) or after `afterMs` milliseconds (0: never by time). True when it was
// killed before it played the schedule to its end.
bool runKilled(const pelvane::test::FixtureLeague& fx, int k, int afterMs, bool groupCommits) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        if (k > 0)
            platform::SetJournalChangeHook([k, n = 0](const fs::path&) mutable {
                if (++n == k) ::raise(SIGKILL);
                return 0;
            });
        playAll(fx, groupCommits);
        _exit(0);
    }
    if (afterMs > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
        ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status);
}

TEST(AutoplayKill, KilledBetweenAnyTwoWritesOfAPostingTheLeagueStaysWholeAndPlaysToItsEnd) {
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureOptions options;
    options.gamesPerPair = 6;  // 36 games
    const auto fx = pelvane::test::WriteFixtureLeague(tmp.path(), 4, 20, options);
    const pelvane::test::LeagueTotals start =
        pelvane::test::TotalsOnFile(pelvane::test::MakeLoadContext(&fx)->league);
    // Opening the league after each kill makes its journal whole or throws it away; every
    // invariant then holds.
    auto playedAfterResume = [&](const std::string& at) {
        auto ctx = pelvane::test::MakeLoadContext(&fx);
        pelvane::test::ExpectLeagueWhole(ctx->league, start, at);
        return core::LoadScores(fx.folder).size();
    };

    int kills = 0;
    // Killed at its first change, its second, … until the first posting's commit is whole and
    // the kill lands in the next posting: every gap between two writes of one posting.
    std::size_t played = playedAfterResume("before the first run");
    for (int k = 1; k <= 200; ++k) {
        ASSERT_TRUE(runKilled(fx, k, 0, false)) << "change " << k;
        ++kills;
        const std::size_t now = playedAfterResume("killed at change " + std::to_string(k));
        if (HasFailure()) return;
        ASSERT_LE(now, played + 1) << "change " << k;
        if (now > played) break;
    }
    ASSERT_GE(kills, 10) << "a posting's commit makes at least ten changes";
    // Then at changes spread over later postings, each run going on from where the last stopped.
    for (int k = 7; kills < 40 && k < 400; k += 5) {
        if (!runKilled(fx, k, 0, false)) continue;
        ++kills;
        playedAfterResume("later run killed at change " + std::to_string(k));
        if (HasFailure()) return;
    }
    // And runs that commit a second's games together, killed at moments of the clock.
    for (int ms : {150, 400, 900, 1300}) {
        if (runKilled(fx, 0, ms, true)) ++kills;
        playedAfterResume("group run killed after " + std::to_string(ms) + " ms");
        if (HasFailure()) return;
    }
    EXPECT_GE(kills, 40);
    EXPECT_EQ(playAll(fx), 36);
    playedAfterResume("at the end");
}

// Runs that commit a second's games together write each group while they play on: killed at a
// change such a commit makes on its own thread, the league stays whole and plays to its end.
TEST(AutoplayKill, KilledWhileAGroupIsWrittenBesideThePlayTheLeagueStaysWhole) {
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureOptions options;
    options.gamesPerPair = 6;  // 36 games
    const auto fx = pelvane::test::WriteFixtureLeague(tmp.path(), 4, 20, options);
    const pelvane::test::LeagueTotals start =
        pelvane::test::TotalsOnFile(pelvane::test::MakeLoadContext(&fx)->league);
    int kills = 0;
    for (int k = 1; k <= 28; k += 3) {
        if (runKilled(fx, k, 0, true)) ++kills;
        auto ctx = pelvane::test::MakeLoadContext(&fx);
        pelvane::test::ExpectLeagueWhole(ctx->league, start,
                                         "group run killed at change " + std::to_string(k));
        if (HasFailure()) return;
    }
    EXPECT_GE(kills, 8);
    EXPECT_EQ(playAll(fx, true), 36);
}

}  // namespace
