// A league's files are the user's: opening a league writes nothing that did not change, a
// file over its limit is refused by name before it is read, and nothing overwrites a league.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/Session.h"
#include "core/league/DataFolders.h"
#include "core/league/League.h"
#include "core/league/SampleLeagueInstall.h"
#include "core/records/ScheduleFiles.h"
#include "platform/ChangedRanges.h"
#include "platform/FolderJournal.h"
#include "platform/FolderLock.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Each file of a folder as it lies on disk: its inode (an atomic save makes a new one) and bytes.
struct FileState {
    ino_t inode = 0;
    platform::Bytes bytes;
    bool operator==(const FileState&) const = default;
};

// Keyed by file name, so the order in which the directory is walked does not matter, and a file
// added or removed between two snapshots makes them differ just as a changed one does.
std::map<std::string, FileState> safetySnapshot(const fs::path& folder) {
    std::map<std::string, FileState> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // The running program's lock on the folder is not league data.
        if (entry.path().filename() == platform::kFolderLockFileName) continue;
        // The inode shows an atomic rewrite even when the bytes are the same; the bytes show a
        // write in place, which keeps the inode.
        struct stat st {};
        ::stat(entry.path().c_str(), &st);
        files[entry.path().filename().string()] = {st.st_ino, platform::readWholeFile(entry.path())};
    }
    return files;
}

const fs::path kInstall = PELVANE_INSTALL_DIR;

// Looks for the part anywhere in a message, so a test pins the words that matter and not the whole
// sentence. With no messages the answer is false.
bool mentions(const std::vector<std::string>& messages, const std::string& part) {
    for (const std::string& m : messages)
        if (m.find(part) != std::string::npos) return true;
    return false;
}

// One start and orderly exit of the program on a home folder; the session is returned.
std::unique_ptr<core::Session> start(const fs::path& home, std::vector<std::string>& messages,
                                     const fs::path& install = kInstall) {
    // On the heap because the session outlives this call: callers go on reading its folders and
    // its league after the close.
    auto session = std::make_unique<core::Session>();
    core::StartSession(*session, core::ResolveProgramPaths(home.string(), nullptr, nullptr), install,
                       messages);
    // Closed before it is returned, so a test can change the home's files and start the same home
    // again.
    core::CloseSession(*session);
    return session;
}

// Resolves the paths with the same arguments as start(), so both speak of the same data root.
fs::path seasonsOf(const fs::path& home) {
    return fs::path(
        core::DefaultLeagueFolder(core::ResolveProgramPaths(home.string(), nullptr, nullptr).DataRoot));
}

// Subfolders are left out: a league folder inside the folder does not count, only files lying
// directly in it.
std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    return names;
}

// Only a FileError becomes text; another exception leaves the function and fails the test. A load
// that succeeds gives "(loaded)", which contains no file name, so the callers' searches fail with
// a readable message.
std::string loadError(const fs::path& folder) {
    core::League league;
    try {
        core::LoadLeague(league, folder, pelvane::test::FixtureEraTable());
    } catch (const platform::FileError& e) {
        return e.what();
    }
    return "(loaded)";
}

}  // namespace

TEST(LeagueSafety, OpeningALeagueTwiceWritesNothing) {
    // A league on read-only media opens: the second load (the first settles new files) may not
    // write a file, not even with the same bytes.
    pelvane::test::TempFolder folder;
    pelvane::test::FixtureOptions options;
    options.playedGames = 2;
    options.playoffLeague = 1;
    pelvane::test::WriteFixtureLeague(folder.path(), 4, 8, options);
    core::League league;
    core::LoadLeague(league, folder.path(), pelvane::test::FixtureEraTable());
    // Taken after the first load, which may still write. A snapshot from before it would blame the
    // second load for the first one's files.
    const auto before = safetySnapshot(folder.path());
    core::LoadLeague(league, folder.path(), pelvane::test::FixtureEraTable());
    EXPECT_EQ(safetySnapshot(folder.path()), before);
    // The same League object was loaded twice; 4 and not 8 shows that the second load replaces the
    // teams and does not add to them.
    EXPECT_EQ(league.ActiveTeamCount(), 4);
}

