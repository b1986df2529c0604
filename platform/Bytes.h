#pragma once
// Little-endian field codecs over a record's byte image.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

inline std::uint8_t getByte(const std::uint8_t* p, std::size_t off) { return p[off]; }
inline std::int16_t getI16(const std::uint8_t* p, std::size_t off) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[off] | (p[off + 1] << 8)));
}
inline std::int32_t getI32(const std::uint8_t* p, std::size_t off) {
    std::uint32_t v = std::uint32_t(p[off]) | (std::uint32_t(p[off + 1]) << 8) |
                      (std::uint32_t(p[off + 2]) << 16) | (std::uint32_t(p[off + 3]) << 24);
    return static_cast<std::int32_t>(v);
}
inline float getF32(const std::uint8_t* p, std::size_t off) {
    std::uint32_t v = static_cast<std::uint32_t>(getI32(p, off));
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}
inline double getF64(const std::uint8_t* p, std::size_t off) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[off + i];
    double d;
    std::memcpy(&d, &v, 8);
    return d;
}

inline void putByte(std::uint8_t* p, std::size_t off, std::uint8_t v) { p[off] = v; }
inline void putI16(std::uint8_t* p, std::size_t off, std::int16_t v) {
    auto u = static_cast<std::uint16_t>(v);
    p[off] = static_cast<std::uint8_t>(u & 0xff);
    p[off + 1] = static_cast<std::uint8_t>(u >> 8);
}
inline void putI32(std::uint8_t* p, std::size_t off, std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[off + i] = static_cast<std::uint8_t>(u >> (8 * i));
}
inline void putF32(std::uint8_t* p, std::size_t off, float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, 4);
    putI32(p, off, static_cast<std::int32_t>(u));
}
inline void putF64(std::uint8_t* p, std::size_t off, double d) {
    std::uint64_t u;
    std::memcpy(&u, &d, 8);
    for (int i = 0; i < 8; ++i) p[off + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

// Fixed-width text: stored left-aligned and space padded. Reading trims spaces on both
// sides and drops trailing zero bytes (a field never written holds zeros).
std::string getText(const std::uint8_t* p, std::size_t off, std::size_t width);
// The same text as a view of the stored bytes, for comparing without a copy.
std::string_view getTextView(const std::uint8_t* p, std::size_t off, std::size_t width);
// Writes the first `width` characters of v, padded with spaces.
void putText(std::uint8_t* p, std::size_t off, std::size_t width, const std::string& v);

}  // namespace platform
