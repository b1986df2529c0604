// The coached game before its first play: each user's side gets its roster once, opened on the
// coach's goalie of the day, while the loop waits; the first presses play the anthems and speak
// the starting lineups.
#include <QDialog>
#include <QLabel>

#include "engine/control/GameLifecycle.h"
#include "engine/game/OnIce.h"
#include "gamescreen/sound/GameMedia.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/PregamePress.h"
#include "gamescreen/ui/StartingLineupsDialog.h"

namespace gamescreen::ui {

namespace {

// The starting lineups dress each side as the game screen shows it: its team label's colours
// and the logo at its end of the scoreboard.
StartingLineupsLooks startingLineupsLooksOf(const GameWindow& window, const core::League& league) {
    StartingLineupsLooks looks;
    looks.teamColours = true;
    for (std::size_t side = 1; side <= 2; ++side) {
        const ColouredText& team = window.shownModel().scoreboard.teams[side];
        looks.back[side] = team.back;
        looks.fore[side] = team.fore;
        const QLabel* logo = window.TeamImage[side];
        if (logo != nullptr && logo->isVisible()) looks.logos[side] = logo->pixmap().toImage();
    }
    looks.imageScale = league.Rules.ImageScale;
    looks.uniformFolder = window.uniformFolder;
    looks.background = window.mainWindowPicture;
    return looks;
}

}  // namespace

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
                  const engine::Command& command, int& anthemsPlayed,
                  const std::function<void()>& showStartingLineups, engine::WaitService* wait) {
    const bool cpu = command.id == engine::CommandId::Cpu;
    if ((command.id != engine::CommandId::OffenseOption && !cpu) ||
        engine::CheckCommand(ctx.game, engine::CommandCaller{}) != engine::CommandResult::Done)
        return false;
    engine::PregameCues cues = engine::RunPregameSteps(ctx, false);
    // Lineups the game's start could not show (the preference was off then, or a side had no
    // lines) come up at the opening press that finds them due.
    if (cues.showStartingLineups && showStartingLineups) showStartingLineups();
    // An anthem nobody can hear is passed over: the press would seem to do nothing.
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
        if (media != nullptr) {
            media->SpeakStartingLineups(ctx.game, window.isVisible());
            // The play the press calls is shown once the lineups have been read out.
            if (wait != nullptr) wait->WaitUntil([media] { return !media->Speaking(); });
        }
        window.repaint();
    }
    if (media != nullptr) media->DecisionPressed(cpu);
    return false;
}

bool CoachedGame::pregamePress(const engine::Command& command) {
    return PregamePress(
        ctx_, window_, media_, command, anthemsPlayed_, [this] { showStartingLineups(); }, &wait_);
}

void CoachedGame::showStartingLineups() {
    engine::Game& g = ctx_.game;
    // Once, while the clock still shows the whole first period; the window marks them shown.
    const bool wholeFirstPeriod =
        g.clock.CurrentPeriod == 1 && g.clock.PeriodSecondsLeft == engine::play::MinutesPerPeriod(ctx_) * 60;
    if (ctx_.setup == nullptr || ctx_.setup->ShowPregameLineups == 0 || !wholeFirstPeriod ||
        g.control.StartingLineupsShown || window_.sources().words == nullptr ||
        !PrepareStartingLineups(ctx_, g.control.StartingLineupsShown))
        return;
    StartingLineupsDialog lineups(&window_);
    if (lineups.DisplayStartingLineupPicture(g, ctx_.league, window_.sources().words->PositionCodes,
                                             window_.sources().photoFolder, g.control.StartingLineupsShown,
                                             startingLineupsLooksOf(window_, ctx_.league)))
        showModal(lineups);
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
