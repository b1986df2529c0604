// The passing draw of the attackers' set-up, worked out for given chances and shape rules from
// the pass tables (engine/participants/ZonePassTables.h) and kept for the same chances.
#include "engine/participants/ZonePassTables.h"

#include <array>
#include <cstring>

#include "engine/game/GameContext.h"
#include "engine/participants/PickerSupport.h"
#include "platform/Text.h"

namespace engine::participants {

namespace {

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

}  // namespace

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

}  // namespace engine::participants
