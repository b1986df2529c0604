// A posting whose k-th write on disk fails, as a full disk fails it, for every k: the game is
// refused with the system's reason and every league file is byte for byte as before; once the
// disk takes writes again, the game played again is posted once.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/FolderJournal.h"
#include "platform/FolderStore.h"
#include "platform/RecordFile.h"
#include "season/Autoplay.h"
#include "season/EngineGamePlayer.h"
#include "season/LeagueInvariants.h"
#include "season/PostingRun.h"
#include "support/FixtureLeague.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::map<std::string, platform::Bytes> folderFiles(const fs::path& folder) {
    std::map<std::string, platform::Bytes> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = platform::readDiskFile(entry.path());
    return files;
}

season::GameToPlay firstScheduleGame(const core::League& league) {
    const core::GameRecord& g = league.ScheduleGames.front();
    season::GameToPlay game;
    game.visitor = g.VisitorTeam;
    game.home = g.HomeTeam;
    game.calendarMonth = g.Month;
    game.seasonMonth = season::AutoplaySeasonMonth(g.Month);
    game.day = g.Day;
    game.gameYear = league.CalendarYear + (game.seasonMonth >= 5 ? 1 : 0);
    game.scheduleIndex = 1;
    return game;
}

// Fails the k-th write for each k of [first, last] in turn and checks the league after each;
// returns how many of those postings were refused, or -1 when the posting made fewer than
// `first` writes.
int FailEachWriteOf(int first, int last) {
    pelvane::test::TempFolder tmp;
    const auto fx = pelvane::test::WriteFixtureLeague(tmp.path(), 4, 20);
    const pelvane::test::LeagueTotals start =
        pelvane::test::TotalsOnFile(pelvane::test::MakeLoadContext(&fx)->league);
    int refused = 0;
    for (int k = first; k <= last; ++k) {
        const std::string at = "write " + std::to_string(k);
        pelvane::test::TempFolder copy;
        pelvane::test::FixtureLeague league = fx;
        league.folder = copy.path() / "league";
        fs::copy(fx.folder, league.folder);
        auto ctx = pelvane::test::MakeLoadContext(&league);
        const auto before = folderFiles(league.folder);
        season::EngineGamePlayer player(ctx->league, ctx->era, ctx->dice);
        player.EntryDate = "12-17-2026";

        int writes = 0;
        platform::SetJournalChangeHook([&](const fs::path&) { return ++writes == k ? ENOSPC : 0; });
        const season::PlayedGameOutcome failed = player.PlayAndPost(firstScheduleGame(ctx->league));
        platform::SetJournalChangeHook({});
        if (writes < k) return k == first ? -1 : refused;  // every write has failed once
        if (!failed.posted) {
            ++refused;
            EXPECT_NE(failed.message.find("No space left on device"), std::string::npos)
                << at << ": " << failed.message;
            EXPECT_EQ(folderFiles(league.folder), before) << at;
            EXPECT_EQ(ctx->league.ScheduleGames.front().Status, "U") << at;
            EXPECT_TRUE(ctx->league.PlayedGames.empty()) << at;
            // The disk takes writes again: the game played again is posted, once.
            const season::PlayedGameOutcome retried = player.PlayAndPost(firstScheduleGame(ctx->league));
            EXPECT_TRUE(retried.posted) << at << ": " << retried.message;
            if (!retried.posted) return refused;
        }
        EXPECT_EQ(core::LoadScores(league.folder).size(), 1u) << at;
        auto reloaded = pelvane::test::MakeLoadContext(&league);
        pelvane::test::ExpectLeagueWhole(reloaded->league, start, at);
        if (::testing::Test::HasFailure()) return refused;
    }
    return refused;
}

}  // namespace

// The writes of one posting, failed one at a time, in four parts so that each runs beside the
// others.
TEST(PostingFailure, AFailedWriteAmongTheFirst50ChangesNoFileAndTheGamePlayedAgainIsPostedOnce) {
    EXPECT_GE(FailEachWriteOf(1, 50), 10);
}

TEST(PostingFailure, AFailedWriteAmongWrites51To100ChangesNoFileAndTheGameIsPostedOnce) {
    FailEachWriteOf(51, 100);
}

TEST(PostingFailure, AFailedWriteAmongWrites101To150ChangesNoFileAndTheGameIsPostedOnce) {
    FailEachWriteOf(101, 150);
}

TEST(PostingFailure, AFailedWriteAmongWrites151To200ChangesNoFileAndTheGameIsPostedOnce) {
    FailEachWriteOf(151, 200);
}

