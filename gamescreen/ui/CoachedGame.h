#pragma once
// A game coached in the game window: the window paints and reports clicks and keys; this
// drives the decision loop from a timer, one decision per tick, so the event loop runs between
// plays and no decision ever nests inside another. The user's clicks and keys go through the
// engine's input guard; a refused one changes nothing.
#include <QDialog>
#include <QObject>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/game/GameContext.h"
#include "gamescreen/control/ForwardLines.h"
#include "gamescreen/control/GameCoach.h"
#include "gamescreen/control/RosterLimitOffer.h"
#include "gamescreen/presenter/PlayPresenter.h"
#include "gamescreen/presenter/PlaySceneRuns.h"
#include "gamescreen/sound/GameMedia.h"
#include "gamescreen/ui/CrowdAmbience.h"
#include "gamescreen/ui/LinesFrameClicks.h"
#include "gamescreen/ui/TimeoutPress.h"
#include "gamescreen/video/ShotVideoMedia.h"

namespace gamescreen {
class NetHostGame;
}

namespace gamescreen::ui {

class FatigueAlert;
class GameWindow;

class CoachedGame : public QObject {
    Q_OBJECT

public:
    // Everything named must outlive this object; the game is prepared and begun.
    CoachedGame(GameWindow& window, engine::Game& game, core::League& league, const core::EraTable& era,
                core::Dice& dice, engine::PlayServices& services, const core::PhraseTable* phrases = nullptr,
                const core::SetupRecord* setup = nullptr, NetHostGame* netHost = nullptr);
    ~CoachedGame() override;

    // Milliseconds between two computer decisions (the user watches them); 0 in tests.
    void setTickInterval(int ms) { interval_ = ms; }
    // Milliseconds a watched computer game stands at each decision point after its first play,
    // "Pause" offered, before the computer decides; 0 where tests drive the game screen.
    void setWatchedPassMs(int ms) { watchedPassMs_ = ms; }
    static constexpr int kWatchedPassMs = 1500;

    // The sound and speech of the game (may stay unset: the game is silent). Set before start().
    void setMedia(GameMedia* media) {
        media_ = media;
        ambience_->setMedia(media);
    }

    // Draws the game and lets the loop run; the crowd ambience starts with the window and the
    // lineups are spoken before the opening faceoff.
    void start();
    // The window's ambience timer (every 20 s): the quiet crowd and the stadium loop go on.
    void onAmbienceTimerTimeout() { ambience_->tick(); }
    bool ambienceRunning() const { return ambience_->running(); }

    // The handlers of the window's clicks and keys (also for tests): what the guard said.
    engine::CommandResult click(PlayCallPanelKind panel, int option);
    engine::CommandResult key(char typed);
    // The coach tab's line control for the deciding human side.
    engine::CommandResult sendUnit(int forwardLine, int defencePair);
    engine::CommandResult setAutoLines(bool always, bool atFaceoffs);
    // The line-change frame's grid and header clicks, a double-click on the list of every forward
    // unit or defence pair (item 0-based), "Cancel" and "CPU Change": what each came to, after
    // its message, beep or window.
    LinesClick forwardsGridClick(int row, int column);
    LinesClick forwardsGridHeaderClick(int column);
    bool extraForwardLineChosen(int item);
    LinesClick defensemenGridClick(int row, int column);
    LinesClick defensemenGridHeaderClick(int column);
    bool extraDefensePairChosen(int item);
    LinesClick cancelLineChanges();
    LinesClick rollLines();
    // Opens the quick substitution for on-ice `position` of `side`, modally; the choice is in the
    // game's lineup when it returns. Unset: nothing opens.
    std::function<void(int side, int position)> quickSub;
    engine::CommandResult setStrategy(StrategySlider slider, int value);

    // The shootout list's pick (a roster slot) for the human side to shoot.
    engine::CommandResult chooseShootoutShooter(int slot);
    // "1-Continue" on the continue panel (or its key): the computer's shooter, waiting for the
    // user of the other side, takes his attempt.
    engine::CommandResult continueShootout();
    // "Goalie": the quick substitution for the goalie's place of the deciding human side (pull
    // him for an extra attacker, or put a goalie back in); a refusal is told.
    LinesClick goalieCommandClick();
    // A click on rink marker 1..12: the quick substitution for that player's place, a refusal
    // told, or a beep for the side not deciding.
    LinesClick markerClick(int marker);
    // "Zoom" item 0..12: the computer plays on to that point; a point passed is told.
    GameCoach::ZoomStart zoom(int index);
    // "Continue" at a zoom's stop point.
    bool resumeAfterZoom();
    // The button on the rink, by its caption: "Start" lets a watched computer game begin;
    // "Pause" holds it at the next decision point, the button turning to "Continue"; "Continue"
    // goes on from the decision point where the game waits (a pause or a zoom's stop).
    void onPauseClicked();
    // The set-up window asked for the green button before the first decision (a zoom from the
    // start, or the computer's game watched): the game waits until it is pressed. `caption` is
    // "Start", or "Continue" on a game already under way.
    void armStartCommand(const QString& caption);

