// The print-column writer and the report file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/Numbers.h"
#include "reports/ReportFile.h"
#include "reports/ReportWriter.h"
#include "support/FileText.h"
#include "tests/support/TempFolder.h"

namespace {

using reports::ReportWriter;

TEST(ReportWriter, TabMovesToColumnOrContinuesOnTheNextLine) {
    struct Case {
        const char* before;
        int column;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"abc", 5, {"abc X"}},          // padded to column 5
        {"abc", 4, {"abcX"}},           // already standing at column 4: no move
        {"abcd", 4, {"abcd", "   X"}},  // column 4 already holds a character
        {"abcdef", 4, {"abcdef", "   X"}},
        {"", 1, {"X"}},
        {"", 0, {"X"}},  // below 1 counts as 1
        {"ab", -3, {"ab", "X"}},
    };
    for (const Case& c : cases) {
        ReportWriter w;
        w.print(c.before).tab(c.column).print("X");
        EXPECT_EQ(w.takeLines(), c.lines) << c.before << " tab " << c.column;
    }
}

TEST(ReportWriter, LinesEndExplicitlyOrWhenTaken) {
    ReportWriter w;
    w.line("Title").line().print("a").tab(10).endLine().print("open");
    EXPECT_EQ(w.takeLines(), (std::vector<std::string>{"Title", "", "a        ", "open"}));
    EXPECT_TRUE(w.takeLines().empty());
}

TEST(ReportWriter, TextHelpers) {
    EXPECT_EQ(reports::Right("   " + platform::NumText(5), 3), "  5");
    EXPECT_EQ(reports::Right("   " + platform::NumText(123), 3), "123");
    EXPECT_EQ(reports::Left("abc", 5), "abc");
    EXPECT_EQ(reports::Fixed("abcdef", 3), "abc");
    EXPECT_EQ(reports::Fixed("ab", 4), "ab  ");
    EXPECT_EQ(reports::RightAligned("ab", 4), "  ab");
    EXPECT_EQ(reports::RightAligned("abcdef", 4), "cdef");
}

TEST(ReportFile, WritesUtf8CrLfLinesAndReadsThemBack) {
    pelvane::test::TempFolder tmp;
    // Laid out by characters in record text; each line is converted as a whole, so the columns
    // after a name that is not plain ASCII still line up in any program that opens the file.
    const std::vector<std::string> lines{reports::Fixed("Title \xE9\x80", 10) + "|", "",
                                         reports::Fixed("  x  ", 10) + "|"};
    reports::WriteReportFile(tmp.path(), lines);
    EXPECT_EQ(pelvane::test::fileText(tmp.path() / "PVN.txt"),
              "Title \xC3\xA9\xE2\x82\xAC  |\r\n\r\n  x       |\r\n");
    EXPECT_EQ(reports::ReadReportFile(tmp.path()), lines);

    // The file is found in any letter case and keeps that name; an empty report empties it.
    std::filesystem::rename(tmp.path() / "PVN.txt", tmp.path() / "pvn.TXT");
    reports::WriteReportFile(tmp.path(), {});
    EXPECT_EQ(pelvane::test::fileText(tmp.path() / "pvn.TXT"), "");
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "PVN.txt"));
}

// Files as this version and older ones wrote them: UTF-8, Windows-1252 (not valid UTF-8), line
// feeds alone, an unended last line.
TEST(ReportFile, ReadsUtf8AndOlderWindows1252FilesAndAMissingFileAsEmpty) {
    pelvane::test::TempFolder tmp;
    EXPECT_TRUE(reports::ReadReportFile(tmp.path()).empty());
    const struct {
        const char* bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\nb\r\n\r\nlast", {"a", "b", "", "last"}},
        {"\xC3\x85ldervoss, N\xC3\xB8rd\r\nNord\xC3\xA9 \xE2\x82\xAC\r\n",
         {"\xC5ldervoss, N\xF8rd", "Nord\xE9 \x80"}},
        {"\xC5ldervoss, N\xF8rd\r\nNord\xE9 \x80\r\n", {"\xC5ldervoss, N\xF8rd", "Nord\xE9 \x80"}},
        {"Nord\xC3\xA9\r\nNord\xE9\r\n", {"Nord\xC3\xA9", "Nord\xE9"}},  // one file, one reading
    };
    for (const auto& c : cases) {
        std::ofstream(tmp.path() / "PVN.txt", std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_EQ(reports::ReadReportFile(tmp.path()), c.lines) << c.bytes;
    }
}

}  // namespace
