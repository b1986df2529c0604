#include <gtest/gtest.h>

#include <fstream>

#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

TEST(Paths, FindsFilesWithoutRegardToCase) {
    pelvane::test::TempFolder tmp;
    std::ofstream(tmp.path() / "HkGamePlan") << "x";
    EXPECT_EQ(platform::findInFolder(tmp.path(), "HKgameplan").filename(), "HkGamePlan");
    EXPECT_TRUE(platform::existsInFolder(tmp.path(), "hkgameplan"));
    // Missing: the owner's spelling is what a new file gets.
    EXPECT_EQ(platform::findInFolder(tmp.path(), "HKTeamSounds").filename(), "HKTeamSounds");
    EXPECT_FALSE(platform::existsInFolder(tmp.path(), "HKTeamSounds"));
}

TEST(Paths, OnlyBareNamesAreJoinedIntoAFolder) {
    struct Case {
        const char* name;
        bool bare;
    } cases[] = {{"HKpbp.HKp", true},    {"Sked.skd", true}, {"", false},          {".", false},
                 {"..", false},          {"../x", false},    {"a/b", false},       {"a\\b", false},
                 {"/etc/passwd", false}, {"C:x", false},     {"tab\there", false}, {"My League 2031", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(platform::isBareFileName(c.name), c.bare) << c.name;
        EXPECT_EQ(platform::joinBareName("/tmp", c.name).has_value(), c.bare) << c.name;
    }
    EXPECT_EQ(platform::fromStoredPath("Seasons\\My League\\"), "Seasons/My League/");
}

TEST(Text, TrimsBlanksAtTheChosenEnds) {
    const struct {
        const char* text;
        const char* both;
        const char* trailing;
        const char* leading;
    } cases[] = {
        {"  a b  ", "a b", "  a b", "a b  "},
        {"    ", "", "", ""},
        {"", "", "", ""},
        {"ab", "ab", "ab", "ab"},
        {"\ta ", "\ta", "\ta", "\ta "},  // only blanks are padding
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::TrimSpaces(c.text), c.both) << c.text;
        EXPECT_EQ(platform::TrimTrailingSpaces(c.text), c.trailing) << c.text;
        EXPECT_EQ(platform::TrimLeadingSpaces(c.text), c.leading) << c.text;
    }
    EXPECT_EQ(platform::TrimChars(" \tab\t ", " \t"), "ab");
}

TEST(Text1252, RoundTripsEveryByteThroughUtf8) {
    std::string all;
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    std::string utf8 = platform::cp1252ToUtf8(all);
    EXPECT_EQ(platform::utf8ToCp1252(utf8), all);
    EXPECT_EQ(platform::cp1252ToUtf8("\x80"), "\xE2\x82\xAC");    // euro sign
    EXPECT_EQ(platform::cp1252ToUtf8("Jos\xE9"), "Jos\xC3\xA9");  // é
    EXPECT_EQ(platform::utf8ToCp1252("\xE2\x98\x83"), "?");       // a snowman has no byte
    EXPECT_EQ(platform::utf8ToCp1252("ok\xFF"), "ok?");           // invalid UTF-8
}

TEST(Text1252, UpperCaseTakesEveryLetterToItsCapital) {
    // a-z, the accented small letters, s/oe/z with marks and y with diaeresis; the division sign,
    // sharp s, digits, marks and capitals stay.
    EXPECT_EQ(platform::Cp1252Upper("az\xE0\xE5\xEB\xF8\xFE\x9A\x9C\x9E\xFF"),
              "AZ\xC0\xC5\xCB\xD8\xDE\x8A\x8C\x8E\x9F");
    EXPECT_EQ(platform::Cp1252Upper("\xF7\xDF\xC5 09'<&\"\xB5"), "\xF7\xDF\xC5 09'<&\"\xB5");
}

