#pragma once
// Form name: HKDRAFTFORM (its objectName).
// "Pelvane Hockey Draft": the draft room. The free-agent list with its filters, the player panel,
// the team on the clock, the draft mode and pause choices, signing a free agent and the
// round-by-round draft, the draft order and general managers windows, the picks report, the
// list's report and CSV, deleting players.
#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/teamload/TeamLoad.h"
#include "team/draft/DraftPickLoop.h"
#include "team/draft/DraftState.h"
#include "team/draft/FreeAgentList.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class Grid;
}
namespace platform::qt {
class GridView;
}

namespace team::ui {

class DraftRoomWindow;

// What the draft room needs from the windows above it. An empty hook means the service is not
// there in this version.
struct DraftRoomHooks {
    // Writes the lines as the league's report and routes it under the report kind.
    std::function<void(QWidget* parent, const std::string& kind, const std::vector<std::string>& lines)>
        ShowReport;
    // Opens the CSV export window on a grid.
    std::function<void(QWidget* parent, const platform::Grid& grid)> ExportCsv;
    // The player card of a free agent, on a copy of his record.
    std::function<void(QWidget* parent, const core::PlayerRecord& player)> OpenPlayerCard;
    // Writes the program's setup record.
    std::function<void()> SaveSetup;
    // Runs a modal child window (the draft order, the general managers); tests drive it instead.
    std::function<void(QDialog& child)> RunModal;
};

class DraftRoomWindow : public QDialog {
    Q_OBJECT
public:
    // `sides`, `gameMonth` and `gameDay` are the game's: the team on the clock is loaded into side 1.
    DraftRoomWindow(core::Session& session, core::GameSides& sides, int& gameMonth, int& gameDay,
                    DraftRoomHooks hooks, QWidget* parent = nullptr);

    // The draft files in memory with the team on the clock, the pick being made, the chosen
    // and the suggested player and the free agents' values.
    team::draft::DraftState State;
    bool AgentsLoaded = false;
    std::vector<int> DraftTeams;
    team::draft::FreeAgentListState ListState;
    int InitialDraftW = 0;

    core::Session& session() { return session_; }
    core::LeaguePlayers& players() { return session_.league.Players; }

    void onActivated();
    void LoadAgents();
    void DisplayAgents(bool forceRefresh = false);
    void DisplayPlayer();
    // The filters as the frame shows them.
    team::draft::FreeAgentFilters filters() const;
    // Shows the team on the clock in the "On The Clock" frame.
    void showTeamOnClock();

    void onOkClicked();                // Ok
    void onModifyDraftOrderClicked();  // Modify Draft Order
    void onGeneralManagersClicked();   // General Managers
    void onViewClicked();              // View
    void onComputerSuggestClicked();   // Computer Suggest
    void onRefreshClicked();           // Refresh
    void onViewPrintClicked();         // View/Print
    void onCsvClicked();
    void onDeleteClicked();  // Delete
    void onDraftClicked();
    void onContinueClicked();
    void onTeamListClicked(int index);
    void onViewPicksListClicked(int index);
    void onDraftOptionClicked(int k);
    void onPauseOptionClicked(int k);
    void onOpeningCheckClicked();
    void onDeletePartialPlayersClicked();
    void onSetDraftEligibiltyChosen();
    void onGridClicked(int row);
    void onHeaderGridPressed(int col);

    QComboBox* TeamList = nullptr;
    QComboBox* ViewPicksList = nullptr;
    QGroupBox* onTheClockFrame = nullptr;
    QLabel* TeamLabel = nullptr;
    QLabel* PickLabel = nullptr;
    // Names the first filter box whose text the list does not take; empty when all are taken.
    QLabel* FilterRefusalLabel = nullptr;
    QCheckBox* OpeningCheck = nullptr;
    std::array<QRadioButton*, 3> DraftOption{};  // 1..2
    std::array<QRadioButton*, 4> PauseOption{};  // 1..3
    QPushButton *okButton = nullptr, *draftOrderButton = nullptr, *generalManagersButton = nullptr,
                *viewButton = nullptr;
    QPushButton *computerSuggestButton = nullptr, *refreshButton = nullptr, *viewPrintButton = nullptr,
                *deleteButton = nullptr;
    QPushButton *CSVCommand = nullptr, *DraftCommand = nullptr, *ContinueCommand = nullptr;
    platform::qt::GridView* Grid = nullptr;
    platform::qt::GridView* HeaderGrid = nullptr;
    QComboBox *DisplayList = nullptr, *PositionList = nullptr, *MinimumList = nullptr;
    QLineEdit *MaxAgeText = nullptr, *MinOffenseText = nullptr, *MinDefenseText = nullptr;
    QLineEdit *MinGamesText = nullptr, *MinMinutesText = nullptr, *MinMinutesPerGameText = nullptr;
    QLineEdit *SearchText = nullptr, *FirstYearText = nullptr, *LastYearText = nullptr;
    QCheckBox *ComboSearchCheck = nullptr, *SalaryCheck = nullptr;
    QGroupBox* PlayerFrame = nullptr;
    platform::qt::GridView* RatingsGrid = nullptr;

private:
    void buildWindow();
    void filterBoxChanged(team::draft::AgentFilterBox box, QLineEdit* edit, bool rebuild);
    void notAvailable(const char* command);
    void tell(const team::draft::DraftNotice& notice);
    void runModal(QDialog& child);
    void afterLoop(const team::draft::LoopResult& loop);
    core::TeamLoad teamLoad();
    void saveDraftFiles();
    void loadDraftFiles();
    void refreshHeader();

    core::Session& session_;
    DraftRoomHooks hooks_;
    core::GameSides& sides_;
    int& gameMonth_;
    int& gameDay_;
    bool filling_ = false;  // the boxes are being set from the preferences
};

}  // namespace team::ui
