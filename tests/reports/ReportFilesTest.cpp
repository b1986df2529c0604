// Saving the viewer's report as text or HTML, and exporting grids as CSV.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/Grid.h"
#include "reports/CsvExport.h"
#include "reports/ReportFiles.h"
#include "support/FileText.h"
#include "tests/reports/CsvParse.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/PythonCheck.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(ReportSavePath, FolderAndNameKeepTheirCaseAndTheExtensionIsAddedOnce) {
    const std::filesystem::path folder = "/home/User/My Leagues";
    struct Case {
        std::string name, extension, file;
    };
    const Case cases[] = {
        {"Week1", ".txt", "Week1.txt"},        {"week1.txt", ".txt", "week1.txt"},
        {"  week1.TXT ", ".txt", "week1.TXT"}, {"box1", ".htm", "box1.htm"},
        {"week1.HTM", ".htm", "week1.HTM"},    {"week1.txt", ".htm", "week1.txt.htm"},
        {"Caf\xE9", ".txt", "Caf\xE9.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reports::SaveReportPath(folder, c.name, c.extension), folder / c.file);
    // A root folder still names the file inside it.
    EXPECT_EQ(reports::SaveReportPath("/", "a", ".txt"), std::filesystem::path("/a.txt"));
    for (const char* bad : {"", "   ", "../x", "a/b"})
        EXPECT_TRUE(reports::SaveReportPath(folder, bad, ".txt").empty());
}

// A saved text report is for other programs: UTF-8, and a report appended to one an older
// version saved in Windows-1252 leaves the whole file in UTF-8.
TEST(ReportSaveFiles, SavedTextIsUtf8AndAnOlderFileGoesOnInUtf8) {
    pelvane::test::TempFolder tmp;
    const auto file = tmp.path() / "Week2.txt";
    std::ofstream(file, std::ios::binary) << "Montr\xE9"
                                             "al\r\n";
    reports::WriteSavedReport(file, reports::ReportTextFile({"<b>Al Nord\xE9 & <i>"}),
                              reports::SaveAnswer::Append);
    EXPECT_EQ(pelvane::test::fileText(file),
              "Montr\xC3\xA9"
              "al\r\n\r\n\r\n<b>Al Nord\xC3\xA9 & <i>\r\n");
    reports::WriteSavedReport(file, reports::ReportTextFile({"Zo\xEB"}), reports::SaveAnswer::Append);
    EXPECT_EQ(pelvane::test::fileText(file).substr(pelvane::test::fileText(file).size() - 6),
              "Zo\xC3\xAB\r\n");
    EXPECT_NE(pelvane::test::fileText(file).find("Montr\xC3\xA9"
                                                 "al"),
              std::string::npos);
}

TEST(ReportSaveFiles, TextAndAppendAndTheOverwriteQuestion) {
    pelvane::test::TempFolder tmp;
    const auto file = reports::SaveReportPath(tmp.path(), "Week1", ".txt");
    EXPECT_FALSE(reports::AsksBeforeOverwrite(file));  // missing
    reports::WriteSavedReport(file, reports::ReportTextFile({"Title", ".hidden", ""}),
                              reports::SaveAnswer::Output);
    EXPECT_EQ(file.filename(), "Week1.txt");
    // The same name in another case is the file already there.
    EXPECT_EQ(reports::SaveReportPath(tmp.path(), "WEEK1", ".txt"), file);
    EXPECT_EQ(pelvane::test::fileText(file), "Title\r\n.hidden\r\n\r\n");
    EXPECT_FALSE(reports::AsksBeforeOverwrite(file));  // 18 bytes

    reports::WriteSavedReport(file, reports::ReportTextFile({"More"}), reports::SaveAnswer::Append);
    EXPECT_EQ(pelvane::test::fileText(file), "Title\r\n.hidden\r\n\r\n\r\n\r\nMore\r\n");
    EXPECT_TRUE(reports::AsksBeforeOverwrite(file));  // 28 bytes

    reports::WriteSavedReport(file, reports::ReportTextFile({}), reports::SaveAnswer::Append);
    EXPECT_EQ(pelvane::test::fileText(file).size(),
              28u + 4u);  // an empty report appends the two empty lines only
    reports::WriteSavedReport(file, "x", reports::SaveAnswer::Cancel);
    EXPECT_EQ(pelvane::test::fileText(file).size(), 32u);

    // 19 bytes are overwritten without asking, 20 ask.
    std::ofstream(tmp.path() / "n19", std::ios::binary) << std::string(19, 'a');
    std::ofstream(tmp.path() / "n20", std::ios::binary) << std::string(20, 'a');
    EXPECT_FALSE(reports::AsksBeforeOverwrite(tmp.path() / "n19"));
    EXPECT_TRUE(reports::AsksBeforeOverwrite(tmp.path() / "n20"));

    EXPECT_THROW(
        reports::WriteSavedReport(tmp.path() / "missing" / "A.TXT", "x", reports::SaveAnswer::Output),
        std::exception);
}

TEST(ReportSaveFiles, HtmlPageIsTheFixedSkeletonWithEscapedText) {
    const std::string page = reports::HtmlStatReport({"Scores <b>&</b>", ".hidden", "Lind\xE9n \"Q\" \x80"});
    EXPECT_EQ(page,
              "<HTML>\r\n<HEAD>\r\n<BASEFONT FACE=COURIER NEW>\r\n<BODY>\r\n<PRE>\r\n"
              "<B>Scores &lt;b&gt;&amp;&lt;/b&gt;</B>\r\n"
              "Lind&#233;n &quot;Q&quot; &#8364;\r\n"
              "</PRE>\r\n</BODY>\r\n</HEAD>\r\n</HTML>\r\n");
    EXPECT_EQ(reports::HtmlStatReport({}),
              "<HTML>\r\n<HEAD>\r\n<BASEFONT FACE=COURIER NEW>\r\n<BODY>\r\n<PRE>\r\n"
              "</PRE>\r\n</BODY>\r\n</HEAD>\r\n</HTML>\r\n");
    // A hidden first line leaves no bold line, and no line carries a stray closing tag.
    const std::string hidden = reports::HtmlStatReport({".t", "x"});
    EXPECT_EQ(hidden.find("<B>"), std::string::npos);
    EXPECT_EQ(hidden.find("</B>"), std::string::npos);
    EXPECT_NE(hidden.find("<PRE>\r\nx\r\n"), std::string::npos);
}

// The saved or opened HTML report, read by an HTML parser: the names come back as written, in
// their lines, and none of them made a tag.
TEST(ReportSaveFiles, AnHtmlParserReadsTheReportsNamesBackAsWritten) {
    using namespace pelvane::test::markup;
    pelvane::test::TempFolder tmp;
    const auto page = tmp.path() / "names.htm";
    std::ofstream(page, std::ios::binary) << reports::HtmlStatReport(
        {kCity + " " + kNickname, kFirst1 + " " + kLast1 + "  3", kFirst2 + " " + kLast2 + "  1"});
    const char* const script =
        "import sys,html.parser\n"
        "class P(html.parser.HTMLParser):\n"
        "  def __init__(s): super().__init__(convert_charrefs=True); s.text=''; s.tags=[]\n"
        "  def handle_starttag(s,t,a): s.tags.append(t)\n"
        "  def handle_data(s,d): s.text+=d\n"
        "p=P(); p.feed(open(sys.argv[1],encoding='ascii',newline='').read()); p.close()\n"
        "sys.stdout.buffer.write((' '.join(p.tags)+'\\n'+p.text).encode('utf-8'))\n";
    const auto read = pelvane::test::RunPythonCheck(script, page);
    if (!read) GTEST_SKIP() << "python3 is not installed";
    EXPECT_EQ(read->substr(0, read->find('\n')), "html head basefont body pre b") << *read;
    for (const std::string& line : {"\n" + kCityUtf8 + " " + kNickname + "\r\n",
                                    "\n" + kFull1Utf8 + "  3\r\n", "\n" + kFull2Utf8 + "  1\r\n"})
        EXPECT_NE(read->find(line), std::string::npos) << line << " not in:\n" << *read;
}

TEST(CsvExport, FieldsAreQuotedAndOnlyExportedColumnsAreSeparated) {
    platform::Grid grid(3, 5, 1, 0);
    const char* cells[3][5] = {{"Name", " Salary ", "Team", "Note", "Hidden"},
                               {"Lund, Bo", "$1,250.6", "ALD", "says \"hi\"", "x"},
                               {" Kerr ", "n/a", "BRK", "two\r\nlines", "y"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) grid.setText(r, c, cells[r][c]);
    grid.setColWidth(4, 0);  // the last column hidden: no comma after the last exported one
    const std::string text = reports::CsvText(grid);
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "Name,Salary,Team,Note");
    const auto rows = reports::test::parseCsv(text);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], (std::vector<std::string>{"Lund, Bo", "1251", "ALD", "says \"hi\""}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"Kerr", "n/a", "BRK", "two\r\nlines"}));

    // A value that is not in a money column keeps its comma inside one field.
    platform::Grid plain(2, 2, 1, 0);
    plain.setText(0, 0, "GP");
    plain.setText(0, 1, "Points");
    plain.setText(1, 0, "82");
    plain.setText(1, 1, "1,250.6");
    plain.setColWidth(0, 0);  // a hidden first column: lines start with the second
    EXPECT_EQ(reports::test::parseCsv(reports::CsvText(plain)),
              (std::vector<std::vector<std::string>>{{"Points"}, {"1,250.6"}}));

    // A column titled for value is money as well, whatever its case.
    platform::Grid value(2, 1, 1, 0);
    value.setText(0, 0, " value");
    value.setText(1, 0, "$2,000.4");
    EXPECT_EQ(reports::CsvText(value), "value\r\n2000\r\n");

    platform::Grid titles(1, 3, 1, 0);
    titles.setText(0, 0, "A");
    titles.setText(0, 1, "B");
    titles.setText(0, 2, "Caf\xE9");
    EXPECT_EQ(reports::CsvText(titles), "A,B,Caf\xC3\xA9\r\n");

    // Untitled columns are titled by their place among the exported ones; their cells stay blank.
    platform::Grid untitled(2, 4, 1, 0);
    untitled.setText(0, 1, "  ");
    untitled.setText(0, 3, "GP");
    untitled.setText(1, 3, "82");
    untitled.setColWidth(0, 0);
    EXPECT_EQ(reports::CsvText(untitled), "Column 1,Column 2,GP\r\n,,82\r\n");
}

