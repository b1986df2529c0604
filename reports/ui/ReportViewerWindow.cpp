/*
 * Runs the report viewer as a modal dialog: ShowStatReport builds it, onActivated loads the lines
 * and sets the menus and scroll bar, and exec waits for the user. Most actions end in ShowReport,
 * which lays out the page and, by ReportKind, hands over to the box score methods or fills the
 * text rows from TopLine. GraphicBoxShown tells the scroll handlers which of the two is on show,
 * and ViewerScrolled lets a text scroll skip the layout. Code that sets the scroll bars itself
 * usually blocks their signals, as their handlers lead back into drawing.
 */
#include "reports/ui/ReportViewerWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <exception>

#include "core/league/DataFolders.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/LabelCanvas.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/Twips.h"
#include "reports/ReportFile.h"
#include "reports/ReportFiles.h"
#include "reports/ReportPage.h"
#include "reports/ui/BoxScoreOpener.h"
#include "reports/ui/ReportPrinting.h"
#include "reports/ui/ReportSaveChoices.h"

namespace reports {

namespace {

using platform::qt::twipsToPixels;

constexpr int kDefaultFontSetting = 12;
constexpr int kDefaultBoxSection = 2;
constexpr const char* kPrintFileStem = "PVN";  // "PVN.pdf": where a job goes when no printer is installed

using platform::qt::fromRecordText;

// Report columns line up by character position, and placeRowsAcross measures a line as a count of
// M's, so the font must be fixed pitch. The style hint asks for another monospaced font where
// Courier New is absent.
QFont reportFont(int points) {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPointSize(points);
    return f;
}

// Shows only because the constructor turned on the rows' auto fill.
void colourRow(QLabel* label, bool header) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, header ? Qt::black : Qt::white);
    pal.setColor(QPalette::WindowText, header ? Qt::white : Qt::black);
    label->setPalette(pal);
}

}  // namespace

