#pragma once
// Form name: HkRosters2021 (its objectName).
// "Team Rosters": the league organiser. The league's team slots as a board of divisions (a left
// click opens a team's roster, a right click the slot menu), the Teams, League and Players menus,
// the buttons to the league's other windows, the league and page controls and the recent
// leagues. Modal; the board is rebuilt at every activation.
#include <QDialog>
#include <QRect>
#include <QSize>
#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "core/Session.h"
#include "core/records/AddressBook.h"
#include "platform/qt/LabelCanvas.h"
#include "tools/organiser/OrganiserBoard.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QAction;

namespace tools::ui {

// The main window's windows the organiser opens.
enum class OrganiserWindow {
    LeagueTools,
    LeagueRules,
    Roster,
    TeamEditor,
    BlankLeague,
    NewDraftLeague,
    PlayerDatabase,
    Leaders,
    DraftRoom,
    ScheduleEditor
};
// The main window's commands the organiser runs.
enum class OrganiserCommand { Database, ExhibitionGame, ScheduledLeagueGame };

// What the organiser reaches above its own folder; the shell sets them. A hook left empty
// makes its item say the window is not available.
struct OrganiserHooks {
    // The roster window on a team, with the hockey cards connected.
    std::function<void(int team)> OpenRoster;
    // Opens a window of the main window's command table; false (and "not available") without one.
    std::function<bool(OrganiserWindow window, const std::string& caption)> OpenWindow;
    // Runs a main-window command; false when it has no handler.
    std::function<bool(OrganiserCommand command)> Run;
    // Fills the leader boards before the leaders window opens.
    std::function<void()> FillLeaderBoards;
    // Writes the setup record.
    std::function<void()> SaveSetup;
    // The teams or the league changed: the opening screen refreshes its news.
    std::function<void()> LeagueChanged;
};

// The organiser takes 95% of the screen's height, as wide as its designed proportions make it
// (never wider than the screen).
inline constexpr double kOrganiserHeightShare = 0.95;
inline constexpr int kOrganiserDesignedWidth = 1100;
inline constexpr int kOrganiserDesignedHeight = 700;
QSize OrganiserWindowSize(QSize designed, const QRect& area);
QSize OrganiserWindowSize(QSize designed);

inline constexpr const char* kOrganiserTip =
    "You can right-click a team or blank team slot to open, create, delete, import, or move a team.";

class LeagueOrganiserWindow : public QDialog {
    Q_OBJECT
public:
    LeagueOrganiserWindow(core::Session& session, OrganiserHooks hooks, QWidget* parent = nullptr);

    // Every time the window is shown: the opening choice, the board, the once-per-edition tip.
    void onActivated();
    void BuildTeamList();
    // Both league logo pictures beside the league name, or neither when the logo cannot be shown.
    void DisplayLeagueLogo();
    // A press on board slot `index` (1..): left opens the roster, right the slot menu at `at`.
    void onTeamLabelPressed(int index, Qt::MouseButton button, const QPoint& at = {});
    void OpenRoster();

    void onSingleTeamOpenClicked();
    void onSingleTeamCreateClicked();
    void onSingleTeamImportClicked();
    void onSingleTeamMoveClicked();
    void onSingleTeamDeleteClicked();

    void onModifyTeamsChosen();
    void onCreateNewTeamsChosen();
    void onImportTeamsChosen();
    void onMoveTeamsChosen();
    void onDeleteTeamsChosen();
    void onCreateNewBlankLeagueClicked();
    void onCreateNewDraftLeagueChosen();
    void onDatabaseChosen();
    void onLeadersChosen();
    void onFreeAgentsChosen();
    void onReleaseAllPlayersChosen();
    void onExhibitionClicked();
    void onPlayClicked();
    void onScheduleClicked();
    void onDivisionClicked(int index);  // 1 "<", 2 ">"
    // Heading `index` (division 1..24) changed: the division takes its name from it in memory.
    void onDivLabelChanged(int index);
    void onRecentListClicked(int index);
    void onExitClicked();  // "Exit"

    int CurrentTeam = 0;
    int DivisionPage = 1;
    const OrganiserBoard& Board() const { return board_; }

    QMenuBar* MenuBar = nullptr;
    QMenu* SingleTeamMenu = nullptr;
    platform::qt::LabelCanvas* TeamBoard = nullptr;
    QLineEdit* MainLeagueNameText = nullptr;
    std::array<QLabel*, 2> LeagueLogoImage{};
    // The editable division headings over the board, [d] heading division d (1..24).
    std::array<QLineEdit*, kBoardDivisions + 1> DivLabel{};
    QCheckBox* DisplayOpenSlotsCheck = nullptr;
    QCheckBox* OpeningCheck = nullptr;
    QComboBox* RecentList = nullptr;
    QGroupBox* DivisionSetFrame = nullptr;
    std::array<QPushButton*, 3> DivisionCommand{};  // [1] "<", [2] ">"
    QPushButton* ExhibitionCommand = nullptr;
    QPushButton* PlayCommand = nullptr;
    QPushButton* ScheduleCommand = nullptr;
    QPushButton* LeagueResetCommand = nullptr;
    QPushButton* RulesCommand = nullptr;
    QPushButton* FreeAgentsCommand = nullptr;
    QPushButton* ExitCommand = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool openWindow(OrganiserWindow window, const std::string& caption);
    void teamsChanged();
    void saveRules();
    void buildMenus();
    void loadAddressBook();
    void reportAddressBookFailure();
    void placeHeadings(const BoardGeometry& geometry);

    core::Session& session_;
    OrganiserHooks hooks_;
    OrganiserBoard board_;
    std::vector<int> slotTeams_;
    QHBoxLayout* nameRow_ = nullptr;
    bool loading_ = false;
    // The league's address book as the last activation or build read it, written back on "Exit"
    // to the folder it came from; a book that could not be read is never written over.
    core::AddressBookRecord addressBook_;
    std::filesystem::path addressBookFolder_;
    std::string addressBookError_;
};

}  // namespace tools::ui
