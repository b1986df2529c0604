#pragma once
// The small rules every default rating is made with (settings/DefaultRatings.h): how a text box
// reads as a number, how a value is rounded and stored within its range, a divisor that may not be
// 0, and the real statistics and positions of a player.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/records/PlayerRecord.h"
#include "platform/Numbers.h"

namespace settings::ratings {

inline double num(const std::string& text) { return platform::LeadingNumber(text); }

inline long long rounded(double x) { return platform::RoundHalfEven(x); }

// A rating is stored within its documented range, never wrapped into the byte.
inline std::uint8_t store(double x, long long lo = 0, long long hi = 255) {
    long long v = std::isfinite(x) ? rounded(x) : lo;
    return static_cast<std::uint8_t>(std::clamp(v, lo, hi));
}

inline std::uint8_t storeWhole(long long v, long long lo = 0, long long hi = 255) {
    return static_cast<std::uint8_t>(std::clamp(v, lo, hi));
}

// A divisor that would be 0 counts as 1 (and stays 1 in the workspace where the rules say so).
inline double& guarded(double& v) {
    if (v == 0) v = 1;
    return v;
}

inline const core::StatBlockRecord& real(const core::PlayerRecord& p) { return p.Stats[0]; }

inline bool isD(const core::PlayerRecord& p) { return p.PlaysDefense == 1; }

inline bool isG(const core::PlayerRecord& p) { return p.PlaysGoal == 1; }

}  // namespace settings::ratings
