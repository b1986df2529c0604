/*
 * Checks how a player record is turned into bytes and back, and how the player file is read and
 * saved. The record tests work in memory: they set fields or bytes, convert the record and
 * compare, and a counting visitor passed to mapFields finds overlaps and gaps. The file tests work
 * in a temporary folder, go through the whole-table or the single-player calls, and check the file
 * or the records afterwards. Two rules run through them: player n occupies the 1500-byte slot at
 * (n - 1) * 1500, and bytes that no field names survive a load and save.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/records/PlayerFile.h"
#include "core/records/PlayerRecord.h"
#include "platform/FolderStore.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using core::PlayerRecord;
using core::StatBlockRecord;
using platform::Bytes;

namespace {

constexpr std::size_t kLen = PlayerRecord::kLength;

// The standard fixes the output of mt19937 for a given seed, so a failing seed gives the same
// bytes on every platform.
Bytes randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    Bytes b(n);
    for (auto& x : b) x = static_cast<std::uint8_t>(gen() & 0xff);
    return b;
}

// Bytes that look like stored text: spaces, zeros and letters mixed, so text fields read
// back trimmed and must still be written back exactly as they were.
Bytes textLikeBytes(std::size_t n, unsigned seed) {
    // The braces add no terminating zero, so sizeof is 8, the number of choices. '\xE9' lies
    // outside ASCII and would show a conversion that drops the high bit.
    static const char kChars[] = {' ', ' ', '\0', 'a', 'Z', '7', '\xE9', ' '};
    std::mt19937 gen(seed);
    Bytes b(n);
    for (auto& x : b) x = static_cast<std::uint8_t>(kChars[gen() % sizeof kChars]);
    return b;
}

Bytes fileBytes(const fs::path& p) { return platform::readWholeFile(p); }

// Writes through a plain stream and not the platform layer, so the starting file does not depend
// on the code that is later asked to read it.
void putFile(const fs::path& p, const Bytes& b) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Records which bytes mapFields touches, to check the layout for overlaps and gaps.
struct ByteCoverage {
    // One counter per byte of the record. A count of 0 means that no field names the byte, 1 is
    // normal, and 2 or more means that fields overlap.
    std::vector<int> hits = std::vector<int>(kLen, 0);
    void mark(std::size_t off, std::size_t width) {
        // at() throws when a field reaches past the end of the record, so a wrong offset near the
        // end fails the test and does not write outside the vector.
        for (std::size_t i = 0; i < width; ++i) ++hits.at(off + i);
    }
    template <class T>
    void field(std::size_t off, T&) {
        // Counts the size of the type in memory as the width in the file, which holds for plain
        // integers such as a two-byte std::int16_t.
        mark(off, sizeof(T));
    }
    void text(std::size_t off, std::size_t width, std::string&) { mark(off, width); }
    template <class T, std::size_t N>
    void array(std::size_t off, std::array<T, N>&) {
        mark(off, sizeof(T) * N);
    }
};

}  // namespace

TEST(PlayerRecord, EveryByteSurvivesReadAndWriteBack) {
    for (unsigned seed : {1u, 2u, 3u}) {
        // Random bytes also land in places no field names, such as byte 52, so the record has to
        // carry those bytes along to pack the same image again.
        for (const Bytes& image : {randomBytes(kLen, seed), textLikeBytes(kLen, seed)}) {
            PlayerRecord r = platform::unpackRecord<PlayerRecord>(image);
            EXPECT_EQ(platform::packRecord(r), image) << "seed " << seed;
            Bytes slot(kLen);
            core::PlayerRecord again;
            // The in-place pair must agree with unpackRecord and packRecord on every byte, because
            // the file would otherwise depend on which pair a caller used.
            core::unpackPlayerInto(again, image.data(), image.size());
            core::packPlayerInto(again, slot.data());
            EXPECT_EQ(slot, image) << "seed " << seed;
        }
    }
}

TEST(PlayerRecord, NamedFieldsNeverOverlapAndLeaveOnlyTheUnknownBytes) {
    ByteCoverage cov;
    PlayerRecord r;
    // mapFields only hands each field and its offset to the visitor, so the layout can be measured
    // here without any real data in the record.
    PlayerRecord::mapFields(cov, r);
    std::set<std::size_t> unnamed;
    for (std::size_t i = 0; i < kLen; ++i) {
        EXPECT_LE(cov.hits[i], 1) << "byte " << i << " belongs to two fields";
        if (cov.hits[i] == 0) unnamed.insert(i);
    }
    // The expected gaps are pairs of offset and width. Giving one of these bytes a field makes the
    // sets differ, so its entry has to leave this list in the same change; a field moved by
    // mistake shows up here too.
    std::set<std::size_t> expected;
    for (auto [off, width] : std::vector<std::pair<std::size_t, std::size_t>>{{52, 1},
                                                                              {72, 2},
                                                                              {88, 1},
                                                                              {123, 1},
                                                                              {128, 5},
                                                                              {140, 5},
                                                                              {668, 1},
                                                                              {691, 1},
                                                                              {693, 1},
                                                                              {697, 1},
                                                                              {701, 1},
                                                                              {787, 1},
                                                                              {800, 3},
                                                                              {1156, 1},
                                                                              {1460, 1},
                                                                              {1462, 1},
                                                                              {1478, 5}})
        for (std::size_t i = 0; i < width; ++i) expected.insert(off + i);
    EXPECT_EQ(unnamed, expected);
}

TEST(PlayerRecord, FieldsLandAtTheirOffsets) {
    struct Case {
        const char* what;
        // Sets a single field, so that any other byte that changes can be blamed on it.
        std::function<void(PlayerRecord&)> set;
        std::size_t offset;
        Bytes bytes;
    };
    // Numbers are expected low byte first, for example 1987 = 0x07C3 as C3 07 and -2 as FE FF. The
    // cases that go through unitIndex, planIndex, zoneIndex and pairIndex also pin the order of
    // those tables: unit 30 is the last of SavedForwardPlaces at 732, and unit 1 of
    // SavedDefencePlaces follows at 733.
    const std::vector<Case> cases = {
        {"PlayerNumber", [](PlayerRecord& r) { r.PlayerNumber = 0x1234; }, 0, {0x34, 0x12}},
        {"TeamNumber", [](PlayerRecord& r) { r.TeamNumber = -2; }, 2, {0xFE, 0xFF}},
        {"InactiveMark", [](PlayerRecord& r) { r.InactiveMark = 99; }, 4, {99}},
        {"BaseYear", [](PlayerRecord& r) { r.BaseYear = 1987; }, 50, {0xC3, 0x07}},
        {"Salary (Long)", [](PlayerRecord& r) { r.Salary = 0x01020304; }, 54, {4, 3, 2, 1}},
        {"CorrectionStamp", [](PlayerRecord& r) { r.CorrectionStamp = 2027; }, 58, {0xEB, 0x07}},
        {"MergeExclusion", [](PlayerRecord& r) { r.MergeExclusion = 1; }, 134, {1}},
        {"RealityAdjustment", [](PlayerRecord& r) { r.RealityAdjustment = -10; }, 67, {0xF6, 0xFF}},
        {"PlaysGoal", [](PlayerRecord& r) { r.PlaysGoal = 1; }, 87, {1}},
        {"PenaltyShotSaveStreak", [](PlayerRecord& r) { r.PenaltyShotSaveStreak = 7; }, 675, {7}},
        {"InactiveStopDay[4]", [](PlayerRecord& r) { r.InactiveStopDay[4] = 31; }, 112, {31}},
        {"DurabilityRating", [](PlayerRecord& r) { r.DurabilityRating = 8; }, 145, {8}},
        {"UsageMarker", [](PlayerRecord& r) { r.UsageMarker = 222; }, 133, {222}},
        {"UsageMark", [](PlayerRecord& r) { r.UsageMark = 99; }, 784, {99}},
        {"InjuryReturnMonth", [](PlayerRecord& r) { r.InjuryReturnMonth = 7; }, 694, {7}},
        {"InjuryReturnDay", [](PlayerRecord& r) { r.InjuryReturnDay = 15; }, 695, {15}},
        {"SavedForwardPlaces unit 30",
         [](PlayerRecord& r) { r.SavedForwardPlaces[PlayerRecord::unitIndex(30)] = 3; },
         732,
         {3}},
        {"SavedDefencePlaces unit 1",
         [](PlayerRecord& r) { r.SavedDefencePlaces[PlayerRecord::unitIndex(1)] = 2; },
         733,
         {2}},
        {"PowerPlayForwardDepth3", [](PlayerRecord& r) { r.PowerPlayForwardDepth3 = 5; }, 771, {5}},
        {"PenaltyKillDepth[2]", [](PlayerRecord& r) { r.PenaltyKillDepth[2] = 4; }, 776, {4}},
        {"EvenOnIceCounts[7]", [](PlayerRecord& r) { r.EvenOnIceCounts[7] = 0x0102; }, 818, {2, 1}},
        {"ConsecutiveGoalieLimit", [](PlayerRecord& r) { r.ConsecutiveGoalieLimit = 6; }, 824, {6}},
        {"PlanForwardPlaces plan 5 unit 30",
         [](PlayerRecord& r) { r.PlanForwardPlaces[PlayerRecord::planIndex(5, 30)] = 9; },
         1003,
         {9}},
        {"PlanDefencePlaces plan 2 unit 1",
         [](PlayerRecord& r) { r.PlanDefencePlaces[PlayerRecord::planIndex(2, 1)] = 9; },
         1005,
         {9}},
        {"MissedGameDates[99]", [](PlayerRecord& r) { r.MissedGameDates[99] = 415; }, 1356, {0x9F, 0x01}},
        {"ShotsByZone kind 3 zone 6",
         [](PlayerRecord& r) { r.ShotsByZone[PlayerRecord::zoneIndex(3, 6)] = 0x0203; },
         1380,
         {3, 2}},
        {"GoalsByZone kind 2 zone 2",
         [](PlayerRecord& r) { r.GoalsByZone[PlayerRecord::zoneIndex(2, 2)] = 4; },
         1383,
         {4}},
        {"PowerPlayShots kind 3",
         [](PlayerRecord& r) { r.PowerPlayShots[PlayerRecord::pairIndex(3)] = 0x0304; },
         1398,
         {4, 3}},
        {"LastGoalsAgainst", [](PlayerRecord& r) { r.LastGoalsAgainst = 5; }, 1430, {5}},
        {"GreatSaves kind 3",
         [](PlayerRecord& r) { r.GreatSaves[PlayerRecord::pairIndex(3)] = 7; },
         1457,
         {7, 0}},
        {"GoalieNeverPullInStarts", [](PlayerRecord& r) { r.GoalieNeverPullInStarts = 1; }, 1474, {1}},
        {"EmptyNetGoalsAgainst kind 3",
         [](PlayerRecord& r) { r.EmptyNetGoalsAgainst[PlayerRecord::pairIndex(3)] = 2; },
         1477,
         {2}},
        {"ScoringChances", [](PlayerRecord& r) { r.ScoringChances = 300; }, 1486, {0x2C, 0x01}},
        {"GoalieStarts", [](PlayerRecord& r) { r.GoalieStarts = 61; }, 1488, {61}},
        {"InjuryFlag", [](PlayerRecord& r) { r.InjuryFlag = 1; }, 1492, {1}},
        {"HiddenSalary", [](PlayerRecord& r) { r.HiddenSalary = -1; }, 1496, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"StatsKindFlag", [](PlayerRecord& r) { r.StatsKindFlag = "C"; }, 702, {'C'}},
        {"UniformNumber", [](PlayerRecord& r) { r.UniformNumber = "9"; }, 69, {'9', ' '}},
        {"Nickname cut to 25", [](PlayerRecord& r) { r.Nickname = "abcdefghijklmnopqrstuvwxyz"; }, 1401,
         Bytes(reinterpret_cast<const std::uint8_t*>("abcdefghijklmnopqrstuvwxy"),
               reinterpret_cast<const std::uint8_t*>("abcdefghijklmnopqrstuvwxy") + 25)},
        {"LastName padded", [](PlayerRecord& r) { r.LastName = "Okonkwo"; }, 20,
         Bytes{'O', 'k', 'o', 'n', 'k', 'w', 'o', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}},
        // Statistics blocks: kind 1..3 of each group.
        {"Stats kind 2 GamesPlayed", [](PlayerRecord& r) { r.stats(2).GamesPlayed = 80; }, 204, {80}},
        {"Stats kind 3 Saves", [](PlayerRecord& r) { r.Stats[2].Saves = 0x0102; }, 316, {2, 1}},
        {"HomeStats kind 1 IceSeconds",
         [](PlayerRecord& r) { r.HomeStats[0].IceSeconds = 0x0A0B0C0D; },
         329,
         {0x0D, 0x0C, 0x0B, 0x0A}},
        {"HomeStats kind 3 Hits", [](PlayerRecord& r) { r.HomeStats[2].Hits = 0x0506; }, 477, {6, 5}},
        {"GameHighs kind 1 PlusMinus",
         [](PlayerRecord& r) { r.GameHighs[0].PlusMinus = -3; },
         499,
         {0xFD, 0xFF}},
        {"GameHighs kind 3 OvertimeLosses",
         [](PlayerRecord& r) { r.GameHighs[2].OvertimeLosses = 4; },
         667,
         {4}},
    };
    for (const Case& c : cases) {
        // Unpacking no bytes gives a record whose unset text fields pack as zeros. Blank padding
        // in them would break the comparison with an image that is zero outside the one field.
        PlayerRecord r = platform::unpackRecord<PlayerRecord>({});
        c.set(r);
        Bytes out = platform::packRecord(r);
        ASSERT_EQ(out.size(), kLen);
        Bytes expected(kLen, 0);
        // The whole record is compared, not just the field, so a value written too wide or to a
        // second place fails as well.
        std::copy(c.bytes.begin(), c.bytes.end(), expected.begin() + static_cast<std::ptrdiff_t>(c.offset));
        EXPECT_EQ(out, expected) << c.what;
        // And back.
        PlayerRecord back = platform::unpackRecord<PlayerRecord>(out);
        EXPECT_EQ(platform::packRecord(back), out) << c.what;
    }
}

TEST(PlayerRecord, StatBlockFieldsFollowTheBlockLayout) {
    // One distinct value per field of block kind 2 of Stats (at 204), read back from bytes.
    Bytes image(kLen, 0);
    // Kind 2 is the second block: blocks are 58 bytes long and the first starts at 146, so this
    // one starts at 146 + 58 = 204. Indexes on b are offsets within the block.
    std::uint8_t* b = image.data() + 204;
    b[0] = 70;                                // GamesPlayed
    b[1] = 65;                                // GamesStarted
    b[2] = 41;                                // Goals
    b[3] = 0x2C, b[4] = 1;                    // Assists 300
    b[5] = 0xF1, b[6] = 0xFF;                 // PlusMinus -15
    // IceSeconds takes four bytes. 0x000F4240 is 1000000, and its top byte, b[12], is already zero
    // in the image.
    b[9] = 0x40, b[10] = 0x42, b[11] = 0x0F;  // IceSeconds 1000000
    b[29] = 0xE8, b[30] = 3;                  // FaceoffsWon 1000
    b[31] = 0xF4, b[32] = 1;                  // FaceoffsLost 500
    b[38] = 22;                               // Giveaways
    // The low byte of a two-byte value whose high byte, b[42], stays zero. Reading it as a signed
    // byte would give -56.
    b[41] = 0xC8;                             // Hits 200
    b[54] = 0x10, b[55] = 0x27;               // Saves 10000
    b[57] = 3;                                // OvertimeLosses
    PlayerRecord r = platform::unpackRecord<PlayerRecord>(image);
    const StatBlockRecord& s = r.stats(2);
    EXPECT_EQ(s.GamesPlayed, 70);
    EXPECT_EQ(s.GamesStarted, 65);
    EXPECT_EQ(s.Goals, 41);
    EXPECT_EQ(s.Assists, 300);
    EXPECT_EQ(s.PlusMinus, -15);
    EXPECT_EQ(s.IceSeconds, 1000000);
    EXPECT_EQ(s.FaceoffsWon, 1000);
    EXPECT_EQ(s.FaceoffsLost, 500);
    EXPECT_EQ(s.Giveaways, 22);
    EXPECT_EQ(s.Hits, 200);
    EXPECT_EQ(s.Saves, 10000);
    EXPECT_EQ(s.OvertimeLosses, 3);
    // The first block must stay empty; a value here would mean that stats(2) and the layout
    // disagree by one block.
    EXPECT_EQ(r.stats(1).GamesPlayed, 0);
    // stats() counts kinds from 1 to 3 while the Stats array counts from 0, so stats(2) is
    // Stats[1]. The check stops 0 and 4 from reaching outside the array.
    EXPECT_THROW(r.stats(0), std::out_of_range);
    EXPECT_THROW(r.stats(4), std::out_of_range);
}

TEST(PlayerRecord, NineBlocksSitAtTheirOffsets) {
    PlayerRecord r = platform::unpackRecord<PlayerRecord>({});
    for (int k = 0; k < 3; ++k) {
        // Each of the nine blocks gets its own value, so two swapped blocks or groups cannot pass
        // unnoticed.
        r.Stats[k].GamesPlayed = static_cast<std::uint8_t>(10 + k);
        r.HomeStats[k].GamesPlayed = static_cast<std::uint8_t>(20 + k);
        r.GameHighs[k].GamesPlayed = static_cast<std::uint8_t>(30 + k);
    }
    Bytes out = platform::packRecord(r);
    // The offsets are 146 + 58 * i, with the three kinds of Stats first, then HomeStats, then
    // GameHighs. The last block ends at 610 + 58 = 668.
    const std::size_t offsets[] = {146, 204, 262, 320, 378, 436, 494, 552, 610};
    const int values[] = {10, 11, 12, 20, 21, 22, 30, 31, 32};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(out[offsets[i]], values[i]) << "block " << i + 1;
}

// ---- The player file ----

TEST(PlayerFile, RecordCountRoundsHalfARecordUp) {
    // The pairs straddle each half: 2249 bytes are one record and 2250 are two. The count itself
    // has no upper limit, since 300001 is returned here; it is readLeaguePlayers that refuses it.
    const std::pair<std::uintmax_t, std::size_t> cases[] = {{0, 0},
                                                            {749, 0},
                                                            {750, 1},
                                                            {1500, 1},
                                                            {2249, 1},
                                                            {2250, 2},
                                                            {300000ull * 1500 + 749, 300000},
                                                            {300000ull * 1500 + 750, 300001}};
    for (auto [length, count] : cases) EXPECT_EQ(core::playerRecordCount(length), count) << length;
}

TEST(PlayerFile, WholeFileReadsByNumberAndSavesBackIdentical) {
    pelvane::test::TempFolder tmp;
    Bytes image = randomBytes(3 * kLen, 7);
    putFile(tmp.path() / "HKPLAYER", image);
    core::LeaguePlayers players = core::readLeaguePlayers(tmp.path());
    // Element 0 is a filler with player number 0, which lets the index be the player number. A
    // loop over players has to start at 1.
    ASSERT_EQ(players.size(), 4u);  // element 0 plus three players
    EXPECT_EQ(players[0].PlayerNumber, 0);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(players[n].PlayerNumber, platform::getI16(image.data(), (n - 1) * kLen)) << n;
    EXPECT_EQ(players[2].LastName, platform::getText(image.data(), kLen + 20, 15));
    core::saveLeaguePlayers(tmp.path(), players);
    EXPECT_EQ(fileBytes(tmp.path() / "HKPLAYER"), image);

    players[2].GoalieStarts = 33;
    core::saveLeaguePlayers(tmp.path(), players);
    Bytes changed = image;
    // Player 2 starts at byte 1500, so the change lands at 1500 + 1488 = 2988, and no other byte
    // of the file may differ.
    changed[kLen + 1488] = 33;
    EXPECT_EQ(fileBytes(tmp.path() / "HKPLAYER"), changed);
}

TEST(PlayerFile, ShortLastRecordOfHalfARecordOrMoreIsAPlayer) {
    pelvane::test::TempFolder tmp;
    fs::path file = tmp.path() / "HKPLAYER";
    // 3800 bytes are 2.53 records, which rounds to three players, plus element 0.
    Bytes image = randomBytes(2 * kLen + 800, 8);
    putFile(file, image);
    core::LeaguePlayers players = core::readLeaguePlayers(tmp.path());
    ASSERT_EQ(players.size(), 4u);
    // The missing part of the third record reads as zeros.
    Bytes third = platform::packRecord(players[3]);
    EXPECT_TRUE(std::equal(third.begin(), third.begin() + 800, image.begin() + 2 * kLen));
    EXPECT_TRUE(std::all_of(third.begin() + 800, third.end(), [](std::uint8_t b) { return b == 0; }));
    // Saving writes the third record whole: the stored bytes stay, zeros follow.
    core::saveLeaguePlayers(tmp.path(), players);
    Bytes saved = fileBytes(file);
    // The file grows from 3800 to 4500 bytes, so the next read finds three full records and no
    // longer depends on the rounding.
    ASSERT_EQ(saved.size(), 3 * kLen);
    EXPECT_TRUE(std::equal(image.begin(), image.end(), saved.begin()));
}

TEST(PlayerFile, ShortLastRecordUnderHalfARecordIsNoPlayerButIsKept) {
    pelvane::test::TempFolder tmp;
    fs::path file = tmp.path() / "HKPLAYER";
    // 3700 bytes are 2.47 records, which rounds to two players. The 700 bytes left over are in no
    // element of the table, so the save must leave them in the file by itself.
    Bytes image = randomBytes(2 * kLen + 700, 9);
    putFile(file, image);
    core::LeaguePlayers players = core::readLeaguePlayers(tmp.path());
    ASSERT_EQ(players.size(), 3u);
    core::saveLeaguePlayers(tmp.path(), players);
    EXPECT_EQ(fileBytes(file), image);
}

// A table saved with players taken off its end leaves a file of exactly that table: the old
// records past it must not come back as players at the next read. Both with the file on disk
// and with the folder held in memory through a run of games.
TEST(PlayerFile, AShorterTableWritesAShorterFile) {
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "folder held in memory" : "file on disk");
        pelvane::test::TempFolder tmp;
        fs::path file = tmp.path() / "HKPLAYER";
        Bytes image = randomBytes(5 * kLen, 12);
        putFile(file, image);
        {
            // The inner block ends the store's life before the checks, so they look at the file on
            // disk and not at the copy held in memory.
            std::optional<platform::FolderStore> store;
            if (held) store.emplace(tmp.path());
            core::LeaguePlayers players = core::readLeaguePlayers(tmp.path());
            ASSERT_EQ(players.size(), 6u);
            // Size 3 keeps element 0 and players 1 and 2, so the saved file must shrink from 7500
            // to 3000 bytes.
            players.resize(3);  // players 3..5 deleted
            core::saveLeaguePlayers(tmp.path(), players);
            // With the folder held in memory, the shorter file must also reach the disk when the
            // store is committed; without a store the save has already written it.
            if (store) store->commit();
        }
        EXPECT_EQ(fileBytes(file), Bytes(image.begin(), image.begin() + 2 * kLen));
        EXPECT_EQ(core::readLeaguePlayers(tmp.path()).size(), 3u);
    }
}

TEST(PlayerFile, MoreThan300000RecordsIsAnErrorAndTheFileIsLeftAlone) {
    pelvane::test::TempFolder tmp;
    fs::path file = tmp.path() / "HKPLAYER";
    { std::ofstream(file, std::ios::binary); }
    const std::uintmax_t length = 300000ull * kLen + kLen / 2;  // 300001 records by the rounding
    fs::resize_file(file, length);                              // sparse: nothing is read
    try {
        // The length alone must be enough to refuse the file, before a table of that size is built
        // or read.
        core::readLeaguePlayers(tmp.path());
        FAIL() << "no error";
    } catch (const platform::FileError& e) {
        // The message has to name both the file and the limit, so that the user can tell which
        // file is too long and why.
        EXPECT_NE(std::string(e.what()).find("HKPLAYER"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("300000"), std::string::npos) << e.what();
    }
    EXPECT_EQ(fs::file_size(file), length);
}

TEST(PlayerFile, OnePlayerReadsAndWritesByNumber) {
    pelvane::test::TempFolder tmp;
    // A differently spelt existing file is found and written in place of a new one.
    fs::path file = tmp.path() / "hkplayer";
    Bytes image = randomBytes(2 * kLen, 10);
    putFile(file, image);

    // Player 2 is read from bytes 1500 to 2999, without loading the rest of the table.
    PlayerRecord second = core::readPlayer(tmp.path(), 2);
    EXPECT_EQ(platform::packRecord(second), Bytes(image.begin() + kLen, image.end()));
    // A number past the end of the file is no error when reading: it gives a record of zeros,
    // which a caller can recognise by player number 0.
    PlayerRecord beyond = core::readPlayer(tmp.path(), 3);
    EXPECT_EQ(beyond.PlayerNumber, 0);
    EXPECT_EQ(platform::packRecord(beyond), Bytes(kLen, 0));

    second.InjuryReturnMonth = 5;
    core::writePlayer(tmp.path(), 2, second);
    second.PlayerNumber = 5;
    // The file holds two records, so writing player 5 extends it to 7500 bytes. Slots 3 and 4,
    // bytes 3000 to 5999, are filled with zeros and read as empty players.
    core::writePlayer(tmp.path(), 5, second);

    Bytes after = fileBytes(file);
    ASSERT_EQ(after.size(), 5 * kLen);
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + kLen, after.begin()));  // player 1 untouched
    // InjuryReturnMonth is byte 694 of the record, so player 2 has it at 1500 + 694 = 2194.
    EXPECT_EQ(after[kLen + 694], 5);
    EXPECT_TRUE(std::all_of(after.begin() + 2 * kLen, after.begin() + 4 * kLen,
                            [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ(platform::getI16(after.data(), 4 * kLen), 5);
    EXPECT_FALSE(fs::exists(tmp.path() / "HKPLAYER"));
}

TEST(PlayerFile, MissingFileReadsEmptyAndIsCreatedWithItsOwnSpelling) {
    pelvane::test::TempFolder tmp;
    // A missing file gives a table with element 0 only, the same as a league without players.
    EXPECT_EQ(core::readLeaguePlayers(tmp.path()).size(), 1u);
    EXPECT_EQ(core::readPlayer(tmp.path(), 1).PlayerNumber, 0);
    EXPECT_TRUE(fs::is_empty(tmp.path()));  // reading creates nothing

    PlayerRecord p = platform::unpackRecord<PlayerRecord>({});
    p.PlayerNumber = 1;
    p.FirstName = "Ilmari";
    // The same record goes to two slots although its PlayerNumber is 1: the number in each pair
    // decides the place, not the field. The batch takes pointers, so p must live until the call
    // returns.
    core::writePlayers(tmp.path(), {{1, &p}, {2, &p}});
    EXPECT_EQ(fs::file_size(tmp.path() / "HKPLAYER"), 2 * kLen);
    EXPECT_EQ(core::readPlayer(tmp.path(), 2).FirstName, "Ilmari");
}

TEST(PlayerFile, PlayerNumbersOutsideTheTableAreRefused) {
    pelvane::test::TempFolder tmp;
    Bytes image = randomBytes(kLen, 11);
    putFile(tmp.path() / "HKPLAYER", image);
    PlayerRecord p = platform::unpackRecord<PlayerRecord>({});
    // Numbers start at 1, and slot 0 would lie before the start of the file.
    EXPECT_THROW(core::writePlayer(tmp.path(), 0, p), platform::FileError);
    // 300001 is the first number over the limit; a file that long would be refused by
    // readLeaguePlayers at the next load.
    EXPECT_THROW(core::writePlayer(tmp.path(), 300001, p), platform::FileError);
    // A batch with one bad number writes nothing.
    EXPECT_THROW(core::writePlayers(tmp.path(), {{1, &p}, {300001, &p}}), platform::FileError);
    // Player 1 comes first in the batch and is valid, so the numbers must all be checked before
    // the first write. A record written early would replace these random bytes with zeros.
    EXPECT_EQ(fileBytes(tmp.path() / "HKPLAYER"), image);
}
