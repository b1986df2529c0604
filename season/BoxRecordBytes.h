#pragma once
// What the codecs of the stored game's records share: the byte helpers, the checks on indexes
// read from a file, and the packers that write a record in place into the one zeroed file image.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Text.h"
#include "season/BoxScoreFile.h"

namespace season::boxrecord {

inline std::size_t slotIndex(int side, int slot) {
    return static_cast<std::size_t>((side - 1) * core::kSideSlots + slot - 1);
}
inline std::uint8_t byteOf(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }
inline std::int16_t integerOf(int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); }
// A fixed text as stored, its trailing blanks removed (leading blanks are the layout's).
inline std::string storedText(const std::uint8_t* p, std::size_t off, std::size_t width) {
    return platform::TrimTrailingSpaces(std::string_view(reinterpret_cast<const char*>(p + off), width));
}
inline std::string oneLetter(const std::string& s, const char* fallback) {
    return s.empty() ? fallback : s.substr(0, 1);
}

// Sides, roster slots and on-ice positions read from a file index the engine's tables: a value
// out of range (a damaged or foreign file) reads as none.
inline int sideOrNone(int v) { return v <= 2 ? v : 0; }
inline int slotOrNone(int v) { return v <= core::kSideSlots ? v : 0; }
inline int positionOrNone(int v) { return v <= 6 ? v : 0; }

// Record 1, record 2, and record 3 (side 1) or 4 (side 2) at `p`, over kBoxRecordLength bytes
// that are zero.
void packGameRecordAt(std::uint8_t* p, const StoredGame& g);
void packEventRecordAt(std::uint8_t* p, const StoredGame& g);
void packTextRecordAt(std::uint8_t* p, const StoredGame& g, int side);

}  // namespace season::boxrecord
