// The delayed penalty: called when the offending side touches the puck, a goal is scored or
// play stops, with the goalies put back; in the play that signals it the side with the puck
// sends on an extra attacker.
#include <string>

#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/narration/NarrationLines.h"
#include "engine/resolution/BranchSupport.h"
#include "engine/resolution/EndStage.h"

namespace engine {

using namespace branch;

namespace {

bool GoalieAt6(const Game& g, int side) {
    const int slot = g.ice.OnIceSlots[side][6];
    return play::ValidSlot(slot) && g.Sides.SidePlayers[side][slot].PlaysGoal == 1;
}

}  // namespace

void CallDelayedPenalty(GameContext& ctx) {
    Game& g = ctx.game;
    if (g.box.DelayedPenaltyState == 0) return;
    // The side that keeps the puck is the one the offender's side plays against.
    const int advantage = play::OtherSide(g.box.DelayedPenaltySide);
    const Word result = g.flow.PlayResult;
    const bool touched = result == Word::To || result == Word::ToDefense || result == Word::ToNeutral ||
                         g.flow.PuckSide != advantage;
    if (!touched && result != Word::Goal && !IsFaceoff(g.flow.PlaySituation)) return;

    if (result != Word::Save && result != Word::Goal) g.flow.PlayResult = Word::Penalty;
    ctx.penalties.ResolvePenalty(ctx);
    g.box.DelayedPenaltyState = 0;
    g.ice.ExtraAttacker[advantage] = 0;
    auto& before = g.endStage.GoalieSlotBeforePull;
    if (!GoalieAt6(g, advantage) && before[advantage] != 0)
        g.ice.OnIceSlots[advantage][6] = before[advantage];
    for (int side = 1; side <= 2; ++side) {
        g.ice.ExtraAttacker[side] = 0;
        g.ice.ExtraAttackerOnIce[side] = 0;
        g.ice.GoaliePullState[side] = 0;
        if (!GoalieAt6(g, side) && before[side] != 0) g.ice.OnIceSlots[side][6] = before[side];
    }
}

void AddDelayedPenaltyAttacker(GameContext& ctx) {
    Game& g = ctx.game;
    const int P = g.flow.PuckSide;
    if (!play::ValidSide(P) || IsFaceoff(g.flow.PlaySituation) || g.flow.PlayResult == Word::Goal ||
        g.ice.ExtraAttacker[P] != 0 || g.box.DelayedPenaltyState != 1)
        return;
    g.ice.ExtraAttacker[P] = 1;
    g.endStage.GoalieSlotBeforePull[P] = g.ice.OnIceSlots[P][6];
    g.ice.OnIceSlots[P][6] = 0;
    g.ice.GoaliePullState[P] = 2;
    g.flow.CurrentSide = P;
    ctx.lines.PickExtraAttacker(ctx, P);
    const int skater = g.ice.OnIceSlots[P][6];
    if (!play::ValidSlot(skater)) return;  // nobody could go on: no line names a player
    narration::Set(NewLine(ctx), narration::Trim(g.Sides.SidePlayers[P][skater].ShortName),
                   " on as an extra attacker");
    NameOnCurrentLine(ctx, P, skater);
}

}  // namespace engine
