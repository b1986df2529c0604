#pragma once
// Form name: HKLEADERBOARD (its objectName).
// The leader board: the league's players ranked per tab of statistics in a main list and the
// tab's secondary categories, for all teams or one division, real or replayed season, with one
// team's lines in its colours, and a custom leaders report. No command shows it: the web site
// builder loads it hidden for its leaders page, and that load saves the setup.
#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/league/PlayerTable.h"
#include "reports/LeaderLists.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabBar;

namespace reports::ui {

struct LeaderBoardHooks {
    std::function<void()> SaveSetup;
    std::function<void()> LoadSetup;  // reads the setup and the league rules again
    std::function<void(const std::string& kind)> Route;
    std::function<void()> NewsRefresh;  // the main window rebuilds its opening-screen news
};

class LeaderBoardWindow : public QDialog {
    Q_OBJECT
public:
    // Runs the load step: the board is built for the stored division and kind.
    LeaderBoardWindow(core::Session& session, const core::PlayerTable& players, LeaderBoardHooks hooks,
                      QWidget* parent = nullptr);

    void onActivated();
    void DisplayLeadersByTab();
    void onRefreshClicked();  // Refresh
    void onExitClicked();     // Exit
    void onConferenceListClicked(int entry);
    void onLeaderZlistClicked(int entry);
    void onPrimaryListClicked(int entry);
    void onSecondaryListClicked(int entry);
    void onTabChanged();
    void onSelectAllClicked();     // Select All Categories
    void onClearChoicesClicked();  // Clear Choices
    void onViewClicked();

    // The custom report's lines for the checked groups (what "Build/View Report" writes).
    std::vector<std::string> ViewCommandRoutine();
    // The leaders page's report: every group, the stored counts, the replayed season (stored).
    std::vector<std::string> WebLeadersReport();

    LeaderBoardState board;
    QTabBar* Tabs = nullptr;
    QWidget* LeaderPicture = nullptr;
    std::array<QLabel*, 51> MainLeaderLabel{};
    std::array<QLabel*, 72> SecLabel{};
    QLabel* tabCaptionLabel = nullptr;
    QLabel* columnHeadingLabel = nullptr;
    QGroupBox* divisionFrame = nullptr;
    QComboBox* ConferenceList = nullptr;
    QComboBox* LeaderZlist = nullptr;
    QComboBox* HighlightList = nullptr;
    QPushButton* refreshButton = nullptr;
    QPushButton* exitButton = nullptr;
    QGroupBox* customReportFrame = nullptr;
    std::array<QCheckBox*, kLeaderBoardTabs + 1> LeaderCheck{};  // [1..9]
    QPushButton* selectAllButton = nullptr;
    QPushButton* clearChoicesButton = nullptr;
    QComboBox* PrimaryList = nullptr;
    QComboBox* SecondaryList = nullptr;
    QPushButton* VIEWCommand = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void highlight(QLabel* label, const std::string& code);
    core::SetupRecord& setup();

    core::Session& session_;
    const core::PlayerTable& players_;
    LeaderBoardHooks hooks_;
};

}  // namespace reports::ui
