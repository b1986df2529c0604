// Where the attackers stand in the offensive zone (behind the net, screening, in the slot, mid
// range, at the point), the chance each has from there, and the repair that every caller runs
// so that every position has a spot and the puck holder never stands screening.
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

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

// The spots of a set of spots as bits, in rising order.
struct SpotList {
    int count = 0;
    std::array<int, 6> spot{};
};
constexpr std::array<SpotList, 64> makeSpotLists() {
    std::array<SpotList, 64> lists{};
    for (int mask = 0; mask < 64; ++mask)
        for (int spot = 0; spot <= kOut; ++spot)
            if ((mask >> spot & 1) != 0) {
                SpotList& l = lists[static_cast<std::size_t>(mask)];
                l.spot[static_cast<std::size_t>(l.count++)] = spot;
            }
    return lists;
}
constexpr std::array<SpotList, 64> kSpotLists = makeSpotLists();

struct SetUpChances {
    // Each position's chance by spot, 0 for a spot it cannot take, and those it can as bits.
    std::array<SpotOdds, kOnIcePositions + 1> bySpot{};
    std::array<int, kOnIcePositions + 1> listed{};
    int last = 5;  // the last position counted by the shape rules

    const SpotList& spots(int p) const {
        return kSpotLists[static_cast<std::size_t>(listed[static_cast<std::size_t>(p)])];
    }
};

