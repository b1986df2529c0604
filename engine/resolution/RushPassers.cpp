// The passers of an odd-man rush: drawn among the rushing skaters by their assist and goal
// rates, so a goal can credit them and the rush narration can tell their passes.
#include "engine/resolution/FrameSupport.h"
#include "engine/resolution/ResolutionSteps.h"

namespace engine {

using namespace play;
using frame::NameOf;

namespace {

// Fills the two passer slots of a rush in which the shooter has company, then copies their names
// for the narration. PickRushPassers clears the old credits, may hand the first slot to the rush
// leader, and otherwise searches the on-ice positions try by try, asking RushPasserChosen for the
// final yes. The second search runs after the first, because it must not pick the same man. Both
// write straight into the game's PasserSlots, where 0 means no passer, so the give-up value has to
// be turned back into 0 before the names are read.
constexpr int kAbandoned = 99;  // a passer search given up
constexpr int kPasserTries = 1000;

}  // namespace

// With an assist rate of 2.0 the first test holds on a fraction below 0.4. A candidate who fails
// every test is refused for this try only and may be drawn again.
bool RushPasserChosen(core::Dice& dice, double assists, double shots, bool first) {
    // Each test in turn with all its own draws, up to the first that holds.
    if (dice.Fraction() * 5 < assists) return true;
    // Both fractions are drawn before the comparison, so the number of draws does not depend on
    // the first half. Shots must exceed 6: at 9 the second half needs y below 0.3 for the first
    // passer and below 0.5 for the second.
    if (const double x = dice.Fraction(), y = dice.Fraction();
        x * 5 < assists && y * (first ? 10 : 6) + 6 < shots)
        return true;
    if (!first) return dice.RollDie(5) == 1;
    if (const double x = dice.Fraction(); dice.RollDie(5) == 1 && x * 2 < assists) return true;
    return dice.RollDie(100) == 1;
}

void PickRushPassers(GameContext& ctx) {
    Game& g = ctx.game;
    ResolutionState& rs = g.resolution;
    core::Dice& dice = ctx.dice;
    auto& assists = g.marks.PasserSlots;
    assists = {};
    g.marks.FirstPasserName.clear();
    g.marks.SecondPasserName.clear();
    rs.RushPassFlagA = rs.RushPassFlagB = 0;
    if (g.flow.RushType == Word::Rush1On0) {
        g.participants.PasserPositions[0] = 0;
        return;
    }
    const int P = ValidSide(g.flow.PuckSide) ? g.flow.PuckSide : 1;
    const int shooter = g.ice.ActingSlot;
    auto at = [&](int pos) { return g.ice.OnIceSlots[P][pos]; };
    auto rate = [&](const auto& table, int slot) { return ValidSlot(slot) ? table[1][P][slot] : 0.0; };
    auto assistRate = [&](int slot) { return rate(g.Sides.AssistsPer60, slot); };
    auto goalRate = [&](int slot) { return rate(g.Sides.GoalsPer60, slot); };
    auto shotRate = [&](int slot) { return rate(g.Sides.ShotsPer60, slot); };
    auto joins = [&](int pos) { return g.marks.RushJoiners[static_cast<std::size_t>(pos)] == 1; };
    // Lets a strong forward replace the drawn position during the first nine tries. The last one
    // to pass wins, and the scan stops at the first empty position. An assist rate of 3.0 with a
    // goal rate of 0.7 needs x1 and x2 below 0.5 and a die of 8 or less.
    auto forwardScan = [&](int t, int& p) {
        for (int k = 1; k <= 3 && t < 10 && at(k) > 0; ++k) {
            const double x1 = dice.Fraction();
            const double x2 = dice.Fraction();
            const int d = dice.RollDie(10);
            if (x1 * 2 + 2 < assistRate(at(k)) && x2 + 0.2 < goalRate(at(k)) && d <= 8) p = k;
        }
    };

    // The die is rolled even when the leader is the shooter. If the slot stays 0, the search below
    // runs.
    if (const int d2 = dice.RollDie(2); shooter != rs.RushLeaderSlot && d2 == 1)
        assists[0] = rs.RushLeaderSlot;
    for (int t = 1; assists[0] == 0; ++t) {
        if (t > kPasserTries) {
            assists[0] = kAbandoned;
            break;
        }
        int p = dice.RollDie(3);
        // The search widens from the forwards to all five positions as tries mount: at try 25 a
        // roll of 1 to 24 does it.
        if (t > dice.RollDie(50)) p = dice.RollDie(5);
        forwardScan(t, p);
        if (t > 50) p = dice.RollDie(5);
        const int c = at(p);
        // The fraction comes first in the chain, so it is drawn on every try. After 100 tries the
        // stick and joiner demands fall away, which lets a thin side still find a passer.
        const bool qualifies = dice.Fraction() < assistRate(c) && c != shooter && c > 0 &&
                               (t > 100 || !frame::HasNoStick(g, P, c)) && (t > 100 || joins(p));
        if (!qualifies) continue;
        g.marks.RushJoiners[static_cast<std::size_t>(p)] = 1;
        if (RushPasserChosen(dice, assistRate(c), shotRate(c), true)) assists[0] = c;
    }
    if (assists[0] == kAbandoned || assists[0] == shooter) {
        assists[0] = 0;
        rs.RushPassFlagA = 0;
    }
    for (int t = 1; assists[1] == 0; ++t) {
        if (t > kPasserTries) {
            assists[1] = kAbandoned;
            break;
        }
        int p = 3 + dice.RollDie(2);
        if (dice.RollDie(7) == 1) p = dice.RollDie(5);
        if (t > 20) p = dice.RollDie(5);
        forwardScan(t, p);
        if (t > 20) p = dice.RollDie(5);
        const int c = at(p);
        // Doubling the fraction makes this stricter than the first search: a rate of 1.0 passes
        // half the time here and practically always there.
        const bool qualifies = dice.Fraction() * 2 < assistRate(c) && c != shooter && c != assists[0] &&
                               c > 0 && (t > 100 || joins(p));
        if (!qualifies) continue;
        g.marks.RushJoiners[static_cast<std::size_t>(p)] = 1;
        if (RushPasserChosen(dice, assistRate(c), shotRate(c), false)) assists[1] = c;
    }
    // On a two-on-one the lone partner is the only possible passer, so a second one is dropped
    // after the search has used its draws.
    if (assists[1] == shooter || assists[1] == kAbandoned || g.flow.RushType == Word::Rush2On1)
        assists[1] = 0;
    g.marks.FirstPasserName = NameOf(g, P, assists[0]);
    g.marks.SecondPasserName = NameOf(g, P, assists[1]);
}

}  // namespace engine
