#pragma once
// What the attackers' set-up in the offensive zone is drawn from (engine/participants/ZoneSpots.cpp):
// the spots, each position's chance of each, the shape rules a set-up must pass, and the puck
// holder's own rule; shared by the draw and its pass tables.
#include <array>

#include "engine/participants/Participants.h"
#include "engine/participants/PickerSupport.h"

namespace engine::participants {

enum Spot { kBehind = 1, kScreen = 2, kIn = 3, kMid = 4, kOut = 5 };

// The chance of each spot 0..5 at one position in one attempt.
using SpotOdds = std::array<double, 6>;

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

inline constexpr std::array<SpotList, 64> kSpotLists = makeSpotLists();

struct SetUpChances {
    // Each position's chance by spot, 0 for a spot it cannot take, and those it can as bits.
    std::array<SpotOdds, kOnIcePositions + 1> bySpot{};
    std::array<int, kOnIcePositions + 1> listed{};
    int last = 5;  // the last position counted by the shape rules

    const SpotList& spots(int p) const {
        return kSpotLists[static_cast<std::size_t>(listed[static_cast<std::size_t>(p)])];
    }
};

struct ShapeRules {
    bool offenseZone = false;
    bool shooter = false;
    int system = 0;  // the offensive system's extra rules; 0 when they do not apply
};

using Spots = std::array<int, kOnIcePositions + 1>;

// Whether the puck holder's own rules let him stand at `spot`.
inline bool holderSpotPasses(int spot, int chosen, const ShapeRules& r) {
    if (spot == kScreen) return false;
    if (!r.shooter && spot == kIn) return false;
    return r.shooter || chosen > 3 || spot != kMid;
}

}  // namespace engine::participants