// A save whose changes were all made but whose journal could not be removed, the folder then
// turned read-only (for real: the reader is not root and owns nothing it may write): the league
// reads as its files hold it, with the journal's changes, writing nothing; the journal stays for
// the next commit to remove.
TEST(LeagueSafety, AReadOnlyLeagueWithAJournalLeftOverIsReadWithoutWritingAnything) {
    pelvane::test::TempFolder folder;
    pelvane::test::WriteFixtureLeague(folder.path(), 4, 8);
    core::League league;
    core::LoadLeague(league, folder.path(), pelvane::test::FixtureEraTable());
    // Team 2's city and team 1's plan change through the journal, as a posting's save does.
    const fs::path teamFile = folder.path() / core::kTeamFileName;
    const fs::path planFile = folder.path() / core::kGamePlanFileName;
    const platform::Bytes teamsBefore = platform::readDiskFile(teamFile);
    const platform::Bytes plansBefore = platform::readDiskFile(planFile);
    // Built over the bytes just read, with no path, to patch one record and get the whole new file
    // image from image().
    platform::RecordFile teams({}, core::TeamRecord::kLength, teamsBefore);
    core::TeamRecord team = platform::unpackRecord<core::TeamRecord>(teams.read(2));
    team.City = "Readonly Falls";
    teams.write(2, platform::packRecord(team));
    platform::Bytes plansAfter = plansBefore;
    // XOR with a value other than zero changes the byte whatever it held, so the two plan images
    // surely differ, and only at offset 100.
    plansAfter[100] ^= 0x5A;
    // Sized at once, because the loop below takes the addresses of its elements.
    std::vector<platform::JournalFile> changes(2);
    // The tuples in the braces must all have one type. Without the cast &plansAfter would be a
    // pointer to non-const Bytes, unlike the pointer beside it, and the list would not compile.
    for (auto [change, file, before, after] :
         {std::tuple{&changes[0], teamFile, &teamsBefore, &teams.image()},
          std::tuple{&changes[1], planFile, &plansBefore,
                     &static_cast<const platform::Bytes&>(plansAfter)}}) {
        change->path = file;
        // The images are handed over by address, so teams and the three byte buffers have to stay
        // alive and unchanged until CommitJournal is done.
        change->oldImage = before;
        change->newImage = after;
        change->ranges = platform::ChangedRanges(*before, *after);
    }
    int journalChanges = 0;  // the journal's write, then its removal
    // Returns the error to fail with, or 0 to let the change go on. The count rises only for the
    // journal file: its write makes it 1 and passes, its removal makes it 2 and gets EACCES.
    platform::SetJournalChangeHook([&](const fs::path& file) {
        return file.filename() == platform::kJournalFileName && ++journalChanges == 2 ? EACCES : 0;
    });
    platform::CommitJournal(folder.path(), changes);
    // The hook holds a reference to the local journalChanges and would outlive this test, so it is
    // cleared as soon as the commit is over.
    platform::SetJournalChangeHook({});
    // Without a journal left in the folder the rest would only test an ordinary load.
    ASSERT_TRUE(fs::exists(folder.path() / platform::kJournalFileName));

    // The snapshot can come before the change of owner and mode, since neither touches an inode
    // number or a file's bytes.
    const auto before = safetySnapshot(folder.path());
    constexpr uid_t kNobody = 65534;
    // Root ignores the permission bits, so under root the files go to another user and the child
    // below becomes that user. Without root they already belong to the one who runs the test.
    if (::geteuid() == 0) {
        for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
            ASSERT_EQ(::chown(entry.path().c_str(), kNobody, kNobody), 0);
        }
    }
    ASSERT_EQ(::chown(folder.path().c_str(), ::geteuid() == 0 ? kNobody : ::geteuid(), ::getegid()), 0);
    // Read-only files alone would not be enough: an atomic save replaces a file through its
    // folder, so the folder loses its write permission too.
    for (const auto& entry : fs::directory_iterator(folder.path())) ::chmod(entry.path().c_str(), 0444);
    ::chmod(folder.path().c_str(), 0555);
    // The load runs in a child because a process that has given up root cannot take it back, and
    // the parent still needs its rights to restore the folder. The result comes back as the exit
    // code.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first: after setuid the process is no longer root and setgid would be
        // refused. Code 3 means that the change of user failed, not the load.
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) _exit(3);
        core::League read;
        try {
            core::LoadLeague(read, folder.path(), pelvane::test::FixtureEraTable());
        } catch (const std::exception&) {
            // _exit ends the child without running destructors or exit handlers, so its copy of
            // the TempFolder is not destroyed and the test runner does not go on in two processes.
            _exit(1);
        }
        _exit(platform::TrimSpaces(read.Teams[2].City) == "Readonly Falls" ? 0 : 2);
    }
    // The folder becomes writable again right after the wait and before the first assertion, as a
    // failed ASSERT returns at once and would leave a folder that cannot be emptied.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(folder.path().c_str(), 0755);
    // False when a signal ended the child; the exit code would then mean nothing.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the load failed, 2: it missed the journal's change";
    // The journal is part of the snapshot, so this also shows that it is still there with the same
    // bytes.
    EXPECT_EQ(safetySnapshot(folder.path()), before);
}

