#include "platform/ChangedRanges.h"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace platform {

namespace {

// Two changed runs closer than this are written as one.
constexpr std::uint64_t kJoinGap = 32;

}  // namespace

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
    // zlib's CRC-32 is the same checksum, and the quickest at hand over the whole new files a
    // commit names. It takes a missing buffer as asking for its starting value, so nothing to add
    // is answered here.
    if (size == 0) return crc;
    return static_cast<std::uint32_t>(::crc32_z(crc, data, size));
}

std::vector<std::pair<std::uint64_t, std::uint64_t>> ChangedRanges(const Bytes& before, const Bytes& after) {
    return ChangedRanges(before.data(), before.size(), after.data(), after.size());
}

namespace {

using Ranges = std::vector<std::pair<std::uint64_t, std::uint64_t>>;

// The first byte at or after k and before limit where the images differ; limit when none.
std::size_t nextDifference(const std::uint8_t* b, const std::uint8_t* a, std::size_t k, std::size_t limit) {
    // Whole blocks first: most of a league file is unchanged.
    while (k + 64 <= limit) {
        std::uint64_t diff = 0;
        for (std::size_t w = 0; w < 64; w += 8) {
            std::uint64_t x, y;
            std::memcpy(&x, b + k + w, 8);
            std::memcpy(&y, a + k + w, 8);
            diff |= x ^ y;
        }
        if (diff != 0) break;
        k += 64;
    }
    for (; k + 8 <= limit; k += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, b + k, 8);
        std::memcpy(&y, a + k, 8);
        if (const std::uint64_t d = x ^ y; d != 0) {
            // The first differing byte of the word is the one at the lowest address.
            if constexpr (std::endian::native == std::endian::little)
                return k + static_cast<std::size_t>(std::countr_zero(d)) / 8;
            else
                return k + static_cast<std::size_t>(std::countl_zero(d)) / 8;
        }
    }
    for (; k < limit; ++k)
        if (b[k] != a[k]) return k;
    return limit;
}

// The changed runs of two runs of `size` bytes, `at` their place in the file, added to `ranges`
// with the same joining as one walk over the whole images: a run closer than the gap to the last
// one found joins it, so walks over separate spans give what one walk over their union gives when
// the bytes between the spans agree.
void addChangedRanges(const std::uint8_t* b, const std::uint8_t* a, std::size_t size, std::uint64_t at,
                      Ranges& ranges) {
    for (std::size_t i = nextDifference(b, a, 0, size); i < size; i = nextDifference(b, a, i, size)) {
        const std::size_t begin = i;
        std::size_t end = i + 1;
        // The run goes on while the next difference is closer than the gap to its end.
        for (;;) {
            const std::size_t limit = std::min<std::size_t>(size, end + kJoinGap);
            const std::size_t next = nextDifference(b, a, end, limit);
            if (next == limit) break;
            end = next + 1;
        }
        if (!ranges.empty() && at + begin - ranges.back().second < kJoinGap)
            ranges.back().second = at + end;
        else
            ranges.emplace_back(at + begin, at + end);
        i = end;
    }
}

}  // namespace

Ranges ChangedRanges(const std::uint8_t* b, std::size_t beforeSize, const std::uint8_t* a,
                     std::size_t afterSize) {
    Ranges ranges;
    const std::size_t common = std::min(beforeSize, afterSize);
    addChangedRanges(b, a, common, 0, ranges);
    AddGrownRange(common, afterSize, ranges);
    return ranges;
}

Ranges ChangedRangesWithin(const Bytes& before, const Bytes& after, Ranges spans) {
    const std::size_t size = std::min(before.size(), after.size());
    std::sort(spans.begin(), spans.end());
    Ranges ranges;
    std::uint64_t from = 0, to = 0;  // the union of the spans, overlapping and touching ones merged
    for (const auto& [b, e] : spans) {
        const std::uint64_t begin = std::min<std::uint64_t>(b, size), end = std::min<std::uint64_t>(e, size);
        if (begin >= end) continue;
        if (begin <= to && to > from) {
            to = std::max(to, end);
            continue;
        }
        if (to > from) addChangedRanges(before.data() + from, after.data() + from, to - from, from, ranges);
        from = begin;
        to = end;
    }
    if (to > from) addChangedRanges(before.data() + from, after.data() + from, to - from, from, ranges);
    return ranges;
}

void AddChangedRanges(const std::uint8_t* before, const std::uint8_t* after, std::size_t size,
                      std::uint64_t at, std::vector<std::pair<std::uint64_t, std::uint64_t>>& ranges) {
    addChangedRanges(before, after, size, at, ranges);
}

void AddGrownRange(std::uint64_t from, std::uint64_t to,
                   std::vector<std::pair<std::uint64_t, std::uint64_t>>& ranges) {
    if (from >= to) return;
    if (!ranges.empty() && from - ranges.back().second < kJoinGap)
        ranges.back().second = to;
    else
        ranges.emplace_back(from, to);
}

}  // namespace platform