    // How a modal child window (goalie penalty server, period recap, starting lineups) is
    // shown: exec() unless set (tests answer the window through its handlers here).
    std::function<void(QDialog&)> modalHook;
    // Runs a window of the game modally, through modalHook when one is set.
    void showModal(QDialog& dialog);

    // Runs the loop until a human side must decide, the game has ended or a shot waits for the
    // user's click or key, with no timer (for tests that drive the window without an event
    // loop).
    CoachStep runUntilHumanTurn();

    // One tick of the loop's timer, and when the timer fires next (-1: the loop rests for the
    // user), for tests that drive the loop a step at a time.
    void tick();
    int nextTickMs() const { return timer_.isActive() ? timer_.interval() : -1; }
    // A shown shot's scene is drawn and the shot waits to fly.
    bool shotWaiting() const { return flight_.has_value(); }
    // The screen's own dice (shot videos, layouts) start from the clock; a test fixes them.
    void seedScreenDice(std::uint64_t seed) { videoDice_.Seed(seed); }

    bool gameOver() const { return over_; }
    // A play is still being shown, a step at a time.
    bool presenting() const { return presenter_.Presenting() || flight_.has_value(); }
    CoachStep lastStep() const { return last_; }
    // A preference the Options menu switched has been saved: the sounds start or stop with
    // "Sound Effects", and the window shows the new checks.
    void optionSwitched(int item);
    // Runs `open` (a window over the game) with the loop held, so no play runs behind it; the
    // loop goes on afterwards as it was.
    void holdWhile(const std::function<void()>& open);
    // Anthems the opening presses played (each press that plays one ends there).
    int anthemsPlayed() const { return anthemsPlayed_; }
    engine::GameContext& context() { return ctx_; }
    // The rink's fatigue alert, driven by its own timer.
    FatigueAlert& fatigueAlert() { return *fatigueAlert_; }

    // The end of a shown play hands this on (gamescreen/PlayWrapUp.h): the game in progress is
    // to be saved. Unset: nothing happens.
    std::function<void()> autosave;
    // Opens the roster window of a game side, modally, when the user turns down both roster-limit
    // questions (the decision then ends without a play), or from Rosters > "Home". Unset: no
    // roster opens.
    std::function<void(int side)> showRoster;
    // Before the first play each user's side gets its roster through showRoster, once.
    void showPregameRosters();
    // A press of a play-call option or of "CPU" let through by the guard, before its call: at
    // the opening faceoff it first plays an anthem (true: the press ends there) or speaks the
    // starting lineups; then the press silences what it cuts short.
    bool pregamePress(const engine::Command& command);
    // How showRoster runs its window: the roster the game opens by itself before the first play
    // goes through showModal (so modalHook answers it), any other runs at once.
    void runRosterWindow(QDialog& roster);

    // GO on the manual-entry panel: the entry is posted and its play shown; false when the loop
    // owns the game or a lineup is invalid.
    bool postManualEntry();
    // "E-" on the panel: the game-statistics editor for `side`, then the game brought in line.
    void editGameStats(int side);

