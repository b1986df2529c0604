// A posting killed once its journal was whole, whose new box file has gone or was damaged before
// the league was opened again: the open takes the posting back (the game stands unplayed), says
// so, and the league plays on from that game.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/league/League.h"
#include "core/league/LeagueSwitch.h"
#include "core/records/RecordsBook.h"
#include "core/records/ScheduleFiles.h"
#include "platform/FolderJournal.h"
#include "platform/RecordFile.h"
#include "season/Autoplay.h"
#include "season/EngineGamePlayer.h"
#include "season/LeagueInvariants.h"
#include "support/FixtureLeague.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The run the autoplay window makes: its games committed in groups, and with `allTime` the
// all-leagues records book kept beside the league's own.
int playWholeSchedule(const pelvane::test::FixtureLeague& fx, const fs::path& allTime = {}) {
    auto ctx = pelvane::test::MakeLoadContext(&fx);
    season::EngineGamePlayer player(ctx->league, ctx->era, ctx->dice);
    player.EntryDate = "12-17-2026";
    if (!allTime.empty()) {
        ctx->league.Rules.LeagueRules.AllTimeRecords = 1;
        player.SetAllTimeRecordsFolder(allTime);
    }
    season::Autoplay a(ctx->league, player, nullptr);
    a.PlayDay(season::PlayRange::All, 10, 1);
    for (int ticks = 0; a.TimerMayStart() && ticks < 10000; ++ticks)
        if (a.TimerTick().step == season::AutoplayStep::AllPlayed) break;
    int played = 0;
    for (const auto& g : ctx->league.ScheduleGames) played += g.Status == "P" ? 1 : 0;
    return played;
}

// The league's files named as they are now; the lock file aside.
std::vector<std::string> leagueFileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename() != "Hockey-Lock") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(KilledPostingRecovery, ANewBoxFileGoneOrDamagedTakesThePostingBackAndSaysSo) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "gone");
        pelvane::test::TempFolder home, install;
        const core::ProgramPaths paths = core::ResolveProgramPaths(home.path().string(), nullptr, nullptr);
        core::Session session;
        std::vector<std::string> notes;
        core::StartSession(session, paths, install.path(), notes);
        pelvane::test::FixtureOptions options;
        options.gamesPerPair = 1;  // 6 games
        const auto fx = pelvane::test::WriteFixtureLeague(
            core::HockeyFolder(paths.DataRoot) / "Seasons" / "Pro", 4, 20, options);
        const pelvane::test::LeagueTotals start =
            pelvane::test::TotalsOnFile(pelvane::test::MakeLoadContext(&fx)->league);
        const std::vector<std::string> before = leagueFileNames(fx.folder);

        // The first posting is killed at its first change in place, its journal whole on disk.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            platform::SetJournalChangeHook([written = false](const fs::path& file) mutable {
                if (written) ::raise(SIGKILL);
                written = file.filename() == platform::kJournalFileName;
                return 0;
            });
            playWholeSchedule(fx);
            _exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_TRUE(fs::exists(fx.folder / platform::kJournalFileName));
        fs::path temp;
        for (const auto& e : fs::directory_iterator(fx.folder))
            if (e.path().filename().string().rfind(".BOX1.BOX.tmp", 0) == 0) temp = e.path();
        ASSERT_FALSE(temp.empty());
        if (damaged)
            platform::writeFileAt(temp, 500, {0xFF, 0xFF});
        else
            fs::remove(temp);

        const core::LeagueSwitchResult opened = core::SwitchActiveLeague(session, fx.folder.string());
        ASSERT_TRUE(opened.FolderFound);
        ASSERT_EQ(opened.messages.size(), 1u);
        const std::string& said = opened.messages[0];
        const std::string why = damaged ? "damaged (its temporary copy \"" + temp.filename().string() +
                                              "\" is not the file the save wrote)"
                                        : "missing (neither it nor its temporary copy \"" +
                                              temp.filename().string() + "\" is there)";
        EXPECT_EQ(
            said.rfind("When the program last stopped it was saving the games just played, and that save "
                       "could not be finished: \"BOX1.BOX\" is " +
                           why + "; the save was to add ",
                       0),
            0u)
            << said;
        // The new files it was to add: the game's box file and film among them.
        const std::string added = said.substr(std::min(said.size(), said.find("; the save was to add ")));
        EXPECT_NE(added.find("\"BOX1.BOX\""), std::string::npos) << said;
        EXPECT_NE(added.find(".flm\""), std::string::npos) << said;
        EXPECT_NE(said.find("\". The save was undone, so those games stand unplayed; play them again."),
                  std::string::npos)
            << said;
        // The game stands unplayed, as before the posting: no record, no box, no film, no journal.
        EXPECT_TRUE(session.league.PlayedGames.empty());
        for (const auto& g : session.league.ScheduleGames) EXPECT_NE(g.Status, "P");
        EXPECT_EQ(leagueFileNames(fx.folder), before);
        pelvane::test::ExpectLeagueWhole(session.league, start, "after the open");

        // And the league plays on: every game once, each with its files.
        EXPECT_EQ(playWholeSchedule(fx), 6);
        pelvane::test::ExpectLeagueWhole(pelvane::test::MakeLoadContext(&fx)->league, start, "played on");
        core::CloseSession(session);
    }
}

// A group of a run killed once its journal, which names the all-leagues records book by its
// whole path, was on disk: the next open makes it whole, the book included, and says nothing.
TEST(KilledPostingRecovery, ARunKilledWhileSavingTheAllTimeBookIsMadeWholeAtTheNextOpen) {
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureOptions options;
    options.gamesPerPair = 1;
    fs::create_directories(tmp.path() / "league");
    const auto fx = pelvane::test::WriteFixtureLeague(tmp.path() / "league", 4, 20, options);
    const fs::path allTime = tmp.path() / "Hockey";
    fs::create_directories(allTime);
    const pelvane::test::LeagueTotals start =
        pelvane::test::TotalsOnFile(pelvane::test::MakeLoadContext(&fx)->league);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        platform::SetJournalChangeHook([written = false](const fs::path& file) mutable {
            if (written) ::raise(SIGKILL);
            written = file.filename() == platform::kJournalFileName;
            return 0;
        });
        playWholeSchedule(fx, allTime);
        _exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const platform::Bytes journal = platform::readDiskFile(fx.folder / platform::kJournalFileName);
    const std::string book = (allTime / core::kRecordsFileName).string();
    ASSERT_NE(std::search(journal.begin(), journal.end(), book.begin(), book.end()), journal.end());

    // Opened as the program opens it, knowing its all-leagues records book.
    core::League reopened;
    const core::LeagueLoadReport report =
        core::LoadLeague(reopened, fx.folder, pelvane::test::FixtureEraTable(), allTime);
    // The user hears which games the open kept.
    ASSERT_EQ(report.messages.size(), 1u);
    EXPECT_NE(report.messages[0].find("is made whole now: the "), std::string::npos) << report.messages[0];
    EXPECT_FALSE(fs::exists(fx.folder / platform::kJournalFileName));
    EXPECT_TRUE(fs::exists(allTime / core::kRecordsFileName));
    int played = 0;
    for (const auto& g : reopened.ScheduleGames) played += g.Status == "P" ? 1 : 0;
    EXPECT_GT(played, 0) << "the killed group's games are posted";
    pelvane::test::ExpectLeagueWhole(reopened, start, "after the open");
    EXPECT_EQ(playWholeSchedule(fx, allTime), 6);
}

}  // namespace
