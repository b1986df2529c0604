#pragma once
// Form name: HKTEAMREPORTS (its objectName).
// The team reports window: a team of the league in nine report tabs with real or replayed
// statistics, dressed in its colours, its game list with box scores, a roster list that opens a
// player's card, and the one-team and all-teams reports. Loaded once and afterwards only hidden.
#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/teamload/GameSides.h"
#include "reports/BoxBrowsing.h"
#include "reports/TeamGameList.h"
#include "reports/TeamReportGrid.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace platform::qt {
class GridView;
}

namespace reports::ui {

// How a report of this window reaches the report router.
struct TeamReportRoute {
    std::optional<std::string> OneTeamCity;  // the page is named after the team
    std::optional<StoredBoxGame> BoxGame;    // a box score made from a stored game
    BoxList* boxList = nullptr;              // the list the viewer's arrows step through
    bool NoBoxArrows = false;                // the printed game list offers no stepping
};

struct TeamReportsHooks {
    std::function<void()> SaveSetup;
    // "PVN.txt" is written; shows it by the user's output choice.
    std::function<void(const std::string& reportKind, const TeamReportRoute& route)> Route;
    // Shows a player's card (the card reads him from slot 1 of game side 1).
    std::function<void(const core::PlayerRecord& player)> OpenPlayerCard;
    // Whether a game is being played and, then, the energy of side 1's players in it.
    std::function<bool()> GameInProgress;
    std::function<const SlotFigures*()> Energy;
};

class TeamReportsWindow : public QDialog {
    Q_OBJECT
public:
    TeamReportsWindow(core::Session& session, TeamReportsHooks hooks, QWidget* parent = nullptr);
    ~TeamReportsWindow() override;

    // Every showing: the team list rebuilt, the first team shown.
    void onActivated();
    void onTeamListClicked(int entry);
    void onTabChanged();
    void onRealOptionClicked();
    void onComputerOptionClicked();
    void onGridClicked(int row, int col);
    void onRosterGridClicked(int row);
    void onViewPrintClicked();  // "View/Print": one team or all teams
    void onOkClicked();         // "&Ok"
    void onViewPrintGameScoreClicked();
    void onBoxListDoubleClicked(int entry);

    void DisplayTeam();
    void DisplayScores();

    QListWidget* TeamList = nullptr;
    QTabBar* Tabs = nullptr;
    platform::qt::GridView* Grid = nullptr;
    platform::qt::GridView* RosterGrid = nullptr;
    QListWidget* BoxList = nullptr;
    QLabel* HeaderLabel = nullptr;
    QGroupBox* statisticsFrame = nullptr;
    QRadioButton* RealOption = nullptr;
    QRadioButton* ComputerOption = nullptr;
    QGroupBox* buildReportFrame = nullptr;
    QRadioButton* AllTeamsOption = nullptr;
    QRadioButton* OneTeamOption = nullptr;
    QPushButton* viewPrintButton = nullptr;
    QPushButton* ViewPrintGameScoreCommand = nullptr;
    QPushButton* okButton = nullptr;
    QLabel* LogoImage = nullptr;
    QLabel* LogoLabel = nullptr;
    QLabel* RecordLabel = nullptr;
    QLabel* CoachLabel = nullptr;
    QLabel* TeamLabel = nullptr;
    QLabel* PlayoffModuleLabel = nullptr;

    int CurrentTeam = 0;
    std::vector<int> TeamNumbers;
    int LastSortDirection = 0;  // 0 until the first display after loading
    int SavedBoxIndex = 0;
    bool ReturningFromBox = false;
    TeamReport report;
    TeamGameList games;

protected:
    void showEvent(QShowEvent* event) override;

private:
    int statsKind() const;
    int currentTab() const;
    void loadCurrentTeam();
    void dressTeam();
    void scaleColumns();
    void showGrids();
    TeamReportRoute withPageName(TeamReportRoute route) const;
    void writeAndRoute(const std::vector<std::string>& lines, const std::string& kind,
                       const TeamReportRoute& route);

    core::Session& session_;
    TeamReportsHooks hooks_;
    std::unique_ptr<core::GameSides> sides_;  // the window's own side set: a game's sides stay as they are
    bool filling_ = false;
};

}  // namespace reports::ui
