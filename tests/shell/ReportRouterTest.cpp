// The report router: the output preference per report kind, the HTML page, and the window side
// (viewer, opening files, the after-report hook).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

#include "core/Session.h"
#include "platform/Paths.h"
#include "platform/Text1252.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "reports/ui/ReportViewerWindow.h"
#include "shell/QuickReports.h"
#include "shell/ReportRouter.h"
#include "shell/ReportWriter.h"
#include "shell/ui/ReportOutput.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace {

using shell::ReportOutput;

// Binary mode keeps the bytes as they are on disk, so the "\r\n" line ends can be compared
// exactly. A file that can't be opened reads as an empty string, not as an error.
std::string fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Starts from an all-zero record, so only the two output preferences differ between cases. Both
// are one byte wide, which limits the arguments to 0..255.
core::SetupRecord setupWith(int reportOutput, int boxOutput) {
    core::SetupRecord setup{};
    setup.ReportOutput = static_cast<std::uint8_t>(reportOutput);
    setup.BoxScoreOutput = static_cast<std::uint8_t>(boxOutput);
    return setup;
}

// The two preferences are set to different values, 1 for reports and 0 for box scores, so each
// answer shows which of the two was read. "BO" is too short for the prefix and "XBOX" has it in
// the wrong place, so both fall back to 1.
TEST(ReportRouter, BoxKindsFollowTheirOwnPreference) {
    const core::SetupRecord setup = setupWith(1, 0);
    struct Case {
        const char* kind;
        int choice;
    };
    // Only an upper-case "BOX" at the start counts as a box score.
    const Case cases[] = {{"STANDINGS", 1}, {"BOXSCORE", 0}, {"BOX", 0}, {"box", 1},
                          {"Boxscore", 1},  {"BO", 1},       {"", 1},    {"XBOX", 1}};
    for (const Case& c : cases) EXPECT_EQ(shell::ReportOutputChoice(setup, c.kind), c.choice) << c.kind;

    // Checks the number-to-output mapping apart from the kind. 3 is the first value past the known
    // choices and 255 the largest the preference byte can hold; both must give None.
    EXPECT_EQ(shell::OutputForChoice(0), ReportOutput::Viewer);
    EXPECT_EQ(shell::OutputForChoice(1), ReportOutput::TextProgram);
    EXPECT_EQ(shell::OutputForChoice(2), ReportOutput::HtmlPage);
    EXPECT_EQ(shell::OutputForChoice(3), ReportOutput::None);
    EXPECT_EQ(shell::OutputForChoice(255), ReportOutput::None);
}

// The lines come in as Windows-1252 bytes: \xE9 is 233 and leaves as "&#233;", so this page holds
// nothing outside ASCII. ".hidden" starts with a period and must leave no empty line behind.
// Quotes are escaped along with the angle brackets and the ampersand.
TEST(ReportRouter, HtmlPageIsEscapedUtf8WithTheFirstLineBoldAndHiddenLinesLeftOut) {
    const std::string page = shell::HtmlStatReport({"League <A&B> \xE9t\xE9", ".hidden", "a \"q\" < b"});
    EXPECT_EQ(page,
              "<HTML>\r\n<HEAD>\r\n"
              "<BASEFONT FACE=COURIER NEW>\r\n<BODY>\r\n<PRE>\r\n"
              "<B>League &lt;A&amp;B&gt; &#233;t&#233;</B>\r\n"
              "a &quot;q&quot; &lt; b\r\n"
              "</PRE>\r\n</BODY>\r\n</HEAD>\r\n</HTML>\r\n");

    // A report whose first line is hidden has no bold line.
    const std::string hiddenTitle = shell::HtmlStatReport({".t", "x"});
    // The bold belongs to the first line of the report, not to the first visible one: with ".t"
    // dropped, "x" must not inherit it. Both tags are looked for, so half a pair would fail too.
    EXPECT_EQ(hiddenTitle.find("<B>"), std::string::npos);
    EXPECT_EQ(hiddenTitle.find("</B>"), std::string::npos);
    EXPECT_NE(hiddenTitle.find("\r\nx\r\n"), std::string::npos);
}

