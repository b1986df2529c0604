// A folder's files held in memory through a run: read from disk once, changed in memory, undone
// with a transaction that ends without its commit, and written at commits only (a group of them
// together); one program per folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/FolderJournal.h"
#include "platform/FolderLock.h"
#include "platform/FolderStore.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "tests/support/TempFolder.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace folder_store_test {

namespace fs = std::filesystem;
using platform::Bytes;
using platform::FolderStore;
using platform::FolderTransaction;

namespace {

std::string diskText(const fs::path& file) {
    bool existed = false;
    const Bytes b = platform::readDiskFile(file, &existed);
    return existed ? std::string(b.begin(), b.end()) : std::string("(missing)");
}

std::string viewText(const fs::path& file) {
    bool existed = false;
    const Bytes b = platform::readWholeFile(file, &existed);
    return existed ? std::string(b.begin(), b.end()) : std::string("(missing)");
}

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

}  // namespace

TEST(FolderStore, FilesAreReadOnceAndChangedInMemoryUntilTheCommit) {
    pelvane::test::TempFolder tmp;
    const fs::path teams = tmp.path() / "HKTEAMS";
    platform::writeFileAtomic(teams, std::string("teams v1"));
    FolderStore store(tmp.path());
    EXPECT_EQ(viewText(teams), "teams v1");
    // Read once: a change made behind the store's back is not seen (the folder is locked
    // against other programs, so only a test does this).
    ::truncate(teams.c_str(), 0);
    EXPECT_EQ(viewText(teams), "teams v1");
    { std::ofstream(teams, std::ios::binary) << "teams v1"; }
    platform::writeFileAtomic(teams, std::string("teams v2"));
    platform::writeFileAt(tmp.path() / "SCORES", 4, bytesOf("game"));
    EXPECT_EQ(viewText(teams), "teams v2");
    EXPECT_EQ(viewText(tmp.path() / "SCORES"), std::string(4, '\0') + "game");
    EXPECT_EQ(platform::existingFileLength(tmp.path() / "scores"), 8u);  // names in any case
    // Without a group each change outside a transaction is committed at once.
    EXPECT_EQ(diskText(teams), "teams v2");
    EXPECT_EQ(diskText(tmp.path() / "SCORES"), std::string(4, '\0') + "game");
}

TEST(FolderStore, ATransactionEndedWithoutItsCommitLeavesNothingOfItsChanges) {
    pelvane::test::TempFolder tmp;
    platform::writeFileAtomic(tmp.path() / "HKTEAMS", std::string("0123456789"));
    platform::writeFileAtomic(tmp.path() / "Tuesday.HAL", std::string("saved"));
    FolderStore store(tmp.path());
    store.setGroupInterval(std::chrono::hours(1));
    {
        FolderTransaction posting(tmp.path());
        platform::writeFileAtomic(tmp.path() / "HKTEAMS", std::string("01X3"));  // shorter and changed
        platform::writeFileAt(tmp.path() / "HKTEAMS", 8, bytesOf("YZ"));         // longer again
        platform::writeFileAtomic(tmp.path() / "BOX1.BOX", std::string("box"));
        platform::removeFile(tmp.path() / "Tuesday.HAL");
        EXPECT_EQ(viewText(tmp.path() / "HKTEAMS"), std::string("01X3") + std::string(4, '\0') + "YZ");
        EXPECT_EQ(platform::findInFolder(tmp.path(), "box1.box"), tmp.path() / "BOX1.BOX");
        EXPECT_FALSE(platform::existsInFolder(tmp.path(), "Tuesday.HAL"));
    }
    EXPECT_EQ(viewText(tmp.path() / "HKTEAMS"), "0123456789");
    EXPECT_EQ(viewText(tmp.path() / "BOX1.BOX"), "(missing)");
    EXPECT_FALSE(platform::existsInFolder(tmp.path(), "BOX1.BOX"));
    EXPECT_EQ(viewText(tmp.path() / "Tuesday.HAL"), "saved");
    store.commit();
    EXPECT_EQ(diskText(tmp.path() / "HKTEAMS"), "0123456789");
    EXPECT_EQ(diskText(tmp.path() / "Tuesday.HAL"), "saved");
    EXPECT_EQ(diskText(tmp.path() / "BOX1.BOX"), "(missing)");
}

