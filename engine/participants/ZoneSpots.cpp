// Where the attackers stand in the offensive zone (behind the net, screening, in the slot, mid
// range, at the point), the chance each has from there, and the repair that every caller runs
// so that every position has a spot and the puck holder never stands screening.
#include <array>
#include <charconv>
#include <cmath>

#include "engine/game/GameContext.h"
#include "engine/participants/Participants.h"
#include "engine/participants/PickerSupport.h"
#include "platform/Text.h"

namespace engine {

using namespace participants;

namespace {

enum Spot { kBehind = 1, kScreen = 2, kIn = 3, kMid = 4, kOut = 5 };

// Drawn one attempt at a time, a set-up passes the shape rules only now and then (a forward puck
// holder must stand behind the net or, rarely, at the point); the attempts had this bound, after
// which the last rejected attempt stood. The direct draw below keeps that rare outcome.
constexpr int kMaxSetUps = 100000;
// The chance measure of an average attacker; a player's own measure is scaled by it.
constexpr double kAverageChance = 6.85;

int spotAt(const Game& g, int pos) {
    return pos >= 1 && pos <= kOnIcePositions ? g.ice.SpotCodes[static_cast<std::size_t>(pos)] : 0;
}
void setSpot(Game& g, int pos, int spot) {
    if (pos >= 1 && pos <= kOnIcePositions) g.ice.SpotCodes[static_cast<std::size_t>(pos)] = spot;
}

bool replaySteering(const GameContext& ctx) {
    const Game& g = ctx.game;
    const core::TeamRecord& a = ctx.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[g.flow.PuckSide])];
    const core::TeamRecord& d =
        ctx.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[g.flow.DefendingSide])];
    return a.TeamKind != "D" && a.SeasonYear == d.SeasonYear && ctx.rules().AlternateReality != 1 &&
           g.driver.GoalieUsageLevel == 0 && g.driver.ShooterUsageLevel == 0;
}

// The set-up is drawn directly from the distribution that drawing whole attempts until one
// passes the shape rules would give: every position's spot chances are worked out from the
// same dice rules, every combination is weighed by its chance times the chance that the rules
// let it through, and one combination is drawn by weight. Rejection took thousands of dice per
// set-up for a forward puck holder; this takes a handful.

// P(RollDie(n) <= m) for a fair die.
double dieAtMost(int n, int m) {
    if (n < 1) return m >= 1 ? 1.0 : 0.0;
    return m <= 0 ? 0.0 : (m >= n ? 1.0 : static_cast<double>(m) / n);
}
// P(Fraction() < x).
double fractionBelow(double x) { return x <= 0 ? 0.0 : (x >= 1 ? 1.0 : x); }

// The chance of each spot 0..5 at one position in one attempt.
using SpotOdds = std::array<double, 6>;

SpotOdds forwardOdds(const Game& g, int pos, bool steering) {
    const int A = g.flow.PuckSide;
    const int slot = slotAt(g, A, pos);
    const core::PlayerRecord& p = player(g, A, slot);
    const int inside = p.ScoringInRating, outside = p.ScoringOutRating;
    const double in = dieAtMost(inside + outside == 0 ? 1 : inside + outside, inside);
    SpotOdds o{};
    o[kIn] = 0.7 * in;
    o[kOut] = 0.7 * (1 - in);
    o[kMid] = 0.3;
    {
        // A replayed season that scores above or below the real pace moves the player one spot.
        const auto& real = p.Stats[0];
        const auto& replay = p.Stats[1];
        if (steering && slot != 0 && replay.ShotsOnGoal > 10 && replay.Goals > 5) {
            const double q = 0.5 * dieAtMost(20, real.ShotsOnGoal - 11) * dieAtMost(10, real.Goals - 6);
            if (q > 0) {
                const double ratio = (static_cast<double>(replay.Goals) / replay.ShotsOnGoal) /
                                     (static_cast<double>(real.Goals) / real.ShotsOnGoal);
                const double up = fractionBelow((ratio - 1) / 0.03);
                const double down = fractionBelow((1 - ratio) / 0.03);
                const double in3 = o[kIn], mid = o[kMid], out = o[kOut];
                o[kIn] = (1 - q) * in3 + q * (in3 * (1 - up) + mid * 0.5 * down);
                o[kMid] =
                    (1 - q) * mid + q * (in3 * up + mid * (1 - 0.5 * up - 0.5 * down) + out * 0.5 * down);
                o[kOut] = (1 - q) * out + q * (mid * 0.5 * up + out * (1 - 0.5 * down));
            }
        }
    }
    const double assists = rate(g.Sides.AssistsPer60, 1, A, slot);
    const double lowAssists = fractionBelow((assists - 2) / 2);  // P(2 + 2 Rnd < assists)
    const double screenFirst = 0.3 * (1.0 / 3 + 2.0 / 3 * (1 - lowAssists)) * dieAtMost(5, p.DeflectUsage);
    const double screen = 1 - (1 - screenFirst) * 0.9;
    const double behind = 1 - (1 - 0.7 * lowAssists) * 0.98;
    for (int s = kIn; s <= kOut; ++s) o[static_cast<std::size_t>(s)] *= (1 - screen) * (1 - behind);
    o[kScreen] = screen * (1 - behind);
    o[kBehind] = behind;
    return o;
}

