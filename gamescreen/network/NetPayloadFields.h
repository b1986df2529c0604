#pragma once
// The fixed-offset field writer and reader the network messages' payload records share, with the
// slot sizes and the range checks of their decoders. Only the payload files include it.
#include <cstddef>
#include <string>

#include "gamescreen/network/NetPayloads.h"

namespace gamescreen::netfields {

inline constexpr std::size_t kGameDataSlot = 13000;
inline constexpr std::size_t kPlayCallSlot = 5000;
inline constexpr std::size_t kPlayBoxSlot = 15300;
inline constexpr std::size_t kUpdateSlot = 22000;
inline constexpr std::size_t kPlayByPlaySlot = 26600;
inline constexpr int kLastTeam = 288;
inline constexpr int kSlots = core::kSideSlots;  // 50

// Writes at fixed offsets into a zero-filled slot.
struct Writer {
    platform::Bytes bytes;
    explicit Writer(std::size_t size) : bytes(size, 0) {}
    void byte(std::size_t off, long long v) { bytes[off] = ToByte(v); }
    void integer(std::size_t off, long long v) { platform::putI16(bytes.data(), off, ToInteger(v)); }
    void longValue(std::size_t off, std::int32_t v) { platform::putI32(bytes.data(), off, v); }
    void single(std::size_t off, float v) { platform::putF32(bytes.data(), off, v); }
    void dbl(std::size_t off, double v) { platform::putF64(bytes.data(), off, v); }
    void text(std::size_t off, std::size_t width, const std::string& v) {
        platform::putText(bytes.data(), off, width, v);
    }
    // 2 x 50 per player: side 1 slots 1..50, then side 2.
    template <class T>
    void perPlayerBytes(std::size_t off, const PerSlot<T>& a) {
        for (int s = 1; s <= 2; ++s)
            for (int k = 1; k <= kSlots; ++k) byte(off + ((s - 1) * kSlots + k - 1), a[s][k]);
    }
    template <class T>
    void perPlayerIntegers(std::size_t off, const PerSlot<T>& a) {
        for (int s = 1; s <= 2; ++s)
            for (int k = 1; k <= kSlots; ++k) integer(off + 2 * ((s - 1) * kSlots + k - 1), a[s][k]);
    }
};

// Reads at fixed offsets; a slot too short reads as zeros (the decoders check the size first).
struct Reader {
    const platform::Bytes& bytes;
    int byte(std::size_t off) const { return bytes[off]; }
    int integer(std::size_t off) const { return platform::getI16(bytes.data(), off); }
    std::int32_t longValue(std::size_t off) const { return platform::getI32(bytes.data(), off); }
    float single(std::size_t off) const { return platform::getF32(bytes.data(), off); }
    double dbl(std::size_t off) const { return platform::getF64(bytes.data(), off); }
    std::string text(std::size_t off, std::size_t width) const {
        return platform::getText(bytes.data(), off, width);
    }
    // Untrimmed: leading and trailing blanks kept (list items and summaries keep their width).
    std::string raw(std::size_t off, std::size_t width) const {
        return std::string(reinterpret_cast<const char*>(bytes.data() + off), width);
    }
    template <class T>
    void perPlayerBytes(std::size_t off, PerSlot<T>& a) const {
        for (int s = 1; s <= 2; ++s)
            for (int k = 1; k <= kSlots; ++k)
                a[s][k] = static_cast<T>(byte(off + ((s - 1) * kSlots + k - 1)));
    }
    template <class T>
    void perPlayerIntegers(std::size_t off, PerSlot<T>& a) const {
        for (int s = 1; s <= 2; ++s)
            for (int k = 1; k <= kSlots; ++k)
                a[s][k] = static_cast<T>(integer(off + 2 * ((s - 1) * kSlots + k - 1)));
    }
};

inline bool validSide(int side) { return side == 1 || side == 2; }
inline bool validSlot(int slot) { return slot >= 0 && slot <= kSlots; }

inline bool sizeOk(const platform::Bytes& slot, std::size_t size, const char* kind, std::string& error) {
    if (slot.size() >= size) return true;
    error = std::string(kind) + " is shorter than its record";
    return false;
}

template <class Table>
bool slotsOk(const Table& positions, std::string& error, const char* what) {
    for (int s = 1; s <= 2; ++s)
        for (int p = 1; p <= 6; ++p)
            if (!validSlot(positions[s][p])) {
                error =
                    std::string(what) + ": roster slot " + std::to_string(positions[s][p]) + " out of range";
                return false;
            }
    return true;
}

}  // namespace gamescreen::netfields