TEST(FolderStore, AGroupOfTransactionsReachesTheDiskTogetherAtItsCommit) {
    pelvane::test::TempFolder tmp;
    FolderStore store(tmp.path());
    store.setGroupInterval(std::chrono::hours(1));
    for (int game = 1; game <= 3; ++game) {
        FolderTransaction posting(tmp.path());
        platform::writeFileAt(tmp.path() / "SCORES", static_cast<std::uintmax_t>(game - 1), bytesOf("g"));
        platform::writeFileAtomic(tmp.path() / ("BOX" + std::to_string(game) + ".BOX"), std::string("box"));
        posting.commit();
    }
    // Within the interval nothing is written: a program killed now loses the group whole.
    EXPECT_EQ(diskText(tmp.path() / "SCORES"), "(missing)");
    EXPECT_TRUE(store.pending());
    store.commit();
    EXPECT_EQ(diskText(tmp.path() / "SCORES"), "ggg");
    EXPECT_EQ(diskText(tmp.path() / "BOX3.BOX"), "box");
    EXPECT_FALSE(store.pending());
    // With no interval left, the next transaction's end commits it at once.
    store.setGroupInterval(std::chrono::milliseconds(0));
    FolderTransaction posting(tmp.path());
    platform::writeFileAt(tmp.path() / "SCORES", 3, bytesOf("g"));
    posting.commit();
    EXPECT_EQ(diskText(tmp.path() / "SCORES"), "gggg");
}

TEST(FolderStore, BytesWrittenAsTheyStandChangeNothingAndAnyOtherWriteIsAChange) {
    pelvane::test::TempFolder tmp;
    const fs::path plans = tmp.path() / "HKgameplan";
    struct Case {
        const char* what;
        std::uintmax_t offset;
        std::string bytes;
        bool changes;
        std::string after;
    };
    const Case cases[] = {
        {"the same bytes inside", 5, "plan", false, "plan-plan"},
        {"the same bytes at the start", 0, "plan-", false, "plan-plan"},
        {"nothing at the end", 9, "", false, "plan-plan"},
        {"one byte different", 4, "+", true, "plan+plan"},
        {"the same bytes running past the end", 5, std::string("plan\0", 5), true,
         std::string("plan-plan") + '\0'},
    };
    for (const Case& c : cases) {
        { std::ofstream(plans, std::ios::binary | std::ios::trunc) << "plan-plan"; }
        FolderStore fresh(tmp.path());
        fresh.setGroupInterval(std::chrono::hours(1));
        (void)viewText(plans);
        platform::writeFileAt(plans, c.offset, Bytes(c.bytes.begin(), c.bytes.end()));
        EXPECT_EQ(fresh.pending(), c.changes) << c.what;
        EXPECT_EQ(viewText(plans), c.after) << c.what;
        fresh.commit();
        EXPECT_EQ(diskText(plans), c.after) << c.what;
    }
    // A file that is not there is made, whatever it is written with.
    FolderStore store(tmp.path());
    store.setGroupInterval(std::chrono::hours(1));
    platform::writeFileAt(tmp.path() / "SCORES", 0, Bytes{});
    EXPECT_TRUE(store.pending());
    EXPECT_TRUE(platform::existsInFolder(tmp.path(), "SCORES"));
}

