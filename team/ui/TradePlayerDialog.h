#pragma once
// Form name: HKTRADEPLAYER (its objectName).
// "Trade Players": the teams of the league to trade the roster's highlighted player to.
#include <QDialog>
#include <vector>

#include "core/teamload/TeamLoad.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace team::ui {

class TradePlayerDialog : public QDialog {
    Q_OBJECT
public:
    TradePlayerDialog(core::TeamLoad& load, int slot, QWidget* parent = nullptr);

    // Fills the team list: every active team by its stored name, none chosen.
    void onActivated();
    // The trade to the chosen team; the dialog closes once it is made, and stays after a refusal.
    void onTradeClicked();
    void onCancelClicked();

    QLabel* questionLabel = nullptr;
    QListWidget* TeamList = nullptr;
    QPushButton* TradeCommand = nullptr;
    QPushButton* CancelCommand = nullptr;
    std::vector<int> TeamListTeams;  // team number of each row
    bool Traded = false;

private:
    core::TeamLoad& load_;
    int slot_;
};

}  // namespace team::ui
