#pragma once
// Form name: HKPLAYERGAMELOGS (its objectName).
// "Box Search: Players": single-game player lines of the season's stored box scores that reach
// the chosen minimums, for all teams or one team and one of its players; the list prints as a
// fixed-width report and a double-click shows the row's box score. Reads the league's files only.
#include <array>
#include <vector>

#include "reports/ui/GameLogSearchWindow.h"

class QComboBox;
class QLineEdit;

namespace reports::ui {

class PlayerGameLogSearchWindow : public GameLogSearchWindow {
    Q_OBJECT
public:
    PlayerGameLogSearchWindow(core::Session& session, GameLogsHooks hooks, QWidget* parent = nullptr);
    ~PlayerGameLogSearchWindow() override;

    void onPlayerListClicked(int entry);
    void onRefreshClicked() override;
    void onClearFilterClicked() override;
    void onViewPrintClicked() override;

    QComboBox* PlayerList = nullptr;
    QComboBox* MaxGAList = nullptr;
    // GText, AstText, PTSText, PPGoalsText, SogText, PimText, HitText, BkSText, TkAText, GvAText,
    // GaText, SaveText: in the order of reports::PlayerLogBox.
    std::array<QLineEdit*, kPlayerLogBoxCount> MinimumText{};

    int PlayerFilter() const { return playerFilter_; }

private:
    // A team's players, "All Players" first; the list is open only with one team chosen.
    void teamChosen() override;

    std::vector<int> playerNumbers_;  // behind PlayerList entries 1 up
    int playerFilter_ = 0;
};

}  // namespace reports::ui
