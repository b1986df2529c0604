#pragma once
// The one random source of the program. Every random decision goes through it, so a test
// (or a replayed game) can fix the whole sequence with a seed.
#include <array>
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
    // Inline with the generator below: every play of every autoplayed game draws dozens. Forced
    // inline: in the engine's large sources the compiler's growth limits otherwise leave an
    // out-of-line copy that the biggest play routines call thousands of times a game, each call
    // spilling the caller's floating-point registers. Inlining changes no result: the product
    // below is exact (a 24-bit integer times a power of two), so no contraction with the
    // caller's arithmetic can round it differently.
    [[gnu::always_inline]] float Fraction() {
        // 24 bits fit a float's mantissa exactly, so u is never rounded up to 1.
        return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f);
    }

    // A fair die: floor(u * n) + 1, so 1..n for n >= 1 and never n + 1; 1 for n = 0.
    [[gnu::always_inline]] int RollDie(int n) {
        return static_cast<int>(floorToInt(static_cast<double>(Fraction()) * n)) + 1;
    }

    // A phrase variant 1..20 weighted toward the low numbers: 1 with 40 %, 2..5 with 10 %
    // each, 6..10 3.4 %, 11..15 0.4 %, 16..20 0.2 % each. The argument plays no part.
    int RollPhraseVariant(int k = 20);

    // The generator's state: a game kept and taken up again draws on from where it stood.
    using State = std::array<std::uint64_t, 4>;
    State GetState() const { return {s_[0], s_[1], s_[2], s_[3]}; }
    void SetState(const State& s) {
        for (std::size_t i = 0; i < s.size(); ++i) s_[i] = s[i];
    }

    // Random numbers drawn since construction: what a benchmark weighs a game's dice by.
    std::uint64_t Draws() const { return draws_; }

private:
    [[gnu::always_inline]] static long long floorToInt(double x) {
        long long t = static_cast<long long>(x);
        return (static_cast<double>(t) > x) ? t - 1 : t;
    }
    [[gnu::always_inline]] static std::uint64_t rotl(std::uint64_t x, int k) {
        return (x << k) | (x >> (64 - k));
    }
    [[gnu::always_inline]] std::uint64_t next() {
        ++draws_;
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
    std::uint64_t s_[4] = {};
    std::uint64_t draws_ = 0;
};

}  // namespace core
