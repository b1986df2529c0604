#pragma once
// The save-as window of the viewer's text and HTML saves: a folder list, the files of the folder
// that carry the extension, and a name box. It opens on the league folder.
#include <QDialog>
#include <filesystem>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace reports {

class HkZorinSaveFile : public QDialog {
    Q_OBJECT
public:
    // `extension` is ".txt" or ".htm".
    HkZorinSaveFile(const std::filesystem::path& startFolder, const std::string& extension,
                    QWidget* parent = nullptr);

    // The chosen folder and the typed name with the extension; SaveFileName stays empty after
    // Cancel or when the window is closed otherwise.
    std::filesystem::path SaveFileFolder;
    std::string SaveFileName;  // UTF-8

    // Handlers (the controls call them; tests drive them).
    void ShowFolder(const std::filesystem::path& folder);
    void Dir1_DoubleClick(int row);  // opens the folder of that row ("..", or a subfolder)
    void File1_Click(int row);       // the file's name less its extension into the name box
    void SaveCommand_Click();
    void CancelCommand_Click();

    QListWidget* Dir1 = nullptr;
    QListWidget* File1 = nullptr;
    QLineEdit* FileNameText = nullptr;
    QLabel* FileNameExtLabel = nullptr;
    QLabel* FolderLabel = nullptr;
    QPushButton* SaveCommand = nullptr;
    QPushButton* CancelCommand = nullptr;

private:
    std::string extension_;
};

}  // namespace reports