SpotOdds defenceOdds(const Game& g, int pos, bool powerPlay) {
    const int A = g.flow.PuckSide;
    const int slot = slotAt(g, A, pos);
    const double shooter = 0.1 * fractionBelow((rate(g.Sides.ShotsPer60, 1, A, slot) - 7) / 5);
    const double pointMan =
        powerPlay ? 1.0 / 3 * dieAtMost(10, player(g, A, slot).Stats[0].PowerPlayGoals) : 0.0;
    SpotOdds o{};
    o[kMid] = 0.02 + 0.98 * (1 - (1 - shooter) * (1 - pointMan));
    o[kOut] = 1 - o[kMid];
    return o;
}

// One position's possible spots with their chances, the impossible ones left out.
struct PositionChoices {
    int count = 0;
    std::array<int, 5> spot{};
    std::array<double, 5> chance{};
};

struct SetUpChances {
    std::array<PositionChoices, kOnIcePositions + 1> pos{};
    int last = 5;  // the last position counted by the shape rules
    int combinations = 1;
};

// The chances of one attempt: each position drawn on its own, then the puck holder moved out of
// the slot for a shot and placed by a set draw play.
SetUpChances attemptChances(const GameContext& ctx, int chosen, bool steering, bool powerPlay, bool extra) {
    const Game& g = ctx.game;
    std::array<SpotOdds, kOnIcePositions + 1> odds{};
    for (int p = 1; p <= 3; ++p) odds[static_cast<std::size_t>(p)] = forwardOdds(g, p, steering);
    for (int p = 4; p <= 5; ++p) odds[static_cast<std::size_t>(p)] = defenceOdds(g, p, powerPlay);
    odds[6][extra ? kOut : 0] = 1;
    if (chosen >= 1 && chosen <= kOnIcePositions) {
        SpotOdds& c = odds[static_cast<std::size_t>(chosen)];
        if (g.flow.PlaySituation == Word::OffenseShooter) {
            const double moved = c[kBehind] + c[kScreen] + c[kIn];
            c[kBehind] = c[kScreen] = c[kIn] = 0;
            c[kMid] += moved / 2;
            c[kOut] += moved / 2;
        }
        if (g.marks.FaceoffDrawShot == 1) {
            c = {};
            c[g.participants.DrawChoice == Word::DrawForward ? kBehind : kOut] = 1;
        }
    }
    SetUpChances s;
    s.last = extra ? 6 : 5;
    for (int p = 1; p <= kOnIcePositions; ++p) {
        PositionChoices& c = s.pos[static_cast<std::size_t>(p)];
        for (int spot = 0; spot <= kOut; ++spot) {
            const double chance = odds[static_cast<std::size_t>(p)][static_cast<std::size_t>(spot)];
            if (chance <= 0 || c.count == 5) continue;
            c.spot[static_cast<std::size_t>(c.count)] = spot;
            c.chance[static_cast<std::size_t>(c.count)] = chance;
            ++c.count;
        }
        if (c.count == 0) {  // a position whose chances vanish keeps the empty spot
            c.count = 1;
            c.chance[0] = 1;
        }
        s.combinations *= c.count;
    }
    return s;
}

struct ShapeRules {
    bool offenseZone = false;
    bool shooter = false;
    int system = 0;  // the offensive system's extra rules; 0 when they do not apply
};

using Spots = std::array<int, kOnIcePositions + 1>;

