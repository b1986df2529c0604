// The encyclopedia's slot files: names, counting, the byte layout of history records, appending,
// rewriting in place, and files that are missing or cannot be written.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/records/HistoryFiles.h"
#include "platform/Bytes.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using namespace core;

namespace {

// Slot n is stored at index n - 1, and the first slot carries no number: slot 1 is
// "HKencyclopedia", slot 2 is "HKencyclopedia2".
std::array<std::string, kHistorySlotCount> slotNames() {
    std::array<std::string, kHistorySlotCount> names;
    for (int n = 1; n <= kHistorySlotCount; ++n)
        names[static_cast<std::size_t>(n - 1)] =
            n == 1 ? "HKencyclopedia" : "HKencyclopedia" + std::to_string(n);
    return names;
}

PlayerRecord playerSeason(const std::string& last, int team, int year) {
    PlayerRecord r;
    // Decoding from zero bytes gives the record a defined starting state, so fields not set below
    // do not hold leftovers that would reach the file.
    unpackPlayerInto(r, nullptr, 0);
    r.PlayerNumber = 7;
    r.TeamNumber = static_cast<std::int16_t>(team);
    r.FirstName = "Ari";
    r.LastName = last;
    // At most five letters are taken, so "Korhonen" gives "Korho" and a shorter name is used
    // whole.
    r.ShortName = last.substr(0, 5);
    r.BaseYear = static_cast<std::int16_t>(year);
    r.Age = 24;
    r.PlaysGoal = 0;
    r.stats(1).GamesPlayed = 80;
    r.stats(2).Goals = 31;
    r.stats(2).PenaltyMinutes = 412;
    r.stats(2).IceSeconds = 98765;
    // The leading blank is deliberate: the layout test expects it in the file's bytes but not in
    // the field after reading.
    r.SeasonTeamAbbreviation = " FA";
    r.StatsKindFlag = "P";
    return r;
}

TeamRecord teamSeason(const std::string& city, int year) {
    // Starts from an empty record for the same reason as the player helper; the tests then change
    // only the fields they are about.
    TeamRecord t = platform::unpackRecord<TeamRecord>({});
    t.Active = 1;
    t.City = city;
    t.Nickname = "Gulls";
    t.Abbreviation = "HLX";
    t.SeasonYear = static_cast<std::int16_t>(year);
    t.TeamKind = "P";
    t.AlsoKnownAs = {"OLD", "OLX", ""};
    t.EncyclopediaTeamFlag = kHistoryMark;
    return t;
}

// Makes a file of exactly n equal bytes, for tests where the size matters more than the content.
void writeBytes(const fs::path& file, std::size_t n, std::uint8_t fill = 0) {
    platform::writeFileAtomic(file, platform::Bytes(n, fill));
}

}  // namespace

TEST(HistoryFilesTest, SlotFilesAreBareNamesInTheFolderAnyCase) {
    pelvane::test::TempFolder tmp;
    auto names = slotNames();

    const auto first = historySlotFiles(tmp.path(), 1, names);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->PlayerFile, tmp.path() / "HKencyclopedia");
    EXPECT_EQ(first->TeamFile, tmp.path() / "HKencyclopedia-Team");
    EXPECT_FALSE(fs::exists(first->PlayerFile)) << "naming a slot creates nothing";

    // Existing files are found whatever the case of the stored name or the file's own spelling.
    writeBytes(tmp.path() / "MYSLOT", 1500);
    writeBytes(tmp.path() / "MYSLOT-TEAM", 1480);
    // Slot 3 reads index 2. The stored name has blanks around it and the wrong case, yet the
    // returned paths must carry the spelling found on disk.
    names[2] = "  myslot  ";
    const auto third = historySlotFiles(tmp.path(), 3, names);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->PlayerFile, tmp.path() / "MYSLOT");
    EXPECT_EQ(third->TeamFile, tmp.path() / "MYSLOT-TEAM");

    // No slot outside 1..10 and no name that is empty or could lead out of the folder.
    struct Case {
        int slot;
        const char* name;
    } refused[] = {{0, "HKencyclopedia"},
                   {11, "HKencyclopedia"},
                   {4, "   "},
                   {4, "../escape"},
                   {4, "sub/dir"},
                   {4, "a\\b"},
                   {4, ".."},
                   {4, "/etc/passwd"}};
    for (const Case& c : refused) {
        auto n = slotNames();
        // Slots 0 and 11 would index outside the array, so their names stay valid and the slot
        // number alone has to cause the refusal.
        if (c.slot >= 1 && c.slot <= 10) n[static_cast<std::size_t>(c.slot - 1)] = c.name;
        EXPECT_FALSE(historySlotFiles(tmp.path(), c.slot, n)) << c.slot << " '" << c.name << "'";
    }
}

