/*
 * Scores the bench of a side and writes the winners' roster slots into OnIceSlots. Both entry
 * points first mark who is available, then skip players already on the ice, cut the score of tired
 * ones and add a die. A candidate must score above 0, and on a tie the lower slot stays chosen.
 * BenchFactor is added to a player's energy, so it must be current before either call.
 */
#include "engine/lines/ExtraAttacker.h"

#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/lines/Availability.h"
#include "engine/lines/LineSupport.h"
#include "platform/Numbers.h"

namespace engine {

namespace {

// Each energy step below the pull level cuts the score again, the score a whole number after
// each cut (the order of the cuts and the rounding decide close calls).
double TiredCut(double e, double pull, double factor, double s) {
    // With pull 60, energy 40 and factor 0.7, a score of 30 is cut below 63 to 21 and below 43 to
    // 14.7, rounded to 15; the step below 23 is not reached.
    const auto cut = [factor](double v) { return static_cast<double>(platform::RoundHalfEven(v * factor)); };
    if (e < pull + 3) s = cut(s);
    if (e < pull - 17) s = cut(s);
    if (e < pull - 37) s = cut(s);
    return s;
}

// Template units whose positions the vacancy fill may fill: the 3-man penalty kill, a five-skater
// power-play unit (its centre is emptied again by the next strength count) and line 1.
int TemplateUnit(int skaters) { return skaters == 3 ? 15 : skaters == 4 ? 7 : 1; }

// One step of depth is worth 1000 and the position flags at most 120 together, so the flags only
// separate players of equal depth.
double VacancyScore(const core::PlayerRecord& p, int pos) {
    switch (pos) {
        case 1:
            return 1000.0 * p.LeftWingDepth + 100 * p.PlaysLeftWing + 10 * p.PlaysCenter +
                   10 * p.PlaysRightWing;
        case 2:
            return 1000.0 * p.CentreDepth + 100 * p.PlaysCenter + 10 * p.PlaysLeftWing +
                   10 * p.PlaysRightWing;
        case 3:
            return 1000.0 * p.RightWingDepth + 100 * p.PlaysRightWing + 10 * p.PlaysLeftWing +
                   10 * p.PlaysCenter;
        default:
            return 1000.0 * p.DefenceDepth + 100 * p.PlaysDefense;
    }
}

}  // namespace

void PickExtraAttacker(GameContext& ctx, int side) {
    if (!play::ValidSide(side)) return;
    Game& g = ctx.game;
    auto& onIce = g.ice.OnIceSlots[side];
    // Emptied before the search, so that the attacker now in position 6 is a candidate again.
    onIce[kOnIcePositions] = 0;
    MarkAvailablePlayers(ctx, side);
    const int lastPos = 5 + g.ice.ExtraAttacker[side];
    double best = 0;
    int chosen = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
        if (g.ice.AvailableNow[slot] != 1 || p.PlaysGoal == 1) continue;
        bool on = false;
        for (int pos = 1; pos <= lastPos; ++pos) on = on || onIce[pos] == slot;
        if (on) continue;
        const double e = g.energy.PlayerEnergy[side][slot] + g.units.BenchFactor;
        double s = TiredCut(e, p.PullWhenFatigueBelow, 0.7, 10.0 * p.ExtraAttackerOrder);
        if (p.NeverUseAsExtraAttacker == 1) s = 0;
        if (lines::PlaysForward(p)) s += ctx.dice.RollDie(10);
        if (s > best) {
            best = s;
            chosen = slot;
        }
    }
    onIce[kOnIcePositions] = chosen;
}

void FillVacantPositions(GameContext& ctx) {
    Game& g = ctx.game;
    for (int side = 1; side <= 2; ++side) {
        // AvailableNow has no side index and holds one side at a time, so it is marked again
        // inside the loop.
        MarkAvailablePlayers(ctx, side);
        auto& onIce = g.ice.OnIceSlots[side];
        const int unit = TemplateUnit(g.ice.SkatersOnIce[side]);
        for (int pos = 1; pos <= 5; ++pos) {
            // A place is vacant only when the template unit fields it.
            if (onIce[pos] != 0 || g.units.UnitPositions[pos][unit] != 1) continue;
            double best = 0;
            int chosen = 0;
            for (int slot = 1; slot <= core::kSideSlots; ++slot) {
                // Each pick is written to onIce before the next position is searched, so nobody
                // fills two places.
                if (g.ice.AvailableNow[slot] != 1 || lines::OnIceAnywhere(g, side, slot)) continue;
                const core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
                double s = p.PlaysGoal == 1 ? 0 : VacancyScore(p, pos);
                const double e = g.energy.PlayerEnergy[side][slot] + g.units.BenchFactor;
                s = TiredCut(e, p.PullWhenFatigueBelow, 0.3, s);
                // A goalie gets no die and stays at 0, which never beats best.
                if (p.PlaysGoal != 1) s += ctx.dice.RollDie(3);
                if (s > best) {
                    best = s;
                    chosen = slot;
                }
            }
            if (chosen > 0) onIce[pos] = chosen;
        }
    }
}

}  // namespace engine
