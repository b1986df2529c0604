// The report viewer window offscreen: its page, scrolling, font sizes, saves, printing, box-score
// arrows and the ways it closes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "core/Session.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/LabelCanvas.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/Twips.h"
#include "reports/BoxScreen.h"
#include "reports/ReportFile.h"
#include "reports/ReportFiles.h"
#include "reports/ui/ReportSaveChoices.h"
#include "reports/ui/ReportViewerWindow.h"
#include "tests/reports/BoxFixture.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace {

std::string fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Pages of a PDF written by Qt: one "/Type /Page" object per page ("/Pages" is the tree).
int pdfPages(const std::string& pdf) {
    int pages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1))
        if (at + 11 >= pdf.size() || pdf[at + 11] != 's') ++pages;
    return pages;
}

class ReportViewerWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        pelvane::test::qtTestApp();
        session = std::make_unique<core::Session>();
        session->league.LeagueFolder = tmp.path();
        session->program.Settings.SetupData.ReportFontSize = 12;
        session->program.Settings.SetupData.BoxScoreSetting = 1;
    }
    std::unique_ptr<reports::ReportViewerWindow> open(const std::string& kind,
                                                      const std::vector<std::string>& lines,
                                                      reports::StatReportContext context = {}) {
        reports::WriteReportFile(tmp.path(), lines);
        context.session = session.get();
        context.SaveSetup = [this] { ++setupSaves; };
        auto viewer = std::make_unique<reports::ReportViewerWindow>(std::move(context));
        viewer->resize(1000, 700);
        viewer->onActivated(kind);
        return viewer;
    }
    static QString rowText(const reports::ReportViewerWindow& v, int row) {
        return v.StatLabel[static_cast<std::size_t>(row)]->text();
    }
    static std::string boxTitle(const reports::ReportViewerWindow& v) {
        return v.BoxPicture->items().empty() ? std::string() : v.BoxPicture->items().front().text;
    }
    static bool reversed(const reports::ReportViewerWindow& v, int row) {
        return v.StatLabel[static_cast<std::size_t>(row)]->palette().color(QPalette::Window) == Qt::black;
    }

    pelvane::test::TempFolder tmp;
    std::unique_ptr<core::Session> session;
    int setupSaves = 0;
    platform::qt::ScopedScriptedDialogs dialogs;
    platform::qt::ScopedRecordedUrls urls;
    reports::ScopedScriptedSaveChoices saves;
};

TEST_F(ReportViewerWindowTest, ThreeLineDatabaseReportRendersWithHeaderRowsReversed) {
    auto v = open("DATABASE", {"League Injuries", "Bo Lund      knee", "Name         GP   FO%"});
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Pelvane Hockey Stat Report"));
    EXPECT_EQ(v->ViewerLineCount(), 3);
    EXPECT_EQ(v->TopLine, 0);
    EXPECT_EQ(v->pageScroll->maximum(), 3);
    EXPECT_TRUE(rowText(*v, 1).trimmed().isEmpty());  // line 0
    EXPECT_FALSE(reversed(*v, 1));
    EXPECT_TRUE(rowText(*v, 2).startsWith(QStringLiteral(" League Injuries ")));
    EXPECT_TRUE(reversed(*v, 2));
    EXPECT_FALSE(reversed(*v, 3));
    EXPECT_TRUE(reversed(*v, 4));  // ends "FO%"
    for (int row = 5; row <= 100; ++row) EXPECT_FALSE(reversed(*v, row)) << row;

    // Drawn offscreen: the title row is white on black, the empty row above it white.
    v->show();
    const QImage image = v->grab().toImage();
    const QLabel* title = v->StatLabel[2];
    const QLabel* empty = v->StatLabel[1];
    EXPECT_EQ(image.pixelColor(title->geometry().right() - 3, title->geometry().center().y()),
              QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(empty->geometry().right() - 3, empty->geometry().center().y()),
              QColor(Qt::white));
    v->onExitPrintClicked();
    EXPECT_FALSE(v->isVisible());
    EXPECT_FALSE(v->ReportViewerOpen);
}

