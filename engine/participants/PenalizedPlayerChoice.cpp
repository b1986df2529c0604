// Which on-ice players take the penalties the resolution has called: one flagged position per
// penalty, drawn by non-fighting penalty rates and steered so that a replayed season's penalty
// totals follow the real ones. For a goalie's own penalty, the forward who serves it.
#include "engine/game/GameContext.h"
#include "engine/participants/Participants.h"
#include "engine/participants/PickerSupport.h"

namespace engine {

using namespace participants;

namespace {

// The forward who serves a goalie's penalty: the one who costs his side least, by the lowest
// offence plus defence rating, and among those the weakest penalty killer. None on the ice:
// a defenceman.
int goalieServerPosition(const Game& g, core::Dice& dice, int side) {
    // Both lows start above the sums expected of a rated forward, so the first occupied position
    // normally takes over and later ones must beat it.
    int chosen = 0;
    int lowest = 999;
    int lowestKill = 999;
    for (int p = 1; p <= 3; ++p) {
        const int slot = slotAt(g, side, p);
        if (slot == 0) continue;
        const core::PlayerRecord& pl = player(g, side, slot);
        const int value = pl.OffenseRating + pl.DefenseRating;
        // Breaks ties only. The level outweighs the defence rating as long as ratings stay below
        // 100: level 3 with defence 8 gives 108 and is chosen over level 2 with defence 5 at 205.
        const int kill = (4 - pl.PenaltyKillLevel) * 100 + pl.DefenseRating;
        if (value < lowest || (value == lowest && kill < lowestKill)) {
            chosen = p;
            lowest = value;
            lowestKill = kill;
        }
    }
    return chosen != 0 ? chosen : 3 + dice.RollDie(2);
}

}  // namespace

void PickPenalizedPlayer(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const bool goaliePenalty = g.participants.GoaliePenalty == 1;
    // Picks made by hand stand as they are, but a goalie's penalty still needs its server found
    // here.
    if (g.driver.ManualPicksGiven == 1 && !goaliePenalty) return;
    if (goaliePenalty) {
        // Both sides are cleared first, so the server is the only position marked afterwards.
        for (auto& side : g.marks.PenalizedOnIce) side.fill(0);
        const int D = g.flow.DefendingSide;
        if (validSide(D))
            g.marks.PenalizedOnIce[D][static_cast<std::size_t>(goalieServerPosition(g, dice, D))] = 1;
        return;
    }
    const bool alternate = ctx.rules().AlternateReality == 1;
    for (int side = 1; side <= 2; ++side) {
        const int calls = g.box.PenaltySides[side];
        const int n = candidatePositions(g, side);
        for (int k = 0; k < calls; ++k) {
            // Rebuilt for each call, because the draw overwrites the weights with running totals
            // and the position just marked must now drop out.
            std::array<std::int64_t, 7> weights{};
            for (int p = 1; p <= n; ++p) {
                const int slot = slotAt(g, side, p);
                // A skipped position keeps weight 0 and rolls no dice.
                if (slot == 0 || player(g, side, slot).TeamNumber != g.Sides.SideTeam[side] ||
                    g.marks.PenalizedOnIce[side][static_cast<std::size_t>(p)] != 0 ||
                    unavailable(g, side, slot))
                    continue;
                const core::PlayerRecord& pl = player(g, side, slot);
                const double n1 = rate(g.Sides.NonFightPimPer60, 1, side, slot);
                const double n2 = rate(g.Sides.NonFightPimPer60, 2, side, slot);
                const double p1 = rate(g.Sides.PenaltyMinutesPer60, 1, side, slot);
                const double p2 = rate(g.Sides.PenaltyMinutesPer60, 2, side, slot);
                const int gp2 = pl.Stats[1].GamesPlayed;
                double w = 100 * n1;
                if (g.Sides.DressedSkaterLimit[side] <= 16 && p >= 4 && pl.BaseYear <= 1975) w *= 0.3;
                {
                    // Rolled for each candidate, even one with no rates to compare. Replayed games
                    // must exceed 3 plus the die, so fewer than 5 never steer and 7 or more always
                    // pass this part.
                    const int die = dice.RollDie(3);
                    if (n1 > 0 && n2 > 0 && gp2 > 3 + die && pl.Stats[1].PenaltyMinutes > 0) {
                        // Replay rate over real rate: above 1 he is ahead of his real pace and is
                        // cut, below 1 he is raised. With rates 2.0 and 2.2, q is 1.1, and a
                        // fraction of 0.5 sets the bar at 1.075, so the weight falls to 0.4 of
                        // itself.
                        const double q = n2 / n1;
                        if (q >= 1 + 0.15 * dice.Fraction()) {
                            w *= 0.4;
                        } else if (q <= 1 - 0.15 * dice.Fraction()) {
                            w *= 1.6;
                        }
                    }
                }
                {
                    const int d1 = dice.RollDie(10), d2 = dice.RollDie(10);
                    // Higher rates pass more often, and as a die shows at least 1, p1 cannot be 0
                    // in the division.
                    if (p1 >= d1 && p2 >= d2) {
                        const double q = p2 / p1;
                        // The larger excess is tested first, since the milder test would also
                        // accept it. Each test reached draws a fresh fraction.
                        if (q >= 1 + 0.3 * dice.Fraction()) {
                            w *= 0.2;
                        } else if (q >= 1 + 0.15 * dice.Fraction()) {
                            w *= 0.4;
                        } else if (q <= 1 - 0.15 * dice.Fraction()) {
                            w *= 1.6;
                        }
                    }
                }
                // No replayed games never passes, which also protects the division below; 10 or
                // more always do.
                if (gp2 >= dice.RollDie(10)) {
                    const double m = static_cast<double>(pl.ReplayMinors) / gp2;
                    // This step only cuts. At 0.5 minors a game the first bar is out of reach, the
                    // second is passed when the fraction is under a third, and otherwise the third
                    // applies.
                    if (m > 0.6 + 0.3 * dice.Fraction()) {
                        w *= 0.3;
                    } else if (m > 0.4 + 0.3 * dice.Fraction()) {
                        w *= 0.5;
                    } else if (m > 0.2 + 0.3 * dice.Fraction()) {
                        w *= 0.7;
                    }
                }
                // Keeps a player with a zero rate in the draw with a small chance.
                w += 1;
                if (w < 1) w = 1;
                if (g.box.MisconductSeconds[side][slot] != 0 || g.box.PenaltyBoxSeconds[side][slot] != 0 ||
                    g.Sides.AvailableFlags[side][slot] == 1)
                    w = 0;
                if (alternate) w += 0.05 * pl.RealityAdjustment;
                weights[static_cast<std::size_t>(p)] = whole(w);
            }
            // The fallback 0 is no position, so it tells the code below that nothing could be
            // drawn.
            int taken = drawPosition(dice, weights, g.participants.PickWeights, 0);
            // Nobody weighted: an occupied position by the rate test, or the first occupied one
            // when the bounded tries find none.
            for (int tryNo = 1; taken == 0 && tryNo <= kMaxTries; ++tryNo) {
                const int p = dice.RollDie(5);
                const int slot = slotAt(g, side, p);
                const int die = dice.RollDie(10);
                const float r = dice.Fraction();
                // One try in ten accepts any occupied position; otherwise a rate of 1.0 needs a
                // fraction under 0.2.
                if (slot != 0 && (die == 1 || 5.0f * r < static_cast<float>(
                                                             rate(g.Sides.NonFightPimPer60, 1, side, slot))))
                    taken = p;
            }
            // Lowest position first; with all five empty, taken stays 0 and nothing is marked.
            if (taken == 0)
                for (int p = 1; p <= 5 && taken == 0; ++p)
                    if (slotAt(g, side, p) != 0) taken = p;
            if (taken != 0) g.marks.PenalizedOnIce[side][static_cast<std::size_t>(taken)] = 1;
        }
    }
}

}  // namespace engine