// The chance that the shape rules before the puck holder's own let an attempt through; a rule
// with a d10 lets one in ten through, a coin one in two.
double shapePasses(const Spots& s, int last) {
    int behind = 0, screen = 0, in = 0, mid = 0, out = 0, defenceMid = 0, forwardOut = 0;
    for (int p = 1; p <= last; ++p) {
        switch (s[static_cast<std::size_t>(p)]) {
            case kBehind:
                ++behind;
                break;
            case kScreen:
                ++screen;
                break;
            case kIn:
                ++in;
                break;
            case kMid:
                ++mid;
                if (p == 4 || p == 5) ++defenceMid;
                break;
            case kOut:
                ++out;
                if (p <= 3) ++forwardOut;
                break;
            default:
                break;
        }
    }
    if (behind > 2 || screen > 2 || in > 2 || mid > 3 || out > 3 || defenceMid > 1 || forwardOut > 1)
        return 0;
    double pass = behind == 2 ? 0.5 : 1.0;
    if (forwardOut > 0) pass *= 0.1;
    return pass;
}

// The chance that the rules on the puck holder and the offensive system let it through.
double holderPasses(const Spots& s, int last, int chosen, const ShapeRules& r) {
    const int spot = chosen >= 1 && chosen <= kOnIcePositions ? s[static_cast<std::size_t>(chosen)] : 0;
    if (spot == kScreen) return 0;
    if (!r.shooter && spot == kIn) return 0;
    if (!r.shooter && chosen <= 3 && spot == kMid) return 0;
    if (r.system == 0) return 1;
    int behind = 0, screen = 0, out = 0;
    for (int p = 1; p <= last; ++p) {
        const int v = s[static_cast<std::size_t>(p)];
        behind += v == kBehind;
        screen += v == kScreen;
        out += v == kOut;
    }
    double pass = 1;
    switch (r.system) {
        case 1:  // point emphasis
            if (behind > 0) pass *= 0.1;
            if (screen != 1) pass *= 0.1;
            if (out != 3) pass *= 0.1;
            break;
        case 2:  // cycle low
            if (behind == 0) pass *= 0.1;
            if (out > 2) pass *= 0.1;
            break;
        case 3:  // defensive
            if (behind > 0) pass *= 0.1;
            if (screen > 0) pass *= 0.1;
            break;
        default:
            break;
    }
    return pass;
}

// Nobody screening is let through one time in ten, and in a plain zone set-up one in twenty.
double screenPasses(const Spots& s, int last, const ShapeRules& r) {
    for (int p = 1; p <= last; ++p)
        if (s[static_cast<std::size_t>(p)] == kScreen) return 1;
    return r.offenseZone ? 0.05 : 0.1;
}

Spots spotsOf(const SetUpChances& c, int index, double* chance) {
    Spots s{};
    double ch = 1;
    for (int p = 1; p <= kOnIcePositions; ++p) {
        const PositionChoices& pc = c.pos[static_cast<std::size_t>(p)];
        const int k = index % pc.count;
        index /= pc.count;
        s[static_cast<std::size_t>(p)] = pc.spot[static_cast<std::size_t>(k)];
        ch *= pc.chance[static_cast<std::size_t>(k)];
    }
    if (chance != nullptr) *chance = ch;
    return s;
}

// Forwards have five spots, defencemen two and the extra attacker at most two.
constexpr int kMaxCombinations = 5 * 5 * 5 * 2 * 2 * 2;

// A weight of 48 random bits, so that even a rare combination keeps its share.
double fineFraction(core::Dice& dice) {
    const double hi = dice.Fraction();
    return hi + static_cast<double>(dice.Fraction()) / 16777216.0;
}

int drawIndex(core::Dice& dice, const std::array<double, kMaxCombinations>& weight, int n, double total) {
    const double target = fineFraction(dice) * total;
    double sum = 0;
    int lastPositive = 0;
    for (int i = 0; i < n; ++i) {
        if (weight[static_cast<std::size_t>(i)] <= 0) continue;
        sum += weight[static_cast<std::size_t>(i)];
        lastPositive = i;
        if (target < sum) return i;
    }
    return lastPositive;
}

// Which weight each combination gets.
enum class Weigh {
    Accepted,       // it passes every rule with the puck holder known
    RejectedFinal,  // it is turned down with the puck holder known (the last of the bounded attempts)
    ShapeAccepted,  // it passes the rules before the puck holder's own
    ShapeRejected,  // it is turned down by those rules
};

double weigh(const SetUpChances& c, int i, int chosen, const ShapeRules& r, Weigh how) {
    double chance = 0;
    const Spots s = spotsOf(c, i, &chance);
    double pass = shapePasses(s, c.last);
    if (pass > 0) pass *= screenPasses(s, c.last, r);
    if (how == Weigh::ShapeAccepted) return chance * pass;
    if (how == Weigh::ShapeRejected) return chance * (1 - pass);
    if (pass > 0) pass *= holderPasses(s, c.last, chosen, r);
    return how == Weigh::Accepted ? chance * pass : chance * (1 - pass);
}

