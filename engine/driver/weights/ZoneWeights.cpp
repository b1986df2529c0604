// Base weights in the neutral and defensive zones.
#include <algorithm>
#include <cmath>

#include "engine/driver/OutcomeWeights.h"
#include "engine/driver/weights/StageHelpers.h"
#include "platform/Numbers.h"

namespace engine {

using namespace play;
using namespace stage;

// Neutral and defensive zones.

void SetZoneWeights(GameContext& ctx) {
    // Builds base weights for set-up, shot and clear, bends them by manpower, system and empty
    // net, and lets the play call speak last. Keep that order: several calls scale what is there,
    // while others overwrite it.
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;
    const int diff = SkaterDifference(g);
    const bool ahead = diff > 0;
    const bool behind = diff < 0;
    const bool analysis = g.modes.AnalysisMode == 1;

    // A potential of 6 gives 180; without one the set-up starts at 30.
    g.weights.SetupWeight = g.driver.PotentialApplies == 1 ? RoundWeight(g.flow.PlayPotential * 30) : 30;
    if (behind) g.weights.SetupWeight = 0;
    if (ahead) {
        g.weights.SetupWeight += 180;
        if (diff >= 2) g.weights.SetupWeight += 100;
    }
    // A potential of 10 with two extra skaters would reach 300 + 180 + 100 = 580.
    g.weights.SetupWeight = std::min(g.weights.SetupWeight, 500);

    g.weights.ShotWeight = 350;
    // The carrier's base year drives the steps inside, so they need an acting player.
    if (ahead && g.ice.ActingSlot >= 1) {
        const core::PlayerRecord& carrier = Player(g, P, slotIndex(g.ice.ActingSlot));
        g.weights.ShotWeight += 180;
        // Certain for base years up to 1966, impossible after 1975.
        if (!analysis && drawnDieTest(dice, 10, [&](int d) { return carrier.BaseYear <= 1965 + d; }))
            Scale(g.weights.ShotWeight, 1.1);
        // Added after the early-era boost, so that does not raise it, but before the era scaling,
        // which does.
        if (g.ice.SkatersOnIce[D] == g.ice.SkatersOnIce[P] - 2) g.weights.ShotWeight += 250;
        const double x = Era(ctx, carrier.BaseYear).ProPowerPlayPct;
        // A rate of 17.8 is neutral and 21.36 gives a factor of 1.2. Values of 5 or less are not
        // used, so an empty era entry cannot wipe out the weight.
        if (x > 5) Scale(g.weights.ShotWeight, x / 17.8);
        if (!analysis) Scale(g.weights.ShotWeight, g.calibration.PowerPlayFactor);
    }
    const int system = g.tactics.SideOffensiveSystem[P];
    if (system == 1 || system == 2)
        g.weights.ShotWeight += 25;
    else if (system == 3)
        g.weights.ShotWeight -= 25;
    // The product is 1 when both flags are 1. The 800 replaces all that was built so far, and an
    // empty net at the other end replaces it in turn with 700.
    if (g.ice.ExtraAttacker[P] * g.ice.ExtraAttackerOnIce[P] == 1) g.weights.ShotWeight = 800;
    if (DefendingNetEmpty(g)) {
        g.weights.ShotWeight = 700;
        g.weights.SetupWeight = 50;
        if (!analysis) g.weights.GoalChance = std::clamp(g.weights.GoalChance, 0.1, 0.3);
    }
    // Repeated because the empty-net branch has just set the weight to 50.
    if (behind) g.weights.SetupWeight = 0;
    g.weights.ClearWeight = 150;
    // A trailing computer side does not give the puck away in the last 60 seconds of the final
    // period or of overtime.
    if (IsComputerSide(g.Sides, P) && g.score.SideScores[P] < g.score.SideScores[D] &&
        g.clock.CurrentPeriod >= RegulationPeriods(ctx) && g.clock.PeriodSecondsLeft < 61)
        g.weights.ClearWeight = 0;

    const Word call = g.flow.PlayCall;
    const int d = ManpowerEdge(g);
    if (call == Word::Shoot) {
        g.weights.ShotWeight = 1000;
        g.weights.ClearWeight = 0;
        g.weights.SetupWeight = 0;
    } else if (call == Word::Safe) {
        // Moves weight from attack to clearing: a shot weight of 350 falls to about 158 while the
        // clear weight rises from 150 to 225.
        Scale(g.weights.SetupWeight, 0.45);
        Scale(g.weights.ShotWeight, 0.45);
        Scale(g.weights.ClearWeight, 1.5);
        g.weights.PenaltyOffWeight = 0;
    } else if (call == Word::DumpChase) {
        Scale(g.weights.SetupWeight, 0.2);
        Scale(g.weights.ShotWeight, 0.2);
        Scale(g.weights.ClearWeight, 2);
        g.weights.PenaltyOffWeight = 0;
        // Short-handed, fixed numbers replace the values just scaled; at even strength or with an
        // edge the scaled ones stand.
        if (d == -2) {
            g.weights.ClearWeight = 300;
            g.weights.ShotWeight = 10;
            g.weights.SetupWeight = 0;
        } else if (d == -1) {
            g.weights.ClearWeight = 400;
            g.weights.ShotWeight = 30;
            g.weights.SetupWeight = 0;
        }
    } else if (call == Word::Aggressive || call == Word::SkatePass) {
        if (call == Word::Aggressive) {
            Scale(g.weights.SetupWeight, 1.1);
            Scale(g.weights.ShotWeight, 1.1);
        } else {
            Scale(g.weights.SetupWeight, 1.03);
            Scale(g.weights.ShotWeight, 1.03);
            if (!analysis) {
                for (int pos = 1; pos <= 5; ++pos) {
                    const int slot = OnIce(g, P, pos);
                    if (slot < 1) continue;
                    const core::PlayerRecord& p = Player(g, P, slot);
                    // A skater good enough on his skates needs no test of his passing.
                    if (drawnDieTest(dice, 4, [&](int d) { return p.SkatingRating >= d + 6; }) ||
                        drawnDieTest(dice, 4, [&](int d) { return p.PassingRating >= d + 6; })) {
                        Scale(g.weights.ShotWeight, 1.01);
                        Scale(g.weights.SetupWeight, 1.01);
                    }
                }
            }
        }
        g.weights.ClearWeight = 0;
        Scale(g.weights.PenaltyOffWeight, 2.5);
        // Placed after the boosts on purpose of order: short-handed, the fixed shot weight
        // discards them, while the set-up weight is left alone.
        if (d == -2)
            g.weights.ShotWeight = 150;
        else if (d == -1)
            g.weights.ShotWeight = 250;
    } else if (call == Word::Clear) {
        // With a manpower edge no branch applies and the earlier clear weight stays. SplitShot
        // later lifts a Clear call that is under 950 to 950, or to 1000 on a rush.
        if (d == -2)
            g.weights.ClearWeight = 500;
        else if (d == -1)
            g.weights.ClearWeight = 700;
        else if (d == 0)
            g.weights.ClearWeight = 990;
        g.weights.ShotWeight = 0;
        g.weights.SetupWeight = 0;
    }
}

}  // namespace engine