    // Asked when the user closes the window: an unfinished game ends only after "Are you sure?".
    bool confirmClose();

signals:
    // The game ended (over, stalled or abandoned); the window may close.
    void finished();

private:
    // A watched computer game waits for "Start", or for "Continue" after the user paused it;
    // true while the loop rests there. Otherwise "Pause" stands on the rink while it plays.
    bool watchedGameHolds();
    // The decision point of a watched computer game has yet to stand its time with "Pause" up.
    bool watchedPassDue() const;
    // The set-up window left nobody watching a computer game held by its button: the button
    // goes; true when it did.
    bool releaseWatchedPause();
    // The input guard follows the button: no play call is taken while it is on the rink.
    void syncPauseGuard();
    // A shootout attempt the user asks for with no shooter chosen: told so, and nothing runs.
    bool shooterMissing(const engine::Command& command);
    // Whether a command of this machine's user would run now (a refused press takes nothing).
    bool takesCommand() const;
    void takeShootoutEntry();
    // A team-level call of a user whose unit on the ice is incomplete: he is told what is
    // missing and the decision stays open. "CPU" pressed checks it too; its key goes straight
    // to the computer.
    bool lineupRefused(const engine::Command& command, engine::CommandSource source);
    // The message of an incomplete lineup of `side`: what to mend before calling again.
    void tellLineupFault(int side, engine::LineupProblem problem);
    // Longest run of zoomed decisions between two turns of the event loop.
    static constexpr int kZoomBatchMs = 40;
    // A zoom is playing the game on to its stop point.
    bool zooming() const;
    void schedule();
    void refresh(bool humanTurn);
    void afterCommand();
    // The line-change frame's clicks answered on this game.
    void attachLinesFrame();
    LinesClickInputs linesInputs() const;
    std::unique_ptr<LinesFrameClicks> linesClicks_;
    // The roster-limit offer before a play call or a zoom; false when the user stopped it.
    bool offerRoster(RosterOfferPoint point);
    // A play call's roster offer kept the roster off its limits: the decision stays open.
    bool rosterKept(const engine::Command& command);
    // The windows due once a play has been shown, before the next decision: the goalie
    // penalty's server, the period recap, the starting lineups before the first faceoff.
    void afterPlayWindows();
    // The starting lineups, modally, when they are due and have not been shown in this game.
    void showStartingLineups();
    // Shows the next step of a play being presented and lets it stand for its pause; false when
    // no play waits to be shown.
    bool presentNext();
    // The scene of a shown line's logged shot, when its video is to fly: drawn, and the wait
    // before the flight (a pause, or the shot prompt until the user answers) begun. False when
    // no video flies for the line.
    bool beginShotVideo(const PresentStep& step, int pauseMs);
    // The shot waited for flies, with its sounds; then the line's crowd and narrator.
    void flyShotVideo();
    // With the shot video off, a shown line's logged shot still has its scene drawn.
    void drawUnflownShotScene(const PresentStep& step);
    // The scenes around a play on the rink, at their moments of its showing.
    bool scenesShown() const;
    VideoSounds* sceneSounds(const PlayPresentation& play);
    void playLineScenes(const PresentStep& step, LineSceneMoment at);
    void playPlayScenes(const PresentStep& step, PlaySceneMoment at);
    // The step stands for its pause (after any wait for a condition) through the screen's timer.
    void standFor(int pauseMs);
    // Says one of the play's summary texts, with the scoreboard or clock it brings up.
    void summarize(const PresentStep& step);
    // Shows what is left of the plays at once: the game is over and nothing follows them.
    void presentRemaining();
    // A game hosted for another machine (`netHost` given): every play shown is also sent there
    // and held until it has been shown there, every update goes there, and the other machine's
    // play calls run as decisions of this loop. A lost connection ends the game.
    void attachNetHost(NetHostGame& host);
    // A hosted game whose connection is gone ends through the engine's abandon path; true when
    // it did.
    bool endIfLost();

    GameWindow& window_;
    // The window's presenter stands in for the services' own while this game is coached; the
    // services get theirs back when the game goes.
    PlayPresenter presenter_;
    engine::PlayServices& services_;
    engine::PresenterService* previousPresenter_;
    // The shots of each play are logged for the shot video from dice of the screen's own, so
    // the game's draws stay the same whether or not it is watched.
    ShotLog shotLog_;
    core::Dice videoDice_;
    ShotVideoMedia videoMedia_;
    engine::MediaService* previousMedia_;
    NetHostGame* netHost_ = nullptr;
    engine::NetworkService* previousNetwork_ = nullptr;
    ScreenWaitService wait_;
    // The line whose shot is drawn and waits to fly, with the pause of its line.
    struct PendingFlight {
        PresentStep step;
        int pauseMs = 0;
    };
    std::optional<PendingFlight> flight_;
    std::array<int, 101> lineSounds_{};  // the shown play's line sounds, as its flights leave them
    engine::GameContext ctx_;
    GameCoach coach_;
    QTimer timer_;
    GameMedia* media_ = nullptr;
    std::unique_ptr<CrowdAmbience> ambience_;
    QTimer plateTimer_;  // a goal song plays its length, then stops
    int interval_ = 400;
    int watchedPassMs_ = kWatchedPassMs;
    bool passWaited_ = false;  // this decision point has stood its time (or was held by the user)
    bool stepping_ = false;    // a decision is running: nothing starts a second one
    bool presented_ = false;   // the last tick showed a step of a play, not a decision
    bool over_ = false;
    int anthemsPlayed_ = 0;
    bool pregameRosterOpen_ = false;  // the roster before the first play is up
    QString armedCaption_;            // the set-up's start command still to be pressed; empty when none
    CoachStep last_ = CoachStep::HumanTurn;
    RosterLimitOffer rosterOffer_;
    std::unique_ptr<FatigueAlert> fatigueAlert_;
    std::pair<int, std::size_t> serverOfferedAt_{-1, 0};  // the play whose goalie penalty was offered
};

}  // namespace gamescreen::ui
