// The records book "HkRecords", the draft files and the address book.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/records/AddressBook.h"
#include "core/records/DraftFiles.h"
#include "core/records/RecordsBook.h"
#include "platform/RecordFile.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using pelvane::test::TempFolder;
using platform::Bytes;

namespace {

// The i / 251 term stops the data from repeating every 256 bytes. With seed 5, byte 0 is 5 and
// byte 256 is 6, so a block written back to the wrong place shows up in a comparison.
Bytes pattern(std::size_t n, int seed) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>((i * 37 + i / 251 + seed) & 0xff);
    return b;
}

void put(const fs::path& p, const Bytes& b) { platform::writeFileAtomic(p, b); }
Bytes get(const fs::path& p) { return platform::readWholeFile(p); }

// Runs `call`, which must throw a FileError whose message names `name`.
template <class F>
void expectErrorNaming(F call, const std::string& name) {
    try {
        call();
        ADD_FAILURE() << "no error for " << name;
    } catch (const platform::FileError& e) {
        EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
}

}  // namespace

// ---- records book ----

TEST(RecordsBookFile, FieldOffsetsAndRecordNumbers) {
    TempFolder dir;
    fs::path folder = dir.path();
    core::RecordsBook book = core::LoadRecords(folder, dir.path());
    auto& r = book.Record(3, 3);  // record (3 - 1) * 2 + 3 = 7, at byte 1800
    r.RecordValues[1] = 0x0102;
    r.RecordHolders[0] = "J. Sample";
    r.RecordTeams[4] = "ABC";
    r.RecordOpponents[0] = "XY";
    r.RecordSeasons[4] = "2024";
    core::SaveRecords(folder, book);

    Bytes f = get(dir.path() / "HkRecords");
    // Record n starts at (n - 1) * 300, so record 801 starts at byte 240000 and its 200 bytes of
    // fields end the file at 240200.
    ASSERT_EQ(f.size(), 800u * 300 + 200);                          // records 2..801, the last one 200 bytes
    for (std::size_t i = 0; i < 300; ++i) ASSERT_EQ(f[i], 0) << i;  // record 1 never written
    const std::size_t at = 1800;
    EXPECT_EQ(f[at + 2], 0x02);
    EXPECT_EQ(f[at + 3], 0x01);
    // Text is padded with spaces to its field width: 20 for a holder, 3 for a team or opponent, 12
    // for a season. The last season starts at 140 + 4 * 12 = 188 and closes the 200 bytes.
    EXPECT_EQ(std::string(f.begin() + at + 10, f.begin() + at + 30), "J. Sample           ");
    EXPECT_EQ(std::string(f.begin() + at + 122, f.begin() + at + 125), "ABC");
    EXPECT_EQ(std::string(f.begin() + at + 125, f.begin() + at + 128), "XY ");
    EXPECT_EQ(std::string(f.begin() + at + 188, f.begin() + at + 200), "2024        ");
    EXPECT_EQ(f[at + 200], 0);  // the rest of the slot is not written
    // (400 - 1) * 2 + 3 = 801 is the highest record number. The range checks below matter because
    // the formula alone would turn (1, 4) into 4, which is the number of (2, 2).
    EXPECT_EQ(core::RecordsBook::RecordNumber(400, 3), 801u);
    EXPECT_THROW(book.Record(1, 4), std::out_of_range);
    EXPECT_THROW(book.Record(401, 2), std::out_of_range);

    int named = 0;
    for (const auto& n : core::RecordCategoryNames()) named += n.empty() ? 0 : 1;
    EXPECT_EQ(named, 45);
    EXPECT_EQ(core::RecordCategoryNames()[35], "Penalties Killed");
    EXPECT_EQ(core::RecordCategoryNames()[59], "Goals Allowed Per Game");
}

TEST(RecordsBookFile, WritesBackByteIdenticalAndFoldersStaySeparate) {
    TempFolder league, allLeagues;
    // The pattern also fills record 1 and the 100 spare bytes between records, so an identical
    // file proves that a save keeps bytes outside the fields.
    Bytes image = pattern(800 * 300 + 200, 5);
    put(league.path() / "HkRecords", image);
    fs::path folder;  // empty: the league folder
    // LoadRecords replaces an empty folder argument with the league folder, and the save below
    // relies on that value.
    core::RecordsBook book = core::LoadRecords(folder, league.path());
    EXPECT_EQ(folder, league.path());
    core::SaveRecords(folder, book);
    EXPECT_EQ(get(league.path() / "HkRecords"), image);

    fs::path other = allLeagues.path();
    core::RecordsBook all = core::LoadRecords(other, league.path());
    // The chosen folder has no records file yet, so the book starts at zero and does not fall back
    // to the league's file, where this value is not zero.
    EXPECT_EQ(all.Record(1, 2).RecordValues[0], 0);
    all.Record(1, 2).RecordValues[0] = 9;
    core::SaveRecords(other, all);
    EXPECT_EQ(get(league.path() / "HkRecords"), image);
    EXPECT_EQ(core::LoadRecords(other, league.path()).Record(1, 2).RecordValues[0], 9);
}

