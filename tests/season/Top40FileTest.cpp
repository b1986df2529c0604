/*
 * Checks the lists of best performances at three levels: the bytes of one record, the merge of one
 * game into a table in memory, and the update of the file in the league folder. An entry is
 * reached by rank 1 to 40 and list 1 to 12, joined into one index, 12 * (rank - 1) + (list - 1),
 * that places its value, name, game and box file. The last fixture takes unpack, merge and pack as
 * the yardstick for the file update, so it shows that both routes agree, while the tests before it
 * pin the values themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Bytes.h"
#include "platform/FolderStore.h"
#include "platform/RecordFile.h"
#include "season/Top40File.h"
#include "support/TempFolder.h"

namespace {

using season::Top40Table;

// The patterned fill makes the bytes differ from place to place, so a field that unpacking drops
// or packing moves shows up in the final comparison, not only in the entry set here.
TEST(Top40File, OffsetsAndRoundTrip) {
    platform::Bytes record(30000, 0);
    for (std::size_t i = 0; i < record.size(); ++i) record[i] = static_cast<std::uint8_t>(i * 5 + 1);
    // n is 76, so the value lies at byte 305, the name at 3061, the game at 10641 and the box file
    // at 20241.
    const std::size_t n = 12 * (7 - 1) + (5 - 1);  // rank 7, saves
    record[0] = 22;
    platform::putF32(record.data(), 1 + 4 * n, 44.0f);
    platform::putText(record.data(), 1921 + 15 * n, 15, "Goalie");
    platform::putText(record.data(), 9121 + 20 * n, 20, "ALD vs BRA  9/5");
    platform::putText(record.data(), 18721 + 20 * n, 20, "BOX12.BOX");
    const Top40Table t = season::UnpackTop40(record);
    EXPECT_EQ(t.Marker, 22);
    EXPECT_EQ(t.at(7, 5).Value, 44.0f);
    EXPECT_EQ(t.at(7, 5).Name, "Goalie");
    EXPECT_EQ(t.at(7, 5).Game, "ALD vs BRA  9/5");
    EXPECT_EQ(t.at(7, 5).BoxFile, "BOX12.BOX");
    const platform::Bytes packed = season::PackTop40(t);
    ASSERT_EQ(packed.size(), 28321u);
    // Compares only the 28321 bytes that packing gives; the rest of the 30000 byte record is not
    // part of the table.
    EXPECT_TRUE(std::equal(packed.begin(), packed.end(), record.begin()));
}

// Abbreviations are padded on the right to three characters and the month on the left to two,
// while the day is not padded: "C" and month 1 leave four spaces between them.
TEST(Top40File, GameText) {
    EXPECT_EQ(season::Top40GameText("AAA", "BBB", 10, 15), "AAA vs BBB 10/15");
    EXPECT_EQ(season::Top40GameText("AAA", "BBB", 9, 5), "AAA vs BBB  9/5");
    EXPECT_EQ(season::Top40GameText("AB", "C", 1, 31), "AB  vs C    1/31");
}

// List 2 ranks goals. It starts full, with value 41 - rank, so a new value v belongs at rank 41 -
// v, just above the old entry that equals it.
class Top40Merge : public ::testing::Test {
public:
    // Also called again inside the test to refill list 2. It does not clear the players, so a
    // scorer set earlier stays in the game unless his slot is set again.
    void SetUp() override {
        league.Teams.resize(3);
        league.Teams[1].Abbreviation = "AAA";
        league.Teams[2].Abbreviation = "BBB";
        sides->SideTeam = {0, 1, 2};
        table.Marker = season::kTop40Marker;
        for (int r = 1; r <= 40; ++r)
            table.at(r, 2) = {static_cast<float>(41 - r), "Old", "", ""};  // 40 .. 1
    }
    // TeamNumber has to match the team of side 1, since players of another team are not offered to
    // the lists.
    void scorer(int slot, int goals) {
        auto& p = sides->SidePlayers[1][static_cast<std::size_t>(slot)];
        p.PlayerNumber = static_cast<std::int16_t>(slot);
        p.TeamNumber = 1;
        p.ShortName = "New" + std::to_string(slot);
        p.Stats[2].Goals = static_cast<std::uint8_t>(goals);
    }
    core::League league;
    std::unique_ptr<core::GameSides> sides = std::make_unique<core::GameSides>();
    // Unpacking no bytes at all gives a table whose ranks can all be reached, which SetUp relies
    // on.
    Top40Table table = season::UnpackTop40({});
};

TEST_F(Top40Merge, PlacesNewestAboveEqualsAndDropsTheFortieth) {
    struct Case {
        const char* name;
        int goals;
        int rank;
    };
    const Case cases[] = {
        {"equal to the fortieth", 1, 40}, {"equal to the first", 40, 1}, {"middle", 20, 21}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        scorer(3, c.goals);
        season::MergeTop40(table, league, *sides, 10, 15, "BOX9.BOX");
        EXPECT_EQ(table.at(c.rank, 2).Name, "New3");
        EXPECT_EQ(table.at(c.rank, 2).Game, "AAA vs BBB 10/15");
        EXPECT_EQ(table.at(c.rank, 2).BoxFile, "BOX9.BOX");
        // Looks at the neighbour below the new entry, or at rank 39 when the new entry is the last
        // one.
        EXPECT_EQ(table.at(c.rank + (c.rank < 40 ? 1 : -1), 2).Name, "Old");
        // The list stays in order and the old fortieth (value 1) is dropped to make room.
        for (int r = 2; r <= 40; ++r) EXPECT_GE(table.at(r - 1, 2).Value, table.at(r, 2).Value);
        // An entry above rank 40 pushes the old thirty-ninth, value 2, down to the end; one at
        // rank 40 replaces the old value 1 with its own 1.
        EXPECT_EQ(table.at(40, 2).Value, c.rank == 40 ? 1.0f : 2.0f);
        if (c.rank != 40) {
            EXPECT_EQ(table.at(40, 2).Name, "Old");
        }
    }
    // Two performances of one game with equal values: the later one offered stands above.
    SetUp();
    // The old 30 stands at rank 11, so both newcomers go above it and push it to 13. Slot 3 still
    // has its 20 goals from the last case, which enter further down and leave these ranks alone.
    scorer(4, 30);
    scorer(5, 30);
    season::MergeTop40(table, league, *sides, 1, 2, "BOX1.BOX");
    EXPECT_EQ(table.at(11, 2).Name, "New5");
    EXPECT_EQ(table.at(12, 2).Name, "New4");
    EXPECT_EQ(table.at(13, 2).Name, "Old");
}

// A new file's lists start with value 0 and blank texts on file, the marker 22.
TEST(Top40File, NewListsAreBlankOnFile) {
    core::League league;
    auto sides = std::make_unique<core::GameSides>();
    // The test never sets the marker itself, so the 22 checked below has to come from the unpack,
    // merge and pack calls.
    Top40Table table = season::UnpackTop40({});
    season::MergeTop40(table, league, *sides, 10, 15, "BOX1.BOX");
    const auto bytes = season::PackTop40(table);
    EXPECT_EQ(bytes[0], 22);
    const auto n = static_cast<std::size_t>(12 * 39 + 11);  // rank 40, category 12: the last entry
    EXPECT_EQ(std::string(bytes.begin() + 1921, bytes.begin() + 1921 + 15), std::string(15, ' '));
    // With n = 479 the name takes bytes 9106 to 9120, right up to the first game text at 9121.
    EXPECT_EQ(std::string(bytes.begin() + static_cast<long>(1921 + 15 * n),
                          bytes.begin() + static_cast<long>(1936 + 15 * n)),
              std::string(15, ' '));
    EXPECT_EQ(std::string(bytes.begin() + static_cast<long>(9121 + 20 * n),
                          bytes.begin() + static_cast<long>(9141 + 20 * n)),
              std::string(20, ' '));
    // The last box file name takes bytes 28301 to 28320, the end of the packed record.
    EXPECT_EQ(std::string(bytes.begin() + static_cast<long>(18721 + 20 * n),
                          bytes.begin() + static_cast<long>(18741 + 20 * n)),
              std::string(20, ' '));
}

// The file is found in any spelling and never doubled under a second name.
TEST(Top40FileUpdate, OneFileWhateverSpelling) {
    pelvane::test::TempFolder tmp;
    platform::RecordFile file(tmp.path() / "hktop40", 30000);
    // The stored record starts with 0 instead of the marker, so the 22 read back at the end shows
    // that the update puts it there.
    file.write(1, platform::Bytes{0});
    file.save();
    core::League league;
    league.LeagueFolder = tmp.path();
    league.Teams.resize(3);
    league.Teams[1].Abbreviation = "AAA";
    league.Teams[2].Abbreviation = "BBB";
    auto sides = std::make_unique<core::GameSides>();
    sides->SideTeam = {0, 1, 2};
    auto& p = sides->SidePlayers[2][1];
    p.PlayerNumber = 8;
    p.TeamNumber = 2;
    p.ShortName = "Kase";
    p.Stats[2].Saves = 31;
    season::UpdateTop40File(league, *sides, 3, 4, "BOX2.BOX");
    // An update that missed the lower-case name and made its own file would leave two entries
    // here, on a file system that tells the spellings apart.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(tmp.path())) ++files;
    EXPECT_EQ(files, 1u);
    const Top40Table t = season::ReadTop40File(tmp.path());
    EXPECT_EQ(t.Marker, 22);
    EXPECT_EQ(t.at(1, 5).Value, 31.0f);
    EXPECT_EQ(t.at(1, 5).Name, "Kase");
    // The player's own team comes first, even though he plays on side 2.
    EXPECT_EQ(t.at(1, 5).Game, "BBB vs AAA  3/4");
}

// The file's update gives the bytes of the table's route (decode, merge, pack), whatever the file
// held: full lists with ties, texts padded with zeros or led by spaces, bytes past the record, a
// file without the marker, a short or missing one; in a posting's store or not. A file the game
// leaves as it was is not written again.
class Top40FileBytes : public ::testing::Test {
public:
    void SetUp() override {
        league.LeagueFolder = tmp.path();
        league.Teams.resize(3);
        league.Teams[1].Abbreviation = "AAA";
        league.Teams[2].Abbreviation = "BB";
        sides->SideTeam = {0, 1, 2};
    }
    // Lists full from rank 1 to 40 with runs of equal values; the unused lists hold other bytes.
    static platform::Bytes fullLists(std::size_t length) {
        platform::Bytes b(length, 0);
        // Letters 'a' to 'w' are neither zeros nor spaces, so any blanking of the lists left
        // unfilled below would change the bytes.
        for (std::size_t i = 0; i < length; ++i) b[i] = static_cast<std::uint8_t>('a' + i % 23);
        b[0] = season::kTop40Marker;
        for (int r = 1; r <= 40; ++r)
            for (int c = 1; c <= 10; ++c) {
                const auto n = static_cast<std::size_t>(12 * (r - 1) + (c - 1));
                // Integer division gives runs of three: in list 2 rank 1 holds 13 + 2 = 15, ranks
                // 2 to 4 hold 14 and ranks 38 to 40 hold 2. Nine goals therefore meet equals at
                // ranks 17 to 19.
                platform::putF32(b.data(), 1 + 4 * n, static_cast<float>((40 - r) / 3 + c % 3));
                const std::string name = "P" + std::to_string(c) + "-" + std::to_string(r);
                if (r % 7 == 0) {
                    std::memset(b.data() + 1921 + 15 * n, 0, 15);  // a field never written
                    std::memcpy(b.data() + 1921 + 15 * n, name.data(), name.size());
                } else {
                    // Ranks divisible by 5 get a leading space, except 35, which the branch for
                    // multiples of 7 has already taken.
                    platform::putText(b.data(), 1921 + 15 * n, 15, r % 5 == 0 ? " " + name : name);
                }
                platform::putText(b.data(), 9121 + 20 * n, 20, "AAA vs BB   1/" + std::to_string(r));
                platform::putText(b.data(), 18721 + 20 * n, 20, "BOX" + std::to_string(r % 9) + ".BOX");
            }
        return b;
    }
    // The team is passed apart from the side so that a player can be listed on a side he does not
    // belong to.
    core::PlayerRecord& player(std::size_t side, std::size_t slot, int team) {
        auto& p = sides->SidePlayers[side][slot];
        p.PlayerNumber = static_cast<std::int16_t>(10 * side + slot);
        p.TeamNumber = static_cast<std::int16_t>(team);
        p.ShortName = "N" + std::to_string(side) + "." + std::to_string(slot);
        return p;
    }
    // Performances at the top, amid equal values, at the fortieth and below it, of both sides.
    void playGame() {
        auto& a = player(1, 1, 1);
        a.Stats[2].Goals = 9;
        a.Stats[2].Assists = 4;
        a.Stats[2].Hits = 5;
        auto& b = player(1, 2, 1);
        b.Stats[2].Goals = 6;
        b.Stats[2].PenaltyMinutes = 7;
        b.Stats[2].Takeaways = 1;
        player(1, 4, 1);                // nothing in any list
        auto& other = player(1, 5, 2);  // not of the side's team: never offered
        other.Stats[2].Goals = 50;
        auto& g = player(2, 1, 2);
        // Twenty characters for a field of 15, so both routes have to shorten the name in the same
        // way.
        g.ShortName = "Goalkeeper Long Name";
        g.Stats[2].Saves = 12;
        g.GreatSaves[core::PlayerRecord::pairIndex(3)] = 3;
        auto& d = player(2, 3, 2);
        d.Stats[2].BlockedShots = 13;
        d.Stats[2].Giveaways = 2;
        d.Stats[2].Assists = 6;
    }
    // Reads this exact spelling, so when no file existed the update has to create it under this
    // name.
    platform::Bytes fileBytes() { return platform::readDiskFile(tmp.path() / "HkTop40"); }
    pelvane::test::TempFolder tmp;
    core::League league;
    std::unique_ptr<core::GameSides> sides = std::make_unique<core::GameSides>();
};

TEST_F(Top40FileBytes, WritesWhatTheTableRouteWrites) {
    struct Case {
        const char* name;
        bool exists;
        platform::Bytes bytes;
        bool play;
    };
    const platform::Bytes full = fullLists(30000);
    platform::Bytes unmarked = full;
    unmarked[0] = 0;
    // The 9000 byte file ends inside the name of rank 40 in list 4: all values survive, but the
    // last names and all game and box file texts are missing.
    const Case cases[] = {
        {"full lists and bytes past the record", true, fullLists(30017), true},
        {"no marker", true, unmarked, true},
        {"shorter than the record", true, platform::Bytes(full.begin(), full.begin() + 9000), true},
        {"missing", false, {}, true},
        {"nobody enters", true, fullLists(28321), false},
    };
    for (const bool inStore : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (inStore ? ", in a posting's store" : ""));
            SetUp();
            const auto path = tmp.path() / "HkTop40";
            // The folder is shared by all cases, so the file of the previous one has to go, above
            // all for the case without a file.
            std::filesystem::remove(path);
            if (c.exists) platform::writeFileAtomic(path, c.bytes);
            *sides = core::GameSides{};
            // The assignment above cleared the players and also the side teams that SetUp had
            // filled in.
            sides->SideTeam = {0, 1, 2};
            if (c.play) playGame();
            // Taken after the case's file is in place and before the update, so a difference later
            // can only come from the update.
            const platform::DiskStamp stamp = platform::diskStamp(path);

            platform::Bytes record = c.bytes;
            record.resize(30000, 0);
            Top40Table table = season::UnpackTop40(record);
            season::MergeTop40(table, league, *sides, 11, 3, "BOX77.BOX");
            // Bytes past 28321 are expected to stay as they were, while a short or missing file is
            // expected to grow to 28321, not to the 30000 used for decoding.
            platform::Bytes expected = c.bytes;
            if (expected.size() < 28321) expected.resize(28321);
            const platform::Bytes packed = season::PackTop40(table);
            std::copy(packed.begin(), packed.end(), expected.begin());

            if (inStore) {
                // The update is not handed the transaction and has to work with it through the
                // folder alone; the bytes are read back only after the commit.
                platform::FolderTransaction posting(tmp.path());
                season::UpdateTop40File(league, *sides, 11, 3, "BOX77.BOX");
                posting.commit();
            } else {
                season::UpdateTop40File(league, *sides, 11, 3, "BOX77.BOX");
            }
            const platform::Bytes got = fileBytes();
            // Has to stop the test on a difference, because the comparison below reads as many
            // expected bytes as the file has.
            ASSERT_EQ(got.size(), expected.size());
            const auto differ = std::mismatch(got.begin(), got.end(), expected.begin());
            // Comparing positions reports the offset of the first difference instead of printing
            // both files.
            EXPECT_EQ(differ.first - got.begin(), got.end() - got.begin()) << "first byte that differs";
            // Together with the equal bytes above, an untouched file means that unpacking and
            // packing give back its own bytes, zero padding and leading spaces included.
            if (!c.play) {
                EXPECT_EQ(platform::diskStamp(path), stamp);
            }
        }
}

}  // namespace
