#include "reports/ui/TeamGameLogSearchWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "platform/Text1252.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"

namespace reports::ui {

namespace {

constexpr int kDesignWidth = 900;
constexpr int kDesignHeight = 600;
constexpr std::array<const char*, kTeamLogBoxCount> kBoxLabels = {"Goals", "Ast", "Sog",      "PP",
                                                                  "SH",    "Pim", "Max Goals"};
constexpr std::array<const char*, kTeamLogBoxCount> kOneNames = {
    "GoalsText", "AstText", "SogText", "PPText", "PKtext", "PimText", "MaxGoalsOneTeamText"};
constexpr std::array<const char*, kTeamLogBoxCount> kBothNames = {
    "BothGoalsText", "BothAstText", "BothSogText",          "BothPPText",
    "BothPKText",    "BothPimText", "MaxGoalsBothTeamsText"};

using platform::qt::fromRecordText;
using platform::qt::toRecordText;

}  // namespace

TeamGameLogSearchWindow::TeamGameLogSearchWindow(core::Session& session, GameLogsHooks hooks, QWidget* parent)
    : QDialog(parent), session_(session), hooks_(std::move(hooks)) {
    setObjectName("HKTeamGameLogs");
    setWindowTitle("Box Search: Teams");
    if (parent) setWindowIcon(parent->windowIcon());

    TeamList = new QComboBox(this);
    TeamList->setObjectName("TeamList");
    auto* choices = new QHBoxLayout;
    choices->addWidget(new QLabel("Teams", this));
    choices->addWidget(TeamList, 1);
    choices->addStretch(1);

    auto* frame = new QGroupBox("Search Filter and Minimums", this);
    auto* boxes = new QGridLayout(frame);
    boxes->addWidget(new QLabel("One Team", frame), 1, 0);
    boxes->addWidget(new QLabel("Both Teams", frame), 2, 0);
    for (std::size_t b = 0; b < OneTeamText.size(); ++b) {
        const int col = static_cast<int>(b) + 1;
        boxes->addWidget(new QLabel(kBoxLabels[b], frame), 0, col, Qt::AlignHCenter);
        OneTeamText[b] = new QLineEdit(frame);
        OneTeamText[b]->setObjectName(kOneNames[b]);
        BothTeamsText[b] = new QLineEdit(frame);
        BothTeamsText[b]->setObjectName(kBothNames[b]);
        OneTeamText[b]->setMaximumWidth(60);
        BothTeamsText[b]->setMaximumWidth(60);
        boxes->addWidget(OneTeamText[b], 1, col);
        boxes->addWidget(BothTeamsText[b], 2, col);
    }

    refreshButton = new QPushButton("&Refresh", this);
    clearFilterButton = new QPushButton("&Clear Filter", this);
    viewPrintButton = new QPushButton("View/Print/Disk", this);
    exitButton = new QPushButton("E&xit", this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {refreshButton, clearFilterButton, viewPrintButton, exitButton})
        buttons->addWidget(b);
    buttons->addStretch(1);

    Grid = new platform::qt::GridView(this);
    Grid->setObjectName("Grid");
    LayOutGameLogGrid(*Grid, TeamGameLogColumns(), {});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    layout->addWidget(Grid, 1);
    layout->addWidget(new QLabel("Double click to view box.", this));

    connect(TeamList, qOverload<int>(&QComboBox::activated), this, [this](int i) { onTeamListClicked(i); });
    connect(refreshButton, &QPushButton::clicked, this, [this] { onRefreshClicked(); });
    connect(clearFilterButton, &QPushButton::clicked, this, [this] { onClearFilterClicked(); });
    connect(viewPrintButton, &QPushButton::clicked, this, [this] { onViewPrintClicked(); });
    connect(exitButton, &QPushButton::clicked, this, [this] { onExitClicked(); });
    connect(Grid, &platform::qt::GridView::cellDoubleClicked, this,
            [this](int row, int) { onGridDoubleClicked(row); });
    resize(platform::qt::FitToScreen(QSize(kDesignWidth, kDesignHeight)));
}

TeamGameLogSearchWindow::~TeamGameLogSearchWindow() = default;

void TeamGameLogSearchWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) onActivated();
}

void TeamGameLogSearchWindow::onActivated() {
    played_ = ReadPlayedGamesForLogs(session_.league);
    const GameLogTeamList list = GameLogTeams(session_.league.Teams);
    teamNumbers_ = list.teams;
    TeamList->clear();
    for (const std::string& text : list.texts) TeamList->addItem(fromRecordText(text));
    TeamList->setCurrentIndex(0);
    onTeamListClicked(0);
}

void TeamGameLogSearchWindow::onTeamListClicked(int entry) {
    teamFilter_ = entry > 0 && static_cast<std::size_t>(entry) < teamNumbers_.size()
                      ? teamNumbers_[static_cast<std::size_t>(entry)]
                      : 0;
}

void TeamGameLogSearchWindow::onRefreshClicked() {
    TeamLogFilter filter;
    filter.team = teamFilter_;
    for (std::size_t b = 0; b < OneTeamText.size(); ++b) {
        filter.oneTeam[b] = toRecordText(OneTeamText[b]->text());
        filter.bothTeams[b] = toRecordText(BothTeamsText[b]->text());
    }
    GameLogSearch found;
    {
        platform::qt::WaitCursor wait;
        found = SearchTeamGameLogs(played_, session_.league.Teams, session_.program.SeasonMonthNames, filter);
    }
    if (found.needsMinimum) {
        // The grid keeps its rows with every cell but the headings emptied.
        std::vector<GameLogRow> blank(rows_.size());
        LayOutGameLogGrid(*Grid, TeamGameLogColumns(), blank);
        rows_.clear();
        rowGames_.clear();
        platform::qt::dialogs().message(this, kNeedMinimumText, kNeedMinimumText);
        return;
    }
    rows_ = std::move(found.rows);
    rowGames_.clear();
    for (const GameLogRow& r : rows_) rowGames_.push_back(r.game);
    LayOutGameLogGrid(*Grid, TeamGameLogColumns(), rows_);
}

void TeamGameLogSearchWindow::onClearFilterClicked() {
    for (QLineEdit* box : OneTeamText) box->clear();
    for (QLineEdit* box : BothTeamsText) box->clear();
}

void TeamGameLogSearchWindow::onViewPrintClicked() {
    RouteGameLogsReport(this, session_.league,
                        TeamGameLogsReport(rows_, GameLogColumnTwips(TeamGameLogColumns())), hooks_);
}

void TeamGameLogSearchWindow::onExitClicked() { hide(); }

void TeamGameLogSearchWindow::onGridDoubleClicked(int row) {
    if (row < 1 || static_cast<std::size_t>(row) > rowGames_.size()) return;
    RouteGameLogBox(this, session_.league, played_, rowGames_[static_cast<std::size_t>(row - 1)], hooks_);
}

}  // namespace reports::ui
