/*
 * Checks the display template record and the loading and saving of a whole template set. Loading
 * reads HkDisplay.dat in the program folder and, when that file is missing, too short or too long,
 * puts a factory set in its place, either the installed copy or the built-in one. Saving filters
 * and regroups the set, both in memory and in the program folder's file, and leaves the install
 * folder alone. Templates are numbered from 1, and a number outside the set yields an empty
 * template.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "core/settings/DisplayTemplates.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using core::DisplayTemplateRecord;
using core::DisplayTemplateSet;
using platform::Bytes;

namespace {

// `x` serves as a name tag: it goes into FirstGroupX[0], so a test can still recognise a template
// after a save has moved it.
DisplayTemplateRecord makeTemplate(const char* playBox, int carrier, std::uint8_t inUse = 1, double x = 0.5) {
    DisplayTemplateRecord t{};
    t.TemplateInUse = inUse;
    t.SetPlayBox(playBox);
    t.Manpower = "5-5";
    t.PuckCarrier = static_cast<std::uint8_t>(carrier);
    t.FirstGroupX[0] = x;
    return t;
}

// Records are numbered from 1 and start 300 bytes apart, but only 227 bytes of each are written.
// The last one is not filled up, so five templates make 4 * 300 + 227 = 1427 bytes.
Bytes fileOf(const std::vector<DisplayTemplateRecord>& templates) {
    platform::RecordFile f({}, DisplayTemplateRecord::kLength);
    std::size_t r = 0;
    for (const auto& t : templates) f.write(++r, platform::packRecord(t));
    return f.image();
}

// GoogleTest builds a new fixture object for each test, so each one starts with its own empty
// program and install folders.
class DisplayTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(program());
        fs::create_directories(install());
    }
    fs::path program() const { return tmp.path() / "program"; }
    fs::path install() const { return tmp.path() / "install"; }
    fs::path file() const { return program() / "HkDisplay.dat"; }

    pelvane::test::TempFolder tmp;
};

TEST_F(DisplayTemplatesTest, RecordRoundTripAndOffsets) {
    std::mt19937 gen(3);
    Bytes image(DisplayTemplateRecord::kLength);
    for (auto& b : image) b = static_cast<std::uint8_t>(gen());
    const auto t = platform::unpackRecord<DisplayTemplateRecord>(image);
    // Only the first 227 of the 300 bytes are packed; the rest of the record is not part of the
    // result.
    EXPECT_EQ(platform::packRecord(t), Bytes(image.begin(), image.begin() + 227));

    DisplayTemplateRecord r{};
    r.PlayBox = core::TemplateBox::Offense;
    r.Manpower = "5-4";
    r.PuckCarrier = 3;
    r.PlaceAreas[4] = 5;
    r.SecondGroupY[5] = 0.25;
    r.NewestTemplate = 1;
    const Bytes b = platform::packRecord(r);
    EXPECT_EQ(b.size(), 227u);
    EXPECT_EQ(platform::getText(b.data(), 1, 20), "OFFENSE");
    EXPECT_EQ(platform::getText(b.data(), 21, 3), "5-4");
    EXPECT_EQ(b[24], 3);
    // PlaceAreas holds one byte per entry from offset 124.
    EXPECT_EQ(b[124 + 4], 5);
    // SecondGroupY holds eight-byte doubles from offset 178. Entry 5 takes bytes 218 to 225, right
    // before NewestTemplate at 226.
    EXPECT_EQ(platform::getF64(b.data(), 178 + 5 * 8), 0.25);
    EXPECT_EQ(b[226], 1);
}

TEST_F(DisplayTemplatesTest, PlayBoxAndManpowerAreReadOnceAndWrittenBackByteForByte) {
    struct Case {
        const char *box, *manpower;  // as stored, padded to the field
        core::TemplateBox expected;
        std::uint8_t attackers, defenders;
    };
    // Marks a side of the manpower text that has no number: "3x" gives 3 attackers and no
    // defenders, and an empty text gives neither.
    constexpr std::uint8_t none = core::Manpower::kNone;
    const Case cases[] = {
        {"OFFENSE", "5-4", core::TemplateBox::Offense, 5, 4},
        {"NEUTRAL", "5-5", core::TemplateBox::Neutral, 5, 5},
        {"  DEFENSE", "3-5", core::TemplateBox::Defense, 3, 5},
        {"SHOOTER", "6-5", core::TemplateBox::Shooter, 6, 5},
        {"offense?", "3x", core::TemplateBox::Other, 3, none},  // odd texts survive as they were
        {"", "", core::TemplateBox::Other, none, none},
    };
    for (const Case& c : cases) {
        Bytes image(DisplayTemplateRecord::kLength, 0);
        platform::putText(image.data(), 1, 20, c.box);
        platform::putText(image.data(), 21, 3, c.manpower);
        const auto t = platform::unpackRecord<DisplayTemplateRecord>(image);
        EXPECT_EQ(t.PlayBox, c.expected) << c.box;
        EXPECT_EQ(t.Manpower.Attackers(), c.attackers) << c.manpower;
        EXPECT_EQ(t.Manpower.Defenders(), c.defenders) << c.manpower;
        EXPECT_EQ(t.PlayBoxCaption(), platform::TrimSpaces(c.box));
        // The stored text has to be kept beside the parsed value. Writing the value's own word
        // instead would lose the spaces of "  DEFENSE" and the whole of "offense?".
        EXPECT_EQ(platform::packRecord(t), Bytes(image.begin(), image.begin() + 227)) << c.box;
    }

    // A box set in memory is written as its word.
    DisplayTemplateRecord r{};
    r.SetPlayBox("DEFENSE");
    // Setting the box after a text was given must win: the remembered "DEFENSE" no longer matches
    // the value and must not be written.
    r.PlayBox = core::TemplateBox::Neutral;
    r.Manpower = "4-4";
    const Bytes b = platform::packRecord(r);
    EXPECT_EQ(platform::getText(b.data(), 1, 20), "NEUTRAL");
    EXPECT_EQ(platform::getText(b.data(), 21, 3), "4-4");
}

TEST_F(DisplayTemplatesTest, CountRoundsUpALastRecordOfAtLeast30Bytes) {
    const Bytes five =
        fileOf({makeTemplate("OFFENSE", 1), makeTemplate("OFFENSE", 2), makeTemplate("NEUTRAL", 1),
                makeTemplate("DEFENSE", 1), makeTemplate("DEFENSE", 2)});
    ASSERT_EQ(five.size(), 300u * 4 + 227);
    // With 30 bytes of a fifth record the count is 5, with 29 it is 4. Those 30 bytes already hold
    // the play box text at 1 to 20, so at(5) can still be recognised as a defense template.
    const std::pair<std::size_t, int> cases[] = {{300 * 4 + 227, 5}, {300 * 4 + 30, 5}, {300 * 4 + 29, 4}};
    for (const auto& [length, count] : cases) {
        platform::writeFileAtomic(file(),
                                  Bytes(five.begin(), five.begin() + static_cast<std::ptrdiff_t>(length)));
        DisplayTemplateSet set;
        core::LoadDisplayTemplates(set, program(), install());
        EXPECT_EQ(set.DisplayTemplateCount, count) << length;
        EXPECT_EQ(set.at(5).PlayBox, count == 5 ? core::TemplateBox::Defense : core::TemplateBox::Other)
            << length;
        EXPECT_EQ(fs::file_size(file()), length);  // a long enough file is not replaced
    }
}

TEST_F(DisplayTemplatesTest, ShortFileIsReplacedByTheFactoryCopy) {
    const Bytes factory = fileOf({makeTemplate("NEUTRAL", 4), makeTemplate("OFFENSE", 2)});
    platform::writeFileAtomic(install() / "HkDisplay", factory);
    // A file of 99 bytes is too short to be kept, so loading overwrites it with the installed
    // copy.
    platform::writeFileAtomic(file(), Bytes(99, 1));

    DisplayTemplateSet set;
    core::LoadDisplayTemplates(set, program(), install());
    EXPECT_EQ(platform::readWholeFile(file()), factory);
    EXPECT_EQ(set.DisplayTemplateCount, 2);
    // Loading keeps the order of the file, so the neutral template is still first; only the save
    // below moves the offense template ahead of it.
    EXPECT_EQ(set.at(1).PuckCarrier, 4);

    // The save regroups into the program copy; the factory copy stays as it was.
    core::SaveDisplayTemplates(set, program(), install());
    EXPECT_EQ(platform::readWholeFile(install() / "HkDisplay"), factory);
    EXPECT_EQ(set.at(1).PlayBox, core::TemplateBox::Offense);
}

TEST_F(DisplayTemplatesTest, BuiltInFactoryTemplatesWhenNoneIsInstalled) {
    DisplayTemplateSet set;
    // The install folder does not exist, which must lead to the built-in set and not to an error.
    // That set is also written out as the program copy.
    core::LoadDisplayTemplates(set, program(), tmp.path() / "nowhere");
    EXPECT_EQ(platform::readWholeFile(file()), core::BuildFactoryDisplayTemplates());
    ASSERT_EQ(set.DisplayTemplateCount, 35);
    // Every offensive-zone carrier and carrier spot is covered.
    for (int carrier = 1; carrier <= 5; ++carrier)
        for (int spot = 1; spot <= 5; ++spot) {
            // PlaceAreas counts from 0 while carriers count from 1, so the carrier's own spot is
            // at carrier - 1.
            bool found = false;
            for (int i = 1; i <= set.DisplayTemplateCount; ++i) {
                const auto& t = set.at(i);
                found = found || (t.PlayBox == core::TemplateBox::Offense && t.PuckCarrier == carrier &&
                                  t.PlaceAreas[static_cast<std::size_t>(carrier - 1)] == spot);
            }
            EXPECT_TRUE(found) << carrier << "/" << spot;
        }
    // They are already in save order: a save writes the same bytes.
    const Bytes before = platform::readWholeFile(file());
    core::SaveDisplayTemplates(set, program(), tmp.path() / "nowhere");
    EXPECT_EQ(platform::readWholeFile(file()), before);
}

TEST_F(DisplayTemplatesTest, SaveGroupsByPlayBoxAndCarrierAndDropsTheRest) {
    platform::writeFileAtomic(
        file(), fileOf({makeTemplate("DEFENSE", 1, 1, 0.1), makeTemplate("OFFENSE", 2, 1, 0.2),
                        makeTemplate("OFFENSE", 2, 0, 0.3),                                      // deleted
                        makeTemplate("NEUTRAL", 5, 1, 0.4), makeTemplate("Offense", 1, 1, 0.5),  // wrong case
                        makeTemplate("", 1, 1, 0.6), makeTemplate("OFFENSE", 6, 1, 0.7),  // bad carrier
                        makeTemplate("OFFENSE", 1, 1, 0.8), makeTemplate("OFFENSE", 2, 1, 0.9)}));
    DisplayTemplateSet set;
    core::LoadDisplayTemplates(set, program(), install());
    // Loading counts all nine records, including the deleted and the odd ones; dropping them is
    // left to the save.
    ASSERT_EQ(set.DisplayTemplateCount, 9);
    core::SaveDisplayTemplates(set, program(), install());

    // Offense comes first, then neutral, then defense, and within a box the lower carrier. The two
    // offense templates for carrier 2 keep their order in the file, 0.2 before 0.9. Left out are
    // 0.3 (not in use), 0.5 (box in the wrong case), 0.6 (no box) and 0.7 (carrier 6).
    const double expected[] = {0.8, 0.2, 0.9, 0.4, 0.1};
    ASSERT_EQ(set.DisplayTemplateCount, 5);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(set.at(i).FirstGroupX[0], expected[i - 1]) << i;
    // The file shrinks along with the set: no old records may remain behind the fifth, or the next
    // load would count them.
    EXPECT_EQ(fs::file_size(file()), 300u * 4 + 227);
    EXPECT_FALSE(fs::exists(install() / "HkDisplay"));
}

TEST_F(DisplayTemplatesTest, OutsideTheTableIsAnEmptyTemplate) {
    DisplayTemplateSet set;
    // Even a set that was never loaded answers with an empty template.
    EXPECT_EQ(set.at(1).TemplateInUse, 0);
    core::LoadDisplayTemplates(set, program(), install());
    EXPECT_EQ(set.at(0).PlayBox, core::TemplateBox::Other);
    EXPECT_EQ(set.at(set.DisplayTemplateCount + 1).PlayBox, core::TemplateBox::Other);
}

// A file of more than 10000 templates is no template file: it is kept aside, named, and the
// factory set taken in its place.
TEST_F(DisplayTemplatesTest, MoreThan10000TemplatesIsSetAsideAndTheFactorySetTaken) {
    // The 30 bytes after 10000 full records count as one more template, which makes this the
    // shortest file over the limit.
    const Bytes big(300u * 10000 + 30, 0);
    platform::writeFileAtomic(file(), big);
    DisplayTemplateSet set;
    std::vector<std::string> notes;
    core::LoadDisplayTemplates(set, program(), install(), &notes);
    EXPECT_GT(set.DisplayTemplateCount, 0);
    EXPECT_LT(fs::file_size(file()), big.size());
    // The long file is kept whole under a new name, so its content is not lost when the factory
    // set takes its place.
    EXPECT_EQ(fs::file_size(file().string() + " (too long, set aside)"), big.size());
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find(file().string()), std::string::npos) << notes[0];

    // Exactly 10000 records are still accepted. The notes argument is left out here, so a caller
    // may load without collecting messages.
    platform::writeFileAtomic(file(), Bytes(300u * 10000, 0));
    core::LoadDisplayTemplates(set, program(), install());
    EXPECT_EQ(set.DisplayTemplateCount, 10000);
}

}  // namespace

namespace {

// A set edited with no program folder (a game played in memory) writes no file in the
// directory the program was started from.
TEST_F(DisplayTemplatesTest, WithoutAProgramFolderNothingIsWrittenInTheWorkingDirectory) {
    DisplayTemplateSet set;
    // Element 0 is only a filler, because templates are numbered from 1; the count of 1 refers to
    // the second element.
    set.DisplayTemplates = {DisplayTemplateRecord{}, makeTemplate("OFFENSE", 1)};
    set.DisplayTemplateCount = 1;
    const fs::path before = fs::current_path();
    // An empty folder joined with the file name would give a relative path, so the working
    // directory is moved to where such a file would be noticed. It applies to the whole process
    // and is put back before the checks.
    fs::current_path(tmp.path());
    core::SaveDisplayTemplates(set, {}, install());
    fs::current_path(before);
    EXPECT_FALSE(fs::exists(tmp.path() / "HkDisplay.dat"));
    EXPECT_FALSE(fs::exists(file()));
}

}  // namespace
