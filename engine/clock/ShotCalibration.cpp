/*
 * Sets the scoring-chance level in g.marks.ShotCalibration[0] by starting near neutral, adding
 * random noise and then correcting it by the acting player's replay shooting against his real
 * shooting. The level is rebuilt on each call, except on a network client, which keeps the stored
 * one.
 */
#include "engine/clock/ShotCalibration.h"

#include <algorithm>

#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"

namespace engine {

namespace {
constexpr int kCalibrationNeutral = 5;
constexpr int kRealShotsNeeded = 30;
}  // namespace

void SetShotCalibration(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    int& level = g.marks.ShotCalibration[0];
    if (level < 1 || level > 9) level = kCalibrationNeutral;
    if (!g.start.NetClient) {
        level = kCalibrationNeutral;
        if (dice.RollDie(3) == 1) level = 4;
        auto noise = [&] {
            // One round moves the level by -2 to 2; up to three rounds can add up.
            const int up = dice.RollDie(3);
            level += up - dice.RollDie(3);
        };
        if (dice.RollDie(3) == 1) noise();
        if (dice.RollDie(5) == 1) noise();
        if (dice.RollDie(7) == 1) noise();
        const int slot = g.ice.ActingSlot;
        if (slot > 0) {
            const core::PlayerRecord& p = play::Player(g, g.flow.PuckSide, slot);
            const auto& real = p.Stats[0];
            const auto& replay = p.Stats[1];
            const int replayShotsNeeded = 10 + dice.RollDie(20);
            // Both shot minimums also keep the divisions below from dividing by zero.
            if (real.ShotsOnGoal > kRealShotsNeeded && replay.ShotsOnGoal > replayShotsNeeded) {
                const double realPct = static_cast<double>(real.Goals) / real.ShotsOnGoal;
                // Without real goals there is nothing to compare with: the level is the noise.
                if (realPct > 0) {
                    const double replayPct = static_cast<double>(replay.Goals) / replay.ShotsOnGoal;
                    const double ratio = replayPct / realPct;
                    // With 10 goals on 100 real shots and 15 on 100 replay shots the ratio is 1.5,
                    // so the level drops by 1 or 2.
                    if (ratio >= 1 + 0.15 * dice.Fraction())
                        level -= dice.RollDie(2);
                    else if (ratio <= 1 - 0.15 * dice.Fraction())
                        level += dice.RollDie(2);
                }
            }
        }
    }
    level = std::clamp(level, 1, 9);
}

}  // namespace engine
