// One side's team strategy put into force for the coming plays: the plan's zone entry, depths
// and forecheck, replaced by the settings of the unit on the ice where the plan has them, the
// forecheck turned into a number of forecheckers, and both adjusted by score and clock.
#include "engine/game/GameContext.h"
#include "engine/participants/Participants.h"
#include "engine/participants/PickerSupport.h"

namespace engine {

using namespace participants;

namespace {

int clampTo(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Forecheckers of a forecheck level 1..7; the in-between levels add one on a roll that
// favours it when the play has little potential.
int forecheckersOf(GameContext& ctx, int level) {
    const auto extra = [&] {
        return ctx.dice.RollDie(100) <= (5 - ctx.game.flow.PlayPotential) * 1.5 + 5 ? 1 : 0;
    };
    switch (level) {
        case 1:
            return 0;
        case 2:
            return extra();
        case 3:
            return 1;
        case 4:
            return 1 + extra();
        case 5:
            return 2;
        case 6:
            return 2 + extra();
        default:
            return 3;
    }
}

// The even-strength (4..1) or penalty-kill (12, 11) unit whose forwards are on the ice, the
// lowest-numbered match winning; 0 when none matches or on the power play.
int unitOnIce(const Game& g, const core::GamePlanRecord& plan, int s) {
    if (plan.IgnoreLineSpecific == 1) return 0;
    const int d = g.ice.SkatersOnIce[s] - g.ice.SkatersOnIce[otherSide(s)];
    if (d > 0) return 0;
    const int units[2][4] = {{4, 3, 2, 1}, {12, 11, 0, 0}};
    const bool shorthanded = d < 0;
    int u = 0;
    for (const int unit : units[shorthanded ? 1 : 0]) {
        if (unit == 0) continue;
        bool match = true;
        for (int p = 1; p <= 3 && match; ++p) {
            const int slot = slotAt(g, s, p);
            if (slot == 0) {
                match = shorthanded && p == 2;
                continue;
            }
            match = g.Sides.LineMembership[static_cast<std::size_t>(unit)][s][slot] == p;
        }
        if (match) u = unit;
    }
    return u;
}

}  // namespace

void SetComputerTactics(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int s = g.flow.CurrentSide;
    if (!validSide(s)) return;
    const int o = otherSide(s);
    const bool human = humanSide(g, s);
    if (human && g.tactics.ChangesApplyThisShiftOnly[s] == 0) return;
    g.flow.DefendingSide = g.flow.PuckSide == 1 ? 2 : 1;
    const int team = g.Sides.SideTeam[s];
    if (team < 1 || static_cast<std::size_t>(team) >= ctx.league.Plans.size()) return;
    const core::GamePlanRecord& plan = ctx.league.Plans[static_cast<std::size_t>(team)];
    const int periods = ctx.rules().PeriodFormat[0];
    const int own = g.score.SideScores[s], opp = g.score.SideScores[o];
    const int t = static_cast<int>(g.clock.PeriodSecondsLeft), per = g.clock.CurrentPeriod;
    const bool last = per == periods;
    if (human && per >= periods && plan.KeepHumanTactics == 1) return;

    const int u = unitOnIce(g, plan, s);
    g.tactics.SideOffenseZoneSetting[s] = plan.ZoneEntry;
    g.tactics.SideDefensiveDepth[s] = plan.DzDepth;
    g.tactics.SidePkDefensiveDepth[s] = plan.PKDzDepth;
    g.tactics.SideForecheck[s] = clampTo(plan.Forecheck, 1, 7);
    g.tactics.SidePkForecheck[s] = clampTo(plan.PenaltyKillForecheck, 1, 3);

    const auto eff = [&](int x) {
        return g.ice.SkatersOnIce[x] + g.ice.ExtraAttacker[x] * g.ice.ExtraAttackerOnIce[x];
    };
    // A short-handed side starts from no forecheckers; its penalty-kill level only limits it.
    int F = eff(s) >= eff(o) ? forecheckersOf(ctx, g.tactics.SideForecheck[s]) : 0;
    const int planned = F;

    if (computerSide(g, s)) {
        {
            const int d3 = dice.RollDie(3), d4 = dice.RollDie(4);
            if (d3 == 1 && own > opp + d4) --F;
        }
        if (dice.RollDie(3) == 1 && own > opp && per >= 2) --F;
        {
            const int d3 = dice.RollDie(3), d = dice.RollDie(240);
            if (d3 == 1 && own > opp && last && t <= 240 + d) --F;
        }
        if (dice.RollDie(3) == 1 && own > opp + 1 && last && t <= 180) --F;
        {
            const int d3 = dice.RollDie(3), d4 = dice.RollDie(4);
            if (d3 == 1 && own + d4 < opp) ++F;
        }
        if (dice.RollDie(3) == 1 && own < opp && per >= 2) ++F;
        {
            const int d3 = dice.RollDie(3), d = dice.RollDie(240);
            if (d3 == 1 && own < opp && last && t <= 240 + d) ++F;
        }
        if (dice.RollDie(3) == 1 && own + 1 < opp && last && t <= 180) ++F;
    }
    F = F < 0 ? 0 : F;
    F = std::min(F, g.ice.SkatersOnIce[s] < g.ice.SkatersOnIce[o] ? 2 : 3);

    if (u > 0) {
        const auto i = static_cast<std::size_t>(u - 1);
        g.tactics.SideForecheck[s] = clampTo(plan.LineForecheck[i], 1, 7);
        g.tactics.SidePkForecheck[s] = plan.LineForecheck[i];
        g.tactics.SideOffensiveSystem[s] = plan.LineOffenceStyle[i];
        if (g.ice.SkatersOnIce[s] >= g.ice.SkatersOnIce[o])
            g.tactics.SideDzAggressiveness[s] =
                clampTo(plan.DzAggressiveness + plan.LineDzAggressiveness[i], 1, 5);
    }

    int base = planned;
    if ((computerSide(g, s) || plan.KeepHumanTactics != 1) && per >= 3 && t < 900) {
        const auto w = static_cast<std::size_t>(t / 300);  // 0: last 5 minutes, 1: 5-10, 2: 10-15
        const int d = own - opp;
        bool decrease = false, increase = false;
        if (d == 1) decrease = plan.DecreaseLeadingByOne[w] == 1;
        if (d >= 2 && d <= 5) decrease = plan.DecreaseLeadingByTwo[w] == 1;
        if (d == -1) increase = plan.IncreaseTrailingByOne[w] == 1;
        if (d >= -5 && d <= -2) increase = plan.IncreaseTrailingByTwo[w] == 1;
        base = F;
        int& aggressiveness = g.ice.SkatersOnIce[s] < g.ice.SkatersOnIce[o]
                                  ? g.tactics.SidePkDzAggressiveness[s]
                                  : g.tactics.SideDzAggressiveness[s];
        if (decrease) {
            --F;
            g.tactics.SideForecheck[s] -= 2;
            g.tactics.SidePkForecheck[s] -= 2;
            if (aggressiveness > 0) --aggressiveness;
        }
        if (increase) {
            ++F;
            g.tactics.SideForecheck[s] += 2;
            g.tactics.SidePkForecheck[s] += 2;
            if (aggressiveness < 5) ++aggressiveness;
        }
    }
    if (F > 2 && plan.NeverMoreThanTwoForecheckers == 1) F = 2;
    if (F < 2 && plan.NeverLessThanOneForechecker == 1) F = 1;
    // "Never change preset values by more than 1": within one of the count the plan's level
    // gives (or, in the late-game window, of the count before its change).
    if (plan.NeverChangeByMoreThanOne == 1) F = clampTo(F, base - 1, base + 1);
    g.tactics.SideForecheckers[s] = clampTo(F, 0, 3);
    g.tactics.SideForecheck[s] = clampTo(g.tactics.SideForecheck[s], 1, 7);
    g.tactics.SidePkForecheck[s] = clampTo(g.tactics.SidePkForecheck[s], 1, 3);
}

}  // namespace engine
