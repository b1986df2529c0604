// Base weights in the offensive zone.
#include <algorithm>
#include <cmath>

#include "engine/driver/OutcomeWeights.h"
#include "engine/driver/weights/StageHelpers.h"
#include "platform/Numbers.h"

namespace engine {

using namespace play;
using namespace stage;

// Base weights in the offensive zone.

namespace {

// Turns a passing rating into a weight between 300 and 950. A rating of 3 at even strength gives
// 700; a rating of 5 with one extra man and a bonus of 200 reaches 1000 and is held at 950. An
// edge below 0 or above 2 adds nothing.
int passWeight(int passingRating, int edge, int plusOne, int plusTwo) {
    int w = 550 + 50 * passingRating;
    if (edge == 1)
        w += plusOne;
    else if (edge == 2)
        w += plusTwo;
    return std::clamp(w, 300, 950);
}

}  // namespace

// Turns the play call into shot, pass and clear weights for the two offensive situations. A branch
// sets only the weights it names and the others keep their earlier values; in any other situation
// ClearWeight alone is changed.
void SetOffenseZoneWeights(GameContext& ctx) {
    Game& g = ctx.game;
    const int P = g.flow.PuckSide;
    const int D = g.flow.DefendingSide;
    const Word call = g.flow.PlayCall;
    const int carrierPassing = Player(g, P, slotIndex(g.ice.ActingSlot)).PassingRating;
    g.weights.ClearWeight = 0;

    if (g.flow.PlaySituation == Word::OffenseZone) {
        if (call == Word::Shoot || call == Word::PlayShoot) {
            g.weights.ShotWeight = 1000;
        } else if (call == Word::PlayTo) {
            g.weights.ShotWeight = 0;
        } else if (call == Word::Clear) {
            g.weights.PassWeight = 0;
            g.weights.ShotWeight = 0;
            g.weights.ClearWeight = 950;
        } else if (call == Word::Retreat) {
            // Uses the plain skater count, not SkaterDifference, and leaves the passing rating
            // out: 700, 800 or 900.
            const int plain = g.ice.SkatersOnIce[P] - g.ice.SkatersOnIce[D];
            int w = 700;
            if (plain == 1)
                w += 100;
            else if (plain == 2)
                w += 200;
            g.weights.PassWeight = std::clamp(w, 350, 950);
            g.weights.ShotWeight = 0;
        } else {
            // Any other call becomes a pass, with the carrier's rating setting the weight.
            g.weights.ShotWeight = g.weights.ClearWeight = g.weights.SetupWeight = 0;
            g.weights.PassWeight = passWeight(carrierPassing, SkaterDifference(g), 200, 300);
        }
        return;
    }
    if (g.flow.PlaySituation != Word::OffenseShooter) return;
    if (call == Word::Shoot) {
        g.weights.ShotWeight = 1000;
        g.weights.PassWeight = 0;
    } else if (call == Word::Penetrate) {
        g.weights.PassWeight = 0;
        g.weights.ShotWeight = 600;
        const int defense = Player(g, D, slotIndex(g.marks.CoveringDefenderSlot)).DefenseRating;
        // Builds on the GoalChance already there, so it must have been computed for this play. A
        // defense of 80 turns 0.10 into 0.01 + 0.105 = 0.115.
        g.weights.GoalChance = (100 - defense) * 0.0005 + g.weights.GoalChance * 1.05;
        if (g.modes.AnalysisMode != 1) {
            // Rolls 3 and 4 leave the chance alone. Analysis mode 1 skips the die.
            const int roll = ctx.dice.RollDie(4);
            if (roll == 1)
                g.weights.GoalChance *= 1.4;
            else if (roll == 2)
                g.weights.GoalChance *= 0.6;
        }
    } else if (call == Word::Clear) {
        g.weights.PassWeight = 0;
        g.weights.ShotWeight = 0;
        g.weights.ClearWeight = 950;
    } else if (call == Word::Pass) {
        g.weights.ShotWeight = g.weights.SetupWeight = g.weights.ClearWeight = 0;
        // The bonuses are larger here, so a rating of 2 with one extra man already reaches 950.
        g.weights.PassWeight = passWeight(carrierPassing, ManpowerEdge(g), 300, 400);
    }
}

}  // namespace engine
