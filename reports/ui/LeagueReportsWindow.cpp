/*
 * Builds the league reports window and keeps its comparison grid in step with the tab, the team
 * list and the Averages or Totals option. Each of those choices ends in rebuildGrid, which picks a
 * builder by tab; showGrid then writes the cells and the league line with shared column widths.
 * Showing the window runs onActivated, which reloads the setup before it reads the stored team
 * choice and fills the list. The report buttons pass their text to route, which calls the Route
 * hook and then activates the window again. While filling_ is set, the tab and option handlers
 * stay quiet.
 */
#include "reports/ui/LeagueReportsWindow.h"

#include <QComboBox>
#include <QFile>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/league/LeagueLogo.h"
#include "platform/Colour.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/GridView.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/Twips.h"
#include "reports/LeagueReports.h"

namespace reports::ui {

namespace {

// The designed size, in pixels: wide and low enough that a 768-line screen shows the grids at
// their own widths or wider.
constexpr int kLeagueReportsDesignWidth = 1320;
constexpr int kLeagueReportsDesignHeight = 640;
// The grids' widths were made for a font whose digits are 5.5 pixels wide; a wider font widens them.
constexpr double kDesignDigitWidth = 5.5;
// Bounds both the list entries after "All Teams" and the stored choice byte, so a list index and a
// stored value mean the same thing.
constexpr int kDivisionEntries = 24;
// The team list's stored choice: a byte of the setup record (0 all teams, k division k).
constexpr std::size_t kTeamChoiceAt = 13008;

using platform::qt::fromRecordText;

// The parent owns the returned button; an ampersand in the caption marks its keyboard shortcut.
QPushButton* reportButton(const char* name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

LeagueReportsWindow::LeagueReportsWindow(core::Session& session, LeagueReportsHooks hooks, QWidget* parent)
    : QDialog(parent), session_(session), hooks_(std::move(hooks)) {
    setObjectName("HKLEAGUEREPORTS");
    setWindowTitle("Pelvane Hockey League Reports");

    leagueNameLabel = new QLabel(this);
    leagueNameLabel->setObjectName("Label1");
    QFont title = leagueNameLabel->font();
    title.setPointSize(title.pointSize() + 6);
    title.setBold(true);
    leagueNameLabel->setFont(title);
    leagueNameLabel->setAutoFillBackground(true);
    LeagueLogoImage = new QLabel(this);
    LeagueLogoImage->setObjectName("LeagueLogoImage");
    LeagueLogoImage->setFixedSize(64, 64);
    LeagueLogoImage->setScaledContents(true);

    SSTab = new QTabBar(this);
    SSTab->setObjectName("SSTab");
    // The first addTab makes tab 0 current and emits currentChanged. The handler is connected
    // further down, so no grid is built during construction.
    for (const char* tab : {"General", "Goals", "Penalties"}) SSTab->addTab(tab);
    Grid = new platform::qt::GridView(this);
    Grid->setObjectName("Grid");
    TotalGrid = new platform::qt::GridView(this);
    TotalGrid->setObjectName("TotalGrid");
    TotalGrid->grid().setFixedRows(0);
    TotalGrid->grid().setRows(1);
    TotalGrid->grid().setFixedCols(0);
    TotalGrid->setFixedHeight(platform::qt::twipsToPixels(platform::Grid::kDefaultRowHeight) + 6);
    // The league line shows no scroll bars of its own, but its hidden horizontal bar still takes
    // the values sent by the connection below.
    TotalGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TotalGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The league line scrolls sideways with the grid, so its columns stay under the grid's.
    connect(Grid->horizontalScrollBar(), &QScrollBar::valueChanged, TotalGrid->horizontalScrollBar(),
            &QScrollBar::setValue);

    teamsFrame = new QGroupBox("Teams", this);
    teamsFrame->setObjectName("Frame1");
    TeamList = new QComboBox(teamsFrame);
    TeamList->setObjectName("TeamList");
    (new QVBoxLayout(teamsFrame))->addWidget(TeamList);
    generalReportFrame = new QGroupBox("General Report", this);
    generalReportFrame->setObjectName("Frame2");
    GeneralOption[1] = new QRadioButton("Totals", generalReportFrame);
    GeneralOption[0] = new QRadioButton("Averages", generalReportFrame);
    // Checked before the toggled handlers are connected, so setting the default does not rebuild
    // the grid. The two buttons share a parent, which makes them exclude each other.
    GeneralOption[0]->setChecked(true);
    auto* options = new QHBoxLayout(generalReportFrame);
    options->addWidget(GeneralOption[1]);
    options->addWidget(GeneralOption[0]);

    cancelButton = reportButton("Command1", "&Cancel", this);
    standingsButton = reportButton("Command2", "&Standings", this);
    powerRankingsButton = reportButton("Command3", "&Power Rankings", this);
    refreshButton = reportButton("Command4", "&Refresh", this);
    viewPrintButton = reportButton("Command5", "View/Print", this);
    injuriesButton = reportButton("Command6", "&Injuries", this);

    auto* top = new QHBoxLayout;
    top->addWidget(leagueNameLabel, 1);
    top->addWidget(LeagueLogoImage);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(teamsFrame);
    bottom->addWidget(generalReportFrame);
    bottom->addStretch(1);
    for (QPushButton* b :
         {standingsButton, powerRankingsButton, injuriesButton, refreshButton, viewPrintButton, cancelButton})
        bottom->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(SSTab);
    layout->addWidget(Grid, 1);
    layout->addWidget(TotalGrid);
    layout->addLayout(bottom);

    connect(cancelButton, &QPushButton::clicked, this, [this] { onCancelClicked(); });
    connect(standingsButton, &QPushButton::clicked, this, [this] { onStandingsClicked(); });
    connect(powerRankingsButton, &QPushButton::clicked, this, [this] { onPowerRankingsClicked(); });
    connect(refreshButton, &QPushButton::clicked, this, [this] { onRefreshClicked(); });
    connect(viewPrintButton, &QPushButton::clicked, this, [this] { onViewPrintClicked(); });
    connect(injuriesButton, &QPushButton::clicked, this, [this] { onInjuriesClicked(); });
    for (QRadioButton* o : GeneralOption)
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            // One change toggles both buttons, one off and one on. Acting only on the one switched
            // on gives a single rebuild per change.
            if (on && !filling_) onGeneralOptionClicked();
        });
    connect(SSTab, &QTabBar::currentChanged, this, [this] {
        if (!filling_) onTabChanged();
    });
    connect(TeamList, &QComboBox::activated, this, [this](int entry) { onTeamListClicked(entry); });
    connect(Grid, &platform::qt::GridView::cellClicked, this,
            [this](int row, int col) { onGridClicked(row, col); });

