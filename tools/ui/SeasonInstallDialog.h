#pragma once
// Form name: HKINSTALLFORM (its objectName).
// "Pelvane Hockey Season Installation": unpacks a season package (a ZIP of league files) into a
// new folder inside the seasons folder and makes it the active league.
#include <QDialog>
#include <functional>
#include <string>

#include "core/Session.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressDialog;
class QPushButton;

namespace platform::qt {
class FolderPicker;
}

namespace tools::ui {

class SeasonInstallDialog : public QDialog {
    Q_OBJECT
public:
    // `onActivate` runs at every showing (the main window marks its opening screen for a rebuild
    // and no game as in progress).
    SeasonInstallDialog(core::Session& session, std::function<void()> onActivate = {},
                        QWidget* parent = nullptr);

    // Every showing: the list goes to the program folder, the folder name is emptied.
    void onActivated();
    // Rebuilds ZipFileList from the list's folder.
    void BuildZipFileList();
    // A package chosen in the list: its name, cleaned, is the new folder's name.
    void onZipFileListClicked(int row);
    // "Begin Installation": true when the package was installed and became the active league.
    bool onBeginInstallationClicked();

    platform::qt::FolderPicker* folderPicker = nullptr;
    QListWidget* ZipFileList = nullptr;
    QLineEdit* NewFolderText = nullptr;
    QLabel* GameDirLabel = nullptr;
    QCheckBox* ZipDisplayAllZipFilesCheck = nullptr;
    QCheckBox* RemoveDateSuffixWhenInstallingCheck = nullptr;
    QPushButton* beginInstallationButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* LookInGameCommand = nullptr;
    QPushButton* LookInDownloadsFolderCommand = nullptr;
    QPushButton* LookInSeasonFolderCommand = nullptr;
    // Shown while a package is unpacked: files done of the files to unpack.
    QProgressDialog* installProgress = nullptr;

private:
    void onNewFolderTextChanged();
    void onFolderChanged();
    bool removeDateSuffix() const;

    core::Session& session_;
    std::function<void()> onActivate_;
};

}  // namespace tools::ui
