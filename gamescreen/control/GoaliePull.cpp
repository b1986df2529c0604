/*
 * Decides whether a side may change who stands in its goalie's place, and swaps goalie and extra
 * attacker when it may. The toggle runs the check first, then either restores the remembered
 * goalie or lets the line service pick a skater, and finally has the manpower set again. The
 * extra-attacker flag tells which way the toggle goes, and the remembered goalie slot links a pull
 * to the later return.
 */
#include "gamescreen/control/GoaliePull.h"

#include "engine/game/OnIce.h"
#include "engine/lines/LineService.h"

namespace gamescreen {

using engine::Word;

const char* GoalieChangeMessage(GoalieChangeRefusal refusal) {
    switch (refusal) {
        case GoalieChangeRefusal::AfterIcing:
            return "You may not change lines after icing!";
        case GoalieChangeRefusal::PlayInProgress:
            return "You may not replace the goalie during an offensive zone play in progress!";
        case GoalieChangeRefusal::NoExtraAttacker:
            return "No skater is available as an extra attacker!";
        case GoalieChangeRefusal::None:
            break;
    }
    return "";
}

GoalieChangeRefusal CheckGoalieChange(const engine::GameContext& ctx, int side) {
    const engine::Game& g = ctx.game;
    // An invalid side is refused here, before it is used as an index below; the toggle relies on
    // this too.
    if (!engine::play::ValidSide(side)) return GoalieChangeRefusal::PlayInProgress;
    const bool pulled = g.ice.ExtraAttacker[side] == 1;
    // After its own icing a side keeps its unit, though putting the goalie back stays allowed.
    if (!g.resolution.InjuryOnPlay && g.incident.IcingLineLock[side] == 1 &&
        ctx.rules().LineChangesOnIcing != 1 && !pulled)
        return GoalieChangeRefusal::AfterIcing;
    const Word s = g.flow.PlaySituation;
    // Only a return can be refused here, and only while the extra attacker is actually on the ice;
    // pulling the goalie is not held up by the play situation.
    if (pulled && g.ice.ExtraAttackerOnIce[side] == 1 &&
        (s == Word::OffenseZone || s == Word::OffenseShooter || s == Word::Rush))
        return GoalieChangeRefusal::PlayInProgress;
    return GoalieChangeRefusal::None;
}

GoalieChangeRefusal ToggleGoaliePull(engine::GameContext& ctx, int side) {
    const GoalieChangeRefusal refusal = CheckGoalieChange(ctx, side);
    if (refusal != GoalieChangeRefusal::None) return refusal;
    engine::Game& g = ctx.game;
    auto& onIce = g.ice.OnIceSlots[side];
    if (g.ice.ExtraAttacker[side] == 1) {
        // The goalie the side took off goes back in; the one in net at the start of the pull.
        int goalie = g.units.PulledGoalie[side];
        // A remembered slot of 0 means no goalie was stored, so the side's current goalie goes in.
        if (goalie == 0) goalie = g.ice.CurrentGoalies[side];
        g.ice.ExtraAttacker[side] = 0;
        g.ice.ExtraAttackerOnIce[side] = 0;
        g.units.DelayedPenaltyPull[side] = 0;
        onIce[engine::kOnIcePositions] = goalie;
    } else {
        // Read before the pick, which works on this same place; afterwards the goalie's slot could
        // no longer be read from it.
        const int goalie = onIce[engine::kOnIcePositions];
        g.ice.ExtraAttacker[side] = 1;
        ctx.lines.PickExtraAttacker(ctx, side);
        // An empty place after the pick means no skater was found, so the flag and the goalie are
        // put back and the refusal leaves the side as it was.
        if (onIce[engine::kOnIcePositions] == 0) {
            g.ice.ExtraAttacker[side] = 0;
            onIce[engine::kOnIcePositions] = goalie;
            return GoalieChangeRefusal::NoExtraAttacker;
        }
        g.units.PulledGoalie[side] = goalie;
        // The current goalie is filled in only when none is set; an existing entry stays.
        if (g.ice.CurrentGoalies[side] == 0) g.ice.CurrentGoalies[side] = goalie;
    }
    ctx.lines.SetManpower(ctx);
    return GoalieChangeRefusal::None;
}

}  // namespace gamescreen
