/*
 * Runs the ordinary play driver on copies of the game and dice with a silent view; the weights
 * returned live inside the caller's scratch game, so the next run overwrites them.
 */
#include "engine/driver/AnalysisRun.h"

#include "engine/driver/PlayDriver.h"

namespace engine {

const PlayWeights& AnalysePlayCall(const GameContext& ctx, Game& scratch, Word call) {
    scratch = ctx.game;
    core::Dice dice = ctx.dice;
    PlayServices services;
    NullGameView view;  // the run shows nothing
    NoWaitService wait;
    GameContext run(scratch, ctx.league, ctx.era, dice, services, view, wait, ctx.phrases, ctx.setup);
    run.templates = ctx.templates;
    scratch.modes.AnalysisMode = true;
    scratch.flow.PlayCall = call;
    RunPlay(run);
    return scratch.weights;
}

}  // namespace engine
