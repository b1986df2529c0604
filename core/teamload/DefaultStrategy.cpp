/*
 * Writes default tactics into a team's game plan in memory, either as fixed values or computed
 * from the forwards on each unit. FillDefaultGamePlan sets the plan of load.CurrentTeam, while
 * DefaultLineStrategy finds a unit's forwards through HoldsForwardPlace and derives offence style,
 * forecheck and defensive-zone aggressiveness from their ratings. Both write line settings and
 * usage values, so for the same team whichever runs last decides them. When no plan is found they
 * change nothing.
 */
#include "core/teamload/DefaultStrategy.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/Numbers.h"

namespace core {

namespace {

void setImageByte(GamePlanRecord& plan, std::size_t offset, std::uint8_t value) {
    SetPlanImageByte(plan, offset, value);
}

// Usage values of forward lines 1..4, pairs 1..3, power play 1..2 and penalty kill 1..2.
void setUsage(GamePlanRecord& plan, const std::array<std::uint8_t, 11>& values) {
    plan.LineUsageShares = values;
}

std::uint8_t toByte(double x) { return platform::ClampByte(platform::RoundHalfEven(x)); }

}  // namespace

// A plan byte without a named field lives only in the kept image, which a plan made in
// memory may not have yet.
std::uint8_t PlanImageByte(const GamePlanRecord& plan, std::size_t offset) {
    return offset < plan.raw.size() ? plan.raw[offset] : std::uint8_t{0};
}
void SetPlanImageByte(GamePlanRecord& plan, std::size_t offset, std::uint8_t value) {
    // Grows a short image with zeros and keeps the bytes it had. The caller must pass an offset
    // below kLength.
    if (plan.raw.size() < GamePlanRecord::kLength) plan.raw.resize(GamePlanRecord::kLength, 0);
    plan.raw[offset] = value;
}

void FillDefaultGamePlan(TeamLoad& load) {
    GamePlanRecord* found = PlanOf(load.league, load.CurrentTeam);
    if (!found) return;
    GamePlanRecord& plan = *found;

    for (int unit = 1; unit <= 30; ++unit) {
        const auto i = static_cast<std::size_t>(unit - 1);
        plan.LineOffenceStyle[i] = 0;
        plan.LineForecheck[i] = (unit >= 11 && unit <= 14) ? 0 : 4;
        plan.LineDzAggressiveness[i] = 0;
    }
    plan.Forecheck = 4;
    plan.PenaltyKillForecheck = 1;
    plan.DzDepth = 3;
    plan.PKDzDepth = 3;
    plan.DzAggressiveness = 3;
    plan.PKDzAggressiveness = 2;
    plan.OffensiveSystem = 0;
    plan.ZoneEntry = 3;
    setImageByte(plan, kDontPullGoalieOffset, 1);
    plan.PullTrailingByTwo = 100;
    setImageByte(plan, kWaitForPossessionTrailingByTwoOffset, 1);
    plan.PullTrailingByOne = 80;
    setImageByte(plan, kWaitForPossessionTrailingByOneOffset, 1);
    setUsage(plan, {6, 5, 4, 3, 5, 4, 3, 5, 3, 5, 3});
    setImageByte(plan, kBalancedMatchingOffset, 1);
    setImageByte(plan, kDefVsScoringMatchingOffset, 0);
    plan.StartingLine = 1;
    plan.StartingPair = 1;
    plan.RotateLines = 1;
    plan.FillFromDepth = 0;
    plan.BreakoutBase = 4;
    plan.BreakoutAdjHighPotential = 5;
    plan.BreakoutAdjLowPotential = 3;
    plan.BreakoutAdjLeading = 2;
    plan.BreakoutAdjTrailing = 6;
    plan.BreakoutAdjOvermatched = 3;
    plan.BreakoutAdjUndermatched = 5;
    setImageByte(plan, kBreakoutAdjForecheckLessTwoOffset, 4);
    setImageByte(plan, kBreakoutAdjForecheckMoreTwoOffset, 4);
    plan.KeepHumanTactics = 1;
    plan.NeverMoreThanTwoForecheckers = 0;
    plan.NeverLessThanOneForechecker = 0;
    plan.NeverChangeByMoreThanOne = 0;
    plan.IncreaseTrailingByOne = {1, 0, 0};
    plan.IncreaseTrailingByTwo = {1, 1, 0};
    plan.DecreaseLeadingByOne = {0, 0, 0};
    plan.DecreaseLeadingByTwo = {0, 0, 0};
    setImageByte(plan, kReservedAdjustmentByteOffset, 0);
}

bool HoldsForwardPlace(const TeamLoad& load, const GameUnitForwards* gameUnits, int unit, int place,
                       int slot) {
    // Place 0 has to be refused: the line tables store 0 for a player who is not on the unit, so
    // it would match everyone left off it.
    if (unit < 0 || unit > kUnitCount || place < 1 || place > 3) return false;
    if (gameUnits != nullptr && load.sides.GameInProgress)
        return (*gameUnits)[static_cast<std::size_t>(unit)][static_cast<std::size_t>(place)] == slot;
    return load.sides.LineMembership[unit][load.CurrentSide][slot] == place;
}

void DefaultLineStrategy(TeamLoad& load, const GameUnitForwards* gameUnits) {
    const int side = load.CurrentSide;
    if (!IsGameSide(side)) return;
    GamePlanRecord* found = PlanOf(load.league, load.sides.SideTeam[side]);
    if (!found) return;
    GamePlanRecord& plan = *found;
    const auto& players = load.sides.SidePlayers[side];

    // Each group from its lower line up: even strength, power play, penalty kill.
    constexpr std::array<int, 8> kUnits{4, 3, 2, 1, 8, 7, 12, 11};
    for (int unit : kUnits) {
        const auto u = static_cast<std::size_t>(unit - 1);
        const bool penaltyKill = unit == 11 || unit == 12;
        int n = 0;
        double offence = 0, defence = 0, inside = 0, outside = 0;
        for (int place = 1; place <= 3; ++place) {
            for (int slot = 1; slot <= kSideSlots; ++slot) {
                if (!HoldsForwardPlace(load, gameUnits, unit, place, slot)) continue;
                const PlayerRecord& p = players[slot];
                ++n;
                offence += p.OffenseRating;
                defence += p.DefenseRating;
                inside += p.ScoringInRating;
                outside += p.ScoringOutRating;
            }
        }
        // A unit without exactly three forwards, or two on the penalty kill, gets zeros. This also
        // keeps the divisions by n below away from 0.
        if (!(n == 3 || (penaltyKill && n == 2))) {
            plan.LineOffenceStyle[u] = 0;
            plan.LineForecheck[u] = 0;
            plan.LineDzAggressiveness[u] = 0;
            continue;
        }

        std::uint8_t system = 0;
        // The inside total is the divisor, so it must be above 0. With an offence average of 68,
        // inside 210 and outside 150 give 0.71 and style 2, outside 75 gives 0.36 and style 1, and
        // ratios from 0.4 to 0.65 stay at 0.
        if (inside > 0 && offence / n > 65) {
            const double ratio = outside / inside;
            if (ratio > 0.65)
                system = 2;  // cycle low
            else if (ratio < 0.4)
                system = 1;  // point emphasis
        }
        plan.LineOffenceStyle[u] = system;

        const double average = offence / n;
        // For three forwards the divisors come to 36. Averages of 78 offence and 49 defence give
        // 0.5 + 0.25 = 0.75, stored as 1. An offence average of 36 gives -0.67, stored as -1,
        // because defence is ignored below 60.
        double z = (average - 60) / n / 10 / 1.2;
        if (average >= 60) z += (defence / n - 40) / n / 10 / 1.2;
        z = std::clamp(z, -1.0, 1.0);
        plan.LineDzAggressiveness[u] = static_cast<std::int16_t>(platform::RoundHalfEven(z));

        double f = 0;
        if (penaltyKill) {
            // Two killers with offence 50 and 44 and defence 35 and 30 give 47 and 32.5, which
            // pass both limits.
            f = (offence / 2 > 45 && defence / 2 > 30) ? 1 : 0;
        } else {
            // Forecheck rises with the line's offence, but top scoring lines hold back a little.
            const double t = offence / n / 10;
            const double f0 = std::clamp(t - 3.5, 1.0, 5.0);
            const double g = f0 + 0.7 * (t - 4);
            f = t < 6.2 ? g : f0;
            // From t = 6.2 up, f0 lies more than 1 below g, so this settles on g - 1. An offence
            // average of 60 gives 3.9 and stores 4, while 63 gives 4.41 - 1 = 3.41 and stores 3.
            f = std::clamp(f, g - 1, g + 1);
            f = std::clamp(f, 1.0, 5.0);
        }
        plan.LineForecheck[u] = toByte(f);
    }

    // These values do not depend on the ratings and are written even when units were incomplete.
    setUsage(plan, {15, 10, 6, 3, 15, 10, 6, 15, 10, 15, 10});
    plan.RotateLines = 1;
    plan.FillFromDepth = 0;
}

}  // namespace core
