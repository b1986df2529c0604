#pragma once
// The box search window the player and team searches are built on: the team list, the row of
// Refresh, Clear Filter, View/Print and Exit, the result grid with its double-click to the box
// score, and the played games read again on every showing. Each search adds its own filter
// boxes and runs its own search.
#include <QDialog>
#include <QSize>
#include <vector>

#include "core/Session.h"
#include "reports/GameLogs.h"
#include "reports/ui/GameLogGrid.h"

class QComboBox;
class QHBoxLayout;
class QPushButton;
class QShowEvent;

namespace platform::qt {
class GridView;
}

namespace reports::ui {

class GameLogSearchWindow : public QDialog {
    Q_OBJECT
public:
    ~GameLogSearchWindow() override;

    // Every showing: the played games read again, "All Teams" chosen.
    void onActivated();
    void onTeamListClicked(int entry);
    virtual void onRefreshClicked() = 0;      // "&Refresh": the search
    virtual void onClearFilterClicked() = 0;  // "&Clear Filter"
    virtual void onViewPrintClicked() = 0;    // "View/Print"
    void onExitClicked();                     // "E&xit"
    void onGridDoubleClicked(int row);

    QComboBox* TeamList = nullptr;
    QPushButton* refreshButton = nullptr;
    QPushButton* clearFilterButton = nullptr;
    QPushButton* viewPrintButton = nullptr;
    QPushButton* exitButton = nullptr;
    platform::qt::GridView* Grid = nullptr;

    const std::vector<int>& RowGames() const { return rowGames_; }
    int TeamFilter() const { return teamFilter_; }

protected:
    // Makes the team list; the search makes its own choices and filter boxes after it, then
    // calls finishLayout.
    GameLogSearchWindow(core::Session& session, GameLogsHooks hooks, const char* objectName,
                        const char* title, std::vector<GameLogColumn> columns, QWidget* parent);
    // The choices row (the team list first), the filter frame, the buttons, the grid and its hint.
    // `scaleByScreenWidth`: the design size is for a screen 18270 twips wide and follows the
    // screen's width; otherwise it is kept (shrunk only to fit a small screen).
    void finishLayout(QHBoxLayout* choices, QWidget* filterFrame, const char* viewPrintCaption,
                      QSize designSize, bool scaleByScreenWidth);
    // The team chosen has changed (teamFilter_ is set).
    virtual void teamChosen() {}
    // The found rows into the grid, kept for the printout and the double-click.
    void showRows(std::vector<GameLogRow> rows);
    void showEvent(QShowEvent* event) override;
    // After a modal report or box score: the activation runs again.
    void reactivateAfterReport();

    core::Session& session_;
    GameLogsHooks hooks_;
    const std::vector<GameLogColumn> columns_;
    std::vector<core::GameRecord> played_;
    std::vector<int> teamNumbers_;
    std::vector<int> rowGames_;  // behind grid data rows 1 up
    std::vector<GameLogRow> rows_;
    int teamFilter_ = 0;
};

}  // namespace reports::ui