// The city is trimmed, turned into UTF-8 and stripped of path characters: slash, backslash and
// colon each become an underscore, while dots stay. No city, or one of blanks only, gives the
// shared page name.
TEST(ReportRouter, OneTeamPageIsASafeFileNameAfterTheCity) {
    struct Case {
        std::optional<std::string> city;
        std::string name;
    };
    // "Mont\xE9" and "al" are separate literals because "a" is a hex digit and would otherwise be
    // read as part of the escape.
    const Case cases[] = {
        {std::nullopt, "TEMPPVN.htm"},
        {std::string("  Aldmoor  "), "Aldmoor.htm"},
        {std::string("Mont\xE9"
                     "al"),
         "Mont\xC3\xA9"
         "al.htm"},
        {std::string("../../etc/x"), ".._.._etc_x.htm"},
        {std::string("St. Louis\\Blue:s"), "St. Louis_Blue_s.htm"},
        {std::string("   "), "TEMPPVN.htm"},
    };
    for (const Case& c : cases) {
        shell::ReportRouteOptions options;
        options.OneTeamCity = c.city;
        const std::string name = shell::HtmlPageName(options);
        EXPECT_EQ(name, c.name);
        // The name is joined to the league folder, so it must not carry a folder part of its own,
        // whatever the city holds.
        EXPECT_TRUE(platform::isBareFileName(name));
    }
}

// All the routes share one folder and one report file, and the pages they write stay there for the
// file count at the end.
TEST(ReportRouter, RoutesByPreference) {
    pelvane::test::TempFolder tmp;
    shell::WriteReportFile(tmp.path(), {"Title", "<row>"});

    // "RECORDS" is no box score, so the 0 counts and the 2 is ignored. The lines come back from
    // the report file just written.
    const shell::ReportRoute viewer = shell::RouteReport(setupWith(0, 2), tmp.path(), "RECORDS");
    EXPECT_EQ(viewer.output, ReportOutput::Viewer);
    EXPECT_EQ(viewer.lines, (std::vector<std::string>{"Title", "<row>"}));

    const shell::ReportRoute text = shell::RouteReport(setupWith(1, 0), tmp.path(), "RECORDS");
    EXPECT_EQ(text.output, ReportOutput::TextProgram);
    // The text program gets the report file itself, no copy of it.
    EXPECT_EQ(text.file, tmp.path() / "PVN.txt");

    // The same pair of preferences as the viewer case above; the kind alone turns the result into
    // a page.
    const shell::ReportRoute html = shell::RouteReport(setupWith(0, 2), tmp.path(), "BOXSCORE");
    EXPECT_EQ(html.output, ReportOutput::HtmlPage);
    EXPECT_EQ(html.file, tmp.path() / "TEMPPVN.htm");
    EXPECT_EQ(fileBytes(html.file), shell::HtmlStatReport({"Title", "<row>"}));

    // With a city given, the page takes its name, so it lands beside TEMPPVN.htm and doesn't
    // overwrite it.
    shell::ReportRouteOptions oneTeam;
    oneTeam.OneTeamCity = "Brackwater";
    const shell::ReportRoute team = shell::RouteReport(setupWith(2, 0), tmp.path(), "TEAMREPORT", oneTeam);
    EXPECT_EQ(team.file, tmp.path() / "Brackwater.htm");
    EXPECT_TRUE(std::filesystem::exists(team.file));

    const shell::ReportRoute none = shell::RouteReport(setupWith(7, 0), tmp.path(), "RECORDS");
    EXPECT_EQ(none.output, ReportOutput::None);
    EXPECT_TRUE(none.file.empty());
    // The three are PVN.txt, TEMPPVN.htm and Brackwater.htm. The viewer, text and None routes add
    // nothing.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.path()), {}), 3);  // no other file
}

// --- the window side ---