TEST_F(ReportViewerWindowTest, WheelListSpreadsOverALongReport) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 1000; ++i) lines.push_back("Line " + std::to_string(i));
    auto v = open("STANDINGS", lines);
    struct Case {
        int entry, top;
    };
    for (const Case c : {Case{25, 500}, Case{1, 20}, Case{50, 1000}, Case{0, 1}}) {
        v->onWheelListClicked(c.entry);
        EXPECT_EQ(v->TopLine, c.top) << c.entry;
        EXPECT_EQ(v->pageScroll->value(), c.top);
        EXPECT_TRUE(
            rowText(*v, 1).startsWith(QString::fromStdString(" Line " + std::to_string(c.top) + " ")));
    }
    // A turn of the wheel moves one entry.
    v->WheelList->setCurrentIndex(24);
    QWheelEvent down(QPointF(50, 50), QPointF(50, 50), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(v.get(), &down);
    EXPECT_EQ(v->WheelList->currentIndex(), 25);
    EXPECT_EQ(v->TopLine, 500);
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(v.get(), &up);
    EXPECT_EQ(v->TopLine, 480);
    // The bar moves the page line by line.
    v->pageScroll->setValue(998);
    EXPECT_TRUE(rowText(*v, 3).startsWith(QStringLiteral(" Line 1000 ")));
    EXPECT_TRUE(rowText(*v, 4).trimmed().isEmpty());
}

TEST_F(ReportViewerWindowTest, ReportFontSizeIsStoredAndUsed) {
    auto v = open("DATA", {"Title"});
    EXPECT_EQ(v->StatLabel[1]->font().pointSize(), 14);
    v->onFontSizeSettingClicked(9);  // "14"
    EXPECT_EQ(session->program.Settings.SetupData.ReportFontSize, 14);
    EXPECT_EQ(v->StatLabel[1]->font().pointSize(), 16);
    v->onFontSizeSettingClicked(1);  // "6"
    EXPECT_EQ(v->StatLabel[1]->font().pointSize(), 8);
    // Rows never overlap.
    EXPECT_GE(v->StatLabel[2]->y(), v->StatLabel[1]->y() + v->StatLabel[1]->height());
    v->onBoxFontChosen(2);
    EXPECT_EQ(session->program.Settings.SetupData.BoxScoreSetting, 2);
    EXPECT_TRUE(v->BoxFontMenu[2]->isChecked());
    EXPECT_FALSE(v->BoxFontMenu[1]->isChecked());
    EXPECT_EQ(setupSaves, 3);
}

TEST_F(ReportViewerWindowTest, AReportWiderThanThePageScrollsAcrossToItsLastColumn) {
    namespace m = pelvane::test::markup;
    // Three columns of single-game highs, the last one 90 characters in: wider than the page at
    // the default font.
    std::string wide(89, ' ');
    wide.replace(0, 19, "  3 " + std::string("Bo Lund        "));
    wide += "  4 " + m::kLast2 + "      Oct-8 Greyloft";
    auto v = open("TOPPERFORMANCES", {"Top 40 Performances", wide});
    const int pageRight = v->width() - v->pageScroll->sizeHint().width();
    ASSERT_FALSE(v->acrossScroll->isHidden());
    QLabel* row = v->StatLabel[3];
    ASSERT_TRUE(row->text().contains(QString::fromUtf8("Nord\xC3\xA9 & <i>      Oct-8 Greyloft")));
    const auto textRight = [&] {
        return row->x() + QFontMetrics(row->font()).horizontalAdvance(row->text().trimmed()) + 1;
    };
    EXPECT_GT(textRight(), pageRight);                // the last column starts beyond the page
    EXPECT_GE(row->width(), textRight() - row->x());  // the row is not cut
    v->acrossScroll->setValue(v->acrossScroll->maximum());
    EXPECT_LE(textRight(), pageRight);
    // Scrolling down keeps the page where it was across.
    const int across = row->x();
    v->pageScroll->setValue(1);
    EXPECT_EQ(v->StatLabel[2]->x(), across);
    EXPECT_TRUE(v->StatLabel[2]->text().contains(QStringLiteral("Oct-8 Greyloft")));
    // A report that fits shows no bar and starts at the page's left edge.
    auto narrow = open("DATA", {"Title", "  3 Bo Lund"});
    EXPECT_TRUE(narrow->acrossScroll->isHidden());
    EXPECT_EQ(narrow->StatLabel[3]->x(), platform::qt::twipsToPixels(100));
}

