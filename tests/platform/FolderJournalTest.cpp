// A group of changes to several files made through the folder's journal is made whole or not at
// all: a failure at any one of its writes leaves every file as it was, a program killed at any
// one of them leaves a folder that the next opening brings to all-old or all-new, and a damaged
// journal is thrown away.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/FolderJournal.h"
#include "platform/RecordFile.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using platform::Bytes;
using platform::JournalFile;

namespace {

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Every file of a folder (names and bytes), the lock file aside.
std::map<std::string, std::string> folderFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename() == "Hockey-Lock") continue;
        const Bytes b = platform::readDiskFile(entry.path());
        files[entry.path().filename().string()] = std::string(b.begin(), b.end());
    }
    return files;
}

void writeFiles(const fs::path& folder, const std::map<std::string, std::string>& files) {
    for (const auto& [name, text] : files) platform::writeFileAtomic(folder / name, text);
}

// A change of five files: one grows, one shrinks and changes in two places, two are new (they are
// written and flushed together before the journal names them), one goes.
struct Change {
    std::map<std::string, std::string> before = {
        {"SCORES", std::string(400, 'a')},
        {"HKTEAMS", std::string(300, 't')},
        {"Tuesday.HAL", "saved game"},
    };
    std::map<std::string, std::string> after = {
        {"SCORES", std::string(400, 'a') + std::string(198, 'b')},
        {"HKTEAMS", "T" + std::string(98, 't') + "T" + std::string(100, 't')},
        {"BOX3.BOX", std::string(1000, 'x')},
        {"3 0402 Åldervoss 2 Nørd 1.flm", std::string(70000, ' ') + "Zoë O'Brien, \"Jr\" <b>&"},
    };
    Bytes oldScores = bytesOf(before["SCORES"]), newScores = bytesOf(after["SCORES"]);
    Bytes oldTeams = bytesOf(before["HKTEAMS"]), newTeams = bytesOf(after["HKTEAMS"]);
    Bytes box = bytesOf(after["BOX3.BOX"]);
    Bytes film = bytesOf(after["3 0402 Åldervoss 2 Nørd 1.flm"]);
    Bytes none;

    std::vector<JournalFile> files(const fs::path& folder) const {
        return {
            {folder / "SCORES", JournalFile::Change::Ranges, &newScores, &oldScores,
             platform::ChangedRanges(oldScores, newScores)},
            {folder / "HKTEAMS", JournalFile::Change::Ranges, &newTeams, &oldTeams,
             platform::ChangedRanges(oldTeams, newTeams)},
            {folder / "BOX3.BOX", JournalFile::Change::Create, &box, &none, {}},
            {folder / "3 0402 Åldervoss 2 Nørd 1.flm", JournalFile::Change::Create, &film, &none, {}},
            {folder / "Tuesday.HAL", JournalFile::Change::Remove, &none, &none, {}},
        };
    }
};

// Counts the journal's changes on disk; `stop` decides what happens at each (0 goes on).
struct CountingHook {
    explicit CountingHook(std::function<int(int)> stop) {
        platform::SetJournalChangeHook([stop, n = 0](const fs::path&) mutable { return stop(++n); });
    }
    ~CountingHook() { platform::SetJournalChangeHook({}); }
};

// The change's commit made in `folder` (holding the old files) by a child process killed at its
// k-th change on disk; true when the kill came.
bool commitKilledAt(const Change& change, int k, const fs::path& folder) {
    writeFiles(folder, change.before);
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        CountingHook hook([k](int n) {
            if (n == k) ::raise(SIGKILL);
            return 0;
        });
        platform::CommitJournal(folder, change.files(folder));
        _exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status);
}

int changesOfACommit(const Change& change) {
    pelvane::test::TempFolder tmp;
    writeFiles(tmp.path(), change.before);
    int count = 0;
    CountingHook hook([&](int n) {
        count = n;
        return 0;
    });
    platform::CommitJournal(tmp.path(), change.files(tmp.path()));
    return count;
}

}  // namespace

