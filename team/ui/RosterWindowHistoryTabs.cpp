// The roster window's "History" tab (the team's seasons in the chosen encyclopedia) and "Games"
// tab (the team's season game by game; a played game's box score on a double-click).
#include <QBoxLayout>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "core/records/HistoryFiles.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/RecordText.h"
#include "team/reports/TeamGameList.h"
#include "team/reports/TeamHistory.h"
#include "team/ui/RosterWindow.h"

namespace team::ui {

namespace {

using platform::qt::fromRecordText;

// The style hint lets Qt pick another typewriter face where Courier New is missing. Both the
// header label and the game list use this font, because their columns are lined up with spaces and
// would drift apart in a proportional font.
QFont fixedFont() {
    QFont font("Courier New");
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

}  // namespace

// Both tab pages are built once, added to the same layout and left hidden; showHistoryAndGames
// later shows the one that matches the current tab.
void RosterWindow::buildHistoryAndGames(QBoxLayout* layout) {
    GamesBox = new QWidget(this);
    auto* games = new QVBoxLayout(GamesBox);
    games->setContentsMargins(0, 0, 0, 0);
    HeaderLabel = new QLabel(GamesBox);
    HeaderLabel->setFont(fixedFont());
    HeaderLabel->setAutoFillBackground(true);
    BoxList = new QListWidget(GamesBox);
    BoxList->setFont(fixedFont());
    games->addWidget(HeaderLabel);
    games->addWidget(BoxList, 1);
    layout->addWidget(GamesBox, 1);
    GamesBox->hide();
    connect(BoxList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { onBoxListDoubleClicked(BoxList->row(item)); });

    HistoryBox = new QWidget(this);
    auto* history = new QVBoxLayout(HistoryBox);
    history->setContentsMargins(0, 0, 0, 0);
    auto* choices = new QHBoxLayout;
    choices->addWidget(new QLabel("Report", HistoryBox));
    TeamStatsTypeList = new QComboBox(HistoryBox);
    TeamStatsTypeList->addItems({"Game Averages", "Totals"});
    choices->addWidget(TeamStatsTypeList);
    choices->addWidget(new QLabel("Encyclopedia", HistoryBox));
    EncyclopediaList = new QComboBox(HistoryBox);
    choices->addWidget(EncyclopediaList, 1);
    history->addLayout(choices);
    Grid = new platform::qt::GridView(HistoryBox);
    history->addWidget(Grid, 1);
    layout->addWidget(HistoryBox, 1);
    HistoryBox->hide();
    // Connected after addItems, so the jump from no choice to the first entry while the list is
    // filled does not reach DisplayHistory.
    connect(TeamStatsTypeList, &QComboBox::currentIndexChanged, this,
            [this](int i) { onTeamStatsTypeListClicked(i); });
    // The activated signal comes from the user's choice only, so refilling the list in
    // showHistoryAndGames cannot change the stored slot.
    connect(EncyclopediaList, &QComboBox::activated, this, [this](int i) { onEncyclopediaListClicked(i); });
}

// Both pages get their visibility on each call, so leaving a tab hides its page. Contents are
// rebuilt only for the tab on show.
void RosterWindow::showHistoryAndGames() {
    const int tab = screen_->tab();
    HistoryBox->setVisible(tab == kHistoryTab);
    GamesBox->setVisible(tab == kGamesTab);
    if (tab == kHistoryTab) {
        // The encyclopedia choice shows the program's slot names, the current one selected.
        const QSignalBlocker block(EncyclopediaList);
        EncyclopediaList->clear();
        for (const std::string& name : settings_.SetupData.EncyclopediaNames)
            EncyclopediaList->addItem(fromRecordText(platform::TrimSpaces(name)));
        const int slot = settings_.SetupData.EncyclopediaSlot;
        // Slots are stored from 1 to 10 and list rows start at 0, so slot 3 selects row 2. A slot
        // outside the range, such as 0, gives -1 and leaves nothing selected.
        EncyclopediaList->setCurrentIndex(slot >= 1 && slot <= 10 ? slot - 1 : -1);
        DisplayHistory();
    }
    if (tab == kGamesTab) DisplayBoxList();
}

void RosterWindow::DisplayBoxList() {
    // One-shot flag set by onBoxListDoubleClicked: the next call leaves the rows and the selection
    // as they are and uses the flag up, and the call after that rebuilds the list.
    if (keepGameListOnce_) {
        keepGameListOnce_ = false;
        return;
    }
    const core::League& league = load_.league;
    const int team = load_.CurrentTeam;
    BoxList->clear();
    HeaderLabel->setText(fromRecordText(kGameListHeader));
    // Teams is indexed by the team number itself, so the vector must be larger than the number,
    // not just as large. For a number out of range the header keeps its earlier colours.
    if (team >= 1 && team <= 288 && static_cast<std::size_t>(team) < league.Teams.size()) {
        const core::TeamRecord& t = league.Teams[static_cast<std::size_t>(team)];
        HeaderLabel->setStyleSheet(platform::qt::colourStyle(t.HomeForeColor, t.HomeBackColor));
    }
    const TeamGameList list =
        BuildTeamGameList(team, league.PlayedGames, league.ScheduleGames, league.Teams, screen_->monthNames);
    for (const std::string& line : list.lines) BoxList->addItem(fromRecordText(line));
    // Entry k belongs to list row k, and the played games fill the first BoxListPlayedCount rows.
    // onBoxListDoubleClicked relies on both, so these two must be replaced together with the rows.
    BoxListGames = list.BoxListGames;
    BoxListPlayedCount = list.BoxListPlayedCount;
}

void RosterWindow::onBoxListDoubleClicked(int row) {
    // Box scores stay closed while a game is being played; that case and a missing row only beep.
    if (load_.sides.GameInProgress || row < 0) return platform::qt::dialogs().beep();
    if (row + 1 > BoxListPlayedCount) return;  // a game still to play
    const int game = BoxListGames[static_cast<std::size_t>(row)];
    const std::vector<core::GameRecord>& played = load_.league.PlayedGames;
    // Game numbers count from 1 while PlayedGames counts from 0: game 5 is played[4], and game 0
    // or one past the end is refused.
    if (game < 1 || static_cast<std::size_t>(game) > played.size()) return platform::qt::dialogs().beep();
    BoxListSelectedRow = row;
    keepGameListOnce_ = true;
    const int team = load_.CurrentTeam;
    // The arrows step through the played games only.
    const auto listed =
        std::min<std::size_t>(static_cast<std::size_t>(BoxListPlayedCount), BoxListGames.size());
    RosterGameList list{{BoxListGames.begin(), BoxListGames.begin() + static_cast<long>(listed)}, row, team};
    if (ReportHooks.ShowBoxScore)
        ReportHooks.ShowBoxScore(
            this, platform::TrimTrailingSpaces(played[static_cast<std::size_t>(game) - 1].BoxFile), list);
    // The hook may have moved selectedRow while stepping through the games, so the row is checked
    // against the played rows before the list follows it. Without a hook it is still the row that
    // was clicked.
    if (list.selectedRow >= 0 && list.selectedRow < BoxListPlayedCount) {
        BoxListSelectedRow = list.selectedRow;
        BoxList->setCurrentRow(list.selectedRow);
    }
    // Back from the box score (which may have stepped to other games and their teams) the
    // roster's own club is the current team again, loaded as side 1.
    load_.CurrentTeam = team;
    load_.CurrentSide = 1;
    load_.sides.SideTeam[1] = static_cast<std::int16_t>(team);
}

void RosterWindow::DisplayHistory() {
    LineupStrategyBox->hide();
    const core::League& league = load_.league;
    const int team = load_.CurrentTeam;
    // Without a valid team the grid keeps what it last showed.
    if (team < 1 || team > 288 || static_cast<std::size_t>(team) >= league.Teams.size()) return;
    std::vector<core::TeamRecord> seasons;
    const auto files = core::historySlotFiles(EncyclopediaFolder, settings_.SetupData.EncyclopediaSlot,
                                              settings_.SetupData.EncyclopediaNames);
    // When the slot has no files, seasons stays empty and the grid is still built from the team's
    // current record.
    if (files) {
        try {
            seasons = core::readTeamHistory(files->TeamFile).Seasons;
        } catch (const std::exception&) {
            // An unreadable encyclopedia shows no seasons.
        }
    }
    const core::TeamRecord& t = league.Teams[static_cast<std::size_t>(team)];
    // The width is counted as 15 units to a pixel with a floor of 6000: a viewport of 300 pixels
    // gives 4500 and is raised to 6000, one of 500 pixels gives 7500.
    const double width = std::max(6000, Grid->viewport()->width() * 15);
    platform::Grid grid = BuildTeamHistoryGrid(seasons, t, TeamStatsTypeList->currentIndex() == 0, width);
    grid.foreColorFixed = t.HomeForeColor;
    grid.backColorFixed = t.HomeBackColor;
    Grid->grid() = grid;
    Grid->refresh();
}

void RosterWindow::onTeamStatsTypeListClicked(int) {
    // On another tab nothing needs redrawing, since showHistoryAndGames builds the grid when the
    // History tab comes up.
    if (screen_->tab() == kHistoryTab) DisplayHistory();
}

void RosterWindow::onEncyclopediaListClicked(int index) {
    if (index < 0 || index > 9) return;
    // A hook that is set takes over the choice and gets the slot number, 1 to 10; otherwise the
    // slot is stored here. Either way this comes before DisplayHistory, which reads the slot from
    // the settings.
    if (ReportHooks.ChooseEncyclopedia) {
        ReportHooks.ChooseEncyclopedia(index + 1);
    } else {
        settings_.SetupData.EncyclopediaSlot = static_cast<std::uint8_t>(index + 1);
        changed();
    }
    DisplayHistory();
}

}  // namespace team::ui
