// The computer coach's in-play choices for the side with the puck: shoot at once or drive to
// the net, the strategy of the coming play ("BALANCED", "SAFE", "AGGRESSIVE", "CLEAR"), and in
// the offensive zone who gets the puck for a shot or that the side keeps passing.
#include "engine/game/GameContext.h"
#include "engine/participants/Participants.h"
#include "engine/participants/PickerSupport.h"

namespace engine {

using namespace participants;

namespace {

// A usage level 1..5 as a factor (3, "Real Life", is neutral).
double usageFactor(int level) { return 1 + (level - 3) * 0.2; }
// A breakout scroll bar 1..7 (4 neutral) as a score adjustment.
double adj(int setting) { return (setting - 4) * 2; }

// The play-call choice that means "keep passing".
constexpr int kKeepPassing = -99;

struct Score {
    int own, opp, seconds, period;
    bool lastPeriod;
};

Score scoreOf(const GameContext& ctx, int side) {
    const Game& g = ctx.game;
    return {g.score.SideScores[side], g.score.SideScores[otherSide(side)],
            static_cast<int>(g.clock.PeriodSecondsLeft), g.clock.CurrentPeriod,
            g.clock.CurrentPeriod == ctx.rules().PeriodFormat[0]};
}

// The breakout plan holds adjustments for a unit that outclasses the opponent's and one that is
// outclassed. The stored tests never fit the 0..10 ratings (one never holds, the other always),
// so the matchup is judged by the ratings' own scale: two points apart, give or take a die. Both
// dice are rolled at every call, whatever the ratings.
struct Matchup {
    bool over, under;
};
Matchup matchup(GameContext& ctx, int side) {
    const Game& g = ctx.game;
    const double off = g.marks.UnitOffenseRating[side];
    const double def = g.marks.UnitDefenseRating[otherSide(side)];
    const int overDie = ctx.dice.RollDie(20);
    const int underDie = ctx.dice.RollDie(20);
    return {off > def + 1 + overDie * 0.1, off < def - 1 - underDie * 0.1};
}

}  // namespace

void ChooseShootOrPenetrate(GameContext& ctx) {
    Game& g = ctx.game;
    const int side = g.flow.PuckSide;
    g.flow.CurrentSide = side;
    g.flow.PlayCall = Word::Shoot;
    const core::PlayerRecord& p = player(g, side, g.ice.ActingSlot);
    const double ratio = static_cast<double>(p.ScoringInRating + p.SkatingRating) / (p.ScoringOutRating + 2);
    if (ctx.dice.RollDie(25) <= ratio * usageFactor(p.PenetrateUsage)) g.flow.PlayCall = Word::Penetrate;
}

void ChooseZoneStrategy(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int side = g.flow.PuckSide;
    if (!validSide(side)) return;
    if (noZoomTarget(g) && humanSide(g, side) && g.participants.AutoDecision[0] != 1) return;
    g.flow.CurrentSide = side;
    const int opponent = otherSide(side);
    const core::GamePlanRecord& plan = ctx.league.Plans[static_cast<std::size_t>(g.Sides.SideTeam[side])];
    const Score s = scoreOf(ctx, side);
    const auto potential = static_cast<float>(g.flow.PlayPotential);
    // Every fraction and die of a test is drawn whenever the test is made, whatever its other
    // terms give, so the sequence of draws does not depend on the score or the clock.
    const auto r = [&] { return dice.Fraction(); };
    const auto roll = [&](int n) { return dice.RollDie(n); };

    g.flow.PlayCall = Word::Balanced;
    const int d = roll(10);
    if (d == 1) g.flow.PlayCall = Word::Safe;
    if (d == 2) g.flow.PlayCall = Word::Aggressive;

    // How much the coach wants to attack.
    double A = 30 + adj(plan.BreakoutBase);
    if (5 + 5 * r() < potential) A = 50 + adj(plan.BreakoutAdjHighPotential);
    if (7 + 3 * r() < potential) A = 80;
    if (2 + 3 * r() > potential) A = 10 + adj(plan.BreakoutAdjLowPotential);
    if (1 + 2 * r() > potential) A = 0;
    if (s.own > s.opp) A += adj(plan.BreakoutAdjLeading);
    if (s.own < s.opp) A += adj(plan.BreakoutAdjTrailing);
    {
        const Matchup m = matchup(ctx, side);
        if (m.over) A += adj(plan.BreakoutAdjOvermatched);
        if (m.under) A += adj(plan.BreakoutAdjUndermatched);
    }
    if (s.own > s.opp + 2 + roll(3)) A *= 0.1;
    if (s.own > s.opp + 1 + roll(3)) A *= 0.5;
    if (s.own > s.opp && s.period >= 2) A *= 0.5;
    if (s.own > s.opp + 1 && s.lastPeriod) A *= 0.5;
    if (const int t = roll(360); s.own > s.opp + 1 && s.lastPeriod && s.seconds <= 360 + t) A = 0;
    if (s.own > s.opp && s.lastPeriod && s.seconds <= 180) A = 0;
    {
        const int periodDie = roll(2);
        const int goalsDie = roll(3);
        if (s.period >= periodDie && s.own + 1 + goalsDie < s.opp) A = (A + 3) * 1.1;
    }
    if (const int g2 = roll(2); s.lastPeriod && s.own + g2 < s.opp) A = (A + 3) * 1.1;
    if (const int t = roll(480); s.own < s.opp && s.period >= 3 && s.seconds < 480 + t) A = (A + 3) * 1.1;
    if (const int t = roll(90); s.own + 1 < s.opp && s.lastPeriod && s.seconds <= 90 + t) A += 20;
    if (const int t = roll(60); s.own < s.opp && s.lastPeriod && s.seconds <= 60 + t) A = 100;
    if (roll(100) <= A) g.flow.PlayCall = Word::Aggressive;

    // How much the coach wants to play it safe.
    double S = 15;
    if (5 + 5 * r() < potential) S = 7 - adj(plan.BreakoutAdjHighPotential);
    if (7 + 3 * r() < potential) S = 2;
    if (2 + 3 * r() > potential) S = 1.5 * S - adj(plan.BreakoutAdjLowPotential);
    if (5 + 2 * r() < potential) S = 0;
    if (s.own > s.opp) S -= adj(plan.BreakoutAdjLeading);
    if (s.own < s.opp) S -= adj(plan.BreakoutAdjTrailing);
    {
        // Each matchup adjustment moves the safe score against the aggressive one.
        const Matchup m = matchup(ctx, side);
        if (m.over) S -= adj(plan.BreakoutAdjOvermatched);
        if (m.under) S -= adj(plan.BreakoutAdjUndermatched);
    }
    if (s.own + 2 + roll(3) < s.opp) S = 0;
    if (s.own + 1 + roll(3) < s.opp) S *= 0.5;
    if (s.own + 1 < s.opp && s.lastPeriod) S *= 0.5;
    if (const int t = roll(360); s.own + 1 < s.opp && s.lastPeriod && s.seconds <= 360 + t) S = 0;
    if (s.own > s.opp + 2 + roll(3)) S = 50;
    if (s.own > s.opp + 1 + roll(3)) S = (S + 5) * 1.5;
    if (s.own > s.opp + 1) S = (S + 5) * 1.5;
    if (s.own > s.opp) S = (S + 5) * 1.5;
    if (const int t = roll(360); s.own > s.opp && s.lastPeriod && s.seconds <= 360 + t) S *= 2;
    if (s.own > s.opp && s.lastPeriod && s.seconds <= 180) S *= 2;
    if (s.own > s.opp + 1 && s.lastPeriod && s.seconds <= 180) S = 100;
    if (roll(100) <= S) g.flow.PlayCall = Word::Safe;

    if (g.ice.SkatersOnIce[side] < g.ice.SkatersOnIce[opponent]) {
        g.flow.PlayCall = Word::Safe;
        if (roll(100) <= 50) g.flow.PlayCall = Word::Clear;
        if (g.ice.ExtraAttacker[side] == 1) g.flow.PlayCall = Word::Safe;
        if (s.own < s.opp && s.lastPeriod) {
            if (const int half = roll(2); s.seconds < 360 && half == 1) g.flow.PlayCall = Word::Safe;
            if (s.seconds < 120) g.flow.PlayCall = Word::Safe;
        }
    }
    // Protecting a big lead; period 3 is meant literally here.
    {
        const int periodHalf = roll(2);
        const int clockHalf = roll(2);
        const int clockDie = roll(600);
        if (((s.period == 3 && periodHalf == 1) || (clockHalf == 1 && s.seconds < 300 + clockDie)) &&
            s.own >= s.opp + 3 && (g.flow.PlayCall == Word::Aggressive || g.flow.PlayCall == Word::Balanced))
            g.flow.PlayCall = Word::Safe;
    }
    if (const int half = roll(2); s.period == 3 && half == 1 && s.own > s.opp + 4)
        g.flow.PlayCall = Word::Safe;
    g.participants.ShownPlayCall = g.flow.PlayCall;
    if (g.flow.PlaySituation == Word::NeutralZone) {
        if (g.flow.PlayCall == Word::Safe) g.flow.PlayCall = Word::DumpChase;
        if (g.flow.PlayCall == Word::Aggressive) g.flow.PlayCall = Word::SkatePass;
    }
    if (g.ice.ExtraAttacker[opponent] == 1) g.flow.PlayCall = Word::Aggressive;
    if (s.own < s.opp && s.lastPeriod) {
        if (s.seconds < 60 + roll(30)) g.flow.PlayCall = Word::Aggressive;
        if (const int t = roll(60); s.own + 1 < s.opp && s.seconds < 120 + t)
            g.flow.PlayCall = Word::Aggressive;
    }
}

void ChooseZoneShooter(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int side = g.flow.PuckSide;
    if (!validSide(side)) return;
    ctx.participants.SettleChanceStars(ctx);
    g.flow.CurrentSide = side;
    g.participants.PlayCallChoice = 0;
    g.participants.PickWeights.fill(0);
    const int n = 5 + (g.ice.ExtraAttacker[side] == 1 ? 1 : 0);
    double open = 0;
    bool anyShooter = false;
    for (int p = 1; p <= n; ++p) {
        const int slot = slotAt(g, side, p);
        const int spot = g.ice.SpotCodes[static_cast<std::size_t>(p)];
        if (spot == 2 || slot == 0) continue;
        const core::PlayerRecord& pl = player(g, side, slot);
        if (pl.PlaysGoal != 1) anyShooter = true;
        std::int64_t w = 1;
        switch (g.participants.ChanceStars[static_cast<std::size_t>(p)]) {
            case 1:
                w = 5;
                break;
            case 2:
                w = 50;
                open += 0.3;
                break;
            case 3:
                w = 500;
                open += 1.0;
                break;
            default:
                break;
        }
        w = whole(static_cast<double>(w) * usageFactor(pl.ShotAggressiveness));
        w = whole(static_cast<double>(w) + rate(g.Sides.ShotsPer60, 1, side, slot));
        if (spot == 5) w = whole(static_cast<double>(w) * 0.3);
        if (p == g.ice.ChosenSlot) {
            if (spot == 3) w = 8000;
            if (spot == 4) w = 7000;
            if (spot == 5) w = 2500;
            if (g.ice.SkatersOnIce[g.flow.PuckSide] > g.ice.SkatersOnIce[g.flow.DefendingSide] && spot == 5) {
                // A power-play point shot, by the shooter's real power-play scoring.
                w = times(w, 3);
                const auto& real = pl.Stats[0];
                const double q = real.PowerPlayGoals != 0 && real.Goals != 0
                                     ? static_cast<double>(real.PowerPlayGoals) / real.Goals
                                     : 0.25;
                if (0.1 * dice.Fraction() > q) w = whole(static_cast<double>(w) * 0.2);
                if (0.25 * dice.Fraction() > q) w = whole(static_cast<double>(w) * 0.2);
                if (q > 0.2 + 0.2 * dice.Fraction()) w = times(w, 3);
                const float r = dice.Fraction();
                const int die = dice.RollDie(7);
                if (real.PowerPlayGoals >= die + 3 && p >= 4 && q > 0.15 + 0.25 * r) w = times(w, 2);
            }
            if (spot == 1 && g.marks.WraparoundChance == 1) {
                const int k = g.marks.ShotCalibration[0];
                const int b = k >= 6 ? (k - 5) * 3 : (k <= 4 ? (k - 5) * 8 : 0);
                if (dice.RollDie(100) <= 50 + b) {
                    g.participants.PlayCallChoice = p;
                    return;
                }
            }
        }
        g.participants.PickWeights[static_cast<std::size_t>(p)] =
            static_cast<int>(w + 1 > 2000000000 ? 2000000000 : w + 1);
    }
    // Nobody who can shoot (every attacker screening, missing or a goalie): keep passing.
    if (!anyShooter) {
        g.participants.PlayCallChoice = kKeepPassing;
        return;
    }
    for (int p = 2; p <= n; ++p) {
        const std::int64_t sum =
            static_cast<std::int64_t>(g.participants.PickWeights[static_cast<std::size_t>(p)]) +
            g.participants.PickWeights[static_cast<std::size_t>(p - 1)];
        g.participants.PickWeights[static_cast<std::size_t>(p)] =
            static_cast<int>(sum > 2000000000 ? 2000000000 : sum);
    }
    if (g.participants.PickWeights[static_cast<std::size_t>(n)] > kDrawCap)
        g.participants.PickWeights[static_cast<std::size_t>(n)] = kDrawCap;
    int k = 0;
    for (int tryNo = 1; tryNo <= kMaxTries; ++tryNo) {
        const int roll = dice.RollDie(g.participants.PickWeights[static_cast<std::size_t>(n)]);
        k = 0;
        for (int p = 1; p <= kOnIcePositions && k == 0; ++p)
            if (g.participants.PickWeights[static_cast<std::size_t>(p)] >= roll) k = p;
        if (k != 0 && player(g, side, slotAt(g, side, k)).PlaysGoal != 1) break;
    }
    g.participants.PlayCallChoice = k;
    double pass = 0;
    if (dice.Fraction() > static_cast<float>(open)) pass = 5;
    if (open == 0) pass = 15;
    pass *= usageFactor(player(g, side, slotAt(g, side, k)).ShotAggressiveness);
    const Score s = scoreOf(ctx, side);
    if (s.period >= 3) {
        if (s.own > s.opp) pass = 10;
        if (s.lastPeriod && s.own > s.opp && s.seconds <= 180) pass = 15;
        if (s.lastPeriod && s.own > s.opp + 1 && s.seconds <= 180) pass = 30;
    }
    if (dice.RollDie(100) <= pass) g.participants.PlayCallChoice = kKeepPassing;
}

}  // namespace engine