TEST(Text1252, TellsUtf8FromOlderRawText) {
    struct Case {
        std::string text;
        bool utf8;
    };
    const Case cases[] = {
        {"plain", true},
        {"\xC3\x85ldervoss", true},   // Å
        {"\xE2\x82\xAC 5", true},     // euro sign
        {"\xF0\x9F\x8F\x92", true},   // four bytes
        {"\xC5ldervoss", false},      // Å as Windows-1252
        {"Nord\xE9", false},          // é last: a lead byte without its continuation
        {"\xC0\xAF", false},          // overlong slash
        {"\xE0\x80\xAF", false},      // overlong in three bytes
        {"\xED\xA0\x80", false},      // a surrogate
        {"\xF4\x90\x80\x80", false},  // past U+10FFFF
        {"\x80", false},              // a continuation alone
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::isUtf8(c.text), c.utf8) << c.text;
        EXPECT_EQ(platform::anyToUtf8(c.text), c.utf8 ? c.text : platform::cp1252ToUtf8(c.text)) << c.text;
    }
}

// A file named from record text is created under its UTF-8 name; one an older version wrote
// under the raw bytes is still found; where both exist the UTF-8 one is meant.
// Names sort as a person reads them: an accented letter with its own letter, plain ASCII by its
// codes (capitals first), names that read alike by their bytes so the order is total.
TEST(Text1252, NamesCompareAsTheyAreRead) {
    const struct {
        std::string before, after;
    } cases[] = {{"\xC5ldervoss, N\xF8rd", "Zephrin"},  // Å with A, not after Z
                 {"\xC5ldervoss", "Aldmoor"},
                 {"Aldervoss", "\xC5ldervoss"},  // read alike: by bytes
                 {"M\xFCnster", "Muonio"},
                 {"\xC6sir", "Afton"},  // Æ reads AE
                 {"Stra\xDF"
                  "e",
                  "Strasser"},
                 {"Zephrin", "alder"},  // capitals before small letters, as before
                 {"Brannoch", "Brannoch Falls"},
                 {"\x8Akoda", "Tabor"}};
    for (const auto& c : cases) {
        EXPECT_LT(platform::CompareAsRead(c.before, c.after), 0) << c.before << " / " << c.after;
        EXPECT_GT(platform::CompareAsRead(c.after, c.before), 0) << c.before << " / " << c.after;
    }
    EXPECT_EQ(platform::CompareAsRead("Corvalee", "Corvalee"), 0);
}

TEST(Paths, RecordTextNamesAreUtf8OnDiskAndOlderRawNamesAreFound) {
    pelvane::test::TempFolder tmp;
    const std::string record = "\xC5ldervoss.HKM";
    const std::string utf8 = "\xC3\x85ldervoss.HKM";
    EXPECT_EQ(platform::joinRecordName(tmp.path(), record), tmp.path() / utf8);
    std::ofstream(tmp.path() / record) << "old";
    EXPECT_EQ(platform::joinRecordName(tmp.path(), record), tmp.path() / record);
    EXPECT_EQ(platform::joinRecordName(tmp.path(), "\xC5LDERVOSS.hkm"), tmp.path() / record);
    std::ofstream(tmp.path() / utf8) << "new";
    EXPECT_EQ(platform::joinRecordName(tmp.path(), record), tmp.path() / utf8);
    EXPECT_FALSE(platform::joinRecordName(tmp.path(), "a/\xC5"));
    EXPECT_EQ(platform::recordTextOfFileName(utf8), record);
    EXPECT_EQ(platform::recordTextOfFileName(record), record);
}

TEST(Paths, OutputsThatMustNotReplaceOthersGetNumberedNames) {
    pelvane::test::TempFolder tmp;
    const std::string stem = "\xC5ldervoss 5 Ivrenport 1";
    const std::string utf8 = "\xC3\x85ldervoss 5 Ivrenport 1";
    EXPECT_EQ(platform::unusedRecordName(tmp.path(), stem, ".eml"), tmp.path() / (utf8 + ".eml"));
    std::ofstream(tmp.path() / (utf8 + ".eml")) << "1";
    std::ofstream(tmp.path() / (stem + " (2).EML")) << "2";  // an older raw name, other letter case
    EXPECT_EQ(platform::unusedRecordName(tmp.path(), stem, ".eml"), tmp.path() / (utf8 + " (3).eml"));
    EXPECT_FALSE(platform::unusedRecordName(tmp.path(), "a/b", ".eml"));
}
