#pragma once
// The pass tables of the attackers' set-up (engine/participants/ZoneSpotShapes.h): the counts of a
// combination's spots packed in one number, the chance the shape rules let each count through,
// and the forwards' combinations gathered by their counts; all worked out at compile time. Then
// the passing draw worked out for given chances (engine/participants/ZonePassTables.cpp).
#include <array>
#include <cstddef>

#include "engine/game/GameContext.h"
#include "engine/participants/ZoneSpotShapes.h"

namespace engine::participants {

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
inline constexpr int kCountOverLimit = (7 - 2) << kBehindBits | (7 - 2) << kScreenBits | (7 - 2) << kInBits |
                                       (7 - 3) << kMidBits | (7 - 3) << kOutBits |
                                       (7 - 1) << kDefenceMidBits | (7 - 1) << kForwardOutBits;

inline constexpr int kCountTopBits = 0x8888888;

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
inline constexpr int kPassPlaces = 3 * 3 * 4 * 2, kPassRuleSets = 2 * 4;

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

inline constexpr PassTable kPassTable = makePassTable();

// The forwards' combinations gathered by their counts: three forwards' spots as a multiset of
// the spot codes 0..5. A multiset's key adds two bits per forward at codes 0..4 (Out adds
// nothing: three forwards fix its count), and every multiset has a number of its own.
inline constexpr std::array<int, 6> kSpotKey = {1, 1 << 2, 1 << 4, 1 << 6, 1 << 8, 0};

inline constexpr std::size_t kFrontKeys = 1 << 10, kFrontMultisets = 56, kMaxMembers = 6;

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

inline constexpr FrontMultisets kFrontMultisetTable = makeFrontMultisets();

// The worked-out draw for these chances and rules: a kept one when it was worked out for exactly
// these (the chances compared bit for bit), else one worked out now in the place of the oldest.
const ZonePassingTable& passingTable(ParticipantState& ps, const SetUpChances& c, int chosen,
                                     const ShapeRules& r, bool holder);

}  // namespace engine::participants
