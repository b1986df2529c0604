#include "engine/control/HeadlessGame.h"

#include "engine/clock/PlayBox.h"
#include "engine/control/Decisions.h"
#include "engine/game/GameContext.h"
#include "engine/lines/UnitState.h"

namespace engine {

namespace {

// Decisions in a row that leave the game where it was (same situation, side, period, clock,
// score and shootout round) before the game counts as making no progress.
constexpr int kIdleDecisionLimit = 50;
// Decisions of a game that has stopped making progress: far more than any real game takes.
constexpr int kDecisionLimit = 20000;

struct Progress {
    Word situation;
    int side, period, seconds, score1, score2, round, plays;
    bool operator==(const Progress&) const = default;
};

Progress progressOf(const Game& g) {
    return {g.flow.PlaySituation,  g.flow.PuckSide,
            g.clock.CurrentPeriod, g.clock.PeriodSecondsLeft,
            g.score.SideScores[1], g.score.SideScores[2],
            g.flow.ShootoutRound,  static_cast<int>(g.control.FilmFrames.size()) + g.control.FilmOverflows};
}

// The decision loop; `decisions` counts the decisions played.
HeadlessResult PlayDecisions(GameContext& ctx, int& decisions) {
    Game& g = ctx.game;
    // Nobody watches: every play of the game runs in fast mode.
    g.control.FastModeHeld = true;
    g.modes.FastMode = 1;
    int idle = 0;
    for (decisions = 0; decisions < kDecisionLimit; ++decisions) {
        switch (PreparePlayBox(ctx)) {
            case PlayBoxOutcome::GameOver:
                return HeadlessResult::GameOver;
            case PlayBoxOutcome::Human:
                // The screen takes the game over from here and shows its plays.
                g.control.FastModeHeld = false;
                return HeadlessResult::HumanDecision;
            case PlayBoxOutcome::Stopped:
                g.control.FastModeHeld = false;
                return HeadlessResult::ZoomStop;
            case PlayBoxOutcome::Stalled:
                return HeadlessResult::Stalled;
            case PlayBoxOutcome::Computer:
                break;
        }
        const Progress before = progressOf(g);
        ComputerCoachStep(ctx);
        idle = progressOf(g) == before ? idle + 1 : 0;
        if (idle >= kIdleDecisionLimit) return HeadlessResult::Stalled;
    }
    return HeadlessResult::Stalled;
}

}  // namespace

HeadlessResult PlayGameHeadless(GameContext& ctx, int* decisions) {
    // No window and no other code runs until the loop returns: only the engine writes the lines.
    const EngineOnlyMemberships engineOnly(ctx.game.units);
    int played = 0;
    const HeadlessResult result = PlayDecisions(ctx, played);
    if (decisions != nullptr) *decisions = played;
    return result;
}

}  // namespace engine
