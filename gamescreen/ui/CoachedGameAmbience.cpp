// The coached game's crowd ambience timer: every 20 seconds the quiet crowd and the stadium loop
// go on, and the keys are given back to the game's commands. No crowd changes while the user
// chooses from one of the window's coaching lists.
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"

namespace gamescreen::ui {

void CoachedGame::attachAmbience() {
    ambienceTimer_.setInterval(kAmbienceTimerMs);
    connect(&ambienceTimer_, &QTimer::timeout, this, [this] { onAmbienceTimerTimeout(); });
    connect(&window_, &GameWindow::coachListFocused, this, [this](bool focused) {
        if (focused)
            ambienceTimer_.stop();
        else
            resumeAmbience();
    });
}

void CoachedGame::resumeAmbience() {
    if (media_ != nullptr && media_->ResumeAmbience(ctx_.game)) ambienceTimer_.start();
}

void CoachedGame::onAmbienceTimerTimeout() {
    const engine::Game& g = ctx_.game;
    // A user coaching either side has the keys back once the game is under way, whatever
    // took them.
    const bool human = g.Sides.SideControl[1] == "H" || g.Sides.SideControl[2] == "H";
    if (human && g.Sides.FirstPlayRun && window_.isVisible()) window_.FocusKeyPressList();
    if (media_ != nullptr && !media_->AmbienceTick(g, window_.isVisible(), presenter_.Presenting()))
        ambienceTimer_.stop();
}

}  // namespace gamescreen::ui
