#include "gamescreen/PlayPresenter.h"

#include "engine/game/GameContext.h"

namespace gamescreen {

void PlayPresenter::ShowPlayResult(engine::GameContext& ctx) {
    engine::PresenterService::ShowPlayResult(ctx);
    const engine::Game& g = ctx.game;
    ShotLog shots;
    if (shotLog_ != nullptr) {
        if (shotDice_ != nullptr) CompleteLoggedShot(*shotLog_, g, *shotDice_);
        shots = *shotLog_;
        ClearShotLog(*shotLog_);
    }
    // A play run unseen, or one the bookkeeping set aside, is not drawn.
    if (g.modes.FastMode || g.modes.ZoomTarget != engine::Word::None || g.pbp.PbpLineCount <= 0) return;
    const PresentationSettings settings = PresentationSettingsOf(ctx.setup);
    PlayPresentation play = PresentPlay(g, ctx.league, settings, nextRow_, panelRows_);
    play.shots = shots;
    for (std::size_t i = 0; i < play.lineSounds.size() && i < g.pbp.PbpLineKinds.size(); ++i)
        play.lineSounds[i] = g.pbp.PbpLineKinds[i];
    nextRow_ = play.nextRow;
    queue_.push_back(std::move(play));
}

std::optional<PresentStep> PlayPresenter::NextStep() {
    // The play whose last step was handed out is let go only now, so that step's pointers held
    // until this call.
    if (current_ && stage_ < 0) current_.reset();
    if (!current_) {
        if (queue_.empty()) return std::nullopt;
        current_ = std::move(queue_.front());
        queue_.pop_front();
        stage_ = 0;
    }
    const PlayPresentation& play = *current_;
    const int lines = static_cast<int>(play.lines.size());
    PresentStep step;
    step.play = &play;
    const int stage = stage_++;
    if (stage == 0) {
        // The panel starts afresh when this play begins at the top; otherwise it goes on below.
        const bool fresh = play.lines.empty() || play.lines.front().row == 0;
        if (fresh) {
            step.kind = PresentStepKind::ClearPanel;
            return step;
        }
        return NextStep();
    }
    if (stage <= lines) {
        step.kind = PresentStepKind::Line;
        step.line = &play.lines[static_cast<std::size_t>(stage - 1)];
        step.pauseMs = step.line->pauseMs;
        return step;
    }
    if (stage == lines + 1) {
        step.kind = PresentStepKind::PlayEnd;
        step.pauseMs = play.endPauseMs;
        return step;
    }
    step.kind = PresentStepKind::LampOut;
    stage_ = -1;
    return step;
}

}  // namespace gamescreen
