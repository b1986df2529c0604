#pragma once
// Form name: HkDeleteLeagueFolders (its objectName).
// "Delete League Folder": deletes a league folder below the seasons folder after two questions;
// never the active league.
#include <QDialog>

#include "core/Session.h"

class QPushButton;

namespace platform::qt {
class FolderPicker;
}

namespace tools::ui {

class DeleteLeagueDialog : public QDialog {
    Q_OBJECT
public:
    explicit DeleteLeagueDialog(core::Session& session, QWidget* parent = nullptr);

    // The list opens the seasons folder (every showing).
    void onActivated();
    // "Delete Highlighted Folder" on the list's current folder: true when it was removed.
    bool onDeleteClicked();

    platform::qt::FolderPicker* folderPicker = nullptr;
    QPushButton* DeleteCommand = nullptr;
    QPushButton* ExitCommand = nullptr;

private:
    core::Session& session_;
};

}  // namespace tools::ui
