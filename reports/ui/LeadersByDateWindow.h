#pragma once
// Form name: HkLeadersByDate (its objectName).
// "Leaders By Date": the players' totals over a range of season days from the stored box
// scores, for all teams or one, in a skater grid and a goalie grid, and printed with a chosen
// number of leaders.
#include <QDialog>
#include <vector>

#include "core/Session.h"
#include "reports/LeadersByDate.h"
#include "reports/ui/GameLogGrid.h"

class QComboBox;
class QPushButton;
class QShowEvent;

namespace platform::qt {
class GridView;
}

namespace reports::ui {

class LeadersByDateWindow : public QDialog {
    Q_OBJECT
public:
    LeadersByDateWindow(core::Session& session, GameLogsHooks hooks, QWidget* parent = nullptr);
    ~LeadersByDateWindow() override;

    void onActivated();
    void onRefreshClicked();
    void onSkaterGridClicked(int row, int col);
    void onGoalieGridClicked(int row, int col);
    void onViewPrintDiskClicked();
    void onExitClicked();

    QComboBox* FirstMonthList = nullptr;
    QComboBox* FirstDayList = nullptr;
    QComboBox* LastMonthList = nullptr;
    QComboBox* LastDayList = nullptr;
    QComboBox* LeagueList = nullptr;
    QComboBox* SkaterMinimumList = nullptr;
    QComboBox* GoalieMinimumList = nullptr;
    QComboBox* ViewMaxList = nullptr;
    QPushButton* ViewPrintDiskCommand = nullptr;
    QPushButton* RefreshCommand = nullptr;
    QPushButton* ExitCommand = nullptr;
    platform::qt::GridView* SkaterGrid = nullptr;
    platform::qt::GridView* GoalieGrid = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showGrid(platform::qt::GridView& view, const platform::Grid& model);

    core::Session& session_;
    GameLogsHooks hooks_;
    std::vector<int> teamNumbers_;
    int goalieSortDirection_ = 2;  // 1 ascending, 2 descending: the last goalie sort
};

}  // namespace reports::ui