TEST_F(ReportViewerWindowTest, SaveAsTextKeepsTheFolderAndAddsTheExtensionOnce) {
    const auto folder = tmp.path() / "My Reports";
    std::filesystem::create_directories(folder);
    auto v = open("DATA", {"Week One", ".hidden", "  3 Aldmoor"});
    saves.files.push_back(reports::SaveFileChoice{folder, "Week1"});
    v->onDiskPrintClicked();
    EXPECT_EQ(saves.lastExtension, ".txt");
    // The name as typed, with the extension added.
    EXPECT_EQ(fileBytes(folder / "Week1.txt"), "Week One\r\n.hidden\r\n  3 Aldmoor\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "WEEK1.TXT"));

    // The same file typed in another case with its extension: asked (beep first), then appended.
    saves.files.push_back(reports::SaveFileChoice{folder, "week1.txt"});
    saves.answers.push_back(reports::SaveAnswer::Append);
    v->onDiskPrintClicked();
    EXPECT_EQ(saves.diskQuestions, 1);
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(fileBytes(folder / "Week1.txt"),
              "Week One\r\n.hidden\r\n  3 Aldmoor\r\n\r\n\r\nWeek One\r\n.hidden\r\n  3 Aldmoor\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "week1.txt.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder / "week1.txt"));

    // Cancel at either question writes nothing.
    saves.files.push_back(reports::SaveFileChoice{folder, "WEEK1.TXT"});
    saves.answers.push_back(reports::SaveAnswer::Cancel);
    v->onDiskPrintClicked();
    v->onDiskPrintClicked();  // the save-as window cancelled
    EXPECT_EQ(fileBytes(folder / "Week1.txt").size(), 68u);

    // A folder that cannot be written is reported.
    saves.files.push_back(reports::SaveFileChoice{tmp.path() / "gone", "x"});
    v->onDiskPrintClicked();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("The report could not be saved.")));
}

TEST_F(ReportViewerWindowTest, SaveAsHtmlWritesThePage) {
    const std::vector<std::string> lines = {"Leaders <top>", ".x", "Lind\xE9n  12"};
    auto v = open("LEADERS", lines);
    saves.files.push_back(reports::SaveFileChoice{tmp.path(), "box1"});
    v->onHtmlReportChosen();
    EXPECT_EQ(saves.lastExtension, ".htm");
    EXPECT_EQ(fileBytes(tmp.path() / "box1.htm"), reports::HtmlStatReport(lines));
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "BOX1.HTM"));
    EXPECT_EQ(dialogs.beeps, 0);

    // A name typed outside plain ASCII is the file's name on disk as typed (UTF-8).
    const std::string typed = "\xC3\x85ldervoss, N\xC3\xB8rd";
    saves.files.push_back(reports::SaveFileChoice{tmp.path(), typed});
    v->onHtmlReportChosen();
    EXPECT_EQ(fileBytes(tmp.path() / (typed + ".htm")), reports::HtmlStatReport(lines));
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "\xC5ldervoss, N\xF8rd.htm"));
}

TEST_F(ReportViewerWindowTest, PrintingToPdfAndItsFailure) {
    std::vector<std::string> narrow(1000, std::string(70, 'x'));
    std::vector<std::string> wide = narrow;
    wide[500] = std::string(71, 'x');
    auto printTo = [this](const std::vector<std::string>& lines, const std::filesystem::path& pdf) {
        auto v = open("STANDINGS", lines);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(platform::qt::fromProgramText(pdf.string()));
        return v->HKStatReportPrint(printer);
    };
    ASSERT_TRUE(printTo(narrow, tmp.path() / "narrow.pdf"));
    ASSERT_TRUE(printTo(wide, tmp.path() / "wide.pdf"));
    const std::string a = fileBytes(tmp.path() / "narrow.pdf"), b = fileBytes(tmp.path() / "wide.pdf");
    EXPECT_EQ(a.substr(0, 4), "%PDF");
    EXPECT_GT(pdfPages(a), 1);
    // One line of 71 characters sets the whole job in the smaller type: fewer pages.
    EXPECT_LT(pdfPages(b), pdfPages(a));
    EXPECT_TRUE(dialogs.shown.empty());

    EXPECT_FALSE(printTo(narrow, tmp.path() / "missing" / "x.pdf"));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("The report could not be printed.")));
}

