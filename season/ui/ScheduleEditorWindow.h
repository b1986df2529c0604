#pragma once
// Form name: HKSCHEDULE (its objectName).
// "Pelvane Hockey Schedule": the league schedule one day at a time, one team's whole schedule,
// adding and editing games, coach flags, the schedule files, the shuffle and the generator.
#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "core/Session.h"
#include "season/ui/SeasonWindowHooks.h"

class QAction;
class QCalendarWidget;
class QComboBox;
class QLabel;
class QListWidget;
class QMenuBar;
class QPushButton;

namespace platform::qt {
class GridView;
}

namespace season::ui {

class ScheduleEditorWindow : public QDialog {
    Q_OBJECT
public:
    ScheduleEditorWindow(core::Session& session, SeasonWindowHooks hooks, QWidget* parent = nullptr);

    // The window's activation: runs before it is shown and after each modal child closes.
    void onActivated();
    void UpdateScheduleLists();
    void BuildTeamLists();
    void DisplaySked();

    // Handlers (the controls call them; tests drive them).
    void onScheduleFileListClicked(int row);
    void onSkedTeamListClicked(int row);
    void onFavoriteTeamListClicked(int row);
    void onAddGameClicked();  // "&Add Game"
    void onGridDoubleClicked(int row, int col);
    void onBoxListDoubleClicked(int row);
    void MonthView_DateClick(int month, int day, int year);
    void onSetAllComputerClicked();
    void onSetAllHumanClicked();
    void onPrintClicked();
    void onPrintScheduleClicked();
    void onSaveClicked();
    void onCancelClicked();
    void onShuffleCurrentScheduleMENUClicked();
    void onEraseScheduleClicked();
    void onEditScheduleNameChosen();
    void onCreateNewBlankScheduleChosen();
    void onComputerGenerateScheduleClicked();
    void onImportCsvScheduleChosen();
    void onExportCSVScheduleChosen();

    // State.
    int ShownMonth = 0;  // the day in the grid, as a calendar month
    int ShownDay = 0;
    int CurrentTeam = 0;
    int CurrentGameIndex = 0;
    std::vector<int> ListTeamNumbers;    // list row r shows team ListTeamNumbers[r]
    std::vector<int> ScheduleListTeams;  // handed to the single-game editor
    std::vector<int> GridRowGames;       // grid row r (from 1) at [r - 1]
    std::vector<int> BoxListGames;       // team list row r at [r]
    bool SkipActivateSchedule = false;
    ModalRunner runModal = execModal();

    // Controls.
    QComboBox* ScheduleFileList = nullptr;
    QLabel* ScheduleFileLabel = nullptr;
    QComboBox* FavoriteTeamList = nullptr;
    QPushButton* PrintCommand = nullptr;
    QListWidget* BoxList = nullptr;
    QComboBox* SkedTeamList = nullptr;
    QLabel* teamScheduleLabel = nullptr;
    QPushButton* addGameButton = nullptr;
    std::array<QListWidget*, 3> TEAMList{};  // [1] visitor, [2] home
    platform::qt::GridView* Grid = nullptr;
    QCalendarWidget* MonthView = nullptr;
    QLabel* ClickToEditLabel = nullptr;
    QPushButton* SAVECommand = nullptr;
    QPushButton* CANCELCOMMAND = nullptr;
    QMenuBar* MenuBar = nullptr;
    QAction* ERASESCHEDULE = nullptr;
    QAction* EditScheduleNameMenu = nullptr;
    QAction* CreateNewBlankScheduleMenu = nullptr;
    QAction* ShuffleCurrentScheduleMENU = nullptr;
    QAction* COMPUTERGENERATESCHEDULE = nullptr;
    QAction* PRINTSCHEDULE = nullptr;
    QAction* ImportCsvScheduleMenu = nullptr;
    QAction* ExportCSVScheduleMenu = nullptr;
    QAction* SETALLCOMPUTER = nullptr;
    QAction* SETALLHUMAN = nullptr;

protected:
    // The grid's columns keep their shares of its width, as the window's resizer did.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool loadSchedule();
    bool saveSchedule();
    void reloadRules();
    void showBox(int game);
    void moveCalendar(int month, int day);

    core::Session& session_;
    SeasonWindowHooks hooks_;
    bool settingCalendar_ = false;
};

}  // namespace season::ui