    // Window load: 85% of the screen's height at the designed proportions, within 98% of its width.
    LayoutWidth = kLeagueReportsDesignWidth;
    const QRect screen = QGuiApplication::primaryScreen()
                             ? QGuiApplication::primaryScreen()->availableGeometry()
                             : QRect(0, 0, 1366, 768);
    // On a free area of 1366 by 768, h is 652.8 and w is 1346.4, which is over the limit of
    // 1338.68. The width is then cut to that limit and the height worked out again as about 649,
    // so the proportions hold and the window opens at 1338 by 649.
    double h = screen.height() * 0.85;
    double w = static_cast<double>(kLeagueReportsDesignWidth) / kLeagueReportsDesignHeight * h;
    if (w > screen.width() * 0.98) {
        w = screen.width() * 0.98;
        h = static_cast<double>(kLeagueReportsDesignHeight) / kLeagueReportsDesignWidth * w;
    }
    resize(static_cast<int>(w), static_cast<int>(h));
    // Gives SelectedTeams a value before the first showing; onActivated replaces it with the
    // stored choice.
    SelectedTeams = SelectTeams(0);
}

void LeagueReportsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show event comes from the window system, as when a minimised window is
    // restored. It is passed over, so that neither the setup nor the team choice is reloaded then.
    if (!event->spontaneous()) onActivated();
}

void LeagueReportsWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Column widths depend on the window's width, so a new size needs a new build. The visibility
    // test skips the constructor's resize, which comes before the first activation.
    if (Grid && Grid->grid().rows() > 0 && isVisible()) rebuildGrid();
}