// Records are 1500 bytes apart, and a remainder of 750 or more counts as one more: 2249 bytes give
// 1 record, 2250 give 2. This is what lets a team file of 1480 bytes, which lacks its last 20,
// count as one full record.
TEST(HistoryFilesTest, RecordCountRoundsHalfARecordUp) {
    struct Case {
        std::uintmax_t bytes;
        std::size_t records;
    } cases[] = {{0, 0},    {749, 0},  {750, 1},  {1480, 1}, {1500, 1},
                 {2249, 1}, {2250, 2}, {2980, 2}, {3000, 2}};
    for (const Case& c : cases) EXPECT_EQ(historyRecordCount(c.bytes), c.records) << c.bytes;

    // Readers count the same way, a short last record read zero-filled.
    pelvane::test::TempFolder tmp;
    // Half a record is the smallest file that still yields one. The last name lies inside the
    // written half and is all 'A', while raw[750] is the first byte past the file's end and must
    // be zero.
    writeBytes(tmp.path() / "p", 750, 0x41);
    const auto players = readPlayerHistory(tmp.path() / "p");
    ASSERT_EQ(players.Seasons.size(), 1u);
    EXPECT_EQ(players.Seasons[0].LastName, "AAAAAAAAAAAAAAA");
    EXPECT_EQ(players.Seasons[0].raw[750], 0);
    // One full step of 1500 plus a last team season of 1480 bytes.
    writeBytes(tmp.path() / "t", 2980);
    EXPECT_EQ(readTeamHistory(tmp.path() / "t").Seasons.size(), 2u);
    writeBytes(tmp.path() / "short", 749);
    EXPECT_TRUE(readPlayerHistory(tmp.path() / "short").Seasons.empty());
}

