#pragma once
// Reading a record's bytes in a test: a field at its offset, and where two images differ, so a
// failure names the offset rather than printing whole records.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Bytes.h"

namespace pelvane::test {

// The first byte at which two images differ; -1 when they are equal.
inline long FirstDifference(const platform::Bytes& a, const platform::Bytes& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<long>(i);
    return a.size() == b.size() ? -1 : static_cast<long>(n);
}

// Whether the images are equal outside [offset, offset + width).
inline bool SameElsewhere(const platform::Bytes& a, const platform::Bytes& b, std::size_t offset,
                          std::size_t width) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if ((i < offset || i >= offset + width) && a[i] != b[i]) return false;
    return true;
}

// A little-endian number of 1 (unsigned), 2 or 4 bytes (signed) at `offset`.
inline long long FieldAt(const platform::Bytes& b, std::size_t offset, int width) {
    if (width == 1) return b[offset];
    if (width == 2) return static_cast<std::int16_t>(b[offset] | b[offset + 1] << 8);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(b[offset]) | b[offset + 1] << 8 |
                                     b[offset + 2] << 16 | static_cast<std::uint32_t>(b[offset + 3]) << 24);
}

// The text of a fixed-width field.
inline std::string TextAt(const platform::Bytes& b, std::size_t offset, std::size_t width) {
    return std::string(b.begin() + static_cast<long>(offset), b.begin() + static_cast<long>(offset + width));
}

}  // namespace pelvane::test
