#pragma once
// The folder list every folder-choosing tool window shows, with its row of look-in buttons that
// jump the list to one of the usual places (program folder, league folder, data tree, seasons
// folder, Downloads). Each window adds its own buttons and says what a move means to it.
#include <QWidget>
#include <filesystem>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace platform::qt {

// The usual places the look-in buttons jump to.
struct LookInPlaces {
    std::filesystem::path ProgramFolder;
    std::filesystem::path LeagueFolder;
    std::filesystem::path DataTree;       // the hockey data folder of the data root
    std::filesystem::path SeasonsFolder;  // its "Seasons" folder
};

// The user's Downloads folder (the desktop's download location).
std::filesystem::path DownloadsFolder();

class FolderPicker : public QWidget {
    Q_OBJECT
public:
    explicit FolderPicker(QWidget* parent = nullptr);

    // Moves the list to `folder`; a folder that does not exist leaves it where it was (false).
    bool setFolder(const std::filesystem::path& folder);
    const std::filesystem::path& folder() const { return folder_; }
    // The folder highlighted in the list, or the list's folder when none is.
    std::filesystem::path highlighted() const;
    // The Downloads steps: the list moves to `fallback`, then to the Downloads folder when that
    // can be shown (false when the list stayed at the fallback).
    bool lookInDownloads(const std::filesystem::path& fallback);

    // A look-in button below the list; `onClick` runs when it is pressed.
    QPushButton* addButton(const QString& caption, std::function<void()> onClick);
    // Opens a subfolder of the list (row r) as a double-click does; row 0 is the parent.
    void enterRow(int row);

    QLabel* FolderLabel = nullptr;      // the list's folder
    QListWidget* FolderList = nullptr;  // ".." and the subfolders

signals:
    // The list moved to another folder (by code, a button or the user).
    void folderChanged();

private:
    void fill();
    std::filesystem::path folder_;
    QVBoxLayout* buttons_ = nullptr;
};

}  // namespace platform::qt
