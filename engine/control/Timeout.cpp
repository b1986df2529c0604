// A human side's timeout at a faceoff: everyone rests, the faceoff goes back to its first step,
// the game's intimidation eases and the play "<team> uses its timeout" is shown.
#include <algorithm>
#include <utility>

#include "engine/control/Decisions.h"
#include "engine/game/OnIce.h"
#include "engine/narration/NarrationLines.h"

namespace engine {

using namespace play;

namespace {

Word firstStep(Word s) {
    switch (s) {
        case Word::FaceoffCenter2:
            return Word::FaceoffCenter1;
        case Word::FaceoffDefense12:
            return Word::FaceoffDefense11;
        case Word::FaceoffDefense22:
            return Word::FaceoffDefense21;
        case Word::FaceoffNeutral12:
            return Word::FaceoffNeutral11;
        case Word::FaceoffNeutral22:
            return Word::FaceoffNeutral21;
        default:
            return s;
    }
}

// A timeout lifts a visitor's intimidation by a whole 2.0 but a home side's by one 0.2 step; it
// never swings the balance past zero.
double easedIntimidation(double balance) {
    if (balance < 0) return std::min(balance + 2.0, 0.0);
    if (balance > 0) return std::max(balance - 0.2, 0.0);
    return balance;
}

}  // namespace

TimeoutAvailability TimeoutAvailable(const GameContext& ctx) {
    const Game& g = ctx.game;
    if (ctx.rules().TimeoutsAllowed == 0) return TimeoutAvailability::RulesForbid;
    const int P = g.flow.PuckSide;
    if (!IsFaceoff(g.flow.PlaySituation) || g.control.Paused || !ValidSide(P) ||
        g.tactics.TimeoutAvailable[P] == 0)
        return TimeoutAvailability::NotAvailable;
    return TimeoutAvailability::Available;
}

void TimeoutCalled(GameContext& ctx) {
    Game& g = ctx.game;
    const int P = ValidSide(g.flow.PuckSide) ? g.flow.PuckSide : 1;
    const int callerSide = g.flow.CurrentSide;
    if (g.tactics.TimeoutAvailable[P] > 0) --g.tactics.TimeoutAvailable[P];
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            g.energy.PlayerEnergy[side][slot] = g.Sides.RestedEnergy[side][slot];
            g.energy.ShiftFatigue[side][slot] = 0;
        }
    g.flow.PlaySituation = firstStep(g.flow.PlaySituation);
    // The faceoff's first step is the visitor's: he confirms again before the caller's turn comes
    // back, so the caller's next press is his own step and not the visitor's.
    if (IsFaceoff(g.flow.PlaySituation)) {
        g.flow.PuckSide = 1;
        g.flow.DefendingSide = 2;
    }
    g.tactics.IntimidationBalance = easedIntimidation(g.tactics.IntimidationBalance);
    g.pbp.ClearPlayLines();
    const int n = narration::OpenLine(ctx, ValidSide(callerSide) ? callerSide : P);
    narration::Set(narration::Line(ctx, n), narration::TeamName(ctx, P), " uses its timeout");
    const int e = narration::OpenSummaryLine(ctx);
    narration::SummaryLine(ctx, e) = narration::Line(ctx, n);
    // The line joins the play-by-play kept on the screen, as a played play's lines do.
    ctx.view.RedrawFirstPbpLabel(g);
    // The timeout is no play: shown, it brings up neither the result nor the cards of the play
    // before it, which the game keeps for its next decision.
    const Word lastResult = std::exchange(g.flow.PlayResult, Word::Empty);
    ctx.presenter.ShowPlayResult(ctx);
    g.flow.PlayResult = lastResult;
    g.pbp.ClearPlayLines();
    ctx.clock.SetPlayBox(ctx);
}

}  // namespace engine