// Pins the byte offsets, counted from zero within a record. Expected values are read from the raw
// file rather than through the history reader, since a wrong offset shared by reader and writer
// would cancel out in a round trip.
TEST(HistoryFilesTest, PlayerSeasonFieldsSitAtTheirOffsets) {
    pelvane::test::TempFolder tmp;
    const fs::path file = tmp.path() / "Slot";
    PlayerRecord r = playerSeason("Korhonen", 1001, 1995);
    r.PlaysGoal = 1;
    setHistoryPlayoffMark(r, kHistoryMark);
    setHistoryDraftMark(r, kHistoryMark);
    PlayerRecord second = playerSeason("Second", 12, 1996);
    // The result is the number, counted from 1, of the first record added: 1 here, although two
    // seasons are written.
    ASSERT_EQ(appendPlayerSeasons(file, {r, second}), 1u);

    const platform::Bytes b = platform::readWholeFile(file);
    ASSERT_EQ(b.size(), 3000u);
    EXPECT_EQ(platform::getI16(b.data(), 0), 7);
    EXPECT_EQ(platform::getI16(b.data(), 2), 1001);
    EXPECT_EQ(platform::getText(b.data(), 5, 15), "Ari");
    EXPECT_EQ(platform::getText(b.data(), 20, 15), "Korhonen");
    EXPECT_EQ(platform::getText(b.data(), 35, 15), "Korho");
    // "Korhonen" fills 8 of the 15 bytes that start at 20, so byte 28 is the first one of padding.
    EXPECT_EQ(b[20 + 8], ' ') << "texts are padded with spaces";
    EXPECT_EQ(platform::getI16(b.data(), 50), 1995);
    EXPECT_EQ(b[53], 24);
    // Both marks were set to the same value and sit side by side. The second season was left
    // unmarked, so its byte at 1500 + 72 is checked to be 0 further down.
    EXPECT_EQ(b[72], 99);
    EXPECT_EQ(b[73], 99);
    EXPECT_EQ(b[87], 1);
    EXPECT_EQ(b[146 + 0], 80) << "kind-1 games played";
    EXPECT_EQ(b[204 + 2], 31) << "kind-2 goals";
    EXPECT_EQ(platform::getI16(b.data(), 204 + 7), 412) << "kind-2 penalty minutes";
    // 98765 does not fit in 16 bits, so this value proves that the field is stored four bytes
    // wide.
    EXPECT_EQ(platform::getI32(b.data(), 204 + 9), 98765) << "kind-2 time on ice";
    EXPECT_EQ(std::string(b.begin() + 698, b.begin() + 701), " FA") << "kept as the adder stores it";
    EXPECT_EQ(b[702], 'P');
    // The second season starts at 1500.
    EXPECT_EQ(platform::getI16(b.data(), 1500 + 2), 12);
    EXPECT_EQ(platform::getText(b.data(), 1520, 15), "Second");
    EXPECT_EQ(b[1500 + 72], 0);

    // Round trip: read back equal, and written again byte-identical.
    const auto back = readPlayerHistory(file);
    EXPECT_FALSE(back.Missing);
    ASSERT_EQ(back.Seasons.size(), 2u);
    EXPECT_EQ(historyPlayoffMark(back.Seasons[0]), 99);
    EXPECT_EQ(historyDraftMark(back.Seasons[0]), 99);
    EXPECT_EQ(historyDraftMark(back.Seasons[1]), 0);
    EXPECT_EQ(back.Seasons[0].LastName, "Korhonen");
    EXPECT_EQ(back.Seasons[0].SeasonTeamAbbreviation, "FA") << "readers see it trimmed";
    EXPECT_EQ(back.Seasons[1].BaseYear, 1996);
    const fs::path copy = tmp.path() / "Copy";
    // The abbreviation now reads "FA", yet the copy must hold " FA" again, because the whole files
    // are compared. Reading and writing back must not lose the blank.
    appendPlayerSeasons(copy, back.Seasons);
    EXPECT_EQ(platform::readWholeFile(copy), b);

    // The streaming reader and the single-record reader see the same records.
    std::vector<std::string> streamed;
    // The callback gets record numbers counted from 1, which the digit put before the name makes
    // visible.
    EXPECT_TRUE(forEachPlayerSeason(file, [&](std::size_t n, const PlayerRecord& p) {
        streamed.push_back(std::to_string(n) + p.LastName);
    }));
    EXPECT_EQ(streamed, (std::vector<std::string>{"1Korhonen", "2Second"}));
    ASSERT_TRUE(readPlayerSeason(file, 2));
    EXPECT_EQ(readPlayerSeason(file, 2)->LastName, "Second");
    // Two records exist, so 3 is past the end and 0 lies before the first; both give an empty
    // result instead of throwing.
    EXPECT_FALSE(readPlayerSeason(file, 3));
    EXPECT_FALSE(readPlayerSeason(file, 0));
}

