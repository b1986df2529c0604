// The autoplay window's board: the calendar and the day it shows, the day's game list and the
// standings grids with their tabs, and the team list that marks a team's games.
#include <QCalendarWidget>
#include <QDate>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTableWidget>
#include <exception>
#include <string>
#include <vector>

#include "core/league/LeagueRules.h"
#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "platform/qt/ScreenFit.h"
#include "season/AutoplayLeaders.h"
#include "season/BoxScoreFile.h"
#include "season/EngineGamePlayer.h"
#include "season/ui/AutoplayWindow.h"
#include "season/ui/GameFinishedDialog.h"

namespace season::ui {

namespace {

using platform::qt::Answer;
using platform::qt::dialogs;
using platform::qt::Icon;

void setCell(QTableWidget* grid, int row, int column, const std::string& text) {
    auto* item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid->setItem(row, column, item);
    }
    item->setText(q(text));
}

// One redraw of a grid's cells: each cell written keeps its item, and a text that did not change
// is not drawn again (a day of autoplay changes a few cells of each grid, and clearing them all
// had every grid drawn and laid out whole once a day). A cell the redraw does not write is
// emptied, as clearing the grid first would.
class AutoplayGridRedraw {
public:
    explicit AutoplayGridRedraw(QTableWidget* grid)
        : grid_(grid),
          columns_(grid->columnCount()),
          written_(static_cast<std::size_t>(grid->rowCount()) * static_cast<std::size_t>(columns_), false) {}
    AutoplayGridRedraw(const AutoplayGridRedraw&) = delete;
    AutoplayGridRedraw& operator=(const AutoplayGridRedraw&) = delete;
    ~AutoplayGridRedraw() {
        for (int r = 0; r < grid_->rowCount(); ++r)
            for (int c = 0; c < columns_; ++c)
                if (!written_[index(r, c)] && grid_->item(r, c)) delete grid_->takeItem(r, c);
    }
    void set(int row, int column, const std::string& text) {
        if (row < 0 || column < 0 || row >= grid_->rowCount() || column >= columns_) return;
        setCell(grid_, row, column, text);
        written_[index(row, column)] = true;
    }

private:
    std::size_t index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }
    QTableWidget* grid_;
    int columns_;
    std::vector<bool> written_;
};

int daysIn(int month, int year) { return QDate(year, month, 1).daysInMonth(); }

}  // namespace

void AutoplayWindow::moveCalendar(int month, int day) {
    if (month < 1 || month > 12) return;
    // The season's second calendar year begins in January.
    const int year = session_.league.CalendarYear + (month <= 8 ? 1 : 0);
    const int validYear = year >= 1753 ? year : 2000;
    calendarBeingSet_ = true;
    MonthView->setSelectedDate(QDate(validYear, month, std::clamp(day, 1, daysIn(month, validYear))));
    calendarBeingSet_ = false;
    BoardMonth = month;
    BoardDay = day;
}

void AutoplayWindow::setBoardDate(int month, int day) {
    moveCalendar(month, day);
    const auto captions = PlayCaptions(month, day, session_.program.SeasonMonthNames);
    for (int i = 0; i < 3; ++i)
        PlayDayCommand[static_cast<std::size_t>(i + 1)]->setText(q(captions[static_cast<std::size_t>(i)]));
    DateLabel->setText(q(DateLabelText(month, day, session_.program.SeasonMonthNames)));
}

void AutoplayWindow::UpdateAutoplayCalendarDates() {
    const QDate d = MonthView->selectedDate();
    setBoardDate(d.month(), d.day());
    core::League& league = session_.league;
    try {
        core::SaveLeagueRules(league.LeagueFolder, league.Rules.LeagueRules);
    } catch (const std::exception& e) {
        dialogs().message(this, platform::qt::fromProgramText(e.what()), "League rules", Icon::Warning);
    }
    DisplaySked();
}

