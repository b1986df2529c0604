#pragma once
// Form name: HkMoveTeams2021 (its objectName).
// "Move Teams": drag a team in the list of all slots and drop it on an available location; the
// team takes the new slot's number. Opened for one team from the slot menu (closes after the
// move) or for any number of moves from the Teams menu.
#include <QDialog>

#include "core/Session.h"

class QListWidget;
class QPushButton;

namespace tools::ui {

class MoveTeamsDialog : public QDialog {
    Q_OBJECT
public:
    // `singleTeamSlot`: the team to move, preselected; 0 for any number of moves.
    MoveTeamsDialog(core::Session& session, int singleTeamSlot, QWidget* parent = nullptr);

    void BuildTeamList();
    void onTeamListPressed(int line);
    void onTeamListReleased(int line);

    QListWidget* TeamList = nullptr;
    QPushButton* ExitCommand = nullptr;
    int OriginalTeamLocation = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    core::Session& session_;
    int singleTeamSlot_ = 0;
    bool pressedOnTeam_ = false;
};

}  // namespace tools::ui