TEST(HistoryFilesTest, TeamSeasonsLeaveTheirFillerAndAppendAfterIt) {
    pelvane::test::TempFolder tmp;
    const fs::path file = tmp.path() / "Slot-Team";
    ASSERT_EQ(appendTeamSeasons(file, {teamSeason("Halden", 1995)}), 1u);
    platform::Bytes b = platform::readWholeFile(file);
    ASSERT_EQ(b.size(), 1480u) << "a file ending with a team season ends after its 1480 bytes";
    EXPECT_EQ(platform::getI16(b.data(), 0), 1);
    EXPECT_EQ(platform::getText(b.data(), 2, 20), "Halden");
    EXPECT_EQ(platform::getText(b.data(), 22, 20), "Gulls");
    EXPECT_EQ(platform::getText(b.data(), 62, 3), "HLX");
    EXPECT_EQ(platform::getI16(b.data(), 73), 1995);
    EXPECT_EQ(b[75], 'P');
    EXPECT_EQ(platform::getText(b.data(), 855, 3), "OLD");
    EXPECT_EQ(platform::getText(b.data(), 858, 3), "OLX");
    EXPECT_EQ(b[983], 99);

    // The next season goes to record 2 at 1500; the 20 filler bytes between read as zeros.
    ASSERT_EQ(appendTeamSeasons(file, {teamSeason("Varby", 1996)}), 2u);
    b = platform::readWholeFile(file);
    ASSERT_EQ(b.size(), 2980u);
    for (std::size_t i = 1480; i < 1500; ++i) EXPECT_EQ(b[i], 0) << i;
    EXPECT_EQ(platform::getText(b.data(), 1502, 20), "Varby");

    const auto back = readTeamHistory(file);
    ASSERT_EQ(back.Seasons.size(), 2u);
    EXPECT_EQ(back.Seasons[1].SeasonYear, 1996);
    EXPECT_EQ(back.Seasons[0].AlsoKnownAs[1], "OLX");
    const fs::path copy = tmp.path() / "Copy-Team";
    // Writing both seasons in one call must produce the same bytes as the two separate appends
    // above.
    appendTeamSeasons(copy, back.Seasons);
    EXPECT_EQ(platform::readWholeFile(copy), b);
}

TEST(HistoryFilesTest, DeletingRewritesOneRecordInPlace) {
    pelvane::test::TempFolder tmp;
    const fs::path players = tmp.path() / "Slot";
    const fs::path teams = tmp.path() / "Slot-Team";
    appendPlayerSeasons(players, {playerSeason("One", 3, 1995), playerSeason("Two", 4, 1995)});
    appendTeamSeasons(teams, {teamSeason("Halden", 1995), teamSeason("Varby", 1995)});
    // Bytes of the team file's filler that no team record covers keep what they held.
    platform::Bytes tb = platform::readWholeFile(teams);
    // Byte 1490 lies in the gap between the first record's end at 1480 and the second's start at
    // 1500, so a rewrite that clears the gap would show up.
    tb[1490] = 0x5A;
    platform::writeFileAtomic(teams, tb);

    // Index 1 in the list is record 2 in the file; the rewrite call below takes the record number.
    PlayerRecord gone = readPlayerHistory(players).Seasons[1];
    gone.TeamNumber = 0;
    const platform::Bytes before = platform::readWholeFile(players);
    rewritePlayerSeason(players, 2, gone);
    platform::Bytes after = platform::readWholeFile(players);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(platform::getI16(after.data(), 1502), 0);
    // The second record's team number occupies bytes 1502 and 1503. Putting the old two bytes back
    // lets one comparison of the whole file prove that nothing else moved.
    after[1502] = before[1502];
    after[1503] = before[1503];
    EXPECT_EQ(after, before) << "only the team number changed";

    TeamRecord closed = readTeamHistory(teams).Seasons[0];
    closed.Active = 0;
    rewriteTeamSeason(teams, 1, closed);
    const platform::Bytes tafter = platform::readWholeFile(teams);
    EXPECT_EQ(platform::getI16(tafter.data(), 0), 0);
    EXPECT_EQ(tafter[1490], 0x5A);
    EXPECT_EQ(tafter.size(), tb.size());

    // A record past the end is refused and nothing is written.
    EXPECT_THROW(rewritePlayerSeason(players, 3, gone), std::out_of_range);
    EXPECT_THROW(rewriteTeamSeason(teams, 0, closed), std::out_of_range);
    EXPECT_EQ(platform::readWholeFile(players).size(), 3000u);
    // The season is still stored in the file, but team number 0 takes it out of the listed ones.
    EXPECT_FALSE(isListedPlayerSeason(readPlayerHistory(players).Seasons[1]));
}