void LeagueReportsWindow::onActivated() {
    if (parentWidget()) setWindowIcon(parentWidget()->windowIcon());
    if (hooks_.LabelColours) {
        const auto [back, fore] = hooks_.LabelColours();
        // Set before the grid is rebuilt below, because showGrid copies this colour to the league
        // line.
        Grid->grid().backColorFixed = platform::Rgb(back.red(), back.green(), back.blue());
        QPalette palette = leagueNameLabel->palette();
        palette.setColor(QPalette::Window, back);
        palette.setColor(QPalette::WindowText, fore);
        leagueNameLabel->setPalette(palette);
    }
    DisplayLeagueLogo();
    leagueNameLabel->setText(
        fromRecordText(platform::TrimTrailingSpaces(session_.league.Rules.LeagueRules.LeagueName)));
    // Must come before the list is filled: the division names and the stored team choice are both
    // read from what this reloads.
    if (hooks_.LoadSetup) hooks_.LoadSetup();
    filling_ = true;
    TeamList->clear();
    TeamList->addItem("All Teams");
    for (int d = 1; d <= kDivisionEntries; ++d)
        TeamList->addItem(fromRecordText(
            platform::TrimTrailingSpaces(session_.league.Rules.LeagueRules.DivisionNames[d - 1])));
    core::SetupRecord& setup = session_.program.Settings.SetupData;
    // A stored byte beyond the last division falls back to all teams: 24 is kept, 25 becomes 0.
    // The corrected value is written back to the setup in memory, and the index set below is then
    // always an existing entry.
    if (setup.byteAt(kTeamChoiceAt) > kDivisionEntries) setup.setByteAt(kTeamChoiceAt, 0);
    const int choice = setup.byteAt(kTeamChoiceAt);
    // Setting the index from code does not emit activated, the signal the list is connected to.
    // Without the direct call below, SelectedTeams and the grid would keep the previous choice.
    TeamList->setCurrentIndex(choice);
    filling_ = false;
    // Choosing the entry from code runs its handler, as a user's choice does.
    onTeamListClicked(choice);
    // A grid that still has fewer than three rows is built once more; the builder then receives
    // the row count which the first pass left.
    if (Grid->grid().rows() < 3) rebuildGrid();
}

void LeagueReportsWindow::DisplayLeagueLogo() {
    // Hidden and emptied first, so that each early return below leaves no logo from an earlier
    // activation on show.
    LeagueLogoImage->hide();
    LeagueLogoImage->clear();
    const auto file = core::LeagueLogoFile(session_.program.Folders.LogoFolder,
                                           session_.league.Rules.LeagueRules.LeagueLogoFile);
    if (!file) return;
    QPixmap picture;
    // A file that is no picture leaves the logo hidden, without a message.
    if (!picture.load(QFile::decodeName(file->c_str()))) return;
    LeagueLogoImage->setPixmap(picture);
    LeagueLogoImage->show();
}

void LeagueReportsWindow::onCancelClicked() {
    // Saving keeps the team choice for the next showing, when onActivated reloads the setup. The
    // window is only hidden, so its tab and option also stay as they were.
    if (hooks_.SaveSetup) hooks_.SaveSetup();
    hide();
}

void LeagueReportsWindow::onStandingsClicked() {
    // The setup and teams are read again before the report text is built, so both reloads have to
    // stay ahead of the StandingsReport call.
    if (hooks_.LoadSetup) hooks_.LoadSetup();
    if (hooks_.ReloadTeams) hooks_.ReloadTeams();
    route(StandingsReport(session_));
}

void LeagueReportsWindow::onPowerRankingsClicked() {
    if (hooks_.LoadSetup) hooks_.LoadSetup();
    // The ranking reflects the stored team records, not unsaved changes in memory.
    if (hooks_.ReloadTeams) hooks_.ReloadTeams();
    route(PowerRankingsReport(session_));
}

void LeagueReportsWindow::onRefreshClicked() { rebuildGrid(); }

void LeagueReportsWindow::onViewPrintClicked() {
    // Saved first because route ends in onActivated, whose LoadSetup would otherwise bring back
    // the stored team choice in place of the one on screen.
    if (hooks_.SaveSetup) hooks_.SaveSetup();
    const platform::Grid& g = Grid->grid();
    std::vector<std::vector<std::string>> cells(static_cast<std::size_t>(g.rows()));
    std::vector<int> widths;
    for (int c = 0; c < g.cols(); ++c) widths.push_back(g.colWidth(c));
    // The cells are copied as they stand in the grid, heading row included, so the printout keeps
    // the current sort order.
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c) cells[static_cast<std::size_t>(r)].push_back(g.text(r, c));
    route(GridPrintout(cells, widths, g.row()));
}

void LeagueReportsWindow::onInjuriesClicked() { route(InjuryReport(session_)); }

void LeagueReportsWindow::onGeneralOptionClicked() { rebuildGrid(); }

void LeagueReportsWindow::onTabChanged() { rebuildGrid(); }

void LeagueReportsWindow::onTeamListClicked(int entry) {
    // Entry 0 is all teams and 1 to 24 are the divisions. Other values, such as the -1 of an empty
    // list, must not reach the setup byte.
    if (entry < 0 || entry > kDivisionEntries) return;
    // Changes the setup in memory only; the Cancel and View/Print handlers call the hook that
    // saves it.
    session_.program.Settings.SetupData.setByteAt(kTeamChoiceAt, static_cast<std::uint8_t>(entry));
    SelectedTeams = SelectTeams(entry);
    rebuildGrid();
}

