#include "engine/clock/Fatigue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"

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
std::uint64_t OnIceThisPlay(const Game& g, int side) {
    std::uint64_t on = 0;
    for (int pos = 1; pos <= kOnIcePositions; ++pos) {
        const int slot = g.marks.PreviousOnIce[side][pos];
        if (slot >= 1 && slot <= core::kSideSlots) on |= std::uint64_t{1} << slot;
    }
    return on;
}

double FatigueRate(double energy) {
    if (energy >= 100) return kRateRested;
    if (energy >= 90) return 1.1 - 0.05 * (energy - 90);
    if (energy >= 80) return 1.6 - 0.04 * (energy - 80);
    return kRateSpent;
}

bool HeavyMinutesForward(GameContext& ctx, int side) {
    const Game& g = ctx.game;
    bool heavy = false;
    for (int pos = 1; pos <= 3; ++pos) {
        const double r = ctx.dice.Fraction();
        const int slot = g.ice.OnIceSlots[side][pos];
        if (play::ValidSlot(slot) && g.Sides.IceMinutesPerGame[1][side][slot] > 22 + 4 * r) heavy = true;
    }
    return heavy;
}

double Round(double x) { return static_cast<double>(platform::RoundHalfEven(x)); }

}  // namespace

int OvertimeSeconds(const GameContext& ctx) {
    const auto& rules = ctx.rules();
    return (ctx.game.Sides.PlayoffGame ? rules.PlayoffOvertimeLength : rules.OvertimeLength) * 300;
}

void ChargePlay(GameContext& ctx) {
    Game& g = ctx.game;
    const double seconds = g.clock.PlayTime;
    const bool faceoffRest =
        IsFaceoff(g.flow.PlaySituation) && g.clock.PeriodSecondsLeft != play::MinutesPerPeriod(ctx) * 60;
    const bool uneven = g.ice.SkatersOnIce[1] != g.ice.SkatersOnIce[2];
    const bool exhibition = g.Sides.GameKind == "E";
    // Read once: the stores into the per-player arrays below would make the compiler read them
    // again for every player.
    const bool afterPenalty = g.flow.PreviousResult == Word::Penalty;
    const bool timeout = g.driver.TimeoutCalledThisPlay;
    for (int side = 1; side <= 2; ++side) {
        // A short bench rests each player more; a limit not set counts as none.
        const int benchLimit = g.Sides.DressedSkaterLimit[side] > 0 ? g.Sides.DressedSkaterLimit[side] : 99;
        double benchRate = benchLimit > 17 ? kBenchRate : kBenchRateShort;
        if (benchLimit <= 16) benchRate += 0.05;
        const bool heavy = HeavyMinutesForward(ctx, side);
        const int other = play::OtherSide(side);
        const std::uint64_t onIceSlots = OnIceThisPlay(g, side);
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            if (!OnTeam(g, side, slot) || g.Sides.Stamina[side][slot] <= 0) continue;
            core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
            const double realAvg = g.Sides.IceMinutesPerGame[1][side][slot];
            const double replayAvg = g.Sides.IceMinutesPerGame[2][side][slot];
            const int replayGames = p.Stats[1].GamesPlayed;
            const double usage = realAvg > 0 ? replayAvg / realAvg : 1.0;
            double& fatigue = g.energy.ShiftFatigue[side][slot];
            const bool onIce = (onIceSlots >> slot & 1) != 0;
            // The fatigue is a whole number: every change is rounded as it is stored.
            if (faceoffRest) fatigue = Round(fatigue - (onIce ? kFaceoffRestOnIce : kFaceoffRest));
            if (afterPenalty) fatigue -= kPenaltyRest;
            if (onIce) {
                if (!exhibition) p.Stats[2].GamesPlayed = 1;
                double h = FatigueRate(g.energy.PlayerEnergy[side][slot]);
                const double limit = g.Sides.Stamina[side][slot];
                if (limit > 90 + 20 * ctx.dice.Fraction()) {
                    const double m = 1 - (limit - 90) * (p.PlaysDefense == 1 ? 0.006 : 0.003);
                    h *= std::clamp(m, 0.5, 0.9);
                }
                if (p.PlaysDefense != 1 && heavy) h *= kHeavyMinutesForward;
                // A player used less than in his real season tires a little less.
                if (!exhibition && replayGames >= 5 && realAvg >= 10) {
                    if (usage < 0.92 + 0.05 * ctx.dice.Fraction()) h *= 0.95;
                    const double r = ctx.dice.Fraction();
                    const int roll = ctx.dice.RollDie(10);
                    if (realAvg >= 18 && replayGames >= 10 + roll && usage < 0.95 + 0.04 * r) h *= 0.9;
                }
                if (uneven) h *= kUnevenStrength;
                fatigue = Round(fatigue + seconds * h);
                g.energy.GameIceSeconds[side][slot] += static_cast<std::int32_t>(Round(seconds));
                if (p.PlaysGoal != 1) {
                    const auto& start = g.marks.PlayStartSkaters;
                    if (start[side] > start[other])
                        g.energy.GamePowerPlaySeconds[side][slot] +=
                            static_cast<std::int32_t>(Round(seconds));
                    else if (start[side] < start[other])
                        g.energy.GameShortHandSeconds[side][slot] +=
                            static_cast<std::int32_t>(Round(seconds));
                }
                if (g.energy.OnIceLastPlay[side][slot] == 0) {
                    g.energy.OnIceLastPlay[side][slot] = 1;
                    if (p.PlaysGoal != 1) {
                        ++p.Stats[1].Shifts;
                        ++p.Stats[2].Shifts;
                    }
                }
            } else {
                double rate = benchRate;
                const double rested = g.Sides.RestedEnergy[side][slot];
                if (rested <= 99) rate -= (100 - rested) * 0.01;
                fatigue = Round(fatigue - seconds * rate);
                g.energy.OnIceLastPlay[side][slot] = 0;
                if (g.box.PenaltyBoxSeconds[side][slot] > 0) {
                    fatigue = 0;
                    g.energy.PlayerEnergy[side][slot] = rested;
                }
            }
            // Usage drift: a player used more than in his real season tires a little faster.
            if (!exhibition && fatigue >= 5 && replayGames >= 3 && realAvg >= 10 && seconds >= 5) {
                if (usage >= 1 + 0.07 * ctx.dice.Fraction()) {
                    if (onIce) fatigue += 1;
                } else if (usage <= 0.98 - 0.03 * ctx.dice.Fraction()) {
                    fatigue -= 2;
                } else if (usage <= 1 - 0.07 * ctx.dice.Fraction()) {
                    fatigue -= 1;
                }
            }
            if (fatigue < 0 || timeout) fatigue = 0;
        }
    }
}

void RecoverEnergy(GameContext& ctx) {
    Game& g = ctx.game;
    if (g.start.NetClient) return;
    const int regulation = play::RegulationPeriods(ctx);
    const bool periodStart = g.clock.PeriodSecondsLeft == play::MinutesPerPeriod(ctx) * 60;
    // The overtime length for the rest follows whether this is a playoff game.
    const bool overtimeStart =
        g.clock.CurrentPeriod > regulation && g.clock.PeriodSecondsLeft == OvertimeSeconds(ctx);
    const bool restAll = periodStart || g.driver.TimeoutCalledThisPlay || overtimeStart;
    for (int side = 1; side <= 2; ++side) {
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            if (!OnTeam(g, side, slot)) continue;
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
                if (before >= 80 && e + 10 > before)
                    e = before - 5 + ctx.dice.RollDie(5) - ctx.dice.RollDie(5);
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
        }
    }
}

}  // namespace engine
