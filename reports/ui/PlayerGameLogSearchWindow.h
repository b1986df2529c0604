#pragma once
// Form name: HKPLAYERGAMELOGS (its objectName).
// "Box Search: Players": single-game player lines of the season's stored box scores that reach
// the chosen minimums, for all teams or one team and one of its players; the list prints as a
// fixed-width report and a double-click shows the row's box score. Reads the league's files only.
#include <QDialog>
#include <array>
#include <vector>

#include "core/Session.h"
#include "reports/GameLogs.h"
#include "reports/ui/GameLogGrid.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

namespace platform::qt {
class GridView;
}

namespace reports::ui {

class PlayerGameLogSearchWindow : public QDialog {
    Q_OBJECT
public:
    PlayerGameLogSearchWindow(core::Session& session, GameLogsHooks hooks, QWidget* parent = nullptr);
    ~PlayerGameLogSearchWindow() override;

    // Every showing: the played games read again, "All Teams" and "All Players" chosen.
    void onActivated();
    void onTeamListClicked(int entry);
    void onPlayerListClicked(int entry);
    void onRefreshClicked();      // "&Refresh": the search
    void onClearFilterClicked();  // "&Clear Filter"
    void onViewPrintClicked();    // "View/Print"
    void onExitClicked();         // "E&xit"
    void onGridDoubleClicked(int row);

    QComboBox* TeamList = nullptr;
    QComboBox* PlayerList = nullptr;
    QComboBox* MaxGAList = nullptr;
    // GText, AstText, PTSText, PPGoalsText, SogText, PimText, HitText, BkSText, TkAText, GvAText,
    // GaText, SaveText: in the order of reports::PlayerLogBox.
    std::array<QLineEdit*, kPlayerLogBoxCount> MinimumText{};
    QPushButton* refreshButton = nullptr;
    QPushButton* clearFilterButton = nullptr;
    QPushButton* viewPrintButton = nullptr;
    QPushButton* exitButton = nullptr;
    platform::qt::GridView* Grid = nullptr;

    const std::vector<int>& RowGames() const { return rowGames_; }
    int TeamFilter() const { return teamFilter_; }
    int PlayerFilter() const { return playerFilter_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    core::Session& session_;
    GameLogsHooks hooks_;
    std::vector<core::GameRecord> played_;
    std::vector<int> teamNumbers_;
    std::vector<int> playerNumbers_;  // behind PlayerList entries 1 up
    std::vector<int> rowGames_;       // behind grid data rows 1 up
    std::vector<GameLogRow> rows_;
    int teamFilter_ = 0;
    int playerFilter_ = 0;
};

}  // namespace reports::ui
