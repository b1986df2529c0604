#pragma once
// Form name: HKAUTOPLAY (its objectName).
// "Pelvane Hockey Scheduled Games": the season's calendar, the day's board of game tiles and game
// list, the standings and the live panel. The window marks games and drives the autoplay loop
// (season/Autoplay.h) from its timer; what it shows is built by season/AutoplayBoard.h.
#include <QDialog>
#include <QPixmap>
#include <QTimer>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Session.h"
#include "season/Autoplay.h"
#include "season/AutoplayBoard.h"
#include "season/AutoplayLeaders.h"
#include "season/GamePlayer.h"
#include "season/NowPlaying.h"
#include "season/ui/AutoplayTileBoard.h"
#include "season/ui/SeasonWindowHooks.h"

class QAction;
class QBoxLayout;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QListWidget;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabBar;
class QTabWidget;
class QTableWidget;

namespace engine {
struct Game;
struct GameContext;
class PresenterService;
}  // namespace engine

namespace season {
class EngineGamePlayer;
}  // namespace season

namespace season::ui {

// The standings grid: its columns and rows, the heading row included.
inline constexpr int kStandingsColumns = 36;
inline constexpr int kStandingsRows = 13;

class AutoplayWindow : public QDialog {
    Q_OBJECT
public:
    // `player` plays and posts each game; nullptr gives the engine's player over the session.
    AutoplayWindow(core::Session& session, SeasonWindowHooks hooks, GamePlayer* player = nullptr,
                   QWidget* parent = nullptr);
    ~AutoplayWindow() override;

    // The window became active: the loop stops; the schedule is read afresh and the board goes
    // to the first date with a game to play.
    void onActivated();
    // Redraws the day board (the game list, the tiles, the highlights) for the board's date.
    // `fit` false leaves the grids' column widths to a DisplayStandings that follows at once,
    // which fits them all again.
    void DisplaySked(bool fit = true);
    void DisplayStandings();
    // Takes the calendar's date as the board's date: captions, date label, board.
    void UpdateAutoplayCalendarDates();
    // The league's logo (the rules' league logo file in the logo folder) behind the board's tiles.
    void DisplayLeagueLogo();

    // Handlers.
    void onPlayDayClicked(int index);  // 1..4
    void onGamePlayClicked(int tile);
    void onGameAutoClicked(int tile);
    void onGameBoxClicked(int tile);
    void onGameBoxMouseMoved(int tile);
    void onVisitorGameCoachClicked(int tile);
    void onHomeGameCoachClicked(int tile);
    void onGridClicked(int row, int column);
    void onSelectTeamListClicked(int entry);
    void onUnselectTeamListClicked(int entry);
    void onPauseClicked();
    void onExitClicked();  // "Exit"
    void onPlayTimer();
    void onTickerCheckClicked();
    void onTabChanged(int tab);
    void MonthView_DateClick();
    void onContinueClicked();
    void onFinishGameClicked();
    void onLivePanelExitClicked();  // the live panel's "Exit"
    void onNextPlayClicked();
    // "Join": the user takes the held game over on the game window, both sides his to coach;
    // the game goes on from where it stands and is posted at its end as its schedule game.
    void onJoinGameClicked();
    // "Box": the held game as it stands is kept as the stored game "Temp.box" and its box score
    // shown; the game itself is only read.
    void onBoxClicked();
    void onNowPlayingTimerTimeout();
    void onMouseBoxXClicked();
    // The Tools menu and the options of the left column (AutoplayWindowTools.cpp).
    void onSetAllCoachesComputerClicked();  // "Set All Coaches To Computer"
    void onSetAllCoachesHumanClicked();     // "Set All Coaches To Human"
    void onComputerSpeedChosen(int index);  // 0 "Instant", 1 "Regular - View Plays"
    void onOpeningScreenCheckClicked();
    void onDeselectListClicked(int entry);  // 0 the board's day, 1 its month, 2 every marked game
    void onLowerTabClicked(int tab);

