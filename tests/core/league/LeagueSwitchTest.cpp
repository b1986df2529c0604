/*
 * Checks how the active league is changed and how the list of recent leagues follows. Each fixture
 * test starts a session in a fresh home, writes small leagues below its Seasons folder and
 * switches between them. A switch that succeeds must show in three places that have to agree: the
 * loaded league, the session's folders and setup, and the files on disk. A switch that fails must
 * leave the open league and the recent list as they were. The tests without a fixture check what
 * the league selection shows and which folder it recognises as the Seasons folder itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/league/LeagueSwitch.h"
#include "core/records/DelimitedText.h"
#include "platform/RecordFile.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// A session started in a fresh home, with league folders under its Seasons folder.
class LeagueSwitchTest : public ::testing::Test {
protected:
    // Declared before paths, which is computed from home; members are initialised in this order.
    // The install folder stays empty, so a start finds no sample league there.
    pelvane::test::TempFolder home, install;
    core::ProgramPaths paths = core::ResolveProgramPaths(home.path().string(), nullptr, nullptr);
    core::Session session;

    void SetUp() override {
        std::vector<std::string> messages;
        core::StartSession(session, paths, install.path(), messages);
    }
    // Runs before the members are destroyed, so the session closes while its home folder still
    // exists.
    void TearDown() override { core::CloseSession(session); }

    fs::path seasons() const { return core::HockeyFolder(paths.DataRoot) / "Seasons"; }
    // The session keeps league folders with a slash at the end, while the fixture returns them
    // without one; text comparisons need this form.
    static std::string folderText(const fs::path& p) { return p.string() + "/"; }

    // The lines of "Hockey-Recent", quotes removed.
    std::vector<std::string> recentFile() const {
        // Read from disk with a reader of its own, so the tests see what was saved and not the
        // list the session holds in memory.
        std::vector<std::string> lines;
        core::DelimitedReader reader =
            core::DelimitedReader::fromFile(core::RecentLeaguesFile(paths.DataRoot));
        while (auto item = reader.next()) lines.push_back(*item);
        return lines;
    }
};

TEST_F(LeagueSwitchTest, SwitchingToAFixtureLeagueReloadsTeamsRulesScheduleAndTheSetup) {
    // Beta differs from Alpha in year and in number of teams, so a value left over from the league
    // before would be noticed.
    pelvane::test::FixtureOptions older;
    older.seasonYear = 1995;
    const auto alpha = pelvane::test::WriteFixtureLeague(seasons() / "Alpha", 2, 20);
    const auto beta = pelvane::test::WriteFixtureLeague(seasons() / "Beta", 4, 20, older);

    core::LeagueSwitchResult r = core::SwitchActiveLeague(session, alpha.folder.string());
    ASSERT_TRUE(r.FolderFound);
    EXPECT_TRUE(r.NotAvailable.empty());
    EXPECT_EQ(session.league.ActiveTeamCount(), 2);
    EXPECT_EQ(session.league.LeagueYear(), 2000);

    r = core::SwitchActiveLeague(session, beta.folder.string());
    ASSERT_TRUE(r.FolderFound);
    const core::League& league = session.league;
    EXPECT_EQ(league.ActiveTeamCount(), 4);
    EXPECT_EQ(league.LeagueYear(), 1995);
    EXPECT_EQ(league.Rules.LeagueRules.LeagueName, "Fixture League");
    EXPECT_EQ(league.Rules.ScheduleFileText, "Sked.skd");
    EXPECT_EQ(league.ScheduleGames.size(), static_cast<std::size_t>(beta.scheduleGames));
    // The player list has one entry more than the league has players.
    EXPECT_EQ(league.Players.size(), static_cast<std::size_t>(beta.playerCount + 1));
    EXPECT_EQ(fs::path(league.LeagueFolder), fs::path(folderText(beta.folder)));

    const core::DataFolders& folders = session.program.Folders;
    EXPECT_EQ(folders.LeagueFolder, folderText(beta.folder));
    // The newest league stands first and the one before it moves down to second place, in memory
    // and in the file alike.
    EXPECT_EQ(folders.RecentLeagues[0], folderText(beta.folder));
    EXPECT_EQ(folders.RecentLeagues[1], folderText(alpha.folder));
    EXPECT_EQ(recentFile()[0], folderText(beta.folder));
    EXPECT_EQ(recentFile()[1], folderText(alpha.folder));
    EXPECT_EQ(session.program.Settings.SetupData.ActiveLeagueFolder, folderText(beta.folder));
    EXPECT_EQ(session.program.NewsPainted, 0);

    // The setup file on disk names the new league too (a fresh session starts in it).
    core::Session again;
    std::vector<std::string> messages;
    core::StartSession(again, paths, install.path(), messages);
    EXPECT_EQ(again.league.ActiveTeamCount(), 4);
    EXPECT_EQ(again.program.Settings.SetupData.ActiveLeagueFolder, folderText(beta.folder));
    // TearDown closes only the fixture's session, so this one has to be closed here.
    core::CloseSession(again);
}

TEST_F(LeagueSwitchTest, ADeletedRecentLeagueIsNotAvailableAndNothingChanges) {
    const auto alpha = pelvane::test::WriteFixtureLeague(seasons() / "Alpha", 2, 20);
    const auto beta = pelvane::test::WriteFixtureLeague(seasons() / "Beta", 3, 20);
    ASSERT_TRUE(core::SwitchActiveLeague(session, alpha.folder.string()).FolderFound);
    ASSERT_TRUE(core::SwitchActiveLeague(session, beta.folder.string()).FolderFound);
    fs::remove_all(alpha.folder);

    // A copy, not a reference into the list, which a switch may reorder while it still uses the
    // name.
    const std::string gone = session.program.Folders.RecentLeagues[1];
    ASSERT_EQ(gone, folderText(alpha.folder));
    const auto recentBefore = session.program.Folders.RecentLeagues;
    const auto fileBefore = platform::readWholeFile(core::RecentLeaguesFile(paths.DataRoot));
    const auto setupBefore = platform::readWholeFile(paths.ProgramFolder / "HockeySetup2025.dat");
    // The switches above left it at 0. Set to 1, it shows that a refused switch resets it as well.
    session.program.NewsPainted = 1;

    const core::LeagueSwitchResult r = core::SwitchActiveLeague(session, gone);
    EXPECT_FALSE(r.FolderFound);
    // A missing folder is reported through NotAvailable, with the folder as it was listed, slash
    // included.
    EXPECT_EQ(r.NotAvailable, gone + " is not available!");
    EXPECT_EQ(session.program.NewsPainted, 0);
    EXPECT_EQ(session.program.Folders.LeagueFolder, folderText(beta.folder));
    EXPECT_EQ(session.program.Folders.RecentLeagues, recentBefore);
    // Beta has 3 teams and Alpha 2, so the count tells which league is loaded.
    EXPECT_EQ(session.league.ActiveTeamCount(), 3);
    EXPECT_EQ(fs::path(session.league.LeagueFolder), fs::path(folderText(beta.folder)));
    EXPECT_EQ(platform::readWholeFile(core::RecentLeaguesFile(paths.DataRoot)), fileBefore);
    EXPECT_EQ(platform::readWholeFile(paths.ProgramFolder / "HockeySetup2025.dat"), setupBefore);
    EXPECT_FALSE(fs::exists(alpha.folder));  // the missing folder is not made again
}

TEST_F(LeagueSwitchTest, AFolderFurtherDownMovesToTheTopAndItsCopyLeavesTheFile) {
    std::vector<fs::path> leagues;
    for (int i = 1; i <= 6; ++i) {
        leagues.push_back(seasons() / ("League " + std::to_string(i)));
        pelvane::test::WriteFixtureLeague(leagues.back(), 2, 20);
        ASSERT_TRUE(core::SwitchActiveLeague(session, leagues.back().string()).FolderFound);
    }
    // League 2 is entry 5 now (6, 5, 4, 3, 2, 1, then the default Seasons folder).
    ASSERT_EQ(session.program.Folders.RecentLeagues[4], folderText(leagues[1]));

    ASSERT_TRUE(core::SwitchActiveLeague(session, leagues[1].string()).FolderFound);
    // League 2 comes first and the others keep their order: 6, 5, 4, 3, 1, then the default
    // folder. That makes seven entries; an eighth would be League 2's old place, left in the file.
    const std::vector<std::string> expected = {folderText(leagues[1]),
                                               folderText(leagues[5]),
                                               folderText(leagues[4]),
                                               folderText(leagues[3]),
                                               folderText(leagues[2]),
                                               folderText(leagues[0]),
                                               core::DefaultLeagueFolder(paths.DataRoot)};
    EXPECT_EQ(recentFile(), expected);
}

TEST_F(LeagueSwitchTest, ALeagueThatCannotBeReadIsRefusedAndTheOldLeagueStays) {
    const auto alpha = pelvane::test::WriteFixtureLeague(seasons() / "Alpha", 2, 20);
    ASSERT_TRUE(core::SwitchActiveLeague(session, alpha.folder.string()).FolderFound);
    // A player file that claims more players than the program can hold cannot be read.
    const fs::path broken = seasons() / "Broken";
    pelvane::test::WriteFixtureLeague(broken, 3, 20);
    // 1500 * 300001 = 450001500 bytes, one record more than 300000 players. The file is only
    // stretched, not filled, so it takes hardly any disk space.
    fs::resize_file(broken / "HKPLAYER", 1500ull * 300001);
    const auto fileBefore = platform::readWholeFile(core::RecentLeaguesFile(paths.DataRoot));

    const core::LeagueSwitchResult r = core::SwitchActiveLeague(session, broken.string());
    EXPECT_FALSE(r.FolderFound);
    // Unlike a missing folder, an unreadable league leaves NotAvailable empty; the reason is in
    // the messages, the last of which names the file.
    EXPECT_TRUE(r.NotAvailable.empty());
    ASSERT_FALSE(r.messages.empty());
    EXPECT_NE(r.messages.back().find("HKPLAYER"), std::string::npos);
    EXPECT_EQ(session.program.Folders.LeagueFolder, folderText(alpha.folder));
    // Broken has 3 teams, so 2 shows that nothing of the failed load reached the open league.
    EXPECT_EQ(session.league.ActiveTeamCount(), 2);
    EXPECT_EQ(platform::readWholeFile(core::RecentLeaguesFile(paths.DataRoot)), fileBefore);
}

TEST(LeagueSelectionChoices, RecentListShowsTwentyEntriesLongerThanThreeCharacters) {
    core::DataFolders folders;
    // Five entries more than the list shows, so the cut after twenty is tested too.
    for (std::size_t j = 0; j < 25; ++j)
        folders.RecentLeagues[j] = "/leagues/League " + std::to_string(j + 1) + "/";
    // Six characters as it stands but only three without the spaces, so it is dropped: the length
    // counts after trimming.
    folders.RecentLeagues[2] = "  C:/ ";
    folders.RecentLeagues[3] = " /data/x/  ";
    folders.RecentLeagues[5] = "";
    const std::vector<std::string> shown = core::RecentLeagueChoices(folders);
    // Of the first 20 entries two are dropped, "C:/" and the empty one, which leaves 18. Entries
    // 21 to 25 do not move up to fill the gaps.
    ASSERT_EQ(shown.size(), 18u);
    EXPECT_EQ(shown[0], "/leagues/League 1/");
    // Entry 4 of the list, in third place because entry 3 was dropped, and shown without its
    // spaces.
    EXPECT_EQ(shown[2], "/data/x/");
    EXPECT_EQ(shown.back(), "/leagues/League 20/");
}

TEST(LeagueSelectionChoices, TheSeasonsFolderItselfIsRecognisedInAnyCase) {
    const struct {
        const char* folder;
        // True only when the path ends in the folder Seasons below Hockey, in any case and with or
        // without a last slash. A league inside it, a longer name such as "Seasons2" or a bare
        // "seasons" does not count.
        bool itself;
    } cases[] = {
        {"/home/u/vossfield-data/Hockey/Seasons", true},
        {"/home/u/vossfield-data/hockey/seasons/", true},
        {"/home/u/vossfield-data/Hockey/SEASONS/", true},
        {"/home/u/vossfield-data/Hockey/Seasons/2024 Season/", false},
        {"/home/u/vossfield-data/Hockey/Seasons/Seasons2", false},
        {"seasons", false},
    };
    for (const auto& c : cases) EXPECT_EQ(core::IsSeasonsFolderItself(c.folder), c.itself) << c.folder;
}

}  // namespace

// A full recent list of 30 entries: the league selection moves entries 1 to 29 down, the league
// tools only entries 1 to 19, so their old entry 20 is dropped and entries 21 to 30 stay put.
TEST_F(LeagueSwitchTest, ANewTopEntryMovesAsManyRecentEntriesAsTheShiftCovers) {
    const auto alpha = pelvane::test::WriteFixtureLeague(seasons() / "Alpha", 2, 20);
    for (const core::RecentShift shift : {core::RecentShift::AllEntries, core::RecentShift::FirstNineteen}) {
        // A reference to the session's live list; each round fills all its entries again, so the
        // second does not depend on the first.
        auto& recent = session.program.Folders.RecentLeagues;
        for (std::size_t j = 0; j < core::kRecentLeagueCount; ++j)
            recent[j] = (home.path() / ("Old " + std::to_string(j + 1))).string() + "/";
        // A real copy, since auto drops the reference; the expected entries are read from it after
        // the list has changed.
        const auto before = recent;
        ASSERT_TRUE(core::MakeActiveLeague(session, alpha.folder.string(), shift).FolderFound);
        // The last index that takes its neighbour's old value. With 19, index 19 gets before[18],
        // before[19] is lost and index 20 keeps before[20]. With 29 the shift reaches the end and
        // before[29] is lost.
        const std::size_t moved = shift == core::RecentShift::FirstNineteen ? 19 : 29;
        EXPECT_EQ(recent[0], folderText(alpha.folder));
        for (std::size_t j = 1; j < core::kRecentLeagueCount; ++j)
            EXPECT_EQ(recent[j], j <= moved ? before[j - 1] : before[j]) << "entry " << j + 1;
    }
}
