#pragma once
// Window layouts and grid sizes are given in twips; screens count pixels (15 twips at 96 dpi).
#include <cmath>

namespace platform::qt {

constexpr int kTwipsPerPixel = 15;

inline int twipsToPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace platform::qt
