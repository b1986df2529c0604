/*
 * Turns a team selection into two grids of past games and keeps the results for printing and for
 * opening box scores. A refresh maps the selected list rows to team numbers, reads the played
 * games, takes their stars from the schedule and builds the logs, which the grids, the report and
 * the double-click then share. List positions stand for entries of listedTeams_, so both lists are
 * filled from it in one order. Each showing that the program starts rebuilds the lists, and so
 * does the return from a routed report while the window is visible.
 */
#include "reports/ui/TeamVsTeamWindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <exception>

#include "core/records/ScheduleFiles.h"
#include "platform/Grid.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "reports/ReportFile.h"

namespace reports::ui {

namespace {

constexpr int kVersusDesignWidth = 1000;
constexpr int kVersusDesignHeight = 680;
// The grids' column widths as fractions of a grid's width; the game grid's last column runs on
// past the edge, as the series text may be long.
constexpr double kGridTwips = 14000;
// One width per heading, in heading order: fill() indexes these by column without a check, so a
// new column in the report headings needs a width here too.
const std::vector<double> kGameWidths = {0.095, 0.03, 0.11, 0.11, 0.17, 0.17, 0.17, 0.99};
const std::vector<double> kPairingWidths = {0.18, 0.19, 0.07, 0.19, 0.19, 0.07, 0};

using platform::qt::fromRecordText;

// Replaces a grid's whole content: one fixed heading row, then the data rows beneath it. Every row
// must have at least as many cells as there are headings, since cells are read by heading index.
// With no rows only the headings remain.
void fill(platform::qt::GridView& view, const std::vector<std::string>& headings,
          const std::vector<double>& widths, const std::vector<std::vector<std::string>>& rows) {
    platform::Grid& g = view.grid();
    g.clear();
    g.setCols(static_cast<int>(headings.size()));
    g.setRows(1 + static_cast<int>(rows.size()));
    g.setFixedRows(1);
    g.setFixedCols(0);
    for (std::size_t c = 0; c < headings.size(); ++c) {
        const int col = static_cast<int>(c);
        // Adding 0.5 before the cast rounds to the nearest whole width: 0.18 * 14000 gives 2520.
        g.setColWidth(col, static_cast<int>(widths[c] * kGridTwips + 0.5));
        g.setText(0, col, headings[c]);
        for (std::size_t r = 0; r < rows.size(); ++r) g.setText(static_cast<int>(r) + 1, col, rows[r][c]);
    }
    view.refresh();
}

}  // namespace

TeamVsTeamWindow::TeamVsTeamWindow(core::Session& session, TeamVsTeamHooks hooks, QWidget* parent)
    : QDialog(parent), session_(session), hooks_(std::move(hooks)) {
    setObjectName("HkTeamVsTeam");
    setWindowTitle("Team vs Team Game Logs");
    if (parent) setWindowIcon(parent->windowIcon());

    TeamList = new QListWidget(this);
    TeamList->setObjectName("TeamList");
    TeamList->setSelectionMode(QAbstractItemView::MultiSelection);
    TeamList->setMaximumWidth(220);
    MustIncludeList = new QComboBox(this);
    MustIncludeList->setObjectName("MustIncludeList");

    SelectAllCommand = new QPushButton("Select All", this);
    ClearCommand = new QPushButton("Clear", this);
    RefreshCommand = new QPushButton("Refresh", this);
    ViewPrintCommand = new QPushButton("View/Print", this);
    CloseCommand = new QPushButton("Close", this);

    Grid = new platform::qt::GridView(this);
    Grid->setObjectName("Grid");
    SumGrid = new platform::qt::GridView(this);
    SumGrid->setObjectName("SumGrid");
    // Empty fills give both grids their headings and widths before the first refresh.
    fill(*Grid, TeamVsTeamGameHeadings(), kGameWidths, {});
    fill(*SumGrid, TeamVsTeamPairingHeadings(), kPairingWidths, {});

    auto* left = new QVBoxLayout;
    left->addWidget(TeamList, 1);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(SelectAllCommand);
    listButtons->addWidget(ClearCommand);
    left->addLayout(listButtons);
    left->addWidget(new QLabel("Games Must Include:", this));
    left->addWidget(MustIncludeList);
    for (QPushButton* b : {RefreshCommand, ViewPrintCommand, CloseCommand}) left->addWidget(b);

    auto* right = new QVBoxLayout;
    right->addWidget(SumGrid, 1);
    right->addWidget(Grid, 2);
    right->addWidget(new QLabel("Double click to view box.", this));

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);

