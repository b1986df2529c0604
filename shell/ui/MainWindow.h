#pragma once
// Form name: HKMAINMENU (its objectName).
// The main window: lives for the whole run. Its command bar and menus start everything the
// user does; its activation (onActivated) runs when it is first shown and again after each
// modal window opened from it closes. Every way the program ends goes through here.
#include <QMainWindow>
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Session.h"
#include "platform/SpeechEngine.h"
#include "shell/GameStartCommands.h"
#include "shell/MainCommands.h"
#include "shell/StartUp.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPixmap;
class QPushButton;

namespace gamescreen::ui {
class NetPlay;
}

namespace reports {
struct LeaderBoardData;
}

namespace shell {

class GameStartDialogs;
class OpeningScreenView;
class Splash;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The session has been started (StartProgramSession); the window's load builds the
    // controls, lays them out and shows the splash.
    // `voices` lists the speech voices at start-up; nullptr asks Qt's text-to-speech module.
    MainWindow(core::Session& session, MainMenuState& state, QWidget* parent = nullptr,
               platform::SpeechVoices* voices = nullptr);
    ~MainWindow() override;

    // Shows the window, the start-up notes, then runs the first activation.
    void FirstShow(const std::vector<std::string>& startNotes, bool maximized = false);

    // The activation sequence; a call made while one runs (a window it opened closing) is not
    // nested.
    void onActivated();
    // The orderly exit: status "Closed", tables released, the newsletter question once per
    // edition, then the event loop ends.
    void ExitProgram();
    // The "Seasons" label: closes the network and leaves through the orderly exit.
    void onSeasonsLabelClicked();
    void onHideRealStatsLabelClicked();
    void onMainClicked(int index);
    void onMainCommandMouseMoved(int index);
    void SetNews();
    void PaintNews();
    // Starts schedule game `scheduleIndex` (1-based) from the opening screen.
    void PlayScheduledGame(int scheduleIndex);
    OpeningScreenView* OpeningScreen() { return opening_; }
    // Places the controls again once a bottom-row button was shown or hidden, so that the row's
    // labels never lie over it.
    void Relayout() { layoutWindow(); }
    // Shows each note once per run.
    void ShowNotes(const std::vector<std::string>& notes);

    MainCommands& Commands() { return *commands_; }
    gamescreen::ui::NetPlay& Net() { return *net_; }
    core::Session& session() { return session_; }
    MainMenuState& state() { return state_; }
    bool Exiting() const { return exiting_; }

    // --- controls, by the system's names ---
    std::vector<QPushButton*> MainCommand;        // 0..16
    std::vector<QAction*> ReportsPlayerSubMenu;   // 1..11 (0 unused)
    std::map<std::string, QMenu*> Menus;          // top menus by control name
    std::map<MainCommandId, QAction*> MenuItems;  // every menu item by its command
    QAction* EXITMENU = nullptr;
    QLabel* YearLabel = nullptr;
    // The league's name over its season mode, red in a playoff folder; a click switches between
    // the regular season and its playoffs.
    QLabel* SeasonModeLabel = nullptr;
    // The active league folder; a click opens the league's web page.
    QLabel* CurrentLabel = nullptr;
    QLabel* WinsockLabel = nullptr;
    // "Hide Real Stats Rule Selected  ", shown while the league hides real statistics; a click
    // opens the league rules.
    QLabel* HideRealStatsLabel = nullptr;
    QFrame* OpeningPicture = nullptr;
    QLabel* seasonsLabel = nullptr;            // "Seasons"
    std::array<QLabel*, 2> LeagueLogoImage{};  // the league logo either side of the opening picture
    QLabel* NewsPicture = nullptr;
    QLabel* LeaderPicture = nullptr;
    QLabel* HockeyBackgroundImage = nullptr;
    QPushButton* PlayoffBracketsCommand = nullptr;
    QPushButton* SwitchToRegularSeasonCommand = nullptr;
    QPushButton* CreatePlayoffFolderCommand = nullptr;
    QPushButton* ZorinsToolsCommand = nullptr;
    QPushButton* calibrationReportButton = nullptr;
    QPushButton* EndCommand = nullptr;
    Splash* SplashPicture = nullptr;

protected:
    // Closing the window (close box, system shut-down): status "Closed" and the end, without
    // the newsletter question.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onOpened();
    // The commands whose routines and windows other modules provide.
    void plugInModules();
    void plugInReports();
    void plugInLeagueTools();
    // A league tool changed the league's files: the league is read again, and what the reading met
    // (or why it refused the league) is told.
    void reloadLeagueAfterTool();
    void plugInTeams();
    void plugInSettings();
    // A report window's player: his record goes to slot 1 of game side 1, where the card reads him.
    void OpenPlayerCardFor(const core::PlayerRecord& player);
    void buildMenus();
    // The action runs the command and carries its id (kCommandIdProperty).
    void runsCommand(QAction* action, MainCommandId command);
    void buildControls();
    void layoutWindow();
    void runActivation();
    void setWaitCursor(bool wait);
    void endEventLoop();
    // The leaders window's boards, filled once per opening; the league and the played games they
    // were filled from (another league or new games refill them).
    std::shared_ptr<reports::LeaderBoardData> leaderBoards_;
    std::filesystem::path leaderBoardsFolder_;
    std::size_t leaderBoardsGames_ = 0;

    core::Session& session_;
    MainMenuState& state_;
    std::unique_ptr<MainCommands> commands_;
    GameStartFlags gameStartFlags_;
    std::unique_ptr<GameStartDialogs> play_;
    std::unique_ptr<gamescreen::ui::NetPlay> net_;
    std::unique_ptr<platform::SpeechEngine> chatVoice_;  // speaks received network chat
    OpeningScreenView* opening_ = nullptr;
    std::unique_ptr<QPixmap> texture_;
    std::unique_ptr<platform::SpeechVoices> ownVoices_;
    platform::SpeechVoices* voices_ = nullptr;
    QWidget* canvas_ = nullptr;
    std::set<std::string> notesShown_;
    bool activating_ = false;
    bool exiting_ = false;
    int waitDepth_ = 0;
};

// The property of every menu item and button that holds the id (an int) of the command it runs.
inline constexpr const char* kCommandIdProperty = "commandId";

// The button height of the command bar: 32 twips per point of its font, in pixels.
int CommandButtonHeight(double fontPointSize);

}  // namespace shell