class ReportOutputTest : public ::testing::Test {
protected:
    // The hook captures this fixture, so it may only stay set while the fixture lives.
    void SetUp() override {
        pelvane::test::qtTestApp();
        session = std::make_unique<core::Session>();
        session->league.LeagueFolder = tmp.path();
        shell::setAfterReportHook([this] { ++afterReports; });
    }
    // Without this the hook would outlive the fixture, and a report in a later test would count
    // into a destroyed object.
    void TearDown() override { shell::setAfterReportHook(nullptr); }
    // Changes the session's own setup record, so it takes effect from the next report routed and
    // may be called again within a test.
    void preference(int report, int box) {
        session->program.Settings.SetupData.ReportOutput = static_cast<std::uint8_t>(report);
        session->program.Settings.SetupData.BoxScoreOutput = static_cast<std::uint8_t>(box);
    }

    // Declared first and so destroyed last: the folder is still there while the session that
    // points at it goes away.
    pelvane::test::TempFolder tmp;
    std::unique_ptr<core::Session> session;
    int afterReports = 0;
    // While these three live, reports, opened files and messages are recorded instead of reaching
    // the screen or the desktop.
    shell::ScopedRecordedReportViewer viewer;
    platform::qt::ScopedRecordedUrls urls;
    platform::qt::ScopedScriptedDialogs dialogs;
};

// The recorders are not cleared between steps, so the expected sizes are running totals.
TEST_F(ReportOutputTest, EachPreferenceReachesItsOutput) {
    // Written once for all the calls below. The kind passed later only picks the preference; the
    // content is whatever this file holds, even for "BOXSCORE".
    shell::WriteReportFile(tmp.path(), {"Standings", "row"});

    preference(0, 1);
    shell::StatReportXXX(*session, "STANDINGS");
    ASSERT_EQ(viewer.shown.size(), 1u);
    EXPECT_EQ(viewer.shown[0].kind, "STANDINGS");
    EXPECT_EQ(viewer.shown[0].lines, (std::vector<std::string>{"Standings", "row"}));
    EXPECT_TRUE(urls.opened.empty());

    // Report kinds take the report preference, box scores the box-score preference.
    shell::StatReportXXX(*session, "BOXSCORE");
    ASSERT_EQ(urls.opened.size(), 1u);
    EXPECT_EQ(urls.opened[0].toLocalFile().toStdString(), (tmp.path() / "PVN.txt").string());

    preference(2, 0);
    shell::StatReportXXX(*session, "STANDINGS");
    ASSERT_EQ(urls.opened.size(), 2u);
    EXPECT_EQ(urls.opened[1].toLocalFile().toStdString(), (tmp.path() / "TEMPPVN.htm").string());
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "TEMPPVN.htm"));

    // A choice outside 0..2 shows nothing, but the report is finished all the same.
    preference(9, 9);
    shell::StatReportXXX(*session, "STANDINGS");
    // Both totals are unchanged from the step before, which is how "shows nothing" is seen. The
    // hook has still run for all four calls, this one included.
    EXPECT_EQ(viewer.shown.size(), 1u);
    EXPECT_EQ(urls.opened.size(), 2u);
    EXPECT_EQ(afterReports, 4);
    EXPECT_TRUE(dialogs.shown.empty());
}

// The league folder doesn't exist, so the page has nowhere to go. The user gets one message,
// nothing is opened, and the hook still runs, so code waiting on it isn't left hanging.
TEST_F(ReportOutputTest, APageThatCannotBeWrittenIsReported) {
    session->league.LeagueFolder = tmp.path() / "missing";
    preference(2, 2);
    shell::StatReportXXX(*session, "DATABASE");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(urls.opened.empty());
    EXPECT_EQ(afterReports, 1);
}