    // Called after every play of a computer game played here: while the "Live" tab is shown it
    // adds the play to the live panel and holds the game on a key play until a button, the
    // countdown or leaving the tab releases it.
    void HoldForKeyPlay(engine::GameContext& ctx, const std::vector<std::string>& playLines);
    // Tests answer a hold here (it runs once the hold is set up, before the wait).
    std::function<void()> HoldStarted;
    int HoldCount = 0;  // holds since the window was made
    // The game being held, null outside a hold.
    const engine::Game* HeldGame() const;

    Autoplay& autoplay() { return *autoplay_; }
    const DayBoard& board() const { return board_; }
    // Board date: calendar month and day.
    int BoardMonth = 0;
    int BoardDay = 0;
    bool SeasonCompleteFlag = false;
    int RedrawCount = 0;         // board redraws since the window was made
    std::vector<int> ListTeams;  // team number of each entry of the team lists

    // Controls.
    QCalendarWidget* MonthView = nullptr;
    QLabel* DateLabel = nullptr;
    QLabel* LeagueNameLabel = nullptr;
    QLabel* SeasonCompleteLabel = nullptr;
    QLabel* PlayoffFolderLabel = nullptr;  // shown in a playoff folder, whose games are not played here
    std::array<QPushButton*, 5> PlayDayCommand{};  // 1..4
    QPushButton* PauseCommand = nullptr;
    QPushButton* exitButton = nullptr;
    QCheckBox* TickerCheck = nullptr;
    QComboBox* SelectTeamList = nullptr;
    QComboBox* UnselectTeamList = nullptr;
    AutoplayTileBoard* Board = nullptr;
    QScrollBar* AutoPlayScroll = nullptr;
    QTableWidget* Grid = nullptr;
    QTabBar* Tabs = nullptr;
    QTableWidget* StandingsGrid = nullptr;
    std::array<QTableWidget*, 8> LeaderGrid{};  // the leaders tab: categories 1..8
    // The photos of the first of points, goals, assists, save percentage and fights.
    std::array<QLabel*, kLeaderPhotos> LeaderImage{};
    QTabWidget* SideTabs = nullptr;
    QGroupBox* NowPlayingFrame = nullptr;
    QLabel* NowPlayingLabel = nullptr;
    QLabel* NotAvailableLabel = nullptr;  // until the panel follows a game
    QListWidget* PbpList = nullptr;
    QPushButton* ContinueCommand = nullptr;
    QPushButton* JoinGameCommand = nullptr;
    QPushButton* BoxCommand = nullptr;
    QPushButton* FinishGameCommand = nullptr;
    QPushButton* NextPlayCommand = nullptr;
    QPushButton* ExitCommand = nullptr;
    std::array<QLabel*, 3> TeamLabel{};  // 1 visitor, 2 home
    std::array<QLabel*, 3> TeamImage{};
    std::array<QLabel*, 3> ScoreLabel{};
    std::array<QLabel*, 3> ScoreboardBK{};  // marks the side with the puck
    QLabel* ClockLabel = nullptr;
    QLabel* QUARTERLABEL = nullptr;
    QLabel* NowPlayingTimerLabel = nullptr;
    QTimer NowPlayingTimer;
    QGroupBox* calendarFrame = nullptr;
    QListWidget* HighlightGrid = nullptr;
    QGroupBox* MouseBox = nullptr;
    QLabel* MouseVisitorLabel = nullptr;
    QLabel* MouseHomeLabel = nullptr;
    QLabel* MouseVisitorRecord = nullptr;
    QLabel* MouseHomeRecord = nullptr;
    std::array<QLabel*, 3> MouseImage{};  // 1 visitor, 2 home
    QLabel* GameBoxStatLabel = nullptr;   // the box's table, one line per line of the table
    QPushButton* MouseBoxX = nullptr;
    QTimer playTimer;
    // The Tools menu and the options of the left column.
    QMenuBar* menuBar = nullptr;
    QMenu* toolsMenu = nullptr;
    QAction* setAllCoachesComputerAction = nullptr;
    QAction* setAllCoachesHumanAction = nullptr;
    QMenu* computerSpeedMenu = nullptr;
    std::array<QAction*, 2> computerSpeedActions{};  // "Instant", "Regular - View Plays"
    QLabel* playAllGamesForLabel = nullptr;
    QGroupBox* deselectFrame = nullptr;
    QListWidget* deselectList = nullptr;
    QGroupBox* recordFrame = nullptr;
    std::array<QRadioButton*, 2> recordOptions{};  // "Total Record", "Conference"
    QCheckBox* openingScreenCheck = nullptr;
    // The run's games played out of the games it was asked to play.
    QProgressBar* RunProgress = nullptr;
    // Runs the "Game Finished" dialog after a game the user chose to follow; tests replace it.
    ModalRunner RunModal = execModal();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    // The mouse over the window's own background hides the mouse-over box.
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    // AutoplayWindowTools.cpp: the menu bar over `layout`, and the team lists and options of the
    // left column added to `left` under the play buttons.
    void buildToolsMenu(QLayout* layout);
    // AutoplayWindowLeaders.cpp: the leaders' photos, in a column beside the leader grids.
    void buildLeaderPhotos(QGridLayout* leaders);
    void showLeaderPhotos(const LeadersTable& table, bool scoresHidden);
    // AutoplayWindowTiles.cpp: the mouse-over box, laid over the side tabs when it shows.
    void buildMouseBox();
    void placeMouseBox();
    // The game about to start: the board on its day, scrolled to its tile, which shows it is
    // being played; the tiles' buttons wait for the run.
    void showGameStarting(int scheduleIndex);
    void buildTeamListsAndOptions(QGroupBox* frame, QBoxLayout* left);
    // The activation's part: the menu and the boxes show the saved settings.
    void showSavedOptions();
    void saveSetup();
    void handle(const AutoplayResult& r);
    // The board goes to the first date with a game to play (the last date of a complete season).
    void showOpenDate();
    // A run starts: the marked games are the games requested.
    void beginRunProgress();
    // A run ended with a game of its own (watched, or with a human coach) before the games asked
    // for were all played: the progress counts them, and the user hears why and how to go on.
    void tellWhyTheRunStopped(const core::GameRecord& game, bool posted, bool counted);
    // In a playoff folder nothing of the schedule is played: the play request is told so.
    bool refusedInPlayoffFolder();
    // The run's progress gains `games` (fewer when a failed save took games back).
    void countRunProgress(int games);
    void fitColumns();
    void setBoardDate(int month, int day);
    void moveCalendar(int month, int day);
    int tileGame(int tile) const;
    void switchTileCoach(int tile, int side);  // side 0 visitor, 1 home
    void saveSchedule();
    // A team's logo as each place takes it: the tiles, the live panel and the mouse-over box
    // each have their own rule for the file's name, kind and size.
    enum class LogoPlace { Tile, LivePanel, MouseBox };
    const QPixmap* logoOf(int team, LogoPlace place = LogoPlace::Tile);

