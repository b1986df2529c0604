// Zone steps, the set-up cap, the turnover shares and home ice.
#include <algorithm>
#include <cmath>

#include "engine/driver/OutcomeWeights.h"
#include "engine/driver/weights/StageHelpers.h"
#include "platform/Numbers.h"

namespace engine {

using namespace play;
using namespace stage;

// Zone steps and turnover shares.

void ApplyZoneSteps(GameContext& ctx) {
    // Adjusts the weights for zone and forecheck first, then builds the three turnover shares in
    // layers: base, potential, manpower, play call, situation, forecheckers and system. The order
    // counts, because a plain assignment in a later layer discards what the earlier ones
    // multiplied in.
    Game& g = ctx.game;
    const Word situation = g.flow.PlaySituation;
    const Word call = g.flow.PlayCall;
    const int spot = g.ice.SpotCodes[static_cast<std::size_t>(positionIndex(g.ice.ChosenSlot))];
    const int F = g.tactics.SideForecheckers[g.flow.DefendingSide];
    const bool offense = IsOffenseSituation(situation);
    const bool defenseZone = situation == Word::DefenseZone;

    if (offense) {
        if ((spot == 1 || spot == 2) && g.weights.ShotWeight >= 1) g.weights.ShotWeight = 0;
        g.weights.ClearWeight = 0;
    }
    if (defenseZone) g.weights.OffsidesWeight = ctx.rules().NoTwoLinePass == 0 ? 68 : 45;
    if (call == Word::Clear) g.weights.OffsidesWeight = 0;
    if (defenseZone) {
        // Pivots on 1.5 forecheckers: two cost 25 of shot and set-up weight but add 0.0015 goal
        // chance, none adds 75 to each weight and takes 0.0045 away.
        Add(g.weights.ShotWeight, -(F - 1.5) * 50);
        Add(g.weights.SetupWeight, -(F - 1.5) * 50);
        g.weights.GoalChance += (F - 1.5) * 0.003;
    }
    const int diff = SkaterDifference(g);
    if (diff < 0) g.weights.SetupWeight = 0;
    // Has to come before the scaling below, which reads the capped value.
    g.weights.SetupWeight = std::clamp(g.weights.SetupWeight, 0, 700);
    // Set-ups and penalties take their part of the scale of 1000 and the shot shrinks to fit: a
    // set-up weight of 300 with 50 of penalties leaves a factor of 0.65, so 400 becomes 260.
    if (g.weights.SetupWeight >= 1)
        Scale(g.weights.ShotWeight, (1000.0 - g.weights.SetupWeight - g.weights.PenaltyOffWeight -
                                     g.weights.PenaltyDefWeight - g.weights.PenaltyBothWeight) /
                                        1000);

    // References, so each change below writes straight into the game's weights.
    double& toDefense = g.weights.ToDefenseShare;
    double& toNeutral = g.weights.ToNeutralShare;
    double& toRush = g.weights.ToRushShare;
    toDefense = 0.12;
    toNeutral = 0.55;
    if (situation == Word::NeutralZone) toNeutral *= 0.35;
    const double eraShots = g.calibration.EraShotsPerGame;
    // Above 32 shots a game the higher share is certain, below 30 the lower one, with a sliding
    // chance between.
    toRush = fractionTest(ctx.dice, [&](double r) { return 30 + 2 * r < eraShots; }) ? 0.05 : 0.04;
    if (g.driver.PotentialApplies == 1) {
        // A potential of 5 is neutral and 10 halves the shares. From 2.5 down the factor stays at
        // 2, which also avoids a division by zero.
        const double k = g.flow.PlayPotential > 2.5 ? 5 / g.flow.PlayPotential : 2.0;
        toDefense *= k;
        toNeutral *= k;
        toRush *= k;
    }
    if (diff > 0) {
        toDefense *= 0.4;
        toNeutral *= 0.4;
    }
    if (defenseZone) {
        // Four fifths of the share follow the forecheckers and one fifth is fixed: none leaves 0.2
        // of it, three give 1.8 times.
        toDefense = toDefense * 0.8 * F / 1.5 + toDefense * 0.2;
        toNeutral = toNeutral * 0.8 * F / 1.5 + toNeutral * 0.2;
    }

    const int d = ManpowerEdge(g);
    if (call == Word::Penetrate) {
        toDefense = 0;
        toNeutral = 0;
        toRush = 0.2;
    } else if (call == Word::Clear) {
        toDefense = 1;
        toNeutral = 0;
        toRush = 0;
    } else if (call == Word::Pass || call == Word::PlayTo || call == Word::PlayShoot || call == Word::Shoot ||
               call == Word::Rush) {
        toDefense = 0;
        toNeutral = 0;
    } else if (call == Word::PassSafe) {
        toDefense = 0;
        toNeutral = 0;
        toRush *= 0.2;
    } else if (call == Word::Safe || call == Word::DumpChase) {
        // Being short-handed softens the cut: the shares keep 0.2 at even strength, 0.3 one man
        // down and 0.4 two down.
        const double edge = d == -2 ? 2.0 : (d == -1 ? 1.5 : 1.0);
        toDefense *= 0.2 * edge;
        toNeutral *= 0.2 * edge;
        toRush *= 0.2;
    } else if (call == Word::SkatePass) {
        toDefense = d == -2 ? 0.95 : 0.0;
        if (d == -1) toNeutral = 0.15;
    } else if (call == Word::Aggressive) {
        toDefense *= 2;
        // Fixed values replace the doubled ones when short-handed, so nothing computed earlier for
        // these two shares survives.
        if (d == -2) {
            toDefense = 0.95;
            toNeutral = 0.05;
        } else if (d == -1) {
            toDefense = 0.85;
            toNeutral = 0.15;
        }
        toRush *= 4;
    }

    // These resets follow the call chain so that no call can bring back a share the situation
    // rules out: the 1 that Clear sets for toDefense becomes 0 here and in the neutral zone.
    if (offense) {
        toDefense = 0;
        toNeutral = 0;
    }
    if (diff > 0) toRush = 0;
    if (situation == Word::NeutralZone) toDefense = 0;
    if (situation == Word::Rush && g.flow.RushType == Word::Rush1On0) {
        g.weights.ClearWeight = 0;
        g.weights.OffsidesWeight = 0;
    }
    if (call == Word::Clear) toRush = 0;

    // Comes on top of the defense-zone blend above: with no forechecker there, toNeutral keeps 0.2
    // * 0.5 = 0.1 of its value.
    if (F == 0) {
        toRush *= 0.05;
        toNeutral *= 0.5;
    } else if (F == 1) {
        toRush *= 0.8;
        toNeutral *= 0.9;
    } else if (F >= 2) {
        toRush *= 1.05;
        toNeutral *= 1.03;
    }
    toRush *= 0.8;

    const int system = g.tactics.SideOffensiveSystem[g.flow.PuckSide];
    const double systemFactor = (system == 1 || system == 2) ? 1.2 : (system == 3 ? 0.8 : 1.0);
    toDefense *= systemFactor;
    toNeutral *= systemFactor;
    toRush *= systemFactor;
    const double sum = toDefense + toNeutral + toRush;
    // The system factor can push the total over 1. A Clear call's 1 becomes 1.2 under system 1 and
    // is brought back to 1; a total up to 1 stays as it is.
    if (sum > 1) {
        toDefense /= sum;
        toNeutral /= sum;
        toRush /= sum;
    }

    // Side 1 loses 5 percent and the other side gains by the reciprocal: 400 becomes 380 or about
    // 421. The window spares weights that are close to nothing or already forced.
    if (!g.flow.NeutralIce && g.weights.ShotWeight >= 51 && g.weights.ShotWeight < 950) {
        if (g.flow.PuckSide == 1) {
            Scale(g.weights.ShotWeight, 0.95);
            g.weights.GoalChance *= 0.95;
        } else {
            Scale(g.weights.ShotWeight, 1 / 0.95);
            g.weights.GoalChance /= 0.95;
        }
    }
}

}  // namespace engine
