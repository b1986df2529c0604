// The coached game's zoom, and the button on the rink of a watched computer game and of a
// zoom's stop point.
#include <QPushButton>

#include "engine/control/Commands.h"
#include "gamescreen/rink/ZoomChoice.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/ManualEntryPanel.h"
#include "platform/Colour.h"
#include "platform/qt/Dialogs.h"

namespace gamescreen::ui {

GameCoach::ZoomStart CoachedGame::zoom(int index) {
    if (stepping_ || over_) return GameCoach::ZoomStart::NotYourTurn;
    // A roster off the limits is settled before the computer plays on; refused, nothing zooms.
    const int local = ctx_.game.start.NetLocalSide;
    const bool ourTurn = local <= 0 || ctx_.game.clock.DecidingSide == local;
    if (!ctx_.game.flow.GameOver && ourTurn && !offerRoster(RosterOfferPoint::Zoom)) {
        refresh(engine::CheckCommand(ctx_.game, engine::CommandCaller{}) == engine::CommandResult::Done);
        return GameCoach::ZoomStart::RosterKept;
    }
    const GameCoach::ZoomStart started = coach_.Zoom(index);
    if (started == GameCoach::ZoomStart::Invalid)
        platform::qt::dialogs().message(&window_, kInvalidZoomMessage, kInvalidZoomMessage);
    if (started != GameCoach::ZoomStart::Started) return started;
    // Manual entry has ended: the computer enters every play of the stretch.
    if (ManualEntryPanel* panel = window_.manualEntryPanel) panel->showForTurn();
    window_.setCursor(Qt::WaitCursor);
    window_.HidePauseCommand();
    syncPauseGuard();
    // A human's decision pending now is the computer's to make; otherwise the running loop
    // simply plays on without stopping.
    if (!timer_.isActive() &&
        engine::CheckCommand(ctx_.game, engine::CommandCaller{}) == engine::CommandResult::Done) {
        stepping_ = true;
        const engine::CommandResult r = coach_.Issue(engine::Command{engine::CommandId::Cpu});
        stepping_ = false;
        if (r == engine::CommandResult::Done) {
            afterCommand();
            return started;
        }
    }
    if (!timer_.isActive()) schedule();
    return started;
}

bool CoachedGame::resumeAfterZoom() {
    if (stepping_ || over_ || !coach_.ResumeAfterZoom()) return false;
    window_.HidePauseCommand();
    window_.PauseCommand->setText("Pause");
    syncPauseGuard();
    window_.unsetCursor();
    schedule();
    return true;
}

void CoachedGame::syncPauseGuard() { ctx_.game.control.Paused = !window_.PauseCommand->isHidden(); }

void CoachedGame::armStartCommand(const QString& caption) {
    armedCaption_ = caption;
    window_.ShowPauseCommand(caption, platform::Rgb(0, 255, 0));
    syncPauseGuard();
}

bool CoachedGame::watchedPassDue() const {
    return watchedPassMs_ > 0 && !passWaited_ && ctx_.game.Sides.FirstPlayRun && !zooming() &&
           WatchedGameButtonAt(ctx_) == WatchedGameButton::Pause;
}

bool CoachedGame::watchedGameHolds() {
    if (!armedCaption_.isEmpty() && !ctx_.game.flow.GameOver) {
        window_.ShowPauseCommand(armedCaption_, platform::Rgb(0, 255, 0));
        last_ = CoachStep::Stopped;
        syncPauseGuard();
        return true;
    }
    const WatchedGameButton button = WatchedGameButtonAt(ctx_);
    if (button == WatchedGameButton::None) return false;
    QPushButton* pause = window_.PauseCommand;
    if (button == WatchedGameButton::Start) {
        window_.ShowPauseCommand("Start", platform::Rgb(0, 255, 0));
        last_ = CoachStep::Stopped;
    } else if (!pause->isHidden() && pause->text() == "Continue") {
        // Paused by the user: the decision waits here until "Continue", and goes on at once then.
        last_ = CoachStep::Stopped;
        passWaited_ = true;
    } else {
        window_.ShowPauseCommand("Pause", platform::Rgb(255, 0, 0));
        syncPauseGuard();
        return false;
    }
    syncPauseGuard();
    return true;
}

bool CoachedGame::releaseWatchedPause() {
    // Nobody watches the computer's game any more (a user coaches a side, or the watching is
    // off): the button that held it or stood by to hold it goes, the game start's own "Start"
    // with it, so the user's calls are taken, or the computer plays on. A zoom, set or at its
    // stop, keeps its button.
    QPushButton* pause = window_.PauseCommand;
    const QString caption = pause->text();
    if (pause->isHidden() || (caption != "Continue" && caption != "Start" && caption != "Pause") ||
        zooming() || ctx_.game.modes.ZoomReached || WatchedGameButtonAt(ctx_) != WatchedGameButton::None)
        return false;
    armedCaption_.clear();
    window_.HidePauseCommand();
    pause->setText("Pause");
    syncPauseGuard();
    return true;
}

void CoachedGame::onPauseClicked() {
    if (over_) return;
    QPushButton* pause = window_.PauseCommand;
    const QString caption = pause->text();
    if (!armedCaption_.isEmpty() && caption == armedCaption_) {
        // The set-up's button: the game begins, or goes on, and a zoom set with it runs.
        armedCaption_.clear();
        ctx_.game.control.StartPressed = true;
        window_.HidePauseCommand();
        pause->setText("Pause");
    } else if (caption == "Start") {
        ctx_.game.control.StartPressed = true;
        window_.HidePauseCommand();
        pause->setText("Pause");
    } else if (caption == "Pause") {
        // The play under way is shown to its end; the game then waits at the decision point.
        window_.ShowPauseCommand("Continue", platform::Rgb(0, 255, 0));
        syncPauseGuard();
        return;
    } else if (caption == "Continue") {
        if (ctx_.game.modes.ZoomReached) {
            resumeAfterZoom();
            return;
        }
        window_.HidePauseCommand();
        pause->setText("Pause");
    } else {
        return;
    }
    // A zoom set with the game's start runs under the hourglass, as one chosen from its menu does.
    if (ctx_.game.control.StartPressed && ctx_.game.modes.ZoomTarget != engine::Word::None &&
        !ctx_.game.modes.ZoomReached)
        window_.setCursor(Qt::WaitCursor);
    syncPauseGuard();
    // The loop goes on from the decision point exactly once: a tick already due takes it there.
    if (!stepping_ && !timer_.isActive()) schedule();
}

}  // namespace gamescreen::ui
