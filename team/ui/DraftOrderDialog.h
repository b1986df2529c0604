#pragma once
// Form name: HKDRAFTORDER (its objectName).
// "Pelvane Hockey Draft Order": the round-by-round draft order as a grid of picks by rounds.
// Choose a team and click a cell to give it that pick (a first-round pick may be copied to every
// round); click a made pick to cancel it. Changes reach the draft files with Ok; the close box
// drops them (a cancelled pick is written at once).
#include <QDialog>
#include <array>
#include <vector>

#include "core/teamload/TeamLoad.h"
#include "team/draft/DraftState.h"

class QComboBox;
class QLabel;
class QRadioButton;
class QPushButton;

namespace platform::qt {
class GridView;
}

namespace team::ui {

class DraftOrderDialog : public QDialog {
    Q_OBJECT
public:
    // The draft room hands over its draft state; the main window's menu a fresh one.
    DraftOrderDialog(core::TeamLoad& load, draft::DraftState& state, QWidget* parent = nullptr);

    void onActivated();
    void DisplayGrid();
    void onGridClicked(int row, int col);
    void onTeamListClicked(int index);
    void onRoundsListClicked(int index);
    void onDraftStyleClicked(int k);
    void onOkClicked();
    void onClearDraftGridClicked();
    void onRandomDraftOrderClicked();

    platform::qt::GridView* Grid = nullptr;
    QComboBox* TeamList = nullptr;
    QComboBox* RoundsList = nullptr;
    std::array<QRadioButton*, 3> DraftStyle{};  // [1] "Loop", [2] "Standard"
    QPushButton* okButton = nullptr;

    int SelectedDraftTeam = 0;
    const std::vector<int>& DraftTeams() const { return draftTeams_; }

private:
    int teamCount() const { return static_cast<int>(draftTeams_.size()); }
    void tell(const std::string& text);

    core::TeamLoad& load_;
    draft::DraftState& state_;
    std::vector<int> draftTeams_;
};

// Opens the window modally on the league's draft files (the main window's "Draft Order").
void ShowDraftOrder(core::TeamLoad& load, QWidget* parent);

}  // namespace team::ui
