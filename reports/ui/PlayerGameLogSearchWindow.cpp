#include "reports/ui/PlayerGameLogSearchWindow.h"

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

constexpr int kDesignWidth = 1000;
constexpr int kDesignHeight = 640;
constexpr std::array<const char*, kPlayerLogBoxCount> kBoxLabels = {
    "G", "Ast", "Pts", "PP", "Sog", "Pim", "Hit", "BkS", "TkA", "GvA", "GA", "Save"};
constexpr std::array<const char*, kPlayerLogBoxCount> kBoxNames = {
    "GText",   "AstText", "PTSText", "PPGoalsText", "SogText", "PimText",
    "HitText", "BkSText", "TkAText", "GvAText",     "GaText",  "SaveText"};

using platform::qt::fromRecordText;
using platform::qt::toRecordText;

}  // namespace

PlayerGameLogSearchWindow::PlayerGameLogSearchWindow(core::Session& session, GameLogsHooks hooks,
                                                     QWidget* parent)
    : QDialog(parent), session_(session), hooks_(std::move(hooks)) {
    setObjectName("HKPLAYERGAMELOGS");
    setWindowTitle("Box Search: Players");
    if (parent) setWindowIcon(parent->windowIcon());

    TeamList = new QComboBox(this);
    TeamList->setObjectName("TeamList");
    PlayerList = new QComboBox(this);
    PlayerList->setObjectName("PlayerList");
    auto* choices = new QHBoxLayout;
    choices->addWidget(new QLabel("Teams", this));
    choices->addWidget(TeamList, 1);
    choices->addWidget(new QLabel("Player", this));
    choices->addWidget(PlayerList, 1);

    auto* frame = new QGroupBox("Search Filter and Minimums", this);
    auto* boxes = new QGridLayout(frame);
    for (std::size_t b = 0; b < MinimumText.size(); ++b) {
        const int col = static_cast<int>(b);
        boxes->addWidget(new QLabel(kBoxLabels[b], frame), 0, col, Qt::AlignHCenter);
        MinimumText[b] = new QLineEdit(frame);
        MinimumText[b]->setObjectName(kBoxNames[b]);
        MinimumText[b]->setMaximumWidth(48);
        boxes->addWidget(MinimumText[b], 1, col);
    }
    MaxGAList = new QComboBox(frame);
    MaxGAList->setObjectName("MaxGAList");
    MaxGAList->addItem("-----");
    for (int k = 0; k <= 9; ++k) MaxGAList->addItem(QString::number(k));
    MaxGAList->setCurrentIndex(-1);
    MaxGAList->setMaximumWidth(90);
    const int last = static_cast<int>(MinimumText.size());
    boxes->addWidget(new QLabel("Maximum GA", frame), 0, last, Qt::AlignHCenter);
    boxes->addWidget(MaxGAList, 1, last);

    refreshButton = new QPushButton("&Refresh", this);
    clearFilterButton = new QPushButton("&Clear Filter", this);
    viewPrintButton = new QPushButton("View/Print", this);
    exitButton = new QPushButton("E&xit", this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {refreshButton, clearFilterButton, viewPrintButton, exitButton})
        buttons->addWidget(b);
    buttons->addStretch(1);

    Grid = new platform::qt::GridView(this);
    Grid->setObjectName("Grid");
    LayOutGameLogGrid(*Grid, PlayerGameLogColumns(), {});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    layout->addWidget(Grid, 1);
    layout->addWidget(new QLabel("Double click to view box.", this));

    connect(TeamList, qOverload<int>(&QComboBox::activated), this, [this](int i) { onTeamListClicked(i); });
    connect(PlayerList, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { onPlayerListClicked(i); });
    connect(refreshButton, &QPushButton::clicked, this, [this] { onRefreshClicked(); });
    connect(clearFilterButton, &QPushButton::clicked, this, [this] { onClearFilterClicked(); });
    connect(viewPrintButton, &QPushButton::clicked, this, [this] { onViewPrintClicked(); });
    connect(exitButton, &QPushButton::clicked, this, [this] { onExitClicked(); });
    connect(Grid, &platform::qt::GridView::cellDoubleClicked, this,
            [this](int row, int) { onGridDoubleClicked(row); });
    resize(platform::qt::FitToScreen(QSize(kDesignWidth, kDesignHeight)));
}

