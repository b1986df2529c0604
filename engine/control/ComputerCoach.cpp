// The computer coach's step: the situation picks the coaching routine, the routine picks the
// call, and the call runs through the same routine a human's command uses.
#include "engine/control/Decisions.h"
#include "engine/driver/PlayDriver.h"
#include "engine/game/OnIce.h"
#include "engine/game/StoredFlags.h"
#include "engine/lines/LineChange.h"

namespace engine {

using namespace play;

namespace {

// The play-call choice that means "keep passing".
constexpr int kKeepPassing = -99;

}  // namespace

void ComputerCoachStep(GameContext& ctx) {
    Game& g = ctx.game;
    DecisionScope scope(g);
    g.control.PlayCallButton = 0;
    g.control.PlayCallOption = 0;
    if (!ValidSide(g.flow.PuckSide)) g.flow.PuckSide = 1;
    const int P = g.flow.PuckSide;
    const int other = OtherSide(P);
    g.flow.CurrentSide = P;
    const bool zooming = g.modes.ZoomTarget != Word::None;

    if (IsFaceoff(g.flow.PlaySituation)) {
        // The call is the computer's for a human side too; the faceoff itself is nobody's.
        g.participants.AutoDecision[0] = 1;
        ctx.participants.ChooseZoneStrategy(ctx);
        g.participants.AutoDecision[0] = 0;
        g.participants.FaceoffCalls[P] = g.flow.PlayCall;
        g.flow.CurrentSide = P;
        ctx.lines.SetManpower(ctx);
        OffenseCommandClicked(ctx);
        return;
    }

    switch (g.flow.PlaySituation) {
        case Word::ContinueBox:
            g.flow.PlayCall = g.control.ContinueBoxCall;
            g.flow.PlaySituation = g.control.ContinueBoxSituation;
            g.flow.PuckSide = ValidSide(g.control.ContinueBoxSide) ? g.control.ContinueBoxSide : P;
            ctx.participants.ChooseZoneStrategy(ctx);
            // The continue routine resumes the saved call, not the one just chosen.
            ContinueRoutine(ctx);
            return;
        case Word::DefenseZone:
        case Word::NeutralZone:
            // A change the computer made for this decision costs the attack its set-up time.
            CheckLineChangeMade(ctx);
            ctx.participants.ChooseZoneStrategy(ctx);
            OffenseCommandClicked(ctx);
            return;
        case Word::OffenseShooter:
            ctx.participants.ChooseShootOrPenetrate(ctx);
            if (g.flow.PlayCall == Word::Penetrate) {
                PenetrateCalled(ctx);
            } else {
                g.flow.PlayCall = Word::Shoot;
                RunPlay(ctx);
            }
            return;
        case Word::OffenseZone:
            // A line change in the zone locks the play-call list (the side may only dump the
            // puck), so the computer may not pick a shooter or a pass from it for the user.
            if (IsHumanSide(g.Sides, P) &&
                (g.participants.PlayCallListEnabled == 0 || g.flow.LineChangeMade)) {
                OffenseCalledRetreat(ctx);
                return;
            }
            ctx.participants.ChooseZoneShooter(ctx);
            if (g.participants.PlayCallChoice == kKeepPassing) {
                g.flow.PlayCall = Word::Pass;
                RunPlay(ctx);
            } else {
                g.control.PlayCallListChoice = g.participants.PlayCallChoice;
                PlayCallListDoubleClickCalled(ctx);
            }
            return;
        case Word::Rush:
            g.flow.PlayCall = Word::Rush;
            RunPlay(ctx);
            return;
        case Word::Shootout:
            ctx.participants.PickShootoutShooter(ctx);
            // A human on the other side presses to see the attempt, unless the game plays on.
            if (!IsHumanSide(g.Sides, other) || zooming || g.control.FastModeHeld)
                ShootoutCommandClicked(ctx);
            else
                g.control.ShootoutContinueShown = true;
            return;
        case Word::PenaltyShot:
            // In fast mode nobody watches: the shot is taken at once rather than left waiting
            // for a press that never comes.
            if (!IsHumanSide(g.Sides, other) || zooming || g.modes.FastMode == 1 || g.control.FastModeHeld)
                PenaltyShotCommandClicked(ctx);
            else
                g.control.ShootoutContinueShown = true;
            return;
        default:
            return;  // nothing to decide (a period's end)
    }
}

}  // namespace engine
