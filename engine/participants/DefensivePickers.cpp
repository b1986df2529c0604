// Who of the side without the puck takes part in a defensive event: the covering defender, a
// defender named by the narration, the takeaway player, the shot blocker and the hitter.
#include "engine/game/GameContext.h"
#include "engine/participants/Participants.h"
#include "engine/participants/PickerSupport.h"

namespace engine {

using namespace participants;

namespace {

// Defence-leaning roll: a defence position, or any of 1..5 one time in three.
int defenceLeaningPosition(core::Dice& dice) {
    // Positions 4 and 5 come up four times in ten each, 1 to 3 once in fifteen each: two thirds of
    // the rolls stay on the first die, and the other third spreads evenly over all five. The
    // position may be empty, so callers have to check it.
    int p = 3 + dice.RollDie(2);
    if (dice.RollDie(3) == 1) p = dice.RollDie(5);
    return p;
}

// A defender's measure of an event per game-minute of real or replayed play.
double perGameMinute(int count, int games, double minutesPerGame) {
    // The added 1 keeps the divisor above zero for a player with no games and barely moves a
    // regular: 60 takeaways in 80 games of 20 minutes give 60 / 1601, about 0.037.
    return count / (games * minutesPerGame + 1);
}

// The first occupied position of the defending side, for a loop that found nobody in time.
int firstOccupied(const Game& g, int side, int n) {
    // Returns 0 when nobody stands at 1..n.
    for (int p = 1; p <= n; ++p)
        if (slotAt(g, side, p) != 0) return p;
    return 0;
}

}  // namespace

// Each try rolls a position, lets a shadow replace it and accepts the result if someone stands
// there; the last try falls back on the first occupied position. With an invalid defending side it
// returns before touching the previous pick.
void PickCoveringDefender(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int D = g.flow.DefendingSide;
    if (!validSide(D)) return;
    for (int tryNo = 1; tryNo <= kMaxTries; ++tryNo) {
        g.marks.CoveringDefenderSlot = 0;
        g.participants.CoverPosition = 0;
        int p = defenceLeaningPosition(dice);
        // One quick second chance at 4 or 5. That position may be empty too, which is tested after
        // the shadow has had its say.
        if (slotAt(g, D, p) == 0) p = 3 + dice.RollDie(2);
        // The coach's shadow on the acting player covers him nine times in ten, unless the
        // defending side has the extra skaters.
        int shadow = 0;
        // Each side has two shadow pairings. If both name the acting player, the second wins,
        // since it overwrites the first. Without the test for slot 0, a target of 0 would match
        // when nobody is acting.
        for (int k = 1; k <= 2; ++k) {
            if (g.ice.ActingSlot == 0 ||
                g.marks.ShadowTargets[static_cast<std::size_t>(k)][D] != g.ice.ActingSlot)
                continue;
            // The shadow counts only while he stands at one of 1..5; otherwise the rolled position
            // holds.
            for (int i = 1; i <= 5; ++i)
                if (slotAt(g, D, i) != 0 &&
                    slotAt(g, D, i) == g.marks.ShadowPlayers[static_cast<std::size_t>(k)][D])
                    shadow = i;
        }
        const int die = dice.RollDie(10);
        // Equal numbers still allow the shadow: at 5 on 5 or 4 against 5 he covers, at 5 against 4
        // he does not.
        if (die <= 9 && shadow > 0 && g.ice.SkatersOnIce[D] <= g.ice.SkatersOnIce[otherSide(D)]) p = shadow;
        if (slotAt(g, D, p) == 0) {
            if (tryNo < kMaxTries) continue;
            p = firstOccupied(g, D, 5);  // nobody at 1..5 found in time: the first who stands there
        }
        g.participants.CoverPosition = p;
        g.marks.CoveringDefenderSlot = slotAt(g, D, p);
        g.participants.CoverName = slotName(g, D, g.marks.CoveringDefenderSlot);
        return;
    }
}

// Uses the same leaning roll as the covering defender but ignores shadows and the acting player,
// so the two picks can differ.
void PickRandomDefender(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int D = g.flow.DefendingSide;
    if (!validSide(D)) return;
    int p = 0;
    for (int tryNo = 1; tryNo <= kMaxTries; ++tryNo) {
        g.participants.RandomDefenderSlot = 0;
        g.participants.RandomDefenderPosition = 0;
        p = defenceLeaningPosition(dice);
        if (slotAt(g, D, p) != 0) break;
        // Without this, p would leave the loop as the last empty position rolled.
        if (tryNo == kMaxTries) p = firstOccupied(g, D, 5);
    }
    g.participants.RandomDefenderPosition = p;
    g.participants.RandomDefenderSlot = slotAt(g, D, p);
    g.participants.RandomDefenderName = slotName(g, D, g.participants.RandomDefenderSlot);
}

// Positions are drawn evenly and accepted by a score, so a better score means a better chance per
// try, not a fixed share. A full pick may then be thrown back and the whole round repeated. A
// manual pick returns at once, leaving name and position as they stand.
void PickTakeawayPlayer(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    if (g.participants.TakeawaySlot > 0 && g.driver.ManualPicksGiven == 1) return;
    const int D = g.flow.DefendingSide;
    if (!validSide(D)) return;
    const int n = candidatePositions(g, D);
    for (int round = 1; round <= kMaxTries; ++round) {
        g.participants.TakeawaySlot = 0;
        // The last round keeps whoever it finds, so the two rejections further down cannot leave
        // the event without a player.
        const bool lastRound = round == kMaxTries;
        for (int tryNo = 1; g.participants.TakeawaySlot == 0 && tryNo <= kMaxTries; ++tryNo) {
            const int p = dice.RollDie(n);
            const int slot = slotAt(g, D, p);
            if (slot == 0) continue;
            const core::PlayerRecord& pl = player(g, D, slot);
            const double toi1 = rate(g.Sides.IceMinutesPerGame, 1, D, slot);
            const double toi2 = rate(g.Sides.IceMinutesPerGame, 2, D, slot);
            const double a = perGameMinute(pl.Stats[0].Takeaways, pl.Stats[0].GamesPlayed, toi1);
            // The flat part outweighs the statistics. With a = 0.037 a forward scores 0.37 + 5.3 =
            // 5.67, about 19 chances in 100 against the 30-point roll below; a defender scores
            // 0.13 + 2 = 2.13, about 7 in 100.
            double v = 10 * a;
            if (p >= 4) v *= 0.35;
            v += p <= 3 ? 5.3 : 2;
            // One takeaway or none never passes this test, four or more always do, so thin records
            // mostly skip the correction.
            if (pl.Stats[0].Takeaways > dice.RollDie(3)) {
                const double b = perGameMinute(pl.Stats[1].Takeaways, pl.Stats[1].GamesPlayed, toi2);
                if (a > 0 && b > 0) {
                    const double q = b / a;
                    // Steers replayed totals towards the real ones: a player ahead of his real
                    // pace is picked less, one behind it more. The threshold is random, so at q =
                    // 1.1 the score is halved about half the time.
                    if (q > 1 + 0.2 * dice.Fraction()) {
                        v *= 0.5;
                    } else if (q < 1 - 0.2 * dice.Fraction()) {
                        v *= 1.5;
                    }
                }
            }
            const float r = dice.Fraction();
            const int lucky = dice.RollDie(100);
            if (30.0f * r <= static_cast<float>(v) || lucky == 1) g.participants.TakeawaySlot = slot;
        }
        if (g.participants.TakeawaySlot == 0)
            g.participants.TakeawaySlot = slotAt(g, D, firstOccupied(g, D, n));
        if (!lastRound && noStick(g, D, g.participants.TakeawaySlot)) continue;
        const float again = dice.Fraction();
        // On a play turning into a rush, a good passer is more likely to be kept: at a rate of 0.8
        // he stays for fractions up to 0.4, and at 2 or more he stays for certain.
        if (!lastRound && g.flow.PlayResult == Word::ToRush &&
            2 * again > rate(g.Sides.AssistsPer60, 1, D, g.participants.TakeawaySlot))
            continue;
        break;
    }
    g.participants.TakeawayName = slotName(g, D, g.participants.TakeawaySlot);
    // The slot may come from the draw or the fallback, so the position is looked up again from it;
    // it stays 0 if no position holds that slot.
    g.participants.TakeawayPosition = 0;
    for (int p = 1; p <= kOnIcePositions; ++p)
        if (g.participants.TakeawaySlot != 0 && slotAt(g, D, p) == g.participants.TakeawaySlot)
            g.participants.TakeawayPosition = p;
}

void PickShotBlocker(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    if (g.participants.BlockerSlot > 0 && g.driver.ManualPicksGiven == 1) return;
    const int D = g.flow.DefendingSide;
    if (!validSide(D)) return;
    const int P = otherSide(D);
    const int n = candidatePositions(g, D);
    g.participants.BlockerSlot = 0;
    int chosen = 0;
    for (int tryNo = 1; g.participants.BlockerSlot == 0 && tryNo <= kMaxTries; ++tryNo) {
        int p = dice.RollDie(n);
        int slot = slotAt(g, D, p);
        // Short-handed units leave some positions open in front of the net.
        const int d = g.ice.SkatersOnIce[D], o = g.ice.SkatersOnIce[P];
        // At 3 on 3 this leaves 1, 3 and 4; with three against more, 2, 4 and 5; with four, all
        // but 2.
        if ((d == 3 && o == 3 && (p == 2 || p == 5)) || (d == 3 && o > 3 && (p == 1 || p == 3)) ||
            (d == 4 && p == 2))
            slot = 0;
        if (slot != 0) {
            const core::PlayerRecord& pl = player(g, D, slot);
            double v = 1.3 * perGameMinute(pl.Stats[0].BlockedShots, pl.Stats[0].GamesPlayed,
                                           rate(g.Sides.IceMinutesPerGame, 1, D, slot));
            // A defender's flat 3 passes the 7-point roll at least three times in seven; a
            // forward's 1 to 3 makes him less likely. The one-in-ten lucky die accepts anyone.
            v += p <= 3 ? dice.RollDie(3) : 3;
            const int lucky = dice.RollDie(10);
            const float r = dice.Fraction();
            if (lucky == 1 || v >= 7 * r) {
                g.participants.BlockerSlot = slot;
                chosen = p;
            }
        }
        // This runs even when the try has just accepted someone, so it can replace him with a
        // defenceman. Slot and position must change together, as both are stored at the end.
        if (dice.RollDie(10) == 1) {
            const int q = 3 + dice.RollDie(2);
            if (slotAt(g, D, q) != 0) {
                g.participants.BlockerSlot = slotAt(g, D, q);
                chosen = q;
            }
        }
    }
    if (g.participants.BlockerSlot == 0) {
        chosen = firstOccupied(g, D, n);
        g.participants.BlockerSlot = slotAt(g, D, chosen);
    }
    g.driver.BlockerPosition = chosen;
    g.participants.BlockerName = slotName(g, D, g.participants.BlockerSlot);
}

// Unlike the pickers above, this one gives every occupied position a weight and makes a single
// weighted draw.
void PickHitter(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    if (g.participants.HitterSlot > 0 && g.driver.ManualPicksGiven == 1) return;
    const int D = g.flow.DefendingSide;
    if (!validSide(D)) return;
    const int P = otherSide(D);
    g.participants.HitterSlot = 0;
    const bool actingDefenceman = player(g, P, g.ice.ActingSlot).PlaysDefense == 1 && g.ice.ActingSlot != 0;
    // Indexed by position, so n must not exceed 6. Empty positions keep weight 0.
    std::array<std::int64_t, 7> weights{};
    const int n = candidatePositions(g, D);
    for (int p = 1; p <= n; ++p) {
        const int slot = slotAt(g, D, p);
        if (slot == 0) continue;
        const core::PlayerRecord& pl = player(g, D, slot);
        const double h = rate(g.Sides.HitsPer60, 1, D, slot);
        const bool forward = p <= 3;
        double v;
        if (h != 0) {
            v = 10 * h + 5;
            if (forward) v *= 0.45;
        } else {
            // Without a hit rate the rating stands in. A rating of 5 gives a defender 50 and a
            // forward 38.25, or about 24.9 when the year test applies; that test never passes
            // before 1966 and always does from 1970.
            v = 10.0 * pl.HittingRating;
            if (forward) {
                v *= 1.7;
                if (pl.BaseYear >= 1965 + dice.RollDie(5)) v *= 0.65;
                v *= 0.45;
            }
        }
        // A defenceman with the puck is mostly met by forwards: their weight grows twentyfold
        // relative to positions 4 and 5.
        if (actingDefenceman) v *= (p == 4 || p == 5) ? 0.5 : 10;
        const auto& real = pl.Stats[0];
        const auto& replay = pl.Stats[1];
        // The minimums keep both divisions away from zero and tiny samples from swinging the
        // weight.
        if (real.GamesPlayed > 3 && replay.GamesPlayed > 3 && real.Hits > 10 && replay.Hits > 10) {
            const double l = (static_cast<double>(replay.Hits) / replay.GamesPlayed) /
                             (static_cast<double>(real.Hits) / real.GamesPlayed);
            // Each test rolls its own threshold, the wide one first. At l = 1.3 the weight is
            // halved about three times in four, and otherwise cut to 0.75, since the second
            // threshold stays below 1.2.
            if (l > 1 + 0.4 * dice.Fraction()) {
                v *= 0.5;
            } else if (l > 1 + 0.2 * dice.Fraction()) {
                v *= 0.75;
            } else if (l < 1 - 0.4 * dice.Fraction()) {
                v *= 1.75;
            } else if (l < 1 - 0.2 * dice.Fraction()) {
                v *= 1.25;
            }
        }
        weights[static_cast<std::size_t>(p)] = whole(v);
    }
    const int pos = drawPosition(dice, weights, g.participants.PickWeights, 0, 5);
    g.participants.HitterSlot = slotAt(g, D, pos);
    g.participants.HitterName = slotName(g, D, g.participants.HitterSlot);
}

}  // namespace engine
