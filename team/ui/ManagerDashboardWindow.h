#pragma once
// Form name: HkGeneralManagerDashboard (its objectName).
// "Coach and General Manager Dashboard": who runs each team (computer or human general manager
// and coach), the coaching and roster tools over a group of teams, and the league's roster and
// dressed-player limits. Handlers are public so tests drive the window as a user would.
#include <QDialog>
#include <array>
#include <functional>
#include <vector>

#include "core/Dice.h"
#include "core/league/League.h"
#include "core/settings/EraTable.h"
#include "core/teamload/GameSides.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace platform::qt {
class GridView;
}

namespace team::ui {

// What the dashboard opens besides itself.
struct DashboardHooks {
    std::function<void(int team)> OpenRoster;  // one team's roster window
    std::function<void()> OpenTeamRosters;     // the team rosters window
    std::function<void()> OpenDraft;           // the draft room
    std::function<void(bool wait)> WaitCursor;
    // The opening screen gathers its news again at its next activation, held no more.
    std::function<void()> NewsRefresh;
};

class ManagerDashboardWindow : public QDialog {
    Q_OBJECT
public:
    ManagerDashboardWindow(core::League& league, const core::EraTable& era, core::Dice& dice,
                           core::GameSides& sides, DashboardHooks hooks, QWidget* parent = nullptr);

    void onActivated();
    void DisplayGeneralManagerDashboardTeams();
    void onTeamGridDoubleClicked(int row, int col);
    void onSetAllGMClicked(bool computer);
    void onSetAllCoachClicked(bool computer);
    void onExecuteCoachingToolsClicked();
    void onExecuteRosterToolsClicked();
    void onRosterLimitFULLlistClicked(int entry);
    void onExitClicked();
    void onRostersClicked();
    void onDraftClicked();

    // The team number of each grid row (rows 0 and 1 hold 0).
    std::vector<int> RowTeams;

    platform::qt::GridView* TeamGrid = nullptr;
    QCheckBox *SetStartStopCheck = nullptr, *DefaultPlayerUsageSettingsCheck = nullptr,
              *DefaultStrategyCheck = nullptr, *LoadLineSetCheck = nullptr, *ClearAlwaysActiveCheck = nullptr,
              *ComputerDepthCheck = nullptr, *ClearDepthCheck = nullptr, *ComputerLinesCheck = nullptr,
              *ClearLinesCheck = nullptr;
    QCheckBox *SetAllRostersToLeagueLimitCheck = nullptr, *ReduceRostersToFULLimitCheck = nullptr;
    QComboBox *ApplyCoachingToolsList = nullptr, *ApplyRosterToolsList = nullptr;
    QComboBox *SkaterLimitList = nullptr, *GoalieLimitList = nullptr, *RosterLimitFULLlist = nullptr;
    QPushButton *ExecuteCoachingToolsCommand = nullptr, *ExecuteRosterToolsCommand = nullptr;
    QPushButton *RostersCommand = nullptr, *DraftCommand = nullptr, *ExitCommand = nullptr;

private:
    std::vector<QCheckBox*> toolChecks() const;
    void saveLimits(bool all);
    void report(const std::string& error);
    void waitCursor(bool wait);
    core::League& league_;
    const core::EraTable& era_;
    core::Dice& dice_;
    core::GameSides& sides_;
    DashboardHooks hooks_;
    int gameMonth_ = 0, gameDay_ = 0;
};

}  // namespace team::ui
