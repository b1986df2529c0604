/*
 * Rates the coming play from 1 to 10 out of the state the resolved play left behind and stores the
 * result in g.flow.PlayPotential. A running value P is moved by momentum, missing sticks, the last
 * call, the last result and the zone setting, then bounded by the manpower difference. The order
 * matters: the bounds act on the sum so far, a short-handed surprise can replace it, and a faceoff
 * overrides both. The rolls come from the shared dice, so moving one changes which step gets which
 * number.
 */
#include "engine/clock/PlayPotential.h"

#include <algorithm>

#include "engine/game/GameContext.h"
#include "engine/game/OnIce.h"

namespace engine {

namespace {

constexpr double kBase = 5.7;
constexpr double kNeutral = 5;  // every faceoff

// The extra attacker counts only when both of his values are nonzero, because they are multiplied.
int Men(const Game& g, int side) {
    return g.ice.SkatersOnIce[side] + g.ice.ExtraAttacker[side] * g.ice.ExtraAttackerOnIce[side];
}

}  // namespace

void ComputePlayPotential(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    auto r = [&dice] { return static_cast<double>(dice.Fraction()); };
    const int off = play::ValidSide(g.flow.PuckSide) ? g.flow.PuckSide : 1;
    const int def = play::OtherSide(off);
    // The situation the play just resolved started from, whatever call situation a faceoff
    // before it left kept.
    const Word last = g.resolution.StartSituation;

    // Drawn on its own line because C++ leaves the order of two calls within one expression open.
    const double up = r();
    double P = kBase + 2 * up - 2 * r();
    const double momentum = g.flow.Momentum;
    // Momentum below zero counts against side 1, above zero against side 2, and it is never a
    // bonus: with side 1 attacking at -1.5, P loses 1.5.
    if ((off == 1 && momentum < 0) || (off == 2 && momentum > 0)) P -= std::abs(momentum);
    if (g.flow.PlaySituation == Word::Rush) P += 2;
    const int s1 = g.ice.SkatersOnIce[1], s2 = g.ice.SkatersOnIce[2];
    if (s1 == 4 && s2 == 4) P += 1;
    if (s1 == 3 && s2 == 3) P += 2;
    for (int pos = 1; pos <= 5; ++pos) {
        // A position without a positive slot is skipped, so it never indexes the stick marks.
        const int a = g.ice.OnIceSlots[off][pos];
        const int d = g.ice.OnIceSlots[def][pos];
        if (a > 0 && g.marks.NoStick[off][a] == 1) P -= 2;
        if (d > 0 && g.marks.NoStick[def][d] == 1) P += 0.5;
    }
    // The last call and the play before count one time in two, each on a coin of its own.
    const Word call = g.flow.LastPlayCall;
    if (dice.RollDie(2) == 1) {
        switch (call) {
            case Word::Penetrate:
                P += 1.5;
                break;
            case Word::Safe:
                if (last == Word::DefenseZone) {
                    if (dice.RollDie(100) <= 50) P -= r();
                } else if (last == Word::NeutralZone) {
                    if (dice.RollDie(100) <= 80) P -= 1.5 * r();
                } else {
                    P -= 2;
                }
                break;
            case Word::Clear:
                if (last == Word::DefenseZone)
                    P += 0.8 - 1.4 * r();
                else if (last == Word::NeutralZone)
                    P -= 2 * r();
                else
                    P -= 1 + 1.5 * r();
                break;
            case Word::Aggressive:
                if (dice.RollDie(100) <= 50) P += r();
                break;
            default:
                break;
        }
    }
    const Word before = g.flow.PreviousResult;
    if (dice.RollDie(2) == 1) {
        if (before == Word::To || before == Word::ToDefense) {
            if (last == Word::OffenseZone || last == Word::OffenseShooter || last == Word::NeutralZone)
                P += 1;
            // The turnover left the puck with the side now attacking: its system shapes the
            // chance it makes of it.
            const int system = g.tactics.SideOffensiveSystem[off];
            if (system == 1 || system == 2) P += 1;
            if (system == 3) P -= 1;
        } else if (before == Word::Miss || before == Word::Save) {
            P -= 0.5;
        }
    }
    const int zoneSetting = dice.RollDie(2);
    if (zoneSetting == 1 && (last == Word::OffenseZone || last == Word::OffenseShooter)) {
        // A setting of 3 changes nothing; 5 adds 1.5 and 1 takes 1.5 away.
        const int setting = Men(g, off) < Men(g, def) ? g.tactics.SidePkDzAggressiveness[off]
                                                      : g.tactics.SideDzAggressiveness[off];
        P += (setting - 3) * 0.75;
    }
    const int D =
        Men(g, off) - g.ice.SkatersOnIce[def] + g.ice.ExtraAttacker[def] * g.ice.ExtraAttackerOnIce[def];
    // Each case shifts P and then pulls an extreme value back to a freshly drawn one near the
    // limit. At D = 1, a P of 7 becomes 9, passes 8.5 and is redrawn as 8.25 plus up to half a
    // draw; a P of 6 becomes 8 and stays. A difference beyond two either way leaves P as it is.
    switch (D) {
        case -2:
            P -= 4;
            if (P > 1.25) P = 1 + 0.5 * r();
            break;
        case -1:
            P -= 2;
            if (P > 2) P = 2 + 0.5 * r();
            break;
        case 0:
            P -= r();
            if (P > 7.5) P = 7.25 + 0.5 * r();
            break;
        case 1:
            P += 2;
            if (P < 4.5)
                P = 4.25 - 0.5 * r();
            else if (P > 8.5)
                P = 8.25 + 0.5 * r();
            break;
        case 2:
            P += 4.5;
            if (P < 5.6) P = 5.25 - 0.5 * r();
            break;
        default:
            break;
    }
    // Rolled before the test, so the die is used up at any strength. A hit discards the
    // short-handed limits set above.
    const int surprise = dice.RollDie(5);
    if (g.ice.SkatersOnIce[off] < g.ice.SkatersOnIce[def] && surprise == 1) P = 2 + 3 * r();
    // A stoppage sets the potential whatever the rest gave.
    if (IsFaceoff(g.flow.PlaySituation)) P = kNeutral;
    g.flow.PlayPotential = std::clamp(P, 1.0, 10.0);
}

}  // namespace engine
