/*
 * Lets the user total player statistics over a span of season days and read them in two grids. The
 * constructor builds the controls and runs the fill routine on empty data before the first
 * refresh. Activation rebuilds the team list together with its parallel list of team numbers. A
 * refresh turns the boxes' zero-based indexes into a range and a team, gathers the totals and
 * copies them into both grids. Heading clicks reorder those grids in place, and the report takes
 * its rows from them.
 */
#include "reports/ui/LeadersByDateWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/records/PlayerFile.h"
#include "platform/Text.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/MainTexture.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"

namespace reports::ui {

namespace {

constexpr int kDesignWidth = 1100;
constexpr int kDesignHeight = 640;
// The column widths are a small screen's; shown wider so names and headings fit today's fonts.
constexpr double kShownWidthScale = 1.4;

using platform::qt::fromRecordText;

QComboBox* combo(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    return box;
}

}  // namespace

// The session is kept by reference and read at every activation and refresh, so it must outlive
// the dialog.
LeadersByDateWindow::LeadersByDateWindow(core::Session& session, GameLogsHooks hooks, QWidget* parent)
    : QDialog(parent), session_(session), hooks_(std::move(hooks)) {
    setObjectName("HkLeadersByDate");
    setWindowTitle("Leaders By Date");
    if (parent) setWindowIcon(parent->windowIcon());

    auto* frame = new QGroupBox("Search Filter", this);
    frame->setObjectName("Frame6");
    FirstMonthList = combo(frame, "FirstMonthList");
    FirstDayList = combo(frame, "FirstDayList");
    LastMonthList = combo(frame, "LastMonthList");
    LastDayList = combo(frame, "LastDayList");
    LeagueList = combo(frame, "LeagueList");
    SkaterMinimumList = combo(frame, "SkaterMinimumList");
    GoalieMinimumList = combo(frame, "GoalieMinimumList");
    ViewMaxList = combo(frame, "ViewMaxList");
    ViewPrintDiskCommand = new QPushButton("View/Print", frame);
    // Names are read from slot 1 on, so slot 1 becomes item 0 and slot 12 item 11. A name list
    // that is too short gives blank items rather than fewer, which keeps the item index equal to
    // the month number minus one.
    for (int m = 1; m <= 12; ++m) {
        const auto& names = session_.program.SeasonMonthNames;
        const QString name = static_cast<std::size_t>(m) < names.size()
                                 ? fromRecordText(names[static_cast<std::size_t>(m)])
                                 : QString();
        FirstMonthList->addItem(name);
        LastMonthList->addItem(name);
    }
    // The day boxes hold 1 to 31 whatever month is chosen; the range is only checked at a refresh.
    for (int d = 1; d <= 31; ++d) {
        FirstDayList->addItem(QString::number(d));
        LastDayList->addItem(QString::number(d));
    }
    FirstMonthList->setCurrentIndex(0);
    FirstDayList->setCurrentIndex(0);
    // Index 11 is the twelfth month and index 30 is day 31, so the starting range runs from the
    // first listed day to the last.
    LastMonthList->setCurrentIndex(11);
    LastDayList->setCurrentIndex(30);
    SkaterMinimumList->addItem("None");
    GoalieMinimumList->addItem("None");
    ViewMaxList->addItem("All");
    for (int n = 10; n <= 100; n += 10) ViewMaxList->addItem(QString::number(n));
    ViewMaxList->setCurrentIndex(0);

    auto* boxes = new QGridLayout(frame);
    // Puts a caption over one or two widgets. With a second widget the caption spans two columns,
    // so the next call must skip one: column 0 takes 0 and 1, and the following pair starts at 2.
    const auto place = [&](int col, const char* caption, QWidget* a, QWidget* b) {
        boxes->addWidget(new QLabel(caption, frame), 0, col, 1, b ? 2 : 1, Qt::AlignHCenter);
        boxes->addWidget(a, 1, col);
        if (b) boxes->addWidget(b, 1, col + 1);
    };
    place(0, "First Day", FirstMonthList, FirstDayList);
    place(2, "Last Day", LastMonthList, LastDayList);
    place(4, "Teams", LeagueList, nullptr);
    place(5, "Skater Minimum", SkaterMinimumList, nullptr);
    place(6, "Goalie Minimum", GoalieMinimumList, nullptr);
    place(7, "View/Print Max", ViewMaxList, ViewPrintDiskCommand);

    RefreshCommand = new QPushButton("Refresh", this);
    ExitCommand = new QPushButton("Exit", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(RefreshCommand);
    buttons->addWidget(ExitCommand);
    buttons->addStretch(1);

    SkaterGrid = new platform::qt::GridView(this);
    SkaterGrid->setObjectName("SkaterGrid");
    GoalieGrid = new platform::qt::GridView(this);
    GoalieGrid->setObjectName("GoalieGrid");
    platform::Grid skaters, goalies;
    FillLeadersByDateGrids(skaters, goalies, {}, {}, {});
    showGrid(*SkaterGrid, skaters);
    showGrid(*GoalieGrid, goalies);
    auto* grids = new QHBoxLayout;
    grids->addWidget(SkaterGrid, 6);
    grids->addWidget(GoalieGrid, 5);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    layout->addLayout(grids, 1);

    connect(RefreshCommand, &QPushButton::clicked, this, [this] { onRefreshClicked(); });
    connect(ViewPrintDiskCommand, &QPushButton::clicked, this, [this] { onViewPrintDiskClicked(); });
    connect(ExitCommand, &QPushButton::clicked, this, [this] { onExitClicked(); });
    connect(SkaterGrid, &platform::qt::GridView::cellClicked, this,
            [this](int row, int col) { onSkaterGridClicked(row, col); });
    connect(GoalieGrid, &platform::qt::GridView::cellClicked, this,
            [this](int row, int col) { onGoalieGridClicked(row, col); });
    platform::qt::UseMainWindowTexture(this);
    resize(platform::qt::ScaleToScreenWidth(QSize(kDesignWidth, kDesignHeight)));
}

LeadersByDateWindow::~LeadersByDateWindow() = default;

// Spontaneous show events come from the window system, for instance when a minimised window is
// restored. Skipping them keeps the user's team choice, which onActivated would reset.
void LeadersByDateWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) onActivated();
}

