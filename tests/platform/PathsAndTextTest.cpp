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
