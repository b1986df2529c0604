#pragma once
// Form name: HkModifyPlayer (its objectName).
// The player editor ("Modify Player"): one player of the team loaded into a game side, his
// biography, positions, ratings and one kind of statistics at a time. It edits the side's
// records in memory; the opener saves the side.
#include <QDialog>
#include <array>
#include <vector>

#include "core/teamload/TeamLoad.h"
#include "team/edit/PlayerEditForm.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace team::ui {

class PlayerEditorWindow : public QDialog {
    Q_OBJECT
public:
    // `salaryRule` is the league's `SalaryValueDisplay`.
    PlayerEditorWindow(core::TeamLoad& load, int salaryRule, QWidget* parent = nullptr);

    // Before showing: the slot to edit and the opener's list of the side's slots, in its order.
    int SelectedSlot = 0;
    std::vector<int> RosterOrder;

    // --- the window's events ---
    void onActivated();
    void DisplayPlayer();
    void SaveStats();
    // Names the first box the save refuses (a text that is no number, a number out of range, an
    // emptied name) and puts the cursor there; true when none is refused.
    bool InputInRange();
    void onPlayerListClicked(int row);
    void onRealoptClicked();
    void onComputeroptClicked();
    void onAllStatEditingCheckClicked(bool checked);
    void onSaveClicked();    // Save
    void onCancelClicked();  // Cancel
    void onCreateStatsClicked();
    void onProjectionAdjustmentClicked(int index);

    QLineEdit* box(EditBox b) { return boxes_[static_cast<std::size_t>(b)]; }
    // The goalie section's mirrors of games, goals, assists and penalty minutes.
    QLineEdit *gGPtext = nullptr, *gGtext = nullptr, *gAtext = nullptr, *gPIMtext = nullptr;
    QListWidget* Playerlist = nullptr;
    QRadioButton* Realopt = nullptr;
    QRadioButton* Computeropt = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* cancelButton = nullptr;
    std::array<QCheckBox*, 5> PositionCheck{};
    QCheckBox* EnforcerCheck = nullptr;
    QCheckBox* AllStatEditingCheck = nullptr;
    QGroupBox* statsFromAttributesFrame = nullptr;
    QGroupBox* AdjustRealStatsFrame = nullptr;
    QComboBox* GameList = nullptr;
    QComboBox* ToiList = nullptr;
    std::array<QComboBox*, 7> AttributeList{};
    QPushButton* CreateStatsCommand = nullptr;
    QLineEdit* ProjectionText = nullptr;
    QLabel* PlayerLabel = nullptr;
    QLabel* DBratingsLabel = nullptr;
    QLabel* NotAvailableForReplayLabel = nullptr;

private:
    // The player list marks the player being edited.
    void showListedPlayer();
    core::PlayerRecord& player();
    int kind() const;
    PlayerEditForm readForm() const;
    void showForm(const PlayerEditForm& form);

    core::TeamLoad& load_;
    int salaryRule_;
    int slot_ = 0;
    int shownKind_ = 1;
    std::array<QLineEdit*, kEditBoxCount> boxes_{};
};

}  // namespace team::ui