// The counts the shape rules read, packed four bits each so that a combination's counts are the
// sum of its positions' codes (six positions at most: no count carries into the next).
enum CountShift {
    kBehindBits = 0,
    kScreenBits = 4,
    kInBits = 8,
    kMidBits = 12,
    kOutBits = 16,
    kDefenceMidBits = 20,
    kForwardOutBits = 24
};
// Each count's limit: above it the shape is turned down. Adding 7 - limit to a count sets its
// field's top bit exactly when the count exceeds the limit, so one addition tests all seven.
constexpr int kCountOverLimit = (7 - 2) << kBehindBits | (7 - 2) << kScreenBits | (7 - 2) << kInBits |
                                (7 - 3) << kMidBits | (7 - 3) << kOutBits | (7 - 1) << kDefenceMidBits |
                                (7 - 1) << kForwardOutBits;
constexpr int kCountTopBits = 0x8888888;

int countCode(int pos, int spot, int last) {
    if (pos > last) return 0;
    switch (spot) {
        case kBehind:
            return 1 << kBehindBits;
        case kScreen:
            return 1 << kScreenBits;
        case kIn:
            return 1 << kInBits;
        case kMid:
            return (1 << kMidBits) + (pos == 4 || pos == 5 ? 1 << kDefenceMidBits : 0);
        case kOut:
            return (1 << kOutBits) + (pos <= 3 ? 1 << kForwardOutBits : 0);
        default:
            return 0;
    }
}

// The chance that the counts pass the shape rules, and with `system` the offensive system's too:
// the same rules as shapePasses, screenPasses and holderPasses, read from the packed counts.
double countsPass(int code, const ShapeRules& r, bool system) {
    if (((code + kCountOverLimit) & kCountTopBits) != 0) return 0;
    const int behind = code & 15, screen = (code >> kScreenBits) & 15, out = (code >> kOutBits) & 15,
              forwardOut = (code >> kForwardOutBits) & 15;
    double pass = behind == 2 ? 0.5 : 1.0;
    if (forwardOut > 0) pass *= 0.1;
    if (screen == 0) pass *= r.offenseZone ? 0.05 : 0.1;
    if (!system) return pass;
    switch (r.system) {
        case 1:
            if (behind > 0) pass *= 0.1;
            if (screen != 1) pass *= 0.1;
            if (out != 3) pass *= 0.1;
            break;
        case 2:
            if (behind == 0) pass *= 0.1;
            if (out > 2) pass *= 0.1;
            break;
        case 3:
            if (behind > 0) pass *= 0.1;
            if (screen > 0) pass *= 0.1;
            break;
        default:
            break;
    }
    return pass;
}