void LeagueReportsWindow::onGridClicked(int row, int col) {
    platform::Grid& g = Grid->grid();
    // A heading click selects the whole column, leaving the current row at the first data row.
    if (row == 0 && g.rows() > 1) g.setRow(1);
    // Sorting goes on only while the current row is the first data row or above it, so a current
    // row further down blocks it. A grid with nothing but its heading has no rows to sort.
    if (g.row() > 1 || col < 0 || g.rows() < 2) return;
    // The direction alternates with every sorting click, whatever the column: ascending first.
    const bool ascending = sortClicks_++ % 2 == 0;
    // The range starts at row 1, which keeps the heading row in its place.
    g.sortRows(1, g.rows() - 1, col,
               ascending ? platform::SortMode::GenericAscending : platform::SortMode::GenericDescending);
    g.setRow(1);
    LastSortColumn = col;
    LastSortAscending = ascending;
    Grid->refresh();
}

void LeagueReportsWindow::DisplayGrid() {
    // The builder receives the row count of the previous fill, since showGrid changes the grid's
    // size only after the build is complete.
    showGrid(
        BuildGeneralGrid(session_.league, SelectedTeams, GeneralOption[0]->isChecked(), Grid->grid().rows()));
}

void LeagueReportsWindow::DisplayGoalsGrid() {
    showGrid(BuildGoalsGrid(session_.league.Teams, SelectedTeams, Grid->grid().rows()));
}

void LeagueReportsWindow::DisplayPenaltyGrid() {
    showGrid(BuildPenaltyGrid(session_.league.Teams, SelectedTeams, Grid->grid().rows()));
}

void LeagueReportsWindow::rebuildGrid() {
    switch (SSTab->currentIndex()) {
        case 0:
            DisplayGrid();
            break;
        case 1:
            DisplayGoalsGrid();
            break;
        case 2:
            DisplayPenaltyGrid();
            break;
        // With no current tab the index is -1, and the grid keeps what it shows.
        default:
            break;
    }
}

// Replaces the whole contents of both grids. The rows appear in the order in which they were
// built, so a sort by heading click lasts only until the next rebuild.
void LeagueReportsWindow::showGrid(const ComparisonGrid& built) {
    platform::Grid& g = Grid->grid();
    platform::Grid& t = TotalGrid->grid();
    // The first row sets the column count, so built needs at least one row. Every row, and the
    // widths and totals too, must hold at least that many entries, because the loops below index
    // them without a check.
    const int columns = static_cast<int>(built.cells[0].size());
    g.clear();
    g.setCols(columns);
    g.setRows(static_cast<int>(built.cells.size()));
    t.clear();
    t.setCols(columns);
    t.setRows(1);
    // The league line has no fixed cells, so it takes the heading colours of the main grid as its
    // ordinary colours.
    t.backColor = g.backColorFixed;
    t.foreColor = g.foreColorFixed;
    // Every column widens with the window by the same factor, so the league line stays aligned.
    const double digit = QFontMetricsF(Grid->font()).horizontalAdvance(QLatin1Char('0'));
    // At the designed width of 1320 pixels, a digit 6.6 pixels wide gives 1.0 * 1.2 = 1.2, and a
    // column width of 1000 becomes 1200. At 660 pixels the factor is 0.6. A digit narrower than
    // 5.5 counts as 1.0, so a small font never shrinks the columns.
    const double scale =
        static_cast<double>(width()) / LayoutWidth * std::max(1.0, digit / kDesignDigitWidth);
    for (int c = 0; c < columns; ++c) {
        // Rounded once and used for both grids; rounding apart could shift the league line against
        // the columns above it.
        const int w = static_cast<int>(std::lround(built.widths[static_cast<std::size_t>(c)] * scale));
        g.setColWidth(c, w);
        t.setColWidth(c, w);
        t.setText(0, c, built.totals[static_cast<std::size_t>(c)]);
    }
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < columns; ++c)
            g.setText(r, c, built.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    // Puts the current row on the first data row, where onGridClicked allows sorting. A grid with
    // only a heading has no such row.
    if (g.rows() > 1) g.setRow(1);
    Grid->refresh();
    TotalGrid->refresh();
}

void LeagueReportsWindow::route(const ReportText& report) {
    // The hook may be empty, and then no report is shown, but the window is still activated again
    // below.
    if (hooks_.Route) hooks_.Route(report);
    // The window becomes active again when the report closes.
    onActivated();
}

}  // namespace reports::ui