TEST(FolderJournal, ChangedRangesJoinNearChangesAndCoverAGrownTail) {
    struct Case {
        std::string before, after;
        std::vector<std::pair<std::uint64_t, std::uint64_t>> ranges;
    };
    const std::string base(100, '.');
    std::string near = base, far = base;
    near[10] = near[20] = 'x';  // 9 bytes apart: one range
    far[10] = far[90] = 'x';    // 79 bytes apart: two
    const Case cases[] = {
        {base, base, {}},
        {base, near, {{10, 21}}},
        {base, far, {{10, 11}, {90, 91}}},
        {base, base + "tail", {{100, 104}}},
        {base, base.substr(0, 60), {}},  // a cut is the length's change alone
        {"", "new", {{0, 3}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::ChangedRanges(bytesOf(c.before), bytesOf(c.after)), c.ranges)
            << c.before.size() << " -> " << c.after.size();
}

// The journal's checksums are the standard CRC-32: its check value, and a bit-at-a-time
// reckoning over lengths that end inside and on the fast path's eight-byte steps, chained too.
TEST(FolderJournal, Crc32IsTheStandardChecksumAtEveryLengthAndChained) {
    const std::string check = "123456789";
    EXPECT_EQ(platform::Crc32(reinterpret_cast<const std::uint8_t*>(check.data()), check.size()),
              0xCBF43926u);
    const auto bitwise = [](const std::uint8_t* p, std::size_t n, std::uint32_t crc) {
        crc = ~crc;
        for (std::size_t i = 0; i < n; ++i) {
            crc ^= p[i];
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    };
    Bytes data(70);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 37 + 11);
    for (std::size_t n = 0; n <= data.size(); ++n) {
        EXPECT_EQ(platform::Crc32(data.data(), n), bitwise(data.data(), n, 0)) << n;
        const std::uint32_t head = platform::Crc32(data.data(), n / 3);
        EXPECT_EQ(platform::Crc32(data.data() + n / 3, n - n / 3, head), bitwise(data.data(), n, 0)) << n;
        EXPECT_EQ(platform::Crc32(nullptr, 0, head), head);  // nothing added keeps the sum
    }
}

// Scattered changes in long files, found as a byte-by-byte walk finds them.
TEST(FolderJournal, ChangedRangesOfLongFilesAreThoseOfAPlainWalk) {
    const auto plainWalk = [](const Bytes& before, const Bytes& after) {
        std::vector<std::pair<std::uint64_t, std::uint64_t>> ranges;
        const std::size_t common = std::min(before.size(), after.size());
        for (std::size_t i = 0; i < common; ++i) {
            if (before[i] == after[i]) continue;
            if (!ranges.empty() && i - ranges.back().second < 32)
                ranges.back().second = i + 1;
            else
                ranges.emplace_back(i, i + 1);
        }
        if (after.size() > common) {
            if (!ranges.empty() && common - ranges.back().second < 32)
                ranges.back().second = after.size();
            else
                ranges.emplace_back(common, after.size());
        }
        return ranges;
    };
    std::uint32_t seed = 12345;
    const auto next = [&] { return seed = seed * 1103515245u + 12345u; };
    for (int round = 0; round < 200; ++round) {
        Bytes before(500 + next() % 700);
        for (auto& b : before) b = static_cast<std::uint8_t>(next() >> 24);
        Bytes after = before;
        after.resize(after.size() + next() % 100 - 50);
        const int changes = static_cast<int>(next() % 8);
        for (int c = 0; c < changes && !after.empty(); ++c) after[next() % after.size()] ^= 0x5A;
        EXPECT_EQ(platform::ChangedRanges(before, after), plainWalk(before, after)) << "round " << round;
    }
    // Files of whole 64-byte blocks that agree to the end of the shorter one: the walk must stop
    // at that end, not read past it.
    for (const std::size_t size : {64u, 128u, 640u}) {
        Bytes same(size, 7);
        EXPECT_TRUE(platform::ChangedRanges(same, same).empty()) << size;
        Bytes longer = same;
        longer.resize(size + 5, 9);
        EXPECT_EQ(platform::ChangedRanges(same, longer), plainWalk(same, longer)) << size;
        EXPECT_TRUE(platform::ChangedRanges(longer, same).empty()) << size;
    }
}

// Looking only where the changes fell, in spans given in any order, overlapping, touching and
// running past the end, finds the ranges a walk over the whole files finds.
TEST(FolderJournal, ChangedRangesWithinSpansAroundEveryChangeAreThoseOfTheWholeFiles) {
    std::uint32_t seed = 777;
    const auto next = [&] { return seed = seed * 1103515245u + 12345u; };
    for (int round = 0; round < 300; ++round) {
        Bytes before(200 + next() % 900);
        for (auto& b : before) b = static_cast<std::uint8_t>(next() >> 24);
        Bytes after = before;
        std::vector<std::pair<std::uint64_t, std::uint64_t>> spans;
        const int changes = static_cast<int>(next() % 10);
        for (int c = 0; c < changes; ++c) {
            const std::size_t at = next() % after.size();
            const std::size_t run = 1 + next() % 40;
            for (std::size_t k = at; k < std::min(after.size(), at + run); ++k)
                if (next() % 3 != 0) after[k] ^= 0x5A;
            // A span at least as wide as the write, sometimes much wider or past the end.
            const std::uint64_t from = at - std::min<std::uint64_t>(at, next() % 50);
            spans.emplace_back(from, at + run + next() % 80);
        }
        for (int extra = static_cast<int>(next() % 3); extra > 0; --extra) {  // spans of writes undone
            const std::uint64_t from = next() % before.size();
            spans.emplace_back(from, from + next() % 100);
        }
        std::reverse(spans.begin(), spans.end());
        EXPECT_EQ(platform::ChangedRangesWithin(before, after, spans), platform::ChangedRanges(before, after))
            << "round " << round;
    }
    const Bytes same(256, 3);
    EXPECT_TRUE(platform::ChangedRangesWithin(same, same, {{0, 256}, {10, 10}, {300, 400}}).empty());
}

TEST(FolderJournal, ACommitMakesEveryChangeAndLeavesNoJournalOrTemporaryFile) {
    pelvane::test::TempFolder tmp;
    const Change change;
    writeFiles(tmp.path(), change.before);
    platform::CommitJournal(tmp.path(), change.files(tmp.path()));
    EXPECT_EQ(folderFiles(tmp.path()), change.after);
}

// What reaches the disk in which order decides what a power cut leaves: every new file's bytes
// before the journal that names them, the journal before any change in place, and every change
// in place before the journal goes.
TEST(FolderJournal, ACommitFlushesNewFilesThenTheJournalThenTheChangesBeforeTheJournalGoes) {
    pelvane::test::TempFolder tmp;
    const Change change;
    writeFiles(tmp.path(), change.before);
    std::vector<std::string> events;  // "change NAME" before each change, "flush NAME" after each flush
    platform::SetJournalChangeHook([&](const fs::path& file) {
        events.push_back("change " + file.filename().string());
        return 0;
    });
    platform::SetJournalFlushHook(
        [&](const fs::path& file) { events.push_back("flush " + file.filename().string()); });
    platform::CommitJournal(tmp.path(), change.files(tmp.path()));
    platform::SetJournalChangeHook({});
    platform::SetJournalFlushHook({});

    const auto at = [&](const std::string& event, std::size_t from = 0) {
        return static_cast<std::size_t>(
            std::find(events.begin() + static_cast<std::ptrdiff_t>(from), events.end(), event) -
            events.begin());
    };
    const std::string journal = platform::kJournalFileName;
    const std::size_t journalWritten = at("change " + journal);
    const std::size_t journalFlushed = at("flush " + journal);
    const std::size_t folderFlushed = at("flush " + tmp.path().filename().string(), journalFlushed);
    const std::size_t journalRemoved = at("change " + journal, journalWritten + 1);
    ASSERT_LT(journalRemoved, events.size());
    int newFilesFlushed = 0;
    for (std::size_t k = 0; k < journalWritten; ++k)
        newFilesFlushed += events[k].rfind("flush .", 0) == 0 && events[k].find(".tmp") != std::string::npos;
    EXPECT_EQ(newFilesFlushed, 2);
    EXPECT_LT(journalWritten, journalFlushed);
    EXPECT_LT(folderFlushed, at("change SCORES", journalWritten));
    for (const char* name : {"SCORES", "HKTEAMS"}) {
        const std::size_t changed = at("change " + std::string(name), journalWritten);
        EXPECT_LT(changed, at("flush " + std::string(name), changed)) << name;
        EXPECT_LT(at("flush " + std::string(name), changed), journalRemoved) << name;
    }
}

TEST(FolderJournal, AFailureAtAnyOneWriteLeavesEveryFileAsItWasAndSaysWhy) {
    const Change change;
    const int writes = changesOfACommit(change);
    ASSERT_GE(writes, 8);  // temporary file, journal, the changes in place, the journal's removal
    for (int k = 1; k <= writes; ++k) {
        pelvane::test::TempFolder tmp;
        writeFiles(tmp.path(), change.before);
        CountingHook hook([k](int n) { return n == k ? ENOSPC : 0; });
        std::string error;
        try {
            platform::CommitJournal(tmp.path(), change.files(tmp.path()));
        } catch (const platform::FileError& e) {
            error = e.what();
        }
        if (k == writes) {
            // The journal's removal comes after the commit: the change stands, and the journal
            // left behind is made again to the same bytes.
            EXPECT_EQ(error, "") << "write " << k;
            platform::RecoverJournal(tmp.path());
            EXPECT_EQ(folderFiles(tmp.path()), change.after) << "write " << k;
            continue;
        }
        EXPECT_NE(error.find("No space left on device"), std::string::npos) << "write " << k << ": " << error;
        EXPECT_EQ(folderFiles(tmp.path()), change.before) << "write " << k;
    }
}

TEST(FolderJournal, AProgramKilledAtAnyOneWriteLeavesAllOldOrAllNewOnceOpened) {
    const Change change;
    const int writes = changesOfACommit(change);
    int sawOld = 0, sawNew = 0;
    for (int k = 1; k <= writes; ++k) {
        pelvane::test::TempFolder tmp;
        ASSERT_TRUE(commitKilledAt(change, k, tmp.path())) << "write " << k;
        const auto recovery = platform::RecoverJournal(tmp.path());
        const auto files = folderFiles(tmp.path());
        if (files == change.before) {
            ++sawOld;
            EXPECT_NE(recovery, platform::JournalRecovery::Replayed) << "write " << k;
        } else {
            ++sawNew;
            EXPECT_EQ(files, change.after) << "write " << k;
        }
    }
    // Killed before its journal was whole the change is thrown away, after it made whole.
    EXPECT_GE(sawOld, 2);
    EXPECT_GE(sawNew, 4);
}

TEST(FolderJournal, ADamagedOrUnfinishedJournalIsThrownAwayAndAWholeOneMadeAgain) {
    const Change change;
    // The whole journal of the change, as a killed commit leaves it before its first change in place.
    Bytes journal;
    std::map<std::string, std::string> temps;  // the new files under their temporary names
    {
        pelvane::test::TempFolder tmp;
        writeFiles(tmp.path(), change.before);
        // Fail the first change in place, the one after the journal was written.
        bool journalWritten = false;
        platform::SetJournalChangeHook([&](const fs::path& file) {
            if (!journalWritten) {
                journalWritten = file.filename() == platform::kJournalFileName;
                return 0;
            }
            journal = platform::readDiskFile(tmp.path() / platform::kJournalFileName);
            for (const auto& [name, text] : folderFiles(tmp.path()))
                if (name.find(".tmp") != std::string::npos) temps[name] = text;
            return EIO;
        });
        EXPECT_THROW(platform::CommitJournal(tmp.path(), change.files(tmp.path())), platform::FileError);
        platform::SetJournalChangeHook({});
    }
    ASSERT_EQ(temps.size(), 2u);
    ASSERT_GT(journal.size(), 400u);
    struct Case {
        const char* what;
        Bytes text;
        bool made;
    };
    Bytes flipped = journal, cut = journal, noMark = journal;
    flipped[journal.size() / 2] ^= 0x40;
    cut.resize(journal.size() - 7);
    noMark.resize(journal.size() - 13);
    const Case cases[] = {
        {"whole", journal, true},  {"a byte changed", flipped, false},
        {"cut short", cut, false}, {"without its commit mark", noMark, false},
        {"empty", {}, false},
    };
    for (const Case& c : cases) {
        pelvane::test::TempFolder tmp;
        writeFiles(tmp.path(), change.before);
        // The new files wait under their temporary names, as the killed commit left them.
        writeFiles(tmp.path(), temps);
        platform::writeFileAtomic(tmp.path() / platform::kJournalFileName, c.text);
        const auto recovery = platform::RecoverJournal(tmp.path());
        EXPECT_EQ(recovery,
                  c.made ? platform::JournalRecovery::Replayed : platform::JournalRecovery::Discarded)
            << c.what;
        EXPECT_EQ(folderFiles(tmp.path()), c.made ? change.after : change.before) << c.what;
    }
}

// A folder that cannot be written (here a file where the folder should be, which fails every
// write the way a read-only folder does for root too) names the step that failed, never an
// earlier journal that is not there; a journal that is there and cannot go is named as such.
TEST(FolderJournal, AFolderThatCannotBeWrittenIsNotReportedAsAnEarlierJournal) {
    pelvane::test::TempFolder tmp;
    const fs::path notAFolder = tmp.path() / "League";
    platform::writeFileAtomic(notAFolder, std::string("a file"));
    const Change change;
    try {
        platform::CommitJournal(notAFolder, change.files(notAFolder));
        FAIL() << "committed into a file";
    } catch (const platform::FileError& e) {
        EXPECT_EQ(std::string(e.what()).find("earlier journal"), std::string::npos) << e.what();
    }
    // A folder where the journal should be is a journal still there that cannot be removed.
    writeFiles(tmp.path(), change.before);
    fs::create_directory(tmp.path() / platform::kJournalFileName);
    fs::create_directory(tmp.path() / platform::kJournalFileName / "x");
    try {
        platform::CommitJournal(tmp.path(), change.files(tmp.path()));
        FAIL() << "committed past a journal that could not be removed";
    } catch (const platform::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("earlier journal is still here"), std::string::npos) << e.what();
    }
}

// A commit killed once its journal was whole, at any change in place, whose new file has gone
// since (its temporary removed, or the file itself once put in place) or is damaged: the journal
// cannot make it whole, so opening the folder takes every change back and says which file was
// missing; nothing is made without its new files, and nothing stops the folder from opening.
TEST(FolderJournal, AWholeJournalWhoseNewFileIsGoneOrDamagedIsTakenBack) {
    const Change change;
    std::vector<std::string> changed;  // the file of each change a commit makes, in order
    {
        pelvane::test::TempFolder tmp;
        writeFiles(tmp.path(), change.before);
        platform::SetJournalChangeHook([&](const fs::path& file) {
            changed.push_back(file.filename().string());
            return 0;
        });
        platform::CommitJournal(tmp.path(), change.files(tmp.path()));
        platform::SetJournalChangeHook({});
    }
    const auto journalAt = std::find(changed.begin(), changed.end(), platform::kJournalFileName);
    ASSERT_NE(journalAt, changed.end());
    const int firstInPlace = static_cast<int>(journalAt - changed.begin()) + 2;
    const int last = static_cast<int>(changed.size());  // the journal's removal
    const std::string box = "BOX3.BOX";
    int rolledBack = 0;
    for (const bool damaged : {false, true}) {
        for (int k = firstInPlace; k <= last; ++k) {
            const std::string at = std::string(damaged ? "damaged" : "gone") + ", killed at change " +
                                   std::to_string(k) + " (" + changed[static_cast<std::size_t>(k - 1)] + ")";
            pelvane::test::TempFolder tmp;
            ASSERT_TRUE(commitKilledAt(change, k, tmp.path())) << at;
            // The box file as the kill left it: under its temporary name, or put in place.
            fs::path newBox = tmp.path() / box;
            for (const auto& entry : fs::directory_iterator(tmp.path()))
                if (entry.path().filename().string().rfind("." + box + ".tmp", 0) == 0) newBox = entry.path();
            if (!fs::exists(newBox)) continue;  // the journal is gone already: the commit was made
            if (damaged)
                platform::writeFileAtomic(newBox, std::string(1000, 'y'));
            else
                fs::remove(newBox);
            std::string why;
            EXPECT_EQ(platform::RecoverJournal(tmp.path(), &why), platform::JournalRecovery::RolledBack)
                << at;
            EXPECT_EQ(folderFiles(tmp.path()), change.before) << at;
            EXPECT_EQ(why.rfind("\"" + box + (damaged ? "\" is damaged" : "\" is missing"), 0), 0u)
                << at << ": " << why;
            EXPECT_NE(why.find("the save was to add \"BOX3.BOX\", \"3 0402 Åldervoss 2 Nørd 1.flm\""),
                      std::string::npos)
                << why;
            // Opened again, there is nothing left to recover.
            EXPECT_EQ(platform::RecoverJournal(tmp.path()), platform::JournalRecovery::None) << at;
            ++rolledBack;
        }
    }
    EXPECT_EQ(rolledBack, 2 * (last - firstInPlace + 1));
}