void AutoplayWindow::DisplaySked(bool fit) {
    ++RedrawCount;
    core::League& league = session_.league;
    board_ = BuildDayBoard(league, BoardMonth, BoardDay, SeasonCompleteFlag, TickerCheck->isChecked(),
                           session_.program.SeasonMonthNames);
    if (!board_.dateLabel.empty()) DateLabel->setText(q(board_.dateLabel));
    Grid->setRowCount(static_cast<int>(board_.rows.size()));
    {
        AutoplayGridRedraw cells(Grid);
        for (int r = 0; r < static_cast<int>(board_.rows.size()); ++r)
            for (int c = 0; c < 8; ++c)
                cells.set(r, c, board_.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    }
    paintHeadingRow(Grid);
    Board->setTiles(board_.tiles);
    if (fit) fitColumns();
    Board->setButtonsEnabled(!autoplay_->AutoplayOn);
    AutoPlayScroll->setMaximum(board_.scrollMaximum);
    // The leaders are read afresh on every redraw: each posted game may have changed them. A
    // folder gone or unreadable (a failed run's) shows none.
    LeadersTable table = UnpackLeaders({});
    try {
        table = ReadLeadersFile(league.LeagueFolder);
    } catch (const std::exception&) {
    }
    const auto leaders = BuildLeaderGrids(table, board_.scoresHidden);
    for (int k = 0; k < kLeaderGrids; ++k) {
        QTableWidget* g = LeaderGrid[static_cast<std::size_t>(k)];
        const LeaderGridRows& shown = leaders[static_cast<std::size_t>(k)];
        {
            AutoplayGridRedraw cells(g);
            cells.set(0, 0, shown.title);
            cells.set(0, 1, "");
            cells.set(0, 2, "");
            for (int r = 0; r < kLeaderGridRanks; ++r)
                for (int c = 0; c < 3; ++c)
                    cells.set(r + 1, c, shown.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
        }
        // The title row in the game list's heading colour, white on it; the ranks on white.
        paintHeadingRow(g, Qt::white);
        const double widths[] = {0.52, 0.21, 0.25};
        for (int c = 0; c < 3; ++c)
            g->setColumnWidth(c, static_cast<int>(g->viewport()->width() * widths[c] + 0.5));
    }
    showLeaderPhotos(table, board_.scoresHidden);
    if (board_.scoresHidden) return;
    // Each posted game adds its highlights to the file: the new ones go to the top of the list.
    const auto lines = ReadHighlights(league.LeagueFolder);
    const int shown = HighlightGrid->count();
    const int total = static_cast<int>(lines.size());
    if (total < shown) {
        // A file begun afresh (a new season) replaces the list.
        HighlightGrid->clear();
        for (const std::string& line : lines) HighlightGrid->addItem(q(line));
    } else {
        for (int k = total - shown - 1; k >= 0; --k)
            HighlightGrid->insertItem(0, q(lines[static_cast<std::size_t>(k)]));
    }
}

void AutoplayWindow::DisplayStandings() {
    standings_ = BuildStandings(session_.league, Tabs->currentIndex(), board_.scoresHidden,
                                session_.program.Settings.SetupData.StandingsTeamName == 1,
                                height() > 0 && static_cast<double>(width()) / height() > 1.3);
    {
        AutoplayGridRedraw cells(StandingsGrid);
        for (int b = 0; b < 6; ++b) {
            const int c = 6 * b;
            const StandingsBlock& block = standings_.blocks[static_cast<std::size_t>(b)];
            if (block.header.empty()) continue;
            cells.set(0, c, block.header);
            for (int k = 1; k <= 5; ++k)
                cells.set(0, c + k, standings_.headings[static_cast<std::size_t>(k)]);
            for (int r = 0; r < static_cast<int>(block.rows.size()) && r < kStandingsRows - 1; ++r)
                for (int k = 0; k < 6; ++k)
                    cells.set(r + 1, c + k,
                              block.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]);
        }
    }
    paintHeadingRow(StandingsGrid);
    fitColumns();
}

void AutoplayWindow::paintHeadingRow(QTableWidget* grid, const QColor& fore) {
    if (grid->rowCount() < 1) return;
    const QColor back = headingColour_.isValid() ? headingColour_ : grid->palette().color(QPalette::Button);
    // Only the cells the redraw wrote; a colour already there is not set again, so that an
    // unchanged heading is not drawn again.
    for (int c = 0; c < grid->columnCount(); ++c) {
        QTableWidgetItem* item = grid->item(0, c);
        if (!item) continue;
        if (item->background().color() != back || item->background().style() != Qt::SolidPattern)
            item->setBackground(back);
        if (fore.isValid() && item->foreground().color() != fore) item->setForeground(fore);
    }
}

void AutoplayWindow::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    fitColumns();
    if (MouseBox->isVisible()) placeMouseBox();
}

void AutoplayWindow::fitColumns() {
    // The game list's columns as wide as their texts; the list scrolls sideways when they are
    // wider than it.
    Grid->resizeColumnsToContents();
    // Columns as wide as their texts in the grid's font; a division without teams takes no room,
    // and the room left over goes to the team names.
    const QFontMetrics metrics(StandingsGrid->font());
    const int pad = 2 * metrics.averageCharWidth();
    int used = 0, names = 0;
    for (int b = 0; b < 6; ++b) {
        const int c = 6 * b;
        const bool hidden = standings_.blocks[static_cast<std::size_t>(b)].header.empty();
        for (int k = 0; k < 6; ++k) {
            StandingsGrid->setColumnHidden(c + k, hidden);
            if (hidden) continue;
            int widest = 0;
            for (int r = 0; r < StandingsGrid->rowCount(); ++r)
                if (const QTableWidgetItem* item = StandingsGrid->item(r, c + k))
                    widest = std::max(widest, metrics.horizontalAdvance(item->text()));
            if (k > 0) widest = std::max(widest, metrics.horizontalAdvance("999"));
            StandingsGrid->setColumnWidth(c + k, widest + pad);
            used += widest + pad;
        }
        names += hidden ? 0 : 1;
    }
    const int spare = StandingsGrid->viewport()->width() - used - 4;
    if (spare > 0 && names > 0)
        for (int b = 0; b < 6; ++b)
            if (!standings_.blocks[static_cast<std::size_t>(b)].header.empty())
                StandingsGrid->setColumnWidth(6 * b, StandingsGrid->columnWidth(6 * b) + spare / names);
}