TEST(LeagueSafety, AFileOverItsLimitIsRefusedByNameBeforeItIsRead) {
    // Sparse files: gigabytes long, no disk space and, if the limit holds, no memory either.
    const struct {
        const char* name;
        std::uintmax_t length;
        // A part of the expected error text. A SCORES record is 200 bytes: 2147483648 / 200 =
        // 10737418.24 is reported as 10737418 games, and 2000100 / 200 = 10000.5 as 10001, so a
        // last half record counts as a game.
        const char* says;
    } cases[] = {
        {"SCORES", std::uintmax_t{2} << 30, "10737418 games"},
        {"SCORES", 10001 * 200 - 100, "10001 games"},
        {"Sked.skd", std::uintmax_t{2} << 30, "games"},
        {"HKTEAMS", std::uintmax_t{2} << 30, "bytes long"},
        {"HKTEAMS", 288 * 1500 + 1, "bytes long"},
        {"HKgameplan", std::uintmax_t{2} << 30, "bytes long"},
    };
    for (const auto& c : cases) {
        pelvane::test::TempFolder folder;
        pelvane::test::WriteFixtureLeague(folder.path(), 2, 6);
        { std::ofstream(folder.path() / c.name, std::ios::app); }
        // resize_file needs an existing file. Opening it in append mode above creates a missing
        // one and leaves the content of a present one alone.
        fs::resize_file(folder.path() / c.name, c.length);
        const std::string error = loadError(folder.path());
        // The whole path in quotes, not just the file name, so the user can tell which league is
        // meant.
        EXPECT_NE(error.find("\"" + (folder.path() / c.name).string() + "\""), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    }
    // At the limit the games load.
    pelvane::test::TempFolder folder;
    pelvane::test::WriteFixtureLeague(folder.path(), 2, 6);
    { std::ofstream(folder.path() / "SCORES", std::ios::app); }
    // 10000 * 200 = 2000000 bytes, exactly the limit. Records of nothing but zeros still count as
    // games here.
    fs::resize_file(folder.path() / "SCORES", 10000 * 200);
    EXPECT_EQ(core::LoadScores(folder.path()).size(), 10000u);
}

TEST(LeagueSafety, NoMoreGamesAreSavedThanALoadTakes) {
    pelvane::test::TempFolder folder;
    // One game more than the 10000 a load accepts; such a file could be saved but never opened
    // again.
    const std::vector<core::GameRecord> games(10001, platform::unpackRecord<core::GameRecord>({}));
    EXPECT_THROW(core::SaveScores(folder.path(), games), platform::FileError);
    // The folder started without a SCORES file, so the refusal must come before anything is
    // written.
    EXPECT_FALSE(fs::exists(folder.path() / "SCORES"));
}

TEST(LeagueSafetyStart, ASecondStartWritesNoFileOfTheLeague) {
    pelvane::test::TempFolder home;
    std::vector<std::string> messages;
    // The session is a temporary that is gone at the end of this statement; the path keeps its own
    // copy of the folder.
    const fs::path folder = start(home.path(), messages)->program.Folders.LeagueFolder;
    const auto before = safetySnapshot(folder);
    start(home.path(), messages);
    EXPECT_EQ(safetySnapshot(folder), before);
}

TEST(LeagueSafetyStart, ADamagedTeamFileNeverBringsTheSampleLeagueOverThePlayedOne) {
    // The user plays the sample league; its team file is emptied (or zeroed). The next start
    // reports the folder and leaves every file of it as it was.
    for (const bool zeroed : {false, true}) {
        pelvane::test::TempFolder home;
        std::vector<std::string> messages;
        const fs::path folder = start(home.path(), messages)->program.Folders.LeagueFolder;
        // Makes sure the first start really opened a league; otherwise there would be none to
        // damage.
        ASSERT_TRUE(core::FolderHoldsLeague(folder));
        const fs::path teams = folder / "HKTEAMS";
        const std::uintmax_t length = fs::file_size(teams);
        fs::resize_file(teams, 0);
        // Cutting to 0 and growing back gives a file of the old length filled with zeros, so its
        // size alone does not show the damage.
        if (zeroed) fs::resize_file(teams, length);
        const auto before = safetySnapshot(folder);
        const platform::Bytes recent = platform::readWholeFile(core::RecentLeaguesFile(home.path()));

        // Drops what the first start said, so the check below can only match a message of the
        // second.
        messages.clear();
        const auto again = start(home.path(), messages);
        EXPECT_EQ(safetySnapshot(folder), before) << zeroed;
        EXPECT_TRUE(mentions(messages, "does not hold a league")) << zeroed;
        // Compared as paths, where several slashes in a row count as one, so it does not matter
        // whether the folder's text already ended in a slash.
        EXPECT_EQ(fs::path(again->program.Folders.LeagueFolder), fs::path(folder.string() + "/"));
        EXPECT_EQ(platform::readWholeFile(core::RecentLeaguesFile(home.path())), recent);
    }
}

TEST(LeagueSafetyStart, TheUsersOnlyLeagueDamagedIsReportedAndStaysListed) {
    pelvane::test::TempFolder home;
    std::vector<std::string> messages;
    start(home.path(), messages);
    const fs::path own = seasonsOf(home.path()) / "Our League";
    pelvane::test::WriteFixtureLeague(own, 2, 6);
    {
        // Played once, so every file a load settles is there.
        core::League played;
        core::LoadLeague(played, own, pelvane::test::FixtureEraTable());
    }
    // Done after the load above, which has settled the other files; what differs later can then
    // only come from the start.
    fs::resize_file(own / "HKTEAMS", 0);
    // With the sample gone, the damaged league is the only one left in the Seasons folder.
    fs::remove_all(seasonsOf(home.path()) / core::kSampleLeagueFolderName);
    // The list is written by hand in the file's own form: the folder in quotes with a slash at its
    // end, then CR LF.
    platform::writeFileAtomic(core::RecentLeaguesFile(home.path()), "\"" + own.string() + "/\"\r\n");
    const platform::Bytes recent = platform::readWholeFile(core::RecentLeaguesFile(home.path()));
    const auto before = safetySnapshot(own);

    messages.clear();
    const auto session = start(home.path(), messages);
    EXPECT_TRUE(mentions(messages, own.string())) << (messages.empty() ? "" : messages[0]);
    EXPECT_EQ(platform::readWholeFile(core::RecentLeaguesFile(home.path())), recent);
    EXPECT_EQ(safetySnapshot(own), before);
    // A start that put the sample back would hide the damaged league behind another one.
    EXPECT_FALSE(fs::exists(seasonsOf(home.path()) / core::kSampleLeagueFolderName));
}

TEST(LeagueSafetyStart, AMissingListedLeagueNeverMakesFilesInTheSeasonsFolder) {
    const struct {
        bool withSample;
        const char* says;
    } cases[] = {{true, "The sample league"}, {false, "No league is open"}};
    for (const auto& c : cases) {
        // The install folder without content has no sample league to offer, and the listed league
        // lies outside the home, in a folder of its own.
        pelvane::test::TempFolder home, away, emptyInstall;
        std::vector<std::string> messages;
        start(home.path(), messages, c.withSample ? kInstall : emptyInstall.path());
        // Only named, never created, so its absence at the end shows that the start did not make
        // it.
        const fs::path gone = away.path() / "Away League";
        platform::writeFileAtomic(core::RecentLeaguesFile(home.path()), "\"" + gone.string() + "/\"\r\n");
        const platform::Bytes recent = platform::readWholeFile(core::RecentLeaguesFile(home.path()));
        // The first start may have filled the Seasons folder. It is made anew and empty, so a file
        // found directly in it afterwards was written by the second start.
        fs::remove_all(seasonsOf(home.path()));
        fs::create_directory(seasonsOf(home.path()));
        if (c.withSample)
            fs::copy(kInstall / core::kSampleLeagueFolderName,
                     seasonsOf(home.path()) / core::kSampleLeagueFolderName);

        messages.clear();
        const auto session = start(home.path(), messages, c.withSample ? kInstall : emptyInstall.path());
        EXPECT_TRUE(mentions(messages, "Away League")) << c.says;
        EXPECT_TRUE(mentions(messages, c.says)) << c.says;
        EXPECT_TRUE(filesIn(seasonsOf(home.path())).empty()) << c.says;
        EXPECT_FALSE(fs::exists(gone)) << c.says;
        EXPECT_EQ(platform::readWholeFile(core::RecentLeaguesFile(home.path())), recent) << c.says;
        if (c.withSample) {
            // The folder's text ends in a slash, so filename() alone would be empty. parent_path()
            // takes the slash off: "a/Sample/" becomes "a/Sample", and its filename is "Sample".
            EXPECT_EQ(fs::path(session->program.Folders.LeagueFolder).parent_path().filename(),
                      core::kSampleLeagueFolderName);
            EXPECT_GT(session->league.ActiveTeamCount(), 0);
        } else {
            EXPECT_EQ(session->program.Folders.LeagueFolder, "");
            EXPECT_EQ(session->league.ActiveTeamCount(), 0);
        }
    }
}

TEST(LeagueSafetyStart, TemporaryFilesOfKilledSavesAreGoneAfterAStart) {
    pelvane::test::TempFolder home;
    std::vector<std::string> messages;
    // This start is needed to learn the league and program folders, where the left-over files are
    // then placed.
    const auto first = start(home.path(), messages);
    const fs::path league = first->program.Folders.LeagueFolder;
    // Names of the form dot, file name, ".tmp" and digits, spread over the three folders that a
    // start has to clear: league, program folder and home.
    const std::vector<fs::path> leftOvers = {league / ".HKPLAYER.tmp123456", league / ".SCORES.tmp42",
                                             first->program.Paths.ProgramFolder / ".HockeySetup2025.dat.tmp7",
                                             home.path() / ".Hockey-Status.tmp99"};
    for (const fs::path& file : leftOvers) platform::writeFileAtomic(file, std::string(1000, 'x'));
    // Also begins with a dot but lacks the ".tmp" part. It must survive, so the clearing may not
    // go by the leading dot alone.
    platform::writeFileAtomic(league / ".notes", std::string("the user's"));

    start(home.path(), messages);
    for (const fs::path& file : leftOvers) EXPECT_FALSE(fs::exists(file)) << file;
    EXPECT_TRUE(fs::exists(league / ".notes"));
}
