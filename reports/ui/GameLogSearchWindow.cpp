/*
 * Runs the part of a search window that does not depend on the kind of search. Each showing reads
 * the played games again, refills the team list and selects its first entry, which calls
 * teamChosen in the derived search. Found rows come back through showRows, which keeps them beside
 * their game numbers so that a double-click can find the box score. The derived constructor must
 * call finishLayout, since the grid and the buttons do not exist before it.
 */
#include "reports/ui/GameLogSearchWindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "platform/qt/GridView.h"
#include "platform/qt/MainTexture.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"

namespace reports::ui {

GameLogSearchWindow::GameLogSearchWindow(core::Session& session, GameLogsHooks hooks, const char* objectName,
                                         const char* title, std::vector<GameLogColumn> columns,
                                         QWidget* parent)
    : QDialog(parent), session_(session), hooks_(std::move(hooks)), columns_(std::move(columns)) {
    setObjectName(objectName);
    setWindowTitle(title);
    if (parent) setWindowIcon(parent->windowIcon());
    TeamList = new QComboBox(this);
    TeamList->setObjectName("TeamList");
}

GameLogSearchWindow::~GameLogSearchWindow() = default;

void GameLogSearchWindow::finishLayout(QHBoxLayout* choices, QWidget* filterFrame,
                                       const char* viewPrintCaption, QSize designSize,
                                       bool scaleByScreenWidth) {
    refreshButton = new QPushButton("&Refresh", this);
    clearFilterButton = new QPushButton("&Clear Filter", this);
    viewPrintButton = new QPushButton(viewPrintCaption, this);
    exitButton = new QPushButton("E&xit", this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {refreshButton, clearFilterButton, viewPrintButton, exitButton})
        buttons->addWidget(b);
    buttons->addStretch(1);

    Grid = new platform::qt::GridView(this);
    Grid->setObjectName("Grid");
    // Laid out with no rows, the grid shows its headings before the first search has run.
    LayOutGameLogGrid(*Grid, columns_, {});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(filterFrame);
    layout->addLayout(buttons);
    layout->addWidget(Grid, 1);
    layout->addWidget(new QLabel("Double click to view box.", this));

    // QComboBox emits activated only for a choice the user makes, so filling the list or setting
    // its index from code does not come through here.
    connect(TeamList, qOverload<int>(&QComboBox::activated), this, [this](int i) { onTeamListClicked(i); });
    connect(refreshButton, &QPushButton::clicked, this, [this] { onRefreshClicked(); });
    connect(clearFilterButton, &QPushButton::clicked, this, [this] { onClearFilterClicked(); });
    connect(viewPrintButton, &QPushButton::clicked, this, [this] { onViewPrintClicked(); });
    connect(exitButton, &QPushButton::clicked, this, [this] { onExitClicked(); });
    connect(Grid, &platform::qt::GridView::cellDoubleClicked, this,
            [this](int row, int) { onGridDoubleClicked(row); });
    platform::qt::UseMainWindowTexture(this);
    resize(scaleByScreenWidth ? platform::qt::ScaleToScreenWidth(designSize)
                              : platform::qt::FitToScreen(designSize));
}

void GameLogSearchWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show event comes from the window system, for instance when a minimised window
    // is restored; the chosen team and the found rows are then left alone.
    if (!event->spontaneous()) onActivated();
}

void GameLogSearchWindow::onActivated() {
    // The games and team numbers are replaced before onTeamListClicked runs, because it looks up
    // teamNumbers_ and calls teamChosen, which may use both.
    played_ = ReadPlayedGamesForLogs(session_.league);
    const GameLogTeamList list = GameLogTeams(session_.league.Teams);
    teamNumbers_ = list.teams;
    TeamList->clear();
    for (const std::string& text : list.texts) TeamList->addItem(platform::qt::fromRecordText(text));
    TeamList->setCurrentIndex(0);
    onTeamListClicked(0);
}

void GameLogSearchWindow::onTeamListClicked(int entry) {
    // Entry 0, a negative entry and one past the end all give 0, no team filter. With teamNumbers_
    // {0, 7, 3}, entry 2 gives team 3.
    teamFilter_ = entry > 0 && static_cast<std::size_t>(entry) < teamNumbers_.size()
                      ? teamNumbers_[static_cast<std::size_t>(entry)]
                      : 0;
    teamChosen();
}

void GameLogSearchWindow::showRows(std::vector<GameLogRow> rows) {
    rows_ = std::move(rows);
    rowGames_.clear();
    // Game numbers are kept in the order of the rows, so grid row n belongs to rowGames_[n - 1].
    for (const GameLogRow& r : rows_) rowGames_.push_back(r.game);
    LayOutGameLogGrid(*Grid, columns_, rows_);
}

// The window is only hidden, so it can be shown again, and that showing runs onActivated.
void GameLogSearchWindow::onExitClicked() { hide(); }

void GameLogSearchWindow::onGridDoubleClicked(int row) {
    // Row 0 is the heading. With five games found, rows 1 to 5 are accepted and row 5 reads
    // rowGames_[4].
    if (row < 1 || static_cast<std::size_t>(row) > rowGames_.size()) return;
    if (RouteGameLogBox(this, session_.league, played_, rowGames_[static_cast<std::size_t>(row - 1)], hooks_))
        reactivateAfterReport();
}

// Nothing is read again if the window was hidden in the meantime; its next showing does that.
void GameLogSearchWindow::reactivateAfterReport() {
    // The window becomes active again once the report or box score it showed is closed: the
    // played games are read again and "All Teams" is chosen, as at every showing.
    if (isVisible()) onActivated();
}

}  // namespace reports::ui
