#pragma once
// Form name: HkImportCsvSchedule (its objectName).
// "Import CSV Schedule": a CSV file, chosen from a folder's "*.csv" and "*.txt" files, read once
// the user agrees as a stream of month, day, visitor and home fields and, when every game passes,
// made the league's whole schedule (saved in one replacement of the file). The first bad field is
// named and nothing changes.
#include <QDialog>
#include <filesystem>
#include <string>

#include "core/Session.h"

class QListWidget;
class QPushButton;

namespace platform::qt {
class FolderPicker;
}

namespace season::ui {

// Imports the file `name` of `folder` after the question; true when the schedule was replaced
// ("Imported <n> games!" then counts the games saved).
bool ImportCsvScheduleFile(core::Session& session, const std::filesystem::path& folder,
                           const std::string& name, QWidget* parent);

class CsvScheduleImportDialog : public QDialog {
    Q_OBJECT
public:
    CsvScheduleImportDialog(core::Session& session, QWidget* parent = nullptr);

    // Every opening shows the league folder.
    void onActivated();
    // The file list follows the folder list.
    void onFolderChanged();
    // True when the schedule was replaced.
    bool onImportClicked();

    platform::qt::FolderPicker* folderPicker = nullptr;
    QListWidget* fileList = nullptr;
    QPushButton* importButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    core::Session& session_;
};

// Opens the window modally over `parent`.
void ImportCsvSchedule(core::Session& session, QWidget* parent);

}  // namespace season::ui
