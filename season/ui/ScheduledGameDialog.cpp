/*
 * Edits or deletes one game of the league's schedule, held as an index that counts from 1.
 * onActivated builds the sorted team list and shows the stored game; the combo rows are turned
 * back into team numbers and a calendar date when saving. Save changes the record and writes the
 * schedule only after every check has passed. Delete marks the record, writes the schedule and
 * loads it again. EditTeamNumbers links rows to teams, so it and both team combos must be rebuilt
 * together.
 */
#include "season/ui/ScheduledGameDialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/ExchangeSort.h"
#include "core/records/ScheduleFiles.h"
#include "core/teamload/TeamLoadRecords.h"
#include "platform/Text1252.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "season/ScheduleEditing.h"
#include "season/ui/LeagueScheduleFile.h"
#include "season/ui/SeasonWindowHooks.h"

namespace season::ui {

using platform::qt::Answer;
using platform::qt::dialogs;
using platform::qt::Icon;

namespace {
// Marks a side without a team. It fills slot 0 of EditTeamNumbers, and a stored game may carry it
// as well.
constexpr int kNoTeam = 999;
}

// The caller's team vector is held by reference and rewritten by onActivated, so it must outlive
// the dialog. onActivated is called last because it fills the controls created here.
ScheduledGameDialog::ScheduledGameDialog(core::Session& session, int currentGameIndex,
                                         std::vector<int>& scheduleListTeams, QWidget* parent)
    : QDialog(parent), session_(session), game_(currentGameIndex), scheduleListTeams_(scheduleListTeams) {
    setObjectName("HkScheduleEditGame");
    setWindowTitle("Edit Scheduled Game");
    auto* layout = new QVBoxLayout(this);
    auto frame = [&](const char* caption) {
        auto* box = new QGroupBox(caption, this);
        auto* l = new QHBoxLayout(box);
        layout->addWidget(box);
        return l;
    };
    auto* visitor = frame("Visitor");
    TeamList[1] = new QComboBox(this);
    visitor->addWidget(TeamList[1]);
    auto* home = frame("Home");
    TeamList[2] = new QComboBox(this);
    home->addWidget(TeamList[2]);
    auto* date = frame("Date");
    MonthList = new QComboBox(this);
    DayList = new QComboBox(this);
    date->addWidget(MonthList);
    date->addWidget(DayList);
    auto* buttons = new QHBoxLayout;
    SaveCommand = new QPushButton("Save", this);
    DeleteCommand = new QPushButton("Delete Game", this);
    CancelCommand = new QPushButton("Cancel", this);
    for (auto* b : {SaveCommand, DeleteCommand, CancelCommand}) buttons->addWidget(b);
    layout->addLayout(buttons);

    for (int m = 1; m <= 12; ++m)
        MonthList->addItem(q(session_.program.SeasonMonthNames[static_cast<std::size_t>(m)]));
    // activated fires only when the user picks a row, not on setCurrentIndex, so onActivated has
    // to call the handler itself.
    connect(MonthList, &QComboBox::activated, this, [this] { onMonthListClicked(); });
    connect(SaveCommand, &QPushButton::clicked, this, [this] { onSaveClicked(); });
    connect(DeleteCommand, &QPushButton::clicked, this, [this] { onDeleteClicked(); });
    connect(CancelCommand, &QPushButton::clicked, this, [this] { onCancelClicked(); });
    onActivated();
}

// Refills the days to fit the chosen month. Clearing drops the old choice, and the refilled combo
// box starts again at day 1.
void ScheduledGameDialog::onMonthListClicked() {
    DayList->clear();
    const int row = MonthList->currentIndex();
    // Rows run from September: row 3 gives 12, December, and row 4 gives 13 - 12 = 1, January.
    // With no row chosen the month is not used and 28 days are listed.
    const int month = row + 9 > 12 ? row + 9 - 12 : row + 9;
    const int days = row < 0 ? 28 : DaysInCalendarMonth(month);
    for (int d = 1; d <= days; ++d) DayList->addItem(QString::number(d));
}

void ScheduledGameDialog::onActivated() {
    const core::TeamTable& teams = session_.league.Teams;
    EditTeamNumbers.assign(1, kNoTeam);
    std::vector<int> compacted;
    // Drops numbers outside the team table and teams that are not active. The range is tested
    // first because it guards the table lookup.
    for (int t : scheduleListTeams_)
        if (t >= 1 && t < static_cast<int>(teams.size()) && teams[static_cast<std::size_t>(t)].Active == 1)
            compacted.push_back(t);
    // The caller gets the filtered list in its existing order; only the local copy is sorted
    // below.
    scheduleListTeams_ = compacted;
    // Names as stored, compared as read, in the list's exchange sort (its tie order is the list's).
    core::exchangeSort(compacted, [&teams](int a, int b) {
        return platform::CompareAsRead(teams[static_cast<std::size_t>(a)].City,
                                       teams[static_cast<std::size_t>(b)].City) > 0;
    });
    // Teams start at slot 1, so combo row r stands for EditTeamNumbers[r + 1]. Both combos are
    // filled in this same order.
    EditTeamNumbers.insert(EditTeamNumbers.end(), compacted.begin(), compacted.end());
    for (int side = 1; side <= 2; ++side) {
        TeamList[static_cast<std::size_t>(side)]->clear();
        for (std::size_t i = 1; i < EditTeamNumbers.size(); ++i)
            TeamList[static_cast<std::size_t>(side)]->addItem(q(TeamNameOf(teams, EditTeamNumbers[i])));
    }
    const auto& games = session_.league.ScheduleGames;
    // With an index outside the schedule the team lists are filled, but no game's date or teams
    // are selected.
    if (game_ < 1 || game_ > static_cast<int>(games.size())) return;
    const core::GameRecord& g = games[static_cast<std::size_t>(game_ - 1)];
    // A stored month outside 1 to 12 selects no row, and onSaveClicked then refuses until one is
    // picked.
    MonthList->setCurrentIndex(g.Month >= 1 && g.Month <= 12 ? core::SeasonMonthOf(g.Month) - 1 : -1);
    // The days must be rebuilt before the day is selected, since this call clears the list. Day 31
    // also needs a month whose list has 31 rows.
    onMonthListClicked();
    DayList->setCurrentIndex(g.Day - 1);
    const int sideTeams[3] = {0, g.VisitorTeam, g.HomeTeam};
    for (int side = 1; side <= 2; ++side) {
        QComboBox* list = TeamList[static_cast<std::size_t>(side)];
        // A stored "no team" shows the first team in the list, or nothing when the list is empty.
        if (sideTeams[side] == kNoTeam) {
            list->setCurrentIndex(list->count() > 0 ? 0 : -1);
            continue;
        }
        // The search skips slot 0. A team found in slot 3 selects row 2; a team not in the list,
        // such as an inactive one, selects nothing.
        auto it = std::find(EditTeamNumbers.begin() + 1, EditTeamNumbers.end(), sideTeams[side]);
        list->setCurrentIndex(
            it == EditTeamNumbers.end() ? -1 : static_cast<int>(it - EditTeamNumbers.begin()) - 1);
    }
}

// Adding 1 skips the "no team" slot: row 0 reads slot 1. With nothing selected the row is -1,
// which reads slot 0 and returns kNoTeam, so callers need no separate test.
int ScheduledGameDialog::teamOfRow(int side) const {
    const int row = TeamList[static_cast<std::size_t>(side)]->currentIndex();
    return EditTeamNumbers[static_cast<std::size_t>(row + 1)];
}

bool ScheduledGameDialog::saveSchedule() { return saveLeagueSchedule(this, session_.league); }

void ScheduledGameDialog::onSaveClicked() {
    // A stored month outside the season shows no month: saved as it stood, the row would give
    // August, a month no season holds.
    if (MonthList->currentIndex() < 0) {
        dialogs().message(this, "Invalid Month!", "Invalid Month!");
        return;
    }
    if (DayList->currentIndex() < 0) {
        dialogs().message(this, "Invalid Day!", "Invalid Day!");
        return;
    }
    const int visitor = teamOfRow(1), home = teamOfRow(2);
    // A side without a team would be saved as no team at all and drop the game from the file.
    if (visitor == kNoTeam || home == kNoTeam) {
        dialogs().message(this, "You must select two teams for a game!");
        return;
    }
    if (visitor == home) {
        dialogs().message(this, "Visitor and Home must be different teams!", "Invalid Teams!");
        return;
    }
    const int row = MonthList->currentIndex();
    const ScheduleDate date{row + 9 > 12 ? row + 9 - 12 : row + 9, DayList->currentIndex() + 1};
    auto& games = session_.league.ScheduleGames;
    // Both teams are tested, so up to two questions can appear. The record is not written until
    // the loop ends, so declining either one leaves the game unchanged.
    for (int team : {visitor, home}) {
        if (!TeamPlaysOnDate(games, game_, team, date)) continue;
        const std::string name = TeamNameOf(session_.league.Teams, team);
        const std::string text =
            name +
            " is already schedule for at least one game this day!\r\rAllow more than one "
            "game this day for " +
            name + "?";
        if (dialogs().question(this, q(text).replace('\r', '\n'),
                               q("Allow more than one game this day for " + name + "?"),
                               Icon::Critical) != Answer::Yes)
            return;
    }
    // The casts fit the record's narrower fields: the month is 1 to 12 and the day at most 31 by
    // now.
    core::GameRecord& g = games[static_cast<std::size_t>(game_ - 1)];
    g.Month = static_cast<std::uint8_t>(date.month);
    g.Day = static_cast<std::uint8_t>(date.day);
    g.VisitorTeam = static_cast<std::int16_t>(visitor);
    g.HomeTeam = static_cast<std::int16_t>(home);
    g.ScheduleMark = 0;
    // The window closes only once the schedule is written, so after a failed save the user can try
    // again.
    if (saveSchedule()) accept();
}

void ScheduledGameDialog::onDeleteClicked() {
    core::League& league = session_.league;
    core::GameRecord& g = league.ScheduleGames[static_cast<std::size_t>(game_ - 1)];
    // The text is built before the teams are zeroed below, and both confirmations use it.
    const std::string what = "Delete Game " + TeamNameOf(league.Teams, g.VisitorTeam) + " @ " +
                             TeamNameOf(league.Teams, g.HomeTeam) + "?";
    if (dialogs().question(this, q(what), "Delete Game?", Icon::Critical) != Answer::Yes) return;
    if (dialogs().question(this, q("Please confirm!\n\n" + what), "Delete Game?", Icon::Critical) !=
        Answer::Yes)
        return;
    // The record is marked instead of erased from the vector, so the other games keep their
    // indexes until the schedule is loaded again.
    g.Status = "D";
    g.VisitorTeam = 0;
    g.HomeTeam = 0;
    try {
        UnloadSortedSchedule(league.LeagueFolder, league.Rules.ScheduleFileText, league.ScheduleGames,
                             league.CalendarYear, static_cast<std::int16_t>(league.LeagueYear()));
        // This refills the vector that g refers into, so g must not be used afterwards.
        core::LoadSchedule(league.LeagueFolder, league.Rules.ScheduleFileText,
                           core::ScheduleViewOf(league.Teams), league.ScheduleGames, league.CalendarYear);
    } catch (const std::exception& e) {
        dialogs().message(this, platform::qt::fromProgramText(e.what()), "Schedule", Icon::Warning);
    }
    // The window closes after a warning too; the record in memory is already marked by then.
    accept();
}

void ScheduledGameDialog::onCancelClicked() { reject(); }

}  // namespace season::ui
