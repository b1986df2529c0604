#pragma once
// Form name: HKRESUMECHOICES (its objectName).
// "Resume Game": the active league's saved games in progress ("*.HAL"); a double-click picks the
// game to resume, and saved games no longer wanted are deleted here.
#include <QDialog>
#include <filesystem>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace tools::ui {

class ResumeGameDialog : public QDialog {
    Q_OBJECT
public:
    ResumeGameDialog(std::filesystem::path leagueFolder, QWidget* parent = nullptr);

    // Rereads the league folder's saved games into gameList.
    void refreshGameList();
    // Double-click on entry `row`: that game is the choice and the window closes.
    void onGameDoubleClicked(int row);
    // "Delete Selected Games" (after "Delete Selected Saved Games?").
    void onDeleteSelectedClicked();
    // "Delete All Saved Games" (after "Clear All Saved Games?"); the window closes.
    void onClearClicked();

    // The chosen saved game's file name; empty when none was chosen.
    const std::string& BoxFileName() const { return boxFileName_; }

    QListWidget* gameList = nullptr;
    QLabel* hintLabel = nullptr;
    QPushButton* deleteSelectedButton = nullptr;
    QPushButton* ClearCommand = nullptr;
    QPushButton* CancelCommand = nullptr;

private:
    void reportFailures(const std::vector<std::string>& failures);

    std::filesystem::path leagueFolder_;
    std::vector<std::string> files_;  // entry i of gameList is file i
    std::string boxFileName_;
};

}  // namespace tools::ui
