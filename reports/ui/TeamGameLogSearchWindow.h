#pragma once
// Form name: HKTeamGameLogs (its objectName).
// "Box Search: Teams": team games of the season that reach the chosen minimums and maximums, on
// one team's own figures or on both teams' totals, for all teams or one; the list prints as a
// fixed-width report and a double-click shows the row's box score. Reads the league's files only.
#include <QDialog>
#include <array>
#include <vector>

#include "core/Session.h"
#include "reports/GameLogs.h"
#include "reports/ui/GameLogGrid.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QShowEvent;

namespace platform::qt {
class GridView;
}

namespace reports::ui {

class TeamGameLogSearchWindow : public QDialog {
    Q_OBJECT
public:
    TeamGameLogSearchWindow(core::Session& session, GameLogsHooks hooks, QWidget* parent = nullptr);
    ~TeamGameLogSearchWindow() override;

    // Every showing: the played games read again, "All Teams" chosen.
    void onActivated();
    void onTeamListClicked(int entry);
    void onRefreshClicked();      // "&Refresh": the search
    void onClearFilterClicked();  // "&Clear Filter"
    void onViewPrintClicked();    // "View/Print/Disk"
    void onExitClicked();         // "E&xit"
    void onGridDoubleClicked(int row);

    QComboBox* TeamList = nullptr;
    // "One Team" and "Both Teams" rows, in the order of reports::TeamLogBox (the last the maximum).
    std::array<QLineEdit*, kTeamLogBoxCount> OneTeamText{};
    std::array<QLineEdit*, kTeamLogBoxCount> BothTeamsText{};
    QPushButton* refreshButton = nullptr;
    QPushButton* clearFilterButton = nullptr;
    QPushButton* viewPrintButton = nullptr;
    QPushButton* exitButton = nullptr;
    platform::qt::GridView* Grid = nullptr;

    const std::vector<int>& RowGames() const { return rowGames_; }
    int TeamFilter() const { return teamFilter_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    core::Session& session_;
    GameLogsHooks hooks_;
    std::vector<core::GameRecord> played_;
    std::vector<int> teamNumbers_;
    std::vector<int> rowGames_;
    std::vector<GameLogRow> rows_;
    int teamFilter_ = 0;
};

}  // namespace reports::ui
