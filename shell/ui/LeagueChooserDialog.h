#pragma once
// Form name: HKSETUPFORM (its objectName).
// "Active Season Folder Selection": the user picks the data root and the active league, either
// a folder under the data root's Seasons folder (then Save) or one of the recent leagues
// (double-click). Every change of league goes through the league switch and reloads the
// league. Opened modally from the main window (and after start-up when it is the chosen
// opening window); the opener runs Open(), which fills the window and shows it.
#include <QDialog>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/Session.h"
#include "shell/StartUp.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace shell {

class LeagueChooserDialog : public QDialog {
    Q_OBJECT
public:
    // `openInstallForm` shows the season installation dialog modally; without one the button
    // says that it is not available.
    LeagueChooserDialog(core::Session& session, MainMenuState& state, QWidget* parent = nullptr,
                        std::function<void()> openInstallForm = {});

    // onActivated, then the window modally until it hides itself.
    void Open();

    // --- events ---
    void onActivated();
    void onDataRootChanged();
    void onFolderChanged();
    void onOpeningCheckClicked();
    void onRecentListDoubleClicked();
    void onSaveClicked();
    void onCancelClicked();
    void onInstallSeasonClicked();
    // Hides the window.
    void EXITSETUP();

    // --- controls ---
    QLabel* dataDriveLabel = nullptr;
    QComboBox* dataRootList = nullptr;  // the data root: the one in use and the program's default
    QLabel* changeFolderLabel = nullptr;
    QListWidget* folderList = nullptr;  // the Seasons folder itself, then its league folders
    QLabel* PLAYERDIRLABEL = nullptr;
    QLabel* currentFolderLabel = nullptr;
    QLabel* PlayerDirLabel2 = nullptr;
    QLabel* recentFoldersLabel = nullptr;
    QListWidget* RecentList = nullptr;
    QCheckBox* OpeningCheck = nullptr;
    QPushButton* SAVECOMMAND = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* InstallSeasonCommand = nullptr;

protected:
    // onCloseRequested: the close box.
    void closeEvent(QCloseEvent* event) override;

private:
    void onOpened();
    // Shows the folders of `seasonsFolder` when it differs from what the list shows.
    void setDir1Path(const std::string& seasonsFolder);
    void setDataRoot(const std::filesystem::path& dataRoot);
    void showNotes(const std::vector<std::string>& notes);

    core::Session& session_;
    MainMenuState& state_;
    std::function<void()> openInstallForm_;
    std::string dir1Path_;
    std::filesystem::path drive1Value_;
};

}  // namespace shell
