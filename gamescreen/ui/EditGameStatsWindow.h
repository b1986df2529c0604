#pragma once
// Form name: HKManualEntryEditGameStats (its objectName).
// "Edit Game Stats": corrects the game in progress by hand (gamescreen/EditGameStats.h holds the
// rules). Opened from the manual-entry panel's "E-" buttons for one side; leaves only once the
// checks of "Save" pass, whether "Save" or the close box asks.
#include <QDialog>
#include <array>
#include <vector>

#include "engine/game/GameContext.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace gamescreen::ui {

class EditGameStatsWindow : public QDialog {
    Q_OBJECT

public:
    explicit EditGameStatsWindow(QWidget* parent = nullptr);

    // Readies the window for `side` of the game; false (after "Game Has Not Started!") when the
    // side has nobody to list, and the window is not to be shown.
    bool Open(engine::GameContext& ctx, int side);

    // --- handlers (also for tests) ---
    void onPlayerListClicked(int index);
    void onPlusClicked(int row);
    void onMinusClicked(int row);
    void onPlus10Clicked();
    void onMinus10Clicked();
    void onPenaltyBoxCheckClicked(bool checked);
    void onClockListClicked();
    void onTeamSwapClicked();
    // "Save": true when the window closed.
    bool onDoneClicked();

    int WorkSide = 1;
    int shownSlot() const { return shown_; }
    const std::vector<int>& ListedPlayerSlots() const { return listed_; }

    std::array<QLabel*, 51> HeaderLabel{};
    std::array<QLabel*, 51> StatLabel{};
    std::array<QPushButton*, 51> MinusCommand{};
    std::array<QPushButton*, 51> PlusCommand{};
    std::array<QComboBox*, 3> ClockList{};  // period, minutes, seconds
    QCheckBox* PenaltyBoxCheck = nullptr;
    QPushButton* Minus10Command = nullptr;
    QPushButton* Plus10Command = nullptr;
    QPushButton* TeamSwapCommand = nullptr;
    QPushButton* DoneCommand = nullptr;
    QComboBox* PlayerList = nullptr;
    QLabel* TeamLabel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void reject() override {}  // Escape does not close it either

private:
    void LoadScreenDisplay();
    void DisplayTeam();
    void DisplayPlayer();
    // "-10" and "+10" stand beside row 10's "+" (the minutes on ice they step), outside the grid.
    void PlaceTenMinuteButtons();

    engine::GameContext* ctx_ = nullptr;
    std::vector<int> listed_;
    int shown_ = 0;
    bool ClockListsLoading = false;
    bool saving_ = false;
};

}  // namespace gamescreen::ui
