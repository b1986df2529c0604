#pragma once
// Form name: HKImportPlayer (its objectName).
// Importing players from another league folder into the roster's team. The other league is only
// read: its teams and players are read from their files, never through the league in memory,
// so the active league's folder and tables stay as they are.
#include <QDialog>
#include <filesystem>
#include <vector>

#include "core/teamload/TeamLoad.h"
#include "team/admin/PlayerAdmin.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace team::ui {

class PlayerImportDialog : public QDialog {
    Q_OBJECT
public:
    PlayerImportDialog(core::TeamLoad& load, QWidget* parent = nullptr);

    // Caption, the folder list at the folder holding the league, and its team list.
    void onActivated();
    // The browsed folder changed: its teams are listed.
    void onFolderChanged(const std::filesystem::path& folder);
    void onTeamListClicked(int row);
    void onSelectAllClicked();
    void onDeselectAllClicked();
    void onImportClicked();
    void onExitClicked();

    QLineEdit* folderText = nullptr;
    QListWidget* FolderList = nullptr;
    QListWidget* TEAMLIST = nullptr;
    QLabel* HeadingLabel = nullptr;
    QListWidget* BatterList = nullptr;
    QPushButton* SelectAllCommand = nullptr;
    QPushButton* DeselectAllCommand = nullptr;
    QPushButton* ImportCommand = nullptr;
    QPushButton* ExitCommand = nullptr;
    std::vector<ImportTeamLine> Teams;
    std::vector<ImportPlayerLine> Players;
    int Imported = 0;  // players placed since the window opened

private:
    core::TeamLoad& load_;
    std::filesystem::path browsed_;
    std::filesystem::path seasons_;  // the folder the folder list lists
};

}  // namespace team::ui
