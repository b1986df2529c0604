#pragma once
// Form name: HKZIPLEAGUEFILES (its objectName).
// "Zip League Files": packs chosen files of the active league, with the box scores and films of
// chosen played games, into one archive to pass on.
#include <QDialog>
#include <string>
#include <vector>

#include "core/Session.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace platform::qt {
class FolderPicker;
}

namespace tools::ui {

class ZipLeagueDialog : public QDialog {
    Q_OBJECT
public:
    explicit ZipLeagueDialog(core::Session& session, QWidget* parent = nullptr);

    // Every showing: the name from the league folder (dated when chosen), the list at the league
    // folder, the played games read and all of them chosen.
    void onActivated();
    // Fills the combo and the grid; every game unchosen.
    void DisplayGames();
    // A click on the "Y/N" cell of grid row `row` (1 = newest game) switches it.
    void onGameGridClicked(int row, int column);
    void onSelectMostRecentGamesClicked(int item);
    void SelectAll(bool chosen);
    void onIncludeDateInNameClicked();
    // "Begin &Zip": true when the archive was written.
    bool onBeginZipClicked();

    // The played-game numbers of the chosen rows, newest first.
    std::vector<int> chosenGames() const;

    QLineEdit* zipNameText = nullptr;
    QCheckBox* IncludeDateInName = nullptr;
    platform::qt::FolderPicker* folderPicker = nullptr;
    QLabel* saveFolderLabel = nullptr;
    QCheckBox* PlayerCheck = nullptr;
    QCheckBox* ScheduleCheck = nullptr;
    QCheckBox* CoachesCheck = nullptr;
    QCheckBox* RulesCheck = nullptr;
    QCheckBox* RecordsCheck = nullptr;
    QCheckBox* AddressBookCheck = nullptr;
    QCheckBox* BoxScoreCheck = nullptr;
    QCheckBox* TeamLogosCheck = nullptr;
    QTableWidget* GameGrid = nullptr;
    QComboBox* SelectMostRecentGames = nullptr;
    QPushButton* selectAllButton = nullptr;   // "Select &All"
    QPushButton* selectNoneButton = nullptr;  // "Select &None"
    QPushButton* beginZipButton = nullptr;    // "Begin &Zip"
    QPushButton* cancelButton = nullptr;      // "&Cancel"

private:
    void setRow(int row, bool chosen);
    std::string zipName() const;

    core::Session& session_;
    std::vector<char> selected_;  // [row - 1]
};

}  // namespace tools::ui
