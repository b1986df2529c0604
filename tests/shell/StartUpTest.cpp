// The main window's start-up logic without a window: the player table, the phrase file repair,
// the labels and the menu locks.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

#include "core/league/PlayerTable.h"
#include "core/league/SampleLeagueInstall.h"
#include "core/records/PlayerRecord.h"
#include "platform/FolderJournal.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "shell/MainCommands.h"
#include "shell/ReadOnlyLeague.h"
#include "shell/ReportWriter.h"
#include "shell/StartUp.h"
#include "tests/shell/ProgramFixture.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Writes players with the given team numbers as records 1..n; player n gets PlayerNumber n.
void writePlayers(const fs::path& folder, const std::vector<std::int16_t>& teams) {
    // Records are numbered from 1 while the vector counts from 0, so record n takes teams[n - 1].
    // For {7, 8}, record 1 gets team 7 and record 2 gets team 8. Nothing is read back from the
    // file before save.
    platform::RecordFile file(folder / "HKPLAYER", core::PlayerRecord::kLength);
    for (std::size_t n = 1; n <= teams.size(); ++n) {
        core::PlayerRecord p = platform::unpackRecord<core::PlayerRecord>({});
        p.PlayerNumber = static_cast<std::int16_t>(n);
        p.TeamNumber = teams[n - 1];
        file.write(n, platform::packRecord(p));
    }
    file.save();
}

// Skips slot 0, since players sit at their record numbers from 1 on; a table of five players
// therefore has size six.
std::vector<int> numbersOf(const core::LeaguePlayers& players) {
    std::vector<int> numbers;
    for (std::size_t i = 1; i < players.size(); ++i) numbers.push_back(players[i].PlayerNumber);
    return numbers;
}

// Loads with blank teams and a default era table, so the results depend on the player file alone.
// A missing file may be created by the call, which one test below relies on.
core::PlayerTable loadTable(const fs::path& folder) {
    return core::LoadDataBase(folder, core::TeamTable(core::kTeamTableSize), core::EraTable{});
}

// Collects the player numbers whose team code counts as listed. Count() is the last valid index,
// not one past it, hence the <= in the loop.
std::vector<int> listedOf(const core::PlayerTable& table) {
    std::vector<int> numbers;
    for (std::size_t i = 1; i <= table.Count(); ++i)
        if (core::IsListedPlayerCode(table.Players[i].TeamNumber))
            numbers.push_back(table.Players[i].PlayerNumber);
    return numbers;
}

}  // namespace

