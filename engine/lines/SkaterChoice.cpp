/*
 * Fills one skater position by scoring every eligible slot of a side and keeping the highest.
 * ChooseSkater works out the strength, drops players who are unavailable, penalised or already on
 * the ice, and sends the rest to ForwardScore for positions 1 to 3 or DefenceScore for 4 and 5.
 * Both scores mix additions and factors, so the order of their steps is part of the result. They
 * also draw from the shared dice, so adding, removing or reordering a draw changes what later
 * rolls give.
 */
#include "engine/lines/SkaterChoice.h"

#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"
#include "engine/game/StoredFlags.h"
#include "engine/lines/LineSupport.h"

namespace engine {

namespace {

constexpr double kRestCost = 0.15;  // per point of rested energy below 100
constexpr double kEnforcerFights = 25;

// Exactly one flag is set, from comparing the two skater counts: four against four is even, just
// as five against five is.
struct Strength {
    bool even, powerPlay, shortHanded;
};

bool BlowoutRestApplies(const GameContext& ctx, int side) {
    // The plan's setting chooses whose coach it binds: 1 a human side, 2 a computer side, 3
    // either; other values rest nobody.
    const int rest = lines::SidePlan(ctx, side).BlowoutRest();
    const core::GameSides& sides = ctx.game.Sides;
    return (rest == 1 && IsHumanSide(sides, side)) || (rest == 2 && IsComputerSide(sides, side)) || rest == 3;
}

// Rested energy 99 gives 0.85, 95 gives 0.25 and 93 gives -0.05. A forward whose factor is
// negative cannot score above 0, so he is never chosen.
double RestFactor(double rested) { return rested <= 99 ? 1 - (100 - rested) * kRestCost : 1.0; }

// An enforcer fresh off the bench is sent out now and then.
bool EnforcerReady(GameContext& ctx, int side, int slot, double s) {
    const Game& g = ctx.game;
    const core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
    // The fight rate's die is rolled for every player asked, whatever his sportsmanship.
    const bool fighter = g.Sides.FightTendency[1][side][slot] > kEnforcerFights + ctx.dice.RollDie(10);
    // Equal energies mean he is as fresh as his rest allows. The score must already exceed 1000,
    // so the bonus does not lift a man who hardly suits the position.
    return p.SportsmanshipRating == 0 && fighter &&
           g.energy.PlayerEnergy[side][slot] == g.Sides.RestedEnergy[side][slot] && s > 1000;
}

double ForwardScore(GameContext& ctx, int side, int slot, int pos, Strength st) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
    const int n = (p.PlaysLeftWing == 1) + (p.PlaysCenter == 1) + (p.PlaysRightWing == 1);
    double s = n;
    if (n > 1) {
        s = 100;
        if (pos == 2 && p.PlaysCenter != 1) s = 50;
    }
    // Versatility lowers the bonus for the position: a man listed at one forward position gets
    // 1000, at two 850, at three 700.
    const double w = n == 2 ? 0.85 : n == 3 ? 0.7 : 1.0;
    const bool plays = lines::PlaysPosition(p, pos);
    s += p.OffenseRating / 10.0;
    if (plays) s += w * 1000;
    if (st.even) {
        s += 1000.0 * lines::EvenRank(p, pos);
    } else if (st.powerPlay) {
        if (lines::PowerPlayForwardRanks(p) == 0) s *= 0.1;
        s += 1000.0 * lines::PowerPlayRank(p, pos);
    } else {
        // A forward on neither penalty-kill chart keeps a tenth of what he has gathered so far.
        // The rank terms are added after this cut and are not reduced by it.
        if (lines::KillWingRank(p) + lines::KillCentreRank(p) == 0) s *= 0.1;
        if (pos == 1) s += 1500.0 * lines::KillCentreRank(p);
        if (pos == 2) s += 1000.0 * lines::KillCentreRank(p);
        if (pos == 3) s += 1000.0 * lines::KillWingRank(p);
    }
    const double toi = g.Sides.IceMinutesPerGame[1][side][slot];
    const double replayToi = g.Sides.IceMinutesPerGame[2][side][slot];
    if (s > 1000 && g.units.Blowout == 1 && BlowoutRestApplies(ctx, side)) {
        // Each threshold takes its own draw, and only when the one before it failed, so the
        // heaviest minutes must be tested first.
        if (toi > 18 + 2 * dice.Fraction())
            s *= 0.01;
        else if (toi > 16 + 2 * dice.Fraction())
            s *= 0.3;
        else if (toi > 14 + 2 * dice.Fraction())
            s *= 0.8;
    }
    // Forwards are held to their preferred side only with five skaters; DefenceScore applies the
    // same cut at any strength.
    if (g.ice.SkatersOnIce[side] == 5) {
        if (pos == 1 && p.PreferredSide == 2) s *= 0.1;
        if (pos == 3 && p.PreferredSide == 1) s *= 0.1;
    }
    if (EnforcerReady(ctx, side, slot, s)) s += dice.RollDie(5000);
    if (st.shortHanded) {
        s += 100.0 * p.PenaltyKillLevel;
        if (p.NeverUseOnPenaltyKill == 1) s *= 0.1;
    }
    if (toi > 24 + 4 * dice.Fraction()) s *= 1.3;
    if (n == 1) s *= 1.2;
    if (toi > 16 + 4 * dice.Fraction() && toi + 1 > replayToi) s *= 1.2;
    // Added after the usage factors so that they cannot shrink it. The keep-off cut below still
    // does, turning 13000 into 130.
    if (plays) s += 10000;
    if (lines::PlaysForward(p)) s += 1000;
    if (g.ice.KeepOffFlags[slot] == 1) s *= 0.01;
    const int noStick = g.marks.NoStick[side][slot];
    if (noStick == 1) s = 0;
    // A skater marked NoStick was just set to 0 and gains only the dice here, since 100 - 100 * 1
    // is 0. He can still be chosen when nobody better is left.
    if (p.PlaysGoal != 1) s += 100 - 100 * noStick + dice.RollDie(10);
    if (p.PlaysGoal == 1)
        s = 0;
    else
        s += dice.RollDie(3);
    return s * RestFactor(g.Sides.RestedEnergy[side][slot]);
}

double DefenceScore(GameContext& ctx, int side, int slot, int pos, Strength st) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
    // On a power play a flagged slot counts as a defenceman even without PlaysDefense, and his
    // score is doubled both here and near the end.
    const bool forwardOnPoint = st.powerPlay && g.ice.DefenceFlags[slot] == 1;
    const bool capable = p.PlaysDefense == 1 || forwardOnPoint;
    double s = capable ? 10000 : 0;
    if (forwardOnPoint) s *= 2;
    s += p.DefenseRating;
    if (capable) s += 100;
    if (st.even) s += 1000.0 * p.DefenceDepth;
    if (st.powerPlay) s += 1000.0 * (g.ice.DefenceFlags[slot] + p.PowerPlayDefenceDepth);
    if (st.shortHanded) s += 1000.0 * lines::KillDefenceRank(p);
    const int shadow = g.units.ShadowStates[static_cast<std::size_t>(slot)];
    if (shadow == 1) s *= 0.5;
    if (shadow == 2) s += 1000;
    if (pos == 4 && p.PreferredSide == 2) s *= 0.1;
    if (pos == 5 && p.PreferredSide == 1) s *= 0.1;
    if (EnforcerReady(ctx, side, slot, s)) s += dice.RollDie(4000);
    const int other = play::OtherSide(side);
    // A heavy-minutes defenceman plays on tired while his side protects a late lead.
    const int allowance = g.score.SideScores[side] > g.score.SideScores[other] &&
                                  g.clock.CurrentPeriod >= play::RegulationPeriods(ctx) &&
                                  g.clock.PeriodSecondsLeft < 300 && p.HeavyMinutesDefense == 1
                              ? 20
                              : 0;
    const double energy = g.energy.PlayerEnergy[side][slot];
    // Compares the raw energy; BenchFactor enters only in the fatigue tests below.
    if (energy == g.Sides.RestedEnergy[side][slot]) s *= 5;
    const double e = energy + g.units.BenchFactor;
    const double pull = p.PullWhenFatigueBelow;
    // The cuts stack. With a pull level of 70 and no allowance, 75 halves the score, 65 leaves a
    // quarter and 50 an eighth; an allowance of 20 moves those limits to 55, 45 and 30.
    if (e <= pull + 5 - allowance) s *= 0.5;
    if (e <= pull - 5 - allowance) s *= 0.5;
    if (e <= pull - 20 - allowance) s *= 0.5;
    if (st.shortHanded) {
        s += 100.0 * p.PenaltyKillLevel;
        if (p.NeverUseOnPenaltyKill == 1) s *= 0.1;
    }
    if (capable) s += 10000;
    if (forwardOnPoint) s *= 2;
    if (g.ice.KeepOffFlags[slot] == 1) s *= 0.01;
    // Applied before the flat points and dice below, so rest does not scale them as it does for a
    // forward.
    s *= RestFactor(g.Sides.RestedEnergy[side][slot]);
    const int noStick = g.marks.NoStick[side][slot];
    if (noStick == 1) s = 0;
    if (p.PlaysGoal != 1) s += 100 - 100 * noStick + dice.RollDie(10);
    if (p.PlaysGoal == 1)
        s = 0;
    else
        s += dice.RollDie(3);
    return s;
}

}  // namespace

