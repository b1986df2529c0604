/*
 * Lists the league's slots and moves one team to the free slot the user double-clicks.
 * OpenMoveTeam is the way in: it checks the team, builds the dialog, fills it through onActivated
 * and runs it modally. The list carries no slot data, so a row is turned into a slot purely by
 * position, row 0 being slot 1. A double-click passes a check of the target, a question and then
 * MoveTeam, and the dialog closes only if none of them stops it.
 */
#include "team/ui/MoveTeamDialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "team/edit/MoveTeam.h"

namespace team::ui {

namespace {

using platform::qt::fromRecordText;

// Gives an empty string for a number outside the team table instead of reading past it. Slot 0
// counts as outside, since teams are numbered from 1.
std::string trimmedCity(const core::League& league, int team) {
    return team >= 1 && static_cast<std::size_t>(team) < league.Teams.size()
               ? platform::TrimTrailingSpaces(league.Teams[static_cast<std::size_t>(team)].City)
               : std::string();
}

void tell(QWidget* parent, const std::string& text, const std::string& title) {
    platform::qt::dialogs().message(parent, fromRecordText(text), fromRecordText(title));
}

}  // namespace

MoveTeamDialog::MoveTeamDialog(core::Session& session, int teamToMove, QWidget* parent)
    : QDialog(parent), TeamToMove(teamToMove), session_(session) {
    setObjectName("HKMOVETEAM");
    setWindowTitle("Move Team");
    auto* layout = new QVBoxLayout(this);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    auto* inside = new QVBoxLayout(Frame1);
    List1 = new QListWidget(Frame1);
    List1->setObjectName("List1");
    inside->addWidget(List1, 1);
    Label1 = new QLabel("Double-click a blank location for the team.", Frame1);
    Label1->setObjectName("Label1");
    inside->addWidget(Label1);
    layout->addWidget(Frame1, 1);
    Command1 = new QPushButton("&Cancel", this);
    Command1->setObjectName("Command1");
    // Push buttons in a dialog are auto-default unless told otherwise, so Enter pressed in the
    // list would have triggered Cancel.
    Command1->setAutoDefault(false);
    layout->addWidget(Command1, 0, Qt::AlignHCenter);
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { onSlotListDoubleClicked(List1->row(item)); });
    connect(Command1, &QPushButton::clicked, this, &MoveTeamDialog::onCancelClicked);
    resize(360, 520);
}

// Has to run before the dialog is shown, as the constructor leaves caption and list empty.
// Clearing first lets it run again without doubling the rows, which would break the link between
// row and slot.
void MoveTeamDialog::onActivated() {
    Frame1->setTitle(fromRecordText("Move " + trimmedCity(session_.league, TeamToMove) + " to where?"));
    List1->clear();
    for (const std::string& row : MoveTeamSlotRows(session_.league)) List1->addItem(fromRecordText(row));
}

void MoveTeamDialog::onSlotListDoubleClicked(int row) {
    // Row 0 is slot 1 and row kMaxTeams - 1 is the last slot. The test also stops -1, which would
    // otherwise become slot 0.
    if (row < 0 || row >= core::kMaxTeams) return;
    const int target = row + 1;
    const core::League& league = session_.league;
    // A taken slot, the team's own among them, is no place to go.
    if (static_cast<std::size_t>(target) < league.Teams.size() &&
        league.Teams[static_cast<std::size_t>(target)].Active == 1) {
        tell(this, kSpotNotAvailable, kSpotNotAvailable);
        return;
    }
    const QString question = fromRecordText("Move " + trimmedCity(league, TeamToMove) + "?");
    if (platform::qt::dialogs().question(this, question, question) != platform::qt::Answer::Yes) return;
    // Set only after the question is answered, so the question has the normal pointer. Override
    // cursors stack, so each way out from here must restore exactly once: the catch does it for a
    // throw, the line after the try for a normal return.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    MoveTeamResult result = MoveTeamResult::NoTeam;
    try {
        result = MoveTeam(session_.league, TeamToMove, target);
    } catch (const std::exception& e) {
        // The move is one change of the league's files: a failed write leaves them all as they were.
        QApplication::restoreOverrideCursor();
        tell(this, e.what(), "Move Team");
        return;
    }
    QApplication::restoreOverrideCursor();
    // MoveTeam makes its own check of the target and can still refuse. The dialog then stays open
    // for another choice.
    if (result == MoveTeamResult::SpotNotAvailable) {
        tell(this, kSpotNotAvailable, kSpotNotAvailable);
        return;
    }
    if (NewsRefresh) NewsRefresh();
    hide();
    accept();
}

void MoveTeamDialog::onCancelClicked() {
    hide();
    reject();
}

// The checks run before the dialog is built, so a refusal shows just a message and returns false.
// True means the form was shown, not that a team moved: a cancelled dialog returns true as well,
// and the caller reloads in both cases.
bool OpenMoveTeam(core::Session& session, int slot, QWidget* parent,
                  const std::function<void()>& newsRefresh) {
    const core::League& league = session.league;
    if (slot < 1 || slot > core::kMaxTeams || static_cast<std::size_t>(slot) >= league.Teams.size() ||
        league.Teams[static_cast<std::size_t>(slot)].Active != 1) {
        tell(parent, kSelectTeamToWorkWith, kSelectTeamToWorkWith);
        return false;
    }
    const core::TeamRecord& team = league.Teams[static_cast<std::size_t>(slot)];
    // A team's number is in its played games and box scores: once it has played it stays.
    if (team.ReplayWins + team.ReplayLosses > 0) {
        const std::string city = platform::TrimSpaces(team.City);
        tell(parent, city + " has already played games and may not be moved!", city + " may not be moved!");
        return false;
    }
    MoveTeamDialog form(session, slot, parent);
    // The callback and the list must be in place before exec(), which doesn't return until the
    // dialog is closed.
    form.NewsRefresh = newsRefresh;
    form.onActivated();
    form.exec();
    return true;
}

}  // namespace team::ui
