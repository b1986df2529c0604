#include "tools/ui/MoveTeamsDialog.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/records/TeamFiles.h"
#include "platform/qt/Dialogs.h"
#include "team/edit/MoveTeam.h"
#include "tools/organiser/TeamMoves.h"
#include "tools/ui/OrganiserText.h"

namespace tools::ui {

MoveTeamsDialog::MoveTeamsDialog(core::Session& session, int singleTeamSlot, QWidget* parent)
    : QDialog(parent), session_(session), singleTeamSlot_(singleTeamSlot) {
    setObjectName("HkMoveTeams2021");
    setWindowTitle("Move Teams");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Drag a team to an available location", this));
    TeamList = new QListWidget(this);
    TeamList->viewport()->installEventFilter(this);
    layout->addWidget(TeamList, 1);
    ExitCommand = new QPushButton("Exit", this);
    layout->addWidget(ExitCommand);
    connect(ExitCommand, &QPushButton::clicked, this, &QDialog::accept);
    resize(420, 560);
    BuildTeamList();
}

void MoveTeamsDialog::BuildTeamList() {
    TeamList->clear();
    for (const std::string& row : OrganiserMoveRows(session_.league.Teams))
        TeamList->addItem(organiserText(row));
    if (singleTeamSlot_ > 0) {
        TeamList->setCurrentRow(singleTeamSlot_ - 1);
        TeamList->scrollToItem(TeamList->currentItem());
        OriginalTeamLocation = singleTeamSlot_;
        pressedOnTeam_ = true;
    }
}

bool MoveTeamsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TeamList->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int line = TeamList->indexAt(mouse->position().toPoint()).row();
        if (line >= 0) {
            if (event->type() == QEvent::MouseButtonPress)
                onTeamListPressed(line);
            else
                onTeamListReleased(line);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void MoveTeamsDialog::onTeamListPressed(int line) {
    OriginalTeamLocation = line + 1;
    pressedOnTeam_ = MoveRefusal(session_.league.Teams, OriginalTeamLocation, 0) != kSelectTeamToMove;
    if (!pressedOnTeam_) platform::qt::dialogs().message(this, kSelectTeamToMove);
}

void MoveTeamsDialog::onTeamListReleased(int line) {
    if (!pressedOnTeam_) return;
    const int to = line + 1;
    const std::string refusal = MoveRefusal(session_.league.Teams, OriginalTeamLocation, to);
    if (!refusal.empty()) {
        platform::qt::dialogs().message(this, organiserText(refusal));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        team::MoveTeam(session_.league, OriginalTeamLocation, to);
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        platform::qt::dialogs().message(this, organiserText(e.what()), "Move Teams");
        return;
    }
    QApplication::restoreOverrideCursor();
    pressedOnTeam_ = false;
    if (singleTeamSlot_ > 0) {
        singleTeamSlot_ = 0;
        BuildTeamList();
        accept();
        return;
    }
    BuildTeamList();
}

}  // namespace tools::ui
