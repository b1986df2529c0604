#pragma once
// Where two images of a file differ, as the folder journal writes a change: the changed runs, near
// ones joined, and the checksum each of its steps carries.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Bytes.h"

namespace platform {

// The byte ranges where two images differ, near ranges joined, and the part of the longer image
// past the shorter one.
std::vector<std::pair<std::uint64_t, std::uint64_t>> ChangedRanges(const Bytes& before, const Bytes& after);
std::vector<std::pair<std::uint64_t, std::uint64_t>> ChangedRanges(const std::uint8_t* before,
                                                                   std::size_t beforeSize,
                                                                   const std::uint8_t* after,
                                                                   std::size_t afterSize);

// ChangedRanges of two images of one length, looking only inside `spans` ([begin, end) each,
// in any order, overlapping or not): the same ranges when every byte that differs lies in one of
// them. A store that knows where it wrote need not walk a whole file for a few records.
std::vector<std::pair<std::uint64_t, std::uint64_t>> ChangedRangesWithin(
    const Bytes& before, const Bytes& after, std::vector<std::pair<std::uint64_t, std::uint64_t>> spans);

// The changed ranges of two runs of `size` bytes that stand at `at` in their files, added to
// `ranges` (sorted, ending before `at`) as one walk over the whole images adds them: a run closer
// than the join gap to the last range joins it. A store that keeps the old bytes of the spans it
// changed walks those alone.
void AddChangedRanges(const std::uint8_t* before, const std::uint8_t* after, std::size_t size,
                      std::uint64_t at, std::vector<std::pair<std::uint64_t, std::uint64_t>>& ranges);
// The bytes [from, to) a file grew by, added to `ranges` (sorted, ending at `from` or before) as a
// changed range, joined to the last one as above.
void AddGrownRange(std::uint64_t from, std::uint64_t to,
                   std::vector<std::pair<std::uint64_t, std::uint64_t>>& ranges);

// CRC-32 (the one of zip files) of a run of bytes.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);

}  // namespace platform