void AutoplayWindow::showOpenDate() {
    const auto& games = session_.league.ScheduleGames;
    SeasonCompleteFlag = SeasonComplete(games);
    BoardDate date = FirstOpenDate(games);
    if (SeasonCompleteFlag && !games.empty()) date = {games.back().Month, games.back().Day};
    if (date.month == BoardMonth && date.day == BoardDay) return;
    setBoardDate(date.month, date.day);
    DisplaySked();
}

void AutoplayWindow::onGridClicked(int row, int column) {
    if (row < 1 || row >= static_cast<int>(board_.rowGame.size())) return;
    const int game = board_.rowGame[static_cast<std::size_t>(row)];
    if (game == 0) return;
    core::GameRecord& g = session_.league.ScheduleGames[static_cast<std::size_t>(game - 1)];
    const bool played = g.Status == "P";
    const char* playedText = "This game has been played";
    switch (column) {
        case 0:
            if (played)
                dialogs().message(this, playedText, playedText);
            else if (g.Status == "U")
                g.Status = "N";
            else if (g.Status == "N")
                g.Status = "U";
            DisplaySked();
            return;
        case 1:
        case 3:
            // The loop stops for the club's roster; back from it, the window reads the league
            // afresh as when it opens.
            autoplay_->Activated();
            autoplay_->AutoplayPaused = true;
            if (!hooks_.ShowRoster) return;
            hooks_.ShowRoster(this, column == 1 ? g.VisitorTeam : g.HomeTeam);
            onActivated();
            return;
        case 2:
        case 4: {
            if (played) {
                dialogs().message(this, playedText, playedText);
                return;
            }
            SwitchCoach(g, column == 2 ? 0 : 1);
            DisplaySked();
            return;
        }
        default:
            if (played) {
                autoplay_->Activated();
                autoplay_->AutoplayPaused = true;
                if (hooks_.ShowBoxScore) hooks_.ShowBoxScore(this, platform::TrimSpaces(g.BoxFile));
            } else {
                const char* text = "This game has not been played";
                dialogs().message(this, text, text);
            }
    }
}

void AutoplayWindow::onSelectTeamListClicked(int entry) {
    if (entry < 0 || entry >= static_cast<int>(ListTeams.size()) || refusedInPlayoffFolder()) return;
    core::League& league = session_.league;
    const int team = ListTeams[static_cast<std::size_t>(entry)];
    const std::string question =
        "Play all games for " +
        platform::TrimSpaces(league.Teams[static_cast<std::size_t>(team)].City.substr(0, 20)) + "?";
    if (dialogs().question(this, q(question), q(question)) != Answer::Yes) return;
    for (core::GameRecord& g : league.ScheduleGames)
        if (g.Status == "U" && (g.VisitorTeam == team || g.HomeTeam == team)) g.Status = "N";
    autoplay_->PlayRequested(false);
    beginRunProgress();
    handle(autoplay_->PlayCommandChosen());
}

void AutoplayWindow::onUnselectTeamListClicked(int entry) {
    if (entry < 0 || entry >= static_cast<int>(ListTeams.size())) return;
    const int team = ListTeams[static_cast<std::size_t>(entry)];
    for (core::GameRecord& g : session_.league.ScheduleGames)
        if (g.Status == "N" && (g.VisitorTeam == team || g.HomeTeam == team)) g.Status = "U";
    DisplaySked();
}

void AutoplayWindow::onTickerCheckClicked() {
    core::League& league = session_.league;
    league.Rules.LeagueRules.GameScoreTicker = TickerCheck->isChecked() ? 1 : 0;
    try {
        core::SaveLeagueRules(league.LeagueFolder, league.Rules.LeagueRules);
    } catch (const std::exception& e) {
        dialogs().message(this, platform::qt::fromProgramText(e.what()), "League rules", Icon::Warning);
    }
    if (settingTickerCheck_) return;
    DisplaySked();
    DisplayStandings();
}

void AutoplayWindow::onTabChanged(int tab) {
    if (tab >= 0) Tabs->setCurrentIndex(tab);
    DisplayStandings();
}

void AutoplayWindow::MonthView_DateClick() {
    if (calendarBeingSet_ || !isVisible()) return;
    UpdateAutoplayCalendarDates();
    Board->setFocus();
}

}  // namespace season::ui
