#include "engine/clock/ShotCalibration.h"

#include <algorithm>

#include "engine/game/DrawnTests.h"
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
        auto noise = [&] { level += dice.RollDie(3) - dice.RollDie(3); };
        if (dice.RollDie(3) == 1) noise();
        if (dice.RollDie(5) == 1) noise();
        if (dice.RollDie(7) == 1) noise();
        const int slot = g.ice.ActingSlot;
        if (slot > 0) {
            const core::PlayerRecord& p = play::Player(g, g.flow.PuckSide, slot);
            const auto& real = p.Stats[0];
            const auto& replay = p.Stats[1];
            // Without real goals there is nothing to compare with: no die for the replay's shots.
            if (real.ShotsOnGoal > kRealShotsNeeded && real.Goals > 0 &&
                drawnDieTest(dice, 20, [&](int roll) { return replay.ShotsOnGoal > 10 + roll; })) {
                const double realPct = static_cast<double>(real.Goals) / real.ShotsOnGoal;
                const double replayPct = static_cast<double>(replay.Goals) / replay.ShotsOnGoal;
                const double ratio = replayPct / realPct;
                if (drawnTest(dice, [&](float u) { return ratio >= 1 + 0.15 * u; }))
                    level -= dice.RollDie(2);
                else if (drawnTest(dice, [&](float u) { return ratio <= 1 - 0.15 * u; }))
                    level += dice.RollDie(2);
            }
        }
    }
    level = std::clamp(level, 1, 9);
}

}  // namespace engine
