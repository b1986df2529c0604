#pragma once
// Quick looks at a side's per-slot table (one entry a roster slot). Most plays find nobody
// marked in the box tables, so one block compare against zeros answers them before any
// slot-by-slot test runs.
#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace engine {

// Whether every entry of the row is zero.
template <class T, std::size_t N>
bool RowIsClear(const std::array<T, N>& row) {
    static_assert(std::is_integral_v<T>, "a zero integer is all zero bytes");
    static constexpr std::array<T, N> kClear{};
    return std::memcmp(row.data(), kClear.data(), sizeof(T) * N) == 0;
}

}  // namespace engine