// Copies the model into the view's own grid and adjusts only the copy. Widths are scaled from the
// model, so showing the same model twice does not widen it twice: 334 becomes 467.6 and is rounded
// to 468.
void LeadersByDateWindow::showGrid(platform::qt::GridView& view, const platform::Grid& model) {
    platform::Grid& g = view.grid();
    g = model;
    // The headings in white on the colour of the main window's current-league label.
    g.foreColorFixed = platform::colours::White;
    // Without label colours from the main window, the heading background stays as the model set
    // it.
    if (const auto colours = platform::qt::MainWindowLabelColours())
        g.backColorFixed = platform::qt::fromQColor(colours->back);
    for (int c = 0; c < g.cols(); ++c) {
        g.setColWidth(c, static_cast<int>(model.colWidth(c) * kShownWidthScale + 0.5));
        g.setText(0, c, platform::TrimSpaces(model.text(0, c)));
        if (c >= 2) g.setColAlignment(c, platform::Alignment::RightCenter);
    }
    view.refresh();
}

// teamNumbers_ and LeagueList are parallel: item n of the list stands for teamNumbers_[n]. Both
// must be rebuilt together, or a refresh would total the wrong team.
void LeadersByDateWindow::onActivated() {
    const GameLogTeamList list = GameLogTeams(session_.league.Teams);
    teamNumbers_ = list.teams;
    LeagueList->clear();
    for (const std::string& text : list.texts)
        LeagueList->addItem(fromRecordText(platform::TrimTrailingSpaces(text)));
    LeagueList->setCurrentIndex(0);
}

