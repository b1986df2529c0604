/*
 * Turns the clock, score, penalties and energy into the six on-ice places of one side. ChangeLines
 * first refreshes the strength, the bench allowance, the availability marks and the units, then
 * judges forwards and defence separately, and then fills the places it emptied, skipping players
 * already on the ice. CheckLineChangeMade and ShowLineChangePending compare the result with
 * PreviousOnIce: one moves the play potential, the other sets the pending marks. The steps share
 * one dice stream, so their order also decides later rolls.
 */
#include "engine/lines/LineChange.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "engine/game/DrawnTests.h"
#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/game/StoredFlags.h"
#include "engine/lines/Availability.h"
#include "engine/lines/GoalieChoice.h"
#include "engine/lines/LineSupport.h"
#include "engine/lines/SkaterChoice.h"
#include "engine/lines/Strength.h"
#include "engine/lines/UnitChoice.h"

namespace engine {

namespace {

constexpr double kKeepEnergy = 75;            // a skater at or below it comes off
constexpr double kForwardAverageEnergy = 92;  // forwards' average (with the bench allowance) to stay on
constexpr double kFaceoffFreshEnergy = 90;
constexpr double kDefencePairEnergy = 90;
constexpr int kShadowEnergy = 20;  // a shadowing defenceman stays for his target, leaves without him

// Early eras played longer shifts.
int EraAllowance(int year) { return year < 1960 ? 2 : year < 1970 ? 1 : 0; }

// Needs SkatersOnIce to be current, and sets the flags and the bench allowance that the rest of
// the change reads. The allowance is added to a player's energy, so a higher one keeps tired
// players on longer.
void ComputeGameValues(GameContext& ctx, int side) {
    Game& g = ctx.game;
    UnitState& units = g.units;
    const int margin = std::abs(g.score.SideScores[1] - g.score.SideScores[2]);
    const int period = g.clock.CurrentPeriod;
    const int t = g.clock.PeriodSecondsLeft;
    const int last = play::RegulationPeriods(ctx);
    const bool differ = g.ice.SkatersOnIce[1] != g.ice.SkatersOnIce[2];
    units.LateSpecialTeams =
        IsComputerSide(g.Sides, side) && period >= last && t <= 150 && margin <= 3 && differ ? 1 : 0;
    // The less time is left, the smaller the margin that counts: 6 goals inside 600 seconds, but 3
    // goals inside 150. Overtime never counts, since the period must equal the last regulation
    // one.
    units.Blowout = period == last && ((margin >= 3 && t < 150) || (margin >= 4 && t < 300) ||
                                       (margin >= 5 && t < 420) || (margin >= 6 && t < 600))
                        ? 1
                        : 0;
    int bench = 0;
    // With 100 seconds left in period 3 the base is 200 / 60 + 0.9 = 4.23, cut to 4. A tie makes
    // it 8, a one-goal margin 6, two goals leave 4, and three goals give 0 because t is within
    // 120.
    if (margin <= 3 && period >= 3 && t <= 300) {
        bench = static_cast<int>((300 - t) / 60.0 + 0.9);
        if (period >= 4) bench += 1;
        if (margin == 0) bench *= 2;
        if (margin == 1) bench = play::RoundWeight(bench * 1.5);
        if (margin >= 3 && t <= 120) bench = 0;
    }
    // Set after the close-game sum, so a blowout replaces whatever was worked out there.
    if (units.Blowout == 1) bench = 7;
    units.BenchFactor = bench;
    units.LateCloseGame = margin <= 2 && period == last && t < 120 ? 1 : 0;
}

// Only scores above 0 count and a tie keeps the lower unit; 0 means no unit can be sent.
int BestUnit(const PerUnitSide<std::int32_t>& scores, int side, int first, int last) {
    std::int32_t best = 0;
    int chosen = 0;
    for (int u = first; u <= last; ++u)
        if (scores[u][side] > best) {
            best = scores[u][side];
            chosen = u;
        }
    return chosen;
}

// Swaps when one player prefers the other's place and that other does not prefer it himself. Two
// players with the same preference stay put, and an empty place stops the swap.
void SwapForPreferredSide(Game& g, int side, int left, int right) {
    auto& on = g.ice.OnIceSlots[side];
    if (on[left] == 0 || on[right] == 0) return;
    const int l = g.Sides.SidePlayers[side][on[left]].PreferredSide;
    const int r = g.Sides.SidePlayers[side][on[right]].PreferredSide;
    if ((l == 2 && r != 2) || (r == 1 && l != 1)) std::swap(on[left], on[right]);
}

}  // namespace

// Runs in a fixed order: early exits, refresh, the keep-or-change verdicts, clearing, the chosen
// unit, single skaters for the gaps, the net, and last the preferred sides. Clearing has to come
// before filling, because the fill refuses a player who still stands in one of the places.
void ChangeLines(GameContext& ctx, int side) {
    if (!play::ValidSide(side)) return;
    Game& g = ctx.game;
    UnitState& units = g.units;
    auto& on = g.ice.OnIceSlots[side];
    const int t = g.clock.PeriodSecondsLeft;
    const int full = play::MinutesPerPeriod(ctx) * 60;
    const int period = g.clock.CurrentPeriod;
    const bool faceoff = IsFaceoff(g.flow.PlaySituation);

    // The exception is the opening of period 1, where the lines still have to be set up.
    if (ctx.rules().HumanSubsOnlyInManualEntry == 1 && g.modes.ManualEntry && !(period <= 1 && t >= full))
        return;
    if (g.Sides.FirstPlayRun && period == 1 && t == full) {
        // A resumed or scenario game keeps the lineup it was saved with.
        bool filled = true;
        for (int pos = 1; pos <= kOnIcePositions; ++pos) filled = filled && on[pos] > 0;
        if (filled) return;
    }

    // Called through ctx.lines so that a replacement service takes part. It comes first because
    // the game values and the unit range below read the skater counts.
    ctx.lines.SetManpower(ctx);
    ComputeGameValues(ctx, side);
    // Marking twice gives the same marks unless the late-game rest rolled its dice: only then is
    // it marked again, so that the dice fall as they always have.
    const std::uint64_t drawn = ctx.dice.Draws();
    MarkAvailablePlayers(ctx, side);
    PickUnitForManpower(ctx, side, ctx.dice.Draws() == drawn);
    if (faceoff)
        for (auto& marks : g.marks.NoStick) marks.fill(0);
    // While the game runs to a stop point both sides change automatically; index 0 of these tables
    // belongs to no side.
    if (g.modes.ZoomTarget != Word::None) {
        g.tactics.AutoLinesAlways = {0, 1, 1};
        g.tactics.AutoLinesAtFaceoffs = {0, 1, 1};
    }

    const int bench = units.BenchFactor;
    const int lastGoalie = g.ice.CurrentGoalies[side];
    const auto& players = g.Sides.SidePlayers[side];
    // At the start or end of a period, a net that is empty or held by a skater ends the goalie
    // pull, and the last goalie goes back in.
    if ((t == full || t == 0) && (on[kOnIcePositions] == 0 || players[on[kOnIcePositions]].PlaysGoal != 1)) {
        g.ice.ExtraAttacker[side] = 0;
        g.ice.ExtraAttackerOnIce[side] = 0;
        units.DelayedPenaltyPull[side] = 0;
        if (lastGoalie > 0) on[kOnIcePositions] = lastGoalie;
    }

    if (IsComputerSide(g.Sides, side)) {
        g.tactics.AutoLinesAlways[side] = 1;
        g.tactics.AutoLinesAtFaceoffs[side] = 1;
    } else if ((faceoff ? g.tactics.AutoLinesAtFaceoffs[side] : g.tactics.AutoLinesAlways[side]) != 1) {
        return;
    }

    const int opp = play::OtherSide(side);
    // Every available player's shadow state is written: 0 but for the side's shadowing
    // defencemen, each looked at over both shadow assignments.
    const std::uint64_t available = lines::AvailableSlots(ctx, side);
    // Walks the set bits: left & (left - 1) drops the lowest one, so a mask with bits 1 and 3
    // visits slots 1 and 3.
    for (std::uint64_t left = available; left != 0; left &= left - 1)
        units.ShadowStates[static_cast<std::size_t>(std::countr_zero(left))] = 0;
    for (int k = 1; k <= 2; ++k) {
        const int slot = g.marks.ShadowPlayers[k][side];
        if (!play::ValidSlot(slot) || ((available >> slot) & 1) == 0) continue;
        units.ShadowStates[static_cast<std::size_t>(slot)] = lines::ShadowState(g, side, slot);
    }

    const int own = g.ice.SkatersOnIce[side], other = g.ice.SkatersOnIce[opp];
    const lines::UnitRange range = lines::ChangeRange(own, other);
    units.UnitFirst = range.first;
    units.UnitLast = range.last;
    // The first unit of the range is the template for the whole strength: its UnitPositions say
    // which places are fielded. Five against four gives units 7 to 10, so unit 7 is asked.
    const int first = range.first;

    const bool iced = g.incident.IcingLineLock[side] == 1;
    const int margin = std::abs(g.score.SideScores[1] - g.score.SideScores[2]);
    const bool lateClose = margin <= 2 && period == 3 && t <= 180;
    bool keepForwards = true, keepDefence = true;
    // Before the first play nobody has earned a stay, so the places are emptied, unless the icing
    // lock holds them.
    if (!g.Sides.FirstPlayRun && !iced) {
        for (int pos = 1; pos <= 5; ++pos) on[pos] = 0;
        if (g.ice.ExtraAttacker[side] == 1) on[kOnIcePositions] = 0;
        keepForwards = keepDefence = false;
    }

    const int formation = ThreeManFormation(ctx, side);
    // Unit 22 is the template at three against three, so this rewrite steers the checks below.
    // Formation 1 fields place 3 and leaves 5 empty; formation 2 does the reverse.
    if (own == 3 && other == 3) {
        auto& up = units.UnitPositions;
        up[1][22] = 1;
        up[2][22] = 0;
        if (formation == 1) up[3][22] = 1, up[5][22] = 0;
        if (formation == 2) up[3][22] = 0, up[5][22] = 1;
    }
    const auto energyOf = [&](int slot) { return g.energy.PlayerEnergy[side][slot]; };

    double sum = 0;
    int tired = 0;
    for (int pos = 1; pos <= 3; ++pos) {
        // Places the strength does not field are skipped; otherwise their emptiness would force a
        // change each time.
        if (units.UnitPositions[pos][first] != 1) continue;
        const int slot = on[pos];
        if (slot == 0) {
            keepForwards = false;
            continue;
        }
        const core::PlayerRecord& p = players[slot];
        const double e = energyOf(slot);
        if (g.ice.AvailableNow[slot] != 1 || g.ice.KeepOffFlags[slot] == 1 || !lines::PlaysForward(p) ||
            on[kOnIcePositions] == slot || g.box.PenaltyBoxSeconds[side][slot] > 0 ||
            g.box.MisconductSeconds[side][slot] > 0 || g.marks.NoStick[side][slot] == 1 || e <= kKeepEnergy)
            keepForwards = false;
        // Worn: rested below 95..99 while short of full energy. The die is rolled for every
        // forward looked at, whatever his other tests give.
        const double rested = g.Sides.RestedEnergy[side][slot];
        const bool worn = drawnDieTest(ctx.dice, 5, [&](int d) { return rested <= 94 + d; }) && e <= 99;
        // At a faceoff with an allowance of 4, a player with base year 1965 counts as tired below
        // 90 - 4 - 1 = 85.
        if ((faceoff && e < kFaceoffFreshEnergy - bench - EraAllowance(p.BaseYear)) ||
            e + bench < p.PullWhenFatigueBelow + 1 || (own > other && p.NeverUseOnPowerPlay == 1) || worn)
            ++tired;
        sum += e + bench;
    }
    // The divisor is the number of forwards at five or four skaters. Energies of 90, 95 and 88
    // average 91 and the line comes off; an allowance of 2 lifts that to 93 and it may stay. Two
    // tired forwards are enough for a change whatever the average is.
    if (sum / (own > 2 ? own - 2 : 1) < kForwardAverageEnergy || tired >= 2 || units.Blowout == 1 ||
        lateClose)
        keepForwards = false;

    // Formation 1 at three against three has a single defenceman, so place 5 is not looked at.
    const int lastDefence = own == 3 && other == 3 && formation == 1 ? 4 : 5;
    const int regulation = play::RegulationPeriods(ctx);
    const bool leadsLate =
        g.score.SideScores[side] > g.score.SideScores[opp] && period >= regulation && t < 300;
    sum = 0;
    for (int pos = 4; pos <= lastDefence; ++pos) {
        const int slot = on[pos];
        if (slot == 0) {
            keepDefence = false;
            continue;
        }
        const core::PlayerRecord& p = players[slot];
        const double e = energyOf(slot);
        // One failing man takes the whole pair off. Equal entries in places 4 and 5 mean the same
        // player stands in both.
        if (on[kOnIcePositions] == slot || g.ice.AvailableNow[slot] != 1 || g.ice.KeepOffFlags[slot] == 1 ||
            e < kKeepEnergy - bench || g.marks.NoStick[side][slot] == 1 ||
            (own < other && p.NeverUseOnPenaltyKill == 1) || (leadsLate && p.NeverUseLateWithLead == 1) ||
            g.box.PenaltyBoxSeconds[side][slot] > 0 || g.box.MisconductSeconds[side][slot] > 0 ||
            e < kKeepEnergy || on[4] == on[5])
            keepDefence = false;
        const int shadow = units.ShadowStates[static_cast<std::size_t>(slot)];
        sum += e + bench - (shadow == 1 ? kShadowEnergy : 0) + (shadow == 2 ? kShadowEnergy : 0);
    }
    // The allowance raises the sum and also lowers the limit. With 4, two men at 83 give 174
    // against 172 and stay, while two at 81 give 170 and come off. If one of the first two shadows
    // a target who is off the ice, the sum falls to 154 and the pair leaves.
    if (sum <= (lastDefence - 3) * (kDefencePairEnergy - bench) || units.Blowout == 1 || lateClose)
        keepDefence = false;

    // The pick is counted on each pass that gets here, even when the players on the ice end up
    // staying.
    const int line = BestUnit(units.LineScores, side, range.first, range.last);
    if (line > 0) ++units.LinePicks[line][side];
    const int pair = BestUnit(units.PairScores, side, range.first, range.last);
    if (pair > 0) ++units.PairPicks[pair][side];

    // A faceoff, the opening and a pulled goalie always get a freshly chosen unit.
    if (faceoff || !g.Sides.FirstPlayRun || g.ice.ExtraAttacker[side] == 1)
        keepForwards = keepDefence = false;
    // Under the icing lock the players stay where they are, and further down no unit is sent; only
    // places that are already empty get filled.
    if (!iced) {
        if (!keepForwards) on[1] = on[2] = on[3] = 0;
        if (!keepDefence) on[4] = on[5] = 0;
    }

    if (!keepForwards) {
        if (line > 0 && !iced)
            for (int pos = 1; pos <= 3; ++pos) {
                // Only the places the strength fields: a unit may list a centre it does not ice.
                const int slot = units.LineSlots[line][side][pos];
                // A man already placed elsewhere is skipped and his place is left to the single
                // choice below. The last unit is recorded only once one of its members goes out.
                if (slot > 0 && units.UnitPositions[pos][first] == 1 &&
                    !lines::OnIceAnywhere(g, side, slot)) {
                    on[pos] = slot;
                    units.LastForwardUnit[side] = line;
                }
            }
        for (int pos = 1; pos <= 3; ++pos)
            if (units.UnitPositions[pos][first] == 1 && on[pos] == 0) ChooseSkater(ctx, side, pos);
    }
    if (!keepDefence) {
        if (pair > 0 && !iced) {
            // With a single defenceman only the first member of the pair is sent; members 1 and 2
            // go to places 4 and 5.
            const int count = lastDefence == 4 ? 1 : 2;
            for (int k = 1; k <= count; ++k) {
                const int slot = units.PairSlots[pair][side][k];
                if (slot > 0 && !lines::OnIceAnywhere(g, side, slot)) {
                    on[3 + k] = slot;
                    units.LastDefenceUnit[side] = pair;
                }
            }
        }
        // Equal places are both empty or hold one man twice; emptying both lets each be filled on
        // its own.
        if (on[4] == on[5]) on[4] = on[5] = 0;
        for (int pos = 4; pos <= lastDefence; ++pos)
            if (units.UnitPositions[pos][first] == 1 && on[pos] == 0) ChooseSkater(ctx, side, pos);
    }

    // The net comes after the skaters, so the goalie choice can pass over players already placed.
    if (g.ice.ExtraAttacker[side] == 0) {
        // Past regulation the last goalie returns if his availability flag is 0, even when another
        // player holds the net.
        if (period > regulation && lastGoalie > 0 && g.Sides.AvailableFlags[side][lastGoalie] == 0)
            on[kOnIcePositions] = lastGoalie;
        if (on[kOnIcePositions] == 0) ChooseGoalie(ctx, side);
    } else {
        const int attacker = on[kOnIcePositions];
        // The margin of 3 matches the first energy cut in the attacker's scoring. With pull 60 and
        // an allowance of 4 he is replaced below energy 59.
        if (attacker == 0 || energyOf(attacker) + bench < players[attacker].PullWhenFatigueBelow + 3) {
            on[kOnIcePositions] = 0;
            ctx.lines.PickExtraAttacker(ctx, side);
        }
    }

    // Sides are settled last, when the places are final. The wings swap only with five skaters,
    // the pair at each strength but three against three.
    if (own == 5) SwapForPreferredSide(g, side, 1, 3);
    if (!(own == 3 && other == 3)) SwapForPreferredSide(g, side, 4, 5);

    if (!g.modes.FastMode) g.marks.PendingLabelHidden = true;
    if (side == g.flow.PuckSide) ShowLineChangePending(ctx, side);
}

// Compares the puck side's skaters with PreviousOnIce, so it must run before those are
// overwritten. The potential is worked out from PotentialBase and not from its own last value, so
// repeated calls do not add up.
void CheckLineChangeMade(GameContext& ctx) {
    Game& g = ctx.game;
    UnitState& units = g.units;
    // Reset before the faceoff exit, so a faceoff leaves no change marked.
    units.ForwardsChanged = units.DefenceChanged = 0;
    const Word s = g.flow.PlaySituation;
    if (IsFaceoff(s)) {
        g.flow.LineChangeMade = false;
        return;
    }
    const int side = g.flow.PuckSide;
    if (!play::ValidSide(side)) return;
    for (int pos = 1; pos <= 5; ++pos)
        if (g.ice.OnIceSlots[side][pos] != g.marks.PreviousOnIce[side][pos])
            (pos <= 3 ? units.ForwardsChanged : units.DefenceChanged) = 1;
    const bool fwd = units.ForwardsChanged == 1, def = units.DefenceChanged == 1;
    g.flow.LineChangeMade = fwd || def;

    // A reference into the game state: each assignment below takes effect at once.
    double& potential = g.flow.PlayPotential;
    if (s == Word::DefenseZone || s == Word::NeutralZone) {
        // Changing in the own end or the neutral zone gives the attack time to set up.
        const double cost = fwd && def ? 1.0 : fwd ? 0.7 : def ? 0.6 : 0.0;
        // From a base of 5, changing both groups gives 4, and changing only the forwards gives
        // 4.3.
        potential = units.PotentialBase - cost;
    } else if (s == Word::ContinueBox && side != g.control.ContinueBoxSide) {
        // Fresh legs against an attack that carries on.
        const double bonus = fwd && def ? 1.2 : fwd ? 0.8 : def ? 0.7 : 0.0;
        potential = units.PotentialBase + bonus;
    }
    // The limits of 1 and 10 hold in other situations too, where the potential was not recomputed.
    if (potential > 10) potential = 10;
    if (potential < 1) potential = 1;
    // At equal strength a change also caps the chance: base 5.5 with only the forwards changed in
    // the neutral zone gives 4.8, cut to 4.5. With both groups changed the cap is 4.
    if (g.ice.SkatersOnIce[1] == g.ice.SkatersOnIce[2] && potential > 4) {
        if (fwd && def)
            potential = 4.0;
        else if ((fwd || def) && potential > 4.5)
            potential = 4.5;
    }
}

// Entry 0 of LineChangeUnderway is the flag and entry 1 the side, which has a meaning only while
// the flag is 1.
void ShowLineChangePending(GameContext& ctx, int workSide) {
    Game& g = ctx.game;
    auto& pending = g.marks.LineChangeUnderway;
    pending[0] = 0;
    const int side = g.flow.PuckSide;
    if (g.flow.PlaySituation == Word::DefenseZone && play::ValidSide(side))
        for (int pos = 1; pos <= 5; ++pos) {
            const int before = g.marks.PreviousOnIce[side][pos], now = g.ice.OnIceSlots[side][pos];
            // Both slots must be filled, so a place emptied or newly filled is not a pending
            // change.
            if (before > 0 && now > 0 && before != now) {
                pending[0] = 1;
                pending[1] = side;
            }
        }
    // Fast mode leaves before the checks below, so there the flag stands as the comparison set it.
    if (g.modes.FastMode) return;
    g.marks.PendingLabelHidden = true;
    // Shown only for the side with the puck and when both sides began the play alike.
    if (g.marks.PlayStartSkaters[1] != g.marks.PlayStartSkaters[2] || workSide != side) {
        // Withdraws the flag itself, not just the label.
        pending[0] = 0;
        return;
    }
    // A game running to a stop point shows nothing of it; the change itself stands.
    if (g.modes.ZoomTarget != Word::None) return;
    g.marks.PendingLabelHidden = false;
}

}  // namespace engine