    core::Session& session_;
    SeasonWindowHooks hooks_;
    std::unique_ptr<GamePlayer> ownPlayer_;
    std::unique_ptr<Autoplay> autoplay_;
    DayBoard board_;
    StandingsPanel standings_;
    int previewGame_ = 0;
    bool calendarBeingSet_ = false;
    bool settingTickerCheck_ = false;
    // The headings' colour, the main window's season colour when the window was last activated.
    QColor headingColour_;
    // Row 0 of a grid in the headings' colour; `fore` the text colour when set.
    void paintHeadingRow(QTableWidget* grid, const QColor& fore = {});
    std::map<std::pair<int, LogoPlace>, QPixmap> logos_;  // decoded once; null: "no logo"
    void refreshNowPlayingPanel(const engine::GameContext& ctx);
    void setHoldControls(bool holding);
    // The live panel's play reporter on the engine's presenter seam, when the player is the
    // engine's own; it hands each play on to the presenter it stands in for.
    std::unique_ptr<engine::PresenterService> livePresenter_;
    EngineGamePlayer* enginePlayer_ = nullptr;
    KeyPlayWatch keyPlays_;
    int panelGame_ = -1;                      // the schedule game the live panel was set up for
    engine::GameContext* liveCtx_ = nullptr;  // the game of the hold in force
    int joinedGame_ = 0;                      // the schedule game the user joined, 0 none
    bool pauseCountdownActive_ = false;
};

}  // namespace season::ui