// The text of a PDF as poppler's pdftotext reads it (UTF-8), or nullopt without the tool.
std::optional<std::string> pdfText(const std::filesystem::path& pdf) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) return std::nullopt;
    const std::string command = "pdftotext -enc UTF-8 '" + pdf.string() + "' - 2>&1";
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return std::nullopt;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    if (pclose(p) != 0) return "pdftotext failed: " + out;
    return out;
}

// A printed report carries the names as written: a PDF reader finds them in the page's text,
// neither garbled nor taken for markup.
TEST_F(ReportViewerWindowTest, APrintedReportCarriesNamesAsWritten) {
    namespace markup = pelvane::test::markup;
    const std::vector<std::string> lines = {"Standings", markup::kCity + " " + markup::kNickname,
                                            markup::kFirst1 + " " + markup::kLast1,
                                            markup::kFirst2 + " " + markup::kLast2};
    auto v = open("STANDINGS", lines);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const auto pdf = tmp.path() / "names.pdf";
    printer.setOutputFileName(platform::qt::fromProgramText(pdf.string()));
    ASSERT_TRUE(v->HKStatReportPrint(printer));
    const auto text = pdfText(pdf);
    if (!text) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    for (const std::string& name :
         {markup::kCityUtf8 + " " + markup::kNickname, markup::kFull1Utf8, markup::kFull2Utf8})
        EXPECT_NE(text->find(name), std::string::npos) << name << " not in:\n" << *text;
}

// A player report's lines run to 176 characters (the skaters' "GvA Fights", the goalies'
// "T OL SO Pen Pen%", "Hat Tricks"): printed on A4, every line keeps its right-hand columns, the
// page turned or the type scaled to the page's width. A narrow report stays upright.
TEST_F(ReportViewerWindowTest, AWideReportPrintsWithItsRightHandColumns) {
    std::vector<std::string> lines = {"Player Report", "", "Zo\xEB O'Brien"};
    for (int i = 1; i <= 29; ++i) {
        std::string line = "  " + std::to_string(2000 + i) + " ALD";
        while (line.size() < 160) line += "  " + std::to_string(line.size() % 10);
        line.resize(166, ' ');
        line += (i % 2 ? "GvAFgt" : "OLSOP%") + std::to_string(1000 + i);  // 176 characters
        lines.push_back(line);
    }
    const auto print = [&](const std::vector<std::string>& report, const std::string& name) {
        auto v = open("PLAYERREPORT", report);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        const auto pdf = tmp.path() / name;
        printer.setOutputFileName(platform::qt::fromProgramText(pdf.string()));
        EXPECT_TRUE(v->HKStatReportPrint(printer));
        return std::make_pair(printer.pageLayout().orientation(), pdfText(pdf));
    };
    const auto [wide, text] = print(lines, "wide.pdf");
    EXPECT_EQ(wide, QPageLayout::Landscape);
    if (!text) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    for (std::size_t i = 3; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].size(), 176u);
        EXPECT_NE(text->find(lines[i].substr(166)), std::string::npos) << lines[i].substr(166);
    }
    std::vector<std::string> narrow = lines;
    for (std::string& l : narrow) l.resize(std::min<std::size_t>(l.size(), 70));
    EXPECT_EQ(print(narrow, "narrow.pdf").first, QPageLayout::Portrait);
}

