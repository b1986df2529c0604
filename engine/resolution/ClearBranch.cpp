// A clear from the own zone or a dump from further up: where the puck ends up, icing under the
// league's rule, the forecheck winning a dump back, and a clear over the glass.
#include <algorithm>

#include "engine/resolution/FrameSupport.h"
#include "engine/resolution/ResolutionSteps.h"

namespace engine {

using namespace play;

namespace {

constexpr int kClearIcingRuleAllowed = 2;  // the league's icing rule: "Icing Allowed"
constexpr int kBoxSecondsNoIcing = 35;     // a penalty about to end: no icing is called
constexpr int kForecheckerChance = 10;     // per forechecker, per hundred
constexpr int kMaxRecoverChance = 40;

bool reboundEarlier(const Game& g) {
    return g.marks.SaveFollowUp != Word::Empty || g.narration.LoosePuckOutcome != Word::Empty;
}

Word clearFromDefensiveZone(GameContext& ctx, int P, int D) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int r = dice.RollDie(100);
    Word dest;
    if (r <= 35) {
        dest = Word::DefenseZone;
    } else if (r <= 80) {
        dest = Word::NeutralZone;
        const bool outnumbered = EffectiveSkaters(g, P) < EffectiveSkaters(g, D);
        if (dice.RollDie(100) <= 90 && outnumbered) dest = Word::DefenseZone;
    } else {
        if (g.ice.SkatersOnIce[P] < g.ice.SkatersOnIce[D]) {
            dest = Word::DefenseZone;
        } else {
            dest = Word::Icing;
            if (g.narration.ShotHitPost || g.driver.ShortestBoxSeconds < kBoxSecondsNoIcing ||
                reboundEarlier(g))
                dest = Word::DefenseZone;
        }
        if (g.box.DelayedPenaltyState >= 1 || ctx.rules().Icing == kClearIcingRuleAllowed)
            dest = Word::DefenseZone;
    }
    if (g.incident.PuckOverGlass == 1) dest = frame::NeutralFaceoff(P);
    if (g.box.DelayedPenaltyState > 0 || g.resolution.InjuryOnPlay) dest = Word::DefenseZone;
    return dest;
}

Word dumpFromFurtherUp(GameContext& ctx, int P, int D) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    Word dest = Word::DefenseZone;
    if (dice.RollDie(100) <= 15 && g.resolution.StartSituation == Word::NeutralZone) {
        dest = Word::Icing;
        if (g.flow.PlaySituation == Word::NeutralZone || g.narration.ShotHitPost ||
            g.box.DelayedPenaltyState >= 1 || g.resolution.InjuryOnPlay ||
            g.ice.SkatersOnIce[P] < g.ice.SkatersOnIce[D] || reboundEarlier(g) ||
            g.driver.ShortestBoxSeconds < kBoxSecondsNoIcing || ctx.rules().Icing == kClearIcingRuleAllowed)
            dest = Word::DefenseZone;
    }
    if (g.box.DelayedPenaltyState >= 1) dest = Word::DefenseZone;
    if (g.incident.PuckOverGlass == 1) dest = frame::NeutralFaceoff(P);
    return dest;
}

// The forecheck wins a dump back in the offensive zone.
bool forecheckRecovers(GameContext& ctx, int P, int D) {
    Game& g = ctx.game;
    if (g.flow.PlaySituation != Word::OffenseZone) return false;
    const int chosen = g.ice.ChosenSlot;
    if (chosen >= 0 && chosen <= kOnIcePositions && g.ice.SpotCodes[static_cast<std::size_t>(chosen)] == 1)
        return false;
    const int forecheckers = g.tactics.SideForecheckers[P];
    int chance = kForecheckerChance * forecheckers;
    const int edge = g.ice.SkatersOnIce[P] - g.ice.SkatersOnIce[D];
    if (edge == 1) chance += 10;
    if (edge == 2) chance += 20;
    if (forecheckers == 0) chance = 0;
    chance = std::clamp(chance, 0, kMaxRecoverChance);
    return ctx.dice.RollDie(100) <= chance;
}

}  // namespace

void ResolveClearBranch(GameContext& ctx) {
    Game& g = ctx.game;
    const int P = g.flow.PuckSide;
    const int D = OtherSide(P);
    g.incident.HitThisPlay = 0;
    g.marks.IcingCalled = false;

    Word dest;
    if (g.flow.PlaySituation == Word::DefenseZone) {
        dest = clearFromDefensiveZone(ctx, P, D);
    } else {
        dest = dumpFromFurtherUp(ctx, P, D);
        if (forecheckRecovers(ctx, P, D)) dest = Word::Recover;
    }
    // A clear entered by hand ends where the user said: the other side's own zone.
    if (g.modes.ManualEntry && g.marks.ManualClearZone != Word::Empty) dest = g.marks.ManualClearZone;
    g.marks.ManualClearZone = Word::Empty;
    g.driver.ClearDestination = dest;
    g.narration.ClearedOverGlass = g.incident.PuckOverGlass == 1;

    // The clear is told by where it ends: the situation it leads to is set before the telling,
    // the side with the puck after it, as the telling names the clearing side.
    g.flow.PlaySituation = dest == Word::Recover ? Word::OffenseZone
                           : dest == Word::Icing ? frame::DefenseFaceoff(P)
                                                 : dest;
    ctx.puckNarration.DescribeClearOrDump(ctx);
    switch (dest) {
        case Word::Recover:
            ctx.flowNarration.DescribeForecheckWin(ctx);
            break;
        case Word::DefenseZone:
            g.flow.PuckSide = D;
            break;
        case Word::NeutralZone:
            g.flow.PuckSide = D;
            if (g.resolution.NeutralClearPosition > 0) g.ice.ChosenSlot = g.resolution.NeutralClearPosition;
            break;
        case Word::Icing:
            ctx.flowNarration.DescribeIcing(ctx);
            g.flow.PuckSide = 1;
            g.marks.IcingCalled = true;
            g.incident.IcingLineLock[P] = 1;
            break;
        default:  // over the glass: a faceoff in the neutral zone
            g.flow.PuckSide = 1;
            break;
    }
    frame::SetLastLineSide(ctx, g.incident.PuckOverGlass == 1 ? g.driver.OpeningPuckSide : g.flow.PuckSide);
}

}  // namespace engine