// A full disk at a run's group commit: the message says how many games were lost and names the
// file that failed; the league in memory holds none of them, so each is played again, once.
TEST(PostingFailure, AFailedGroupCommitSaysHowManyGamesWereLostAndTheyArePlayedAgainOnce) {
    pelvane::test::TempFolder tmp;
    const auto fx = pelvane::test::WriteFixtureLeague(tmp.path(), 4, 20);
    auto ctx = pelvane::test::MakeLoadContext(&fx);
    const pelvane::test::LeagueTotals start = pelvane::test::TotalsOnFile(ctx->league);
    season::EngineGamePlayer player(ctx->league, ctx->era, ctx->dice);
    player.EntryDate = "12-17-2026";
    auto gameAt = [&](int index) {
        const core::GameRecord& r = ctx->league.ScheduleGames[static_cast<std::size_t>(index - 1)];
        season::GameToPlay g;
        g.visitor = r.VisitorTeam;
        g.home = r.HomeTeam;
        g.calendarMonth = r.Month;
        g.seasonMonth = season::AutoplaySeasonMonth(r.Month);
        g.day = r.Day;
        g.gameYear = ctx->league.CalendarYear + (g.seasonMonth >= 5 ? 1 : 0);
        g.scheduleIndex = index;
        return g;
    };
    {
        season::PostingRun run(ctx->league, &ctx->era, std::chrono::hours(1));
        // The three games stay one group until End(): a run commits a group early when its writer
        // is idle, and on a slow build (a game takes longer than that wait) games 1 and 2 would be
        // on their way to the disk while the hook below is set, so the full disk would meet one
        // game or three as the threads fall.
        platform::FolderStore* store = platform::FolderStore::serving(ctx->league.LeagueFolder);
        ASSERT_NE(store, nullptr);
        store->setCommitWhenIdle(std::nullopt);
        for (int i = 1; i <= 3; ++i) ASSERT_TRUE(player.PlayAndPost(gameAt(i)).posted) << i;
        ASSERT_EQ(ctx->league.PlayedGames.size(), 3u);
        fs::path failedFile;
        platform::SetJournalChangeHook([&](const fs::path& p) {
            if (failedFile.empty()) failedFile = p;
            return ENOSPC;
        });
        const std::string lost = run.End();
        platform::SetJournalChangeHook({});
        EXPECT_NE(lost.find("3 games were played but could not be posted"), std::string::npos) << lost;
        EXPECT_NE(lost.find("No space left on device"), std::string::npos) << lost;
        EXPECT_NE(lost.find("play them again"), std::string::npos) << lost;
        ASSERT_FALSE(failedFile.empty());
        EXPECT_NE(lost.find(ctx->league.LeagueFolder.string()), std::string::npos) << lost;
    }
    EXPECT_TRUE(ctx->league.PlayedGames.empty());
    for (int i = 1; i <= 3; ++i)
        EXPECT_NE(ctx->league.ScheduleGames[static_cast<std::size_t>(i - 1)].Status, "P");
    pelvane::test::ExpectLeagueWhole(ctx->league, start, "after the lost commit");

    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(player.PlayAndPost(gameAt(i)).posted) << i;
    EXPECT_EQ(core::LoadScores(fx.folder).size(), 3u);
    EXPECT_EQ(season::PostingLostText(1, "\"SCORES\": full", "").rfind("1 game was played", 0), 0u);
}

// Tables a failed save left that could not be read again may hold games their files do not: a
// game played on them, by any path, is refused before a file is touched, and so is a schedule
// saved from them.
TEST(PostingFailure, ALeagueNotReadAgainPostsNoGameAndSavesNoSchedule) {
    pelvane::test::TempFolder tmp;
    const auto fx = pelvane::test::WriteFixtureLeague(tmp.path(), 4, 20);
    auto ctx = pelvane::test::MakeLoadContext(&fx);
    const auto before = folderFiles(fx.folder);
    ctx->league.NotReadAgain = "The league could not be read again.";
    season::EngineGamePlayer player(ctx->league, ctx->era, ctx->dice);
    const season::PlayedGameOutcome out = player.PlayAndPost(firstScheduleGame(ctx->league));
    EXPECT_FALSE(out.posted);
    EXPECT_NE(out.message.find("must be read again"), std::string::npos) << out.message;
    EXPECT_THROW(season::SaveLeagueSchedule(ctx->league), platform::FileError);
    EXPECT_EQ(folderFiles(fx.folder), before);
}

// A league folder may come from anyone: a league file that is a link (to a file elsewhere, or to a
// file not there) is never written through. The game is refused naming the file, nothing outside
// the folder changes, and no file of the league either.
TEST(PostingFailure, ALeagueFileThatIsALinkIsNeverWrittenThrough) {
    pelvane::test::TempFolder tmp;
    const auto fx = pelvane::test::WriteFixtureLeague(tmp.path() / "fixture", 4, 20);
    const struct {
        const char* name;
        bool targetThere;
    } cases[] = {
        {"HkLeaders", true}, {"HkLeaders", false}, {"SCORES", true}, {"HKPLAYER", true}, {"HKTEAMS", true}};
    for (const auto& c : cases) {
        const std::string at = std::string(c.name) + (c.targetThere ? "" : ", its target not there");
        pelvane::test::TempFolder copy;
        pelvane::test::FixtureLeague league = fx;
        league.folder = copy.path() / "league";
        fs::copy(fx.folder, league.folder);
        const fs::path file = league.folder / c.name, outside = copy.path() / "outside";
        if (fs::exists(file)) fs::rename(file, outside);
        if (!c.targetThere)
            fs::remove(outside);
        else if (!fs::exists(outside))
            platform::writeFileAtomic(outside, platform::Bytes{});
        const platform::Bytes outsideBefore = platform::readDiskFile(outside);
        fs::create_symlink(outside, file);
        auto ctx = pelvane::test::MakeLoadContext(&league);
        const auto before = folderFiles(league.folder);
        season::EngineGamePlayer player(ctx->league, ctx->era, ctx->dice);
        player.EntryDate = "12-17-2026";
        const season::PlayedGameOutcome out = player.PlayAndPost(firstScheduleGame(ctx->league));
        EXPECT_FALSE(out.posted) << at;
        EXPECT_NE(out.message.find("\"" + file.string() + "\": is a link to another file"), std::string::npos)
            << at << ": " << out.message;
        EXPECT_EQ(fs::exists(outside), c.targetThere) << at;
        EXPECT_EQ(platform::readDiskFile(outside), outsideBefore) << at;
        EXPECT_TRUE(fs::is_symlink(file)) << at;
        EXPECT_EQ(folderFiles(league.folder), before) << at;
        EXPECT_TRUE(ctx->league.PlayedGames.empty()) << at;
    }
}