    connect(SelectAllCommand, &QPushButton::clicked, this, [this] { onSelectAllClicked(); });
    connect(ClearCommand, &QPushButton::clicked, this, [this] { onClearClicked(); });
    connect(RefreshCommand, &QPushButton::clicked, this, [this] { onRefreshClicked(); });
    connect(ViewPrintCommand, &QPushButton::clicked, this, [this] { onViewPrintClicked(); });
    connect(CloseCommand, &QPushButton::clicked, this, [this] { onCloseClicked(); });
    connect(Grid, &platform::qt::GridView::cellDoubleClicked, this,
            [this](int row, int) { onGridDoubleClicked(row); });
    resize(platform::qt::FitToScreen(QSize(kVersusDesignWidth, kVersusDesignHeight)));
}

TeamVsTeamWindow::~TeamVsTeamWindow() = default;

void TeamVsTeamWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimized
    // window; skipping them keeps the user's selection.
    if (!event->spontaneous()) onActivated();
}

// Asks the hook on every call instead of keeping the pointer, so the answer follows the current
// game; null when the hook is unset.
const core::GameSides* TeamVsTeamWindow::sides() const { return hooks_.Sides ? hooks_.Sides() : nullptr; }

bool TeamVsTeamWindow::gameInProgress() const {
    const core::GameSides* s = sides();
    return s && s->GameInProgress;
}

// Adds the team to the selection and leaves other chosen rows alone, as the list is multi-select.
// A number that is not listed changes nothing.
void TeamVsTeamWindow::selectTeam(int team) {
    for (std::size_t p = 0; p < listedTeams_.size(); ++p)
        if (listedTeams_[p] == team) TeamList->item(static_cast<int>(p))->setSelected(true);
}

void TeamVsTeamWindow::onActivated() {
    listedTeams_ = TeamVsTeamListedTeams(session_.league.Teams);
    TeamList->clear();
    MustIncludeList->clear();
    // The dashed entry at index 0 means no required team, which shifts every team in this box one
    // place below its position in listedTeams_.
    MustIncludeList->addItem(QString(99, '-'));
    for (const int t : listedTeams_) {
        const QString city =
            fromRecordText(platform::TrimSpaces(session_.league.Teams[static_cast<std::size_t>(t)].City));
        TeamList->addItem(city);
        MustIncludeList->addItem(city);
    }
    MustIncludeList->setCurrentIndex(0);
    const int rosterTeam = hooks_.RosterTeam ? hooks_.RosterTeam() : 0;
    if (rosterTeam != 0) {
        for (std::size_t p = 0; p < listedTeams_.size(); ++p)
            if (listedTeams_[p] == rosterTeam) MustIncludeList->setCurrentIndex(static_cast<int>(p) + 1);
        selectTeam(rosterTeam);
    }
    // With a game in progress its two sides are selected as well and the logs are built at once,
    // so the grids change without a click. gameInProgress() has already ruled out a null sides().
    if (gameInProgress()) {
        selectTeam(sides()->SideTeam[1]);
        selectTeam(sides()->SideTeam[2]);
        onRefreshClicked();
    }
}

void TeamVsTeamWindow::onSelectAllClicked() {
    for (int i = 0; i < TeamList->count(); ++i) TeamList->item(i)->setSelected(true);
}

// Drops the user's choices but selects the roster screen's team again if there is one. The
// must-include choice stays as it is.
void TeamVsTeamWindow::onClearClicked() {
    TeamList->clearSelection();
    const int rosterTeam = hooks_.RosterTeam ? hooks_.RosterTeam() : 0;
    if (rosterTeam != 0) selectTeam(rosterTeam);
}

