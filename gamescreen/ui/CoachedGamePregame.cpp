// The coached game before its first play: each user's side gets its roster once, opened on the
// coach's goalie of the day, while the loop waits; the first presses play the anthems and speak
// the starting lineups.
#include <QDialog>
#include <QLabel>

#include "engine/control/GameLifecycle.h"
#include "gamescreen/sound/GameMedia.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/PregamePress.h"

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

bool PregamePress(engine::GameContext& ctx, GameWindow& window, GameMedia* media,
                  const engine::Command& command, int& anthemsPlayed) {
    const bool cpu = command.id == engine::CommandId::Cpu;
    if ((command.id != engine::CommandId::OffenseOption && !cpu) ||
        engine::CheckCommand(ctx.game, engine::CommandCaller{}) != engine::CommandResult::Done)
        return false;
    // An anthem nobody can hear is passed over: the press would seem to do nothing.
    engine::PregameCues cues = engine::RunPregameSteps(ctx, false);
    for (; cues.anthemSide != 0; cues = engine::RunPregameSteps(ctx, false)) {
        if (media != nullptr &&
            media->PlayAnthem(ctx.game, ctx.game.pbp.PbpLineKinds[1], window.isVisible())) {
            ++anthemsPlayed;
            return true;
        }
    }
    if (cues.announceLineups) {
        window.PbpHeader->setStyleSheet(QStringLiteral("background-color: #000000; color: #ffffff;"));
        window.PbpHeader->setText(QStringLiteral(" Starting Lineups.... "));
        window.repaint();
        if (media != nullptr) media->SpeakStartingLineups(ctx.game, window.isVisible());
        window.repaint();
    }
    if (media != nullptr) media->DecisionPressed(cpu);
    return false;
}

bool CoachedGame::pregamePress(const engine::Command& command) {
    return PregamePress(ctx_, window_, media_, command, anthemsPlayed_);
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
