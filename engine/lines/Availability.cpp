#include "engine/lines/Availability.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/game/DrawnTests.h"
#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/game/SlotRows.h"
#include "engine/game/StoredFlags.h"
#include "engine/lines/LineSupport.h"

namespace engine {

namespace {

constexpr double kRestedEnergy = 80;
constexpr double kKeepOffEnergy = 70;
constexpr int kRestedForwardsNeeded = 5;  // reserves needed before usage wishes count
constexpr int kRestedDefenceNeeded = 3;

// Which slots of a side stand in a defence place of any unit as the units were last built.
std::uint64_t InAnyPair(const Game& g, int side) {
    std::uint64_t in = 0;
    unsigned seen = 0;  // every number or-ed together, as unsigned: a negative stray sets high bits
    for (int unit = 1; unit <= core::kUnitCount; ++unit) {
        const auto& pair = g.units.PairSlots[unit][side];
        const int a = pair[1], b = pair[2];
        in |= (std::uint64_t{1} << (a & 63)) | (std::uint64_t{1} << (b & 63));
        seen |= static_cast<unsigned>(a) | static_cast<unsigned>(b);
    }
    // Slot 0 (nobody) only set bit 0. Every number lies in 0..50 when none reaches 64 and none
    // set a bit above 50. A stray number outside 1..50 names no player: when there is one,
    // every number is read again and checked.
    if (seen < 64 && (in >> (core::kSideSlots + 1)) == 0) return in & ~std::uint64_t{1};
    in = 0;
    for (int unit = 1; unit <= core::kUnitCount; ++unit) {
        const auto& pair = g.units.PairSlots[unit][side];
        for (int slot : {pair[1], pair[2]})
            in |= std::uint64_t{static_cast<unsigned>(slot - 1) < unsigned{core::kSideSlots}} << (slot & 63);
    }
    return in;
}

// Writes 1 at the slots of `bits` and 0 everywhere else.
void WriteMarks(std::array<int, core::kSideSlots + 1>& marks, std::uint64_t bits) {
    marks.fill(0);
    for (; bits != 0; bits &= bits - 1) marks[static_cast<std::size_t>(std::countr_zero(bits))] = 1;
}

}  // namespace

namespace lines {

const SideStatics& Statics(GameContext& ctx, int side) {
    const Game& g = ctx.game;
    SideStatics& st = ctx.game.units.Statics[side];
    const int team = g.Sides.SideTeam[side];
    // A window over the game may have edited the records since the last use, unless a stretch of
    // play with no window runs.
    if (st.made && st.team == team && g.Sides.GameInProgress && g.Sides.FirstPlayRun &&
        g.units.BuiltMemberships.engineOnly)
        return st;
    st = SideStatics{};
    st.team = team;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        const core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
        const std::uint64_t bit = SlotBit(slot);
        if (p.TeamNumber == team) st.ours |= bit;
        if (p.PlaysGoal == 1) st.goalies |= bit;
        if (p.PlaysDefense == 1) st.defencemen |= bit;
        if (PlaysForward(p)) st.forwards |= bit;
        if (p.InjuryReturnMonth != 0) st.injured |= bit;
        if (p.PowerPlayDefenceDepth != 0) st.pointChart |= bit;
        if ((p.NeverUseOnPowerPlay | p.NeverUseOnPenaltyKill | p.NeverUseLateWithLead) != 0) st.wishes |= bit;
        if (p.NeverUseOnPowerPlay == 1) st.neverPowerPlay |= bit;
        if (p.NeverUseOnPenaltyKill == 1) st.neverPenaltyKill |= bit;
        if (p.NeverUseLateWithLead == 1) st.neverLateLead |= bit;
    }
    st.made = true;
    return st;
}

namespace {

std::uint64_t SlotsMarked(const std::array<int, core::kSideSlots + 1>& marks) {
    std::uint64_t bits = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) bits |= std::uint64_t{marks[slot] == 1} << slot;
    return bits;
}

}  // namespace

std::uint64_t AvailableSlots(const GameContext& ctx, int side) {
    const Game& g = ctx.game;
    if (g.units.Marked.side == side && g.ice.AvailabilitySide == side) return g.units.Marked.available;
    return SlotsMarked(g.ice.AvailableNow);
}

std::uint64_t DefenceSlots(const GameContext& ctx, int side) {
    const Game& g = ctx.game;
    if (g.units.Marked.side == side && g.ice.AvailabilitySide == side) return g.units.Marked.defence;
    return SlotsMarked(g.ice.DefenceFlags);
}

}  // namespace lines

