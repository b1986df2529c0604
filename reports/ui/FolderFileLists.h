#pragma once
// The folder and file lists with a name box that both save windows (report saves and CSV export)
// are built from: the chosen folder's subfolders, its files carrying the extension, the name.
#include <QDialog>
#include <QString>
#include <filesystem>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace reports {

struct FolderFileControls {
    QLabel* FolderLabel = nullptr;
    QListWidget* folderList = nullptr;  // ".." and the subfolders
    QListWidget* fileList = nullptr;    // files whose names contain the extension, in any case
    QLineEdit* FileNameText = nullptr;
    QLabel* FileNameExtLabel = nullptr;
    QPushButton* SaveCommand = nullptr;
    QPushButton* CancelCommand = nullptr;
};

// Creates and lays out the controls in `window`.
FolderFileControls CreateFolderFileControls(QDialog* window, const std::string& extension);
// Shows `folder` in the lists.
void ListFolder(const FolderFileControls& c, const std::filesystem::path& folder,
                const std::string& extension);
// The folder a double-click on row `row` of the folder list opens; empty for no row.
std::filesystem::path FolderOfRow(const FolderFileControls& c, const std::filesystem::path& current, int row);
// The name a click on row `row` of the file list puts into the name box: less its last four
// characters (the extension); empty for no row.
QString NameOfFileRow(const FolderFileControls& c, int row);

// A save window over those controls: it shows a folder, opens subfolders on a double-click and
// takes a clicked file's name; what Save and Cancel do is the window's own.
class FolderFileWindow : public QDialog {
public:
    FolderFileWindow(const std::string& extension, QWidget* parent);

    void ShowFolder(const std::filesystem::path& folder);
    void onFolderDoubleClicked(int row);
    void onFileClicked(int row);
    virtual void onSaveClicked() = 0;
    virtual void onCancelClicked() = 0;

    std::filesystem::path Folder;  // the folder shown
    FolderFileControls controls;
    QListWidget* const folderList;
    QListWidget* const fileList;
    QLineEdit* const FileNameText;

protected:
    // Called with each folder shown.
    virtual void FolderShown(const std::filesystem::path&) {}
    std::string extension_;
};

}  // namespace reports