// A record written back with some of its bytes changed: its view, the undo of a transaction that
// ends without its commit and the commit itself each hold every changed byte, wherever in the
// record it lies and however many unchanged bytes lie between, before or after.
TEST(FolderStore, ARecordWrittenBackWithSomeBytesChangedKeepsEachOfThem) {
    pelvane::test::TempFolder tmp;
    const fs::path plans = tmp.path() / "HKgameplan";
    std::string original(300, ' ');
    for (std::size_t i = 0; i < original.size(); ++i) original[i] = static_cast<char>('a' + i % 19);
    struct Case {
        const char* what;
        std::vector<std::size_t> changed;  // offsets inside the record written at 100
    };
    const Case cases[] = {
        {"its first byte", {0}},
        {"its last byte", {99}},
        {"its first and last bytes", {0, 99}},
        {"two bytes far apart inside", {7, 80}},
        {"a run in the middle", {40, 41, 42, 43}},
        {"every byte", {}},
    };
    for (const Case& c : cases) {
        platform::writeFileAtomic(plans, original);
        std::string record = original.substr(100, 100);
        if (c.changed.empty())
            for (char& ch : record) ch = static_cast<char>(ch ^ 0x20);
        for (std::size_t k : c.changed) record[k] = '#';
        std::string expected = original;
        expected.replace(100, 100, record);

        FolderStore store(tmp.path());
        store.setGroupInterval(std::chrono::hours(1));
        {
            FolderTransaction undone(tmp.path());
            platform::writeFileAt(plans, 100, bytesOf(record));
            EXPECT_EQ(viewText(plans), expected) << c.what;
        }
        EXPECT_EQ(viewText(plans), original) << c.what;
        {
            FolderTransaction posting(tmp.path());
            platform::writeFileAt(plans, 100, bytesOf(record));
            posting.commit();
        }
        store.commit();
        EXPECT_EQ(diskText(plans), expected) << c.what;
        // A second write of the same record, one byte put back: that byte is a change as well.
        std::string back = record;
        const std::size_t putBack = c.changed.empty() ? 50 : c.changed.back();
        back[putBack] = original[100 + putBack];
        expected.replace(100, 100, back);
        platform::writeFileAt(plans, 100, bytesOf(back));
        store.commit();
        EXPECT_EQ(diskText(plans), expected) << c.what;
    }
}

// A commit looks for changed bytes only where the group wrote: every such byte reaches the disk,
// whichever way it was changed, and a change undone in between leaves its old bytes.
TEST(FolderStore, ACommitWritesEveryChangedByteWhereverTheGroupChangedIt) {
    pelvane::test::TempFolder tmp;
    const fs::path players = tmp.path() / "HKPLAYER";
    std::string original(4000, ' ');
    for (std::size_t i = 0; i < original.size(); ++i) original[i] = static_cast<char>('a' + i % 23);
    platform::writeFileAtomic(players, original);
    FolderStore store(tmp.path());
    store.setGroupInterval(std::chrono::hours(1));

    platform::writeFileAt(players, 10, bytesOf("ABC"));
    platform::writeFileAt(players, 100, Bytes(64, '#'));
    platform::writeFileAt(players, 150, bytesOf("overlapping"));
    platform::writeFileAt(players, 3000, bytesOf("XYZ"));
    std::string whole = viewText(players);  // replaced whole, one length, two bytes moved
    whole[2000] = '!';
    whole[3999] = '?';
    platform::writeFileAtomic(players, whole);
    {
        FolderTransaction undone(tmp.path());
        platform::writeFileAt(players, 500, bytesOf("never"));
    }
    const std::string expected = viewText(players);
    EXPECT_EQ(expected.substr(500, 5), original.substr(500, 5));
    store.commit();
    EXPECT_EQ(diskText(players), expected);

    // The next group starts with nothing written; a grown file is looked through whole.
    platform::writeFileAt(players, 0, bytesOf("first"));
    store.commit();
    EXPECT_EQ(diskText(players), viewText(players));
    platform::writeFileAt(players, 3998, bytesOf("tail grows"));
    platform::writeFileAt(players, 1234, bytesOf("+"));
    store.commit();
    EXPECT_EQ(diskText(players), viewText(players));
    EXPECT_EQ(diskText(players).size(), 4008u);

    // What a commit wrote is what the next one compares with: bytes put back as they were before
    // the last commit are a change again.
    const std::string before = viewText(players);
    platform::writeFileAt(players, 2600, bytesOf("Q"));
    store.commit();
    platform::writeFileAt(players, 2600, Bytes(1, static_cast<std::uint8_t>(before[2600])));
    store.commit();
    EXPECT_EQ(diskText(players), before);
}

