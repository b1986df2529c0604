#include "core/records/RulesRecord.h"

namespace core {

void RulesRecord::setMarker(std::size_t offset, std::uint8_t value) {
    // A record built in memory has no image yet; give it one so the marker is kept.
    if (raw.size() < kLength) raw.resize(kLength, 0);
    if (offset < raw.size()) raw[offset] = value;
}

}  // namespace core
