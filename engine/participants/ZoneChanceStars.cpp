// The chance stars of the attackers' set-up: each position's stars from where he stands, his
// scoring and the defenders he meets, settled once the play needs them.
#include "engine/game/GameContext.h"
#include "engine/participants/Participants.h"
#include "engine/participants/PickerSupport.h"
#include "engine/participants/ZoneSpotShapes.h"
#include "platform/Text.h"

namespace engine {

using namespace participants;

namespace {

// The chance measure of an average attacker; a player's own measure is scaled by it.
constexpr double kAverageChance = 6.85;

// The stars of one position of the set-up.
int chanceStars(core::Dice& dice, const ChanceStarSetUp& s, int pos) {
    // Positions count from 1, so pos indexes the array directly and entry 0 is not read here.
    const ChanceStarAttacker& a = s.Attackers[static_cast<std::size_t>(pos)];
    const double shots = a.Shots, shots2 = a.ReplayShots;
    const int ppg = a.PowerPlayGoals, spot = a.Spot, edge = s.SkaterEdge;
    const bool powerPlay = edge > 0;

    // With 5 shots and 1.55 assists q is 3.5 + 1.55 + 1.8 = 6.85, exactly the average, and the
    // ratio below becomes 1.
    double q = 0.7 * shots + a.Assists + 1.8;
    if (dice.RollDie(3) == 1) q = kAverageChance;
    // Every die and fraction of a combined test is drawn whatever its other terms give.
    const bool halfTheTime = dice.RollDie(2) == 1;
    const bool shooter = drawnTest(dice, [&](float r) { return 5 * r + 7 < shots; });
    if (halfTheTime && shooter) q *= 0.7;
    double S = q / kAverageChance * (dice.Fraction() + 1.6);
    if (pos == 4 || pos == 5) {
        S *= 0.9;
        if (powerPlay) {
            // A base year of 1975 passes for dice 1 to 5, so half the time; from 1980 on the cut
            // is certain, before 1971 it never comes.
            S *= 1.5;
        } else if (drawnDieTest(dice, 10, [&](int d) { return a.BaseYear >= 1970 + d; })) {
            S *= 0.7;
        }
    } else {
        S *= 1.15;
    }
    if (spot == kOut) S += dice.Fraction();
    if (edge == 1) S *= 1.1;
    if (edge == 2) S *= 1.8;
    if (pos == 4 || pos == 5) {
        const bool oneInThree = dice.RollDie(3) == 1;
        const bool pointShooter = drawnTest(dice, [&](float r) { return 4 * r + 8 <= shots; });
        const bool powerPlayScorer = drawnDieTest(dice, 3, [&](int d) { return ppg >= d; });
        if (oneInThree && pointShooter && (powerPlayScorer || s.UnitPowerPlayGoals == 0)) S += 1;
        if (powerPlay) {
            if (drawnDieTest(dice, 10, [&](int d) { return ppg >= d; })) S *= 1 + dice.Fraction();
            const bool unitScores = drawnDieTest(dice, 5, [&](int d) { return s.UnitPowerPlayGoals >= d; });
            const bool fewOwn = drawnDieTest(dice, 3, [&](int d) { return ppg < d; });
            // This can take S almost to nothing: a defender without power-play goals always counts
            // as having few, and five unit goals make the other test certain.
            if (unitScores && fewOwn) S *= dice.Fraction();
            const bool forwardScorer = drawnDieTest(dice, 7, [&](int d) { return ppg >= d; });
            if (!a.PlaysDefense && forwardScorer) S *= 1 + dice.Fraction();
        }
    }
    for (int dp = 1; dp <= 5; ++dp) {
        const int rating = s.DefenderRatings[static_cast<std::size_t>(dp)];
        // A negative rating skips the defender before his die is rolled, so it also changes which
        // dice later steps get.
        if (rating < 0 || dice.RollDie(10) != 1) continue;
        // The two tests cannot both pass: this one needs a rating of at least 51, the next at most
        // 50. A rating of 75 passes here for dice 1 to 25, half the time.
        if (drawnDieTest(dice, 50, [&](int d) { return rating >= 50 + d; })) S *= 0.8;
        if (drawnDieTest(dice, 30, [&](int d) { return rating <= 20 + d; })) S *= 1.2;
    }
    const bool manyShots = drawnDieTest(dice, 50, [&](int d) { return a.RealShotsOnGoal > 50 + d; });
    if (a.ShotSteering && manyShots) {
        // The random margin of up to a tenth leaves small gaps to chance: with 10 shots against
        // 10.5 in the replay, this passes only for r below 0.5.
        if (drawnTest(dice, [&](float r) { return (1 + 0.1 * r) * shots < shots2; })) S *= dice.Fraction();
        if (drawnTest(dice, [&](float r) { return (1 - 0.1 * r) * shots > shots2; }))
            S *= dice.Fraction() + 1;
    }
    // S + r - r, the added fraction drawn first (the operands of one expression have no order).
    const auto jitter = [&dice](double v) {
        const double up = dice.Fraction();
        return v + up - dice.Fraction();
    };
    S = jitter(S);
    if (dice.RollDie(10) == 1) S = jitter(S);
    if (dice.RollDie(20) == 1) S = jitter(S);
    const bool passedOn = dice.RollDie(10) <= 8;
    if (a.JustPassed && passedOn) {
        S *= 0.2;
        const bool capped = dice.RollDie(2) == 1;
        if (S > 1 && capped) S = 1;
    }
    int stars = static_cast<int>(platform::IntPart(S + 0.5));
    const bool twoUpBoost = dice.RollDie(3) == 1;
    if (edge == 2 && twoUpBoost) {
        // The lift to 1 comes before the Out bonus, so a position there can go from 0 to 2 in one
        // pass.
        if (stars == 0 && (spot == kMid || spot == kOut)) stars = 1;
        if (spot == kOut) {
            const bool few = drawnDieTest(dice, 2, [&](int d) { return stars < d; });
            const bool oneInFive = dice.RollDie(5) == 1;
            if (few && oneInFive) ++stars;
        }
    }
    // The unrated attacker is dropped only after his dice are drawn; returning earlier would shift
    // the dice of the positions after him.
    if (!a.Rated) return 0;
    return stars < 0 ? 0 : (stars > 3 ? 3 : stars);
}

}  // namespace

// Pending makes this a one-time step per set-up: later calls return without touching dice or stars
// until it is set again. Positions are settled in rising order from one shared dice stream, and
// those above Last keep their old stars.
void SettleChanceStars(GameContext& ctx) {
    ChanceStarSetUp& s = ctx.game.participants.StarSetUp;
    if (!s.Pending) return;
    s.Pending = false;
    for (int p = 1; p <= s.Last; ++p)
        ctx.game.participants.ChanceStars[static_cast<std::size_t>(p)] = chanceStars(ctx.dice, s, p);
}

}  // namespace engine