// A file first written at or near its end is held from there on, not read whole: what the store
// shows, what a commit writes, and what a commit that fails before or after changing it in place
// leaves, are the file's bytes all the same, whichever bytes before the written ones are read or
// changed after, in the store's thread or in a commit on its way.
TEST(FolderStore, AFileWrittenAtItsEndIsTheWholeFileInEveryView) {
    std::string original(1000, ' ');
    for (std::size_t i = 0; i < original.size(); ++i) original[i] = static_cast<char>('a' + i % 23);
    original.replace(600, 24, "\xC5ldervoss, N\xF8rd <b>Al");
    const std::string record = "Zo\xEB O'Brien, \"Jr\" & <i>" + std::string(170, '#');
    // Each step is made on the file and on the text it should hold.
    using Step = std::function<void(const fs::path&, std::string&)>;
    const auto write = [](std::uintmax_t at, std::string text) -> Step {
        return [at, text](const fs::path& file, std::string& model) {
            platform::writeFileAt(file, at, bytesOf(text));
            if (model.size() < at + text.size()) model.resize(at + text.size(), '\0');
            model.replace(at, text.size(), text);
        };
    };
    const auto readsAt = [](std::uintmax_t at, std::size_t size) -> Step {
        return [at, size](const fs::path& file, std::string& model) {
            std::string got(size, '?');
            got.resize(platform::readFileAt(file, at, reinterpret_cast<std::uint8_t*>(got.data()), size));
            EXPECT_EQ(got, model.substr(std::min<std::size_t>(at, model.size()), size)) << "read at " << at;
        };
    };
    const Step cutTo500 = [](const fs::path& file, std::string& model) {
        model.resize(500);
        platform::writeFileAtomic(file, model);
    };
    const Step undone = [&](const fs::path& file, std::string&) {
        FolderTransaction t(file.parent_path());
        std::string ignored;
        write(1000, "never")(file, ignored);
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"a record added at the end", {write(1000, record)}},
        {"a record past the end, a gap before it", {write(1010, "<b>")}},
        {"a slot rewritten across the end", {write(990, record.substr(0, 40))}},
        {"records added, then the file read before them",
         {write(1000, record), readsAt(995, 10), readsAt(0, 20)}},
        {"a record added, then one before it changed", {write(1000, record), write(400, "\xF8")}},
        {"a record added, then the file cut short", {write(1000, record), cutTo500}},
        {"a record added and undone, then another", {undone, write(1000, record.substr(0, 9))}},
        {"records written over each other across the end",
         {write(1000, "abcdef"), write(1003, "XYZW"), write(996, "1234"), write(1002, "!")}},
    };
    enum class Commit { Made, JournalFails, LaterFileFails };
    for (const Case& c : cases)
        for (const Commit how : {Commit::Made, Commit::JournalFails, Commit::LaterFileFails})
            for (const bool background : {false, true}) {
                const std::string what = std::string(c.what) + (background ? ", on its way" : "") +
                                         (how == Commit::Made ? "" : ", failed");
                pelvane::test::TempFolder tmp;
                const fs::path scores = tmp.path() / "SCORES", later = tmp.path() / "Z.DAT";
                platform::writeFileAtomic(scores, original);
                platform::writeFileAtomic(later, std::string("z"));
                FolderStore store(tmp.path());
                store.setGroupInterval(std::chrono::hours(1));
                store.setBackgroundCommits(background);
                std::string model = original;
                for (const Step& step : c.steps) step(scores, model);
                EXPECT_EQ(viewText(scores), model) << what;
                platform::writeFileAt(later, 1, bytesOf("more"));
                // The later file is changed after "SCORES" in place: its failure undoes "SCORES".
                platform::SetJournalChangeHook([&](const fs::path& file) {
                    const bool fails = how == Commit::JournalFails
                                           ? file.filename() == platform::kJournalFileName
                                           : how == Commit::LaterFileFails && file == later;
                    return fails ? EIO : 0;
                });
                bool failed = false;
                try {
                    store.commit();
                    store.waitCommitted();
                } catch (const platform::FileError&) {
                    failed = true;
                }
                platform::SetJournalChangeHook({});
                EXPECT_EQ(failed, how != Commit::Made) << what;
                const std::string expected = how == Commit::Made ? model : original;
                EXPECT_EQ(diskText(scores), expected) << what;
                EXPECT_EQ(viewText(scores), expected) << what;
                EXPECT_FALSE(fs::exists(tmp.path() / platform::kJournalFileName)) << what;
            }
}