// The fixture's names come back whole through a CSV reader: commas, quotes and markup in UTF-8.
TEST(CsvExport, NamesWithCommasQuotesAndMarkupReadBackWhole) {
    using namespace pelvane::test::markup;
    platform::Grid grid(2, 3, 1, 0);
    const std::string cells[2][3] = {{"City", "Nickname", "Player"},
                                     {kCity, kNickname, kFirst1 + " " + kLast1}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) grid.setText(r, c, cells[r][c]);
    const auto rows = reports::test::parseCsv(reports::CsvText(grid));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], (std::vector<std::string>{kCityUtf8, kNickname, kFull1Utf8}));
}

TEST(CsvExport, FileNameAndOverwriteQuestion) {
    pelvane::test::TempFolder tmp;
    EXPECT_EQ(reports::CsvFilePath(tmp.path(), " sked "), tmp.path() / "sked.csv");
    EXPECT_EQ(reports::CsvFilePath(tmp.path(), "sked.csv"), tmp.path() / "sked.csv");
    EXPECT_EQ(reports::CsvFilePath(tmp.path(), "Sked.CSV"), tmp.path() / "Sked.CSV");
    for (const char* bad : {"", "  ", ".csv", "../a"})
        EXPECT_TRUE(reports::CsvFilePath(tmp.path(), bad).empty()) << bad;
    std::ofstream(tmp.path() / "empty.csv");
    std::ofstream(tmp.path() / "full.csv") << "a";
    EXPECT_FALSE(reports::CsvAsksBeforeOverwrite(tmp.path() / "empty.csv"));
    EXPECT_TRUE(reports::CsvAsksBeforeOverwrite(tmp.path() / "full.csv"));
    EXPECT_FALSE(reports::CsvAsksBeforeOverwrite(tmp.path() / "none.csv"));
}

}  // namespace
