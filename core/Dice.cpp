#include "core/Dice.h"

#include <chrono>

namespace core {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
inline std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

Dice::Dice() { SeedFromClock(); }

void Dice::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    for (auto& s : s_) s = splitmix(x);
}

void Dice::SeedFromClock() {
    Seed(static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

std::uint64_t Dice::next() {
    // xoshiro256**: fast, small state, good equidistribution of the high bits we use.
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

float Dice::Fraction() {
    // 24 bits fit a float's mantissa exactly, so u is never rounded up to 1.
    return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f);
}

int Dice::RollPhraseVariant(int /*k*/) {
    int r = static_cast<int>(floorToInt(static_cast<double>(Fraction()) * 100 + 1));
    if (r <= 30) return 1;
    int base = r <= 80 ? 0 : r <= 97 ? 5 : r <= 99 ? 10 : 15;
    return static_cast<int>(floorToInt(static_cast<double>(Fraction()) * 5 + base + 1));
}

}  // namespace core