// A printed report is titled by its first line of text, so a PDF reader names it by the report
// and not by nothing.
TEST_F(ReportViewerWindowTest, APrintedReportIsTitledByItsFirstLine) {
    if (std::system("command -v pdfinfo >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdfinfo is not installed";
    auto v = open("STANDINGS", {"", "  " + pelvane::test::markup::kCity + " Standings  ", "line"});
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const auto pdf = tmp.path() / "titled.pdf";
    printer.setOutputFileName(platform::qt::fromProgramText(pdf.string()));
    ASSERT_TRUE(v->HKStatReportPrint(printer));
    const std::string command = "pdfinfo -enc UTF-8 '" + pdf.string() + "' 2>&1";
    std::string info;
    FILE* p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) info += buf;
    pclose(p);
    const std::size_t at = info.find("Title:");
    ASSERT_NE(at, std::string::npos) << info;
    const std::string title = info.substr(at + 6, info.find('\n', at) - at - 6);
    EXPECT_EQ(platform::TrimSpaces(title), pelvane::test::markup::kCityUtf8 + " Standings");
}

TEST_F(ReportViewerWindowTest, PrintWithoutAPrinterWritesAPdfAndSaysWhere) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is installed";
    auto v = open("DATA", {"Title", "line"});
    v->onPrintReportClicked();
    const auto pdf = tmp.path() / "PVN.pdf";
    EXPECT_EQ(fileBytes(pdf).substr(0, 4), "%PDF");
    EXPECT_TRUE(v->StatusLabel->text().contains(QString::fromStdString(pdf.string())));
    ASSERT_EQ(urls.opened.size(), 1u);
    EXPECT_EQ(urls.opened[0].toLocalFile().toStdString(), pdf.string());
    // The next print gets its own file; the first stays as it was.
    const std::string first = fileBytes(pdf);
    v->onPrintReportClicked();
    const auto second = tmp.path() / "PVN (2).pdf";
    EXPECT_EQ(fileBytes(second).substr(0, 4), "%PDF");
    EXPECT_EQ(fileBytes(pdf), first);
    ASSERT_EQ(urls.opened.size(), 2u);
    EXPECT_EQ(urls.opened[1].toLocalFile().toStdString(), second.string());
}

// A box score printed without a printer says where the file went along the bottom, and the
// menu and the section tabs stay clear of it (the status line once covered File / Box Info / Exit,
// then the tabs along the bottom); the line goes once the user turns to another section.
TEST_F(ReportViewerWindowTest, APrintedBoxScoreKeepsItsMenuAboveTheStatusLine) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is installed";
    auto v = open("BOX", {"Final score", "", "Visitors", "Home", "  TOTAL  4  5"});
    v->resize(900, 650);
    v->show();
    ASSERT_TRUE(v->GraphicBoxShown);
    const int tabsBottom = v->BoxButton[1]->geometry().bottom();
    v->onPrintReportClicked();
    ASSERT_TRUE(v->StatusLabel->isVisible());
    EXPECT_TRUE(v->StatusLabel->text().startsWith(QStringLiteral("No printer is installed")));
    EXPECT_GT(v->StatusLabel->geometry().top(), v->MenuBar->geometry().bottom());
    EXPECT_EQ(v->StatusLabel->geometry().bottom(), v->height() - 1);
    for (int i = 1; i <= 9; ++i) {
        const QLabel* tab = v->BoxButton[static_cast<std::size_t>(i)];
        ASSERT_TRUE(tab->isVisible()) << i;
        EXPECT_LT(tab->geometry().bottom(), v->StatusLabel->geometry().top()) << tab->text().toStdString();
    }
    EXPECT_LT(v->BackgroundPicture->geometry().bottom(), v->BoxButton[1]->geometry().top());
    v->onBoxClicked(3);
    EXPECT_FALSE(v->StatusLabel->isVisible());
    EXPECT_EQ(v->BoxButton[1]->geometry().bottom(), tabsBottom);  // back along the bottom
}

// A stored section choice outside 1..9 becomes "Scoring" when the viewer is shown.
TEST_F(ReportViewerWindowTest, ASectionChoiceOutOfRangeBecomesScoring) {
    auto& s = session->program.Settings.SetupData;
    for (int stored : {0, 10, 9}) {
        s.BoxScoreScreenChoice = static_cast<std::uint8_t>(stored);
        auto v = open("DATA", {"Title"});
        EXPECT_EQ(s.BoxScoreScreenChoice, stored == 9 ? 9 : 2) << stored;
    }
}