// The widgets get this window as parent, directly or through another widget, so Qt deletes them
// with it. There is no layout object: ShowReport and the box score methods place everything by
// hand.
ReportViewerWindow::ReportViewerWindow(StatReportContext ctx, QWidget* parent)
    : QDialog(parent), context(std::move(ctx)) {
    setObjectName("HKSTATREPORT");
    setWindowTitle(QStringLiteral("Pelvane Hockey Stat Report"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    MenuBar = new QMenuBar(this);
    QMenu* file = MenuBar->addMenu(QStringLiteral("File"));
    PRINTREPORT = file->addAction(QStringLiteral("Print"), this, [this] { onPrintReportClicked(); });
    DISKPRINT = file->addAction(QStringLiteral("Disk"), this, [this] { onDiskPrintClicked(); });
    HTMLREPORTMENU = file->addAction(QStringLiteral("Html"), this, [this] { onHtmlReportChosen(); });
    QMenu* boxFont = file->addMenu(QStringLiteral("Box Font Size"));
    const char* boxFonts[] = {"Small", "Medium", "Large"};
    // The menu position is the stored BoxScoreSetting, 0 to 2. The actions are in no exclusive
    // group, so onActivated and onBoxFontChosen set the check marks themselves.
    for (int k = 0; k < 3; ++k) {
        BoxFontMenu[static_cast<std::size_t>(k)] =
            boxFont->addAction(QString::fromLatin1(boxFonts[k]), this, [this, k] { onBoxFontChosen(k); });
        BoxFontMenu[static_cast<std::size_t>(k)]->setCheckable(true);
    }
    QMenu* reportFontMenu = file->addMenu(QStringLiteral("Report Font Size"));
    // Item k stands for size k + 5, so the nine items offer 6 to 14; onFontSizeSettingClicked adds
    // the same 5.
    for (int k = 1; k <= 9; ++k)
        FontSizeSetting[static_cast<std::size_t>(k)] = reportFontMenu->addAction(
            QString::number(k + 5), this, [this, k] { onFontSizeSettingClicked(k); });
    BoxInfoMenu = MenuBar->addAction(QStringLiteral("Box Info"), this, [this] { onBoxInfoChosen(); });
    EXITPRINT = MenuBar->addAction(QStringLiteral("Exit"), this, [this] { onExitPrintClicked(); });

    HeaderShape = new QWidget(this);
    QPalette band = HeaderShape->palette();
    band.setColor(QPalette::Window, QColor(255, 224, 192));
    HeaderShape->setPalette(band);
    HeaderShape->setAutoFillBackground(true);
    HeaderShape->hide();
    for (auto& image : TeamImage) {
        image = new QLabel(this);
        image->setScaledContents(true);
        image->hide();
    }
    HeadlineLabel = new QLabel(this);
    QFont headline = HeadlineLabel->font();
    headline.setBold(true);
    headline.setPointSize(14);
    HeadlineLabel->setFont(headline);
    HeadlineLabel->hide();

    // One slot more than there are rows: slot 0 stays null and rows are counted from 1.
    StatLabel.assign(kPageLineCount + 1, nullptr);
    for (int i = 1; i <= kPageLineCount; ++i) {
        auto* row = new QLabel(this);
        // Report text is shown as it is; otherwise a line that looked like markup could be
        // rendered as rich text.
        row->setTextFormat(Qt::PlainText);
        row->setAutoFillBackground(true);
        row->installEventFilter(this);
        StatLabel[static_cast<std::size_t>(i)] = row;
    }

    pageScroll = new QScrollBar(Qt::Vertical, this);
    connect(pageScroll, &QScrollBar::valueChanged, this, [this](int v) { onScrollChanged(v); });
    connect(pageScroll, &QScrollBar::sliderMoved, this, [this](int v) { onScrollMoved(v); });
    acrossScroll = new QScrollBar(Qt::Horizontal, this);
    acrossScroll->hide();
    // Scrolling across only moves the rows already filled. The left margin and page width here
    // must match those ShowReport passes.
    connect(acrossScroll, &QScrollBar::valueChanged, this, [this] {
        const int barWidth = pageScroll->sizeHint().width();
        placeRowsAcross(reportFont(fontPoints()), twipsToPixels(100), width() - barWidth);
    });

    // The wheel list is never shown: the wheel and the arrow keys change its selection.
    WheelList = new QComboBox(this);
    // Entries 0 to kWheelEntries, so an entry's index equals its number and moveWheel can clamp to
    // that range.
    for (int i = 0; i <= kWheelEntries; ++i) WheelList->addItem(QString::number(i));
    WheelList->hide();

    const char* arrows[] = {"<", ">"};
    // 0 steps back and 1 forward; onArrowClicked tests for 1.
    for (int k = 0; k < 2; ++k) {
        auto* b = new QPushButton(QString::fromLatin1(arrows[k]), this);
        connect(b, &QPushButton::clicked, this, [this, k] { onArrowClicked(k); });
        b->hide();
        ArrowCommand[static_cast<std::size_t>(k)] = b;
    }

    StatusLabel = new QLabel(this);
    StatusLabel->setAutoFillBackground(true);
    QPalette status = StatusLabel->palette();
    status.setColor(QPalette::Window, QColor(255, 255, 200));
    StatusLabel->setPalette(status);
    StatusLabel->hide();

    createBoxScreen();

    // Without a screen the fallback gives a window of 972 by 698, the fractions being cut off.
    const QRect screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry()
                                                       : QRect(0, 0, 1024, 768);
    resize(static_cast<int>(screen.width() * 0.95), static_cast<int>(screen.height() * 0.91));
}

// A reference to the session's live record: a change counts at once, and saveSetup is needed only
// to keep it.
core::SetupRecord& ReportViewerWindow::setup() { return context.session->program.Settings.SetupData; }

// Does nothing when no saver was supplied. A failed save is reported but not passed on, so the
// changed setting still applies in memory and the caller carries on.
void ReportViewerWindow::saveSetup() {
    if (!context.SaveSetup) return;
    try {
        context.SaveSetup();
    } catch (const std::exception& e) {
        platform::qt::dialogs().message(this, platform::qt::fromProgramText(e.what()), {},
                                        platform::qt::Icon::Critical);
    }
}

int ReportViewerWindow::fontPoints() {
    // The valid settings are 6 to 14. Anything else is read as 12, and the stored value is left as
    // it was.
    int setting = setup().ReportFontSize;
    if (setting < 6 || setting > 14) setting = kDefaultFontSetting;
    return ViewerFontPoints(setting);
}

// The line takes its height from the page, so its visibility is settled first and the whole page
// is then laid out again. An empty text removes the line.
void ReportViewerWindow::setStatus(const QString& text) {
    StatusLabel->setText(text);
    StatusLabel->setVisible(!text.isEmpty());
    ShowReport();
}

// The lines come from the report file in the league folder, so that file must be in place
// beforehand. If reading fails with a FileError the list stays empty and the reason goes to the
// status line. The label is set directly because the callers run ShowReport afterwards.
void ReportViewerWindow::loadReport() {
    ReportLines.clear();
    try {
        ReportLines = ReadReportFile(context.session->league.LeagueFolder);
    } catch (const platform::FileError& e) {
        StatusLabel->setText(platform::qt::fromProgramText(e.what()));
        StatusLabel->show();
    }
}

// Prepares the viewer for one report before it appears: arrows, check marks and settings first,
// then the lines, the scroll range that depends on them, and the drawing.
void ReportViewerWindow::onActivated(const std::string& reportKind) {
    ReportKind = reportKind;
    // Box-score arrows: only outside a game, from a window that lists a team's played games.
    const bool arrows = !context.GameInProgress &&
                        (context.RosterWindowVisible || context.TeamReportsVisible) &&
                        !context.PlayerCardVisible && !context.ScoresListingShown;
    for (auto* b : ArrowCommand) b->setVisible(arrows);
    auto& s = setup();
    for (int k = 0; k < 3; ++k) BoxFontMenu[static_cast<std::size_t>(k)]->setChecked(k == s.BoxScoreSetting);
    // Sections 1 to 9 are accepted; a stored 0 or 12 becomes 2. The correction is made in memory
    // and reaches storage with the next save.
    if (s.BoxScoreScreenChoice == 0 || s.BoxScoreScreenChoice > 9)
        s.BoxScoreScreenChoice = kDefaultBoxSection;
    ViewerScrolled = false;
    ReportViewerOpen = true;
    BoxInfoMenu->setEnabled(IsBoxKind(ReportKind) && context.BoxGame && context.BoxGame->HasInfo);

    loadReport();
    TopLine = 0;
    {
        // Unblocked, the bar's signal could draw the page before this set-up is finished. The
        // maximum is at least 1 even for an empty report.
        const QSignalBlocker block(pageScroll);
        pageScroll->setRange(0, std::max(ViewerLineCount(), 1));
        pageScroll->setValue(TopLine);
    }
    ShowReport();

    // The tip appears once per edition: the year is stored and saved before the message, so the
    // next opening finds it equal and stays quiet.
    if (!context.GameInProgress && context.RosterWindowVisible && s.TipEditionShown != core::EditionYear) {
        s.TipEditionShown = static_cast<std::int16_t>(core::EditionYear);
        saveSetup();
        platform::qt::dialogs().message(
            this, QStringLiteral("You can click the scoreboard arrows to scroll through box scores."),
            QStringLiteral("Did You Know?"));
    }
}

// Central drawing routine, called after loading, scrolling, resizing and setting changes. It
// places the fixed parts, then the band and rows where needed, then the status line, and last the
// box score or the text rows.
void ReportViewerWindow::ShowReport() {
    if (StatLabel.empty()) return;
    const int points = fontPoints();
    const QFont font = reportFont(points);
    const int barWidth = pageScroll->sizeHint().width();
    const int menuHeight = MenuBar->sizeHint().height();
    MenuBar->setGeometry(0, 0, width(), menuHeight);
    pageScroll->setGeometry(width() - barWidth, menuHeight, barWidth, height() - menuHeight);
    // The font's real height wins when it exceeds the nominal row height, so letters are not cut
    // off.
    const int rowHeight = std::max(twipsToPixels(RowHeightTwips(points)), QFontMetrics(font).height());
    // A box score is drawn section by section; every other report as text rows.
    const bool box = IsBoxKind(ReportKind);
    GraphicBoxShown = box;
    if (!box) {
        ScoreGrid->hide();
        BackgroundPicture->hide();
        SearchFrame->hide();
        for (int i = 1; i <= kBoxSectionCount; ++i) BoxButton[static_cast<std::size_t>(i)]->hide();
    }

    // A scrolled text report keeps its geometry and gets new texts only. A box score is laid out
    // each time, since its band and logos depend on the game.
    if (!ViewerScrolled || box) {
        const int left = twipsToPixels(100);
        int top = menuHeight + twipsToPixels(100);
        HeaderShape->setVisible(box);
        HeadlineLabel->setVisible(box);
        // Hidden first, so a team without a usable logo does not keep the one shown before.
        for (auto* image : TeamImage) image->hide();
        if (box) {
            const core::TeamTable& teams = context.session->league.Teams;
            // Runs before the copy below is taken, because the logos and the headline read their
            // teams from that copy.
            if (context.BoxGame) SettleBoxSideTeams(*context.BoxGame, teams);
            const StoredBoxGame game = context.BoxGame.value_or(StoredBoxGame{});
            const int logoSize = twipsToPixels(1000);
            for (std::size_t side = 0; side < 2; ++side) {
                const int team = game.SideTeam[side];
                if (team < 1 || team >= static_cast<int>(teams.size())) continue;
                const auto logo = AcceptedLogo(context.session->program.Folders.LogoFolder,
                                               teams[static_cast<std::size_t>(team)].LogoFile);
                QPixmap picture;
                if (logo && picture.load(QFile::decodeName(logo->c_str()))) {
                    TeamImage[side]->setPixmap(picture);
                    TeamImage[side]->show();
                }
            }
            TeamImage[0]->setGeometry(left, top, logoSize, logoSize);
            TeamImage[1]->setGeometry(width() - barWidth - logoSize - twipsToPixels(130), top, logoSize,
                                      logoSize);
            HeadlineLabel->setText(
                fromRecordText(context.BoxGame ? BoxHeadline(game, teams) : std::string()));
            // Must precede the move, which centres the label by its new width.
            HeadlineLabel->adjustSize();
            // The headline at the top of the band, the period score grid under it.
            HeadlineLabel->move((width() - barWidth) / 2 - HeadlineLabel->width() / 2, menuHeight + 4);
            // The taller of two needs: a logo with 100 twips above and below, or the headline with
            // the score grid and its 140-twip margin under it.
            const int bandHeight =
                std::max(logoSize + 2 * twipsToPixels(100),
                         HeadlineLabel->height() + 8 + twipsToPixels(kBoxGridHeight + 140));
            HeaderShape->setGeometry(1, menuHeight + 1, width() - barWidth - 3, bandHeight);
            // Keeps the band behind the logos and the headline that lie on it.
            HeaderShape->lower();
            top = menuHeight + bandHeight + twipsToPixels(100);
        }
        pageTop_ = top;
        const int rowWidth = width() - barWidth - left;
        for (int i = 1; i <= kPageLineCount; ++i) {
            QLabel* row = StatLabel[static_cast<std::size_t>(i)];
            row->setFont(font);
            row->setGeometry(left, pageTop_ + (i - 1) * rowHeight, rowWidth, rowHeight);
        }
    }
    // The status line sits along the bottom, under the menu and the page, for either kind.
    if (!StatusLabel->isHidden()) {
        // Placed before either kind of page is drawn, as SetupBoxScore2014 and placeRowsAcross
        // both read its top as the page's lower limit.
        const int h = StatusLabel->sizeHint().height() + 4;
        StatusLabel->setGeometry(0, height() - h, width() - barWidth, h);
        StatusLabel->raise();
    }
    if (box) {
        for (int i = 1; i <= kPageLineCount; ++i) StatLabel[static_cast<std::size_t>(i)]->hide();
        // Setup fixes the section and the widget positions that the display step reads, so the two
        // cannot be swapped.
        SetupBoxScore2014();
        DisplayBoxScore2014();
        ViewerScrolled = false;
        return;
    }
    const std::vector<PageRow> rows = PageRows(ReportKind, ReportLines, TopLine);
    for (int i = 1; i <= kPageLineCount; ++i) {
        QLabel* label = StatLabel[static_cast<std::size_t>(i)];
        // Labels count from 1 and the page rows from 0; PageRows has to supply at least
        // kPageLineCount of them.
        const PageRow& row = rows[static_cast<std::size_t>(i - 1)];
        label->setText(fromRecordText(row.text));
        colourRow(label, row.style != RowStyle::Plain);
        label->show();
    }
    placeRowsAcross(font, twipsToPixels(100), width() - barWidth);
    for (std::size_t k = 0; k < 2; ++k) {
        // In a window 1000 wide the arrows stand at 440 and 510, 20 pixels apart. onActivated
        // decides whether they are visible.
        ArrowCommand[k]->setGeometry(width() / 2 - 60 + static_cast<int>(k) * 70, menuHeight + 4, 50, 24);
        ArrowCommand[k]->raise();
    }
    // The flag covers one drawing only; the next call does the full layout unless a scroll handler
    // sets it again.
    ViewerScrolled = false;
}

void ReportViewerWindow::placeRowsAcross(const QFont& font, int left, int pageWidth) {
    if (GraphicBoxShown || StatLabel.size() < 2) {
        acrossScroll->hide();
        return;
    }
    // A report wider than the page (three columns of single-game highs at the default font, say)
    // scrolls across rather than losing its right-hand columns.
    std::size_t widest = 0;
    // Every line of the report counts, not just those on the page, so the width stays the same
    // while scrolling down. Trailing blanks are ignored, and a blank line adds nothing.
    for (const std::string& line : ReportLines) {
        const std::size_t last = line.find_last_not_of(' ');
        if (last != std::string::npos) widest = std::max(widest, last + 1);
    }
    // Two characters are added as a margin: a widest line of 80 is measured as 82 M's.
    const int textWidth = QFontMetrics(font).horizontalAdvance(QString(static_cast<int>(widest) + 2, 'M'));
    const int shown = pageWidth - left;
    const bool across = textWidth > shown;
    int bottom = height();
    if (!StatusLabel->isHidden()) bottom = StatusLabel->y();
    if (across) {
        const int h = acrossScroll->sizeHint().height();
        acrossScroll->setGeometry(0, bottom - h, pageWidth, h);
        // A new range can change the bar's value, and its handler would call this method again.
        const QSignalBlocker block(acrossScroll);
        // Text 1200 wide on a page showing 900 gives 0 to 300, just enough to bring the right-hand
        // end into view.
        acrossScroll->setRange(0, textWidth - shown);
        acrossScroll->setPageStep(shown);
        acrossScroll->setSingleStep(QFontMetrics(font).horizontalAdvance(QChar('M')));
        acrossScroll->show();
        acrossScroll->raise();
    } else {
        const QSignalBlocker block(acrossScroll);
        acrossScroll->setValue(0);
        acrossScroll->hide();
    }
    const int offset = across ? acrossScroll->value() : 0;
    for (std::size_t i = 1; i < StatLabel.size(); ++i) {
        QLabel* row = StatLabel[i];
        // The shift to the left is the scroll. Each row is as wide as the text, or the page if
        // that is wider, and keeps the height and top given by ShowReport.
        row->setGeometry(left - offset, row->y(), std::max(shown, textWidth), row->height());
    }
}

void ReportViewerWindow::onScrollChanged(int position) {
    // In a box score the bar only moves the finished surface; nothing is painted again.
    if (GraphicBoxShown) {
        placeBoxSurface();
        return;
    }
    ViewerScrolled = true;
    TopLine = position;
    if (!(BeginsWithBox(ReportKind) && GraphicBoxShown && position != 1)) ShowReport();
}

void ReportViewerWindow::onScrollMoved(int position) {
    if (GraphicBoxShown) {
        placeBoxSurface();
        return;
    }
    ViewerScrolled = true;
    TopLine = position;
    ShowReport();
}

// Turns the hidden list's selection into a scroll bar position. Setting the bar already draws the
// page through onScrollChanged, which leaves ViewerScrolled false; hence the flag is raised again
// before the drawing here.
void ReportViewerWindow::onWheelListClicked(int selection) {
    const int target = WheelTarget(pageScroll->maximum(), selection);
    if (pageScroll->value() != target) pageScroll->setValue(target);  // runs the bar's change
    ViewerScrolled = true;
    if (!BeginsWithBox(ReportKind)) ShowReport();
    ViewerScrolled = false;
}

void ReportViewerWindow::onStatLabelClicked(int) {
    GraphicBoxShown = false;
    ViewerScrolled = false;
    closeViewer();
}

void ReportViewerWindow::onFontSizeSettingClicked(int item) {
    setup().ReportFontSize = static_cast<std::uint8_t>(item + 5);
    saveSetup();
    // The full layout is needed, because only that part of ShowReport gives the rows their font
    // and height.
    ViewerScrolled = false;
    ShowReport();
}

void ReportViewerWindow::onBoxFontChosen(int item) {
    setup().BoxScoreSetting = static_cast<std::uint8_t>(item);
    saveSetup();
    ViewerScrolled = false;
    ShowReport();
    // Done last and by hand: Qt has already toggled the chosen action, so picking the checked size
    // again would otherwise leave it unchecked.
    for (int k = 0; k < 3; ++k) BoxFontMenu[static_cast<std::size_t>(k)]->setChecked(k == item);
}

// Shared by the Disk and Html commands: ".txt" writes plain text, any other extension the HTML
// form. A cancelled window, an empty name or an empty folder ends it without a message.
void ReportViewerWindow::saveReport(const std::string& extension) {
    const bool text = extension == ".txt";
    const auto choice = ChooseSaveFile(this, context.session->league.LeagueFolder, extension);
    if (!choice || choice->name.empty() || choice->folder.empty()) return;
    const auto file = SaveReportPath(choice->folder, choice->name, extension);
    if (file.empty()) {
        platform::qt::dialogs().message(this, QStringLiteral("You must enter a file name!"));
        return;
    }
    // Output is the answer for a file that needs no question; the user's choice replaces it only
    // when AsksBeforeOverwrite says so.
    SaveAnswer answer = SaveAnswer::Output;
    if (AsksBeforeOverwrite(file)) {
        if (text) platform::qt::dialogs().beep();
        answer = AskDiskChoice(this);
    }
    if (answer != SaveAnswer::Cancel) {
        try {
            WriteSavedReport(file, text ? ReportTextFile(ReportLines) : HtmlStatReport(ReportLines), answer);
        } catch (const std::exception& e) {
            platform::qt::dialogs().message(
                this,
                QStringLiteral("The report could not be saved.\r") + platform::qt::fromProgramText(e.what()),
                QStringLiteral("Save"), platform::qt::Icon::Critical);
        }
    }
    if (text) ShowReport();
}

void ReportViewerWindow::onDiskPrintClicked() { saveReport(".txt"); }

void ReportViewerWindow::onHtmlReportChosen() { saveReport(".htm"); }

// Reports a failure to the user itself, so a caller needs the result only to decide whether to go
// on.
bool ReportViewerWindow::HKStatReportPrint(QPrinter& printer) {
    QString error;
    if (PrintReportLines(printer, ReportKind, ReportLines, &error)) return true;
    platform::qt::dialogs().message(this, QStringLiteral("The report could not be printed.\r") + error,
                                    QStringLiteral("Print"), platform::qt::Icon::Critical);
    return false;
}

void ReportViewerWindow::onPrintReportClicked() {
    platform::qt::WaitCursor wait;
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        QPrinter printer(QPrinterInfo::defaultPrinter());
        HKStatReportPrint(printer);
        return;
    }
    // No printer: the job becomes a PDF file beside the report, opened when a program is there.
    // Each job gets a file of its own: an earlier print is never written over.
    const auto pdf =
        *platform::unusedRecordName(context.session->league.LeagueFolder, kPrintFileStem, ".pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QFile::decodeName(pdf.c_str()));
    // After a failed print no file is announced on the status line or opened.
    if (!HKStatReportPrint(printer)) return;
    setStatus(QStringLiteral("No printer is installed: the report was printed to ") +
              QFile::decodeName(pdf.c_str()));
    platform::qt::openFile(this, pdf);
}

void ReportViewerWindow::onExitPrintClicked() { closeViewer(); }

// Every way out through the menu, a row, the box score or the right button comes here. The flags
// are cleared before done ends the modal loop with Accepted.
void ReportViewerWindow::closeViewer() {
    GraphicBoxShown = false;
    ViewerScrolled = false;
    ReportViewerOpen = false;
    done(QDialog::Accepted);
    hide();
}

void ReportViewerWindow::onArrowClicked(int k) {
    if (!context.boxList) return;
    const BoxStep step = StepBoxList(*context.boxList, k == 1);
    if (step.beep) {
        platform::qt::dialogs().beep();
        return;
    }
    // Game numbers start at 1 and 0 means there is nothing to show, so number 3 reads played[2]
    // below.
    if (step.gameIndex == 0) return;
    context.boxList->BoxListTeam = context.CurrentTeam;
    const LeagueStoredGames leagueGames(context.session->league.LeagueFolder,
                                        context.session->league.PlayedGames);
    // Uses the supplied games if there are any, else those of the league folder. The local object
    // is declared outside the choice so that the reference stays valid to the end of the method.
    const StoredGames& games = context.storedGames ? *context.storedGames : leagueGames;
    const auto& played = games.PlayedGames();
    if (step.gameIndex > static_cast<int>(played.size())) return;
    const std::string boxFile = played[static_cast<std::size_t>(step.gameIndex - 1)].BoxFile;
    // A game that cannot be shown leaves the one on the page and says so on the status line.
    const bool opened = ui::OpenStoredBoxScore(
        this, games, context.session->league.LeagueFolder, boxFile,
        [this](StoredBoxGame game) { context.BoxGame = std::move(game); },
        [this](const QString& why) {
            platform::qt::dialogs().beep();
            setStatus(why);
        });
    // On failure the callback has already beeped and set the status line, and the kind, lines and
    // scroll range of the shown game remain.
    if (!opened) return;
    ReportKind = "BOX";
    BoxInfoMenu->setEnabled(context.BoxGame->HasInfo);
    // Another game is shown: what the status line told was of the one before.
    StatusLabel->clear();
    StatusLabel->hide();
    loadReport();
    {
        const QSignalBlocker block(pageScroll);
        pageScroll->setMaximum(std::max(ViewerLineCount(), 1));
    }
    ShowReport();
}

void ReportViewerWindow::onBoxInfoChosen() {
    if (!context.BoxGame || !context.BoxGame->HasInfo) return;
    platform::qt::dialogs().message(
        this, fromRecordText(BoxInfoText(*context.BoxGame, context.session->league.Teams)),
        QStringLiteral("Box Information"));
}

// The selection stops at both ends: a step of -1 from 0 stays at 0. Nothing is connected to the
// list, so its handler is called directly.
void ReportViewerWindow::moveWheel(int entries) {
    const int selection = std::clamp(WheelList->currentIndex() + entries, 0, kWheelEntries);
    WheelList->setCurrentIndex(selection);
    onWheelListClicked(selection);
}

void ReportViewerWindow::wheelEvent(QWheelEvent* event) {
    // The division drops partial notches: 240 gives two steps, 60 none. Turning the wheel up is
    // positive and must lower the selection, hence the minus sign.
    const int steps = event->angleDelta().y() / 120;  // one notch is 120
    if (steps != 0) moveWheel(-steps);
    event->accept();
}

void ReportViewerWindow::keyPressEvent(QKeyEvent* event) {
    // The arrow keys move the wheel list's selection as the wheel does.
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) {
        moveWheel(event->key() == Qt::Key_Down ? 1 : -1);
        return;
    }
    QDialog::keyPressEvent(event);
}

void ReportViewerWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        closeViewer();
        return;
    }
    QDialog::mousePressEvent(event);
}