// Draws one combination that passes (with the puck holder's rules when `holder`) by its weight,
// the chance of the combination times the chance that the rules let it through. The rules read
// only the summed counts, so the forwards' 125 combinations are first gathered by their counts
// (at most 35 groups) and the rest (defence and the extra attacker, at most 8) likewise; a pair
// of groups is drawn, then a combination inside each by its chance. The holder's own rule is
// carried by his position's chances. Returns false when nothing passes.
bool drawPassing(core::Dice& dice, const SetUpChances& c, int chosen, const ShapeRules& r, bool holder,
                 Spots& out, double* total) {
    std::array<std::array<double, 5>, kOnIcePositions + 1> chance{};
    std::array<std::array<int, 5>, kOnIcePositions + 1> code{};
    ShapeRules own = r;
    own.system = 0;
    for (int p = 1; p <= kOnIcePositions; ++p) {
        const auto pp = static_cast<std::size_t>(p);
        const PositionChoices& pc = c.pos[pp];
        for (int k = 0; k < pc.count; ++k) {
            const auto kk = static_cast<std::size_t>(k);
            chance[pp][kk] = pc.chance[kk];
            code[pp][kk] = countCode(p, pc.spot[kk], c.last);
            if (holder && p == chosen) {
                Spots one{};
                one[pp] = pc.spot[kk];
                chance[pp][kk] *= holderPasses(one, 0, chosen, own);
            }
        }
    }
    const auto n = [&](int p) { return c.pos[static_cast<std::size_t>(p)].count; };

    // Forwards, position 1 turning fastest; groups found by their behind/screen/in/mid counts,
    // two bits each (three forwards at most), summed like the packed counts.
    std::array<std::array<int, 5>, 4> key{};
    for (int p = 1; p <= 3; ++p)
        for (int k = 0; k < n(p); ++k) {
            const int spot = c.pos[static_cast<std::size_t>(p)].spot[static_cast<std::size_t>(k)];
            key[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)] =
                spot >= kBehind && spot <= kMid ? 1 << (2 * (spot - kBehind)) : 0;
        }
    constexpr std::size_t kFront = 125, kBack = 8;
    std::array<double, kFront> frontChance;
    std::array<int, kFront> frontCode;
    std::array<signed char, 256> groupOf;
    groupOf.fill(-1);
    std::array<int, 35> frontGroupCode;
    std::array<double, 35> frontGroupChance;
    int frontGroups = 0;
    std::size_t front = 0;
    for (std::size_t k3 = 0; k3 < static_cast<std::size_t>(n(3)); ++k3)
        for (std::size_t k2 = 0; k2 < static_cast<std::size_t>(n(2)); ++k2) {
            const int code23 = code[2][k2] + code[3][k3];
            const int key23 = key[2][k2] + key[3][k3];
            for (std::size_t k1 = 0; k1 < static_cast<std::size_t>(n(1)); ++k1, ++front) {
                const double w = chance[1][k1] * chance[2][k2] * chance[3][k3];
                const int sum = code[1][k1] + code23;
                frontChance[front] = w;
                frontCode[front] = sum;
                signed char& g = groupOf[static_cast<std::size_t>(key[1][k1] + key23)];
                if (g < 0) {
                    g = static_cast<signed char>(frontGroups++);
                    frontGroupCode[static_cast<std::size_t>(g)] = sum;
                    frontGroupChance[static_cast<std::size_t>(g)] = 0;
                }
                frontGroupChance[static_cast<std::size_t>(g)] += w;
            }
        }
    // Defence and the extra attacker's position, position 4 turning fastest.
    std::array<double, kBack> backChance{};
    std::array<int, kBack> backCode{};
    std::array<int, kBack> backGroupCode{};
    std::array<double, kBack> backGroupChance{};
    int backGroups = 0;
    std::size_t back = 0;
    for (int k6 = 0; k6 < n(6); ++k6)
        for (int k5 = 0; k5 < n(5); ++k5)
            for (int k4 = 0; k4 < n(4) && back < kBack; ++k4, ++back) {
                const double w = chance[4][static_cast<std::size_t>(k4)] *
                                 chance[5][static_cast<std::size_t>(k5)] *
                                 chance[6][static_cast<std::size_t>(k6)];
                const int sum = code[4][static_cast<std::size_t>(k4)] +
                                code[5][static_cast<std::size_t>(k5)] + code[6][static_cast<std::size_t>(k6)];
                backChance[back] = w;
                backCode[back] = sum;
                int g = 0;
                while (g < backGroups && backGroupCode[static_cast<std::size_t>(g)] != sum) ++g;
                if (g == backGroups) {
                    backGroupCode[static_cast<std::size_t>(g)] = sum;
                    backGroupChance[static_cast<std::size_t>(g)] = 0;
                    ++backGroups;
                }
                backGroupChance[static_cast<std::size_t>(g)] += w;
            }

    std::array<double, 35 * kBack> pairWeight;
    const auto across = static_cast<std::size_t>(backGroups);
    double sum = 0;
    for (int f = 0; f < frontGroups; ++f)
        for (int b = 0; b < backGroups; ++b) {
            const auto fi = static_cast<std::size_t>(f), bi = static_cast<std::size_t>(b);
            const double w = frontGroupChance[fi] * backGroupChance[bi];
            const double weight =
                w > 0 ? w * countsPass(frontGroupCode[fi] + backGroupCode[bi], r, holder) : 0.0;
            pairWeight[fi * across + bi] = weight;
            sum += weight;
        }
    if (total != nullptr) *total = sum;
    if (sum <= 0) return false;

    // The pair of groups, then a combination inside each by its chance.
    const auto pick = [&dice](const auto& weights, std::size_t count, double all, const auto& inGroup) {
        const double target = fineFraction(dice) * all;
        double run = 0;
        std::size_t last = count;
        for (std::size_t i = 0; i < count; ++i) {
            if (!inGroup(i) || weights[i] <= 0) continue;
            run += weights[i];
            last = i;
            if (target < run) return i;
        }
        return last;
    };
    const std::size_t pair = pick(pairWeight, static_cast<std::size_t>(frontGroups) * across, sum,
                                  [](std::size_t) { return true; });
    const std::size_t fg = pair / across, bg = pair % across;
    const int fCode = frontGroupCode[fg], bCode = backGroupCode[bg];
    const std::size_t fi =
        pick(frontChance, front, frontGroupChance[fg], [&](std::size_t i) { return frontCode[i] == fCode; });
    const std::size_t bi =
        pick(backChance, back, backGroupChance[bg], [&](std::size_t i) { return backCode[i] == bCode; });
    out = Spots{};
    std::size_t f = fi < front ? fi : 0, b = bi < back ? bi : 0;
    for (int p = 1; p <= 3; ++p) {
        const auto cnt = static_cast<std::size_t>(n(p));
        out[static_cast<std::size_t>(p)] = c.pos[static_cast<std::size_t>(p)].spot[f % cnt];
        f /= cnt;
    }
    for (int p = 4; p <= 6; ++p) {
        const auto cnt = static_cast<std::size_t>(n(p));
        out[static_cast<std::size_t>(p)] = c.pos[static_cast<std::size_t>(p)].spot[b % cnt];
        b /= cnt;
    }
    return true;
}

