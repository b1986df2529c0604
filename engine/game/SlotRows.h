#pragma once
// Quick looks at a side's per-slot table (one entry a roster slot). Most plays find nobody
// marked in the box tables, so one block compare against zeros answers them before any
// slot-by-slot test runs.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/teamload/GameSides.h"

namespace engine {

// A side's roster slots as bits of one word, bit n for slot n.
using SlotBits = std::uint64_t;
static_assert(core::kSideSlots < 64, "a side's slots fit one bit each in a word");
inline constexpr SlotBits kEverySlot = ((SlotBits{1} << core::kSideSlots) - 1) << 1;  // slots 1..50
constexpr SlotBits SlotBit(int slot) { return SlotBits{1} << slot; }

// Whether every entry of the row is zero.
template <class T, std::size_t N>
bool RowIsClear(const std::array<T, N>& row) {
    static_assert(std::is_integral_v<T>, "a zero integer is all zero bytes");
    static constexpr std::array<T, N> kClear{};
    return std::memcmp(row.data(), kClear.data(), sizeof(T) * N) == 0;
}

// Whether a row (its spare entries too) holds `value` anywhere. The usual case, nobody marked,
// is a row all zero: one block compare answers it.
template <class T, std::size_t N>
bool RowHolds(const std::array<T, N>& row, std::type_identity_t<T> value) {
    if (value != 0 && RowIsClear(row)) return false;
    int found = 0;
    for (const T v : row) found |= v == value;
    return found != 0;
}

}  // namespace engine
