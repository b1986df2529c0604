#pragma once
// Form name: HkRoster (its objectName).
// The roster window: one team of one game side in its player grid, with the line, depth-chart
// and usage panels beside it. Its opener loads the team into the side and shows it; Exit saves
// the team outside a game. Handlers are public so tests can drive the window as a user would.
#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/settings/Setup.h"
#include "core/teamload/DefaultStrategy.h"
#include "platform/qt/FolderPicker.h"
#include "team/lines/DailyGoalie.h"
#include "team/lines/LineEditing.h"
#include "team/roster/RosterScreen.h"
#include "team/strategy/TeamStrategy.h"
#include "team/ui/RosterReportHooks.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QBoxLayout;
class QAction;
class QMenu;
class QMenuBar;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabBar;
class QTabWidget;

namespace platform::qt {
class GridView;
}

namespace team::ui {

class PlayerEditorWindow;
class PlayerPhotosWindow;

// A photo place of the roster's photo bar, in pixels: its width and its gap from the one before.
inline constexpr int kPhotoPlaceWidth = 72;
inline constexpr int kPhotoPlaceGap = 8;

// "Modify Team" on a team of another league during a game.
inline constexpr const char* kOtherLeagueTeamEditRefusal =
    "A team of another league cannot be modified during a game!";

class RosterWindow : public QDialog {
    Q_OBJECT
public:
    // `saveSetup` writes the program preferences (every preference change ends with it).
    RosterWindow(core::TeamLoad& load, core::ProgramSettings& settings,
                 const core::SeasonMonthNameList& months, std::function<void()> saveSetup,
                 QWidget* parent = nullptr);
    ~RosterWindow() override;

    RosterScreen& screen() { return *screen_; }
    LineGrids& lineGrids() { return lines_; }
    DepthGrids& depthGrids() { return depth_; }
    LineUsageBoxTexts& usageBox() { return usage_; }
    // The media folders the team's and players' pictures are looked for in.
    std::filesystem::path LogoFolder, PhotoFolder, UniformFolder, ArenaFolder;
    // Where the game-plan export and import windows look.
    platform::qt::LookInPlaces GamePlanPlaces;
    // During a game: the forwards the game has on each unit, for the strategy window's line grids.
    std::function<core::GameUnitForwards(int side)> GameUnitForwards;
    // During a game: puts the game plan's lines for today's opponent in place on a side, so the
    // Game Plan window opened before the first play shows them.
    std::function<void(int side)> ApplyGamePlanLines;
    // During a game: the game's line change on a side, run when a player is dressed or scratched
    // so that the units on the ice follow at once.
    std::function<void(int side)> ChangeGameLines;
    // During a game, before its first play: the game picks the side's opening unit again.
    std::function<void(int side)> PickOpeningUnit;
    // During a game: the folder the side's team was loaded from, where its game plan is written
    // and its coach files, address book, draft and injury files are found; empty: the league's
    // own. A team of another league keeps its files in its own league.
    std::filesystem::path GameTeamFolder;
    // During a game: where the strategy window's saved tactics go, so the game plays them at once.
    std::function<void(int side, const SideStrategyValues&)> ApplySideStrategy;
    // On a network client: sends this machine's coach record to the host (on Exit).
    std::function<void()> SendClientCoach;
    // The player card the strategy window's daily grid opens over itself.
    std::function<void(QWidget* parent, int side, int slot, const std::vector<int>& rowSlots)>
        OpenStrategyPlayerCard;