// The codes 1003 and 0 are not listed, yet their records stay in slots 2 and 4 with their numbers.
// Dropping a record and closing the gap would shift the later players, so players 3 and 5 would no
// longer be found under their own numbers.
TEST(StartUpPlayerTable, KeepsTeamPlayersAndFreeAgentsAtTheirNumbers) {
    pelvane::test::TempFolder league;
    writePlayers(league.path(), {3, 1003, 999, 0, 288});
    const core::PlayerTable table = loadTable(league.path());
    EXPECT_EQ(numbersOf(table.Players), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(listedOf(table), (std::vector<int>{1, 3, 5}));
}

// Probes both sides of each edge. Teams 1 to 288 and code 999 are listed and kept; 1001 to 1288, a
// team number plus 1000, are kept without being listed; 777 is listed but not kept. The neighbours
// 0, 289, 998, 1000 and 1289 are neither.
TEST(StartUpPlayerTable, TeamNumberBoundaries) {
    struct Case {
        std::int16_t team;
        bool listed;
        bool kept;
    };
    for (const Case c : {Case{0, false, false}, Case{1, true, true}, Case{288, true, true},
                         Case{289, false, false}, Case{777, true, false}, Case{998, false, false},
                         Case{999, true, true}, Case{1000, false, false}, Case{1001, false, true},
                         Case{1288, false, true}, Case{1289, false, false}, Case{-1, false, false}}) {
        EXPECT_EQ(core::IsListedPlayerCode(c.team), c.listed) << c.team;
        EXPECT_EQ(core::IsKeptPlayerCode(c.team), c.kept) << c.team;
    }
}

// A record is 1500 bytes, so 2250 leaves 750 of record 2, exactly half, and it counts. At 2249
// there are 749 left and only record 1 is read.
TEST(StartUpPlayerTable, ShortLastRecordCountsFromHalfARecord) {
    pelvane::test::TempFolder league;
    writePlayers(league.path(), {7, 8});
    // 2250 bytes: record 2 is half there and counts; its team number (offset 2) is intact.
    fs::resize_file(league.path() / "HKPLAYER", 2250);
    EXPECT_EQ(listedOf(loadTable(league.path())), (std::vector<int>{1, 2}));
    pelvane::test::TempFolder shorter;
    writePlayers(shorter.path(), {7, 8});
    fs::resize_file(shorter.path() / "HKPLAYER", 2249);
    EXPECT_EQ(listedOf(loadTable(shorter.path())), (std::vector<int>{1}));
}

// In an existing folder the missing file is made with no bytes in it. For a folder that does not
// exist the load still gives an empty table, but must not create the folder, or a mistyped path
// would turn into a league.
TEST(StartUpPlayerTable, MissingFileIsCreatedEmptyOnlyInsideALeagueFolder) {
    pelvane::test::TempFolder league;
    EXPECT_EQ(loadTable(league.path()).Count(), 0u);
    ASSERT_TRUE(fs::exists(league.path() / "HKPLAYER"));
    EXPECT_EQ(fs::file_size(league.path() / "HKPLAYER"), 0u);

    const fs::path nowhere = league.path() / "no such league";
    EXPECT_EQ(loadTable(nowhere).Count(), 0u);
    EXPECT_FALSE(fs::exists(nowhere));
}

TEST(StartUpPlayerTable, ASecondStartOnTheSampleLeagueLeavesItsPlayerFileByteIdentical) {
    pelvane::test::TempFolder home;
    const core::ProgramPaths paths = core::ResolveProgramPaths(home.path().string(), nullptr, nullptr);
    platform::Bytes first;
    // Each pass builds a new session and state, so the files on disk are all that the second start
    // takes over from the first.
    for (int start = 1; start <= 2; ++start) {
        core::Session session;
        shell::MainMenuState state;
        std::vector<std::string> notes;
        shell::StartProgramSession(session, state, paths, PELVANE_INSTALL_DIR, notes);
        shell::FinishLoad(session, state, notes);
        ASSERT_GT(state.Players.Count(), 0u);
        EXPECT_FALSE(state.Players.FileWritten) << start;
        const platform::Bytes now = platform::readWholeFile(session.league.LeagueFolder / "HKPLAYER");
        // The first pass compares the file with itself; the byte comparison counts from the second
        // pass. That the first start writes nothing is checked by FileWritten.
        if (start == 1) first = now;
        EXPECT_TRUE(now == first) << start;
    }
}

// The user's file is replaced when it is under 1000 bytes and the default is over 50000. Both
// limits are tested at the edge: 999 with 60000 copies, 1000 with 60000 does not, and 999 with
// exactly 50000 does not.
TEST(StartUpPhraseFile, ShortUserFileTakesTheDefaultWhenThatIsLongEnough) {
    struct Case {
        std::size_t user;
        std::size_t factory;
        bool copied;
    };
    for (const Case c :
         {Case{999, 60000, true}, Case{1000, 60000, false}, Case{0, 50001, true}, Case{999, 50000, false}}) {
        pelvane::test::TempFolder program;
        platform::writeFileAtomic(program.path() / "HKpbp.HKp", platform::Bytes(c.user, 'u'));
        platform::writeFileAtomic(program.path() / "HCKYpbp", platform::Bytes(c.factory, 'f'));
        EXPECT_EQ(shell::RepairPhraseFile(program.path()), c.copied) << c.user << " " << c.factory;
        EXPECT_EQ(fs::file_size(program.path() / "HKpbp.HKp"), c.copied ? c.factory : c.user);
        // The default must keep its size in every case: it is copied, not moved, so that it is
        // there for a later repair.
        EXPECT_EQ(fs::file_size(program.path() / "HCKYpbp"), c.factory);
    }
    // With neither file present there is nothing to copy, and the repair reports false instead of
    // failing.
    pelvane::test::TempFolder empty;
    EXPECT_FALSE(shell::RepairPhraseFile(empty.path()));
    // A missing user file is as short as an empty one.
    pelvane::test::TempFolder noUserFile;
    platform::writeFileAtomic(noUserFile.path() / "HCKYpbp", platform::Bytes(60000, 'f'));
    EXPECT_TRUE(shell::RepairPhraseFile(noUserFile.path()));
    // Compares contents and not just size, so a file of the right length with other bytes would
    // fail.
    EXPECT_EQ(platform::readWholeFile(noUserFile.path() / "HKpbp.HKp"), platform::Bytes(60000, 'f'));
}

// The first flag of the network text wins: with it set the label says hosting whatever the second
// flag is. The league label puts one space on each side of the path.
TEST(StartUpLabels, EditionLeagueAndNetworkTexts) {
    EXPECT_EQ(shell::EditionLabelText(2025), "2025 Edition");
    EXPECT_EQ(shell::LeagueLabelText("/data/Seasons/A/"), " /data/Seasons/A/ ");
    EXPECT_EQ(shell::NetworkLabelText(false, false), "");
    EXPECT_EQ(shell::NetworkLabelText(false, true), "Connected To Internet Game Session");
    EXPECT_EQ(shell::NetworkLabelText(true, false), "Hosting Internet Game Session");
    EXPECT_EQ(shell::NetworkLabelText(true, true), "Hosting Internet Game Session");
}

// The result has three outcomes. The second flag locks the menus whatever the first is, neither
// flag unlocks them, and the first flag alone gives no value, which tells the caller to leave the
// menus as they stand.
TEST(StartUpMenuLocks, ClientLocksHostDoesNotGameLeavesAsIs) {
    EXPECT_EQ(shell::LockedMenusEnabled(false, false), std::optional<bool>(true));
    EXPECT_EQ(shell::LockedMenusEnabled(false, true), std::optional<bool>(false));
    EXPECT_EQ(shell::LockedMenusEnabled(true, true), std::optional<bool>(false));
    EXPECT_EQ(shell::LockedMenusEnabled(true, false), std::nullopt);
}

namespace {

// A speech service that answers when the test says so, or cannot be asked at all.
struct ScriptedVoices : platform::SpeechVoices {
    // Makes ListVoices throw before it stores the callback, so no answer can ever come.
    bool fails = false;
    // Holds the callback until the test calls it, which lets the test look at the state between
    // the question and the answer.
    std::function<void(platform::VoiceDescriptions)> pending;
    void ListVoices(std::function<void(platform::VoiceDescriptions)> done) override {
        if (fails) throw std::runtime_error("no speech service");
        pending = std::move(done);
    }
};

// The old entry shows that the list is emptied when the question is asked, not when the answer
// comes. The answer is written into the state later, through the stored callback, so the state has
// to outlive the request.
TEST(StartUpVoices, TheListIsFilledWhenTheServiceAnswersAndStartUpNeverWaits) {
    shell::MainMenuState state;
    state.VoiceList = {"left over"};
    ScriptedVoices voices;
    shell::ListSpeechVoices(state, voices);
    EXPECT_TRUE(state.VoiceList.empty());  // returned before any answer
    ASSERT_TRUE(voices.pending);
    voices.pending({"kal - English (United States)", "slt - English (United States)"});
    EXPECT_EQ(state.VoiceList,
              (std::vector<std::string>{"kal - English (United States)", "slt - English (United States)"}));

    // No engine: an empty answer.
    shell::ListSpeechVoices(state, voices);
    voices.pending({});
    EXPECT_TRUE(state.VoiceList.empty());
}

// The exception must be caught inside ListSpeechVoices, and the old entry must be gone even though
// no answer replaces it.
TEST(StartUpVoices, AServiceThatFailsLeavesTheListEmpty) {
    shell::MainMenuState state;
    state.VoiceList = {"left over"};
    ScriptedVoices voices;
    voices.fails = true;
    EXPECT_NO_THROW(shell::ListSpeechVoices(state, voices));
    EXPECT_TRUE(state.VoiceList.empty());
}

}  // namespace

// A league on read-only media that was never opened (its played-games, playoff and records files
// not made yet, a player's sportsmanship not filled in) opens for reading only: nothing is
// written, the user is told, the corrections hold in memory, reports still come out, and a
// command or window that would change the league is refused before it starts.
TEST(StartUpReadOnlyLeague, OpensForReadingOnlyAndRefusesWhatWouldChangeIt) {
    pelvane::test::ProgramHome home;
    const fs::path players = platform::findInFolder(home.league.folder, "HKPLAYER");
    // The record is changed before the folder is made read-only, as the save would not be possible
    // afterwards.
    platform::RecordFile file = platform::RecordFile::open(players, core::PlayerRecord::kLength, false);
    core::PlayerRecord first = platform::unpackRecord<core::PlayerRecord>(file.read(1));
    first.BaseYear = 2024;
    first.SportsmanshipRating = 0;
    file.write(1, platform::packRecord(first));
    file.save();
    // The grade is worked out from the same record the start will read, and is the value expected
    // in memory later. It must not be zero, or a rating left unfilled would pass the check.
    const int grade = core::SportsmanshipGrade(first);
    ASSERT_NE(grade, 0);

    // The callback returns what went wrong as text, one line for each failed check, and an empty
    // string when all held. No value at all means the folder could not be made read-only, and the
    // test is skipped below.
    const auto failed = pelvane::test::RunWithFolderReadOnly(home.league.folder, [&] {
        std::string out;
        const auto check = [&out](bool held, const std::string& what) {
            if (!held) out += what + "\n";
        };
        core::Session session;
        shell::MainMenuState state;
        std::vector<std::string> notes;
        shell::StartProgramSession(session, state, home.paths, PELVANE_INSTALL_DIR, notes);
        check(session.league.ReadOnly, "the league is not marked read-only");
        check(!session.program.Folders.LeagueFolder.empty(), "the league was not opened");
        check(session.league.ActiveTeamCount() == 4, "the teams were not read");
        check(state.LeaguePlayerCount() == static_cast<std::size_t>(home.league.playerCount),
              "no player table");
        // The size is checked first, so that slot 1 is not read from an empty table.
        check(state.Players.Players.size() > 1 && state.Players.Players[1].SportsmanshipRating == grade,
              "the correction was not made in memory");
        const std::string said = core::ReadOnlyLeagueText(session.program.Folders.LeagueFolder);
        // Exactly one such note is wanted: none would leave the user unaware, and two would repeat
        // it.
        check(std::count(notes.begin(), notes.end(), said) == 1, "the user was not told once");

        std::vector<std::string> shown;
        shell::MainWindowHooks hooks;
        hooks.Message = [&shown](const std::string& text, const std::string& title) {
            shown.push_back(title + ": " + text);
        };
        shell::MainCommands commands(session, state, hooks);
        bool rosterOpened = false;
        // The opener only sets a flag, which proves that the refusal comes before the window is
        // opened and not after.
        commands.SetWindow(shell::MainWindowId::Roster, [&] { rosterOpened = true; });
        commands.Run(shell::MainCommandId::AssignStockLogos);
        check(!commands.OpenWindow(shell::MainWindowId::Roster, "Roster") && !rosterOpened,
              "the roster opened");
        const std::string folder = session.league.LeagueFolder.string();
        // Comparing the whole list checks the wording, the order and the number of messages: the
        // logos command is refused first, then the roster, and nothing else is said.
        check(shown == std::vector<std::string>{std::string(shell::kReadOnlyLeagueTitle) + ": " +
                                                    shell::ReadOnlyRefusalText(
                                                        "Assign QMX Logos To All Teams", folder),
                                                std::string(shell::kReadOnlyLeagueTitle) + ": " +
                                                    shell::ReadOnlyRefusalText("Roster", folder)},
              "the refusals were not said: " + (shown.empty() ? std::string("nothing") : shown.front()));
        // Reads the report back through the same folder argument, so the test asks that the round
        // trip works and not where the file was put.
        shell::WriteReportFile(session.league.LeagueFolder, {"Report line"});
        check(shell::ReadReportFile(session.league.LeagueFolder) == std::vector<std::string>{"Report line"},
              "the report file could not be written and read back");
        return out;
    });
    if (!failed) GTEST_SKIP() << "this system gives no user and mount namespace for a read-only folder";
    EXPECT_EQ(*failed, "");
}

// A league on read-only media holding the journal of a save a killed program left unmade: the save
// cannot be made whole there, and the start says so once, as the reason the league is not opened
// (never first that it is open for reading only); nothing of the league changes.
TEST(StartUpReadOnlyLeague, AJournalThatCannotBeMadeWholeThereIsToldOnceAndNothingChanges) {
    pelvane::test::ProgramHome home;
    const fs::path teams = platform::findInFolder(home.league.folder, "HKTEAMS");
    const platform::Bytes before = platform::readDiskFile(teams);
    platform::Bytes after = before;
    // Flipping bits of one byte guarantees that the new contents differ from the old, so a change
    // made by mistake would be seen.
    after[20] ^= 0x5A;
    // The save runs in a child process because it has to be killed partway; the parent lives on to
    // look at what is left on disk.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Killed once the journal is written, before any change it names is made.
        platform::SetJournalChangeHook([written = false](const fs::path& file) mutable {
            if (written) ::raise(SIGKILL);
            written = file.filename() == platform::kJournalFileName;
            return 0;
        });
        platform::JournalFile change{
            teams, platform::JournalFile::Change::Ranges, &after, &before, {{20, 21}}};
        platform::CommitJournal(home.league.folder, {change});
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // If the commit had run through, the child would have exited normally and this would fail. It
    // must have been ended by a signal, with the journal still there, for the rest to mean
    // anything.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(fs::exists(home.league.folder / platform::kJournalFileName));

    const auto failed = pelvane::test::RunWithFolderReadOnly(home.league.folder, [&] {
        std::string out;
        core::Session session;
        shell::MainMenuState state;
        std::vector<std::string> notes;
        shell::StartProgramSession(session, state, home.paths, PELVANE_INSTALL_DIR, notes);
        const std::string folder = home.league.folder.string();
        int told = 0;
        for (const std::string& n : notes) {
            // Notes that do not name the league folder are passed over; only those about this
            // league are counted.
            if (n.find(folder) == std::string::npos) continue;
            ++told;
            // The one note must give both the failure and its reason. A note saying that the
            // league is open for reading only would lack the first text and be reported.
            if (n.find("could not be opened") == std::string::npos ||
                n.find("the folder cannot be written") == std::string::npos)
                out += "told: " + n + "\n";
        }
        if (told != 1) out += "told " + std::to_string(told) + " times\n";
        if (platform::readDiskFile(teams) != before) out += "the team file changed\n";
        return out;
    });
    if (!failed) GTEST_SKIP() << "this system gives no user and mount namespace for a read-only folder";
    EXPECT_EQ(*failed, "");
    // Checks the file once more after the read-only run has ended, against the bytes read before
    // the save was begun.
    EXPECT_EQ(platform::readDiskFile(teams), before);
}
