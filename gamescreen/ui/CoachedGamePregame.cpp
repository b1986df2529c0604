// The coached game before its first play: each user's side gets its roster once, opened on the
// coach's goalie of the day, while the loop waits; the first presses play the anthems and speak
// the starting lineups.
#include <QDialog>
#include <QLabel>

#include "engine/control/GameLifecycle.h"
#include "gamescreen/sound/GameMedia.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"

namespace gamescreen::ui {

void CoachedGame::showPregameRosters() {
    engine::Game& g = ctx_.game;
    if (over_ || g.Sides.FirstPlayRun) return;
    const int working = g.flow.CurrentSide;
    for (int side = engine::NextPregameRosterSide(ctx_); side != 0;
         side = engine::NextPregameRosterSide(ctx_)) {
        refresh(false);
        window_.ClearPbpPanel();
        if (!showRoster) continue;
        pregameRosterOpen_ = true;
        showRoster(side);
        pregameRosterOpen_ = false;
        // What the user changed there is what faces off.
        ctx_.participants.ComputeOnIceRatings(ctx_);
        window_.DisplayRatingsAndPenaltyBox(g);
    }
    g.flow.CurrentSide = working;
}

bool CoachedGame::pregamePress(const engine::Command& command) {
    const bool cpu = command.id == engine::CommandId::Cpu;
    if ((command.id != engine::CommandId::OffenseOption && !cpu) ||
        engine::CheckCommand(ctx_.game, engine::CommandCaller{}) != engine::CommandResult::Done)
        return false;
    // An anthem nobody can hear is passed over: the press would seem to do nothing.
    engine::PregameCues cues = engine::RunPregameSteps(ctx_, false);
    for (; cues.anthemSide != 0; cues = engine::RunPregameSteps(ctx_, false)) {
        if (media_ != nullptr &&
            media_->PlayAnthem(ctx_.game, ctx_.game.pbp.PbpLineKinds[1], window_.isVisible())) {
            ++anthemsPlayed_;
            return true;
        }
    }
    if (cues.announceLineups) {
        window_.PbpHeader->setStyleSheet(QStringLiteral("background-color: #000000; color: #ffffff;"));
        window_.PbpHeader->setText(QStringLiteral(" Starting Lineups.... "));
        window_.repaint();
        if (media_ != nullptr) media_->SpeakStartingLineups(ctx_.game, window_.isVisible());
        window_.repaint();
    }
    if (media_ != nullptr) media_->DecisionPressed(cpu);
    return false;
}

void CoachedGame::runRosterWindow(QDialog& roster) {
    // The roster the game opens by itself runs as the game's other windows do; one the user asks
    // for runs at once.
    if (pregameRosterOpen_)
        showModal(roster);
    else
        roster.exec();
}

}  // namespace gamescreen::ui