    // --- the window's events ---
    void onActivated();
    void onOkClicked();
    // The close box and Escape: the team is saved outside a game, as on Exit.
    void reject() override;
    void onTabChanged(int tab);
    void onTeamListClicked(int item);
    void onDisplayOptionClicked(int option);
    void onDisplayAllPlayersCheckReleased(bool checked);
    void onZCheckClicked(bool checked);
    void onLineUsageCheckClicked(bool checked);
    void onPhotosCheckClicked(bool checked);
    void onRosterGridClicked(int row);
    // A mouse press on grid row `row`: the right button pops up the Player menu, the selection
    // staying as it was.
    void onRosterGridPressed(int row, MouseButton button);
    // A double click on grid row `row`: the player's card (playerCardRequested), then the
    // roster and lines drawn again.
    void onRosterGridDoubleClicked(int row);
    void onRosterGridHeaderClicked(int col);
    void LineGrid_Press(LineGrid grid, int row, int col, MouseButton button);
    void onDepthGridClicked(DepthChart chart, int row, int col);
    void onUsageScrollChanged(UsageGroup group, int index, int value);
    void Autofill(LinePart part);
    // "Modify Player": the player editor on the highlighted player, in the roster's order; for
    // "Create Player" on the slot just filled with a new player (`newPlayerSlot`).
    void onModifyPlayerChosen(int newPlayerSlot = 0);
    void onModifyTeamChosen();
    void onPlayerPhotosChosen();
    void onDefaultRatingsClicked();
    void AutofillDepthMenu(DepthPart part);
    void onGoalieDailyGridPressed(int row, MouseButton button);
    void onClearDailyGoalieClicked();
    void onSaveCurrentActivesAsDressedListSubClicked(int list);
    void onLoadSavedDressedListMENUClicked(int list);
    void onLoadPreviousGameDressedListMENUClicked();
    void onDefaultPlayerUsageChosen();
    void onRosterManagementChosen();
    void onGamePlanMENUClicked();
    // The game-plan exchange of the Coach menu.
    void onExportGamePlanMENUClicked();
    void onImportGamePlanMENUClicked();
    void onEmailGamePlanClicked();
    void onDailyDressedListsMENUClicked();
    void DisplayDailyGoalieGrid();
    // "Hockey Cards": the all-players card view on the listed players; refused with a beep on
    // the history and games tabs.
    void onHockeyCardsClicked();
    // The "Reports" menu (RosterWindowReports.cpp).
    void onRosterReportChosen();
    void onSalaryReportChosen();
    void onDraftReportChosen();
    void onGamePlanReportChosen();
    void onCurrentInjuriesChosen();
    void onInjuryHistoryChosen();
    void onRealVsReplayChosen();
    RosterReportHooks ReportHooks;
    // The "History" and "Games" tabs (RosterWindowHistoryTabs.cpp).
    void DisplayBoxList();
    void onBoxListDoubleClicked(int row);
    void DisplayHistory();
    void onTeamStatsTypeListClicked(int index);
    void onEncyclopediaListClicked(int index);
    // The folder of the encyclopedia files the History tab reads.
    std::filesystem::path EncyclopediaFolder;
    QWidget* GamesBox = nullptr;
    QLabel* HeaderLabel = nullptr;
    QListWidget* BoxList = nullptr;
    QWidget* HistoryBox = nullptr;
    QComboBox* TeamStatsTypeList = nullptr;
    QComboBox* EncyclopediaList = nullptr;
    platform::qt::GridView* Grid = nullptr;
    // Line r of the game list's played part shows this played game (1-based).
    std::vector<int> BoxListGames;
    int BoxListPlayedCount = 0;
    int BoxListSelectedRow = -1;

    // Redraws, as the window's public routines.
    void DisplayRoster();
    void DisplayLines();
    void DisplayDepthCharts();
    void DisplayLineUsageBox();