int ChooseSkater(GameContext& ctx, int side, int pos) {
    if (!play::ValidSide(side) || pos < 1 || pos > 5) return 0;
    Game& g = ctx.game;
    const int own = g.ice.SkatersOnIce[side], opp = g.ice.SkatersOnIce[play::OtherSide(side)];
    const Strength st{own == opp, own > opp, own < opp};
    double best = 0;
    int chosen = 0;
    for (int slot = 1; slot <= core::kSideSlots; ++slot) {
        // AvailableNow has no side index, so it must have been marked for this side before the
        // call. Slots skipped here cost no dice.
        if (g.ice.AvailableNow[slot] != 1 || lines::OnIceAnywhere(g, side, slot) ||
            g.box.ShorthandedPenalty[side][slot] != 0 || g.box.PenaltyBoxSeconds[side][slot] != 0 ||
            g.box.MisconductSeconds[side][slot] != 0 || g.Sides.AvailableFlags[side][slot] != 0)
            continue;
        const double s =
            pos <= 3 ? ForwardScore(ctx, side, slot, pos, st) : DefenceScore(ctx, side, slot, pos, st);
        // Strictly greater, so a tie goes to the lower slot and a score of 0 or less never wins.
        if (s > best) {
            best = s;
            chosen = slot;
        }
    }
    // Stored at once so that a later call for another position finds him on the ice. With nobody
    // chosen the position keeps whatever it held; it is not cleared here.
    if (chosen > 0) g.ice.OnIceSlots[side][pos] = chosen;
    return chosen;
}

}  // namespace engine
