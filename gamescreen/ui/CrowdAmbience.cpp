#include "gamescreen/ui/CrowdAmbience.h"

#include "engine/game/Game.h"
#include "gamescreen/ui/GameWindow.h"

namespace gamescreen::ui {

CrowdAmbience::CrowdAmbience(GameWindow& window, const engine::Game& game, std::function<bool()> presenting)
    : window_(window), game_(game), presenting_(std::move(presenting)) {
    timer_.setInterval(kAmbienceTimerMs);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    connect(&window_, &GameWindow::coachListFocused, this, [this](bool focused) {
        if (focused)
            timer_.stop();
        else
            resume();
    });
    connect(&window_, &GameWindow::closed, this, [this] {
        timer_.stop();
        if (media_ != nullptr) media_->ScreenClosed();
    });
}

void CrowdAmbience::screenActivated() {
    if (media_ != nullptr && !timer_.isActive() && media_->ScreenActivated(game_)) timer_.start();
}

void CrowdAmbience::resume() {
    if (ended && ended()) return;
    if (media_ != nullptr && media_->ResumeAmbience(game_)) timer_.start();
}

void CrowdAmbience::soundSwitched(bool on) {
    if (media_ == nullptr) return;
    const bool runs = media_->SoundSwitched(game_, on);
    if (on && runs)
        timer_.start();
    else if (on)
        timer_.stop();
}

void CrowdAmbience::setUpTaken() {
    if (media_ == nullptr) return;
    // With the sound or the crowd turned off the crowd's players are emptied and the timer goes
    // on (its tick hands the keys back and keeps the crowd silent); only fast mode stops it.
    if (media_->SetUpTaken(game_))
        timer_.start();
    else if (game_.modes.FastMode == 1)
        timer_.stop();
}

void CrowdAmbience::tick() {
    if (ended && ended()) {
        timer_.stop();
        if (media_ != nullptr) media_->ScreenClosed();
        return;
    }
    // A user coaching either side has the keys back once the game is under way, whatever
    // took them.
    const bool human = game_.Sides.SideControl[1] == "H" || game_.Sides.SideControl[2] == "H";
    if (human && game_.Sides.FirstPlayRun && window_.isVisible()) window_.FocusKeyPressList();
    if (media_ != nullptr && !media_->AmbienceTick(game_, window_.isVisible(), presenting_ && presenting_()))
        timer_.stop();
}

}  // namespace gamescreen::ui
