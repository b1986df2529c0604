// The game start's computer game that nobody watches: played through without the game screen,
// its end shown as the game screen's would be.
#include "engine/control/GameLifecycle.h"
#include "engine/control/HeadlessGame.h"
#include "engine/driver/GamePreparation.h"
#include "engine/game/GameView.h"
#include "engine/game/WaitService.h"
#include "season/GameInProgress.h"
#include "season/PostingClockService.h"
#include "season/ui/GameFinishedDialog.h"
#include "shell/ui/GameEndViews.h"
#include "shell/ui/GameStartDialogs.h"

namespace shell {

WindowOutcome GameStartDialogs::playWithoutScreen(engine::Game& g, engine::PlayServices& services,
                                                  const ConfirmedGameSetup& setup, bool league,
                                                  season::PostingClockService& posting) {
    core::Session& session = context_.session;
    core::Program& program = session.program;
    engine::NullGameView view;
    engine::NoWaitService wait;
    engine::GameContext ctx{g,
                            session.league,
                            program.Era,
                            session.dice,
                            services,
                            view,
                            wait,
                            &program.Phrases,
                            &program.Settings.SetupData};
    // The set-up window's "&Ok" prepared the game; the teams are loaded, so it begins afresh.
    if (!setup.prepared) engine::PrepareGame(ctx);
    g.flow.NeutralIce = setup.state.NeutralIce == "Y";
    engine::BeginGamePlay(ctx);
    WaitCursor(true);
    engine::PlayGameHeadless(ctx);
    WaitCursor(false);
    // Closing the game: the drawing that fast mode held back is allowed again.
    g.modes.FastMode = 0;
    g.control.FastModeHeld = false;
    if (!g.flow.GameOver) {
        // A game that makes no progress is not left half played for the next start.
        engine::AbandonGame(ctx);
        Notes({"The game stopped before its end."});
        return WindowOutcome::Closed;
    }
    if (program.Settings.SetupData.AutoDisplayBoxAfterGame == 1) {
        ShowGameBoxScore(session, ctx, true, parent_, league ? &posting.LastOutcome() : nullptr);
    } else {
        season::ui::FinishedGameView done = season::ui::FinishedGameViewOf(
            session.league, season::StoredGameNow(ctx, InProgressSaveOf(g, program)));
        if (league) done.boxFileName = posting.LastOutcome().BoxFileName;
        season::ui::GameFinishedDialog dialog(session, seasonHooks(), parent_);
        dialog.ShowGame(done);
        ShowGameDone(dialog);
    }
    return WindowOutcome::GamePlayed;
}

}  // namespace shell