TEST_F(ReportOutputTest, ACommandWritesItsReportAndRoutesItByKind) {
    // The stream is a temporary, closed at the end of this statement, so the whole row is on disk
    // before the command reads it.
    std::ofstream(tmp.path() / "HkInjuryHistory", std::ios::binary)
        << "\"10/5\",\"ALD\",\"C\",\"Bo Lund\",\"10/9\",\"knee\"\r\n";
    preference(0, 0);
    shell::onInjuryHistoryChosen(*session);
    ASSERT_EQ(viewer.shown.size(), 1u);
    EXPECT_EQ(viewer.shown[0].kind, "INJURIES");
    // What the viewer got must equal the report file read back, which shows that the command wrote
    // the file before routing it.
    EXPECT_EQ(viewer.shown[0].lines, shell::ReadReportFile(tmp.path()));
    // The date is padded to 13 characters, so "10/5" plus nine blanks puts "ALD" at 13 to 15, the
    // end of the 16 compared.
    EXPECT_EQ(viewer.shown[0].lines.back().substr(0, 16), "10/5         ALD");
}

TEST_F(ReportOutputTest, AReportTheDesktopCannotOpenIsShownInTheViewer) {
    shell::WriteReportFile(tmp.path(), {"Standings", "row"});
    // The recorder still notes each address but reports failure, so both choices, text program and
    // page, have to fall back to the viewer.
    urls.answer = false;  // no default text program or browser
    for (int choice : {1, 2}) {
        preference(choice, choice);
        shell::StatReportXXX(*session, "STANDINGS");
    }
    ASSERT_EQ(urls.opened.size(), 2u);
    ASSERT_EQ(viewer.shown.size(), 2u);
    EXPECT_EQ(viewer.shown[0].lines, (std::vector<std::string>{"Standings", "row"}));
    // The status names the file that failed to open: the report file for choice 1, the page for
    // choice 2.
    EXPECT_EQ(viewer.shown[0].status, "No program could be started to open " +
                                          (tmp.path() / "PVN.txt").string() +
                                          "; the report is shown here instead.");
    EXPECT_NE(viewer.shown[1].status.find("TEMPPVN.htm"), std::string::npos);
    // One call of the hook per report: falling back to the viewer doesn't finish the report a
    // second time.
    EXPECT_EQ(afterReports, 2);
}