TEST(FolderStore, AFailedCommitDropsTheGroupAndLeavesTheFilesAsTheLastCommitLeftThem) {
    pelvane::test::TempFolder tmp;
    platform::writeFileAtomic(tmp.path() / "SCORES", std::string("g"));
    FolderStore store(tmp.path());
    store.setGroupInterval(std::chrono::hours(1));
    platform::writeFileAt(tmp.path() / "SCORES", 1, bytesOf("h"));
    platform::writeFileAtomic(tmp.path() / "BOX2.BOX", std::string("box"));
    platform::SetJournalChangeHook([](const fs::path&) { return EROFS; });
    EXPECT_THROW(store.commit(), platform::FileError);
    platform::SetJournalChangeHook({});
    EXPECT_FALSE(store.pending());
    EXPECT_EQ(viewText(tmp.path() / "SCORES"), "g");
    EXPECT_EQ(diskText(tmp.path() / "SCORES"), "g");
    EXPECT_FALSE(platform::existsInFolder(tmp.path(), "BOX2.BOX"));
    EXPECT_FALSE(fs::exists(tmp.path() / "BOX2.BOX"));
}

// A commit on its way carries only the ranges it changes and what a cut file loses: it writes
// each range in its place, and when a later file of its group fails it puts back each range's
// old bytes and a cut file's tail.
TEST(FolderStore, ABackgroundCommitWritesAndUndoesEachChangedRangeInItsPlace) {
    pelvane::test::TempFolder tmp;
    const fs::path a = tmp.path() / "A.DAT", b = tmp.path() / "B.DAT", c = tmp.path() / "C.DAT";
    std::string aText(300, '.');
    aText.replace(100, 24, "\xC5ldervoss, N\xF8rd <b>Al");
    const std::string bText = "Nord\xE9 & <i> Zo\xEB O'Brien, \"Jr\" and the rest of the file";
    platform::writeFileAtomic(a, aText);
    platform::writeFileAtomic(b, bText);
    platform::writeFileAtomic(c, std::string("c"));
    FolderStore store(tmp.path());
    store.setGroupInterval(std::chrono::hours(1));
    store.setBackgroundCommits(true);

    // Ranges far apart (more than the join gap), a file cut short and one grown.
    platform::writeFileAt(a, 5, bytesOf("X"));
    const std::string tag = "<i>Zo\xEB</i>";
    platform::writeFileAt(a, 250, bytesOf(tag));
    platform::writeFileAtomic(b, bText.substr(0, 20));
    platform::writeFileAt(c, 1, bytesOf("more"));
    store.commit();
    store.waitCommitted();
    std::string aAfter = aText;
    aAfter.replace(5, 1, "X");
    aAfter.replace(250, tag.size(), tag);
    EXPECT_EQ(diskText(a), aAfter);
    EXPECT_EQ(diskText(b), bText.substr(0, 20));
    EXPECT_EQ(diskText(c), "cmore");

    // The next group fails at its last file, after the first two were changed in place.
    platform::writeFileAt(a, 7, bytesOf("Q"));
    platform::writeFileAt(a, 104, bytesOf("&amp;"));
    platform::writeFileAt(a, 290, bytesOf("R"));
    platform::writeFileAtomic(b, std::string("B"));
    platform::writeFileAt(c, 0, bytesOf("D"));
    platform::SetJournalChangeHook([](const fs::path& file) { return file.filename() == "C.DAT" ? EIO : 0; });
    store.commit();
    EXPECT_THROW(store.waitCommitted(), platform::FileError);
    platform::SetJournalChangeHook({});
    EXPECT_EQ(diskText(a), aAfter);
    EXPECT_EQ(diskText(b), bText.substr(0, 20));
    EXPECT_EQ(diskText(c), "cmore");
    EXPECT_EQ(viewText(a), aAfter);
}