// Draws a combination by the chosen weights; false when every weight is 0.
bool drawWeighted(core::Dice& dice, const SetUpChances& c, int chosen, const ShapeRules& r, Weigh how,
                  Spots& out, double* total) {
    if (how == Weigh::Accepted || how == Weigh::ShapeAccepted)
        return drawPassing(dice, c, chosen, r, how == Weigh::Accepted, out, total);
    std::array<double, kMaxCombinations> weight;
    const int n = c.combinations < kMaxCombinations ? c.combinations : kMaxCombinations;
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += weight[static_cast<std::size_t>(i)] = weigh(c, i, chosen, r, how);
    if (total != nullptr) *total = sum;
    if (sum <= 0) return false;
    out = spotsOf(c, drawIndex(dice, weight, n, sum), nullptr);
    return true;
}

// Whether every one of the bounded attempts would have been turned down, given the chance that
// one passes: only drawn when that chance is small enough to matter.
bool allAttemptsFail(core::Dice& dice, double passChance) {
    if (passChance >= 1e-3) return false;
    const double fail = std::exp(kMaxSetUps * std::log1p(-passChance));
    return fineFraction(dice) < fail;
}

// The set-up as the rejection of whole attempts would leave it, with the puck holder a defence
// position picked at the first attempt that gets as far as his own rules when none was chosen.
void drawSetUp(GameContext& ctx, bool steering, bool powerPlay, bool extra) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    ShapeRules rules;
    rules.offenseZone = g.flow.PlaySituation == Word::OffenseZone;
    rules.shooter = g.flow.PlaySituation == Word::OffenseShooter;
    if (g.flow.PlayCall != Word::Pass && rules.offenseZone)
        rules.system = g.tactics.SideOffensiveSystem[g.flow.PuckSide];
    Spots spots{};
    if (g.ice.ChosenSlot < 0) {
        // Until the holder is known only the first rules apply, and his spot is not moved.
        const SetUpChances first = attemptChances(ctx, g.ice.ChosenSlot, steering, powerPlay, extra);
        Spots shape{};
        double passChance = 0;
        const bool any = drawWeighted(dice, first, 0, rules, Weigh::ShapeAccepted, shape, &passChance);
        if (!any || allAttemptsFail(dice, passChance)) {
            drawWeighted(dice, first, 0, rules, Weigh::ShapeRejected, spots, nullptr);
            g.ice.SpotCodes = spots;
            return;
        }
        g.ice.ChosenSlot = 3 + dice.RollDie(2);
        if (dice.Fraction() < holderPasses(shape, first.last, g.ice.ChosenSlot, rules)) {
            g.ice.SpotCodes = shape;
            return;
        }
    }
    const SetUpChances c = attemptChances(ctx, g.ice.ChosenSlot, steering, powerPlay, extra);
    double passChance = 0;
    const bool any = drawWeighted(dice, c, g.ice.ChosenSlot, rules, Weigh::Accepted, spots, &passChance);
    if (!any || allAttemptsFail(dice, passChance))
        drawWeighted(dice, c, g.ice.ChosenSlot, rules, Weigh::RejectedFinal, spots, nullptr);
    g.ice.SpotCodes = spots;
}

void buildManpowerText(Game& g) {
    // to_chars rather than a formatted print: this runs at every set-up of every game.
    char buf[32];
    char* end = std::to_chars(buf, buf + 15, g.ice.SkatersOnIce[1] + g.ice.ExtraAttacker[1]).ptr;
    *end++ = '-';
    end = std::to_chars(end, buf + sizeof buf, g.ice.SkatersOnIce[2] + g.ice.ExtraAttacker[2]).ptr;
    g.flow.StrengthText.assign(buf, static_cast<std::size_t>(end - buf));
}

