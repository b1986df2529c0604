#pragma once
// Form name: HKLEAGUEREPORTS (its objectName).
// The league reports window: the listed teams compared in three grids ("General", "Goals",
// "Penalties") with a league line under them, sorted by a heading click and printed, and the
// standings, power rankings and injury reports. Loaded once and afterwards only hidden.
#include <QDialog>
#include <array>
#include <functional>
#include <string>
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
    // Writes a finished report into "PVN.txt" and routes it (the main window's report router).
    std::function<void(const ReportText& report)> Route;
};

class LeagueReportsWindow : public QDialog {
    Q_OBJECT
public:
    LeagueReportsWindow(core::Session& session, LeagueReportsHooks hooks, QWidget* parent = nullptr);

    // Runs at every showing (and again after a report window over it closes).
    void Form_Activate();
    void DisplayLeagueLogo();

    void Command1_Click();  // Cancel
    void Command2_Click();  // Standings
    void Command3_Click();  // Power Rankings
    void Command4_Click();  // Refresh
    void Command5_Click();  // View/Print
    void Command6_Click();  // Injuries
    void GeneralOption_Click();
    void SSTab_Click();
    void TeamList_Click(int entry);
    void Grid_Click(int row, int col);

    void DisplayGrid();
    void DisplayGoalsGrid();
    void DisplayPenaltyGrid();

    QTabBar* SSTab = nullptr;
    platform::qt::GridView* Grid = nullptr;
    platform::qt::GridView* TotalGrid = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QRadioButton*, 2> GeneralOption{};  // 0 "Averages", 1 "Totals"
    QComboBox* TeamList = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QLabel* LeagueLogoImage = nullptr;
    QLabel* Label1 = nullptr;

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