    // Controls, named as the window's.
    QTabBar* Tabs = nullptr;
    platform::qt::GridView* RosterGrid = nullptr;
    QLabel* TeamLabel = nullptr;
    QLabel* SkatersAndGoaliesLabel = nullptr;
    QLabel* GfGaLabel = nullptr;
    QLabel* DateLabel = nullptr;
    // "Playoffs": shown while the league is its playoff league.
    QLabel* PlayoffModuleLabel = nullptr;
    QLabel* TeamSalaryLabel = nullptr;
    QLabel* TeamRatingsLabel = nullptr;
    QLabel* LinesLabel = nullptr;
    QLabel* DepthChartLabel = nullptr;
    QLabel* TeamImage = nullptr;
    QLabel* CoachLabel = nullptr;
    QLabel* CoachImage = nullptr;
    QLabel* ArenaLabel = nullptr;
    QLabel* ArenaImage = nullptr;
    std::array<QLabel*, 3> UniformImage{};  // 1..2
    QWidget* PlayerPhotoBox = nullptr;
    std::array<QLabel*, 21> PlayerImage{};       // 1..20
    std::array<QLabel*, 21> PlayerImageLabel{};  // 1..20
    // The view options: DisplayOption and the four check boxes below the grid.
    QWidget* Picture1 = nullptr;
    std::array<QRadioButton*, 5> DisplayOption{};  // 1..4
    QCheckBox* ZCheck = nullptr;
    QCheckBox* LineUsageCheck = nullptr;
    QCheckBox* DisplayAllPlayersCheck = nullptr;
    QCheckBox* PhotosCheck = nullptr;
    QComboBox* TeamList = nullptr;
    QComboBox* ThreeManEvenList = nullptr;
    QCheckBox* DisplayAllLinesCheck = nullptr;
    QAction* DailyLineupsMenu = nullptr;
    QAction* LoadPreviousGameDressedListMENU = nullptr;
    QMenu* LoadSavedDressedListMAIN = nullptr;
    QMenu* TeamMenu = nullptr;
    QMenu* PlayerMenu = nullptr;
    QMenu* CoachMenu = nullptr;
    QMenu* DepthToolsMenu = nullptr;
    QTabWidget* Linestab = nullptr;
    QTabWidget* DepthTab = nullptr;
    platform::qt::GridView* ForwardLinesGrid = nullptr;
    platform::qt::GridView* DefenseLinesGrid = nullptr;
    platform::qt::GridView* ExtraAttackerGrid = nullptr;
    platform::qt::GridView* ShootoutGrid = nullptr;
    platform::qt::GridView* GoalieDailyGrid = nullptr;
    platform::qt::GridView* Even3ForwardGrid = nullptr;
    platform::qt::GridView* Even3DefenseGrid = nullptr;
    platform::qt::GridView* EvenDepthGrid = nullptr;
    platform::qt::GridView* PowerDepthGrid = nullptr;
    platform::qt::GridView* PenaltyDepthGrid = nullptr;
    platform::qt::GridView* GoalieGrid = nullptr;
    QWidget* LineupStrategyBox = nullptr;
    QLabel* LineUsageTeamLabel = nullptr;
    std::array<QLabel*, 5> LineUsageLabel{}, LineUsagePct{}, LineUsageMin{};
    std::array<QLabel*, 4> PairUsageLabel{}, PairUsagePct{}, PairUsageMin{};
    std::array<QLabel*, 5> SpecialUsageLabel{}, SpecialUsagePct{};
    std::array<QScrollBar*, 5> LineUsageScroll{};
    std::array<QScrollBar*, 4> PairUsageScroll{};
    std::array<QScrollBar*, 5> SpecialUsageScroll{};
    QLabel* NotAvailableForThisGameLabel = nullptr;
    // The "Starting Goalie" frame, shown in the depth charts' place during a game before its
    // first play: the coach picks the game's goalie and sees his picture.
    QGroupBox* StartingGoalieFrame = nullptr;
    QComboBox* StartingGoalieList = nullptr;
    QLabel* GoalieImage = nullptr;
    QPushButton* OkHideStartingGoalieCommand = nullptr;
    void onStartingGoalieListClicked(int item);
    void onOkHideStartingGoalieClicked();
    void DisplayRosterGoalieImage();
    // The drag tag that follows the pointer with the held player.
    QFrame* DragPicture = nullptr;
    QLabel* DragLabel = nullptr;
    QPushButton* OkCommand = nullptr;
    QPushButton* HockeyCardsCommand = nullptr;
    QPushButton* CoachCommand = nullptr;
    // The developer's ratings adjustment: a hidden button answering Alt+R and the frame it shows.
    QPushButton* AltRCommand = nullptr;
    QGroupBox* RatingsAdjustmentFrame = nullptr;
    // The team number of each TeamList item.
    std::vector<int> TeamListTeams;

signals:
    // A player row was double-clicked: the opener shows that player's card (the card widget lives
    // in the game screen's folder, which this one may not reach).
    void playerCardRequested(int side, int slot);
    // "Hockey Cards" was pressed: the opener shows the cards of the listed rows (the card view,
    // like the card widget, lives in the game screen's folder).
    void hockeyCardsRequested();

protected:
    // The grids' columns are fitted to the grids' widths, which are known only once the window
    // has its size: they are fitted again whenever the roster grid's width changes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int fittedWidth_ = -1;
    void buildControls();
    void showRoster();
    void showLines();
    std::vector<QWidget*> lineViews() const;
    std::vector<QWidget*> depthViews() const;
    void showDepth();
    void showUsageBox();
    void fillTeamList();
    void showPictures();
    void showStartingGoalieBox();
    void DisplayRosterPhotoBar();
    void changed();  // a preference changed: save it
    void showDragTag();
    void moveDragTag(QPoint inGrid);  // pointer position in the roster grid's viewport
    // The pointer moved over line grid `view` (a viewport of lineViews()).
    void moveDragTagOverLines(QWidget* view, QPoint inView);
    void hideDragTag();
    // Enables the team, player and coach commands for the game's state (RosterWindowControls.cpp).
    void applyMenuStates(bool inGame, bool firstPlayRun, bool computerSide);
    // The folder of the team's own files: the side's during a game, else the league's.
    std::filesystem::path teamFolder() const;
    // The game-plan windows' places, the "League Folder" being the team's own.
    platform::qt::LookInPlaces gamePlanPlaces() const;
    void keepImportedPlan();  // after an import during a game
    void openStrategy(int tab);
    void addReportsMenu(QMenuBar* menus);
    void buildHistoryAndGames(QBoxLayout* layout);
    void showHistoryAndGames();
    bool keepGameListOnce_ = false;  // a box score was opened from the list: keep it as it is once
    void showReport(const std::string& kind, const std::vector<std::string>& lines, bool holdNews);

    core::TeamLoad& load_;
    core::ProgramSettings& settings_;
    std::function<void()> saveSetup_;
    std::unique_ptr<RosterScreen> screen_;
    LineGrids lines_;
    DepthGrids depth_;
    LineUsageBoxTexts usage_;
    DailyGoalieGrid daily_;
    bool loadingControls_ = false;                      // controls set from code must not run their handlers
    std::unique_ptr<PlayerEditorWindow> modifyPlayer_;  // kept between openings, as its choices are
    std::unique_ptr<PlayerPhotosWindow> photos_;        // kept too: the photo chosen stays chosen
};

}  // namespace team::ui
