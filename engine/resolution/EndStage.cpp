// The end of every play step, in a fixed order: the sides and the period end, the next
// decision, the penalty box and the delayed penalty, the colour of stoppages, injuries, the
// play's duration and clock texts, releases from the box, the possession lines and the scrum
// checks. Later stages read what earlier ones wrote (the roughing check reads whether momentum
// moved, the box countdown needs the play time), so the order is the behaviour.
#include "engine/resolution/EndStage.h"

#include <string>

#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/resolution/BranchSupport.h"
#include "engine/resolution/ResolutionSteps.h"
#include "platform/Numbers.h"

namespace engine {

using namespace branch;

namespace {

void NarratePeriodEndOnce(GameContext& ctx) {
    Game& g = ctx.game;
    if (g.clock.PeriodEndMarks[0] != 1 || g.clock.PeriodEndMarks[1] != 0) return;
    ctx.flowNarration.DescribePeriodEnd(ctx);
    g.clock.PeriodEndMarks[1] = 1;
}

}  // namespace

void RunEndStage(GameContext& ctx) {
    Game& g = ctx.game;
    EndStageState& es = g.endStage;
    // The unit that played this play, kept before the whistle sends anyone off: the goalie's
    // penalty server is chosen from it, and a network client replays the play with it.
    g.participants.PlayedOnIceSlots = g.ice.OnIceSlots;
    ClearBoxHolds(g);

    g.flow.DefendingSide = g.flow.PuckSide == 1 ? 2 : 1;
    if (g.flow.PlayResult == Word::Goal) {
        g.resolution.OpeningActingSlot = g.ice.ActingSlot;
        g.resolution.OpeningAssistSlots = g.marks.PasserSlots;
    }
    es.MarkedPosition = 0;
    g.driver.ZoneAdvanceNote[0] = 0;
    g.flow.LineChangeMade = false;
    g.driver.PeriodBreak[0] = 0;

    if (g.clock.PeriodEndMarks[0] == 1) {
        if (!g.flow.GameOver) g.driver.PeriodBreak[0] = 1;
        NarratePeriodEndOnce(ctx);
        g.flow.PlaySituation = Word::FaceoffCenter1;
    }

    SetUpNextDecision(ctx);

    es.LastPuckSide = g.flow.PuckSide;
    g.narration.LineChanged = {};
    // The next play compares its skaters with these to tell a line change.
    for (int side = 1; side <= 2; ++side) g.resolution.LastUnits[side] = CurrentUnitSlots(g, side);

    PenalizedLeaveIce(ctx);
    CallDelayedPenalty(ctx);
    const bool momentumMoved = SwingFaceoffMomentum(ctx);
    CheckAfterWhistleRoughing(ctx, momentumMoved);
    AddDelayedPenaltyAttacker(ctx);
    AddSticksAndHits(ctx);
    ctx.penalties.ResolveInjury(ctx);
    NarratePeriodEndOnce(ctx);
    ctx.clock.ComputePlayTime(ctx);
    WriteClockTexts(ctx);
    RunPenaltyBox(ctx);
    AddPossessionLines(ctx);
    AddPreFaceoffScrum(ctx);
    EndStoppageWait(g);
    if (!g.modes.ManualEntry) AddPenaltyScrum(ctx);

    if (g.flow.PlayResult == Word::Block && g.modes.ManualEntry &&
        play::ValidSide(g.resolution.ManualBlockSide)) {
        g.flow.PuckSide = g.resolution.ManualBlockSide;
        g.flow.DefendingSide = play::OtherSide(g.resolution.ManualBlockSide);
    }
    // Penalties given in this step count down from the next one on.
    ClearJustGivenMarks(g);
    g.resolution.ReboundShotStep = 0;
}

}  // namespace engine
