#pragma once
// Form name: HKTEAMSTRATEGY (its objectName).
// The team strategy window: one team's game plan (`load.CurrentTeam`, its players loaded in
// `load.CurrentSide`) on five tabs: strategies, line strategy with line usage, daily dressed,
// third-period adjustments and shadow strategies. Save (also Enter and Esc) stores the strategy
// controls into the plan; grid, usage, shadow and daily choices are written at the click. Nothing
// is written to disk except an exported game plan. Handlers are public so tests can drive it.
#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/settings/Setup.h"
#include "team/lines/LineEditing.h"
#include "team/strategy/DailyLineups.h"
#include "team/strategy/LineStrategy.h"
#include "team/strategy/ShadowStrategy.h"
#include "team/strategy/TeamStrategy.h"

class QButtonGroup;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;

namespace platform::qt {
class GridView;
}

namespace team::ui {

// What the window needs from the program around it besides the team.
struct StrategyWindowHooks {
    std::function<void()> SaveSetup;  // writes the program preferences
    // During a game, Save hands the side's eight strategy values to the game.
    std::function<void(int side, const SideStrategyValues&)> ApplySideStrategy;
    // On a network client, Save sends the plan to the host.
    std::function<void()> SendClientCoach;
    // Shows the game plan import window for the team; empty where there is none yet.
    std::function<void(int team)> ImportGamePlan;
    // During a game of a team from another league: that league's folder, where the export is
    // written; empty: the league's own.
    std::filesystem::path ExportFolder;
    // Today's date for the export's file name: month, day, year.
    std::function<std::array<int, 3>()> Today;
    // During a game, the forward places of the side's units as the game has them.
    std::function<core::GameUnitForwards(int side)> GameUnitForwards;
    // The player card of a slot of the side, shown modally; `rowSlots` are the daily grid's rows,
    // which the card pages through. Empty where there is no card.
    std::function<void(QWidget* parent, int side, int slot, const std::vector<int>& rowSlots)> OpenPlayerCard;
    bool NetClient = false;
    std::filesystem::path LogoFolder;
};

class TeamStrategyWindow : public QDialog {
    Q_OBJECT
public:
    TeamStrategyWindow(core::TeamLoad& load, core::ProgramSettings& settings,
                       const core::SeasonMonthNameList& months, StrategyWindowHooks hooks,
                       QWidget* parent = nullptr);
    ~TeamStrategyWindow() override;

    // --- the window's events ---
    void onActivated();
    void onSaveClicked();
    void onCancelClicked();
    void onTabChanged(int tab);
    void onExportGamePlanMENUClicked();
    void onImportGamePlanMENUClicked();
    void onGenerateDefaultGamePlanMENUClicked();
    void onDefaultAllTeamStrategiesClicked();
    void onDefaultLineStrategiesClicked();  // "Default Line Specific Strategies For This Team"
    void onLineGridClicked(LineStrategyGrid grid, int row, int col);
    void onUsageScrollChanged(UsageGroup group, int index, int value);
    void onShadowOpponentListClicked(int row, int item);
    void onShadowPlayerListClicked(ShadowList list, int row, int item);
    void onClearShadowsClicked();
    void onGridClicked(int row, int col);  // the daily grid
    void onDailyClicked(DailyCommand command);
    void onActivatePlayerListClicked(int item);
    void onInactivatePlayerListClicked(int item);
    void onDailyLinePreferenceListClicked(int item);
    void onUseDailyLinesIfAvailableCheckClicked(bool on);
    void onActivateAdditionalPlayersCheckClicked(int index, bool on);
    void MonthView_DateClick(int seasonMonth, int day);

    // --- public routines ---
    void LoadCoach();
    void DisplayCoach();
    void DisplayLineUsageBox();
    void DisplayDailyTab();
    void DisplayDailyGrid();
    void DisplayLogo();

    StrategyControls controls() const;  // the controls' values as they stand
    DailyTab& daily() { return daily_; }
    bool DailyLineupsChanged = false;

