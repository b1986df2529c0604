#pragma once
// Form name: HKLEAGUEREPORTS (its objectName).
// The league reports window: the listed teams compared in three grids ("General", "Goals",
// "Penalties") with a league line under them, sorted by a heading click and printed, and the
// standings, power rankings and injury reports. Loaded once and afterwards only hidden.
#include <QColor>
#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Session.h"
#include "reports/ComparisonGrids.h"
#include "reports/ReportWriter.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace platform::qt {
class GridView;
}

namespace reports::ui {

struct LeagueReportsHooks {
    std::function<void()> SaveSetup;
    // Re-reads the setup record and the league rules; an unsaved team choice reverts to the stored one.
    std::function<void()> LoadSetup;
    // Re-reads the team records and game plans from the league files.
    std::function<void()> ReloadTeams;
    // The back and fore colours of the main window's season label, which the title and the grid's
    // headings take over.
    std::function<std::pair<QColor, QColor>()> LabelColours;
    // Writes a finished report into "PVN.txt" and routes it (the main window's report router).
    std::function<void(const ReportText& report)> Route;
};

class LeagueReportsWindow : public QDialog {
    Q_OBJECT
public:
    LeagueReportsWindow(core::Session& session, LeagueReportsHooks hooks, QWidget* parent = nullptr);

    // Runs at every showing (and again after a report window over it closes).
    void onActivated();
    void DisplayLeagueLogo();

    void onCancelClicked();         // Cancel
    void onStandingsClicked();      // Standings
    void onPowerRankingsClicked();  // Power Rankings
    void onRefreshClicked();        // Refresh
    void onViewPrintClicked();      // View/Print
    void onInjuriesClicked();       // Injuries
    void onGeneralOptionClicked();
    void onTabChanged();
    void onTeamListClicked(int entry);
    void onGridClicked(int row, int col);

    void DisplayGrid();
    void DisplayGoalsGrid();
    void DisplayPenaltyGrid();

    QTabBar* SSTab = nullptr;
    platform::qt::GridView* Grid = nullptr;
    platform::qt::GridView* TotalGrid = nullptr;
    QGroupBox* teamsFrame = nullptr;
    QGroupBox* generalReportFrame = nullptr;
    std::array<QRadioButton*, 2> GeneralOption{};  // 0 "Averages", 1 "Totals"
    QComboBox* TeamList = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* standingsButton = nullptr;
    QPushButton* powerRankingsButton = nullptr;
    QPushButton* refreshButton = nullptr;
    QPushButton* viewPrintButton = nullptr;
    QPushButton* injuriesButton = nullptr;
    QLabel* LeagueLogoImage = nullptr;
    QLabel* leagueNameLabel = nullptr;

    std::vector<bool> SelectedTeams;
    int LayoutWidth = 0;  // the designed width, in pixels
    int LastSortColumn = -1;
    bool LastSortAscending = false;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuildGrid();
    void showGrid(const ComparisonGrid& built);
    void route(const ReportText& report);

    core::Session& session_;
    LeagueReportsHooks hooks_;
    int sortClicks_ = 0;
    bool filling_ = false;
};

}  // namespace reports::ui
