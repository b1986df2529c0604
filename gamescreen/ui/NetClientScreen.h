#pragma once
// The client's game window in a network game. The host's first decision point opens it; every
// decision point, update and play the host sends is drawn on it; a play-call button or key of
// this machine's side goes to the host as its play call, and the window then waits for the
// host's next decision point. Nothing here runs a play: the engine's commands on a network
// client only name the call.
#include <QDialog>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/WordLists.h"
#include "engine/control/Commands.h"
#include "gamescreen/GameScreenModel.h"
#include "gamescreen/control/GameCoach.h"
#include "gamescreen/network/NetClientGame.h"
#include "gamescreen/network/NetSession.h"
#include "gamescreen/presenter/PlayPresenter.h"
#include "gamescreen/presenter/PlaySceneRuns.h"
#include "gamescreen/sound/GameMedia.h"
#include "gamescreen/ui/LinesFrameClicks.h"

namespace gamescreen::ui {

class CrowdAmbience;
class FatigueAlert;
class GameWindow;
class NetChatPanel;

class NetClientScreen : public QObject {
    Q_OBJECT
public:
    NetClientScreen(NetClientGame& client, NetSession& session, const core::SetupRecord* setup);
    ~NetClientScreen() override;

    // The month names the window's title names the game's date with.
    void setMonthNames(const core::SeasonMonthNameList& names) { monthNames_ = names; }

    // The window (null until the first decision point) and its chat.
    GameWindow* window() { return window_.get(); }
    NetChatPanel* chat() { return chat_; }

    // A click on the window's play-call panel, or a key, of this machine's side: sent to the host.
    engine::CommandResult click(PlayCallPanelKind panel, int option);
    engine::CommandResult key(char typed);
    engine::CommandResult continueShootout();
    // The "Zoom" menu's item 0..12 at this machine's decision: its side's calls are the host's
    // computer's ("CPU" at each of its decisions) up to the chosen point, where the game waits
    // at "Continue". The host's side is its own machine's to call meanwhile.
    void zoom(int index);
    bool zooming() const { return zoomItem_ >= 0; }
    // The line-change frame's clicks, on the client's own copy of the game: what they change goes
    // to the host with the next call, as the coach tab's line choice does. Null until the window
    // opens.
    LinesFrameClicks* linesFrame() { return linesClicks_.get(); }
    // Opens the quick substitution for on-ice `position` of this machine's side on the client's
    // copy of the game, modally: "Goalie", a rink marker or an on-ice cell of the line-change
    // frame asked for it. What it changes goes to the host with the next call. Unset: nothing
    // opens.
    std::function<void(int side, int position)> quickSub;
    // A call has gone to the host, or a play of the host's has come, and no decision point since.
    bool awaitingHost() const { return sent_; }
    // The side of this machine decides now and no call is on its way.
    bool ourTurn() const;
    int callsSent = 0;
    int anthemsPlayed = 0;  // the anthems this machine's opening presses played
    int shotsFlown = 0;     // the host's shots whose video this screen has played
    // The screen's own dice (the shots' scenes and flights draw from them, never the game's).
    void seedScreenDice(std::uint64_t seed) { videoDice_.Seed(seed); }

