/*
 * Checks the table of play-by-play phrases, indexed by kind and variant, and the files it is
 * loaded from and saved to. PhraseFolder writes a user file of 40-byte records into a temporary
 * program folder, and its load() returns the table together with the file name the loader settled
 * on. Text from the file is taken first; built-in phrases, forced variants and repairs then
 * replace it where the rules call for it, so a reloaded table can differ from the saved one.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/settings/PhraseTable.h"
#include "platform/RecordFile.h"
#include "tests/support/TempFolder.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace phrase_table_test {

namespace fs = std::filesystem;
using core::PhraseTable;
using platform::Bytes;

namespace {

// Record numbers start at 1, hence the minus one before the multiplication by 40. The image must
// reach the end of the wanted record.
std::string recordText(const Bytes& image, int kind, int variant) {
    const std::size_t at = (core::PhraseRecordNumber(kind, variant) - 1) * 40;
    return std::string(image.begin() + static_cast<long>(at), image.begin() + static_cast<long>(at + 40));
}

// Names the first element where two tables differ, instead of printing both tables.
std::string firstDifference(const PhraseTable& a, const PhraseTable& b) {
    // Undoes the table's numbering: element 607 is 607 % 301 = kind 5 and 607 / 301 = variant 2.
    // An empty result means that no element differs.
    for (std::size_t i = 0; i < a.elements().size(); ++i)
        if (a.elements()[i] != b.elements()[i])
            return "kind " + std::to_string(i % 301) + ", variant " + std::to_string(i / 301) + ": \"" +
                   a.elements()[i] + "\" against \"" + b.elements()[i] + "\"";
    return "";
}

std::string padded(std::string s) {
    s.resize(40, ' ');
    return s;
}

// A program folder, and helpers to write a user phrase file record by record.
struct PhraseFolder {
    pelvane::test::TempFolder temp;
    fs::path program = temp.path();

    // A user file of `records` records (all blank) with the given (kind, variant, raw text).
    void writeUserFile(const std::string& name, std::size_t records,
                       const std::vector<std::pair<std::pair<int, int>, std::string>>& texts) const {
        Bytes image(records * 40, ' ');
        for (const auto& [kv, text] : texts) {
            const std::size_t at = (core::PhraseRecordNumber(kv.first, kv.second) - 1) * 40;
            if (at + 40 > image.size()) image.resize(at + 40, ' ');
            // Copies the raw text over the blanks, so a shorter one stays padded. A text must be
            // at most 40 characters or it runs into the next record.
            std::copy(text.begin(), text.end(), image.begin() + static_cast<long>(at));
        }
        platform::writeFileAtomic(program / name, image);
    }

    struct Loaded {
        PhraseTable table;
        core::DefaultPhraseList defaults;
        core::SeasonMonthNameList months;
        std::string fileName;
    };
    Loaded load(std::string fileName = "HKpbp.HKp") const {
        Loaded l;
        l.fileName = std::move(fileName);
        core::LoadPlayByPlayPhrases(l.table, l.defaults, l.months, l.fileName, program);
        return l;
    }
};

}  // namespace

// Kinds past 223 and negative ones give an empty string, not a null pointer, so a std::string can
// be built from the result. Kinds 81 and 210 are longer than a 40-byte record and serve later
// tests as samples for cutting.
TEST(BuiltInPhrases, CoverKindsZeroTo223Only) {
    EXPECT_STREQ(core::BuiltInPhrase(0), "at the point");
    EXPECT_STREQ(core::BuiltInPhrase(64), "passes to");
    EXPECT_STREQ(core::BuiltInPhrase(160), "wins the draw cleanly");
    EXPECT_STREQ(core::BuiltInPhrase(185), "hit hard by");
    EXPECT_STREQ(core::BuiltInPhrase(223), "We'll go to yet another overtime period");
    EXPECT_STREQ(core::BuiltInPhrase(224), "");
    EXPECT_STREQ(core::BuiltInPhrase(-1), "");
    EXPECT_EQ(std::string(core::BuiltInPhrase(81)).size(), 41u);
    EXPECT_EQ(std::string(core::BuiltInPhrase(210)).size(), 42u);
    for (int k = 0; k <= 223; ++k) EXPECT_FALSE(std::string(core::BuiltInPhrase(k)).empty()) << k;
}

// The element is variant * 301 + kind, so kind and variant have to be checked separately: kind 301
// of variant 1 would otherwise land on 602, which is kind 0 of variant 2. Reading out of range
// gives an empty text, writing throws.
TEST(PhraseTableIndex, KindVariesFastestAndOutOfRangeIsSafe) {
    EXPECT_EQ(PhraseTable::elementNumber(0, 1), 301u);
    EXPECT_EQ(PhraseTable::elementNumber(5, 2), 607u);
    PhraseTable t;
    t.set(300, 20, "last");
    EXPECT_EQ(t.elements()[20 * 301 + 300], "last");
    EXPECT_EQ(t.get(301, 1), "");
    EXPECT_EQ(t.get(5, 21), "");
    EXPECT_THROW(t.set(301, 1, "x"), std::out_of_range);
    EXPECT_THROW(t.set(1, -1, "x"), std::out_of_range);
}

TEST(DefaultPhraseFile, IsBuiltFromTheBuiltInPhrases) {
    const Bytes image = core::BuildDefaultPhraseFile();
    // Kinds 1 to 250 with 20 variants of 40 bytes make 250 * 20 * 40 = 200000 bytes.
    ASSERT_EQ(image.size(), 200000u);
    EXPECT_EQ(recordText(image, 64, 1), padded("passes to"));
    EXPECT_EQ(recordText(image, 64, 20), padded("passes to"));
    EXPECT_EQ(recordText(image, 1, 1), padded("at the left point"));
    EXPECT_EQ(recordText(image, 81, 7), std::string(core::BuiltInPhrase(81)).substr(0, 40));
    EXPECT_EQ(recordText(image, 224, 1), std::string(40, ' '));
    EXPECT_EQ(recordText(image, 250, 20), std::string(40, ' '));
}

// A file of exactly 150000 bytes is kept although it holds nothing but "x": its length decides,
// not its content.
TEST(DefaultPhraseFile, IsRewrittenOnlyWhenShorterThan150000Bytes) {
    struct Case {
        std::size_t length;  // 0 = missing
        bool rewritten;
    };
    for (const Case c : {Case{0, true}, Case{149999, true}, Case{150000, false}, Case{200000, false}}) {
        PhraseFolder f;
        const fs::path file = f.program / "HCKYpbp";
        const Bytes before(c.length, 'x');
        if (c.length) platform::writeFileAtomic(file, before);
        f.load();
        const Bytes after = platform::readWholeFile(file);
        if (c.rewritten)
            EXPECT_EQ(after, core::BuildDefaultPhraseFile()) << c.length;
        else
            EXPECT_EQ(after, before) << c.length;
    }
}

// The file is found without regard to case and keeps the name it has. The last check needs a file
// system that tells the two spellings apart.
TEST(DefaultPhraseFile, OtherSpellingIsFoundAndRewrittenInPlace) {
    PhraseFolder f;
    platform::writeFileAtomic(f.program / "HckyPbp", Bytes(10, 'x'));
    f.load();
    EXPECT_EQ(platform::readWholeFile(f.program / "HckyPbp").size(), 200000u);
    EXPECT_FALSE(fs::exists(f.program / "HCKYpbp"));
}

TEST(PhraseLoad, ShortEmptyAndMissingRecordsTakeTheBuiltInPhrase) {
    PhraseFolder f;
    // 1300 records reach kind 65; later kinds are past the end of the file.
    f.writeUserFile("HKpbp.HKp", 1300,
                    {{{64, 3}, "abcd"},
                     {{64, 4}, "abcde"},
                     {{64, 5}, "   trimmed both sides   "},
                     {{65, 2}, std::string(40, 'z')}});
    const auto l = f.load();
    // Four characters are too few and the built-in phrase takes over; five are enough.
    EXPECT_EQ(l.table.get(64, 3), "passes to");
    EXPECT_EQ(l.table.get(64, 4), "abcde");
    EXPECT_EQ(l.table.get(64, 5), "trimmed both sides");
    EXPECT_EQ(l.table.get(64, 6), "passes to");  // a blank record
    EXPECT_EQ(l.table.get(65, 2), std::string(40, 'z'));
    EXPECT_EQ(l.table.get(160, 4), "wins the draw cleanly");  // past the end of the file
    EXPECT_EQ(l.table.get(230, 4), "");
    EXPECT_EQ(l.table.get(0, 0), "");
    EXPECT_EQ(l.table.get(64, 0), "");
    EXPECT_EQ(l.defaults[64], "passes to");
    EXPECT_EQ(l.defaults[224], "");
}

TEST(PhraseLoad, MissingUserFileIsCreatedEmptyAndAllBuiltIn) {
    PhraseFolder f;
    const auto l = f.load();
    EXPECT_TRUE(fs::exists(f.program / "HKpbp.HKp"));
    EXPECT_EQ(fs::file_size(f.program / "HKpbp.HKp"), 0u);
    EXPECT_EQ(l.table.get(100, 9), "has control");
    // The built-in text comes in directly and not through a 40-byte record, so the 41st character
    // survives.
    EXPECT_EQ(l.table.get(81, 2), core::BuiltInPhrase(81));  // whole, 41 characters
}

// Text stored for variant 1 is passed over even where there is no built-in phrase: kind 230 ends
// empty although the file had wording for it, while its variant 2 is read as usual.
TEST(PhraseLoad, VariantOneIsAlwaysBuiltIn) {
    PhraseFolder f;
    f.writeUserFile(
        "HKpbp.HKp", 5000,
        {{{160, 1}, "custom wording"}, {{230, 1}, "custom wording"}, {{230, 2}, "second variant"}});
    const auto l = f.load();
    EXPECT_EQ(l.table.get(160, 1), "wins the draw cleanly");
    EXPECT_EQ(l.table.get(230, 1), "");
    EXPECT_EQ(l.table.get(230, 2), "second variant");
    EXPECT_EQ(l.table.get(210, 1), core::BuiltInPhrase(210));  // longer than a record, kept whole
}

// Some places get a set phrase whatever the file holds, such as kind 64 variant 11. Other repairs
// depend on the text: in kind 185 a phrase beginning with a small "a" and a blank is replaced, so
// "A big hit by" and "another hit by" stay. "wrists it" has to match as a whole, and "wrists it
// hard" is left alone.
TEST(PhraseLoad, ForcedVariantsAndRepairsOverrideTheFile) {
    PhraseFolder f;
    f.writeUserFile("HKpbp.HKp", 5000,
                    {{{64, 11}, "user text here"},
                     {{64, 14}, "user text here"},
                     {{213, 10}, "user text here"},
                     {{213, 17}, "user text here"},
                     {{12, 8}, "user text here"},
                     {{185, 2}, "a big hit by"},
                     {{185, 3}, "A big hit by"},
                     {{185, 4}, "another hit by"},
                     {{185, 5}, "   a hit, leading blanks"},
                     {{33, 2}, "wrists it"},
                     {{33, 3}, "wrists it hard"},
                     {{26, 2}, "shoots through bodies in from"}});
    const auto l = f.load();
    EXPECT_EQ(l.table.get(64, 11), "passes it to");
    EXPECT_EQ(l.table.get(64, 14), "gives to");
    EXPECT_EQ(l.table.get(213, 10), "with a breakaway!");
    EXPECT_EQ(l.table.get(213, 17), "with a breakaway!");
    EXPECT_EQ(l.table.get(12, 8), "up against the boards");
    EXPECT_EQ(l.table.get(131, 7), "sends it hard around the boards");
    EXPECT_EQ(l.table.get(185, 2), "hit hard by");
    EXPECT_EQ(l.table.get(185, 3), "A big hit by");
    EXPECT_EQ(l.table.get(185, 4), "another hit by");
    EXPECT_EQ(l.table.get(185, 5), "hit hard by");  // trimmed on reading, so it begins "a "
    EXPECT_EQ(l.table.get(33, 2), "wrist shot");
    EXPECT_EQ(l.table.get(33, 3), "wrists it hard");
    EXPECT_EQ(l.table.get(26, 2), "shoots through bodies in front");
    for (int v = 1; v <= 20; ++v) EXPECT_EQ(l.table.get(0, v), "at the point") << v;
    // Month names run in season order from index 1, so September is 1 and January 5; index 0 is
    // empty.
    EXPECT_EQ(l.months[1], "September");
    EXPECT_EQ(l.months[5], "January");
    EXPECT_EQ(l.months[12], "August");
    EXPECT_EQ(l.months[0], "");
}

// The name is trimmed and its ending compared without regard to case, but its own spelling is
// kept. A slash or backslash brings back the standard name, even in front of a proper ending, as
// in "sub/inside.HKp".
TEST(PhraseFileName, OnlyABareNameEndingInHkpIsUsed) {
    const std::pair<std::string, std::string> cases[] = {
        {"HKpbp.HKp", "HKpbp.HKp"},
        {"  Mine.hkp  ", "Mine.hkp"},
        {"mine.HKP", "mine.HKP"},
        {"phrases.TXT", "HKpbp.HKp"},
        {"", "HKpbp.HKp"},
        {"hk", "HKpbp.HKp"},
        {"../outside.HKp", "HKpbp.HKp"},
        {"sub/inside.HKp", "HKpbp.HKp"},
        {"sub\\inside.HKp", "HKpbp.HKp"},
        {"/etc/phrases.hkp", "HKpbp.HKp"},
    };
    for (const auto& [given, settled] : cases) EXPECT_EQ(core::SettlePhraseFileName(given), settled) << given;
}

TEST(PhraseFileName, ReplacedNameIsLoadedAndGivenBack) {
    PhraseFolder f;
    f.writeUserFile("HKpbp.HKp", 5000, {{{64, 2}, "from the standard file"}});
    // This file exists, so it is the ending of the name, and not a missing file, that sends the
    // load to the standard one.
    f.writeUserFile("other.txt", 5000, {{{64, 2}, "from the text file"}});
    f.writeUserFile("mine.hkp", 5000, {{{64, 2}, "from my own file"}});

    auto l = f.load("other.txt");
    EXPECT_EQ(l.fileName, "HKpbp.HKp");
    EXPECT_EQ(l.table.get(64, 2), "from the standard file");

    l = f.load(" mine.hkp ");
    EXPECT_EQ(l.fileName, "mine.hkp");
    EXPECT_EQ(l.table.get(64, 2), "from my own file");
}

TEST(PhraseSave, WritesEveryRecordAndReloadsTheSameTable) {
    PhraseFolder f;
    auto l = f.load();
    const std::string longPhrase = "a phrase of forty-five characters in all ok!";
    ASSERT_EQ(longPhrase.size(), 44u);
    l.table.set(64, 5, longPhrase + "x");
    l.table.set(64, 6, "rewritten");
    l.table.set(160, 1, "saved but never narrated");
    core::SavePlayByPlayPhrases(l.table, l.fileName, f.program);

    const Bytes saved = platform::readWholeFile(f.program / "HKpbp.HKp");
    ASSERT_EQ(saved.size(), 200000u);
    EXPECT_EQ(recordText(saved, 64, 5), longPhrase.substr(0, 40));
    EXPECT_EQ(recordText(saved, 64, 6), padded("rewritten"));
    EXPECT_EQ(recordText(saved, 160, 1), padded("saved but never narrated"));
    EXPECT_EQ(recordText(saved, 81, 1), std::string(core::BuiltInPhrase(81)).substr(0, 40));
    EXPECT_EQ(recordText(saved, 230, 1), std::string(40, ' '));

    auto again = f.load();
    // A reload differs in known places. Kind 64 variant 5 comes back cut, variant 1 of kind 160
    // returns to its built-in text, and variants 2 to 20 of kinds 81 and 210 now come from 40-byte
    // records. Their variant 1 stays whole, which is why the loop starts at 2.
    PhraseTable expected = l.table;
    expected.set(64, 5, longPhrase.substr(0, 40));
    expected.set(160, 1, "wins the draw cleanly");
    for (int v = 2; v <= 20; ++v) {
        expected.set(81, v, std::string(core::BuiltInPhrase(81)).substr(0, 40));
        expected.set(210, v, std::string(core::BuiltInPhrase(210)).substr(0, 40));
    }
    EXPECT_TRUE(again.table == expected) << firstDifference(again.table, expected);

    // Once saved, a load and save of an unchanged table leaves the file byte-identical.
    core::SavePlayByPlayPhrases(again.table, again.fileName, f.program);
    // The second save stores the built-in text for kind 160 variant 1 in place of the custom one,
    // so the file settles here and not after the first save.
    const Bytes resaved = platform::readWholeFile(f.program / "HKpbp.HKp");
    EXPECT_EQ(recordText(resaved, 160, 1), padded("wins the draw cleanly"));
    core::SavePlayByPlayPhrases(f.load().table, again.fileName, f.program);
    EXPECT_TRUE(platform::readWholeFile(f.program / "HKpbp.HKp") == resaved);
}

TEST(PhraseSave, KeepsRecordsPastTheLastKindAndRefusesPaths) {
    PhraseFolder f;
    Bytes longer(200000 + 80, 'q');
    platform::writeFileAtomic(f.program / "HKpbp.HKp", longer);
    auto l = f.load();
    // The path is refused and the save goes to "HKpbp.HKp"; the forced text of kind 64 variant 11
    // shows that it was written, while the two extra records at the end stay.
    core::SavePlayByPlayPhrases(l.table, "../escape.HKp", f.program);
    const Bytes saved = platform::readWholeFile(f.program / "HKpbp.HKp");
    ASSERT_EQ(saved.size(), longer.size());
    EXPECT_EQ(Bytes(saved.end() - 80, saved.end()), Bytes(80, 'q'));
    EXPECT_EQ(recordText(saved, 64, 11), padded("passes it to"));
    EXPECT_FALSE(fs::exists(f.program.parent_path() / "escape.HKp"));
}

}  // namespace phrase_table_test
