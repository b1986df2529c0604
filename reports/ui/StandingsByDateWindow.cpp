/*
 * Turns a double-clicked calendar date or month name into a standings report. Either pick fills
 * choice_ and dateText_, passes the title to the SetDateText hook and runs BuildStandingsByDate.
 * That step works from the played games, writes the report file, and only then calls the Route and
 * PaintNews hooks. Showing the window sets the calendar's year through onActivated, and cancelling
 * clears the title and hides the window.
 */
#include "reports/ui/StandingsByDateWindow.h"

#include <QCalendarWidget>
#include <QDate>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "core/records/ScheduleFiles.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "reports/ReportFile.h"

namespace reports::ui {

namespace {

// Both limits are exclusive, so a team's year counts as real from 1851 to 2099.
constexpr int kFirstRealYear = 1850;
constexpr int kLastRealYear = 2100;

}  // namespace

StandingsByDateWindow::StandingsByDateWindow(core::Session& session, StandingsByDateHooks hooks,
                                             QWidget* parent)
    : QDialog(parent), session_(session), hooks_(std::move(hooks)) {
    setObjectName("HkStandingsByDate");
    setWindowTitle("Standings By Date");
    if (parent) setWindowIcon(parent->windowIcon());
    // Without tracking, Qt sends mouse moves only while a button is held, and mouseMoveEvent could
    // not move the focus on a plain move.
    setMouseTracking(true);

    MonthView = new QCalendarWidget(this);
    MonthView->setObjectName("MonthView");
    MonthList = new QListWidget(this);
    MonthList->setObjectName("MonthList");
    const core::SeasonMonthNameList& names = session_.program.SeasonMonthNames;
    for (std::size_t m = 1; m <= 12; ++m) MonthList->addItem(platform::qt::fromRecordText(names[m]));
    cancelButton = new QPushButton("Cancel", this);
    cancelButton->setObjectName("Command2");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Double-click date to view standings on date selected.", this));
    layout->addWidget(MonthView);
    layout->addWidget(new QLabel("Double-click month to view records by month.", this));
    layout->addWidget(MonthList);
    layout->addWidget(cancelButton, 0, Qt::AlignRight);

    // The calendar has no double-click of its own: activating a date (double-click or Enter) picks it.
    connect(MonthView, &QCalendarWidget::activated, this,
            [this](QDate date) { MonthView_DateDblClick(date.month(), date.day()); });
    connect(MonthList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { onMonthListDoubleClicked(MonthList->row(item)); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { onCancelClicked(); });
}

void StandingsByDateWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    onActivated();
}

void StandingsByDateWindow::onActivated() {
    // The setup's year, or the built-in one when that is not positive, stands unless the first
    // active team has a real year. The loop stops at that team either way: if its year is 0, a
    // later team's 1987 is not used.
    int year =
        session_.program.Settings.EditionYear > 0 ? session_.program.Settings.EditionYear : core::EditionYear;
    const core::TeamTable& teams = session_.league.Teams;
    for (std::size_t t = 1; t < teams.size(); ++t) {
        if (teams[t].Active != 1) continue;
        if (teams[t].SeasonYear > kFirstRealYear && teams[t].SeasonYear < kLastRealYear)
            year = teams[t].SeasonYear;
        break;
    }
    // It first opens on the league's date, not the computer's; later on the month last shown.
    if (!dateShown_) {
        dateShown_ = true;
        const StandingsCalendarDay day = StandingsOpeningDate(session_.league);
        // The day is cut to the month's length in the chosen year, so 29 February becomes the 28th
        // in 1987. An invalid month gives an invalid date, and the calendar's own selection then
        // stays.
        const QDate date(year, day.month, std::min(day.day, QDate(year, day.month, 1).daysInMonth()));
        if (date.isValid()) MonthView->setSelectedDate(date);
    }
    const QDate shown = MonthView->selectedDate();
    // This turns the page without changing the selected date, so a new league year shows even when
    // the selection dates from an earlier opening.
    MonthView->setCurrentPage(year, shown.isValid() ? shown.month() : 1);
}

void StandingsByDateWindow::onMonthListDoubleClicked(int row) {
    // Qt gives row -1 for an item it cannot find, and only rows 0 to 11 stand for months.
    if (row < 0 || row >= 12) return;
    choice_.Kind = StandingsDateChoice::Mode::Month;
    choice_.Month = StandingsListMonth(row);
    dateText_ = platform::qt::toRecordText(MonthList->item(row)->text());
    if (hooks_.SetDateText) hooks_.SetDateText(dateText_);
    BuildStandingsByDate();
}

void StandingsByDateWindow::MonthView_DateDblClick(int month, int day) {
    choice_.Kind = StandingsDateChoice::Mode::Date;
    choice_.Month = month;
    choice_.Day = day;
    dateText_ = StandingsDateTitle(session_.program.SeasonMonthNames, month, day);
    if (hooks_.SetDateText) hooks_.SetDateText(dateText_);
    // Set before the date is checked, so the focus moves to Cancel after a refused date as well as
    // after a report.
    moveFocusToCancel_ = true;
    if (!IsStandingsDate(month, day)) {
        platform::qt::dialogs().message(this, "Please select a date to view!",
                                        "Please select a date to view!");
        return;
    }
    BuildStandingsByDate();
}

void StandingsByDateWindow::BuildStandingsByDate() {
    const core::League& league = session_.league;
    std::vector<core::GameRecord> played;
    try {
        // The games go into a local list, so the session's own list is not replaced. If the file
        // cannot be read, the games already in memory serve instead.
        played = core::LoadScores(league.LeagueFolder);
    } catch (const std::exception&) {
        played = league.PlayedGames;
    }
    const std::vector<std::string> lines = StandingsByDateReport(
        league, played, choice_, dateText_, session_.program.Settings.SetupData.StandingsTeamName);
    try {
        // The file must be written before Route is called, because the viewer shows what the file
        // holds. A failed write ends here, so an earlier report is not presented as this one.
        WriteReportFile(league.LeagueFolder, lines);
    } catch (const std::exception& e) {
        platform::qt::dialogs().message(this, platform::qt::fromProgramText(e.what()), {},
                                        platform::qt::Icon::Critical);
        return;
    }
    if (hooks_.Route) hooks_.Route("STANDINGS");
    // The same games and choice feed this painting, so it agrees with the report just routed.
    if (hooks_.PaintNews)
        hooks_.PaintNews(TeamsAsOfDate(league.Teams, played, GamesIncludedByDate(played, choice_),
                                       league.Rules.LeagueRules.OvertimeLossPoint));
}

void StandingsByDateWindow::mouseMoveEvent(QMouseEvent* event) {
    QDialog::mouseMoveEvent(event);
    // The flag works once per picked date; otherwise every mouse move would pull the focus back to
    // Cancel.
    if (!moveFocusToCancel_) return;
    moveFocusToCancel_ = false;
    cancelButton->setFocus();
}

void StandingsByDateWindow::onCancelClicked() {
    // Only the title and the pending focus move are reset; choice_ keeps its last value until the
    // next pick.
    dateText_.clear();
    if (hooks_.SetDateText) hooks_.SetDateText("");
    moveFocusToCancel_ = false;
    hide();
}

}  // namespace reports::ui
