#include "platform/Bytes.h"

#include <cstdint>
#include <cstring>

namespace platform {

std::string getText(const std::uint8_t* p, std::size_t off, std::size_t width) {
    return std::string(getTextView(p, off, width));
}

std::string_view getTextView(const std::uint8_t* p, std::size_t off, std::size_t width) {
    // Wide fields are mostly padding: the padding is skipped eight bytes at a time, a byte being
    // padding when it is a space or a zero (only the space bit may be set).
    constexpr std::uint64_t kSpaceBits = 0x2020202020202020ULL;
    std::size_t end = width;
    while (end >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p + off + end - 8, 8);
        if ((word & ~kSpaceBits) != 0) break;
        end -= 8;
    }
    while (end > 0 && (p[off + end - 1] == ' ' || p[off + end - 1] == 0)) --end;
    std::size_t begin = 0;
    while (begin < end && p[off + begin] == ' ') ++begin;
    return std::string_view(reinterpret_cast<const char*>(p + off + begin), end - begin);
}

void putText(std::uint8_t* p, std::size_t off, std::size_t width, const std::string& v) {
    std::size_t n = v.size() < width ? v.size() : width;
    std::memcpy(p + off, v.data(), n);
    std::memset(p + off + n, ' ', width - n);
}

}  // namespace platform
