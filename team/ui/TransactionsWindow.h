#pragma once
// Form name: HkTransactions (its objectName).
// "Transactions And Roster Tools": the league's teams, one team's players, and each player's
// availability (the Active flag, the active span and five inactive periods). The team works in
// game side 1 and is saved when another team is chosen, after an Active change, and on Exit.
// The player commands (create, import, delete, release, trade, modify) are plugged in by hooks.
#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/Dice.h"
#include "core/league/League.h"
#include "core/settings/EraTable.h"
#include "core/settings/PhraseTable.h"
#include "core/settings/Setup.h"
#include "core/teamload/TeamLoad.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace team {
class RosterScreen;
}

namespace team::ui {

// A player command of the window; it works on `window`'s side 1 and redisplays what it changed.
class TransactionsWindow;
using TransactionCommand = std::function<void(TransactionsWindow& window)>;

struct TransactionsHooks {
    TransactionCommand Create, Import, Delete, Release, Trade, Modify;
    std::function<void(core::TeamLoad& load, const std::vector<int>& rowSlots, int slot)> OpenPlayerCard;
    std::function<void()> NewsRefresh;
};

class TransactionsWindow : public QDialog {
    Q_OBJECT
public:
    TransactionsWindow(core::League& league, const core::EraTable& era, core::Dice& dice,
                       core::GameSides& sides, core::ProgramSettings& settings,
                       const core::SeasonMonthNameList& months, TransactionsHooks hooks,
                       QWidget* parent = nullptr);
    ~TransactionsWindow() override;

    core::TeamLoad& load() { return load_; }

    // --- public routines the player commands call back ---
    void DisplayRoster();
    void DisplayTeam();
    void DisplayPlayer();

    // --- events ---
    void onActivated();
    void onTeamListClicked(int row);
    void onPlayerListClicked(int row);
    void onPlayerListDoubleClicked(int row);
    void onActiveCheckClicked(bool checked);
    void onStartMonthListClicked(int position);
    void onStartDayListClicked(int position);
    void onEndMonthListClicked(int position);
    void onEndDayListClicked(int position);
    void onInactivePartClicked(int period, int part,
                               int position);  // part 0..3: start month, day, stop month, day
    void onClearInactiveDatesClicked();
    void onOkClicked();

    std::vector<int> TeamListOrder;
    std::vector<int> RosterRowSlots;
    int SelectedSlot() const;
    bool SkipNextActivate = false;

    QListWidget *TeamList = nullptr, *PlayerList = nullptr;
    QLabel *RosterLabel = nullptr, *PlayerLabel = nullptr;
    QGroupBox *playerFrame = nullptr, *availabilityFrame = nullptr, *inactivePeriodsFrame = nullptr;
    QCheckBox* ActiveCheck = nullptr;
    QComboBox *StartMonthList = nullptr, *StartDayList = nullptr, *EndMonthList = nullptr,
              *EndDayList = nullptr;
    std::array<std::array<QComboBox*, 4>, 6> InactiveLists{};  // [period 1..5][part]
    QPushButton *clearInactiveDatesButton = nullptr, *CreateCommand = nullptr, *ImportPlayerCommand = nullptr,
                *DeleteCommand = nullptr, *ReleaseCommand = nullptr, *TradeCommand = nullptr,
                *ModifyRatingsCommand = nullptr, *OKCommand = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;  // the close box is Exit
    void reject() override;

private:
    void saveTeam();
    void run(const TransactionCommand& command, const char* caption);
    void setPlayerButtons(bool enabled);
    core::League& league_;
    int gameMonth_ = 0, gameDay_ = 0;
    core::TeamLoad load_;
    core::ProgramSettings& settings_;
    const core::SeasonMonthNameList& months_;
    std::unique_ptr<RosterScreen> screen_;
    TransactionsHooks hooks_;
    bool settingActiveBox_ = false;
};

}  // namespace team::ui