void MarkAvailablePlayers(GameContext& ctx, int side) {
    Game& g = ctx.game;
    auto& ice = g.ice;
    ice.AvailabilitySide = side;
    g.units.Marked = {};
    if (!play::ValidSide(side)) {
        ice.AvailableNow.fill(0);
        ice.KeepOffFlags.fill(0);
        ice.DefenceFlags.fill(0);
        return;
    }
    const SideStatics& st = lines::Statics(ctx, side);
    const int other = play::OtherSide(side);
    const auto& players = g.Sides.SidePlayers[side];
    const auto& energy = g.energy.PlayerEnergy[side];
    const auto& box = g.box;
    const int goalie = g.ice.CurrentGoalies[side];
    const bool inGame = g.Sides.GameInProgress;

    // A forward (neither goalie nor defenceman) in a defence place of the units as last built,
    // or ranked on the power-play defence chart, may play defence.
    const std::uint64_t defence =
        kEverySlot & ~st.goalies & ~st.defencemen & (st.pointChart | InAnyPair(g, side));

    // The side's own players: who may go on now, and the rested reserves (players on the ice
    // count too). A slot of another team is never available.
    const auto& boxSeconds = box.PenaltyBoxSeconds[side];
    const auto& dressed = g.Sides.AvailableFlags[side];
    const auto& injured = g.injury.GameInjuryStatus[side];
    // A player kept off the team on the game's date (outside his dates with the team, or in an
    // inactive stretch) never goes on, even when his lineup mark says dressed.
    const auto& onDate = g.Sides.ActiveFlags[side];
    int restedForwards = 0, restedDefence = 0;
    std::uint64_t available = 0;
    // Most of a game nobody of the side is boxed, waiting, thrown out or hurt in the game: then
    // only the lineup, the energy and the season's injuries decide.
    const bool quiet = RowIsClear(boxSeconds) && RowIsClear(box.StoppageWait[side]) &&
                       RowIsClear(box.ShorthandedPenalty[side]) && RowIsClear(box.MisconductSeconds[side]) &&
                       RowIsClear(g.penalty.GameMisconduct[side]) && RowIsClear(injured);
    for (std::uint64_t left = quiet ? st.ours : 0; left != 0; left &= left - 1) {
        const int slot = std::countr_zero(left);
        const std::uint64_t bit = SlotBit(slot);
        const int out = dressed[slot];
        if (out == 1) continue;
        if (out == 0 && !(energy[slot] < kRestedEnergy) && (st.goalies & bit) == 0)
            ++((st.defencemen & bit) != 0 ? restedDefence : restedForwards);
        if (onDate[slot] != 0) available |= bit & ~st.injured;
    }
    for (std::uint64_t left = quiet ? 0 : st.ours; left != 0; left &= left - 1) {
        const int slot = std::countr_zero(left);
        const std::uint64_t bit = SlotBit(slot);
        if (dressed[slot] == 1) continue;  // out of the lineup: neither available nor a reserve
        if (!(energy[slot] < kRestedEnergy) && (dressed[slot] | injured[slot] | boxSeconds[slot]) == 0 &&
            (st.goalies & bit) == 0)
            ++((st.defencemen & bit) != 0 ? restedDefence : restedForwards);
        // The side's own goalie stays available while he serves a penalty: someone serves it. A
        // player whose time is up waits for the stoppage before he may go on again.
        if (slot != goalie && (boxSeconds[slot] != 0 || box.StoppageWait[side][slot] != 0 ||
                               box.ShorthandedPenalty[side][slot] == 1))
            continue;
        if (box.MisconductSeconds[side][slot] != 0 || g.penalty.GameMisconduct[side][slot] > 0 ||
            (st.injured & bit) != 0 || injured[slot] > 0 || onDate[slot] == 0)
            continue;
        available |= bit;
    }
    g.units.Marked = {side, available, defence};

    WriteMarks(ice.AvailableNow, available);
    WriteMarks(ice.DefenceFlags, defence);
    ice.KeepOffFlags[0] = 0;
    if (!inGame) {
        ice.KeepOffFlags.fill(0);
        return;
    }
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        ice.KeepOffFlags[slot] = energy[slot] < kKeepOffEnergy;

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
            // Rest the heavy-minutes players when the game is decided late. All three tests are
            // made, each with its fraction, whatever the margin and the clock give and whether
            // an earlier one has already kept the player off.
            const auto& real = p.Stats[0];
            const float minutes = static_cast<float>(real.IceSeconds / 60.0 / (real.GamesPlayed + 0.1));
            const bool heavy = drawnTest(ctx.dice, [&](float r) { return minutes >= 17 + 4 * r; });
            const bool busy = drawnTest(ctx.dice, [&](float r) { return minutes >= 14 + 4 * r; });
            const bool regular = drawnTest(ctx.dice, [&](float r) { return minutes >= 11 + 4 * r; });
            if (heavy && ((margin >= 4 && t < 150) || (margin >= 3 && t <= 90))) keepOff = 1;
            if (busy && ((margin >= 4 && t < 90) || (margin >= 3 && t <= 60))) keepOff = 1;
            if (regular && margin >= 3 && t <= 60) keepOff = 1;
        }
    };
    // A computer side late in the game makes the rest tests for every slot not yet kept off.
    if (restHeavy) {
        // Every slot may be rested, and the dice fall in slot order.
        for (int slot = 1; slot <= core::kSideSlots; ++slot) mark(slot);
    } else if (own != opp || lateLead) {
        // Only a usage wish can keep a player off now, and only on special teams or late with
        // a lead; the wishes count while there are reserves enough at the player's position.
        const std::uint64_t skaters = kEverySlot & ~st.goalies;
        const std::uint64_t counted =
            (restedDefence < kRestedDefenceNeeded ? 0 : skaters & st.defencemen) |
            (restedForwards < kRestedForwardsNeeded ? 0 : skaters & ~st.defencemen) |
            (kEverySlot & st.goalies);
        std::uint64_t off = (own > opp ? st.neverPowerPlay : 0) | (own < opp ? st.neverPenaltyKill : 0) |
                            (lateLead ? st.neverLateLead : 0);
        for (off &= counted; off != 0; off &= off - 1)
            ice.KeepOffFlags[static_cast<std::size_t>(std::countr_zero(off))] = 1;
    }
}

}  // namespace engine
