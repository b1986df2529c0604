#pragma once
// Form name: HkMoveMultiplePlayers (its objectName).
// Deleting or releasing several of the roster screen's players in one step. The players written
// go to the player file at once; the team record and game plan changes wait for the roster
// screen's next save of the team.
#include <QDialog>
#include <vector>

#include "core/teamload/TeamLoad.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace team::ui {

class ReleasePlayersDialog : public QDialog {
    Q_OBJECT
public:
    // `rowSlots`: the slots the roster grid shows, in its order; `teamCaption`: its team caption.
    ReleasePlayersDialog(core::TeamLoad& load, std::vector<int> rowSlots, const QString& teamCaption,
                         QWidget* parent = nullptr);

    void onActivated();
    void DisplayPlayers();
    void onTeamListClicked(int row);
    void onDeleteClicked();
    void onReleaseClicked();
    void onTradeClicked();
    void onExitClicked();

    QLabel* TeamLabel = nullptr;
    QListWidget* PlayerList = nullptr;
    QListWidget* TeamList = nullptr;
    QPushButton *DeleteCommand = nullptr, *ReleaseCommand = nullptr, *TradeCommand = nullptr,
                *ExitCommand = nullptr;
    std::vector<int> PlayerSlots;  // slot of each line of PlayerList
    std::vector<int> TeamNumbers;  // team of each line of TeamList; 0 for the first
    int TradeTeam = 0;

private:
    // The slots of the selected lines, in list order.
    std::vector<int> selectedSlots() const;
    core::TeamLoad& load_;
    std::vector<int> rowSlots_;
    QString teamCaption_;
};

// The trade-team list: "Select A Trade Team", then the active teams by their stored names; a
// college team with a division name of two or more characters shows it after its name.
struct TradeTeamLine {
    int team = 0;
    std::string text;
};
std::vector<TradeTeamLine> MultipleTradeTeams(const core::League& league);

}  // namespace team::ui
