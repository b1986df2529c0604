#pragma once
// Form name: HkTeamVsTeam (its objectName).
// "Team vs Team Game Logs": the played games among the chosen teams with the season series after
// each game and a summary per pairing; "View/Print" routes both tables as a fixed-width report and
// a double-click shows the row's stored box score. Reads the schedule and "SCORES" afresh on
// every refresh and writes no league file but the report file.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/teamload/GameSides.h"
#include "reports/TeamVsTeam.h"
#include "reports/ui/GameLogGrid.h"

class QComboBox;
class QListWidget;
class QPushButton;
class QShowEvent;

namespace platform::qt {
class GridView;
}

namespace reports::ui {

struct TeamVsTeamHooks {
    GameLogsHooks Route;
    // The roster screen's team while it is visible, 0 otherwise.
    std::function<int()> RosterTeam;
    // The game being played (its teams preselected, box scores refused); none when unset.
    std::function<const core::GameSides*()> Sides;
};

class TeamVsTeamWindow : public QDialog {
    Q_OBJECT
public:
    TeamVsTeamWindow(core::Session& session, TeamVsTeamHooks hooks, QWidget* parent = nullptr);
    ~TeamVsTeamWindow() override;

    void onActivated();
    void onSelectAllClicked();
    void onClearClicked();
    void onRefreshClicked();
    void onViewPrintClicked();
    void onCloseClicked();
    void onGridDoubleClicked(int row);

    QListWidget* TeamList = nullptr;
    QComboBox* MustIncludeList = nullptr;
    QPushButton* SelectAllCommand = nullptr;
    QPushButton* ClearCommand = nullptr;
    QPushButton* RefreshCommand = nullptr;
    QPushButton* ViewPrintCommand = nullptr;
    QPushButton* CloseCommand = nullptr;
    platform::qt::GridView* Grid = nullptr;
    platform::qt::GridView* SumGrid = nullptr;

    const std::vector<int>& ListedTeams() const { return listedTeams_; }
    const std::vector<std::string>& RowBoxFiles() const { return logs_.rowBoxFiles; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void reactivateAfterReport();
    const core::GameSides* sides() const;
    bool gameInProgress() const;
    void selectTeam(int team);
    void showLogs();

    core::Session& session_;
    TeamVsTeamHooks hooks_;
    std::vector<int> listedTeams_;
    std::vector<core::GameRecord> played_;
    TeamVsTeamLogs logs_;
};

}  // namespace reports::ui