int leadingDigit(std::string_view text) {
    text = platform::TrimSpacesView(text);
    if (text.empty() || text[0] < '0' || text[0] > '9') return 0;
    const int d = text[0] - '0';
    return d == 6 ? 5 : d;
}

// The same count for a template's manpower, read when the templates were loaded.
int templateSkaters(const core::Manpower& m) {
    const int d = m.Attackers() == core::Manpower::kNone ? 0 : m.Attackers();
    return d == 6 ? 5 : d;
}

// A rink template drawn until one shows this unit as assigned; the spots then follow it.
// When none fits within the bounded draws the spots stay as assigned.
void alignWithTemplate(GameContext& ctx) {
    Game& g = ctx.game;
    if (ctx.templates == nullptr || ctx.templates->DisplayTemplateCount < 1) return;
    const int n = leadingDigit(g.flow.StrengthText);
    for (int tryNo = 1; tryNo <= kMaxTries; ++tryNo) {
        const core::DisplayTemplateRecord& t =
            ctx.templates->at(ctx.dice.RollDie(ctx.templates->DisplayTemplateCount));
        const bool six = g.ice.ChosenSlot == 6;
        const bool fits = t.PlayBox == core::TemplateBox::Offense &&
                          (g.ice.ChosenSlot == t.PuckCarrier || six) && templateSkaters(t.Manpower) >= n &&
                          (six || (g.ice.ChosenSlot >= 1 && g.ice.ChosenSlot <= 5 &&
                                   spotAt(g, g.ice.ChosenSlot) ==
                                       t.PlaceAreas[static_cast<std::size_t>(g.ice.ChosenSlot - 1)]));
        if (!fits) continue;
        for (int p = 1; p <= 5; ++p) setSpot(g, p, t.PlaceAreas[static_cast<std::size_t>(p - 1)]);
        return;
    }
}

int chanceStars(GameContext& ctx, int pos, int unitPowerPlayGoals, bool steering) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const int A = g.flow.PuckSide, D = g.flow.DefendingSide;
    const int slot = slotAt(g, A, pos);
    const core::PlayerRecord& p = player(g, A, slot);
    const double shots = rate(g.Sides.ShotsPer60, 1, A, slot);
    const double shots2 = rate(g.Sides.ShotsPer60, 2, A, slot);
    const int ppg = p.Stats[0].PowerPlayGoals;
    const int spot = spotAt(g, pos);
    const bool powerPlay = g.ice.SkatersOnIce[A] > g.ice.SkatersOnIce[D];
    // Without a stick, or behind the net or screening, a player has no chance to rate: nothing
    // below is read, so nothing is drawn. Each other fraction or die is drawn only where its test
    // depends on it (drawnTest).
    if (noStick(g, A, slot) || spot == kBehind || spot == kScreen) return 0;

    double q = 0.7 * shots + rate(g.Sides.AssistsPer60, 1, A, slot) + 1.8;
    if (dice.RollDie(3) == 1) q = kAverageChance;
    if (dice.RollDie(2) == 1 && drawnTest(dice, [&](float r) { return 5 * r + 7 < shots; })) q *= 0.7;
    double S = q / kAverageChance * (dice.Fraction() + 1.6);
    if (pos == 4 || pos == 5) {
        S *= 0.9;
        if (powerPlay) {
            S *= 1.5;
        } else if (drawnDieTest(dice, 10, [&](int d) { return p.BaseYear >= 1970 + d; })) {
            S *= 0.7;
        }
    } else {
        S *= 1.15;
    }
    if (spot == kOut) S += dice.Fraction();
    const int edge = g.ice.SkatersOnIce[A] - g.ice.SkatersOnIce[D];
    if (edge == 1) S *= 1.1;
    if (edge == 2) S *= 1.8;
    if (pos == 4 || pos == 5) {
        if (dice.RollDie(3) == 1 && drawnTest(dice, [&](float r) { return 4 * r + 8 <= shots; }) &&
            (unitPowerPlayGoals == 0 || drawnDieTest(dice, 3, [&](int d) { return ppg >= d; })))
            S += 1;
        if (powerPlay) {
            if (drawnDieTest(dice, 10, [&](int d) { return ppg >= d; })) S *= 1 + dice.Fraction();
            if (drawnDieTest(dice, 5, [&](int d) { return unitPowerPlayGoals >= d; }) &&
                drawnDieTest(dice, 3, [&](int d) { return ppg < d; }))
                S *= dice.Fraction();
            if (p.PlaysDefense != 1 && drawnDieTest(dice, 7, [&](int d) { return ppg >= d; }))
                S *= 1 + dice.Fraction();
        }
    }
    for (int dp = 1; dp <= 5; ++dp) {
        const int defender = slotAt(g, D, dp);
        if (defender == 0 || dice.RollDie(10) != 1) continue;
        const int rating = player(g, D, defender).DefenseRating;
        if (drawnDieTest(dice, 50, [&](int d) { return rating >= 50 + d; })) S *= 0.8;
        if (drawnDieTest(dice, 30, [&](int d) { return rating <= 20 + d; })) S *= 1.2;
    }
    if (p.ShotAggressiveness == 3 && steering && slot != 0 &&
        p.Stats[0].GamesPlayed * rate(g.Sides.IceMinutesPerGame, 1, A, slot) > 0 && shots > 0 && shots2 > 0 &&
        drawnDieTest(dice, 50, [&](int d) { return p.Stats[0].ShotsOnGoal > 50 + d; })) {
        if (drawnTest(dice, [&](float r) { return (1 + 0.1 * r) * shots < shots2; })) S *= dice.Fraction();
        if (drawnTest(dice, [&](float r) { return (1 - 0.1 * r) * shots > shots2; }))
            S *= dice.Fraction() + 1;
    }
    // S + r - r, the added fraction drawn first (the operands of one expression have no order).
    const auto jitter = [&dice](double s) {
        const double up = dice.Fraction();
        return s + up - dice.Fraction();
    };
    S = jitter(S);
    if (dice.RollDie(10) == 1) S = jitter(S);
    if (dice.RollDie(20) == 1) S = jitter(S);
    if (StartsWith(g.flow.PlaySituation, WordHead::Offense) && slot != 0 && slot == g.marks.PasserSlots[0] &&
        dice.RollDie(10) <= 8) {
        S *= 0.2;
        if (S > 1 && dice.RollDie(2) == 1) S = 1;
    }
    int stars = static_cast<int>(platform::IntPart(S + 0.5));
    if (edge == 2 && dice.RollDie(3) == 1) {
        if (stars == 0 && (spot == kMid || spot == kOut)) stars = 1;
        if (spot == kOut && drawnDieTest(dice, 2, [&](int d) { return stars < d; }) && dice.RollDie(5) == 1)
            ++stars;
    }
    return stars < 0 ? 0 : (stars > 3 ? 3 : stars);
}

}  // namespace

