// The encyclopedia's name index: birth years, name keys built once, the chosen slot's file.
#include <gtest/gtest.h>

#include "core/league/CareerIndex.h"
#include "core/records/PlayerRecord.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tests/support/TempFolder.h"

namespace {

// Unpacking an empty byte list gives the record to start from, and the four fields these tests
// depend on are then set. The int arguments are narrowed to the record's own types, so an age must
// stay within 0..255.
core::PlayerRecord season(const std::string& first, const std::string& last, int year, int age) {
    core::PlayerRecord r = platform::unpackRecord<core::PlayerRecord>({});
    r.FirstName = first;
    r.LastName = last;
    r.BaseYear = static_cast<std::int16_t>(year);
    r.Age = static_cast<std::uint8_t>(age);
    return r;
}

void write(const std::filesystem::path& file, const std::vector<core::PlayerRecord>& records) {
    platform::RecordFile f(file, core::PlayerRecord::kLength);
    // Record numbers start at 1 and the vector at 0, so record n takes element n - 1.
    for (std::size_t n = 1; n <= records.size(); ++n) f.write(n, platform::packRecord(records[n - 1]));
    f.save();
}

}  // namespace

TEST(CareerIndex, BirthYearsAndNameKeysBuiltOnce) {
    pelvane::test::TempFolder folder;
    const std::array<std::string, 10> slots{"First.dat", "Ency Two.dat"};
    // Slots count from 1: slot 2 picks the second name.
    const std::filesystem::path file = core::CareerPlayerFile(folder.path(), 2, slots);
    ASSERT_EQ(file, folder.path() / "Ency Two.dat");
    write(file, {season("Ab   ", "Cd  ", 2015, 27), season("ole", "berg", 2016, 30)});

    core::CareerSnapshots snap;
    core::LoadCareerSnapshots(snap, file);
    ASSERT_EQ(snap.Index.Entries.size(), 2u);
    // Base year less age: 2015 - 27 = 1988.
    EXPECT_EQ(snap.Index.Entries[0].BirthYear, 1988);
    EXPECT_EQ(snap.Index.Entries[1].FirstName, "OLE");
    // A key is both names without their padding, in capitals and run together: "Ab   " and "Cd  "
    // give "ABCD".
    EXPECT_EQ(snap.NameKeys, (std::vector<std::string>{"ABCD", "OLEBERG"}));

    // A second load rebuilds the index but keeps the keys until they are asked for again.
    write(file, {season("Ab", "Cd", 2015, 27), season("ole", "berg", 2016, 30), season("X", "Y", 2020, 20)});
    core::LoadCareerSnapshots(snap, file);
    EXPECT_EQ(snap.Index.Entries.size(), 3u);
    EXPECT_EQ(snap.NameKeys.size(), 2u);
    // Clearing this flag asks for new keys; while it was set, they stayed at two although the
    // index had grown to three.
    snap.NameKeysLoaded = false;
    core::LoadCareerSnapshots(snap, file);
    EXPECT_EQ(snap.NameKeys.size(), 3u);
}

TEST(CareerIndex, BadSlotsAndMissingFilesGiveAnEmptyIndex) {
    pelvane::test::TempFolder folder;
    const std::array<std::string, 10> slots{"One.dat", "  ", "../up.dat"};
    // 0 and 11 lie outside the ten slots, 2 holds only blanks, and 3 would step out of the folder.
    for (int slot : {0, 2, 3, 11})
        EXPECT_TRUE(core::CareerPlayerFile(folder.path(), slot, slots).empty()) << slot;
    core::CareerSnapshots snap;
    core::LoadCareerSnapshots(snap, core::CareerPlayerFile(folder.path(), 1, slots));
    EXPECT_TRUE(snap.Index.Entries.empty());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "One.dat"));  // nothing is created
}