// Commits written on a thread of their own: the store goes on changing the files in memory while
// a commit is held on its way, the commit writes the bytes as they were when it was handed over,
// a file it creates reads back whole once it lands, and a failed one drops the changes after it.
TEST(FolderStore, ABackgroundCommitWritesTheGroupAsHandedOverWhileTheStoreGoesOn) {
    pelvane::test::TempFolder tmp;
    const fs::path scores = tmp.path() / "SCORES";
    const fs::path box = tmp.path() / "BOX1.BOX";
    const std::string boxText = "\xC5ldervoss, N\xF8rd <b>Al Nord\xE9 & <i> Zo\xEB O'Brien, \"Jr\"";
    platform::writeFileAtomic(scores, std::string("g"));
    FolderStore store(tmp.path());
    store.setGroupInterval(std::chrono::hours(1));
    store.setBackgroundCommits(true);

    // The commit's first change on disk waits for the test (at most two seconds: a commit made
    // on the caller's thread then only runs late, and the checks below fail).
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> changes{0};
    platform::SetJournalChangeHook([&](const fs::path&) {
        if (changes++ == 0) released.wait_for(std::chrono::seconds(2));
        return 0;
    });
    platform::writeFileAt(scores, 1, bytesOf("h"));
    platform::writeFileAtomic(box, boxText);
    store.commit();
    while (changes == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(diskText(scores), "g");
    EXPECT_EQ(viewText(scores), "gh");
    // The next group changes a byte the commit on its way writes, and adds one.
    platform::writeFileAt(scores, 1, bytesOf("H"));
    platform::writeFileAt(scores, 2, bytesOf("i"));
    EXPECT_EQ(viewText(scores), "gHi");
    EXPECT_TRUE(store.pending());
    // The new file, no longer held by the store, is read once the commit has put it in place.
    std::jthread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        release.set_value();
    });
    EXPECT_EQ(viewText(box), boxText);
    store.waitCommitted();
    platform::SetJournalChangeHook({});
    EXPECT_EQ(diskText(scores), "gh");
    EXPECT_EQ(diskText(box), boxText);
    store.commit();
    store.waitCommitted();
    EXPECT_EQ(diskText(scores), "gHi");

    // A commit that fails on its way: the next commit says so, and neither that group nor the
    // change made after it is left, in the files or in the store's view.
    platform::SetJournalChangeHook([](const fs::path&) { return ENOSPC; });
    platform::writeFileAt(scores, 3, bytesOf("j"));
    platform::writeFileAtomic(tmp.path() / "BOX2.BOX", std::string("box"));
    store.commit();
    platform::writeFileAt(scores, 4, bytesOf("k"));
    EXPECT_THROW(store.commit(), platform::FileError);
    platform::SetJournalChangeHook({});
    EXPECT_FALSE(store.pending());
    EXPECT_EQ(viewText(scores), "gHi");
    EXPECT_EQ(diskText(scores), "gHi");
    EXPECT_FALSE(platform::existsInFolder(tmp.path(), "BOX2.BOX"));
    EXPECT_FALSE(fs::exists(tmp.path() / "BOX2.BOX"));
    // The store goes on from the files.
    platform::writeFileAt(scores, 3, bytesOf("z"));
    store.commit();
    store.waitCommitted();
    EXPECT_EQ(diskText(scores), "gHiz");
}

// A group is committed at a transaction's end before its interval is out when the writer is idle
// and the group old enough: never while the commit before it is still on its way, and what
// waited goes with the next transaction's end.
TEST(FolderStore, AGroupIsCommittedEarlyOnlyWhileNoCommitIsOnItsWay) {
    pelvane::test::TempFolder tmp;
    const fs::path scores = tmp.path() / "SCORES";
    platform::writeFileAtomic(scores, std::string("\xC5<b>&"));
    const auto postByte = [&](std::uintmax_t at, const std::string& byte) {
        FolderTransaction t(tmp.path());
        platform::writeFileAt(scores, at, bytesOf(byte));
        t.commit();
    };
    {
        // A group younger than the time asked for waits for its interval.
        FolderStore store(tmp.path());
        store.setGroupInterval(std::chrono::hours(1));
        store.setBackgroundCommits(true);
        store.setCommitWhenIdle(std::chrono::hours(1));
        postByte(5, "N");
        store.waitCommitted();
        EXPECT_TRUE(store.pending());
        EXPECT_EQ(diskText(scores), "\xC5<b>&");
    }
    EXPECT_EQ(diskText(scores), "\xC5<b>&N");

    FolderStore store(tmp.path());
    store.setGroupInterval(std::chrono::hours(1));
    store.setBackgroundCommits(true);
    store.setCommitWhenIdle(std::chrono::milliseconds(0));
    // The first commit's first change on disk waits for the test (at most two seconds).
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> changes{0};
    platform::SetJournalChangeHook([&](const fs::path&) {
        if (changes++ == 0) released.wait_for(std::chrono::seconds(2));
        return 0;
    });
    postByte(6, "\xF8");  // nothing on its way: committed at once
    while (changes == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    postByte(7, "\"");  // the writer is busy: it waits
    EXPECT_TRUE(store.pending());
    EXPECT_EQ(diskText(scores), "\xC5<b>&N");
    release.set_value();
    // Once the commit on its way is done, the next transaction's end (one that changes nothing
    // of its own here) commits the one that waited.
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
         store.pending() && std::chrono::steady_clock::now() < until;) {
        FolderTransaction t(tmp.path());
        t.commit();
    }
    EXPECT_FALSE(store.pending());
    store.waitCommitted();
    platform::SetJournalChangeHook({});
    EXPECT_EQ(diskText(scores), "\xC5<b>&N\xF8\"");
}

