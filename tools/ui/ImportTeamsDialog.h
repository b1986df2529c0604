#pragma once
// Form name: HkImportTeams2021 (its objectName).
// "Import Teams": pick another league folder, select its teams and import them with their game
// plans and players into the open slots. Opened for one open slot from the slot menu (one team,
// then the window closes) or from the Teams menu (any number, then the move window to place
// them).
#include <QDialog>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/Session.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tools::ui {

class ImportTeamsDialog : public QDialog {
    Q_OBJECT
public:
    // `singleTeamSlot`: the open slot to fill; 0 for the lowest open slots.
    ImportTeamsDialog(core::Session& session, int singleTeamSlot, QWidget* parent = nullptr);

    void onActivated();
    // Lists the active teams of `folder`.
    void FillTeamList(const std::filesystem::path& folder);
    void onSelectAllClicked();
    void onClearClicked();
    void onImportClicked();

    QComboBox* leagueFolderList = nullptr;
    QListWidget* ImportTeamList = nullptr;
    QLabel* SelectTeamsToImportLabel = nullptr;
    QPushButton* SelectAllCommand = nullptr;
    QPushButton* ClearCommand = nullptr;
    QPushButton* IMPORTCommand = nullptr;
    QPushButton* ExitCommand = nullptr;
    std::vector<int> ListTeams;  // the source team of each line
    // After a multi-team import: the move window so the user can place the teams.
    std::function<void()> OpenMoveWindow;

private:
    core::Session& session_;
    int singleTeamSlot_ = 0;
    std::filesystem::path source_;
};

}  // namespace tools::ui