PlayerGameLogSearchWindow::~PlayerGameLogSearchWindow() = default;

void PlayerGameLogSearchWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) onActivated();
}

void PlayerGameLogSearchWindow::onActivated() {
    played_ = ReadPlayedGamesForLogs(session_.league);
    const GameLogTeamList list = GameLogTeams(session_.league.Teams);
    teamNumbers_ = list.teams;
    TeamList->clear();
    for (const std::string& text : list.texts) TeamList->addItem(fromRecordText(text));
    TeamList->setCurrentIndex(0);
    onTeamListClicked(0);
}

void PlayerGameLogSearchWindow::onTeamListClicked(int entry) {
    teamFilter_ = entry > 0 && static_cast<std::size_t>(entry) < teamNumbers_.size()
                      ? teamNumbers_[static_cast<std::size_t>(entry)]
                      : 0;
    playerFilter_ = 0;
    playerNumbers_.clear();
    PlayerList->clear();
    PlayerList->addItem("All Players");
    if (teamFilter_ != 0) {
        for (const LogPlayerEntry& p : PlayerLogChoices(session_.league.Players, teamFilter_)) {
            PlayerList->addItem(fromRecordText(p.text));
            playerNumbers_.push_back(p.player);
        }
    }
    PlayerList->setCurrentIndex(0);
    PlayerList->setEnabled(teamFilter_ != 0);
}

void PlayerGameLogSearchWindow::onPlayerListClicked(int entry) {
    playerFilter_ = 0;
    if (teamFilter_ != 0 && entry > 0 && static_cast<std::size_t>(entry) <= playerNumbers_.size())
        playerFilter_ = playerNumbers_[static_cast<std::size_t>(entry - 1)];
}

void PlayerGameLogSearchWindow::onRefreshClicked() {
    PlayerLogFilter filter;
    filter.team = teamFilter_;
    filter.player = playerFilter_;
    for (std::size_t b = 0; b < MinimumText.size(); ++b)
        filter.minimums[b] = toRecordText(MinimumText[b]->text());
    filter.maxGoalsAgainstEntry = std::max(0, MaxGAList->currentIndex());

    const LeagueStoredGames stored(session_.league.LeagueFolder, played_);
    GameLogSearch found;
    {
        platform::qt::WaitCursor wait;
        found = SearchPlayerGameLogs(stored, session_.league.Players, session_.league.Teams,
                                     session_.program.SeasonMonthNames, filter);
    }
    if (found.needsMinimum) {
        platform::qt::dialogs().message(this, kNeedMinimumText, kNeedMinimumText);
        return;
    }
    rows_ = std::move(found.rows);
    rowGames_.clear();
    for (const GameLogRow& r : rows_) rowGames_.push_back(r.game);
    LayOutGameLogGrid(*Grid, PlayerGameLogColumns(), rows_);
}

void PlayerGameLogSearchWindow::onClearFilterClicked() {
    for (QLineEdit* box : MinimumText) box->clear();
}

void PlayerGameLogSearchWindow::onViewPrintClicked() {
    RouteGameLogsReport(this, session_.league,
                        PlayerGameLogsReport(rows_, GameLogColumnTwips(PlayerGameLogColumns())), hooks_);
}

void PlayerGameLogSearchWindow::onExitClicked() { hide(); }

void PlayerGameLogSearchWindow::onGridDoubleClicked(int row) {
    if (row < 1 || static_cast<std::size_t>(row) > rowGames_.size()) return;
    RouteGameLogBox(this, session_.league, played_, rowGames_[static_cast<std::size_t>(row - 1)], hooks_);
}

}  // namespace reports::ui
