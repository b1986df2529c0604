#include "engine/clock/Fatigue.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/game/DrawnTests.h"
#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/game/SlotRows.h"

namespace engine {

namespace {

// Fatigue rates per second on the ice by energy, and the bench's recovery rate.
constexpr double kRateRested = 0.5;  // energy 100
constexpr double kRateSpent = 1.7;   // energy below 80
constexpr double kBenchRate = 0.5;   // dressed-skater limit above 17
constexpr double kBenchRateShort = 0.55;
constexpr double kUnevenStrength = 1.1;  // the sides' skaters differ
constexpr double kHeavyMinutesForward = 0.9;
constexpr double kFaceoffRest = 7.0;
constexpr double kFaceoffRestOnIce = 4.9;
constexpr double kPenaltyRest = 2.0;

bool OnTeam(const Game& g, int side, int slot) {
    return g.Sides.SidePlayers[side][slot].TeamNumber == g.Sides.SideTeam[side];
}

// The slots of a side that were on the ice this play, one bit each, gathered once rather than
// searched for every dressed player.
static_assert(core::kSideSlots < 64, "a side's slots fit one bit each in a word");
SlotBits OnIceThisPlay(const Game& g, int side) {
    SlotBits on = 0;
    for (int pos = 1; pos <= kOnIcePositions; ++pos) {
        const int slot = g.marks.PreviousOnIce[side][pos];
        if (slot >= 1 && slot <= core::kSideSlots) on |= SlotBits{1} << slot;
    }
    return on;
}

double FatigueRate(double energy) {
    if (energy >= 100) return kRateRested;
    if (energy >= 90) return 1.1 - 0.05 * (energy - 90);
    if (energy >= 80) return 1.6 - 0.04 * (energy - 80);
    return kRateSpent;
}

// Each of the three forward places draws its fraction, after a heavy-minutes forward has been
// found and for an empty place too (nobody there plays any minutes).
bool HeavyMinutesForward(GameContext& ctx, int side) {
    const Game& g = ctx.game;
    bool heavy = false;
    for (int pos = 1; pos <= 3; ++pos) {
        const int slot = g.ice.OnIceSlots[side][pos];
        const double minutes = play::ValidSlot(slot) ? g.Sides.IceMinutesPerGame[1][side][slot] : 0.0;
        const bool his = drawnTest(ctx.dice, [&](float u) {
            const double r = u;
            return minutes > 22 + 4 * r;
        });
        heavy = heavy || his;
    }
    return heavy;
}

double Round(double x) { return static_cast<double>(platform::RoundHalfEven(x)); }

// A player resting on the bench (no fatigue, not on the ice the play before, his energy at its
// rested value) is where the charge and the recovery leave him again: nothing of his changes and
// no die is drawn for him. Most of a bench rests most of the game, so the recovery marks such
// players (and the slots of other teams, which neither stage touches) in `RestingSlots`, and both
// stages pass them by until they go on the ice. Only the clock makes a player unrested (or
// changes a rested value at a game start); the energy group is cleared with the game, and in a
// network game, where the other machine's values arrive, nobody is taken as resting.
// Below this rested energy the bench rate (0.5 at least, less a hundredth a point below 100)
// could be negative and tire the bench: such a player is never taken as resting.
constexpr double kRestingFloor = 51;

bool Resting(const Game& g, int side, int slot) {
    const double rested = g.Sides.RestedEnergy[side][slot];
    return g.energy.ShiftFatigue[side][slot] == 0 && g.energy.OnIceLastPlay[side][slot] == 0 &&
           g.energy.PlayerEnergy[side][slot] == rested && rested >= kRestingFloor;
}

// The resting slots the stages may pass by.
SlotBits RestingSlots(const Game& g, int side) {
    if (g.start.NetHost || g.start.NetClient) return 0;
    return g.energy.RestingSlots[side];
}

// The resting players of the team whose stick the narration took: the recovery gives it back to
// every team player without fatigue. One look at the row first, as nobody has lost his stick
// most of the time.
SlotBits RestingWithoutStick(const Game& g, int side, SlotBits resting) {
    const auto& row = g.marks.NoStick[side];
    if (RowIsClear(row)) return 0;
    SlotBits bits = 0;
    for (SlotBits left = resting; left != 0; left &= left - 1) {
        const int slot = std::countr_zero(left);
        if (row[static_cast<std::size_t>(slot)] != 0 && OnTeam(g, side, slot)) bits |= SlotBit(slot);
    }
    return bits;
}

// The bench's recovery per second: the side's rate, less for a player never fully rested.
double BenchRate(double sideRate, double rested) {
    return rested <= 99 ? sideRate - (100 - rested) * 0.01 : sideRate;
}

}  // namespace

int OvertimeSeconds(const GameContext& ctx) {
    const auto& rules = ctx.rules();
    return (ctx.game.Sides.PlayoffGame ? rules.PlayoffOvertimeLength : rules.OvertimeLength) * 300;
}

namespace {

// What one play's charge is the same for every player of a side.
struct ChargeScene {
    double seconds;
    bool faceoffRest, uneven, exhibition, afterPenalty, timeout;
    int side, other;
    double benchRate;
    bool heavy;
    SlotBits onIce;
};

void ChargeSlot(GameContext& ctx, const ChargeScene& c, int slot) {
    Game& g = ctx.game;
    const int side = c.side;
    const double seconds = c.seconds;
    const bool exhibition = c.exhibition;
    if (!OnTeam(g, side, slot) || g.Sides.Stamina[side][slot] <= 0) return;
    core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
    const double realAvg = g.Sides.IceMinutesPerGame[1][side][slot];
    const int replayGames = p.Stats[1].GamesPlayed;
    // The replayed minutes against the real ones, worked out where a usage rule asks for it.
    const auto usage = [&] { return realAvg > 0 ? g.Sides.IceMinutesPerGame[2][side][slot] / realAvg : 1.0; };
    // Kept here and stored once: the stores into the player's record in between would make the
    // compiler read it again at every step.
    double fatigue = g.energy.ShiftFatigue[side][slot];
    const bool onIce = (c.onIce >> slot & 1) != 0;
    // The fatigue is a whole number: every change is rounded as it is stored.
    if (c.faceoffRest) fatigue = Round(fatigue - (onIce ? kFaceoffRestOnIce : kFaceoffRest));
    if (c.afterPenalty) fatigue -= kPenaltyRest;
    if (onIce) {
        if (!exhibition) p.Stats[2].GamesPlayed = 1;
        double h = FatigueRate(g.energy.PlayerEnergy[side][slot]);
        const double limit = g.Sides.Stamina[side][slot];
        if (drawnTest(ctx.dice, [&](float u) { return limit > 90 + 20 * u; })) {
            const double m = 1 - (limit - 90) * (p.PlaysDefense == 1 ? 0.006 : 0.003);
            h *= std::clamp(m, 0.5, 0.9);
        }
        if (p.PlaysDefense != 1 && c.heavy) h *= kHeavyMinutesForward;
        // A player used less than in his real season tires a little less.
        if (!exhibition && replayGames >= 5 && realAvg >= 10) {
            const double u = usage();
            if (drawnTest(ctx.dice, [&](float f) { return u < 0.92 + 0.05 * f; })) h *= 0.95;
            // A heavy real season used less again: the share's fraction, then the games' die,
            // both drawn for every such player whatever his real minutes.
            const bool usedLess = drawnTest(ctx.dice, [&](float f) { return u < 0.95 + 0.04 * f; });
            const bool manyGames =
                drawnDieTest(ctx.dice, 10, [&](int roll) { return replayGames >= 10 + roll; });
            if (realAvg >= 18 && usedLess && manyGames) h *= 0.9;
        }
        if (c.uneven) h *= kUnevenStrength;
        fatigue = Round(fatigue + seconds * h);
        // The sum is rounded, not the play's seconds: 1 + 2.5 is 4 and 2 + 2.5 is 4 too.
        const auto addSeconds = [seconds](std::int32_t& total) {
            total = static_cast<std::int32_t>(Round(total + seconds));
        };
        addSeconds(g.energy.GameIceSeconds[side][slot]);
        if (p.PlaysGoal != 1) {
            const auto& start = g.marks.PlayStartSkaters;
            if (start[side] > start[c.other])
                addSeconds(g.energy.GamePowerPlaySeconds[side][slot]);
            else if (start[side] < start[c.other])
                addSeconds(g.energy.GameShortHandSeconds[side][slot]);
        }
        if (g.energy.OnIceLastPlay[side][slot] == 0) {
            g.energy.OnIceLastPlay[side][slot] = 1;
            if (p.PlaysGoal != 1) {
                ++p.Stats[1].Shifts;
                ++p.Stats[2].Shifts;
            }
        }
    } else {
        const double rested = g.Sides.RestedEnergy[side][slot];
        fatigue = Round(fatigue - seconds * BenchRate(c.benchRate, rested));
        g.energy.OnIceLastPlay[side][slot] = 0;
        if (g.box.PenaltyBoxSeconds[side][slot] > 0) {
            fatigue = 0;
            g.energy.PlayerEnergy[side][slot] = rested;
        }
    }
    // Usage drift: a player used more than in his real season tires a little faster.
    if (!exhibition && fatigue >= 5 && replayGames >= 3 && realAvg >= 10 && seconds >= 5) {
        const double u = usage();
        if (drawnTest(ctx.dice, [&](float f) { return u >= 1 + 0.07 * f; })) {
            if (onIce) fatigue += 1;
        } else if (drawnTest(ctx.dice, [&](float f) { return u <= 0.98 - 0.03 * f; })) {
            fatigue -= 2;
        } else if (drawnTest(ctx.dice, [&](float f) { return u <= 1 - 0.07 * f; })) {
            fatigue -= 1;
        }
    }
    if (fatigue < 0 || c.timeout) fatigue = 0;
    g.energy.ShiftFatigue[side][slot] = fatigue;
}

}  // namespace

void ChargePlay(GameContext& ctx, EnergySlots* toRecover) {
    Game& g = ctx.game;
    ChargeScene c{};
    c.seconds = g.clock.PlayTime;
    c.faceoffRest =
        IsFaceoff(g.flow.PlaySituation) && g.clock.PeriodSecondsLeft != play::MinutesPerPeriod(ctx) * 60;
    c.uneven = g.ice.SkatersOnIce[1] != g.ice.SkatersOnIce[2];
    c.exhibition = g.flow.Kind == GameKind::Exhibition;
    c.afterPenalty = g.flow.PreviousResult == Word::Penalty;
    c.timeout = g.driver.TimeoutCalledThisPlay;
    for (int side = 1; side <= 2; ++side) {
        c.side = side;
        c.other = play::OtherSide(side);
        // A short bench rests each player more; a limit not set counts as none.
        const int benchLimit = g.Sides.DressedSkaterLimit[side] > 0 ? g.Sides.DressedSkaterLimit[side] : 99;
        c.benchRate = benchLimit > 17 ? kBenchRate : kBenchRateShort;
        if (benchLimit <= 16) c.benchRate += 0.05;
        c.heavy = HeavyMinutesForward(ctx, side);
        c.onIce = OnIceThisPlay(g, side);
        // Time put back on the clock tires the bench: nobody rests then.
        const SlotBits resting = c.seconds >= 0 ? RestingSlots(g, side) : 0;
        const SlotBits todo = (kEverySlot & ~resting) | c.onIce;
        for (SlotBits left = todo; left != 0; left &= left - 1) ChargeSlot(ctx, c, std::countr_zero(left));
        // Charged players no longer rest until the recovery says so (time put back on the clock
        // charges the whole bench).
        g.energy.RestingSlots[side] = resting & ~c.onIce;
        if (toRecover != nullptr) (*toRecover)[side] = todo;
    }
}

void RecoverEnergy(GameContext& ctx, const EnergySlots* slots) {
    Game& g = ctx.game;
    if (g.start.NetClient) return;
    const int regulation = play::RegulationPeriods(ctx);
    const bool periodStart = g.clock.PeriodSecondsLeft == play::MinutesPerPeriod(ctx) * 60;
    // The overtime length for the rest follows whether this is a playoff game.
    const bool overtimeStart =
        g.clock.CurrentPeriod > regulation && g.clock.PeriodSecondsLeft == OvertimeSeconds(ctx);
    const bool restAll = periodStart || g.driver.TimeoutCalledThisPlay || overtimeStart;
    for (int side = 1; side <= 2; ++side) {
        SlotBits& resting = g.energy.RestingSlots[side];
        for (SlotBits left = RestingWithoutStick(g, side, RestingSlots(g, side)); left != 0; left &= left - 1)
            g.marks.NoStick[side][static_cast<std::size_t>(std::countr_zero(left))] = 0;
        const SlotBits todo = slots != nullptr ? (*slots)[side] : kEverySlot;
        for (SlotBits left = todo; left != 0; left &= left - 1) {
            const int slot = std::countr_zero(left);
            if (!OnTeam(g, side, slot)) {
                resting |= SlotBit(slot);
                continue;
            }
            const core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
            double& energy = g.energy.PlayerEnergy[side][slot];
            double& fatigue = g.energy.ShiftFatigue[side][slot];
            const double rested = g.Sides.RestedEnergy[side][slot];
            const double limit = g.Sides.Stamina[side][slot];
            const double before = energy;
            if (fatigue <= 0) {
                energy = rested;
                g.marks.NoStick[side][slot] = 0;
            } else if (limit <= 0 || fatigue > limit) {
                double e = std::clamp(Round(80 - (fatigue - std::max(limit, 0.0)) * 0.3), 0.0, 79.0);
                if (before >= 80 && e + 10 > before) {
                    const int up = ctx.dice.RollDie(5);
                    e = before - 5 + up - ctx.dice.RollDie(5);
                }
                energy = e;
            } else {
                double e = Round(rested - fatigue / limit * 20);
                if (e > 100) e = rested;
                if (e < 80) e = 80;
                energy = e;
            }
            if (p.PlaysGoal != 1 && fatigue >= 30) {
                const auto& real = p.Stats[0];
                const auto& replay = p.Stats[1];
                const double a = real.IceSeconds / 60.0 / (real.GamesPlayed + 0.1);
                const double b = replay.GamesPlayed > 0 ? replay.IceSeconds / 60.0 / replay.GamesPlayed : a;
                if (a + 0.5 < b) energy -= 2;
                if (a + 1 < b) energy -= 2;
                if (a + 1.5 < b) energy -= 2;
                double cap = Round(100 - fatigue / 6);
                if (p.PlaysDefense == 1) cap += p.BaseYear <= 1979 ? 5 : 3;
                energy = std::min(energy, std::min(cap, 99.0));
            }
            if (energy < 0) energy = 0;
            if (energy > 100) energy = rested;
            const int box = g.box.PenaltyBoxSeconds[side][slot];
            if ((box >= 1 && box <= 59) || restAll) {
                energy = rested;
                fatigue = 0;
            }
            if (Resting(g, side, slot))
                resting |= SlotBit(slot);
            else
                resting &= ~SlotBit(slot);
        }
    }
}

}  // namespace engine
