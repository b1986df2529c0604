#pragma once
// Form name: HKPLAYERCARD (its objectName).
// The player card: one player's header, ratings and statistics, with tabs for his game logs,
// usage settings and encyclopedia history, and the card's commands.
#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/league/CareerIndex.h"
#include "engine/game/Game.h"
#include "team/card/CardGrids.h"
#include "team/card/CardHeader.h"
#include "team/card/CardRanks.h"
#include "team/lines/PlayerAvailability.h"
#include "team/lines/PlayerUsagePreferences.h"
#include "team/ui/UsagePreferenceControls.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace platform::qt {
class GridView;
}

namespace team::ui {

// What the card hands to the windows above it: the report viewer and the stored games.
struct PlayerCardHooks {
    // Writes the lines as the league's report and routes it under the report kind.
    std::function<void(QWidget* parent, const std::string& kind, const std::vector<std::string>& lines)>
        ShowReport;
    // Shows the stored box score of a played game (its trimmed box file name).
    std::function<void(QWidget* parent, const std::string& boxFileName)> ShowBoxScore;
    // Makes encyclopedia slot `slot` (1..10) the program's and the league's, saves both and
    // reads its name index again.
    std::function<void(int slot)> ChooseEncyclopedia;
    // Saves the setup (the history choices are kept there).
    std::function<void()> SaveSetup;
};

// Who the card shows. A player of a loaded side is shown (and edited) in his side slot; any
// other league player is shown from a copy of his record that belongs to the card alone.
struct CardSubject {
    core::GameSides* sides = nullptr;  // the loaded sides the slot belongs to
    int side = 0;                      // 1 or 2: the side slot below; 0: the detached copy
    int slot = 0;
    core::PlayerRecord detached;
    int CurrentTeam = 0;             // the team the card stands for (1001.. an earlier-team record)
    std::vector<int> rowSlots;       // the caller's rows, for the card's player list
    RosterScreen* roster = nullptr;  // the roster window the card was opened over, if any
    const core::CareerIndex* career = nullptr;
    std::vector<std::string> encyclopediaNames;  // the setup's ten slot names
    CardRankSource ranks;                        // the opening screen's ranking table, if built
    // A prospect shown from the draft room: his header and figures, none of the tabs.
    bool DraftView = false;
};

class PlayerCardWindow : public QDialog {
    Q_OBJECT
public:
    // `game` gives the live figures of the game in progress; none outside the game screen.
    PlayerCardWindow(core::League& league, core::Program& program, const engine::Game* game,
                     PlayerCardHooks hooks, QWidget* parent = nullptr);
    ~PlayerCardWindow() override;

    // Sets the player and draws the whole card.
    void Open(CardSubject subject);
    void DisplayPlayer();

    // Commands.
    void onOkClicked();                 // "&Ok"
    void onViewPrintGameLogsClicked();  // "View/Print Game Logs"
    void onGameLogGridClicked(int row);
    void onHeaderGridPressed(int col, bool leftButton);
    void onPlayerListClicked(int item);
    void onInternetClicked();
    void onViewPrintPlayerReportClicked();
    void onInjuryHistoryClicked();
    void onInjuryLabelClicked();
    // The year label: the player's base year, from the roster window only.
    void onYearLabelClicked();
    void onPlayerImageClicked();
    void onTabChanged(int tab);
    void onEncyclopediaListClicked(int item);
    void onHistorySeasonsClicked(int item);
    void onEncyclopediaZlistClicked(int item);  // real or replay history
    // Usage tab.
    void onActiveCheckClicked(bool checked);
    void onAlwaysActiveWhenAvailableCheckClicked(bool checked);
    void onOnlyActiveInEmergenciesCheckClicked(bool checked);
    void onInjuryExemptCheckClicked(bool checked);
    void onMetricsInfoLabelClicked();
    void onMetricFrameXClicked();
    void onUsageControlClicked(UsageSetting setting, int value);
    void onSpanListClicked(AvailabilityField field, int item);
    void onInactiveListClicked(int period, int part, int item);
    void onClearInactiveClicked();

    core::PlayerRecord& player();
    const CardSubject& subject() const { return subject_; }
    const CardGrids& grids() const { return grids_; }
    // The address the web search opens (empty when the setting is no web address).
    std::string WebSearchBase = "https://duckduckgo.com/?q=";