TEST_F(ReportViewerWindowTest, EveryCloseClearsTheViewerFlags) {
    auto v = open("DATA", {"Title", "", "x"});
    v->show();
    v->onStatLabelClicked(1);  // also an empty row
    EXPECT_FALSE(v->isVisible());
    EXPECT_FALSE(v->ReportViewerOpen);
    v->onActivated("DATA");
    v->show();
    EXPECT_TRUE(v->ReportViewerOpen);
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(v.get(), &right);
    EXPECT_FALSE(v->isVisible());
    EXPECT_FALSE(v->ReportViewerOpen);
}

TEST_F(ReportViewerWindowTest, BoxScoreArrowsStepThroughAPostedLeague) {
    pelvane::test::WriteFixtureLeague(tmp.path(), 3, 20, {.gamesPerPair = 0});
    core::LoadLeague(session->league, tmp.path(), pelvane::test::FixtureEraTable());
    session->league.PlayedGames.clear();
    for (int n = 1; n <= 3; ++n) {
        core::GameRecord g;
        g.VisitorTeam = static_cast<std::int16_t>(n == 2 ? 2 : 1);
        g.HomeTeam = static_cast<std::int16_t>(n == 2 ? 3 : 2);
        g.BoxFile = "BOX" + std::to_string(n) + ".BOX";
        session->league.PlayedGames.push_back(g);
        reports::test::BoxFileContents box;
        box.teams = {g.VisitorTeam, g.HomeTeam};
        box.goals = {n, 1};
        box.lines = {"Final score, game " + std::to_string(n), "", "Visitors", "Home", "  TOTAL  4  5"};
        reports::test::writeBoxFile(tmp.path() / g.BoxFile, box);
    }
    reports::BoxList list = reports::BoxListForTeam(session->league.PlayedGames, 1);
    ASSERT_EQ(list.BoxListGames, (std::vector<int>{1, 3}));
    reports::StatReportContext context;
    context.RosterWindowVisible = true;
    context.CurrentTeam = 1;
    context.boxList = &list;
    auto v = open("ROSTER", {"Roster"}, context);
    EXPECT_TRUE(v->ArrowCommand[1]->isVisibleTo(v.get()));
    EXPECT_FALSE(v->BoxInfoMenu->isEnabled());
    // The tip about the arrows is shown once per edition.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Did You Know?"));
    EXPECT_EQ(session->program.Settings.SetupData.TipEditionShown, core::EditionYear);
    v->onActivated("ROSTER");
    EXPECT_EQ(dialogs.shown.size(), 1u);

    v->onArrowClicked(0);  // nothing selected: "<" beeps
    EXPECT_EQ(dialogs.beeps, 1);
    v->onArrowClicked(1);
    EXPECT_EQ(v->ReportKind, "BOX");
    EXPECT_EQ(reports::ReadReportFile(tmp.path()).front(), "Final score, game 1");
    // A box score is drawn: its first line is the title of "Complete", the first section shown.
    EXPECT_TRUE(v->GraphicBoxShown);
    EXPECT_EQ(boxTitle(*v), "Final score, game 1");
    const std::string visitor = platform::TrimSpaces(session->league.Teams[1].City);
    const std::string home = platform::TrimSpaces(session->league.Teams[2].City);
    EXPECT_EQ(v->HeadlineLabel->text().toStdString(), visitor + " 1 " + home + " 1");
    v->onArrowClicked(1);
    EXPECT_EQ(boxTitle(*v), "Final score, game 3");
    EXPECT_EQ(list.selectedRow, 1);
    v->onArrowClicked(1);  // past the end
    EXPECT_EQ(dialogs.beeps, 2);
    EXPECT_EQ(list.selectedRow, 1);

    EXPECT_TRUE(v->BoxInfoMenu->isEnabled());
    v->onBoxInfoChosen();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].title, QStringLiteral("Box Information"));
    EXPECT_TRUE(dialogs.shown[1].text.startsWith(QStringLiteral("Game Date: 10-12-2025")));

    // In a game, or with the player card open, no arrows.
    context.GameInProgress = true;
    auto inGame = open("ROSTER", {"Roster"}, context);
    EXPECT_FALSE(inGame->ArrowCommand[0]->isVisibleTo(inGame.get()));
}

