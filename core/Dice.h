#pragma once
// The one random source of the program. Every random decision goes through it, so a test
// (or a replayed game) can fix the whole sequence with a seed.
#include <cstdint>

namespace core {

class Dice {
public:
    // Seeded from the clock: two runs give different sequences.
    Dice();
    explicit Dice(std::uint64_t seed) { Seed(seed); }

    void Seed(std::uint64_t seed);
    void SeedFromClock();

    // A uniform fraction u with 0 <= u < 1: 24 random bits as a single-precision fraction.
    float Fraction();

    // A fair die: floor(u * n) + 1, so 1..n for n >= 1 and never n + 1; 1 for n = 0.
    int RollDie(int n) { return static_cast<int>(floorToInt(static_cast<double>(Fraction()) * n)) + 1; }

    // A phrase variant 1..20 weighted toward the low numbers: 1 with 40 %, 2..5 with 10 %
    // each, 6..10 3.4 %, 11..15 0.4 %, 16..20 0.2 % each. The argument plays no part.
    int RollPhraseVariant(int k = 20);

private:
    static long long floorToInt(double x) {
        long long t = static_cast<long long>(x);
        return (static_cast<double>(t) > x) ? t - 1 : t;
    }
    std::uint64_t next();
    std::uint64_t s_[4] = {};
};

}  // namespace core
