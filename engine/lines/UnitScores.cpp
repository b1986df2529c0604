/*
 * Turns the state of the game into two integers per unit, one for its forwards and one for its
 * pair. The state shared by all units (skaters on the ice, margin, clock, plan totals, picks so
 * far) is read once before the loop and reduced to a few switches. Each unit then starts from the
 * same base and passes through additions, deductions and factors, rounded after nearly every step,
 * so the order of the rules is part of the result. The dice are drawn along the way, so moving or
 * skipping a draw also changes what later draws return. The unit range and the line and pair slots
 * must be filled before the call.
 */
#include "engine/lines/UnitScores.h"

#include <cstdlib>

#include "engine/game/DrawnTests.h"
#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/lines/LineSupport.h"

namespace engine {

namespace {

using play::RoundWeight;

constexpr int kStartScore = 1000;
// The spread is shared out by planned proportion. A line with a share of 30 in a plan summing to
// 100 gains 30 * 39 / 101, about 11.6 points, so on its own the plan only tilts scores near 1000.
constexpr double kLineShareSpread = 39;          // even-strength lines
constexpr double kPairShareSpread = 0.666 * 43;  // even-strength pairs
constexpr double kSpecialShareSpread = 15;       // power-play and penalty-kill units
// A factor, not an addition: a starting line at 1011 becomes 1011000, far beyond what the zone and
// shadow bonuses add.
constexpr int kPeriodStartFactor = 1000;         // the starting line and pair
constexpr int kZoneUnitBonus = 1000;
constexpr int kOtherZoneUnitCost = 30;
constexpr double kZoneForwardEnergy = 279;  // forwards on the ice fresh enough for the zone line
constexpr double kZoneDefenceEnergy = 186;
constexpr int kShadowOnIceBonus = 10000;

// Plan shares: lines 1..4 at 0..3, pairs 1..3 at 4..6, power play 7, 8 at 7..8, penalty kill
// 11, 12 at 9..10.
int Share(const core::GamePlanRecord& plan, int index) {
    return plan.LineUsageShares[static_cast<std::size_t>(index)];
}
int LineShare(const core::GamePlanRecord& plan, int u) { return Share(plan, u - 1); }
int PairShare(const core::GamePlanRecord& plan, int u) { return Share(plan, 3 + u); }
int SumShares(const core::GamePlanRecord& plan, int from, int count) {
    int s = 0;
    for (int i = 0; i < count; ++i) s += Share(plan, from + i);
    return s;
}

// Four tests of the unit's share of picks against its planned share: each one it exceeds by
// more than 30, 20, 10 or 0 % (plus a random 0..20 %) costs a tenth.
// Each test draws its fraction, for a unit without a planned share or picked no more than
// planned too.
void PickShareTests(core::Dice& dice, std::int32_t& score, double planned, double picked) {
    // Costs compound, from 1000 down to about 656 if all four tests hit. With planned 0.30 and
    // picked 0.40, the tests at 1.1 and 1.0 hit whatever is drawn (limits at most 0.39 and 0.36),
    // 1.2 hits for a draw below about 0.67 and 1.3 below about 0.17.
    for (double c : {1.3, 1.2, 1.1, 1.0})
        if (drawnTest(dice, [&](float r) { return planned > 0 && planned * (c + 0.2 * r) < picked; }))
            score = RoundWeight(score * 0.9);
}

// What the scores read of a unit member; a vacant place (slot 0) reads as all 0, except the
// tables indexed by the slot, which are read at slot 0 as they stand.
struct Member {
    int slot = 0;
    double energy = 0, pull = 0, real = 0, replay = 0, fatigue = 0;
    // Set by the member lambda even for a vacant place, where it points at record 0, so the rules
    // may read it without a null check.
    const core::PlayerRecord* p = nullptr;
};

}  // namespace

// An invalid side returns before any score is written or die drawn. Units outside
// UnitFirst..UnitLast keep the scores of an earlier call.
void ScoreUnitsByUsage(GameContext& ctx, int side) {
    if (!play::ValidSide(side)) return;
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    auto& units = g.units;
    const auto& sides = g.Sides;
    const int opp = play::OtherSide(side);
    const int own = g.ice.SkatersOnIce[side], other = g.ice.SkatersOnIce[opp];
    // The absolute margin makes the rules treat a lead and a deficit alike.
    const int margin = std::abs(g.score.SideScores[1] - g.score.SideScores[2]);
    const int period = g.clock.CurrentPeriod;
    const int t = g.clock.PeriodSecondsLeft;
    const int regulation = play::RegulationPeriods(ctx);
    const core::GamePlanRecord& plan = lines::SidePlan(ctx, side);

    int full = -1;  // an overtime of another setting has no full length
    if (period <= regulation) {
        full = play::MinutesPerPeriod(ctx) * 60;
    } else {
        // Settings 1 to 4 give 300 to 1200 seconds, so setting 2 makes a full overtime 600. With
        // any other setting full stays -1 and the starting units get no factor.
        const int ot = ctx.rules().PlayoffOvertimeLength;
        if (ot >= 1 && ot <= 4) full = 300 * ot;
    }
    // Needs the untouched clock and equal skaters: one second into the period, or with a side
    // short, the starters are scored like the rest.
    const bool periodStart = t == full && own == other;

    // These sums are of the players on the ice now, not of the unit being scored. An empty
    // position adds nothing, so two forwards at 100 give 200 and miss the 279 the zone line needs.
    double fe = 0, de = 0;
    for (int pos = 1; pos <= 3; ++pos) {
        const int m = g.ice.OnIceSlots[side][pos];
        if (m > 0) fe += g.energy.PlayerEnergy[side][m];
    }
    for (int pos = 4; pos <= 5; ++pos) {
        const int m = g.ice.OnIceSlots[side][pos];
        if (m > 0) de += g.energy.PlayerEnergy[side][m];
    }

    // The defensive-zone faceoff names its zone side in the situation.
    int zoneLine = 0, zonePair = 0, otherLine = 0, otherPair = 0;
    const Word s = g.flow.PlaySituation;
    if (own == 5 && (s == Word::FaceoffDefense11 || s == Word::FaceoffDefense12 ||
                     s == Word::FaceoffDefense21 || s == Word::FaceoffDefense22)) {
        const int zoneSide = (s == Word::FaceoffDefense11 || s == Word::FaceoffDefense12) ? 1 : 2;
        const auto& z = plan.ExtraUsageBytes;  // offensive-zone line and pair, defensive-zone line and pair
        // For side 1, FaceoffDefense11 favours z[2] and z[3] and charges z[0] and z[1]; for side 2
        // the same faceoff swaps the two roles.
        if (zoneSide == side) {
            zoneLine = z[2], zonePair = z[3], otherLine = z[0], otherPair = z[1];
        } else {
            zoneLine = z[0], zonePair = z[1], otherLine = z[2], otherPair = z[3];
        }
    }

    // The four switches drop rotation and rest rules as a late period runs down. In period 3 of 3
    // with 200 seconds left and a one-goal margin, only shiftRule still holds; it ends at 120
    // seconds.
    const bool replayRule = margin > 3 || period < 3 || t >= 240;
    const bool shiftRule = period <= 2 || t > 120;
    const bool enforcerRule = own == other && !(period >= regulation && t <= 300);
    const bool pickRule = period <= 2 || t >= 300;

    // The plan's shares and their group totals, read once for all units.
    const double lineTotal = 1.0 + SumShares(plan, 0, 4), pairTotal = 1.0 + SumShares(plan, 4, 3);
    // The added 1 in each total keeps the divisions valid when a group's shares sum to 0.
    const double powerTotal = 1.0 + SumShares(plan, 7, 2), killTotal = 1.0 + SumShares(plan, 9, 2);
    int linePicks = 0, pairPicks = 0;
    for (int k = 1; k <= 4; ++k) linePicks += units.LinePicks[k][side];
    for (int k = 1; k <= 3; ++k) pairPicks += units.PairPicks[k][side];

    const auto& players = sides.SidePlayers[side];
    const auto member = [&](int m) {
        Member x;
        x.slot = m;
        x.p = &players[m];
        if (m > 0) {
            x.energy = g.energy.PlayerEnergy[side][m];
            x.pull = x.p->PullWhenFatigueBelow;
            x.real = sides.IceMinutesPerGame[1][side][m];
            x.replay = sides.IceMinutesPerGame[2][side][m];
            x.fatigue = g.energy.ShiftFatigue[side][m];
        }
        return x;
    };
    const auto moreReplay = [](const Member& x) {
        return x.slot > 0 && x.real >= 12 && x.replay >= 18 && x.replay > x.real;
    };

    for (int u = units.UnitFirst; u <= units.UnitLast; ++u) {
        std::int32_t ls = kStartScore, ps = kStartScore;

        if (u >= 1 && u <= 4) {
            ls = RoundWeight(ls + LineShare(plan, u) * kLineShareSpread / lineTotal);
            // The score is already whole, so the fraction can shift it by a point at most, enough
            // to separate equal units. Unit 4 has no pair and draws once.
            ls = RoundWeight(ls + dice.Fraction());
            if (u <= 3) {
                ps = RoundWeight(ps + PairShare(plan, u) * kPairShareSpread / pairTotal);
                ps = RoundWeight(ps + dice.Fraction());
            }
        } else if (u == 7 || u == 8) {
            const double add = Share(plan, u) * kSpecialShareSpread / powerTotal;
            ls = RoundWeight(ls + add);
            ps = RoundWeight(ps + add);
        } else if (u == 11 || u == 12) {
            // Units 11 and 12 sit at share indexes 9 and 10, hence u - 2; the power-play units
            // match their index directly.
            const double add = Share(plan, u - 2) * kSpecialShareSpread / killTotal;
            ls = RoundWeight(ls + add);
            ps = RoundWeight(ps + add);
        }

        if (periodStart) {
            if (u == plan.StartingLine) ls *= kPeriodStartFactor;
            if (u == plan.StartingPair) ps *= kPeriodStartFactor;
        }

        if (zoneLine != 0 || zonePair != 0 || otherLine != 0 || otherPair != 0) {
            // Only the bonus depends on energy; the other zone's unit pays its cost even when the
            // favoured one is too tired to gain.
            if (u == zoneLine && fe >= kZoneForwardEnergy) ls += kZoneUnitBonus;
            if (u == zonePair && de >= kZoneDefenceEnergy) ps += kZoneUnitBonus;
            if (u == otherLine) ls -= kOtherZoneUnitCost;
            if (u == otherPair) ps -= kOtherZoneUnitCost;
        }

        // Forwards, row by row over the three positions.
        const auto& fw = units.LineSlots[u][side];
        // Each rule covers all three forwards before the next begins. Additions and factors do not
        // commute: 1000 * 0.9 - 50 is 850, but (1000 - 50) * 0.9 is 855.
        const Member f[3] = {member(fw[1]), member(fw[2]), member(fw[3])};
        // The heavy-minutes fraction and the low-minutes die are drawn for every forward place, a
        // vacant one too.
        if (margin <= 3)
            for (const Member& x : f)
                if (drawnTest(dice, [&](float r) { return x.real > 24 + 5.0 * r; }) && x.slot > 0) ls += 10;
        if (replayRule)
            for (const Member& x : f)
                if (moreReplay(x)) ls = RoundWeight(ls - (x.replay - x.real) * 0.7);
        for (const Member& x : f)
            if (x.slot > 0) ls = RoundWeight(ls + (x.energy - x.pull));
        // Comes on top of the negative difference just added. Energy 60 against a pull of 75 costs
        // 15, then another 10.5 + 1, about 26.5 in all.
        for (const Member& x : f)
            if (x.slot > 0 && x.energy < x.pull) ls = RoundWeight(ls - (x.pull - x.energy) * 0.7 - 1);
        if (shiftRule)
            for (const Member& x : f)
                if (x.slot > 0 && x.fatigue > 80) ls = RoundWeight(ls - (x.fatigue - 80));
        for (const Member& x : f)
            if (drawnDieTest(dice, 3, [&](int d) { return x.real <= d + 3; }) && x.slot > 0)
                ls = RoundWeight(ls * 0.9);
        if (own > other)
            for (int pos = 1; pos <= 3; ++pos) {
                const Member& x = f[pos - 1];
                // Halves once per unranked forward, so three of them take 1000 to 125.
                if (x.slot > 0 && lines::PowerPlayRank(*x.p, pos) == 0) ls = RoundWeight(ls * 0.5);
            }
        if (own < other)
            for (const Member& x : f)
                if (x.slot > 0 && x.p->PenaltyKillLevel < 2 && lines::KillWingRank(*x.p) == 0 &&
                    lines::KillCentreRank(*x.p) == 0)
                    ls = RoundWeight(ls * 0.5);
        if (enforcerRule && (u == 3 || u == 4))
            for (const Member& x : f)
                if (x.slot > 0 && x.p->Enforcer == 1) ls += 3;
        if (u == 5 || u == 6 || u == 9 || u == 10 || u == 13 || u == 14) ls = RoundWeight(ls * 0.1);
        // A single flag for the line, so two tired forwards cost no more than one. Energy 79
        // triggers it, 80 does not. The pair has no such rule.
        bool resting = false;
        for (const Member& x : f)
            if (g.ice.KeepOffFlags[static_cast<std::size_t>(x.slot)] == 1 || (x.slot > 0 && x.energy < 80))
                resting = true;
        if (resting) ls = RoundWeight(ls * 0.01);

        // The pair; a vacant position counts as a player whose values are all 0.
        const auto& df = units.PairSlots[u][side];
        const Member d[2] = {member(df[1]), member(df[2])};
        if (replayRule)
            for (const Member& x : d)
                if (moreReplay(x)) ps = RoundWeight(ps - (x.replay - x.real) * 0.5);
        for (const Member& x : d) ps = RoundWeight(ps + (x.energy - x.pull));
        for (const Member& x : d)
            if (x.energy < x.pull) ps = RoundWeight(ps - (x.pull - x.energy) * 0.7 - 1);
        if (shiftRule)
            for (const Member& x : d)
                if (x.slot > 0 && x.fatigue > 80) ps = RoundWeight(ps - (x.fatigue - 80));
        if (own > other)
            for (const Member& x : d)
                if (g.ice.DefenceFlags[static_cast<std::size_t>(x.slot)] == 1) ps = RoundWeight(ps * 1.5);
        // Neither loop checks for a vacant place, which is judged on record 0. A defenceman
        // failing both tests quarters the score, and two such men leave about a sixteenth.
        if (own < other) {
            for (const Member& x : d)
                if (x.p->PenaltyKillLevel == 0) ps = RoundWeight(ps * 0.5);
            for (const Member& x : d)
                if (lines::KillDefenceRank(*x.p) == 0) ps = RoundWeight(ps * 0.5);
        }
        // The flag that earned the factor of 1.5 above also spares a defenceman this halving.
        if (own > other)
            for (const Member& x : d)
                if (x.p->PowerPlayDefenceDepth == 0 &&
                    g.ice.DefenceFlags[static_cast<std::size_t>(x.slot)] != 1)
                    ps = RoundWeight(ps * 0.5);
        if (own == other)
            for (const Member& x : d) {
                // Skipping vacant places also keeps entry 0 of ShadowStates from being written.
                const int w = x.slot;
                if (w <= 0) continue;
                const int state = lines::ShadowState(g, side, w);
                units.ShadowStates[static_cast<std::size_t>(w)] = state;
                // The order of the two men matters: from 1010, state 1 then state 2 gives 202 +
                // 10000 = 10202, while state 2 first gives 11010 * 0.2 = 2202.
                if (state == 1) ps = RoundWeight(ps * 0.2);
                if (state == 2) ps += kShadowOnIceBonus;
            }

        // Share of picks against the plan, while the game is young enough to rotate.
        if (pickRule) {
            if (own == 5 && other == 5) {
                if (u <= 4) {
                    const double planned = LineShare(plan, u) / lineTotal;
                    PickShareTests(dice, ls, planned, units.LinePicks[u][side] / (1.0 + linePicks));
                    // In period 3 or later pickRule narrows this to 300 to 599 seconds left.
                    if (u == 4 && t < 600) ls = RoundWeight(ls * 1.2);
                }
                if (u <= 3) {
                    const double planned = PairShare(plan, u) / pairTotal;
                    PickShareTests(dice, ps, planned, units.PairPicks[u][side] / (1.0 + pairPicks));
                    if (units.Blowout == 1 && period >= 3) {
                        if (u == 1) ps = RoundWeight(ps * 0.3);
                        if (u == 2) ps = RoundWeight(ps * 0.5);
                    }
                }
            } else if ((own == 5 && other == 4 && (u == 7 || u == 8)) ||
                       (own == 4 && other == 5 && (u == 11 || u == 12))) {
                const int first = own == 5 ? 7 : 11;
                const int shareFrom = own == 5 ? 7 : 9;
                // For unit 12 the index becomes 9 + 12 - 11 = 10, the same place that u - 2 gives
                // elsewhere.
                const double planned =
                    Share(plan, shareFrom + u - first) / (own == 5 ? powerTotal : killTotal);
                const double linePicked = units.LinePicks[u][side] / (1.0 + units.LinePicks[first][side] +
                                                                      units.LinePicks[first + 1][side]);
                const double pairPicked = units.PairPicks[u][side] / (1.0 + units.PairPicks[first][side] +
                                                                      units.PairPicks[first + 1][side]);
                PickShareTests(dice, ls, planned, linePicked);
                if (units.Blowout == 1 && u == first) ls = RoundWeight(ls * 0.3);
                PickShareTests(dice, ps, planned, pairPicked);
                if (units.Blowout == 1 && u == first) ps = RoundWeight(ps * 0.3);
            }
        }

        // A decided game rests the top lines.
        if (units.Blowout == 1) {
            if (u == 1) ls = RoundWeight(RoundWeight(ls * 0.01) * 0.01);
            // Two rounded steps, 1000 to 200 to 40; a single factor of 0.04 could round
            // differently.
            if (u == 2) ls = RoundWeight(RoundWeight(ls * 0.2) * 0.2);
            if (u == 3) ls = RoundWeight(ls * 0.5);
        }

        // A unit the plan gives no share never goes out.
        if (u <= 4 && LineShare(plan, u) == 0) ls = 0;
        // Zeroing has to follow every addition: done earlier, a pair without a share could climb
        // back to 10000 through the shadow bonus.
        if (u <= 3 && PairShare(plan, u) == 0) ps = 0;
        if ((u == 7 || u == 8) && Share(plan, u) == 0) ls = ps = 0;
        if ((u == 11 || u == 12) && Share(plan, u - 2) == 0) ls = ps = 0;

        units.LineScores[u][side] = ls;
        units.PairScores[u][side] = ps;
    }
}

}  // namespace engine