TEST(HistoryFilesTest, MissingFilesAreReportedNotCreated) {
    pelvane::test::TempFolder tmp;
    const auto files = historySlotFiles(tmp.path(), 1, slotNames());
    ASSERT_TRUE(files);
    const auto players = readPlayerHistory(files->PlayerFile);
    const auto teams = readTeamHistory(files->TeamFile);
    EXPECT_TRUE(players.Missing);
    EXPECT_TRUE(teams.Missing);
    EXPECT_TRUE(players.Seasons.empty());
    // The callback fails the test if it is called at all; false is how the streaming reader
    // reports the missing file.
    EXPECT_FALSE(forEachPlayerSeason(files->PlayerFile, [](std::size_t, const PlayerRecord&) { FAIL(); }));
    EXPECT_FALSE(readPlayerSeason(files->PlayerFile, 1));
    EXPECT_FALSE(fs::exists(files->PlayerFile));
    EXPECT_FALSE(fs::exists(files->TeamFile));
    // Unlike an append, which creates its file, a rewrite needs an existing record, so a missing
    // file is refused like a number past the end.
    EXPECT_THROW(rewritePlayerSeason(files->PlayerFile, 1, playerSeason("X", 1, 1995)), std::out_of_range);
    EXPECT_FALSE(fs::exists(files->PlayerFile));

    // A write into a folder that is not there fails and makes no folder.
    const fs::path nowhere = tmp.path() / "no-such-folder" / "Slot";
    EXPECT_THROW(appendPlayerSeasons(nowhere, {playerSeason("X", 1, 1995)}), platform::FileError);
    EXPECT_FALSE(fs::exists(nowhere.parent_path()));
}

// Rows sit on both sides of the limits. Player seasons are listed for teams 1 to 288 and count
// only if the year is also within 1920 to 2100, so team 5 in 1919 is listed but not counted.
// Active team seasons count from 1880 to 2100.
TEST(HistoryFilesTest, OnlyTeamSeasonsOfValidYearsCount) {
    struct Case {
        int team, year;
        bool listed, counted;
    } players[] = {{1, 1995, true, true},      {288, 1995, true, true},    {0, 1995, false, false},
                   {289, 1995, false, false},  {777, 1995, false, false},  {999, 1995, false, false},
                   {1001, 1995, false, false}, {1288, 1995, false, false}, {5, 1919, true, false},
                   {5, 1920, true, true},      {5, 2100, true, true},      {5, 2101, true, false}};
    for (const Case& c : players) {
        const PlayerRecord r = playerSeason("P", c.team, c.year);
        EXPECT_EQ(isListedPlayerSeason(r), c.listed) << c.team << " " << c.year;
        EXPECT_EQ(countsAsPlayerSeason(r), c.counted) << c.team << " " << c.year;
    }
    struct TeamCase {
        int active, year;
        bool counted;
    } teams[] = {{1, 1880, true}, {1, 1879, false}, {1, 2100, true}, {1, 2101, false}, {0, 1995, false}};
    for (const TeamCase& c : teams) {
        TeamRecord t = teamSeason("T", c.year);
        // The helper makes an active team, so the flag is replaced here; the row with 0 and the
        // valid year 1995 shows that inactivity alone is enough to exclude a season.
        t.Active = static_cast<std::int16_t>(c.active);
        EXPECT_EQ(countsAsTeamSeason(t), c.counted) << c.active << " " << c.year;
    }
}
