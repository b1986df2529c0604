// The frame of a play's resolution: its stages in their fixed order, and the dispatch of the
// result to its branch, a loop that runs again when a rebound shot replaces the result within
// the same play step.
#include "engine/resolution/ResolutionService.h"

#include "engine/resolution/FrameSupport.h"
#include "engine/resolution/ResolutionSteps.h"

namespace engine {

using namespace play;

namespace {

// Passes of the dispatch in one play step: a rebound shot can follow a rebound shot, but
// never without end.
constexpr int kDispatchPasses = 12;

// Passes and moves up the ice end in the offensive zone; "OFFENSE-SHOOTER" survives only where
// the league allows offensive-zone play calls.
void enterOffensiveZone(GameContext& ctx, bool mayPickShooter) {
    Game& g = ctx.game;
    g.flow.PlaySituation = Word::OffenseZone;
    if (mayPickShooter && ctx.dice.RollDie(100) <= 30) g.flow.PlaySituation = Word::OffenseShooter;
    if (ctx.rules().OffensiveZonePlayCalls != 1) g.flow.PlaySituation = Word::OffenseZone;
}

void countHit(Game& g) {
    if (g.incident.HitThisPlay != 1 || !ValidSlot(g.participants.HitterSlot)) return;
    const int D = g.flow.DefendingSide;
    ++g.resolution.TeamHits[D];
    frame::CountPlayerStat(g, D, g.participants.HitterSlot, &core::StatBlockRecord::Hits);
}

void resolvePenaltyResult(GameContext& ctx) {
    Game& g = ctx.game;
    if (g.incident.PuckOverGlass == 1) {
        // The clear that drew the penalty is told as one over the glass.
        g.narration.ClearedOverGlass = true;
        ctx.puckNarration.DescribeClearOrDump(ctx);
        const int P = g.flow.PuckSide;
        g.box.PenaltySides[P] = 1;
        const int pos = frame::PositionOf(g, P, g.ice.ActingSlot);
        if (pos >= 1) g.marks.PenalizedOnIce[P][pos] = 1;
    }
    ctx.penalties.ResolvePenalty(ctx);
}

// One pass of the dispatch; true when a rebound shot sends the dispatch back to its head.
bool dispatchResult(GameContext& ctx) {
    Game& g = ctx.game;
    switch (g.flow.PlayResult) {
        case Word::PenaltyShot:
            g.flow.PlaySituation = Word::PenaltyShot;
            return false;
        case Word::Penalty:
            resolvePenaltyResult(ctx);
            return false;
        case Word::Pass:
            enterOffensiveZone(ctx, true);
            return false;
        case Word::MoveUp:
            if (g.flow.PlaySituation == Word::DefenseZone)
                g.flow.PlaySituation = Word::NeutralZone;
            else if (g.flow.PlaySituation == Word::NeutralZone)
                enterOffensiveZone(ctx, true);
            return false;
        case Word::OffenseZone:
            g.flow.PlaySituation = Word::OffenseZone;
            return false;
        case Word::OffenseShooter:
            g.flow.PlaySituation = Word::OffenseShooter;
            if (ctx.rules().OffensiveZonePlayCalls != 1) g.flow.PlaySituation = Word::OffenseZone;
            return false;
        case Word::Offsides:
            ctx.flowNarration.DescribeOffside(ctx);
            g.flow.PlaySituation = g.narration.TwoLinePassCalled
                                       ? frame::DefenseFaceoff(g.driver.OpeningPuckSide)
                                       : frame::NeutralFaceoff(g.flow.DefendingSide);
            g.flow.PuckSide = 1;
            return false;
        case Word::Icing:
            // Icing entered by hand: the puck's end is the icing, as a drawn clear's would be.
            if (g.modes.ManualEntry && g.marks.ManualClearZone == Word::Icing)
                g.driver.ClearDestination = Word::Icing;
            g.marks.ManualClearZone = Word::Empty;
            g.marks.IcingCalled = true;
            g.incident.IcingLineLock[g.flow.PuckSide] = 1;
            ctx.puckNarration.DescribeClearOrDump(ctx);
            ctx.flowNarration.DescribeIcing(ctx);
            g.flow.PlaySituation = frame::DefenseFaceoff(g.flow.PuckSide);
            g.flow.PuckSide = 1;
            return false;
        case Word::Clear:
            ResolveClearBranch(ctx);
            return false;
        case Word::Goal:
        case Word::ClearGoal:
            ResolveGoalBranch(ctx);
            return false;
        case Word::Save:
        case Word::ClearSave:
            return ResolveSaveBranch(ctx);
        case Word::Miss:
        case Word::Block:
            return ResolveMissOrBlockBranch(ctx);
        case Word::To:
        case Word::ToDefense:
        case Word::ToNeutral:
        case Word::ToRush:
            ResolveTurnoverBranch(ctx);
            return false;
        default:
            return false;  // no branch: the situation stays as the earlier stages left it
    }
}

void runDispatch(GameContext& ctx) {
    Game& g = ctx.game;
    ResolutionState& rs = g.resolution;
    rs.ReboundShotStep = 0;
    for (int pass = 1; pass <= kDispatchPasses; ++pass) {
        if (rs.ReboundShotStep == 1) {
            g.marks.ShotZone = 1;
            WriteResultLogEntry(ctx);
        }
        if (g.modes.ManualEntry) {
            if (g.participants.HitterSlot > 0) g.incident.HitThisPlay = 1;
            if (rs.ManualTurnoverKind == Word::Takeaway) g.incident.HitThisPlay = 0;
        }
        // A rebound shot is the same play: its hit was counted on the first pass.
        if (rs.ReboundShotStep == 0) countHit(g);
        if (!dispatchResult(ctx)) return;
        rs.ReboundShotStep = 1;
    }
}

}  // namespace

void ResolutionService::ResolvePlay(GameContext& ctx) {
    Game& g = ctx.game;
    if (!RunPlayOpening(ctx)) return;
    ApplyResultAdjustments(ctx);
    SetPerPlayMarks(ctx);
    if (g.flow.GameOver || g.start.GameEnded) return;
    SetNamesAndPeriodEnd(ctx);
    // An entered shot keeps the shooter the user named: the lead-in's passes only tell the story.
    const Word r = g.flow.PlayResult;
    const bool enteredShot = g.modes.ManualEntry && g.driver.ManualPicksGiven == 1 && g.ice.ActingSlot > 0 &&
                             (r == Word::Goal || r == Word::Save || r == Word::Miss || r == Word::Block);
    const int shooter = g.ice.ActingSlot, shooterPosition = g.ice.ChosenSlot;
    const std::string shooterName = g.ice.ActingPlayerName;
    NarrateLeadIn(ctx);
    NarrateBeforeResult(ctx);
    if (enteredShot && g.flow.PlayResult == r) {
        g.ice.ActingSlot = shooter;
        g.ice.ChosenSlot = shooterPosition;
        g.ice.ActingPlayerName = shooterName;
    }
    WriteResultLogEntry(ctx);
    NarrateResultShot(ctx);
    runDispatch(ctx);
    RunEndStage(ctx);
}

}  // namespace engine
