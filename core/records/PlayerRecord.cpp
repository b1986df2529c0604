/*
 * Converts a player between its 1500-byte slot and its named fields, both ways through
 * PlayerRecord::mapFields, with `raw` carrying the unnamed bytes.
 */
#include "core/records/PlayerRecord.h"

#include <algorithm>
#include <cstring>

namespace core {

void unpackPlayerInto(PlayerRecord& r, const std::uint8_t* bytes, std::size_t n) {
    n = std::min(n, PlayerRecord::kLength);
    r.raw.assign(bytes, bytes + n);
    r.raw.resize(PlayerRecord::kLength, 0);
    platform::Unpacker in(r.raw.data());
    PlayerRecord::mapFields(in, r);
}

void packPlayerInto(const PlayerRecord& r, std::uint8_t* slot) {
    std::size_t kept = std::min(r.raw.size(), PlayerRecord::kLength);
    if (kept > 0) std::memcpy(slot, r.raw.data(), kept);
    std::memset(slot + kept, 0, PlayerRecord::kLength - kept);
    platform::Packer out(slot);
    // Fields go in last, so their current values replace the older bytes from the image.
    PlayerRecord::mapFields(out, r);
}

}  // namespace core
