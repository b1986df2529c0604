/*
 * Narrows a box-score search to a team, one of its players, a set of minimums and a goals-against
 * ceiling, then shows and reports the rows found. teamChosen refills the player list and the
 * numbers behind it, while choosing a player only stores playerFilter_. That number and the base's
 * teamFilter_ are read together with the boxes when onRefreshClicked builds the filter. The report
 * is made from rows_ and does not search again.
 */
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

constexpr int kPlayerSearchDesignWidth = 1000;
constexpr int kPlayerSearchDesignHeight = 640;
// This table and kBoxNames run in the order of MinimumText, one entry per box; a missing entry
// would leave a null pointer rather than stop the build.
constexpr std::array<const char*, kPlayerLogBoxCount> kPlayerBoxLabels = {
    "G", "Ast", "Pts", "PP", "Sog", "Pim", "Hit", "BkS", "TkA", "GvA", "GA", "Save"};
constexpr std::array<const char*, kPlayerLogBoxCount> kBoxNames = {
    "GText",   "AstText", "PTSText", "PPGoalsText", "SogText", "PimText",
    "HitText", "BkSText", "TkAText", "GvAText",     "GaText",  "SaveText"};

using platform::qt::fromRecordText;
using platform::qt::toRecordText;

}  // namespace

PlayerGameLogSearchWindow::PlayerGameLogSearchWindow(core::Session& session, GameLogsHooks hooks,
                                                     QWidget* parent)
    : GameLogSearchWindow(session, std::move(hooks), "HKPLAYERGAMELOGS", "Box Search: Players",
                          PlayerGameLogColumns(), parent) {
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
        boxes->addWidget(new QLabel(kPlayerBoxLabels[b], frame), 0, col, Qt::AlignHCenter);
        MinimumText[b] = new QLineEdit(frame);
        MinimumText[b]->setObjectName(kBoxNames[b]);
        MinimumText[b]->setMaximumWidth(48);
        boxes->addWidget(MinimumText[b], 1, col);
    }
    MaxGAList = new QComboBox(frame);
    MaxGAList->setObjectName("MaxGAList");
    MaxGAList->addItem("-----");
    for (int k = 0; k <= 9; ++k) MaxGAList->addItem(QString::number(k));
    // Qt selects the first item when it is added to an empty box, so the index is set back to -1
    // to start blank.
    MaxGAList->setCurrentIndex(-1);
    MaxGAList->setMaximumWidth(90);
    const int last = static_cast<int>(MinimumText.size());
    boxes->addWidget(new QLabel("Maximum GA", frame), 0, last, Qt::AlignHCenter);
    boxes->addWidget(MaxGAList, 1, last);

    connect(PlayerList, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { onPlayerListClicked(i); });
    finishLayout(choices, frame, "View/Print", QSize(kPlayerSearchDesignWidth, kPlayerSearchDesignHeight),
                 true);
}

PlayerGameLogSearchWindow::~PlayerGameLogSearchWindow() = default;

// The player filter is dropped by hand because filling the list in code does not emit activated,
// so onPlayerListClicked is not run from here. Clearing the numbers with the list keeps the two in
// step.
void PlayerGameLogSearchWindow::teamChosen() {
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

// Entry 0, "All Players", has no number of its own, so entry 3 reads playerNumbers_[2]. Entry -1,
// entry 0 or one past the numbers leaves the filter at 0, which names no single player.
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
    // No selection (-1) and the dashes (0) both pass 0; a ceiling of 3 goals passes 4, as the
    // dashes push the digits down by one.
    filter.maxGoalsAgainstEntry = std::max(0, MaxGAList->currentIndex());

    const LeagueStoredGames stored(session_.league.LeagueFolder, played_);
    GameLogSearch found;
    {
        // The block ends the wait cursor before a message can open.
        platform::qt::WaitCursor wait;
        found = SearchPlayerGameLogs(stored, session_.league.Players, session_.league.Teams,
                                     session_.program.SeasonMonthNames, filter);
    }
    // The early return keeps the rows of the previous search.
    if (found.needsMinimum) {
        platform::qt::dialogs().message(this, kNeedMinimumText, kNeedMinimumText);
        return;
    }
    showRows(std::move(found.rows));
}

void PlayerGameLogSearchWindow::onClearFilterClicked() {
    for (QLineEdit* box : MinimumText) box->clear();
}

void PlayerGameLogSearchWindow::onViewPrintClicked() {
    RouteGameLogsReport(this, session_.league,
                        PlayerGameLogsReport(rows_, GameLogColumnTwips(PlayerGameLogColumns())), hooks_);
    reactivateAfterReport();
}

}  // namespace reports::ui