TEST(RecordsBookFile, ErrorsNameTheFileAndChangeNothing) {
    TempFolder dir;
    // A directory under the file's name makes both reading and writing fail. The last check on it
    // shows that the failed save did not replace it.
    fs::create_directory(dir.path() / "HkRecords");
    fs::path folder = dir.path();
    expectErrorNaming([&] { core::LoadRecords(folder, dir.path()); }, "HkRecords");
    expectErrorNaming([&] { core::SaveRecords(folder, core::RecordsBook{}); }, "HkRecords");
    EXPECT_TRUE(fs::is_directory(dir.path() / "HkRecords"));

    // A save with no folder chosen never writes into the current directory.
    expectErrorNaming([&] { core::SaveRecords(fs::path{}, core::RecordsBook{}); }, "HkRecords");
}

// ---- draft files ----

TEST(DraftFilesTest, EmptyLeagueSaveLengthsAndFieldOffsets) {
    TempFolder dir;
    core::DraftFiles d = core::LoadDraftFiles(dir.path());
    EXPECT_TRUE(fs::exists(dir.path() / "DraftLog"));
    EXPECT_TRUE(fs::exists(dir.path() / "DraftRegister"));
    d.DraftLogHeader.DraftMode = 2;
    d.DraftLogHeader.RoundCount = 35;
    d.DraftLogHeader.PauseChoice = 3;
    d.DraftLogHeader.AgentDisplayChoice = 1;
    d.DraftLogHeader.DraftGMType[288] = 1;
    d.DraftLogHeader.Preference(1, 1) = 7;
    // Each preference row holds 288 entries and the first starts at byte 299, so entry 288 of row
    // 3 is at 298 + 2 * 288 + 288 = 1162.
    d.DraftLogHeader.Preference(3, 288) = 10;
    d.DraftLogPicks.ManualPickTeam[0] = 12;
    d.DraftLogPicks.ManualPickPlayer[7999] = 0x0304;
    // The first index runs fastest: RegisterByte(i, j) lies at (i - 1) + 35 * (j - 1), which puts
    // (35, 255) at 8924. The 16-bit team entries follow from 8925 in the same order, the last one
    // ending at 29084.
    d.DraftRegister.RegisterByte(35, 255) = 200;
    d.DraftRegister.RegisterByte(2, 1) = 9;
    d.DraftRegister.RegisterTeamEntry(3, 2) = 0x0506;
    d.DraftRegister.RegisterTeamEntry(35, 288) = -1;
    core::SaveDraftFiles(dir.path(), d);

    Bytes log = get(dir.path() / "DraftLog");
    Bytes reg = get(dir.path() / "DraftRegister");
    // The log is two records of 32000 bytes: the header, then the picks, where 8000 two-byte teams
    // come before 8000 two-byte players.
    ASSERT_EQ(log.size(), 64000u);
    ASSERT_EQ(reg.size(), 29085u);
    EXPECT_EQ(log[5], 2);
    EXPECT_EQ(log[6], 35);
    EXPECT_EQ(log[8], 3);
    EXPECT_EQ(log[9], 1);
    EXPECT_EQ(log[10 + 288], 1);
    EXPECT_EQ(log[298 + 1], 7);
    EXPECT_EQ(log[874 + 288], 10);
    for (std::size_t i = 1451; i < 32000; ++i) ASSERT_EQ(log[i], 0) << i;
    EXPECT_EQ(log[32000], 12);
    EXPECT_EQ(log[32000 + 16000 + 2 * 7999], 0x04);
    EXPECT_EQ(log[32000 + 16000 + 2 * 7999 + 1], 0x03);
    EXPECT_EQ(reg[35 * 254 + 34], 200);
    EXPECT_EQ(reg[1], 9);
    EXPECT_EQ(reg[8925 + 2 * 2 + 70 * 1], 0x06);
    EXPECT_EQ(reg[8925 + 2 * 2 + 70 * 1 + 1], 0x05);
    EXPECT_EQ(reg[29083], 0xFF);
    EXPECT_EQ(reg[29084], 0xFF);
    EXPECT_THROW(d.DraftRegister.RegisterByte(36, 1), std::out_of_range);
    EXPECT_THROW(d.DraftRegister.RegisterTeamEntry(1, 289), std::out_of_range);
    EXPECT_THROW(d.DraftLogHeader.Preference(5, 1), std::out_of_range);
}

