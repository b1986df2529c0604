/*
 * Runs LoadSetup against a temporary folder tree and checks what it leaves in memory and on disk:
 * first defaults, repair of stored values, marker bytes and fixed file offsets. Most cases go
 * through the disk: one load creates the records, an edit rewrites the setup record as a window
 * would, and a second load into fresh settings shows what was repaired or kept. The context
 * carries folders and callbacks into LoadSetup, and the callbacks leave counts the tests read
 * back. The codec tests skip loading and compare packed bytes directly.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/Dice.h"
#include "core/settings/Setup.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using core::LoadSetup;
using core::ProgramSettings;
using core::ProgramSoundsRecord;
using core::SetupContext;
using core::SetupRecord;
using platform::Bytes;

namespace {

// GoogleTest builds a new fixture for each test, so the folder, the dice and the callback counts
// start fresh and no test depends on another. The callbacks capture this, which holds because
// context is a member of the same object.
class SetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(programFolder());
        fs::create_directories(soundsFolder());
        context.ProgramFolder = programFolder();
        // SetUp never creates this folder, so the defaults the tests expect must come from the
        // program itself, not from files copied out of an installation.
        context.InstallFolder = tmp.path() / "install";  // no factory files installed
        context.SoundsFolder = soundsFolder();
        // SetUp does not create this folder either. The tests only compare it as text with the
        // ActiveLeagueFolder that the defaults store.
        context.LeagueFolder = "/data/vossfield-data/Hockey/Seasons/";
        context.LoadLeagueRules = [this] { ++rulesLoads; };
        context.StoreEncyclopediaSlotInRules = [this](std::uint8_t slot) { storedSlots.push_back(slot); };
        context.dice = &dice;
    }

    fs::path programFolder() const { return tmp.path() / "program"; }
    fs::path soundsFolder() const { return tmp.path() / "data" / "Sounds"; }
    // The name is spelled out rather than asked of core::SetupFileName, so the tests also pin the
    // name on disk. If the program wrote under another name, the reads of this path would fail.
    fs::path setupFile() const { return programFolder() / "HockeySetup2025.dat"; }
    fs::path soundsFile() const { return soundsFolder() / "HkSounds"; }

    // Loads as a new run would (nothing in memory from an earlier load).
    ProgramSettings load() {
        // Fresh settings force every value to come from the files or the defaults. Reusing an
        // object could hide a value that was never written, because it would still be in memory.
        ProgramSettings settings;
        LoadSetup(settings, context);
        return settings;
    }

    // Changes the stored setup record and writes it back, as a window would.
    template <class Edit>
    void editStoredSetup(Edit edit) {
        // Needs an earlier load(), since the file must exist, and a later one to show the effect,
        // since only the disk copy changes. The file left by a first load is 23023 bytes, so
        // unpackRecord has to accept the written length as well as kLength. Writing back replaces
        // the whole file with the packed record, so any tail beyond it would be lost here.
        SetupRecord s = platform::unpackRecord<SetupRecord>(platform::readWholeFile(setupFile()));
        edit(s);
        platform::writeFileAtomic(setupFile(), platform::packRecord(s));
    }

    pelvane::test::TempFolder tmp;
    SetupContext context;
    core::Dice dice{12345};
    int rulesLoads = 0;
    std::vector<std::uint8_t> storedSlots;
};

TEST_F(SetupTest, NewProgramFolderGetsBothFilesWithTheirDefaults) {
    ProgramSettings settings = load();

    // These two sizes are the packed lengths of the records, the same ones
    // FieldsSitAtTheirFileOffsets gets from packRecord. A new file therefore ends with the last
    // written field and has no tail.
    EXPECT_EQ(fs::file_size(setupFile()), 23023u);
    EXPECT_EQ(fs::file_size(soundsFile()), 12403u);
    const SetupRecord s = platform::unpackRecord<SetupRecord>(platform::readWholeFile(setupFile()));

    EXPECT_EQ(s.SetupInitialised, 1);
    EXPECT_EQ(s.FirstRunMark, 1);
    EXPECT_EQ(s.ActiveLeagueFolder, context.LeagueFolder);
    EXPECT_EQ(s.PbpSpeed, 1);
    EXPECT_EQ(s.PbpPause, 1);
    EXPECT_EQ(s.NarratorOn, 0);
    EXPECT_EQ(s.NarratorVolume, 50);
    EXPECT_EQ(s.SoundVolume, 50);
    EXPECT_EQ(s.GoalMusicVolume, 50);
    EXPECT_EQ(s.CrowdVolume, 75);
    EXPECT_EQ(s.StoppageVolume, 35);
    EXPECT_EQ(s.ScreenName, "MyName");
    EXPECT_EQ(s.PbpPhraseFile, "HkPbp.HKp");
    EXPECT_EQ(s.PbpLength, 2);
    EXPECT_EQ(s.FatigueAlert, 80);
    EXPECT_EQ(s.DbMaxGaa, 999.0);
    EXPECT_EQ(s.PuckSize, 6);
    EXPECT_EQ(s.PuckBorderColor, 255);
    EXPECT_EQ(s.ScoreboardTeamName, 2);
    EXPECT_EQ(s.BoxScoreSetting, 1);
    EXPECT_EQ(s.ChatSetting, 1);
    EXPECT_EQ(s.RosterTab, 1);
    EXPECT_EQ(s.EncyclopediaMaxRecords, 1);
    EXPECT_EQ(s.ReportFontSize, 12);
    EXPECT_EQ(s.StandingsFontSize, 12);
    EXPECT_EQ(s.LeadersStatKind, 1);
    EXPECT_EQ(s.RosterStatKind, 1);
    EXPECT_EQ(s.PostPlayPopups, (std::array<std::uint8_t, 11>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(s.SkaterPhotoChoice, (std::array<std::uint8_t, 2>{1, 2}));
    EXPECT_EQ(s.preferenceLevel(1, 1), 3);
    EXPECT_EQ(s.preferenceLevel(2, 3), 10);
    EXPECT_EQ(s.preferenceLevel(3, 3), 3);
    EXPECT_EQ(s.EncyclopediaNames[0], "HKencyclopedia");
    EXPECT_EQ(s.EncyclopediaNames[9], "HKencyclopedia10");
    EXPECT_EQ(s.EncyclopediaSlot, 1);
    // These bytes are checked by raw file offset, so the test holds them to a position in the file
    // rather than to a field name.
    EXPECT_EQ(s.byteAt(13070), 1);
    EXPECT_EQ(s.byteAt(13447), 1);

    // The 18 built-in player database reports and the built-in layouts.
    const char* names[19] = {"",
                             "Basic",
                             "Expanded",
                             "Ratings",
                             "Special Teams",
                             "Penalties",
                             "Goalie",
                             "Per Game",
                             "Per 60 Min",
                             "Home Games",
                             "Road Games",
                             "Scoring",
                             "High Games",
                             "High Games - Goalie",
                             "Goalie Rates",
                             "Salary",
                             "R vs R - Skaters",
                             "R vs R - Goalies",
                             "Advanced Metrics"};
    // Report numbers start at 1. The blank entry 0 in names keeps index and report number equal,
    // so names[18] is the last built-in report.
    for (int r = 1; r <= 18; ++r)
        EXPECT_EQ(s.PlayerDbReportNames[static_cast<std::size_t>(r)], names[r]) << r;
    EXPECT_EQ(s.reportColumn(2, 17), 20);
    EXPECT_EQ(s.reportColumn(2, 23), 24);
    EXPECT_EQ(s.reportColumn(14, 14), 114);
    EXPECT_EQ(s.reportColumn(15, 2), 300);
    EXPECT_EQ(s.reportColumn(18, 9), 358);
    EXPECT_EQ(s.SpareLayoutNames[3], "Per 48 Minutes");
    EXPECT_EQ(s.layoutColumn(3, 1), 65);
    EXPECT_EQ(s.layoutColumn(1, 3), 45);
    EXPECT_EQ(s.layoutColumn(1, 38), 45);
    // A layout name that was never written (zero bytes) is not blank and stays.
    EXPECT_EQ(s.byteAt(11868 + 20 * 8), 0);

    // Sounds: effects 0..19 cycle their numbered files, the arena effects have theirs, 28..30
    // are dashes.
    const auto sounds = platform::unpackRecord<ProgramSoundsRecord>(platform::readWholeFile(soundsFile()));
    EXPECT_EQ(sounds.SoundNamesMarker, 44);
    EXPECT_EQ(sounds.ArenaSoundsMarker, 191);
    // The second index counts from 0 and the number in the name from 1: slot 9 of effect 7 gives
    // "10". An effect with fewer files starts over, so slot 4 of effect 0 is back at 1, and slot 5
    // of effect 22, after 1, 2, 3, 1, 2, is 3.
    EXPECT_EQ(sounds.soundFileName(0, 4), "PVN Cheer 1.mp3");
    EXPECT_EQ(sounds.soundFileName(7, 9), "PVN HK Pass 10.wav");
    EXPECT_EQ(sounds.soundFileName(15, 3), "PVN Buzzer.wav");
    EXPECT_EQ(sounds.soundFileName(22, 5), "PVN Crowd Organ 3.mp3");
    // rfind with position 0 can match only at the start, so this is a prefix test. The rest of the
    // name is left open.
    EXPECT_EQ(sounds.soundFileName(20, 0).rfind("PVN HK Music", 0), 0u);
    // Forty dashes fill the 40-byte slot completely, leaving no room for padding or a terminator.
    EXPECT_EQ(sounds.soundFileName(28, 0), std::string(40, '-'));
    EXPECT_EQ(sounds.soundFileName(30, 9), std::string(40, '-'));

    // The trailing spaces belong to the name: ten characters are padded to fourteen, and a trimmed
    // text would not compare equal.
    EXPECT_EQ(settings.Words.UnitNames[15], "3-Man PK 1    ");
    EXPECT_EQ(settings.Words.StatCategoryNames[358], "Fenwick Rel");
    EXPECT_EQ(settings.Templates.DisplayTemplateCount, 35);
    EXPECT_EQ(settings.DisplayTemplatesLoaded, 1);
    EXPECT_EQ(rulesLoads, 1);
    EXPECT_EQ(storedSlots, std::vector<std::uint8_t>{1});
}

// Guards against repairs that never settle. If LoadSetup changed a value that its own defaults had
// written, each load would rewrite the files, and the byte comparisons would show it.
TEST_F(SetupTest, LoadingAgainChangesNothingOnDisk) {
    ProgramSettings settings;
    LoadSetup(settings, context);
    const Bytes setup = platform::readWholeFile(setupFile());
    const Bytes sounds = platform::readWholeFile(soundsFile());
    const Bytes templates = platform::readWholeFile(programFolder() / "HkDisplay.dat");

    LoadSetup(settings, context);  // the same run, as at every return to the main window
    EXPECT_EQ(platform::readWholeFile(setupFile()), setup);
    EXPECT_EQ(platform::readWholeFile(soundsFile()), sounds);
    load();  // a new run
    EXPECT_EQ(platform::readWholeFile(setupFile()), setup);
    EXPECT_EQ(platform::readWholeFile(soundsFile()), sounds);
    EXPECT_EQ(platform::readWholeFile(programFolder() / "HkDisplay.dat"), templates);
    // The rules get the encyclopedia slot only with the first defaults.
    EXPECT_EQ(storedSlots.size(), 1u);
    // One call for each LoadSetup: the first, the repeat into the same settings, and the one
    // inside load(). The rules are loaded every time, unlike the encyclopedia slot, which is
    // stored once.
    EXPECT_EQ(rulesLoads, 3);
}

TEST_F(SetupTest, RecordsRoundTripEveryByte) {
    // The fixed seed gives the same bytes on every run and platform, so a failure can be repeated.
    std::mt19937 gen(7);
    Bytes image(SetupRecord::kLength);
    for (auto& b : image) b = static_cast<std::uint8_t>(gen());
    const auto s = platform::unpackRecord<SetupRecord>(image);
    // Bytes are compared, not fields, because random bytes can form a NaN, which is unequal even
    // to itself. Only the first kWritten bytes count, as packRecord leaves out the rest of the
    // kLength image.
    EXPECT_EQ(platform::packRecord(s), Bytes(image.begin(), image.begin() + SetupRecord::kWritten));

    // Texts padded with zeros or spaces, as different writers leave them, stay as they were.
    Bytes texts(SetupRecord::kLength, 0);
    // Here the name is followed by zeros, while the phrase file below has four spaces and then
    // zeros. Both read as trimmed text, yet packing must give back the original padding, so the
    // codec cannot simply pad every text afresh.
    std::memcpy(texts.data() + 22963, "Skater", 6);
    std::memcpy(texts.data() + 13159, "Mine.HKp    ", 12);
    const auto t = platform::unpackRecord<SetupRecord>(texts);
    EXPECT_EQ(t.ScreenName, "Skater");
    EXPECT_EQ(platform::packRecord(t), Bytes(texts.begin(), texts.begin() + SetupRecord::kWritten));

    Bytes soundImage(ProgramSoundsRecord::kLength);
    for (auto& b : soundImage) b = static_cast<std::uint8_t>(gen());
    const auto sounds = platform::unpackRecord<ProgramSoundsRecord>(soundImage);
    EXPECT_EQ(platform::packRecord(sounds),
              Bytes(soundImage.begin(), soundImage.begin() + ProgramSoundsRecord::kWritten));
}

TEST_F(SetupTest, FieldsSitAtTheirFileOffsets) {
    // Nearly every field gets a value of its own, so two swapped fields show up as a wrong byte.
    // Values wider than a byte, such as 0x01020304, have differing bytes and would also reveal a
    // wrong byte order.
    SetupRecord s;
    s.ChatSetting = 0xA1;
    s.RosterTab = 0xA2;
    s.EncyclopediaMaxRecords = 0xA3;
    s.CrowdVolume = 0xA4;
    s.CardTipShown = 99;
    s.CardCloseTipShown = 98;
    s.CardsTipShown = 97;
    s.TipEditionShown = 2025;
    s.PuckBorderColor = 0x01020304;
    s.DbMaxGaa = 999.0;
    s.PbpPhraseFile = "Mine.HKp";
    s.reportColumn(2, 17) = 0x1234;
    s.layoutColumn(3, 1) = 0x0565;
    s.preferenceLevel(2, 3) = 0x0B;
    s.SpareLevels[49] = 0x0C;  // entry 50
    s.PlayerLabelShape = 0x0D;
    s.BoxSectionMark = 99;
    s.BoxScoreScreenChoice = 0x0E;
    s.AgentMaxAge = 0xB1;
    s.AgentMinGames = 0xB2;
    s.AgentMinToi = 0x0B03;
    s.AgentMinToiPerGame = 1.5;
    s.AgentMinOffense = 2.5;
    s.AgentMinDefense = 3.5;
    const Bytes b = platform::packRecord(s);

    EXPECT_EQ(b.size(), 23023u);
    EXPECT_EQ(b[13503], 0xA1);
    EXPECT_EQ(b[13485], 0xA2);
    EXPECT_EQ(b[13522], 0xA3);
    EXPECT_EQ(b[22844], 0xA4);
    EXPECT_EQ(b[13016], 99);
    EXPECT_EQ(b[13021], 97);
    EXPECT_EQ(b[23003], 98);
    // A two-byte number at an odd offset: the record is packed without alignment gaps, so it
    // cannot be laid over an ordinary struct.
    EXPECT_EQ(platform::getI16(b.data(), 13017), 2025);
    EXPECT_EQ(platform::getI32(b.data(), 13467), 0x01020304);
    EXPECT_EQ(platform::getF64(b.data(), 22938), 999.0);
    EXPECT_EQ(platform::getText(b.data(), 13159, 50), "Mine.HKp");
    // A text assigned in memory is padded with spaces to the end of its 50-byte field, here byte
    // 13208. Zeros survive only where they were read from a file.
    EXPECT_EQ(b[13159 + 49], ' ');
    // Reports vary fastest, 101 to a column, and columns count from 1: report 2, column 17 is
    // entry 2 + 101 * 16 = 1618, at byte 5362.
    EXPECT_EQ(platform::getI16(b.data(), 2126 + 2 * (2 + 101 * 16)), 0x1234);
    // Unlike report columns, the layout column is used without subtracting 1: layout 3, column 1
    // is entry 3 + 51 = 54, at byte 7284.
    EXPECT_EQ(platform::getI16(b.data(), 7176 + 2 * (3 + 51 * 1)), 0x0565);
    // Levels are stored with the first index fastest, five to a row: 12987 + 2 + 15 = 13004. Level
    // (1, 1) falls at 12993, directly after spare entry 50 at 12992, so one wrong offset would
    // overwrite the neighbouring group.
    EXPECT_EQ(b[12987 + 2 + 5 * 3], 0x0B);
    EXPECT_EQ(b[12942 + 50], 0x0C);
    EXPECT_EQ(b[23022], 0x0D);
    EXPECT_EQ(b[13427], 99);  // the box score's section, marked as set up
    EXPECT_EQ(b[13428], 0x0E);
    EXPECT_EQ(b[22854], 0xB1);
    EXPECT_EQ(b[22855], 0xB2);
    EXPECT_EQ(platform::getI16(b.data(), 22856), 0x0B03);
    EXPECT_EQ(platform::getF64(b.data(), 22858), 1.5);
    // The number before this one ends at 22865, so byte 22866 lies between the two and belongs to
    // neither. UnmarkedDraftFiltersAreClearedButTheDefenceMinimumKept sets that byte by its
    // offset.
    EXPECT_EQ(platform::getF64(b.data(), 22867), 2.5);
    EXPECT_EQ(platform::getF64(b.data(), 22875), 3.5);

    ProgramSoundsRecord sounds;
    sounds.soundFileName(5, 3) = "X.wav";
    sounds.ArenaSoundsMarker = 191;
    const Bytes sb = platform::packRecord(sounds);
    EXPECT_EQ(sb.size(), 12403u);
    // Same layout as the report columns, with 31 effects to a slot, but both indexes count from 0:
    // 5 + 31 * 3 = 98, so the name starts at 1 + 40 * 98 = 3921.
    EXPECT_EQ(platform::getText(sb.data(), 1 + 40 * (5 + 31 * 3), 40), "X.wav");
    EXPECT_EQ(sb[12402], 191);
}

TEST_F(SetupTest, OutOfRangeValuesAreRepaired) {
    load();
    // Repair differs by field. Some values move to the nearest limit (speed 60 becomes 5, level 12
    // becomes 10), others fall back to a fixed value (PbpLength 3 becomes 2). A spare level of 11
    // becomes 1, not 10, and a pause of 31 becomes 0 although a new record has 1.
    editStoredSetup([](SetupRecord& s) {
        s.PbpSpeed = 60;
        s.PbpPause = 31;
        s.LeadersStatKind = 7;
        s.RosterStatKind = 0;
        s.PbpLength = 3;
        s.BoxScoreOutput = 3;
        s.LeadersCategory = 40;
        s.SpareLevels[0] = 11;
        s.preferenceLevel(1, 1) = 0;
        s.preferenceLevel(1, 2) = 12;
        s.ViewComputerPlays = 2;
        s.RecapFileType = 2;
        s.HomeGoalSoundsOnly = 3;
        s.MuteWhistle = 2;
        s.LockPlayerLocations = 2;
        s.AutoplayLowerTab = 3;
        s.ScreenName = "     ";
        s.setByteAt(13070, 0);
        s.setByteAt(13075, 5);
    });
    const SetupRecord s = load().SetupData;
    EXPECT_EQ(s.PbpSpeed, 5);
    EXPECT_EQ(s.PbpPause, 0);
    EXPECT_EQ(s.LeadersStatKind, 1);
    EXPECT_EQ(s.RosterStatKind, 1);
    EXPECT_EQ(s.PbpLength, 2);
    EXPECT_EQ(s.BoxScoreOutput, 0);
    EXPECT_EQ(s.LeadersCategory, 0);
    EXPECT_EQ(s.SpareLevels[0], 1);
    EXPECT_EQ(s.preferenceLevel(1, 1), 1);
    EXPECT_EQ(s.preferenceLevel(1, 2), 10);
    EXPECT_EQ(s.ViewComputerPlays, 0);
    EXPECT_EQ(s.RecapFileType, 0);
    EXPECT_EQ(s.HomeGoalSoundsOnly, 0);
    EXPECT_EQ(s.MuteWhistle, 0);
    EXPECT_EQ(s.LockPlayerLocations, 0);
    EXPECT_EQ(s.AutoplayLowerTab, 0);
    EXPECT_EQ(s.ScreenName, "MyName");
    EXPECT_EQ(s.byteAt(13070), 1);
    EXPECT_EQ(s.byteAt(13075), 0);

    // The lower limit needs its own load, since a record holds one speed at a time. Together with
    // 60 above it shows both ends, 0 and 5.
    editStoredSetup([](SetupRecord& s) { s.PbpSpeed = -4; });
    EXPECT_EQ(load().SetupData.PbpSpeed, 0);

    // The last leader-board category stays; the one after it does not.
    for (const auto& [stored, kept] : {std::pair{36, 36}, std::pair{37, 0}}) {
        editStoredSetup([&](SetupRecord& s) { s.LeadersCategory = static_cast<std::uint8_t>(stored); });
        EXPECT_EQ(load().SetupData.LeadersCategory, kept) << stored;
    }
}

TEST_F(SetupTest, AUsersReportLosesOnlyCodesNoCategoryHas) {
    // Each code goes into the column matching its place in the list, so 148 is in column 1 and -1
    // in column 9. The values beside each limit (148 and 149, 264 and 265, 400 and 401) catch a
    // comparison that is off by one.
    load();
    // Columns of report 19, a user's own: codes on both sides of each cleared range.
    const std::pair<int, int> codes[] = {{148, 148}, {149, 0}, {200, 0}, {264, 0}, {265, 265},
                                         {400, 400}, {401, 0}, {0, 0},   {-1, -1}};
    editStoredSetup([&](SetupRecord& s) {
        int column = 0;
        for (const auto& [stored, kept] : codes)
            s.reportColumn(19, ++column) = static_cast<std::int16_t>(stored);
    });
    const SetupRecord s = load().SetupData;
    int column = 0;
    for (const auto& [stored, kept] : codes) EXPECT_EQ(s.reportColumn(19, ++column), kept) << stored;
}

TEST_F(SetupTest, PhraseFileMustBeAPlainFileName) {
    load();
    // Each stored name is paired with the name expected after loading. Spaces are allowed, but a
    // name with a folder part gives way to the default, and a backslash counts as a separator on
    // every platform.
    const std::pair<const char*, const char*> cases[] = {
        {"Mine.HKp", "Mine.HKp"},
        {"My Phrases.HKp", "My Phrases.HKp"},
        {"../Mine.HKp", "HkPbp.HKp"},
        {"/etc/passwd", "HkPbp.HKp"},
        {"sub\\Mine.HKp", "HkPbp.HKp"},
        {"..", "HkPbp.HKp"},
        {"", "HkPbp.HKp"},
    };
    for (const auto& [stored, expected] : cases) {
        editStoredSetup([&](SetupRecord& s) { s.PbpPhraseFile = stored; });
        EXPECT_EQ(load().SetupData.PbpPhraseFile, expected) << stored;
    }
}

TEST_F(SetupTest, MarkedGroupsKeepTheUsersValuesAndUnmarkedGroupsGetDefaults) {
    load();
    // A marker byte tells LoadSetup whether a group was ever set up. With its marker the group is
    // kept; without it the group gets its defaults and the marker is written again, so clearing
    // 13456 turns a puck size of 3 into 6 and leaves 191 in the byte.
    editStoredSetup([](SetupRecord& s) {
        s.SoundVolume = 80;  // marker 13526 present: kept
        s.CrowdVolume = 20;  // marker 22845 present: kept
        s.PuckSize = 3;      // marker 13456 cleared below: back to 6
        s.setByteAt(13456, 0);
        s.FatigueAlert = 60;  // marker 22988 cleared below: back to 80
        s.setByteAt(22988, 0);
        s.EncyclopediaNames[1] = "Renamed";  // marker 13417 present: the names stay
        s.NarratorVoice = 4;                 // marker 13439 not 0: the voice is reset
        s.setByteAt(13439, 1);
        s.setByteAt(13008, 0x5A);           // league report settings: not ours, kept
        s.setByteAt(13544 + 30 * 12, 'L');  // legacy sound names: kept
        s.setByteAt(23004, 0x77);           // not named here: kept
        s.reportColumn(19, 1) = 2;          // a user's own report keeps valid codes
        s.reportColumn(19, 2) = 200;        // but not retired ones
        s.reportColumn(19, 3) = 401;
        s.reportColumn(19, 4) = 350;
        s.reportColumn(9, 20) = 7;  // a built-in report's columns beyond its row: kept
        s.reportColumn(3, 20) = 7;  // but columns 1..21 of reports 1..7 are cleared first
    });
    const SetupRecord s = load().SetupData;
    EXPECT_EQ(s.SoundVolume, 80);
    EXPECT_EQ(s.CrowdVolume, 20);
    EXPECT_EQ(s.PuckSize, 6);
    EXPECT_EQ(s.byteAt(13456), 191);
    EXPECT_EQ(s.FatigueAlert, 80);
    EXPECT_EQ(s.EncyclopediaNames[1], "Renamed");
    EXPECT_EQ(s.NarratorVoice, 0);
    // This marker works the other way round: any value but 0 asks for the reset, and 0 afterwards
    // says it is done, so a voice chosen later is not reset again.
    EXPECT_EQ(s.byteAt(13439), 0);
    EXPECT_EQ(s.byteAt(13008), 0x5A);
    EXPECT_EQ(s.byteAt(13544 + 30 * 12), 'L');
    EXPECT_EQ(s.byteAt(23004), 0x77);
    EXPECT_EQ(s.reportColumn(19, 1), 2);
    EXPECT_EQ(s.reportColumn(19, 2), 0);
    EXPECT_EQ(s.reportColumn(19, 3), 0);
    EXPECT_EQ(s.reportColumn(19, 4), 350);
    EXPECT_EQ(s.reportColumn(9, 20), 7);
    EXPECT_EQ(s.reportColumn(3, 20), 0);
    // Still the single call from the first load: restoring one group's defaults must not send the
    // slot to the rules again.
    EXPECT_EQ(storedSlots.size(), 1u);
}

TEST_F(SetupTest, UnmarkedDraftFiltersAreClearedButTheDefenceMinimumKept) {
    load();
    editStoredSetup([](SetupRecord& s) {
        s.AgentMaxAge = 30;
        s.AgentMinGames = 40;
        s.AgentMinToi = 500;
        s.AgentMinToiPerGame = 12.5;
        s.AgentMinOffense = 6;
        s.AgentMinDefense = 4;
        s.setByteAt(22866, 9);
        // Clearing the marker makes the filters look never set up, so the next load clears them
        // and puts 99 back.
        s.setByteAt(22853, 0);
    });
    const SetupRecord s = load().SetupData;
    EXPECT_EQ(s.AgentMaxAge, 0);
    EXPECT_EQ(s.AgentMinGames, 0);
    EXPECT_EQ(s.AgentMinToi, 0);
    EXPECT_EQ(s.AgentMinToiPerGame, 0);
    EXPECT_EQ(s.byteAt(22866), 0);
    EXPECT_EQ(s.AgentMinOffense, 0);
    EXPECT_EQ(s.AgentMinDefense, 4);  // the old repair never reached it
    EXPECT_EQ(s.byteAt(22853), 99);
    // Once marked, the user's filters stay.
    editStoredSetup([](SetupRecord& s) { s.AgentMaxAge = 31; });
    EXPECT_EQ(load().SetupData.AgentMaxAge, 31);
}

TEST_F(SetupTest, SpareLayoutNamesAndCodesAreRepaired) {
    load();
    editStoredSetup([](SetupRecord& s) {
        // A two-letter name and a blank one are replaced, while a four-letter name stays. Codes
        // 300 and 301 sit on either side of the upper limit, and -1 is cleared here although
        // report columns keep it.
        s.SpareLayoutNames[8] = "ab";
        s.SpareLayoutNames[9] = "Mine";
        s.SpareLayoutNames[10] = "   ";
        s.layoutColumn(9, 2) = 301;
        s.layoutColumn(9, 3) = -1;
        s.layoutColumn(9, 4) = 300;
        s.layoutColumn(9, 1) = 999;  // column 1 is not checked
        s.layoutColumn(1, 20) = 77;  // "Basic" leaves column 20 as stored
    });
    const SetupRecord s = load().SetupData;
    EXPECT_EQ(s.SpareLayoutNames[8], "Custom");
    EXPECT_EQ(s.SpareLayoutNames[9], "Mine");
    EXPECT_EQ(s.SpareLayoutNames[10], "Custom");
    EXPECT_EQ(s.layoutColumn(9, 2), 0);
    EXPECT_EQ(s.layoutColumn(9, 3), 0);
    EXPECT_EQ(s.layoutColumn(9, 4), 300);
    EXPECT_EQ(s.layoutColumn(9, 1), 999);
    EXPECT_EQ(s.layoutColumn(1, 20), 77);
}

TEST_F(SetupTest, SoundsAreReadFromTheSettledSoundsFolder) {
    // A user's sounds in the data tree must survive the first load of a run, which starts with
    // the folder not yet known.
    const fs::path settled = tmp.path() / "other-root" / "Sounds";
    fs::create_directories(settled);
    ProgramSoundsRecord mine;
    mine.SoundNamesMarker = 44;
    mine.ArenaSoundsMarker = 191;
    mine.soundFileName(0, 0) = "My Cheer.mp3";
    platform::writeFileAtomic(settled / "HkSounds", platform::packRecord(mine));

    // An empty folder stands for the start of a run, before the data folders are known. LoadSetup
    // must call SettleDataFolders before it reads the sounds or fills in the league folder, or it
    // would miss the user's record.
    context.SoundsFolder.clear();
    context.SettleDataFolders = [&](SetupContext& c) {
        c.SoundsFolder = settled;
        c.LeagueFolder = "/other/Seasons/";
    };
    const ProgramSettings settings = load();
    EXPECT_EQ(settings.ProgramSoundSettings.soundFileName(0, 0), "My Cheer.mp3");
    EXPECT_EQ(settings.SetupData.ActiveLeagueFolder, "/other/Seasons/");
    // Nothing may appear in the fixture's usual sounds folder, which shows that no default record
    // was written to a place other than the settled one.
    EXPECT_FALSE(fs::exists(soundsFile()));
}

TEST_F(SetupTest, LongerFileKeepsItsTail) {
    Bytes image(SetupRecord::kLength, 0);
    // Byte 23023 is the first one past the written record and 29999 the last of the file, so a
    // tail cut short or shifted at either end is noticed. All else is zero, so the load has
    // defaults to write and really does rewrite the front.
    image[29999] = 0xEE;
    image[23023] = 0xDD;
    platform::writeFileAtomic(setupFile(), image);
    load();
    const Bytes after = platform::readWholeFile(setupFile());
    ASSERT_EQ(after.size(), 30000u);
    EXPECT_EQ(after[23023], 0xDD);
    EXPECT_EQ(after[29999], 0xEE);
}

TEST_F(SetupTest, UnreadableFileIsReportedAndNothingIsWritten) {
    load();
    const Bytes sounds = platform::readWholeFile(soundsFile());
    fs::remove(setupFile());
    // A folder under the file's name exists but cannot be read as a file, so it differs from a
    // missing file, which would simply get defaults.
    fs::create_directory(setupFile());  // a folder where the file should be

    ProgramSettings settings;
    try {
        LoadSetup(settings, context);
        FAIL() << "no error";
    } catch (const platform::FileError& e) {
        // The message has to name the file, so the user can tell which one could not be read.
        EXPECT_NE(std::string(e.what()).find("HockeySetup2025.dat"), std::string::npos);
    }
    // The error must come before anything is saved: the sounds record keeps its bytes and the
    // folder is not replaced by a new setup file.
    EXPECT_EQ(platform::readWholeFile(soundsFile()), sounds);
    EXPECT_TRUE(fs::is_directory(setupFile()));
}

}  // namespace