void LeadersByDateWindow::onRefreshClicked() {
    const LeadersDateRange range{FirstMonthList->currentIndex(), FirstDayList->currentIndex(),
                                 LastMonthList->currentIndex(), LastDayList->currentIndex()};
    // Checked before anything is read, so a rejected range leaves the grids and their sort state
    // as they were.
    if (!LeadersRangeValid(range)) {
        platform::qt::dialogs().message(this, kLeadersRangeText, kLeadersRangeText);
        return;
    }
    platform::qt::WaitCursor wait;
    const int entry = LeagueList->currentIndex();
    // Item 0, no selection (-1) and an index past the numbers all give team 0, which means all
    // teams.
    const int team = entry > 0 && static_cast<std::size_t>(entry) < teamNumbers_.size()
                         ? teamNumbers_[static_cast<std::size_t>(entry)]
                         : 0;
    // The player file and the played games are read afresh at every refresh; the totals stay in
    // their own table and never reach the players in memory.
    core::LeaguePlayers players;
    // If the player file cannot be read, the players already in memory are used, so the refresh
    // still goes on.
    try {
        players = core::readLeaguePlayers(session_.league.LeagueFolder);
    } catch (const std::exception&) {
        players = session_.league.Players;
    }
    const std::vector<core::GameRecord> played = ReadPlayedGamesForLogs(session_.league);
    const LeagueStoredGames stored(session_.league.LeagueFolder, played);
    const LeadersByDateTotals totals = AccumulateLeadersByDate(stored, players, range, team);
    platform::Grid skaters, goalies;
    FillLeadersByDateGrids(skaters, goalies, totals, players, session_.league.Teams);
    showGrid(*SkaterGrid, skaters);
    showGrid(*GoalieGrid, goalies);
    // Fresh totals restart the toggle: with 1 stored, the next goalie heading click sorts
    // descending, the one after it ascending.
    goalieSortDirection_ = 1;
}

// The heading and the first row below it both act as the sort button. Fewer than three rows means
// at most one player, so there is nothing to reorder. The sort starts at row 1 to keep the heading
// in place.
void LeadersByDateWindow::onSkaterGridClicked(int row, int col) {
    platform::Grid& g = SkaterGrid->grid();
    if (row > 1 || g.rows() < 3 || col < 0) return;
    g.sortRows(1, g.rows() - 1, col, platform::SortMode::GenericDescending);
    SkaterGrid->refresh();
}

void LeadersByDateWindow::onGoalieGridClicked(int row, int col) {
    platform::Grid& g = GoalieGrid->grid();
    if (row > 1 || col < 0) return;
    const bool descending = goalieSortDirection_ == 1;
    if (g.rows() >= 3)
        g.sortRows(1, g.rows() - 1, col,
                   descending ? platform::SortMode::GenericDescending : platform::SortMode::GenericAscending);
    // The direction flips even when there were too few rows to sort, so the toggle counts clicks,
    // not sorts.
    goalieSortDirection_ = descending ? 2 : 1;
    GoalieGrid->refresh();
}

void LeadersByDateWindow::onViewPrintDiskClicked() {
    const std::string rangeText =
        platform::qt::toRecordText(FirstMonthList->currentText() + " " + FirstDayList->currentText() +
                                   " to " + LastMonthList->currentText() + " " + LastDayList->currentText());
    // Zero stands for no limit, the "All" item; any other item is its own number, so "30" gives
    // 30.
    const int maxRows = ViewMaxList->currentIndex() > 0 ? ViewMaxList->currentText().toInt() : 0;
    // Printed in the grids' current row order, after any heading click.
    RouteGameLogsReport(this, session_.league,
                        LeadersByDateReport(SkaterGrid->grid(), GoalieGrid->grid(), rangeText, maxRows),
                        hooks_, "DATABASE");
    // Active again once the report is closed: the team list is rebuilt at "All Teams".
    if (isVisible()) onActivated();
}

// Hiding keeps the dialog and its grids. When it is shown again only the team list is rebuilt, so
// the last totals are still there.
void LeadersByDateWindow::onExitClicked() { hide(); }

}  // namespace reports::ui
