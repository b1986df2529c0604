// The coached game's pictures around a shown play: the shot video of a line (its scene, the
// wait the shooting side's coach chose, the flight) and the scenes on the rink around the play.
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/video/ShotVideo.h"

namespace gamescreen::ui {

bool CoachedGame::beginShotVideo(const PresentStep& step, int pauseMs) {
    const engine::Game& g = ctx_.game;
    const int side = window_.DrawShotVideoScene(g, step.play->shots, step.line->line, videoDice_);
    if (side == 0) return false;
    flight_ = PendingFlight{step, pauseMs};
    // "Delay Before Viewing Shot" of the shooting side's coach: a pause, or the user's answer.
    const ShotVideoPause pause =
        ShotVideoPauseHere(ctx_.setup->VideoDelayHuman, ctx_.setup->VideoDelayComputer, g, side);
    if (pause.forUser) {
        window_.ShowClickToShoot();
        wait_.WaitForUser([this] { return !window_.ClickToShootShown(); });
    }
    // The flight is the next step; the line's own pause comes after it.
    standFor(pause.ms);
    return true;
}

void CoachedGame::flyShotVideo() {
    const PendingFlight f = *std::exchange(flight_, std::nullopt);
    // Shown all at once (the game is over), the shot does not wait for the user.
    if (window_.ClickToShootShown()) window_.HideClickToShoot();
    const engine::Game& g = ctx_.game;
    const bool visible = window_.isVisible();
    VideoSounds* sounds = media_ != nullptr ? &media_->ShotVideoSounds(g, *f.step.play, visible) : nullptr;
    // The flight yields to the event loop between its steps: no click or key starts a decision
    // meanwhile.
    stepping_ = true;
    window_.FlyShotVideo(g, videoDice_, &lineSounds_, sounds);
    stepping_ = false;
    if (media_ != nullptr) media_->ShowLine(g, *f.step.line, *f.step.play, visible, true);
    standFor(f.pauseMs);
}

void CoachedGame::drawUnflownShotScene(const PresentStep& step) {
    if (step.play == nullptr || step.line == nullptr || !scenesShown()) return;
    window_.DrawUnflownShotScene(ctx_.game, step.play->shots, step.line->line, videoDice_);
}

bool CoachedGame::scenesShown() const {
    // A zoom or a game played without its pictures shows none of the scenes around a play.
    return !ctx_.game.modes.FastMode && ctx_.game.modes.ZoomTarget == engine::Word::None;
}

VideoSounds* CoachedGame::sceneSounds(const PlayPresentation& play) {
    return media_ != nullptr ? &media_->ShotVideoSounds(ctx_.game, play, window_.isVisible()) : nullptr;
}

void CoachedGame::playLineScenes(const PresentStep& step, LineSceneMoment at) {
    if (step.line == nullptr || step.play == nullptr || !scenesShown()) return;
    // A scene yields to the event loop between its pictures: no click or key starts a decision
    // meanwhile.
    stepping_ = true;
    window_.PlayLineScenes(ctx_.game, *step.play, *step.line, at, videoDice_, sceneSounds(*step.play));
    stepping_ = false;
}

void CoachedGame::playPlayScenes(const PresentStep& step, PlaySceneMoment at) {
    if (step.play == nullptr || !scenesShown()) return;
    stepping_ = true;
    window_.PlayPlayScenes(ctx_.game, *step.play, at, videoDice_, sceneSounds(*step.play));
    stepping_ = false;
}

}  // namespace gamescreen::ui