// All positions derive from the window's size, so the page is laid out in full.
void ReportViewerWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    ViewerScrolled = false;
    ShowReport();
}

// Closing from the window frame arrives here without closeViewer, so the same three flags are
// cleared.
void ReportViewerWindow::closeEvent(QCloseEvent* event) {
    GraphicBoxShown = false;
    ViewerScrolled = false;
    ReportViewerOpen = false;
    QDialog::closeEvent(event);
}

// Handles presses on the labels that carry this filter. Returning true ends the event there, so a
// right press on a section button selects the section and does not reach mousePressEvent, which
// would close the viewer.
bool ReportViewerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto button = std::find(BoxButton.begin(), BoxButton.end(), watched);
        // Slot 0 holds no button and is excluded; the distance from the start is the section
        // number onBoxClicked expects.
        if (button != BoxButton.end() && button != BoxButton.begin()) {
            onBoxClicked(static_cast<int>(button - BoxButton.begin()));
            return true;
        }
        // Only the left button closes here; other presses go on to normal handling.
        if (watched == BoxPicture && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            closeViewer();
            return true;
        }
        const auto it = std::find(StatLabel.begin(), StatLabel.end(), watched);
        if (it != StatLabel.end()) {
            onStatLabelClicked(static_cast<int>(it - StatLabel.begin()));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ShowStatReport(QWidget* parent, StatReportContext context, const std::string& reportKind,
                    const QString& status) {
    ReportViewerWindow viewer(std::move(context), parent);
    viewer.onActivated(reportKind);
    // Comes after onActivated because setStatus draws the page, which needs the report's kind and
    // lines. It replaces any message loadReport left.
    if (!status.isEmpty()) viewer.setStatus(status);
    viewer.exec();
    viewer.WheelList->setCurrentIndex(0);
}

}  // namespace reports