    // Controls, named as the window's.
    QLabel* TeamImage = nullptr;
    QLabel* TeamNameLabel = nullptr;
    QPushButton* SaveCommand = nullptr;
    QPushButton* cancelButton = nullptr;
    QMenu* ToolsMenu = nullptr;
    QTabWidget* Tabs = nullptr;
    // Strategies
    std::array<QRadioButton*, 4> OffenseOptions{};  // Balanced, Point, Cycle Low, Defensive
    QLabel* OffenseSystemLabel = nullptr;
    QScrollBar *ZoneEntryScroll = nullptr, *ForecheckScroll = nullptr, *PKForecheckScroll = nullptr;
    QScrollBar *dzDepthScroll = nullptr, *PKdzDepthScroll = nullptr;
    QScrollBar *dzAggressivenessScroll = nullptr, *PKdzAggressivenessScroll = nullptr;
    QLabel *ZoneEntryText = nullptr, *ForecheckLabel = nullptr, *ForecheckText = nullptr;
    QLabel *PKForecheckLabel = nullptr, *PKForecheckText = nullptr;
    QLabel *dzDepthText = nullptr, *PKdzDepthText = nullptr;
    QLabel *dzAggressivenessText = nullptr, *PKdzAggressivenessText = nullptr;
    QScrollBar* BreakoutScroll = nullptr;
    std::array<QScrollBar*, 8> BreakoutAdjScroll{};
    QCheckBox* DontPullGoalieCheck = nullptr;
    QScrollBar *PullTrailingByTwoScroll = nullptr, *PullTrailingByOneScroll = nullptr;
    QLabel *PullTrailingByTwoLabel = nullptr, *PullTrailingByOneLabel = nullptr;
    QCheckBox *WaitForPossessionTrailingByTwo = nullptr, *WaitForPossessionTrailingByOne = nullptr;
    std::array<QComboBox*, 4> YankGoalieList{};  // 1..3
    std::array<QRadioButton*, 2> FaceoffOption{};
    QComboBox* DefenseRosterCountList = nullptr;
    std::array<QCheckBox*, 2> ActivateAdditionalPlayersCheck{};
    QPushButton* DefaultAllTeamStrategiesCommand = nullptr;
    // Line Strategy
    platform::qt::GridView *LinesGrid = nullptr, *PPLinesGrid = nullptr, *PKLinesGrid = nullptr;
    QCheckBox* DontUseLineSpecificSettingsCheck = nullptr;
    QPushButton* defaultLineStrategiesButton = nullptr;
    QComboBox *StartingFWDLineList = nullptr, *StartingDEFPairList = nullptr;
    QRadioButton *BalancedMatchingOption = nullptr, *DefVsScoringOption = nullptr;
    QRadioButton *RotateLinesOption = nullptr, *FillFromDepthOption = nullptr;
    QComboBox *OffZoneFWDLineList = nullptr, *OffZoneDEFLineList = nullptr;
    QComboBox *DefZoneFWDLineList = nullptr, *DefZoneDEFLineList = nullptr;
    QLabel* LineUsageTeamLabel = nullptr;
    std::array<QLabel*, 5> LineUsageLabel{}, LineUsagePct{}, LineUsageMin{};
    std::array<QLabel*, 4> PairUsageLabel{}, PairUsagePct{}, PairUsageMin{};
    std::array<QLabel*, 5> SpecialUsageLabel{}, SpecialUsagePct{};
    std::array<QScrollBar*, 5> LineUsageScroll{};
    std::array<QScrollBar*, 4> PairUsageScroll{};
    std::array<QScrollBar*, 5> SpecialUsageScroll{};
    // Daily Dressed
    QCalendarWidget* MonthView = nullptr;
    QLabel* DailyOpponentLabel = nullptr;
    platform::qt::GridView* Grid = nullptr;
    QComboBox* RosterDisplayList = nullptr;
    QWidget *lineupToolsFrame = nullptr, *lineupPreferencesFrame = nullptr;
    QPushButton *AllActiveDateCommand = nullptr, *AllInactiveDateCommand = nullptr;
    QPushButton *AllActiveSeasonCommand = nullptr, *AllInactiveSeasonCommand = nullptr;
    QComboBox *ActivatePlayerList = nullptr, *InactivatePlayerList = nullptr;
    QComboBox* DailyLinePreferenceList = nullptr;
    QCheckBox* UseDailyLinesIfAvailableCheck = nullptr;
    QListWidget *ScratchListedInLineSetList = nullptr, *DressNotListedInLineSetList = nullptr;
    QLabel *DressedLabel = nullptr, *GoalieLabel = nullptr, *SkaterLabel = nullptr;
    QLabel *ForwardLabel = nullptr, *DefensemenLabel = nullptr;
    // 3rd Period Adjustments
    std::array<QCheckBox*, 4> IncreaseForecheckTrailingOneCheck{}, IncreaseForecheckTrailingTwoCheck{};
    std::array<QCheckBox*, 4> DecreaseForecheckLeadingOneCheck{}, DecreaseForecheckLeadingTwoCheck{};
    QCheckBox *NeverMoreThanTwoCheck = nullptr, *NeverLessThanOneCheck = nullptr;
    QCheckBox *NeverChangeByTwoCheck = nullptr, *DontUseWhenHumanCoachedCheck = nullptr;
    // Shadow Strategy
    std::array<QComboBox*, 6> ShadowOpponentList{};                // rows 1..5
    std::array<std::array<QComboBox*, 6>, 4> ShadowPlayerLists{};  // [ShadowList][row]
    QPushButton* ClearShadowsCommand = nullptr;
    QLabel* NoShadowLabel = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void buildControls();
    QWidget* buildStrategiesTab();
    QWidget* buildLineStrategyTab();
    QWidget* buildDailyTab();
    QWidget* buildThirdPeriodTab();
    QWidget* buildShadowTab();
    void showControls(const StrategyControls& c);
    void showLineGrids();
    void showShadows();
    void showDaily();
    void hideWindow();
    std::string teamName() const;
    // The game's units of the current side during a game, else nullptr (the line tables stand).
    const core::GameUnitForwards* gameUnits();

    core::TeamLoad& load_;
    core::ProgramSettings& settings_;
    StrategyWindowHooks hooks_;
    std::unique_ptr<RosterScreen> usageScreen_;  // the roster's usage box logic on this team
    LineUsageBoxTexts usage_;
    LineStrategyGrids grids_;
    core::GameUnitForwards gameUnits_{};
    ShadowRows shadows_;
    DailyTab daily_;
    QButtonGroup *matchingGroup_ = nullptr, *rotateGroup_ = nullptr;
    bool filling_ = false;  // controls set from code must not run their handlers
};

}  // namespace team::ui