TEST_F(ReportViewerWindowTest, GraphicalBoxScoreSectionsFontsScrollAndFilm) {
    pelvane::test::WriteFixtureLeague(tmp.path(), 3, 20, {.gamesPerPair = 0});
    core::LoadLeague(session->league, tmp.path(), pelvane::test::FixtureEraTable());
    // Teams past a byte's range: 260 at 270.
    auto& teams = session->league.Teams;
    teams.resize(271, teams[1]);
    teams[260].City = "Lake-Fenwick";
    teams[270].City = "Port Avery";
    const auto media = tmp.path() / "media";
    std::filesystem::create_directories(media);
    session->program.Folders.LogoFolder = media;
    session->program.Folders.ArenasFolder = media;
    session->program.Folders.PhotoFolder = media;
    teams[260].LogoFile = "crest260.bmp";
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(QString::fromStdString((media / "crest260.bmp").string())));
    teams[270].ArenaPhotoFile = "Rink.jpg";  // not there: hidden, and not created

    reports::test::BoxFileContents box;
    box.teams = {260, 270};
    box.goals = {2, 2};
    box.period = 4;
    box.shootoutGoals = {2, 1};
    box.shootoutRound = 2;
    box.winningSide = 1;
    box.lines = {"Lake-Fenwick at Port Avery", "", "Visitors", "Home", "", "Scoring Summary"};
    reports::test::writeBoxFile(tmp.path() / "BOX1.BOX", box);
    reports::StatReportContext context;
    context.BoxGame = reports::ReadStoredBoxGame(tmp.path() / "BOX1.BOX");

    auto& s = session->program.Settings.SetupData;
    s.BoxSectionMark = 0;
    s.BoxScoreSetting = 5;  // out of range: painted Small, then stored as Small
    auto v = open("BOX", box.lines, context);
    const std::size_t leagueFiles = platform::folderEntryNames(tmp.path()).size();
    EXPECT_TRUE(v->GraphicBoxShown);
    EXPECT_EQ(v->HeadlineLabel->text(), QStringLiteral("Lake-Fenwick 3 Port Avery 2"));
    EXPECT_TRUE(v->TeamImage[0]->isVisibleTo(v.get()));
    EXPECT_EQ(v->BoxButton[7]->text(), QStringLiteral("Lake-Fenwick"));
    EXPECT_EQ(v->BoxButton[8]->text(), QStringLiteral("Port Avery"));
    EXPECT_EQ(s.BoxSectionMark, 99);
    EXPECT_EQ(s.BoxScoreScreenChoice, 1);
    EXPECT_EQ(s.BoxScoreSetting, 0);
    EXPECT_EQ(v->BoxScreen.section, "Complete");
    EXPECT_FALSE(v->StatLabel[2]->isVisibleTo(v.get()));
    // The period grid: team, 1 to 4, the shootout, " Final" and the spacer.
    EXPECT_EQ(v->BoxGrid.header.size(), 8u);
    EXPECT_EQ(v->BoxGrid.visitors[6], "    3");
    const double small =
        reports::BoxFontFor(platform::qt::pixelsToTwips(v->BackgroundPicture->width()), 0).points;
    EXPECT_DOUBLE_EQ(v->BoxPicture->items().front().fontSize, small);
    EXPECT_FALSE(v->ArenaImage->isVisibleTo(v.get()));

    // The grid's rows: 0.32 of its height for the captions, 0.3 for each team, rounded.
    const auto& gridCells = v->ScoreGrid->items();
    ASSERT_GE(gridCells.size(), 3u);
    EXPECT_EQ(gridCells[0].height, 269);  // 268.8 twips
    EXPECT_EQ(gridCells[1].height, 252);
    // The window onto the surface: the band, then its height leaves 110 twips and the buttons.
    EXPECT_EQ(v->BackgroundPicture->y(), v->HeaderShape->y() + v->HeaderShape->height() + 1);
    EXPECT_EQ(v->BackgroundPicture->height(), v->height() - v->HeaderShape->y() - v->HeaderShape->height() -
                                                  platform::qt::twipsToPixels(110) -
                                                  v->BoxButton[1]->height());
    EXPECT_EQ(v->BoxButton[1]->y(), v->height() - v->BoxButton[1]->height() - 1);

    // The bar has as many positions as the scroll range, each 300 twips; the wheel moves the
    // surface, not the text.
    const int range = reports::BoxScrollMax(v->BoxPainted.surfaceHeight,
                                            platform::qt::pixelsToTwips(v->BackgroundPicture->height()));
    ASSERT_GE(range, 2);
    EXPECT_EQ(v->pageScroll->minimum(), 0);
    EXPECT_EQ(v->pageScroll->maximum(), range - 1);
    v->pageScroll->setValue(1);
    EXPECT_EQ(v->BoxPicture->y(), -platform::qt::twipsToPixels(300));
    v->pageScroll->setValue(v->pageScroll->maximum());
    EXPECT_LT(v->BoxPicture->y(), 0);

    // A section button paints its section and is kept in the setup.
    const int saves = setupSaves;
    v->onBoxClicked(4);
    EXPECT_EQ(s.BoxScoreScreenChoice, 4);
    EXPECT_GT(setupSaves, saves);
    EXPECT_EQ(v->BoxPicture->y(), 0);
    const auto& items = v->BoxPicture->items();
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const auto& i) { return i.text == " TOA"; }));
    EXPECT_EQ(v->BoxButton[4]->palette().color(QPalette::Window), QColor(Qt::black));

    // The film: the search box beside the grid, and a message naming the film looked for.
    v->onBoxClicked(9);
    EXPECT_TRUE(v->SearchFrame->isVisibleTo(v.get()));
    EXPECT_EQ(v->SearchFrame->title(), QStringLiteral("Search"));
    ASSERT_EQ(v->BoxPicture->items().size(), 1u);
    EXPECT_NE(v->BoxPicture->items()[0].text.find(".flm"), std::string::npos);
    v->SearchText->setText(QStringLiteral("goal"));
    EXPECT_EQ(v->BoxPicture->items().size(), 1u);
    v->onBoxClicked(2);
    EXPECT_FALSE(v->SearchFrame->isVisibleTo(v.get()));
    EXPECT_EQ(platform::folderEntryNames(tmp.path()).size(), leagueFiles);
    EXPECT_EQ(platform::folderEntryNames(media).size(), 1u);
}

