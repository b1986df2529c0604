/*
 * Collects the counts and start date for an automatic schedule, runs the generator on the league's
 * teams and replaces the league's games with the result. The constructor fills the controls from
 * one static Inputs record, and done() writes them back, so a new dialog object opens with the
 * last values. Generating runs in a fixed order: confirm, read the counts, generate, store, save,
 * reload. A stop before the store leaves the league's games as they were and the window open.
 */
#include "season/ui/ScheduleGeneratorDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/records/ScheduleFiles.h"
#include "platform/FormFields.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/FormRefusal.h"
#include "platform/qt/MainTexture.h"
#include "platform/qt/RecordText.h"
#include "season/ScheduleGenerator.h"
#include "season/ui/LeagueScheduleFile.h"
#include "season/ui/SeasonWindowHooks.h"

namespace season::ui {

using platform::qt::Answer;
using platform::qt::dialogs;
using platform::qt::Icon;

ScheduleGeneratorDialog::ScheduleGeneratorDialog(core::Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName("HKCOMPUTERSCHEDULE");
    setWindowTitle("Computer Generate  Schedule");
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox("Computer Scheduler", this);
    auto* form = new QFormLayout(frame);
    const Inputs& shown = shownInputs();
    GAMETEXT = new QLineEdit(shown.games, frame);
    DIVISIONTEXT = new QLineEdit(shown.divisional, frame);
    MonthList = new QComboBox(frame);
    DayList = new QComboBox(frame);
    form->addRow("Games/Team", GAMETEXT);
    form->addRow("Divisional Games/Opp", DIVISIONTEXT);
    auto* start = new QHBoxLayout;
    start->addWidget(MonthList);
    start->addWidget(DayList);
    form->addRow("Start", start);
    layout->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    GENERATECommand = new QPushButton("&Generate Schedule", this);
    cancelButton = new QPushButton("&Cancel", this);
    buttons->addWidget(GENERATECommand);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);

    for (int m = 1; m <= 12; ++m)
        MonthList->addItem(q(session_.program.SeasonMonthNames[static_cast<std::size_t>(m)]));
    for (int d = 1; d <= 31; ++d) DayList->addItem(QString::number(d));
    // Rows can be selected only after both lists are filled, because an empty combo box has no row
    // to select.
    MonthList->setCurrentIndex(shown.monthRow);
    DayList->setCurrentIndex(shown.dayRow);
    platform::qt::UseMainWindowTexture(this);  // without the main window it keeps its own look
    connect(GENERATECommand, &QPushButton::clicked, this, [this] { onGenerateClicked(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { onCancelClicked(); });
}

// Returns a reference to the one record that all instances share, so keepInputs changes it in
// place. It lasts until the program ends and is not written to disk here.
ScheduleGeneratorDialog::Inputs& ScheduleGeneratorDialog::shownInputs() {
    // The window is only hidden between openings, so its boxes keep what was typed for the run.
    static Inputs inputs;
    return inputs;
}

void ScheduleGeneratorDialog::keepInputs() const {
    Inputs& kept = shownInputs();
    kept.games = GAMETEXT->text();
    kept.divisional = DIVISIONTEXT->text();
    kept.monthRow = MonthList->currentIndex();
    kept.dayRow = DayList->currentIndex();
}

// accept() and reject() both end in QDialog's virtual done(), so this one override covers
// Generate, Cancel and closing from the title bar. The controls are read before the base class
// finishes the dialog.
void ScheduleGeneratorDialog::done(int result) {
    keepInputs();
    QDialog::done(result);
}

void ScheduleGeneratorDialog::onGenerateClicked() {
    if (dialogs().question(this, "Overwrite Existing Schedule?", "Overwrite Existing Schedule?",
                           Icon::Critical) != Answer::Yes)
        return;
    // The two counts are read whole: letters in either are named, not taken as a number.
    platform::FieldCheck check;
    const auto games = check.number(0, "Games/Team", fromQ(GAMETEXT->text()));
    const auto divisional = check.number(1, "Divisional Games/Opp", fromQ(DIVISIONTEXT->text()));
    // The field number given to check.number tells which box to point at: 0 is games per team, 1
    // is divisional games. The two results are dereferenced only past this return.
    if (check.refused()) {
        platform::qt::showRefusal(this, check.refusal()->message,
                                  check.refusal()->field == 0 ? GAMETEXT : DIVISIONTEXT);
        return;
    }
    ScheduleRequest request;
    request.GamesPerTeam = *games;
    request.DivisionalGames = *divisional;
    const int item = MonthList->currentIndex();
    // The list starts at September, so row 0 is month 9. Row 1 gives 1 + 9 = 10, October; row 4
    // gives 13, which wraps to 1, January.
    request.startMonth = item + 9 > 12 ? item + 9 - 12 : item + 9;
    request.startDay = DayList->currentIndex() + 1;

    core::League& league = session_.league;
    setWindowTitle("Please Wait..");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Qt stacks override cursors, so the one set above needs its matching restore before a message
    // is shown.
    ScheduleResult result = COMPUTERGENERATESCHEDULE(request, GeneratorTeamsOf(league.Teams), session_.dice);
    QApplication::restoreOverrideCursor();
    // A refused result has not touched the league yet. The title is put back and the window stays
    // open for other numbers.
    if (result.refused) {
        setWindowTitle("Computer Generate  Schedule");
        dialogs().message(this, platform::qt::fromProgramText(result.message));
        return;
    }
    // One dot is added for each attempt: 3 attempts show five dots after "Please Wait".
    setWindowTitle("Please Wait.." + QString(result.attempts, '.'));
    // Only the games are moved out; result.message is still read below. The reload from file
    // happens only if the save succeeded, otherwise the new games stay in memory.
    league.ScheduleGames = std::move(result.games);
    // The save writes exactly these games, in one replace of the file.
    if (saveLeagueSchedule(this, league)) loadLeagueSchedule(this, league);
    setWindowTitle("");
    const QString message = platform::qt::fromProgramText(result.message);
    // The message separates its lines with '\r'. The copy gets '\n' for display, while the
    // untouched original supplies the title: "A\rB" shows two lines under the title "A".
    dialogs().message(this, QString(message).replace('\r', '\n'), message.section('\r', 0, 0));
    hide();
    accept();
}

void ScheduleGeneratorDialog::onCancelClicked() {
    saveLeagueSchedule(this, session_.league);
    hide();
    reject();
}

}  // namespace season::ui
