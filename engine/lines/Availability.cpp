#include "engine/lines/Availability.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/game/DrawnTests.h"
#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/game/StoredFlags.h"

namespace engine {

namespace {

constexpr double kRestedEnergy = 80;
constexpr double kKeepOffEnergy = 70;
constexpr int kRestedForwardsNeeded = 5;  // reserves needed before usage wishes count
constexpr int kRestedDefenceNeeded = 3;

// Which slots of a side stand in a defence place of any unit as the units were last built.
std::array<std::uint8_t, core::kSideSlots + 1> InAnyPair(const Game& g, int side) {
    std::array<std::uint8_t, core::kSideSlots + 1> in{};
    for (int unit = 1; unit <= core::kUnitCount; ++unit)
        for (int pos = 1; pos <= 2; ++pos) {
            const int slot = g.units.PairSlots[unit][side][pos];
            if (slot >= 1 && slot <= core::kSideSlots) in[static_cast<std::size_t>(slot)] = 1;
        }
    return in;
}

}  // namespace

void MarkAvailablePlayers(GameContext& ctx, int side) {
    Game& g = ctx.game;
    auto& ice = g.ice;
    ice.AvailableNow.fill(0);
    ice.KeepOffFlags.fill(0);
    ice.DefenceFlags.fill(0);
    ice.AvailabilitySide = side;
    if (!play::ValidSide(side)) return;
    const int other = play::OtherSide(side);
    const int team = g.Sides.SideTeam[side];

    int restedForwards = 0, restedDefence = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
        if (p.TeamNumber != team || g.energy.PlayerEnergy[side][slot] < kRestedEnergy ||
            g.Sides.AvailableFlags[side][slot] != 0 || g.injury.GameInjuryStatus[side][slot] != 0 ||
            g.box.PenaltyBoxSeconds[side][slot] != 0 || p.PlaysGoal == 1)
            continue;
        ++(p.PlaysDefense == 1 ? restedDefence : restedForwards);
    }

    const int t = g.clock.PeriodSecondsLeft;
    const int lastPeriod = play::RegulationPeriods(ctx);
    const int own = g.ice.SkatersOnIce[side], opp = g.ice.SkatersOnIce[other];
    const bool leads = g.score.SideScores[side] > g.score.SideScores[other];
    const auto inPair = InAnyPair(g, side);
    const int margin = std::abs(g.score.SideScores[1] - g.score.SideScores[2]);
    // Read once: the stores into the marks below would make the compiler read them again for
    // every slot.
    const int goalie = g.ice.CurrentGoalies[side];
    const bool inGame = g.Sides.GameInProgress;
    const int period = g.clock.CurrentPeriod;
    const bool lateLead = leads && period == lastPeriod && t <= 300;
    const bool restHeavy = IsComputerSide(g.Sides, side) && period >= 3 && t < 600 &&
                           restedForwards >= kRestedForwardsNeeded && restedDefence >= kRestedDefenceNeeded;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
        int available = p.TeamNumber == team ? 1 : 0;
        // The side's own goalie stays available while he serves a penalty: someone serves it. A
        // player whose time is up waits for the stoppage before he may go on again.
        if (slot != goalie &&
            (g.box.PenaltyBoxSeconds[side][slot] != 0 || g.box.StoppageWait[side][slot] != 0 ||
             g.box.ShorthandedPenalty[side][slot] == 1))
            available = 0;
        if (g.Sides.AvailableFlags[side][slot] == 1 || g.box.MisconductSeconds[side][slot] != 0 ||
            g.penalty.GameMisconduct[side][slot] > 0 || p.InjuryReturnMonth != 0 ||
            g.injury.GameInjuryStatus[side][slot] > 0)
            available = 0;
        ice.AvailableNow[slot] = available;
        if (p.PlaysGoal != 1 && p.PlaysDefense != 1)
            ice.DefenceFlags[slot] =
                inPair[static_cast<std::size_t>(slot)] != 0 || p.PowerPlayDefenceDepth != 0 ? 1 : 0;
        if (!inGame) continue;

        int& keepOff = ice.KeepOffFlags[slot];
        if (g.energy.PlayerEnergy[side][slot] < kKeepOffEnergy) keepOff = 1;
        const bool skipWishes =
            (p.PlaysDefense == 1 && p.PlaysGoal != 1 && restedDefence < kRestedDefenceNeeded) ||
            (p.PlaysDefense != 1 && p.PlaysGoal != 1 && restedForwards < kRestedForwardsNeeded);
        if (!skipWishes) {
            if (own > opp && p.NeverUseOnPowerPlay == 1) keepOff = 1;
            if (own < opp && p.NeverUseOnPenaltyKill == 1) keepOff = 1;
            if (lateLead && p.NeverUseLateWithLead == 1) keepOff = 1;
        }
        if (keepOff != 1 && restHeavy) {
            // Rest the heavy-minutes players when the game is decided late. A fraction is drawn
            // only while the player is not yet kept off and its test depends on it.
            const auto& real = p.Stats[0];
            const float minutes = static_cast<float>(real.IceSeconds / 60.0 / (real.GamesPlayed + 0.1));
            if (((margin >= 4 && t < 150) || (margin >= 3 && t <= 90)) &&
                drawnTest(ctx.dice, [&](float r) { return minutes >= 17 + 4 * r; }))
                keepOff = 1;
            if (keepOff != 1 && ((margin >= 4 && t < 90) || (margin >= 3 && t <= 60)) &&
                drawnTest(ctx.dice, [&](float r) { return minutes >= 14 + 4 * r; }))
                keepOff = 1;
            if (keepOff != 1 && margin >= 3 && t <= 60 &&
                drawnTest(ctx.dice, [&](float r) { return minutes >= 11 + 4 * r; }))
                keepOff = 1;
        }
    }
}

}  // namespace engine
