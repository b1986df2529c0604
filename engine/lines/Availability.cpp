#include "engine/lines/Availability.h"

#include <array>
#include <bit>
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
std::array<std::uint8_t, core::kSideSlots + 2> InAnyPair(const Game& g, int side) {
    std::array<std::uint8_t, core::kSideSlots + 2> in{};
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
    ice.AvailabilitySide = side;
    if (!play::ValidSide(side)) {
        ice.AvailableNow.fill(0);
        ice.KeepOffFlags.fill(0);
        ice.DefenceFlags.fill(0);
        ice.AvailableBits = 0;
        return;
    }
    // Every slot 1..50 is written below; slot 0 names nobody.
    ice.AvailableNow[0] = ice.KeepOffFlags[0] = ice.DefenceFlags[0] = 0;
    if (!g.Sides.GameInProgress) ice.KeepOffFlags.fill(0);
    const int other = play::OtherSide(side);
    const int team = g.Sides.SideTeam[side];
    const auto& players = g.Sides.SidePlayers[side];
    const auto& energy = g.energy.PlayerEnergy[side];
    const auto& box = g.box;
    // Read once: the stores into the marks below would make the compiler read them again for
    // every slot.
    const int goalie = g.ice.CurrentGoalies[side];
    const bool inGame = g.Sides.GameInProgress;
    const auto inPair = InAnyPair(g, side);

    // One pass settles everything a slot's own state decides and counts the rested reserves
    // (players on the ice count too); the usage wishes and the late rest, which read those
    // counts, follow for the slots they can touch. Most slots hold nobody of the side and are
    // done after the marks every slot gets.
    const auto& boxSeconds = box.PenaltyBoxSeconds[side];
    const auto& dressed = g.Sides.AvailableFlags[side];
    const auto& injured = g.injury.GameInjuryStatus[side];
    int restedForwards = 0, restedDefence = 0;
    std::uint64_t wishes = 0, availableBits = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const core::PlayerRecord& p = players[slot];
        const bool goalieFlag = p.PlaysGoal == 1, defenceFlag = p.PlaysDefense == 1;
        ice.DefenceFlags[slot] = !goalieFlag && !defenceFlag &&
                                 (inPair[static_cast<std::size_t>(slot)] | p.PowerPlayDefenceDepth) != 0;
        if (inGame) {
            ice.KeepOffFlags[slot] = energy[slot] < kKeepOffEnergy;
            // A slot with any wish byte set is looked at again once the reserves are counted.
            if ((p.NeverUseOnPowerPlay | p.NeverUseOnPenaltyKill | p.NeverUseLateWithLead) != 0)
                wishes |= std::uint64_t{1} << slot;
        }
        if (p.TeamNumber != team) {
            ice.AvailableNow[slot] = 0;
            continue;
        }
        if (!(energy[slot] < kRestedEnergy) && (dressed[slot] | injured[slot] | boxSeconds[slot]) == 0 &&
            !goalieFlag)
            ++(defenceFlag ? restedDefence : restedForwards);
        int available = 1;
        // The side's own goalie stays available while he serves a penalty: someone serves it. A
        // player whose time is up waits for the stoppage before he may go on again.
        if (slot != goalie && (boxSeconds[slot] != 0 || box.StoppageWait[side][slot] != 0 ||
                               box.ShorthandedPenalty[side][slot] == 1))
            available = 0;
        if (dressed[slot] == 1 || box.MisconductSeconds[side][slot] != 0 ||
            g.penalty.GameMisconduct[side][slot] > 0 || p.InjuryReturnMonth != 0 || injured[slot] > 0)
            available = 0;
        ice.AvailableNow[slot] = available;
        availableBits |= std::uint64_t(available) << slot;
    }
    ice.AvailableBits = availableBits;
    if (!inGame) return;

    const int t = g.clock.PeriodSecondsLeft;
    const int lastPeriod = play::RegulationPeriods(ctx);
    const int own = g.ice.SkatersOnIce[side], opp = g.ice.SkatersOnIce[other];
    const bool leads = g.score.SideScores[side] > g.score.SideScores[other];
    const int margin = std::abs(g.score.SideScores[1] - g.score.SideScores[2]);
    const int period = g.clock.CurrentPeriod;
    const bool lateLead = leads && period == lastPeriod && t <= 300;
    const bool restHeavy = IsComputerSide(g.Sides, side) && period >= 3 && t < 600 &&
                           restedForwards >= kRestedForwardsNeeded && restedDefence >= kRestedDefenceNeeded;
    const auto mark = [&](int slot) {
        const core::PlayerRecord& p = players[slot];
        int& keepOff = ice.KeepOffFlags[slot];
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
    };
    if (restHeavy) {
        // Every slot may be rested, and the dice fall in slot order.
        for (int slot = 1; slot <= core::kSideSlots; ++slot) mark(slot);
    } else if (own != opp || lateLead) {
        // Only a usage wish can keep a player off now, and only on special teams or late with
        // a lead.
        for (std::uint64_t left = wishes; left != 0; left &= left - 1) mark(std::countr_zero(left));
    }
}

}  // namespace engine
