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
    // The slot the opener has just filled with a new player ("Create Player"), 0 for none: the
    // window is titled for it, and its save asks for what a new record leaves at 0.
    int NewPlayerSlot = 0;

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
    void onCancelClicked();  // Cancel; Escape and the close box too
    void reject() override;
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
    bool newPlayer() const;  // the slot shown is the one just created
    PlayerEditForm readForm() const;
    void showForm(const PlayerEditForm& form);

    core::TeamLoad& load_;
    int salaryRule_;
    int slot_ = 0;
    int shownKind_ = 1;
    std::array<QLineEdit*, kEditBoxCount> boxes_{};
    // The goalie section's copies of games, goals, assists and penalty minutes, by the box they
    // copy, and whether the user typed into the copy last.
    std::array<QLineEdit*, kEditBoxCount> goalieCopies_{};
    std::array<bool, kEditBoxCount> typedInGoalieCopy_{};
};

}  // namespace team::ui