// A commit on its way that fails is thrown by the first transaction to end after it, not at
// the group's interval, and names the transactions it took with it: those it held and those
// ended since.
TEST(FolderStore, ABackgroundCommitThatFailedIsThrownAtTheNextTransactionWithTheOnesItTook) {
    pelvane::test::TempFolder tmp;
    const fs::path scores = tmp.path() / "SCORES";
    platform::writeFileAtomic(scores, std::string("\xC5<b>&"));
    FolderStore store(tmp.path());
    store.setGroupInterval(std::chrono::hours(1));
    store.setBackgroundCommits(true);
    store.setCommitWhenIdle(std::chrono::hours(1));
    const auto postByte = [&](std::uintmax_t at, const std::string& byte) {
        FolderTransaction t(tmp.path());
        platform::writeFileAt(scores, at, bytesOf(byte));
        t.commit();
    };
    postByte(5, "N");
    EXPECT_EQ(store.transactionsEnded(), 1u);
    EXPECT_EQ(store.transactionsSettled(), 0u);
    std::atomic<bool> refused{false};
    platform::SetJournalChangeHook([&](const fs::path&) {
        refused = true;
        return ENOSPC;
    });
    store.commit();  // handed to the writer, which fails
    int ended = 1;
    bool thrown = false;
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         !thrown && std::chrono::steady_clock::now() < until; ++ended) {
        try {
            postByte(static_cast<std::uintmax_t>(5 + ended), "\xF8");
        } catch (const platform::FileError&) {
            thrown = true;
        }
        if (!refused) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    platform::SetJournalChangeHook({});
    ASSERT_TRUE(thrown);
    const auto lost = store.takeLostCommits();
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].first, 1u);
    EXPECT_EQ(lost[0].last, static_cast<std::uint64_t>(ended));
    EXPECT_EQ(lost[0].file, tmp.path() / platform::kJournalFileName);  // the first change a commit makes
    EXPECT_NE(lost[0].what.find("No space left on device"), std::string::npos) << lost[0].what;
    EXPECT_EQ(store.transactionsSettled(), static_cast<std::uint64_t>(ended));
    EXPECT_TRUE(store.takeLostCommits().empty());
    EXPECT_EQ(diskText(scores), "\xC5<b>&");
    EXPECT_EQ(viewText(scores), "\xC5<b>&");
}

// A new whole file is let go at its commit: read right after, it comes from the disk as the
// commit left it, and a file changed on disk meanwhile reads as the disk holds it.
TEST(FolderStore, ANewFileLetGoAtItsCommitIsReadAgainFromTheDisk) {
    pelvane::test::TempFolder tmp;
    const fs::path box = tmp.path() / "BOX7.BOX";
    FolderStore store(tmp.path());
    store.setGroupInterval(std::chrono::hours(1));
    platform::writeFileAtomic(box, std::string("Zo\xEB O'Brien, \"Jr\""));
    store.commit();
    EXPECT_EQ(viewText(box), "Zo\xEB O'Brien, \"Jr\"");
    platform::writeFileAtomic(tmp.path() / "BOX8.BOX", std::string("8"));
    store.commit();
    std::ofstream(tmp.path() / "BOX8.BOX", std::ios::binary) << "<b>Al Nord\xE9 & <i>";
    EXPECT_EQ(viewText(tmp.path() / "BOX8.BOX"), "<b>Al Nord\xE9 & <i>");
}