TEST(DraftFilesTest, WriteBackByteIdenticalWithUnnamedBytesKept) {
    TempFolder dir;
    // The register's fields end at 29085, so a 32000-byte image also checks that the save keeps
    // the 2915 bytes beyond them.
    Bytes log = pattern(64000, 1), reg = pattern(32000, 2);
    put(dir.path() / "DraftLog", log);
    put(dir.path() / "DRAFTREGISTER", reg);  // found whatever its letter case
    core::DraftFiles d = core::LoadDraftFiles(dir.path());
    EXPECT_EQ(d.DraftRegister.RegisterTeamEntry(1, 1), platform::getI16(reg.data(), 8925));
    core::SaveDraftFiles(dir.path(), d);
    EXPECT_EQ(get(dir.path() / "DraftLog"), log);
    EXPECT_EQ(get(dir.path() / "DRAFTREGISTER"), reg);
    EXPECT_FALSE(fs::exists(dir.path() / "DraftRegister"));
}

TEST(DraftFilesTest, UnreadableRegisterStopsLoadAndSaveBeforeAnyChange) {
    TempFolder dir;
    Bytes log = pattern(64000, 3);
    put(dir.path() / "DraftLog", log);
    fs::create_directory(dir.path() / "DraftRegister");
    expectErrorNaming([&] { core::LoadDraftFiles(dir.path()); }, "DraftRegister");
    core::DraftFiles d;
    // DraftMode 1 differs from the stored byte, log[5] = 5 * 37 + 3 = 188, so a log written before
    // the register was found unusable would fail the last comparison.
    d.DraftLogHeader.DraftMode = 1;
    expectErrorNaming([&] { core::SaveDraftFiles(dir.path(), d); }, "DraftRegister");
    EXPECT_EQ(get(dir.path() / "DraftLog"), log);
}

// ---- address book ----

TEST(AddressBookFile, FieldOffsetsAndRoundTrip) {
    TempFolder dir;
    core::AddressBookRecord book = core::LoadAddressBook(dir.path());
    EXPECT_TRUE(fs::exists(dir.path() / "HKADDRESSBOOK"));
    book.MemberInUse[50] = 1;
    book.MemberNames[1] = "Noname";
    book.MemberEmails[50] = "a@b.example";
    book.MemberAutoReport[2] = 1;
    book.MemberStatistician[50] = 1;
    book.AddressBookLeagueName = "Test League";
    core::SaveAddressBook(dir.path(), book);

    Bytes f = get(dir.path() / "HKADDRESSBOOK");
    // Places run from 0 to 50, so each list has 51 entries: flags, names and e-mails of 70 bytes,
    // two more sets of flags, one byte at 7293 and a 40-byte league name add up to 7334.
    ASSERT_EQ(f.size(), 7334u);
    EXPECT_EQ(f[50], 1);
    EXPECT_EQ(std::string(f.begin() + 51 + 70, f.begin() + 51 + 76), "Noname");
    EXPECT_EQ(f[51 + 70 + 6], ' ');
    EXPECT_EQ(std::string(f.begin() + 3621 + 50 * 70, f.begin() + 3621 + 50 * 70 + 11), "a@b.example");
    EXPECT_EQ(f[7191 + 2], 1);
    EXPECT_EQ(f[7242 + 50], 1);
    EXPECT_EQ(f[7293], 0);
    EXPECT_EQ(std::string(f.begin() + 7294, f.end()), "Test League" + std::string(29, ' '));

    Bytes image = pattern(30000, 9);
    put(dir.path() / "HKADDRESSBOOK", image);
    core::SaveAddressBook(dir.path(), core::LoadAddressBook(dir.path()));
    EXPECT_EQ(get(dir.path() / "HKADDRESSBOOK"), image);
}

TEST(AddressBookFile, EmptyFileGivesAnEmptyBook) {
    TempFolder dir;
    // Unlike a missing file, this one exists, but all fields lie past its end and must come out as
    // zero or empty text.
    put(dir.path() / "HKADDRESSBOOK", Bytes{});
    core::AddressBookRecord book = core::LoadAddressBook(dir.path());
    for (int p = 0; p <= core::kAddressBookPlaces; ++p) {
        EXPECT_EQ(book.MemberInUse[p], 0);
        EXPECT_EQ(book.MemberNames[p], "");
    }
    EXPECT_EQ(book.AddressBookLeagueName, "");
}

TEST(AddressBookFile, FailedLoadIsReportedAndTouchesNoOtherFolder) {
    TempFolder dir;
    // Loading creates a missing file but not a missing folder, so a wrong league path gives an
    // error and leaves no new folder behind.
    fs::path gone = dir.path() / "League-Gone";
    expectErrorNaming([&] { core::LoadAddressBook(gone); }, "HKADDRESSBOOK");
    EXPECT_FALSE(fs::exists(gone));

    fs::create_directory(dir.path() / "HKADDRESSBOOK");
    expectErrorNaming([&] { core::LoadAddressBook(dir.path()); }, "HKADDRESSBOOK");
    expectErrorNaming([&] { core::SaveAddressBook(dir.path(), core::AddressBookRecord{}); }, "HKADDRESSBOOK");
    EXPECT_TRUE(fs::is_directory(dir.path() / "HKADDRESSBOOK"));
}
