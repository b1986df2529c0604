#pragma once
// Form name: HKTeamGameLogs (its objectName).
// "Box Search: Teams": team games of the season that reach the chosen minimums and maximums, on
// one team's own figures or on both teams' totals, for all teams or one; the list prints as a
// fixed-width report and a double-click shows the row's box score. Reads the league's files only.
#include <array>

#include "reports/ui/GameLogSearchWindow.h"

class QLineEdit;

namespace reports::ui {

class TeamGameLogSearchWindow : public GameLogSearchWindow {
    Q_OBJECT
public:
    TeamGameLogSearchWindow(core::Session& session, GameLogsHooks hooks, QWidget* parent = nullptr);
    ~TeamGameLogSearchWindow() override;

    void onRefreshClicked() override;
    void onClearFilterClicked() override;
    void onViewPrintClicked() override;  // "View/Print/Disk"

    // "One Team" and "Both Teams" rows, in the order of reports::TeamLogBox (the last the maximum).
    std::array<QLineEdit*, kTeamLogBoxCount> OneTeamText{};
    std::array<QLineEdit*, kTeamLogBoxCount> BothTeamsText{};
};

}  // namespace reports::ui
