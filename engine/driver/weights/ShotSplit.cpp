// The shot weight split into goal, save, miss and block.
#include <algorithm>
#include <cmath>

#include "engine/driver/OutcomeWeights.h"
#include "engine/driver/weights/StageHelpers.h"
#include "platform/Numbers.h"

namespace engine {

using namespace play;
using namespace stage;

// Shot split.

void SplitShot(GameContext& ctx) {
    // Turns ShotWeight and GoalChance into four outcome weights, so both must be set before the
    // call. The later steps then settle how the other weights give way to a sure shot, a Clear
    // call or an empty net.
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const bool emptyNet = DefendingNetEmpty(g);
    const double shot = g.weights.ShotWeight;

    g.weights.GoalWeight = RoundWeight(shot * g.driver.OnTargetShare * g.weights.GoalChance);
    g.weights.SaveWeight = RoundWeight((g.driver.OnTargetShare - g.weights.GoalChance) * shot);
    // With a shot weight of 350, 21 for goals and 175 for saves leave 154; a MissShare of 0.5
    // gives 77 to misses and the other 77 to blocks.
    g.weights.MissWeight =
        RoundWeight((shot - g.weights.GoalWeight - g.weights.SaveWeight) * g.driver.MissShare);
    if (emptyNet) {
        g.weights.MissWeight += g.weights.SaveWeight;
        g.weights.SaveWeight = 0;
    }
    // Taken as the remainder, so the four parts add up to ShotWeight here whatever the rounding
    // did.
    g.weights.BlockWeight =
        g.weights.ShotWeight - g.weights.SaveWeight - g.weights.GoalWeight - g.weights.MissWeight;
    if (g.flow.PlayCall == Word::Penetrate || g.marks.ShotZone == 1) {
        g.weights.MissWeight = g.weights.BlockWeight + g.weights.MissWeight;
        // Must run before the scaling below: three quarters of the pooled misses and blocks become
        // saves, the last quarter stays a miss.
        Add(g.weights.SaveWeight, 0.75 * g.weights.MissWeight);
        Scale(g.weights.MissWeight, 0.25);
        g.weights.BlockWeight = 0;
    }

    if (g.modes.AnalysisMode == 0) {
        const core::PlayerRecord& p = Player(g, g.flow.PuckSide, slotIndex(g.ice.ActingSlot));
        const auto& real = p.Stats[0];
        const auto& replay = p.Stats[1];
        // Small samples rarely count: 10 real games and 5 replay games always pass the first two
        // tests, none never does. The third wants the replay to have covered 10 to 30 percent of
        // the real games.
        if (drawnDieTest(dice, 10, [&](int d) { return real.GamesPlayed >= d; }) &&
            drawnDieTest(dice, 5, [&](int d) { return replay.GamesPlayed >= d; }) &&
            fractionTest(dice,
                         [&](double r) { return replay.GamesPlayed > (0.1 + 0.2 * r) * real.GamesPlayed; })) {
            const double realRate = real.Goals / (real.GamesPlayed + 0.1);
            const double replayRate = replay.Goals / (replay.GamesPlayed + 0.1);
            // A scorer more than 1.3 times ahead of his real goal rate is always damped, one at
            // 1.1 times or less never.
            if (fractionTest(dice, [&](double r) { return replayRate > (1.1 + 0.2 * r) * realRate; }))
                Scale(g.weights.GoalWeight, 0.7);
        }
    }

    // Needed a second time, since the Penetrate branch may have put weight back into saves.
    if (emptyNet) {
        g.weights.MissWeight = 0;
        g.weights.SaveWeight = 0;
    }
    if (SkaterDifference(g) > 0) Scale(g.weights.ClearWeight, 0.05);
    if (g.weights.ShotWeight >= 1000) {
        g.weights.ShotWeight = 1000;
        g.weights.PassWeight = g.weights.PenaltyDefWeight = g.weights.PenaltyOffWeight =
            g.weights.PenaltyBothWeight = 0;
        g.weights.ClearWeight = g.weights.OffsidesWeight = 0;
    }
    const bool clearCall = g.flow.PlayCall == Word::Clear;
    // Comes after the sure-shot branch, so a Clear call wins even when that branch has just
    // emptied ClearWeight.
    if ((clearCall && g.flow.PlaySituation == Word::Rush) || (clearCall && g.weights.ClearWeight < 950)) {
        g.weights.ClearWeight = g.flow.PlaySituation == Word::Rush ? 1000 : 950;
        g.weights.ShotWeight = g.weights.SetupWeight = g.weights.PassWeight = 0;
        g.weights.PenaltyDefWeight = g.weights.PenaltyOffWeight = g.weights.PenaltyBothWeight = 0;
    }
    if (emptyNet) {
        g.weights.ShotWeight += g.weights.SetupWeight;
        g.weights.SetupWeight = 0;
    }
    Scale(g.weights.BlockWeight, 1.3);
    int year = Player(g, g.flow.PuckSide, slotIndex(g.ice.ActingSlot)).BaseYear;
    // An unusable year falls back to one past 2003, which means no era discount.
    if (year < 1900 || year > 2050) year = 2014;
    // Blocks shrink with age: 2003 gives 0.8, 1990 gives 0.761, and from 1936 back the floor of
    // 0.6 holds.
    if (year <= 2003) Scale(g.weights.BlockWeight, std::max(0.8 - (2003 - year) * 0.003, 0.6));
    // The cut compounds: two defenders without a stick leave 0.64 of the block weight.
    for (int pos = 1; pos <= 5; ++pos) {
        const int slot = OnIce(g, g.flow.DefendingSide, pos);
        if (slot >= 1 && g.marks.NoStick[g.flow.DefendingSide][slotIndex(slot)] == 1)
            Scale(g.weights.BlockWeight, 0.8);
    }
}

}  // namespace engine
