#pragma once
// Small helpers the computer general manager's routines share: the side's slot range and the
// players' forward flags.
#include <cstddef>

#include "core/teamload/TeamLoad.h"

namespace core::gm {

constexpr int kFirstSlot = 1;
constexpr int kLastSlot = kSideSlots;

inline bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

inline bool playsAnyForward(const PlayerRecord& p) {
    return p.PlaysLeftWing == 1 || p.PlaysCenter == 1 || p.PlaysRightWing == 1;
}
// "No forward flag": all three forward bytes 0 (some editors store other non-zero values).
inline bool noForwardFlag(const PlayerRecord& p) {
    return p.PlaysLeftWing == 0 && p.PlaysCenter == 0 && p.PlaysRightWing == 0;
}

}  // namespace core::gm