// The chances of one attempt: each position drawn on its own, then the puck holder moved out of
// the slot for a shot and placed by a set draw play.
SetUpChances attemptChances(const GameContext& ctx, int chosen, bool steering, bool powerPlay, bool extra) {
    const Game& g = ctx.game;
    SetUpChances s;
    auto& odds = s.bySpot;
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
    s.last = extra ? 6 : 5;
    for (int p = 1; p <= kOnIcePositions; ++p) {
        const auto pp = static_cast<std::size_t>(p);
        SpotOdds& o = odds[pp];
        int listed = 0;
#pragma GCC unroll 6
        for (int spot = 0; spot <= kOut; ++spot) {
            double& chance = o[static_cast<std::size_t>(spot)];
            if (chance <= 0)
                chance = 0;  // a spot it cannot take has no chance
            else
                listed |= 1 << spot;
        }
        if (listed == 63) {  // at most five spots: with all six the last goes
            o[kOut] = 0;
            listed = 31;
        }
        if (listed == 0) {  // a position whose chances vanish keeps the empty spot
            o[0] = 1;
            listed = 1;
        }
        s.listed[pp] = listed;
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

// Whether the puck holder's own rules let him stand at `spot`.
bool holderSpotPasses(int spot, int chosen, const ShapeRules& r) {
    if (spot == kScreen) return false;
    if (!r.shooter && spot == kIn) return false;
    return r.shooter || chosen > 3 || spot != kMid;
}

// The chance that the rules on the puck holder and the offensive system let it through.
double holderPasses(const Spots& s, int last, int chosen, const ShapeRules& r) {
    const int spot = chosen >= 1 && chosen <= kOnIcePositions ? s[static_cast<std::size_t>(chosen)] : 0;
    if (!holderSpotPasses(spot, chosen, r)) return 0;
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

// The combination of number `index`, position 1 turning fastest, and its chance.
Spots spotsOf(const SetUpChances& c, int index, double* chance) {
    Spots s{};
    double ch = 1;
    for (int p = 1; p <= kOnIcePositions; ++p) {
        const SpotList& l = c.spots(p);
        const int k = index % l.count;
        index /= l.count;
        const int spot = l.spot[static_cast<std::size_t>(k)];
        s[static_cast<std::size_t>(p)] = spot;
        ch *= c.bySpot[static_cast<std::size_t>(p)][static_cast<std::size_t>(spot)];
    }
    if (chance != nullptr) *chance = ch;
    return s;
}

int combinationsOf(const SetUpChances& c) {
    int n = 1;
    for (int p = 1; p <= kOnIcePositions; ++p) n *= c.spots(p).count;
    return n;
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

constexpr int countCode(int pos, int spot, int last) {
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
constexpr double countsPass(int code, const ShapeRules& r, bool system) {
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

// Once the counts are within their limits, the chance that they pass rests on four of them:
// behind (0..2), screen (0..2), out (0..3) and forwards out (0..1). Their place in a table of
// those chances adds up over positions like the packed counts, so the place of a pair of groups
// is the sum of theirs. One table per rule set: in a plain zone set-up or not, and the offensive
// system (0 when it does not apply).
constexpr int kPassPlaces = 3 * 3 * 4 * 2, kPassRuleSets = 2 * 4;
constexpr int passPlace(int code) {
    return (code & 15) * 24 + ((code >> kScreenBits) & 15) * 8 + ((code >> kOutBits) & 15) * 2 +
           ((code >> kForwardOutBits) & 15);
}
constexpr int passRuleSet(const ShapeRules& r, bool system) {
    const int s = system && r.system >= 1 && r.system <= 3 ? r.system : 0;
    return (r.offenseZone ? 4 : 0) + s;
}
using PassTable = std::array<std::array<double, kPassPlaces>, kPassRuleSets>;
constexpr PassTable makePassTable() {
    PassTable t{};
    for (int set = 0; set < kPassRuleSets; ++set) {
        ShapeRules r;
        r.offenseZone = set >= 4;
        r.system = set % 4;
        for (int behind = 0; behind <= 2; ++behind)
            for (int screen = 0; screen <= 2; ++screen)
                for (int out = 0; out <= 3; ++out)
                    for (int forwardOut = 0; forwardOut <= 1; ++forwardOut) {
                        const int code = behind << kBehindBits | screen << kScreenBits | out << kOutBits |
                                         forwardOut << kForwardOutBits;
                        t[static_cast<std::size_t>(set)][static_cast<std::size_t>(passPlace(code))] =
                            countsPass(code, r, r.system != 0);
                    }
    }
    return t;
}
constexpr PassTable kPassTable = makePassTable();

// The forwards' combinations gathered by their counts: three forwards' spots as a multiset of
// the spot codes 0..5. A multiset's key adds two bits per forward at codes 0..4 (Out adds
// nothing: three forwards fix its count), and every multiset has a number of its own.
constexpr std::array<int, 6> kSpotKey = {1, 1 << 2, 1 << 4, 1 << 6, 1 << 8, 0};
constexpr std::size_t kFrontKeys = 1 << 10, kFrontMultisets = 56, kMaxMembers = 6;
static_assert(ZonePassingTable::kFronts == kFrontMultisets, "a kept passing table has a place per multiset");

struct FrontMultisets {
    std::array<signed char, kFrontKeys> numberOf{};    // by key; -1 for no multiset of three
    std::array<int, kFrontMultisets> code{};           // the packed counts of its spots
    std::array<bool, kFrontMultisets> withinLimits{};  // its counts alone keep to their limits
    std::array<int, kFrontMultisets> place{};          // its place in the pass tables
    // The combinations with these spots (positions 1, 2, 3), in the order of drawing up:
    // position 3's spot changing slowest, position 1's fastest.
    std::array<std::array<std::array<int, 3>, kMaxMembers>, kFrontMultisets> members{};
    std::array<int, kFrontMultisets> memberCount{};
};

constexpr FrontMultisets makeFrontMultisets() {
    FrontMultisets m;
    for (auto& n : m.numberOf) n = -1;
    int number = 0;
    for (int x = 0; x <= kOut; ++x)
        for (int y = x; y <= kOut; ++y)
            for (int z = y; z <= kOut; ++z, ++number) {
                const auto u = static_cast<std::size_t>(number);
                const auto key = [](int a, int b, int c) {
                    return kSpotKey[static_cast<std::size_t>(a)] + kSpotKey[static_cast<std::size_t>(b)] +
                           kSpotKey[static_cast<std::size_t>(c)];
                };
                m.numberOf[static_cast<std::size_t>(key(x, y, z))] = static_cast<signed char>(number);
                m.code[u] = countCode(1, x, 6) + countCode(1, y, 6) + countCode(1, z, 6);
                m.withinLimits[u] = ((m.code[u] + kCountOverLimit) & kCountTopBits) == 0;
                m.place[u] = passPlace(m.code[u]);
                for (int t3 = 0; t3 <= kOut; ++t3)
                    for (int t2 = 0; t2 <= kOut; ++t2)
                        for (int t1 = 0; t1 <= kOut; ++t1) {
                            if (key(t1, t2, t3) != key(x, y, z)) continue;
                            auto& member = m.members[u][static_cast<std::size_t>(m.memberCount[u]++)];
                            member = {t1, t2, t3};
                        }
            }
    return m;
}
constexpr FrontMultisets kFrontMultisetTable = makeFrontMultisets();

// The order in which the multisets first turn up when the forwards' combinations are drawn up
// from their spot lists (position 1 turning fastest), those within the count limits only; it
// rests on the lists alone, so it is kept for the last few lists.
const ZoneGroupOrder& frontOrder(ParticipantState& ps, const SetUpChances& c) {
    const int lists = c.listed[1] | c.listed[2] << 6 | c.listed[3] << 12;
    for (const ZoneGroupOrder& o : ps.ZoneGroupOrders)
        if (o.Lists == lists) return o;
    ZoneGroupOrder& o = ps.ZoneGroupOrders[static_cast<std::size_t>(ps.ZoneGroupOrderNext)];
    ps.ZoneGroupOrderNext = (ps.ZoneGroupOrderNext + 1) % static_cast<int>(ps.ZoneGroupOrders.size());
    o.Lists = lists;
    o.Groups = 0;
    std::array<bool, kFrontMultisets> seen{};
    const SpotList &l1 = c.spots(1), &l2 = c.spots(2), &l3 = c.spots(3);
    for (int k3 = 0; k3 < l3.count; ++k3)
        for (int k2 = 0; k2 < l2.count; ++k2)
            for (int k1 = 0; k1 < l1.count; ++k1) {
                const int key = kSpotKey[static_cast<std::size_t>(l1.spot[static_cast<std::size_t>(k1)])] +
                                kSpotKey[static_cast<std::size_t>(l2.spot[static_cast<std::size_t>(k2)])] +
                                kSpotKey[static_cast<std::size_t>(l3.spot[static_cast<std::size_t>(k3)])];
                const auto number =
                    static_cast<std::size_t>(kFrontMultisetTable.numberOf[static_cast<std::size_t>(key)]);
                if (seen[number]) continue;
                seen[number] = true;
                // A group whose own counts break a limit breaks it in every pair: it is left out.
                if (kFrontMultisetTable.withinLimits[number])
                    o.Order[static_cast<std::size_t>(o.Groups++)] = static_cast<signed char>(number);
            }
    return o;
}

// Works out, before any dice, what drawing one combination that passes (with the puck holder's
// rules when `holder`) reads: each combination weighs its chance times the chance that the rules
// let it through. The rules read only the summed counts, so the forwards' 125 combinations are
// first gathered by their counts (at most 35 groups, taken in the order they first turn up) and
// the rest (defence and the extra attacker, at most 8) likewise; the pairs of groups are then
// weighed. The holder's own rule is carried by his position's chances. Combinations and groups
// without a chance add nothing to any running total, so they are left out of the sums and the
// draws, which then pick exactly what a full scan would.
void preparePassing(ParticipantState& ps, const SetUpChances& c, int chosen, const ShapeRules& r, bool holder,
                    ZonePassingTable& t) {
    constexpr std::size_t kBack = ZonePassingTable::kBacks;
    // Each position's chance by spot (0 where it has none), the holder's own rule folded in.
    auto& chance = t.Chance;
    chance = c.bySpot;
    if (holder && chosen >= 1 && chosen <= kOnIcePositions)
        for (int spot = 0; spot <= kOut; ++spot)
            chance[static_cast<std::size_t>(chosen)][static_cast<std::size_t>(spot)] *=
                holderSpotPasses(spot, chosen, r) ? 1.0 : 0.0;

    // Forwards: the chance of each multiset, its combinations added in the order of drawing up.
    // Spots in a list come in rising order, so that order is position 3's spot slowest.
    std::array<std::array<int, 5>, 4> live{};  // the spots of each forward with a chance
    std::array<std::size_t, 4> lives{};
    for (int p = 1; p <= 3; ++p) {
        const auto pp = static_cast<std::size_t>(p);
        const SpotList& l = c.spots(p);
        for (int k = 0; k < l.count; ++k) {
            const int spot = l.spot[static_cast<std::size_t>(k)];
            if (chance[pp][static_cast<std::size_t>(spot)] > 0) live[pp][lives[pp]++] = spot;
        }
    }
    std::array<double, 25> chance12;
    std::array<int, 25> key12;
    std::size_t pairs12 = 0;
    for (std::size_t k2 = 0; k2 < lives[2]; ++k2)
        for (std::size_t k1 = 0; k1 < lives[1]; ++k1, ++pairs12) {
            const auto s1 = static_cast<std::size_t>(live[1][k1]), s2 = static_cast<std::size_t>(live[2][k2]);
            chance12[pairs12] = chance[1][s1] * chance[2][s2];
            key12[pairs12] = kSpotKey[s1] + kSpotKey[s2];
        }
    auto& frontChance = t.FrontChance;
    frontChance = {};
    for (std::size_t k3 = 0; k3 < lives[3]; ++k3) {
        const auto s3 = static_cast<std::size_t>(live[3][k3]);
        const int key3 = kSpotKey[s3];
        const double chance3 = chance[3][s3];
        for (std::size_t j = 0; j < pairs12; ++j)
            frontChance[static_cast<std::size_t>(
                kFrontMultisetTable.numberOf[static_cast<std::size_t>(key12[j] + key3)])] +=
                chance12[j] * chance3;
    }

    // Defence and the extra attacker's position, position 4 turning fastest.
    const SpotList &l4 = c.spots(4), &l5 = c.spots(5), &l6 = c.spots(6);
    auto& backChance = t.BackChance;
    auto& backCode = t.BackCode;
    auto& backSpots = t.BackSpots;
    auto& backGroupCode = t.BackGroupCode;
    auto& backGroupChance = t.BackGroupChance;
    std::size_t backGroups = 0, back = 0;
    for (int k6 = 0; k6 < l6.count; ++k6)
        for (int k5 = 0; k5 < l5.count; ++k5)
            for (int k4 = 0; k4 < l4.count && back < kBack; ++k4, ++back) {
                const int s4 = l4.spot[static_cast<std::size_t>(k4)],
                          s5 = l5.spot[static_cast<std::size_t>(k5)],
                          s6 = l6.spot[static_cast<std::size_t>(k6)];
                const double w = chance[4][static_cast<std::size_t>(s4)] *
                                 chance[5][static_cast<std::size_t>(s5)] *
                                 chance[6][static_cast<std::size_t>(s6)];
                const int sum =
                    countCode(4, s4, c.last) + countCode(5, s5, c.last) + countCode(6, s6, c.last);
                backChance[back] = w;
                backCode[back] = sum;
                backSpots[back] = {s4, s5, s6};
                std::size_t g = 0;
                while (g < backGroups && backGroupCode[g] != sum) ++g;
                if (g == backGroups) {
                    backGroupCode[g] = sum;
                    backGroupChance[g] = 0;
                    ++backGroups;
                }
                backGroupChance[g] += w;
            }
    t.Backs = static_cast<int>(back);

    // The pairs of groups with a weight, in the order front group, then back group. A back group
    // whose own counts break a limit breaks it in every pair and is passed over.
    const ZoneGroupOrder& order = frontOrder(ps, c);
    const auto& passChance = kPassTable[static_cast<std::size_t>(passRuleSet(r, holder))];
    std::array<int, kBack> backOver{}, backPlace{};
    std::array<std::size_t, kBack> backLive{};
    std::size_t backLives = 0;
    for (std::size_t b = 0; b < backGroups; ++b) {
        const int over = backGroupCode[b] + kCountOverLimit;
        if ((over & kCountTopBits) != 0 || !(backGroupChance[b] > 0)) continue;
        backOver[backLives] = over;
        backPlace[backLives] = passPlace(backGroupCode[b]);
        backLive[backLives++] = b;
    }
    std::size_t pairs = 0;
    double sum = 0;
    for (int rank = 0; rank < order.Groups; ++rank) {
        const auto f = static_cast<std::size_t>(order.Order[static_cast<std::size_t>(rank)]);
        const double fChance = frontChance[f];
        if (!(fChance > 0)) continue;
        const int fCode = kFrontMultisetTable.code[f];
        const int fPlace = kFrontMultisetTable.place[f];
        for (std::size_t i = 0; i < backLives; ++i) {
            if (((fCode + backOver[i]) & kCountTopBits) != 0) continue;
            const double weight = fChance * backGroupChance[backLive[i]] *
                                  passChance[static_cast<std::size_t>(fPlace + backPlace[i])];
            sum += weight;
            t.PairWeight[pairs] = weight;
            t.PairFront[pairs] = static_cast<unsigned char>(f);
            t.PairBack[pairs] = static_cast<unsigned char>(backLive[i]);
            ++pairs;
        }
    }
    t.Pairs = static_cast<int>(pairs);
    t.Sum = sum;
}

// The worked-out draw for these chances and rules: a kept one when it was worked out for exactly
// these (the chances compared bit for bit), else one worked out now in the place of the oldest.
const ZonePassingTable& passingTable(ParticipantState& ps, const SetUpChances& c, int chosen,
                                     const ShapeRules& r, bool holder) {
    for (const ZonePassingTable& t : ps.ZonePassingTables)
        if (t.Used && t.Chosen == chosen && t.Last == c.last && t.Holder == holder &&
            t.OffenseZone == r.offenseZone && t.Shooter == r.shooter && t.System == r.system &&
            t.Listed == c.listed && std::memcmp(t.BySpot.data(), c.bySpot.data(), sizeof t.BySpot) == 0)
            return t;
    ZonePassingTable& t = ps.ZonePassingTables[static_cast<std::size_t>(ps.ZonePassingTableNext)];
    ps.ZonePassingTableNext = (ps.ZonePassingTableNext + 1) % static_cast<int>(ps.ZonePassingTables.size());
    t.Used = true;
    t.BySpot = c.bySpot;
    t.Listed = c.listed;
    t.Last = c.last;
    t.Chosen = chosen;
    t.Holder = holder;
    t.OffenseZone = r.offenseZone;
    t.Shooter = r.shooter;
    t.System = r.system;
    preparePassing(ps, c, chosen, r, holder, t);
    return t;
}

// Draws one combination that passes by its weight: a pair of groups, then a combination inside
// each by its chance. Returns false when nothing passes.
bool drawPassing(core::Dice& dice, ParticipantState& ps, const SetUpChances& c, int chosen,
                 const ShapeRules& r, bool holder, Spots& out, double* total) {
    const ZonePassingTable& t = passingTable(ps, c, chosen, r, holder);
    const auto& chance = t.Chance;
    const double sum = t.Sum;
    const auto pairs = static_cast<std::size_t>(t.Pairs);
    if (total != nullptr) *total = sum;
    if (sum <= 0 || pairs == 0) return false;

    // The first whose running total passes the drawn target, or the last one with a chance when
    // rounding leaves it short.
    std::size_t pair = 0;
    {
        const double target = fineFraction(dice) * sum;
        double run = 0;
        for (std::size_t i = 0; i < pairs; ++i) {
            if (!(t.PairWeight[i] > 0)) continue;  // a weight lost to underflow
            run += t.PairWeight[i];
            pair = i;
            if (target < run) break;
        }
    }
    const std::size_t fg = t.PairFront[pair], bg = t.PairBack[pair];
    out = Spots{};
    for (int p = 1; p <= 3; ++p) out[static_cast<std::size_t>(p)] = c.spots(p).spot[0];
    {
        const double target = fineFraction(dice) * t.FrontChance[fg];
        double run = 0;
        for (int m = 0; m < kFrontMultisetTable.memberCount[fg]; ++m) {
            const auto& f = kFrontMultisetTable.members[fg][static_cast<std::size_t>(m)];
            const double w = chance[1][static_cast<std::size_t>(f[0])] *
                             chance[2][static_cast<std::size_t>(f[1])] *
                             chance[3][static_cast<std::size_t>(f[2])];
            if (!(w > 0)) continue;
            run += w;
            out[1] = f[0];
            out[2] = f[1];
            out[3] = f[2];
            if (target < run) break;
        }
    }
    std::size_t bi = 0;
    {
        const int bCode = t.BackGroupCode[bg];
        const double target = fineFraction(dice) * t.BackGroupChance[bg];
        double run = 0;
        const auto back = static_cast<std::size_t>(t.Backs);
        for (std::size_t i = 0; i < back; ++i) {
            if (t.BackCode[i] != bCode || t.BackChance[i] <= 0) continue;
            run += t.BackChance[i];
            bi = i;
            if (target < run) break;
        }
    }
    for (int p = 4; p <= 6; ++p)
        out[static_cast<std::size_t>(p)] = t.BackSpots[bi][static_cast<std::size_t>(p - 4)];
    return true;
}

// Draws a combination by the chosen weights; false when every weight is 0.
bool drawWeighted(core::Dice& dice, ParticipantState& ps, const SetUpChances& c, int chosen,
                  const ShapeRules& r, Weigh how, Spots& out, double* total) {
    if (how == Weigh::Accepted || how == Weigh::ShapeAccepted)
        return drawPassing(dice, ps, c, chosen, r, how == Weigh::Accepted, out, total);
    std::array<double, kMaxCombinations> weight;
    const int combinations = combinationsOf(c);
    const int n = combinations < kMaxCombinations ? combinations : kMaxCombinations;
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
        const bool any =
            drawWeighted(dice, g.participants, first, 0, rules, Weigh::ShapeAccepted, shape, &passChance);
        if (!any || allAttemptsFail(dice, passChance)) {
            drawWeighted(dice, g.participants, first, 0, rules, Weigh::ShapeRejected, spots, nullptr);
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
    const bool any =
        drawWeighted(dice, g.participants, c, g.ice.ChosenSlot, rules, Weigh::Accepted, spots, &passChance);
    if (!any || allAttemptsFail(dice, passChance))
        drawWeighted(dice, g.participants, c, g.ice.ChosenSlot, rules, Weigh::RejectedFinal, spots, nullptr);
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

// What the chance stars read, taken now so that working them out later gives what it would
// have given now: a pass may cap an assist rate, a stick may break, the spots are repaired.
void takeStarSetUp(Game& g, int unitPowerPlayGoals, bool steering, int last) {
    const int A = g.flow.PuckSide, D = g.flow.DefendingSide;
    ChanceStarSetUp& s = g.participants.StarSetUp;
    s.Pending = true;
    s.Last = last;
    s.SkaterEdge = g.ice.SkatersOnIce[A] - g.ice.SkatersOnIce[D];
    s.UnitPowerPlayGoals = unitPowerPlayGoals;
    for (int dp = 1; dp <= 5; ++dp) {
        const int defender = slotAt(g, D, dp);
        s.DefenderRatings[static_cast<std::size_t>(dp)] =
            defender == 0 ? -1 : player(g, D, defender).DefenseRating;
    }
    const bool offense = StartsWith(g.flow.PlaySituation, WordHead::Offense);
    for (int pos = 1; pos <= last; ++pos) {
        ChanceStarAttacker& a = s.Attackers[static_cast<std::size_t>(pos)];
        const int slot = slotAt(g, A, pos);
        a.Spot = spotAt(g, pos);
        // Without a stick, or behind the net or screening, a player has no chance to rate.
        a.Rated = !noStick(g, A, slot) && a.Spot != kBehind && a.Spot != kScreen;
        if (!a.Rated) continue;
        const core::PlayerRecord& p = player(g, A, slot);
        a.Shots = rate(g.Sides.ShotsPer60, 1, A, slot);
        a.ReplayShots = rate(g.Sides.ShotsPer60, 2, A, slot);
        a.Assists = rate(g.Sides.AssistsPer60, 1, A, slot);
        a.PowerPlayGoals = p.Stats[0].PowerPlayGoals;
        a.BaseYear = p.BaseYear;
        a.RealShotsOnGoal = p.Stats[0].ShotsOnGoal;
        a.PlaysDefense = p.PlaysDefense == 1;
        a.ShotSteering = p.ShotAggressiveness == 3 && steering && slot != 0 &&
                         p.Stats[0].GamesPlayed * rate(g.Sides.IceMinutesPerGame, 1, A, slot) > 0 &&
                         a.Shots > 0 && a.ReplayShots > 0;
        a.JustPassed = offense && slot != 0 && slot == g.marks.PasserSlots[0];
    }
}

// The stars of one position of the set-up. Each fraction or die is drawn only where its test
// depends on it (drawnTest).
int chanceStars(core::Dice& dice, const ChanceStarSetUp& s, int pos) {
    const ChanceStarAttacker& a = s.Attackers[static_cast<std::size_t>(pos)];
    if (!a.Rated) return 0;
    const double shots = a.Shots, shots2 = a.ReplayShots;
    const int ppg = a.PowerPlayGoals, spot = a.Spot, edge = s.SkaterEdge;
    const bool powerPlay = edge > 0;

    double q = 0.7 * shots + a.Assists + 1.8;
    if (dice.RollDie(3) == 1) q = kAverageChance;
    if (dice.RollDie(2) == 1 && drawnTest(dice, [&](float r) { return 5 * r + 7 < shots; })) q *= 0.7;
    double S = q / kAverageChance * (dice.Fraction() + 1.6);
    if (pos == 4 || pos == 5) {
        S *= 0.9;
        if (powerPlay) {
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
        if (dice.RollDie(3) == 1 && drawnTest(dice, [&](float r) { return 4 * r + 8 <= shots; }) &&
            (s.UnitPowerPlayGoals == 0 || drawnDieTest(dice, 3, [&](int d) { return ppg >= d; })))
            S += 1;
        if (powerPlay) {
            if (drawnDieTest(dice, 10, [&](int d) { return ppg >= d; })) S *= 1 + dice.Fraction();
            if (drawnDieTest(dice, 5, [&](int d) { return s.UnitPowerPlayGoals >= d; }) &&
                drawnDieTest(dice, 3, [&](int d) { return ppg < d; }))
                S *= dice.Fraction();
            if (!a.PlaysDefense && drawnDieTest(dice, 7, [&](int d) { return ppg >= d; }))
                S *= 1 + dice.Fraction();
        }
    }
    for (int dp = 1; dp <= 5; ++dp) {
        const int rating = s.DefenderRatings[static_cast<std::size_t>(dp)];
        if (rating < 0 || dice.RollDie(10) != 1) continue;
        if (drawnDieTest(dice, 50, [&](int d) { return rating >= 50 + d; })) S *= 0.8;
        if (drawnDieTest(dice, 30, [&](int d) { return rating <= 20 + d; })) S *= 1.2;
    }
    if (a.ShotSteering && drawnDieTest(dice, 50, [&](int d) { return a.RealShotsOnGoal > 50 + d; })) {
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
    if (a.JustPassed && dice.RollDie(10) <= 8) {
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
    takeStarSetUp(g, unitPowerPlayGoals, steering, extra ? 6 : 5);
    g.marks.ZoneEntryCarrier = g.flow.PlaySituation == Word::OffenseZone ? g.ice.ActingSlot : 0;
    ctx.participants.SetSpotPhrases(ctx);
    if (noZoomTarget(g) && g.modes.FastMode == 0) ctx.participants.FillPlayCallList(ctx);
    ctx.participants.PickCoveringDefender(ctx);
}

void SettleChanceStars(GameContext& ctx) {
    ChanceStarSetUp& s = ctx.game.participants.StarSetUp;
    if (!s.Pending) return;
    s.Pending = false;
    for (int p = 1; p <= s.Last; ++p)
        ctx.game.participants.ChanceStars[static_cast<std::size_t>(p)] = chanceStars(ctx.dice, s, p);
}

void SetSpotPhrases(GameContext& ctx) {
    Game& g = ctx.game;
    core::Dice& dice = ctx.dice;
    const bool shooter = g.flow.PlaySituation == Word::OffenseShooter;
    const int chosen = g.ice.ChosenSlot;
    auto& spots = g.ice.SpotCodes;
    // The extra attacker's position stands at the point before any other is read; standing
    // there, it is never drawn again.
    spots[6] = kOut;
    for (int p = 1; p <= 5; ++p) {
        int& spot = spots[static_cast<std::size_t>(p)];
        if (spot == 0 || spot > 6 || (p == chosen && spot == kScreen)) spot = 3 + dice.RollDie(2);
        if (shooter && (spot == 0 || spot > 6 || (p == chosen && (spot == kBehind || spot == kScreen))))
            spot = 3 + dice.RollDie(2);
    }
}

}  // namespace engine
