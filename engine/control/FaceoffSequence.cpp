// The faceoff sequence: side 1 confirms its lines, then side 2, then the faceoff is taken and
// the first play runs. A computer side 2 confirms inside the same call, by a pass of the loop
// below, never by a call nested in the first side's.
#include "engine/control/Decisions.h"
#include "engine/driver/PlayDriver.h"
#include "engine/game/NetworkService.h"
#include "engine/game/OnIce.h"
#include "engine/game/StoredFlags.h"

namespace engine {

using namespace play;

namespace {

// The same faceoff at its second step: side 2 confirms.
Word secondStep(Word s) {
    switch (s) {
        case Word::FaceoffDefense11:
            return Word::FaceoffDefense12;
        case Word::FaceoffDefense21:
            return Word::FaceoffDefense22;
        case Word::FaceoffNeutral11:
            return Word::FaceoffNeutral12;
        case Word::FaceoffNeutral21:
            return Word::FaceoffNeutral22;
        default:
            return s;
    }
}

void takeFaceoff(GameContext& ctx) {
    Game& g = ctx.game;
    ctx.participants.ResolveFaceoff(ctx);
    RunPlay(ctx);
    if (g.modes.ZoomTarget != Word::None) ctx.clock.SetPlayBox(ctx);
}

}  // namespace

void ContinueRoutine(GameContext& ctx) {
    Game& g = ctx.game;
    if (g.start.NetClient) {
        g.control.NetPlayCallWord = Word::Continue;
        return;
    }
    g.flow.PuckSide = OtherSide(g.flow.PuckSide);
    g.flow.DefendingSide = OtherSide(g.flow.PuckSide);
    if (IsFaceoff(g.flow.PlaySituation) && g.modes.ZoomTarget == Word::None) {
        g.flow.CurrentSide = g.flow.PuckSide;
        ctx.lines.SetManpower(ctx);
    }

    // At most two passes: side 1's step, then side 2's.
    for (int pass = 0; pass < 2; ++pass) {
        const Word s = g.flow.PlaySituation;
        switch (s) {
            case Word::FaceoffCenter1:
                g.flow.PuckSide = 1;
                if (IsComputerSide(g.Sides, 1)) ctx.lines.ChangeLines(ctx, g.flow.CurrentSide);
                CheckLineup(ctx);  // its result is not acted on at the opening step
                g.flow.PlaySituation = Word::FaceoffCenter2;
                break;
            case Word::FaceoffDefense11:
            case Word::FaceoffNeutral11:
            case Word::FaceoffDefense21:
            case Word::FaceoffNeutral21:
                g.flow.PuckSide = 1;
                if (!CheckLineup(ctx)) return;
                g.flow.PlaySituation = secondStep(s);
                break;
            case Word::FaceoffCenter2:
            case Word::FaceoffNeutral12:
            case Word::FaceoffNeutral22:
                g.flow.PuckSide = 2;
                if (!CheckLineup(ctx)) return;
                if (s == Word::FaceoffNeutral12) g.flow.LineChangeMade = false;
                g.participants.FaceoffCalls[2] = g.flow.PlayCall;
                takeFaceoff(ctx);
                return;
            case Word::FaceoffDefense12:
                g.flow.PuckSide = 2;
                if (!CheckLineup(ctx)) return;
                g.flow.LineChangeMade = false;
                g.participants.FaceoffCalls[2] = g.flow.PlayCall;
                takeFaceoff(ctx);
                return;
            case Word::FaceoffDefense22:
                // Side 2 defends its own zone: the call it made before stands.
                g.flow.PuckSide = 2;
                if (!CheckLineup(ctx)) return;
                takeFaceoff(ctx);
                return;
            default:
                // The continue box: the play kept aside resumes with its own call and side.
                g.flow.PlaySituation = g.control.ContinueBoxSituation;
                g.flow.PlayCall = g.control.ContinueBoxCall;
                g.flow.PuckSide = ValidSide(g.control.ContinueBoxSide) ? g.control.ContinueBoxSide : 1;
                g.flow.DefendingSide = OtherSide(g.flow.PuckSide);
                RunPlay(ctx);
                return;
        }
        // Hand-over to side 2.
        g.control.LinesPanelSide = 2;
        g.flow.PuckSide = 2;
        g.flow.DefendingSide = 1;
        if (!IsComputerSide(g.Sides, 2)) {
            // Side 2's human decides next, on the panel as side 1 left it: setting the decision
            // point up again would draw its dice anew and change the lines side 1 confirmed.
            g.units.DecisionReady = true;
            g.clock.DecidingSide = 2;
            if (g.start.NetHost) ctx.network.SendPlayBox(ctx);
            return;
        }
        g.flow.CurrentSide = 2;
        ctx.lines.ChangeLines(ctx, 2);
    }
}

}  // namespace engine
