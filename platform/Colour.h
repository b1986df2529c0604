#pragma once
// Colours as the records store them: a 24-bit value with red in the low byte (0x00BBGGRR).
#include <cstdint>

namespace platform {

using Colour = std::int32_t;

constexpr Colour Rgb(int red, int green, int blue) {
    return static_cast<Colour>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(Colour c) { return c & 0xFF; }
constexpr int GreenOf(Colour c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(Colour c) { return (c >> 16) & 0xFF; }

namespace colours {
constexpr Colour Black = Rgb(0, 0, 0);
constexpr Colour White = Rgb(255, 255, 255);
constexpr Colour ButtonFace = Rgb(240, 240, 240);
constexpr Colour DarkGrey = Rgb(128, 128, 128);
constexpr Colour LightGrey = Rgb(192, 192, 192);
}  // namespace colours

}  // namespace platform
