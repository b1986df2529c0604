#pragma once
// Form name: HkLeaders2023 (its objectName).
// The leaders window: the league's leaders by category in seven tabs, for the real or the replayed
// season and a division filter, with the leaders' photos, the MVP race, player cards on a double
// click, and the custom leader report. The leader boards are filled once per opening (by the
// caller); every change here only sorts and copies them.
#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/Session.h"
#include "reports/LeaderBoards.h"
#include "reports/LeaderDisplay.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace platform::qt {
class GridView;
}

namespace reports::ui {

struct LeadersHooks {
    std::function<void()> SaveSetup;
    // "PVN.txt" is written; shows it by the user's output choice.
    std::function<void(const std::string& reportKind)> Route;
    std::function<void(const core::PlayerRecord& player)> OpenPlayerCard;
};

class LeadersWindow : public QDialog {
    Q_OBJECT
public:
    // `players` is the player table the boards were filled from (index = player number).
    LeadersWindow(core::Session& session, const core::LeaguePlayers& players, LeaderBoardData& boards,
                  LeadersHooks hooks, QWidget* parent = nullptr);

    void onActivated();
    void DisplayLeaders();
    void onTabChanged();
    void onLeaderZlistClicked();
    void onConferenceListClicked();
    void onPrimaryListClicked();
    void onSecondaryListClicked();
    void onSelectAllClicked();     // "Select All Categories"
    void onClearChoicesClicked();  // "Clear Choices"
    void onViewClicked();
    void onExitClicked();  // "E&xit ": hides the window
    void onGridDoubleClicked(int grid, int row);

    QTabBar* Tabs = nullptr;
    QWidget* LeaderFrame = nullptr;
    QFrame* PleaseWaitFrame = nullptr;  // over the grids while the custom report is built
    QLabel* BuildingReportLabel = nullptr;
    std::array<platform::qt::GridView*, kLeaderDisplayGrids + 1> Grid{};  // [1..11] of the category tabs
    std::array<platform::qt::GridView*, 3> MvpGrid{};                     // [1] skaters, [2] goalies
    QLabel* NoGamesPlayedLabel = nullptr;
    QComboBox* LeaderZlist = nullptr;
    QComboBox* ConferenceList = nullptr;
    QPushButton* refreshButton = nullptr;
    QComboBox* PrimaryList = nullptr;
    QComboBox* SecondaryList = nullptr;
    QListWidget* CustomLeaderList = nullptr;
    QPushButton* VIEWCommand = nullptr;
    QPushButton* selectAllButton = nullptr;
    QPushButton* clearChoicesButton = nullptr;
    QPushButton* exitButton = nullptr;

    LeaderTabView view;  // what is shown now

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct PictureSet {
        QWidget* box = nullptr;
        QLabel* LeaderLabel = nullptr;
        QLabel* GridLeaderImage = nullptr;
        QLabel* TeamLabel = nullptr;
    };
    void buildPages();
    void showPicture(PictureSet& set, int player);
    void sizeGrid(platform::qt::GridView* view, const LeaderDisplayGrid& shown, bool wideName);
    LeaderViewChoice choice() const;
    void showBuildingReport(bool building);

    core::Session& session_;
    const core::LeaguePlayers& players_;
    LeaderBoardData& boards_;
    LeadersHooks hooks_;
    QStackedWidget* pages_ = nullptr;
    std::vector<PictureSet> strip_;  // above the main list
    std::array<PictureSet, kLeaderDisplayGrids + 1> categoryPictures_;
    std::vector<PictureSet> mvpStrip_;     // skaters
    std::vector<PictureSet> goalieStrip_;  // goalies
    std::array<QWidget*, kLeaderDisplayGrids + 1> gridHolders_{};
    bool filling_ = false;
};

}  // namespace reports::ui
