#include "platform/Bytes.h"

namespace platform {

std::string getText(const std::uint8_t* p, std::size_t off, std::size_t width) {
    std::size_t end = width;
    while (end > 0 && (p[off + end - 1] == ' ' || p[off + end - 1] == 0)) --end;
    std::size_t begin = 0;
    while (begin < end && p[off + begin] == ' ') ++begin;
    return std::string(reinterpret_cast<const char*>(p + off + begin), end - begin);
}

void putText(std::uint8_t* p, std::size_t off, std::size_t width, const std::string& v) {
    std::size_t n = v.size() < width ? v.size() : width;
    std::memcpy(p + off, v.data(), n);
    std::memset(p + off + n, ' ', width - n);
}

}  // namespace platform
