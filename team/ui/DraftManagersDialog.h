#pragma once
// Form name: HKDRAFTGENERALMANAGERS (its objectName).
// "Pelvane Hockey General Managers": per team, whether a human or the computer makes its draft
// picks, and a computer general manager's position preferences. The settings reach the draft
// files with Ok; the two menu commands also set every active team's game plan at once.
#include <QDialog>
#include <array>
#include <vector>

#include "core/league/League.h"
#include "team/draft/DraftState.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace team::ui {

class DraftManagersDialog : public QDialog {
    Q_OBJECT
public:
    // The draft room hands over its draft state; the main window's menu a fresh one.
    DraftManagersDialog(core::League& league, draft::DraftState& state, QWidget* parent = nullptr);

    void onActivated();
    void DisplayTeam();
    void onTeamListClicked(int index);
    void onGmOptionClicked(int k);
    void onScrollChanged(int k);
    void onAllComputerGmClicked();
    void onAllHumanGmClicked();
    void onOkClicked();

    QListWidget* TeamList = nullptr;
    QGroupBox *managersFrame = nullptr, *managerFrame = nullptr, *preferencesFrame = nullptr;
    std::array<QRadioButton*, 3> GMOption{};  // [1] "Human", [2] "Computer"
    std::array<QScrollBar*, 4> Scroll{};      // [1] Offense, [2] Defense, [3] Goaltending
    QLabel* TeamLabel = nullptr;
    QPushButton* okButton = nullptr;

    int ShownGMTeam = 0;
    const std::vector<int>& DraftTeams() const { return draftTeams_; }

private:
    void setAll(int kind);

    core::League& league_;
    draft::DraftState& state_;
    std::vector<int> draftTeams_;
};

// Opens the window modally on the league's draft files (the main window's "General Managers").
void ShowDraftGeneralManagers(core::League& league, QWidget* parent);

}  // namespace team::ui
