#pragma once
// "Export To CSV File": a window that writes a grid of text to a comma-separated file. The
// window that exports fills Grid (texts and column widths, 0 for a hidden column) and shows it.
#include <QDialog>
#include <filesystem>

#include "platform/Grid.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace reports {

class HkCsv : public QDialog {
    Q_OBJECT
public:
    // Opens on the league folder.
    explicit HkCsv(const std::filesystem::path& leagueFolder, QWidget* parent = nullptr);

    platform::Grid Grid;  // never shown; the caller copies its grid here

    void ShowFolder(const std::filesystem::path& folder);
    void Dir1_DoubleClick(int row);
    void File1_Click(int row);  // the file's name less ".csv" into the name box
    // Writes the file, asking before replacing one that is not empty; the window stays open after
    // a refusal, a bad name or a failed write (which is reported).
    void SaveCommand_Click();
    void CancelCommand_Click();

    std::filesystem::path Folder;
    QListWidget* Dir1 = nullptr;
    QListWidget* File1 = nullptr;
    QLineEdit* FileNameText = nullptr;
    QLabel* FileNameExtLabel = nullptr;
    QLabel* FolderLabel = nullptr;
    QPushButton* SaveCommand = nullptr;
    QPushButton* CancelCommand = nullptr;
};

}  // namespace reports