    QLabel* PLAYERLabel = nullptr;
    QFrame* PlayerBorder = nullptr;  // round the name banner
    QLabel* NicknameLabel = nullptr;
    QLabel* PositionLabel = nullptr;
    QLabel* YearLabel = nullptr;
    QLabel* AgeLabel = nullptr;
    QLabel* HeightWeightLabel = nullptr;
    QLabel* OriginalTeamLabel = nullptr;
    QLabel* SalaryLabel = nullptr;
    QLabel* CollegeLabel = nullptr;
    QLabel* EnforcerLabel = nullptr;
    QLabel* GoalieConseqLabel = nullptr;
    QLabel* InjuryLabel = nullptr;
    QLabel* EstMinutesLabel = nullptr;
    QLabel* PlayerImage = nullptr;
    QLabel* LeagueRankLabel = nullptr;
    QLabel* TeamImage = nullptr;
    std::array<QLabel*, 3> UniformImage{};  // 1 road, 2 home
    QPushButton* InjuryHistoryCommand = nullptr;
    QPushButton* InternetCommand = nullptr;
    QPushButton* ViewPrintPlayerReportCommand = nullptr;
    QPushButton* okButton = nullptr;
    QListWidget* PlayerList = nullptr;
    QTabWidget* Tabs = nullptr;
    platform::qt::GridView* Statsgrid = nullptr;
    platform::qt::GridView* RatingsGrid = nullptr;
    platform::qt::GridView* StatsGrid2 = nullptr;
    platform::qt::GridView* STeamsGrid = nullptr;
    platform::qt::GridView* PenaltiesGrid = nullptr;
    platform::qt::GridView* ShotGrid = nullptr;
    platform::qt::GridView* GoalieGrid = nullptr;
    platform::qt::GridView* OtherGrid = nullptr;
    platform::qt::GridView* OnIceMetricsGrid = nullptr;
    // Game logs.
    QPushButton* viewPrintGameLogsButton = nullptr;
    platform::qt::GridView* GameLogGrid = nullptr;
    // Usage.
    QWidget* UsagePage = nullptr;
    QCheckBox* ActiveCheck = nullptr;
    QCheckBox* AlwaysActiveWhenAvailableCheck = nullptr;
    QCheckBox* OnlyActiveInEmergenciesCheck = nullptr;
    QCheckBox* InjuryExemptCheck = nullptr;
    QLabel* TransactionRuleLabel = nullptr;
    QLabel* MetricsInfoLabel = nullptr;
    QFrame* MetricsFrame = nullptr;
    QLabel* MetricFrameX = nullptr;
    std::vector<QLabel*> MetricsLabel;  // the help's headings and explanations, by grid row
    std::vector<QLabel*> MetricDescriptionLabel;
    std::array<QComboBox*, 4> SpanLists{};  // start month, start day, end month, end day
    std::array<std::array<QComboBox*, 4>, 6> InactiveLists{};
    UsagePreferenceControls Usage;
    QPushButton* ClearInactiveCommand = nullptr;
    QLabel* UsageNoteLabel = nullptr;  // under the shot-aggressiveness lists
    QLabel* EstimateToiLabel = nullptr;
    QLabel* RealToiLabel = nullptr;
    QLabel* LinesLabel = nullptr;
    QLabel* DepthLabel = nullptr;
    // History.
    QComboBox* EncyclopediaList = nullptr;
    QComboBox* HistorySeasons = nullptr;
    QComboBox* EncyclopediaZlist = nullptr;
    QLabel* HistoryLabel = nullptr;
    platform::qt::GridView* HistoryGrid = nullptr;

    // Answers the question "is the roster window open" for the playing-time texts; the card is
    // opened over it when `subject().roster` is set.
    bool rosterOpen() const { return subject_.roster != nullptr; }

private:
    void buildStatsTab();
    void buildUsageTab();
    void buildMetricsFrame();
    void buildHistoryTab();
    void displayHeader();
    void displayGrids();
    void DisplayGameLogs();
    void DisplayUsage();
    void DisplayHistory();
    void showGrid(platform::qt::GridView* view, const platform::Grid& grid);
    bool onSide() const { return subject_.sides != nullptr && (subject_.side == 1 || subject_.side == 2); }
    bool gameInProgress() const { return subject_.sides != nullptr && subject_.sides->GameInProgress; }
    bool usageEditable() const;
    std::vector<std::string> injuryHistoryFile() const;
    std::string teamAbbreviation() const;
    bool selectForEdit();
    // A bold caption, the card's headings on every tab.
    static QLabel* captionLabel(const char* text, QWidget* parent);

    core::League& league_;
    core::Program& program_;
    const engine::Game* game_;
    PlayerCardHooks hooks_;
    CardSubject subject_;
    CardGrids grids_;
    CardClubLook look_;
    std::string playerLabelText_;
    bool loading_ = false;
};

// Opens the card modally on `subject`.
void OpenPlayerCard(core::Session& session, const engine::Game* game, PlayerCardHooks hooks, QWidget* parent,
                    CardSubject subject);

}  // namespace team::ui