// The section on show, clicked again, is left as it is: no save, no repaint, the box keeps its
// place. A click on the box score itself closes the viewer, as its Exit does.
TEST_F(ReportViewerWindowTest, TheChosenSectionStaysAndAClickOnTheBoxCloses) {
    pelvane::test::WriteFixtureLeague(tmp.path(), 3, 20, {.gamesPerPair = 0});
    core::LoadLeague(session->league, tmp.path(), pelvane::test::FixtureEraTable());
    reports::test::BoxFileContents box;
    box.teams = {1, 2};
    box.goals = {3, 2};
    box.lines = {"Final score", "", "Visitors", "Home", "", "Scoring Summary"};
    for (int n = 1; n <= 120; ++n) box.lines.push_back("  Play " + std::to_string(n));
    reports::test::writeBoxFile(tmp.path() / "BOX1.BOX", box);
    reports::StatReportContext context;
    context.BoxGame = reports::ReadStoredBoxGame(tmp.path() / "BOX1.BOX");
    auto v = open("BOX", box.lines, context);
    v->show();
    ASSERT_TRUE(v->GraphicBoxShown);
    v->onBoxClicked(1);  // "Complete": tall enough to scroll
    ASSERT_GT(v->pageScroll->maximum(), 0);
    v->pageScroll->setValue(v->pageScroll->maximum());
    const int scrolledTop = v->BoxPicture->y();
    ASSERT_LT(scrolledTop, 0);
    const int saves = setupSaves;
    v->onBoxClicked(1);
    EXPECT_EQ(setupSaves, saves);
    EXPECT_EQ(v->BoxPicture->y(), scrolledTop);
    EXPECT_EQ(v->pageScroll->value(), v->pageScroll->maximum());

    QMouseEvent click(QEvent::MouseButtonPress, QPointF(20, 20), QPointF(20, 20), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v->BoxPicture, &click);
    EXPECT_FALSE(v->isVisible());
    EXPECT_FALSE(v->ReportViewerOpen);
    EXPECT_FALSE(v->GraphicBoxShown);
}

}  // namespace