void AssignZoneSpots(GameContext& ctx) {
    Game& g = ctx.game;
    if (g.modes.AnalysisMode == 1 || g.start.NetClient) return;
    const int A = g.flow.PuckSide, D = g.flow.DefendingSide;
    if (!validSide(A) || !validSide(D)) return;
    int unitPowerPlayGoals = 0;
    for (int p = 1; p <= 5; ++p) unitPowerPlayGoals += player(g, A, slotAt(g, A, p)).Stats[0].PowerPlayGoals;
    g.participants.ChosenTemplate = 0;
    const bool steering = replaySteering(ctx);
    const bool powerPlay = g.ice.SkatersOnIce[A] > g.ice.SkatersOnIce[D];
    const bool extra = g.ice.ExtraAttackerOnIce[A] * g.ice.ExtraAttacker[A] == 1;

    drawSetUp(ctx, steering, powerPlay, extra);
    buildManpowerText(g);
    alignWithTemplate(ctx);
    setSpot(g, 6, kOut);
    const int last = extra ? 6 : 5;
    for (int p = 1; p <= last; ++p)
        g.participants.ChanceStars[static_cast<std::size_t>(p)] =
            chanceStars(ctx, p, unitPowerPlayGoals, steering);
    g.marks.ZoneEntryCarrier = g.flow.PlaySituation == Word::OffenseZone ? g.ice.ActingSlot : 0;
    ctx.participants.SetSpotPhrases(ctx);
    if (noZoomTarget(g) && g.modes.FastMode == 0) ctx.participants.FillPlayCallList(ctx);
    ctx.participants.PickCoveringDefender(ctx);
}

void SetSpotPhrases(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const bool shooter = g.flow.PlaySituation == Word::OffenseShooter;
    for (int p = 1; p <= kOnIcePositions; ++p) {
        int spot = spotAt(g, p);
        if (spot == 0 || spot > 6 || (p == g.ice.ChosenSlot && spot == kScreen))
            setSpot(g, p, 3 + dice.RollDie(2));
        setSpot(g, 6, kOut);
        spot = spotAt(g, p);
        if (shooter &&
            (spot == 0 || spot > 6 || (p == g.ice.ChosenSlot && (spot == kBehind || spot == kScreen))))
            setSpot(g, p, 3 + dice.RollDie(2));
    }
}

}  // namespace engine
