#include "engine/lines/LineChange.h"

#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/lines/Availability.h"
#include "engine/lines/GoalieChoice.h"
#include "engine/lines/Strength.h"

namespace engine {

void ChangeLines(GameContext& ctx, int side) {
    if (!play::ValidSide(side)) return;
    Game& g = ctx.game;
    SetManpower(ctx);
    MarkAvailablePlayers(ctx, side);

    const int t = g.clock.PeriodSecondsLeft;
    const int full = play::MinutesPerPeriod(ctx) * 60;
    int& net = g.ice.OnIceSlots[side][kOnIcePositions];
    const int lastGoalie = g.ice.CurrentGoalies[side];
    if ((t == full || t == 0) && (net == 0 || g.Sides.SidePlayers[side][net].PlaysGoal != 1)) {
        g.ice.ExtraAttacker[side] = 0;
        g.ice.ExtraAttackerOnIce[side] = 0;
        if (lastGoalie > 0) net = lastGoalie;
    }
    if (g.ice.ExtraAttacker[side] == 0) {
        if (g.clock.CurrentPeriod > play::RegulationPeriods(ctx) && lastGoalie > 0 &&
            g.Sides.AvailableFlags[side][lastGoalie] == 0)
            net = lastGoalie;
        if (net == 0) ChooseGoalie(ctx, side);
    }
}

}  // namespace engine