    // Tells the user (the game's end, a closed window): a message box unless set.
    std::function<void(const std::string&)> tell;
    // Opens the box score the game's end wrote (its lines, as "PVN.txt" holds them) as every box
    // score report is shown; unset: the game's end is told as when no box score is asked for.
    std::function<void(QWidget* parent, const std::vector<std::string>& lines)> showBoxReport;
    // Toggles and saves the preference behind the Options menu's switch `item` (0 the rink,
    // 1 the shot video, 2 the sound effects, 3 the narrator); true when it was switched. Unset:
    // the switches do nothing on the client.
    std::function<bool(int item)> toggleOption;
    // The windows of the menus and commands (NetClientMenus.cpp), each over the client's own copy
    // of the game, modally; unset, the entry opens nothing. The window's guard has let them
    // through: this machine decides and no watched game's button stands on the rink.
    // Options item 4 "Strategy" and the "Strategy" command (the side with the puck), 5 "Edit
    // Narrator Translations", 8 "Setup"; true when the window opened. What the strategy changes
    // goes to the host with the next call.
    std::function<bool(int item)> openOptionWindow;
    // Rosters > "Home" and "Visitor", and a click on this machine's team name: the side's roster.
    std::function<void(int side)> showRoster;
    // Reports > "Play-By-Play" and "PBP" (false), Reports > "Summary" (true): the game's report
    // as this machine holds it.
    std::function<void(bool wholePlayByPlay)> showGameReport;
    // Help's "Manual" (1) and "Strategy Guide" (2).
    std::function<void(int item)> showHelp;
    // The window as it is made, before it first shows: what it keeps of the program (its one-time
    // tips as preferences). Unset: the tips are not told.
    std::function<void(GameWindow&)> windowMade;
    // Hears the chat texts that arrive (given to the chat panel when it is made).
    std::function<void(const std::string&)> speakChat;
    // Shows a modal window of the game (the goalie penalty's server choice); exec() unless set.
    std::function<void(QDialog&)> modalHook;
    // The sounds and speech of the shown plays and the crowd under them (null: silent).
    void setMedia(GameMedia* media);
    // The rink's fatigue alert and the crowd ambience's timer (null until the window opens).
    FatigueAlert* fatigueAlert() { return fatigueAlert_.get(); }
    CrowdAmbience* ambience() { return ambience_.get(); }
    // How the presentation stands for a step's pause and waits for this user (the click to
    // shoot); both yield to the program's events unless set.
    std::function<void(int ms)> pauseHook;
    std::function<void(const std::function<bool()>& done)> waitHook;
    int pausedMs = 0;     // the pauses the presentations have stood for
    int shotPrompts = 0;  // the shots that waited for this user's click or key
    static constexpr int kClickPollMs = 50;

private:
    engine::CommandResult send(const engine::Command& command, engine::CommandSource source);
    // Whether the host would refuse this side's lineup with `word`'s call; the user is told why.
    bool lineupRefused(engine::Word word);
    // What the side's lineup lacks, told as on one machine (to `tell` when it is set).
    void tellLineup(int side, engine::LineupProblem problem);
    // A line or tactics change of the client's side, on its own copy of the game.
    engine::CommandResult coachSetting(const std::function<engine::CommandResult(GameCoach&)>& change);
    void playBoxArrived();
    void updateArrived();
    void playArrived();
    void showPlayLines();
    // The shot of a shown line, when it has one to fly: true once it has flown.
    bool flyShot(const PresentStep& step, std::array<int, 101>& lineSounds);
    // The scenes around the play on the rink, at their moments of its showing.
    VideoSounds* sceneSounds(const PlayPresentation& play);
    void playLineScenes(const PresentStep& step, LineSceneMoment at);
    void playPlayScenes(const PresentStep& step, PlaySceneMoment at);
    void summarize(const PresentStep& step);
    void pause(int ms);
    void waitUntil(const std::function<bool()>& done);
    void silenceCrowdAtTheEnd();
    void gameFinished();
    void boxScoreAtEnd();
    void boxScoreNow();
    void optionSwitched(int item);
    // A decision of this side's while a zoom runs: the computer's call goes, or the chosen point
    // has come and the game waits at "Continue". False when no zoom decides it.
    bool zoomDecides();
    // The computer's call of this side's decision, sent once per decision point.
    bool zoomCall();
    struct DecisionKey {
        engine::Word situation;
        int side, period, secondsLeft;
        bool operator==(const DecisionKey&) const = default;
    };
    DecisionKey decisionKey() const;
    void zoomContinued();
    void zoomEnded();
    // The menus' and commands' windows (NetClientMenus.cpp).
    void attachMenus(GameWindow& w);
    void optionWindow(int item);
    void roster(int side, bool rerated);
    // The ratings grids rate the units on the ice from the players as this machine holds them;
    // the coach's line and the line comparison keep the ratings the host's engine gave them.
    void rateOnIce();
    void open();
    void say(const std::string& text);
    bool closeRequested();

    NetClientGame& client_;
    NetSession& session_;
    const core::SetupRecord* setup_;
    core::WordTables words_;
    core::SeasonMonthNameList monthNames_{};
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<LinesFrameClicks> linesClicks_;
    std::unique_ptr<FatigueAlert> fatigueAlert_;
    std::unique_ptr<CrowdAmbience> ambience_;
    NetChatPanel* chat_ = nullptr;
    bool sent_ = false;  // a call went or a play came: no call goes until the next decision point
    // An update has come whose play is still to be shown: the board keeps what it showed.
    bool updateWaits_ = false;
    int gameShown_ = 0;  // the game of the session whose decision points the window shows
    int zoomItem_ = -1;  // the "Zoom" item running, -1 when none
    std::optional<DecisionKey> zoomAnswered_;  // the decision the zoom's last call answered
    core::Dice videoDice_;
    // Presents each received play on this window as the host's presenter does on its own.
    PlayPresenter presenter_;
    GameMedia* media_ = nullptr;
    QTimer plateTimer_;  // a goal song plays its length, then stops
};

}  // namespace gamescreen::ui