// The League Directory of a league whose team 1 is "\xC5ldervoss, N\xF8rd" "<Lamp> & \"Co\"", as the
// command routes it: the text program gets "PVN.txt" itself, in UTF-8, its columns lined up by
// characters; the viewer and the page read that file back, and an older Windows-1252 one too.
TEST(ReportFileEncoding, EveryOutputTakesTheUtf8ReportFileAndAnOlderOne) {
    pelvane::test::qtTestApp();
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureOptions options;
    options.markupNames = true;
    const pelvane::test::FixtureLeague fx =
        pelvane::test::WriteFixtureLeague(tmp.path() / "League", 2, 4, options);
    core::Session session;
    core::LoadLeague(session.league, fx.folder, pelvane::test::FixtureEraTable());
    shell::ScopedRecordedReportViewer viewer;
    platform::qt::ScopedRecordedUrls urls;
    platform::qt::ScopedScriptedDialogs dialogs;
    core::SetupRecord& setup = session.program.Settings.SetupData;
    // Built apart from the command, these lines are what every output below is measured against.
    // They hold record text, not UTF-8.
    const std::vector<std::string> lines = shell::BuildLeagueDirectory(session).lines;
    const std::filesystem::path file = fx.folder / "PVN.txt";

    setup.ReportOutput = 1;
    shell::ViewLeagueDirectory(session);
    ASSERT_EQ(urls.opened.size(), 1u);
    EXPECT_EQ(urls.opened[0].toLocalFile().toStdString(), file.string());
    const std::string utf8 = fileBytes(file);
    ASSERT_TRUE(platform::isUtf8(utf8));
    const QStringList read = QString::fromUtf8(utf8.c_str()).split("\r\n");
    // The file ends each line with "\r\n", the last one too, so the split leaves one empty string
    // after the final line.
    ASSERT_EQ(read.size(), static_cast<qsizetype>(lines.size()) + 1);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(read[static_cast<qsizetype>(i)], platform::qt::fromRecordText(lines[i])) << i;
    const QString city = QString::fromUtf8(pelvane::test::markup::kCityUtf8.c_str());
    // Searched for by city, so the check doesn't depend on which row the team is listed in.
    const auto team1 =
        std::find_if(read.begin(), read.end(), [&](const QString& l) { return l.contains(city); });
    ASSERT_NE(team1, read.end());
    // Positions count characters, not bytes. The city's two accented letters take two bytes each
    // in UTF-8, so padding by bytes would shift this column by two against the heading in row 3.
    EXPECT_EQ(team1->indexOf("<Lamp>"), read[3].indexOf("Nickname"));  // the column after the city
    EXPECT_FALSE(std::filesystem::exists(fx.folder / "PVN UTF-8.txt"));

    const std::string older = pelvane::test::ReportText(lines);  // as earlier versions wrote it
    // Each pass replaces the report file with the same report in one of the two encodings. Both
    // must decode to the same lines, so the reader has to tell the encodings apart from the bytes
    // alone.
    for (const std::string& bytes : {utf8, older}) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        setup.ReportOutput = 0;
        shell::StatReportXXX(session, "DATABASE");
        ASSERT_FALSE(viewer.shown.empty());
        // The recorder keeps the first pass's entry, so only the latest one is compared.
        EXPECT_EQ(viewer.shown.back().lines, lines);
        setup.ReportOutput = 2;
        shell::StatReportXXX(session, "DATABASE");
        EXPECT_EQ(fileBytes(fx.folder / "TEMPPVN.htm"), shell::HtmlStatReport(lines));
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

// No recorder is set up here, so the real window opens, modal, and the call that shows it doesn't
// return until the window closes.
TEST(ReportRouterViewer, PreferenceZeroOpensTheReportViewer) {
    pelvane::test::qtTestApp();
    pelvane::test::TempFolder tmp;
    core::Session session;
    session.league.LeagueFolder = tmp.path();
    session.program.Settings.SetupData.ReportOutput = 0;
    session.program.Settings.SetupData.ReportFontSize = 12;
    shell::WriteReportFile(tmp.path(), {"League Directory", "Aldmoor   Comets", "Team      GP   FO%"});
    std::vector<QString> rows;
    std::vector<bool> reversed;
    // Must be queued before the report is shown: it runs inside the window's own event loop, reads
    // the labels while they exist and then closes the window, which lets the call below return.
    QTimer::singleShot(0, [&] {
        auto* viewer = qobject_cast<reports::ReportViewerWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(viewer, nullptr);
        // Labels are counted from 1 here, and the report starts on the second: row 1 is blank, and
        // the three lines fill rows 2 to 4.
        for (int row = 1; row <= 4; ++row) {
            rows.push_back(viewer->StatLabel[static_cast<std::size_t>(row)]->text().trimmed());
            reversed.push_back(viewer->StatLabel[static_cast<std::size_t>(row)]->palette().color(
                                   QPalette::Window) == Qt::black);
        }
        viewer->onExitPrintClicked();
    });
    shell::StatReportXXX(session, "DATABASE");
    EXPECT_EQ(rows, (std::vector<QString>{"", "League Directory", "Aldmoor   Comets", "Team      GP   FO%"}));
    // A black background marks a reversed row. The title in row 2 and the column heading in row 4
    // have it; the team line between them doesn't.
    EXPECT_EQ(reversed, (std::vector<bool>{false, true, false, true}));
}

// The window is built but never shown, as its widgets can be read directly. The blank line and
// leading blanks must survive, no line end follows the last line, and the Windows-1252 \xE9 must
// appear as the same letter that \xC3\xA9 spells in UTF-8.
TEST(SimpleReportViewer, ShowsTheLinesReadOnlyUnderTheReportKind) {
    pelvane::test::qtTestApp();
    shell::SimpleReportViewer viewer("RECORDS", {"Pelvane Hockey Records", "", "  5 Lind\xE9n"});
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("RECORDS"));
    EXPECT_TRUE(viewer.ReportText->isReadOnly());
    EXPECT_EQ(viewer.ReportText->toPlainText(),
              QString::fromUtf8("Pelvane Hockey Records\n\n  5 Lind\xC3\xA9n"));
}

}  // namespace
