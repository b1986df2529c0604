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

// Whether every entry of the row is zero. The row's bytes are or-ed together a word at a time,
// inline: asked thousands of times a game of rows a few hundred bytes long, a library compare
// spends more on its call and set-up than on the bytes.
template <class T, std::size_t N>
bool RowIsClear(const std::array<T, N>& row) {
    static_assert(std::is_integral_v<T>, "a zero integer is all zero bytes");
    constexpr std::size_t kBytes = sizeof(T) * N, kWords = kBytes / sizeof(std::uint64_t);
    const auto* bytes = reinterpret_cast<const unsigned char*>(row.data());
    std::uint64_t any = 0;
    for (std::size_t w = 0; w < kWords; ++w) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + w * sizeof word, sizeof word);
        any |= word;
    }
    for (std::size_t b = kWords * sizeof(std::uint64_t); b < kBytes; ++b) any |= bytes[b];
    return any == 0;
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