TEST(FolderLock, OneProgramHoldsAFolderAndAKilledOneLetsItGo) {
    pelvane::test::TempFolder tmp;
    int ready[2], release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        platform::FolderLock lock;
        const char said = lock.acquire(tmp.path()) == platform::FolderLock::Outcome::Held ? 'h' : 'n';
        (void)!::write(ready[1], &said, 1);
        char c = 0;
        (void)!::read(release[0], &c, 1);
        _exit(0);
    }
    char said = 0;
    ASSERT_EQ(::read(ready[0], &said, 1), 1);
    ASSERT_EQ(said, 'h');

    platform::FolderLock mine;
    EXPECT_EQ(mine.acquire(tmp.path()), platform::FolderLock::Outcome::InUse);
    try {
        FolderStore store(tmp.path());
        ADD_FAILURE() << "a store opened on a folder another program holds";
    } catch (const platform::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("in use by another Pelvane Hockey program"), std::string::npos);
    }
    // The holder's journal is its own: another program never makes or throws it away.
    platform::writeFileAtomic(tmp.path() / platform::kJournalFileName, std::string("PHJ1"));
    EXPECT_EQ(platform::RecoverJournal(tmp.path()), platform::JournalRecovery::Busy);
    EXPECT_TRUE(fs::exists(tmp.path() / platform::kJournalFileName));

    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    EXPECT_EQ(mine.acquire(tmp.path()), platform::FolderLock::Outcome::Held);
    // Within one program a second holder only counts; the last one lets the file go.
    platform::FolderLock second;
    EXPECT_EQ(second.acquire(tmp.path() / "."), platform::FolderLock::Outcome::Held);
    mine.release();
    EXPECT_TRUE(platform::FolderLock::heldHere(tmp.path()));
    second.release();
    EXPECT_FALSE(platform::FolderLock::heldHere(tmp.path()));
    EXPECT_FALSE(fs::exists(tmp.path() / platform::kFolderLockFileName));
}

// A decoded form kept beside a file is handed back only while the file's bytes stay as they
// were when it was kept: any change, and the undo of one, lets it go.
TEST(FolderStore, AKeptDecodedFormLastsWhileItsFileIsUnchanged) {
    pelvane::test::TempFolder tmp;
    const fs::path book = tmp.path() / "HkRecords";
    platform::writeFileAtomic(book, std::string("records"));
    FolderStore store(tmp.path());
    store.setGroupInterval(std::chrono::hours(1));
    EXPECT_EQ(store.kept<int>(book), nullptr);
    store.keep(book, std::make_shared<int>(7));
    ASSERT_NE(store.kept<int>(book), nullptr);
    EXPECT_EQ(*store.kept<int>(tmp.path() / "hkrecords"), 7);  // the file by any spelling
    EXPECT_EQ(store.kept<long>(book), nullptr);                // only as the type it was kept
    platform::writeFileAt(tmp.path() / "SCORES", 0, bytesOf("other file"));
    EXPECT_NE(store.kept<int>(book), nullptr);
    platform::writeFileAt(book, 0, bytesOf("R"));
    EXPECT_EQ(store.kept<int>(book), nullptr);

    store.keep(book, std::make_shared<int>(8));
    {
        FolderTransaction undone(tmp.path());
        platform::writeFileAtomic(book, std::string("changed"));
    }
    EXPECT_EQ(viewText(book), "Records");
    EXPECT_EQ(store.kept<int>(book), nullptr);
}

// A file of a served folder is the same file however its path is spelled: through "." and
// "..", doubled separators, a folder named with a separator at its end.
TEST(FolderStore, AFileIsTheSameFileByEverySpellingOfItsPath) {
    pelvane::test::TempFolder tmp;
    fs::create_directories(tmp.path() / "sub");
    FolderStore store(tmp.path());
    store.setGroupInterval(std::chrono::hours(1));
    platform::writeFileAt(tmp.path() / "SCORES", 0, bytesOf("game"));
    const std::string folder = tmp.path().string();
    for (const fs::path& spelling :
         {fs::path(folder + "/./SCORES"), fs::path(folder + "//SCORES"), fs::path(folder + "/sub/../scores"),
          fs::path(folder + "/") / "SCORES"}) {
        EXPECT_EQ(viewText(spelling), "game") << spelling;
        EXPECT_EQ(FolderStore::covering(spelling), &store) << spelling;
    }
    EXPECT_EQ(diskText(tmp.path() / "SCORES"), "(missing)");  // all of it still in memory
    EXPECT_EQ(FolderStore::covering(tmp.path() / "sub" / "SCORES"), nullptr);
}

}  // namespace folder_store_test