// Builds the query from both lists and replaces the stored logs. With fewer than two teams
// selected it returns early, leaving the earlier games, logs and grids untouched.
void TeamVsTeamWindow::onRefreshClicked() {
    TeamVsTeamQuery query;
    query.listedTeams = listedTeams_;
    const int must = MustIncludeList->currentIndex();
    // Index 3 in the box is listedTeams_[2]; index 0 or -1 leaves the query without a required
    // team.
    if (must > 0 && static_cast<std::size_t>(must) <= listedTeams_.size())
        query.mustIncludeTeam = listedTeams_[static_cast<std::size_t>(must - 1)];
    for (int i = 0; i < TeamList->count(); ++i)
        if (TeamList->item(i)->isSelected() && static_cast<std::size_t>(i) < listedTeams_.size())
            query.selectedTeams.push_back(listedTeams_[static_cast<std::size_t>(i)]);
    if (query.selectedTeams.size() < 2) {
        platform::qt::dialogs().message(this, kTooFewTeamsText, kTooFewTeamsTitle);
        return;
    }

    TeamVsTeamLogs found;
    {
        // The wait cursor is confined to this block, so it is gone before the no-matches message
        // can open.
        platform::qt::WaitCursor wait;
        // Read only: the schedule as a copy, never saved; "SCORES" afresh.
        const core::League& league = session_.league;
        played_ = ReadPlayedGamesForLogs(league);
        std::vector<core::GameRecord> schedule = league.ScheduleGames;
        // A local copy, so loading the schedule cannot change the league's own calendar year.
        std::int16_t year = league.CalendarYear;
        try {
            core::LoadSchedule(league.LeagueFolder, league.Rules.ScheduleFileText,
                               core::ScheduleViewOf(league.Teams), schedule, year);
        } catch (const std::exception&) {
            // The schedule in memory gives the stars then.
        }
        // Must come before the build, which takes its games from played_.
        CopyScheduleStars(played_, schedule);
        found = BuildTeamVsTeam(played_, league.Teams, session_.program.SeasonMonthNames, query);
    }
    logs_ = std::move(found);
    showLogs();
    if (logs_.outcome == TeamVsTeamOutcome::NoMatches)
        platform::qt::dialogs().message(this, kNoMatchesText, kNoMatchesTitle);
}

void TeamVsTeamWindow::showLogs() {
    fill(*Grid, TeamVsTeamGameHeadings(), kGameWidths, logs_.games);
    fill(*SumGrid, TeamVsTeamPairingHeadings(), kPairingWidths, logs_.pairings);
}

// Prints the logs of the last refresh, not the current selection; changed choices count only after
// another refresh.
void TeamVsTeamWindow::onViewPrintClicked() {
    RouteGameLogsReport(this, session_.league, TeamVsTeamReport(logs_), hooks_.Route,
                        "TEAM-VERSUS-GAME-LOGS");
    reactivateAfterReport();
}

void TeamVsTeamWindow::reactivateAfterReport() {
    // Active again once the report viewer is closed: the lists are rebuilt and only the roster
    // screen's team (and a game's teams) are chosen again; the grids keep the last refresh.
    if (isVisible()) onActivated();
}

// Empties the logs before hiding, so the next showing starts with bare headings unless a game in
// progress triggers a refresh.
void TeamVsTeamWindow::onCloseClicked() {
    logs_ = {};
    showLogs();
    hide();
}

void TeamVsTeamWindow::onGridDoubleClicked(int row) {
    if (gameInProgress()) {
        platform::qt::dialogs().beep();
        return;
    }
    // Row 0 is the heading, so grid row 1 belongs to rowBoxFiles[0] and a row equal to the size is
    // the last valid one.
    if (row < 1 || static_cast<std::size_t>(row) > logs_.rowBoxFiles.size()) return;
    const std::string& box = logs_.rowBoxFiles[static_cast<std::size_t>(row - 1)];
    // A row without a box file has nothing to open.
    if (box.empty()) return;
    // The row's game in the played games read with it: the stored box of that game.
    for (std::size_t g = 0; g < played_.size(); ++g)
        if (platform::TrimSpaces(played_[g].BoxFile) == box) {
            // The router gets a one-based game number, so played_[0] is passed as 1. The lists are
            // rebuilt only if it reports success, and the search ends at the first matching box
            // file either way.
            if (RouteGameLogBox(this, session_.league, played_, static_cast<int>(g) + 1, hooks_.Route))
                reactivateAfterReport();
            return;
        }
}

}  // namespace reports::ui
