#include "gamescreen/presenter/PlayPresenter.h"

#include "engine/game/GameContext.h"
#include "gamescreen/GameScreenModel.h"
#include "platform/Text.h"

namespace gamescreen {

void PlayPresenter::ShowPlayResult(engine::GameContext& ctx) {
    // The trace reads the play before its bookkeeping files the summary of it.
    if (trace.Take() && traceBox && !traceBox(PlayTraceText(ctx.game, ctx.league))) trace.Stop();
    // The headline reads how the play began, which the bookkeeping forgets.
    const bool shown = !ctx.game.modes.FastMode && ctx.game.modes.ZoomTarget == engine::Word::None;
    const std::string headline = shown ? PbpHeadline(ctx) : std::string();
    engine::PresenterService::ShowPlayResult(ctx);
    const engine::Game& g = ctx.game;
    ShotLog shots;
    if (const ShotLog* log = CompletedShotLog(g)) {
        shots = *log;
        ClearShotLog(*shotLog_);
    }
    // A play run unseen, or one the bookkeeping set aside, is not drawn; its summary is not said.
    if (g.modes.FastMode || g.modes.ZoomTarget != engine::Word::None || g.pbp.PbpLineCount <= 0) {
        ForgetSummaryTexts(ctx.game);
        return;
    }
    const PresentationSettings settings = PresentationSettingsOf(ctx.setup);
    if (panelRows) panelRows_ = panelRows();
    PlayPresentation play = PresentPlay(g, ctx.league, settings, nextRow_, panelRows_);
    ForgetSummaryTexts(ctx.game);
    play.shots = shots;
    play.header = " " + headline;
    // The game's last play leaves the clock where it ended the game, as the scoreboard shows it.
    play.headerClock = g.flow.GameOver ? FinalClockText(g) : platform::TrimSpaces(ClockText(g)) + "   ";
    play.board = BoardFiguresOf(g, ctx.league);
    for (std::size_t i = 0; i < play.lineSounds.size() && i < g.pbp.PbpLineKinds.size(); ++i)
        play.lineSounds[i] = g.pbp.PbpLineKinds[i];
    const int orientation = ctx.setup != nullptr && ctx.setup->ScreenLayout == 1 ? 1 : 0;
    play.spotlights = PlanSpotlights(g, SpotlightPrefsOf(ctx.setup, orientation));
    play.wrapUp = PlanPlayWrapUp(g);
    nextRow_ = play.nextRow;
    queue_.push_back(std::move(play));
}

const ShotLog* PlayPresenter::CompletedShotLog(const engine::Game& g) {
    if (shotLog_ == nullptr) return nullptr;
    if (shotDice_ != nullptr) CompleteLoggedShot(*shotLog_, g, *shotDice_);
    return shotLog_;
}

void PlayPresenter::ReplacePlayLines(engine::GameContext& ctx) {
    if (beforePresent) beforePresent(ctx);
}

std::optional<PresentStep> PlayPresenter::NextStep() {
    // The play whose last step was handed out is let go only now, so that step's pointers held
    // until this call.
    if (current_ && stage_ < 0) current_.reset();
    const bool starts = !current_ && !queue_.empty();
    std::optional<PresentStep> step = nextStep();
    if (step && starts) step->startsPlay = true;
    if (step && stage_ < 0) {
        step->endsPlay = true;
        // The play's last step stands the flash's moment more: the window is handed back after it.
        step->pauseMs += current_->flashHoldMs;
    }
    return step;
}

std::optional<PresentStep> PlayPresenter::nextStep() {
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
        return nextStep();
    }
    if (stage <= lines) {
        step.kind = PresentStepKind::Line;
        step.line = &play.lines[static_cast<std::size_t>(stage - 1)];
        step.pauseMs = step.line->pauseMs;
        return step;
    }
    // The summary texts the play has, each a step of its own: a text said to the end holds the
    // presentation before the next is said. The lamp's last moment follows the last of them.
    int lastSummary = -1;
    for (int k = 0; k < kSummaryKinds; ++k)
        if (!play.summary[static_cast<std::size_t>(k)].empty()) lastSummary = k;
    if (stage == lines + 1) {
        step.kind = PresentStepKind::PlayEnd;
        step.pauseMs = lastSummary < 0 ? play.endPauseMs : play.endPauseMs - play.lampPauseMs;
        return step;
    }
    if (stage <= lines + 1 + kSummaryKinds) {
        const int k = stage - lines - 2;
        if (play.summary[static_cast<std::size_t>(k)].empty()) return nextStep();
        step.kind = PresentStepKind::Summary;
        step.summary = static_cast<SummaryKind>(k);
        if (k == lastSummary) step.pauseMs = play.lampPauseMs;
        return step;
    }
    const SpotlightShow& cards = play.spotlights;
    const bool anyCards = !cards.choice.cards.empty();
    const int afterSummary = lines + 2 + kSummaryKinds;
    if (stage == afterSummary) {
        step.kind = PresentStepKind::LampOut;
        if (!anyCards) stage_ = -1;
        return step;
    }
    if (stage == afterSummary + 1) {
        // The cards stand for their close delay; with "Click To Close" they stay after the play.
        step.kind = PresentStepKind::Spotlight;
        step.pauseMs = cards.waitBeforeMs + cards.closeAfterMs;
        if (cards.closeAfterMs == 0) stage_ = -1;
        return step;
    }
    step.kind = PresentStepKind::SpotlightsOut;
    stage_ = -1;
    return step;
}

}  // namespace gamescreen
