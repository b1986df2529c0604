#pragma once
// Form name: HKMOVETEAM (its objectName).
// "Move Team": the league's 288 slots with their divisions; a double-click on a free slot moves
// the team there with its plan, players and games. Opened for one team that has played no
// games; the opener reloads its own list when the form closes.
#include <QDialog>
#include <functional>

#include "core/Session.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace team::ui {

inline constexpr const char* kSelectTeamToWorkWith = "You must select a team to work with!";

class MoveTeamDialog : public QDialog {
    Q_OBJECT
public:
    MoveTeamDialog(core::Session& session, int teamToMove, QWidget* parent = nullptr);

    // The caption names the team; the list is built afresh from the team table.
    void onActivated();
    // Row `row` (0 = slot 1); no selection (-1) does nothing.
    void onSlotListDoubleClicked(int row);
    void onCancelClicked();  // "&Cancel"

    int TeamToMove = 0;
    // The teams moved: the opening screen's news is rebuilt.
    std::function<void()> NewsRefresh;

    QGroupBox* Frame1 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;

private:
    core::Session& session_;
};

// The team organiser's "Mo&ve Team" on slot `slot`: refuses an empty slot and a team that has
// played, else opens the form modally. True when the form was shown.
bool OpenMoveTeam(core::Session& session, int slot, QWidget* parent,
                  const std::function<void()>& newsRefresh);

}  // namespace team::ui
