/*
 * Spreads one 64-bit seed over the generator's four state words and draws weighted phrase variants
 * from it.
 */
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
}  // namespace

Dice::Dice() { SeedFromClock(); }

void Dice::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    for (auto& s : s_) s = splitmix(x);
}

void Dice::SeedFromClock() {
    Seed(static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

int Dice::RollPhraseVariant(int /*k*/) {
    int r = static_cast<int>(floorToInt(static_cast<double>(Fraction()) * 100 + 1));
    if (r <= 30) return 1;
    // A second draw picks evenly within a band of five: r = 90 sets base 5, and a fraction of 0.5
    // then gives floor(2.5 + 5 + 1) = 8.
    int base = r <= 80 ? 0 : r <= 97 ? 5 : r <= 99 ? 10 : 15;
    return static_cast<int>(floorToInt(static_cast<double>(Fraction()) * 5 + base + 1));
}

}  // namespace core
