#include "core/records/SetupRecord.h"

#include <algorithm>

#include "platform/RecordCodec.h"

namespace core {

void SetupRecord::setByteAt(std::size_t offset, std::uint8_t value) {
    // A record built in memory has no image yet; give it one so the byte is kept.
    if (raw.size() < kLength) raw.resize(kLength, 0);
    if (offset < raw.size()) raw[offset] = value;
}

void SetupRecord::clearBytes(std::size_t offset, std::size_t count) {
    if (raw.size() < kLength) raw.resize(kLength, 0);
    if (offset >= raw.size()) return;
    const std::size_t end = std::min(raw.size(), offset + count);
    std::fill(raw.begin() + static_cast<std::ptrdiff_t>(offset),
              raw.begin() + static_cast<std::ptrdiff_t>(end), 0);
}

void SetupRecord::syncRaw() {
    if (raw.size() < kLength) raw.resize(kLength, 0);
    platform::Packer pk(raw.data());
    mapFields(pk, *this);
}

}  // namespace core
