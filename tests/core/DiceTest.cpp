#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "core/Dice.h"

using core::Dice;

TEST(Dice, RollDieStaysWithinItsFaces) {
    Dice dice(7);
    for (int n : {1, 2, 3, 10, 100, 32000}) {
        int lo = n, hi = 1;
        for (int i = 0; i < 200000; ++i) {
            int r = dice.RollDie(n);
            ASSERT_GE(r, 1);
            ASSERT_LE(r, n);
            lo = std::min(lo, r);
            hi = std::max(hi, r);
        }
        EXPECT_EQ(lo, 1) << n;
        if (n <= 100) {
            EXPECT_EQ(hi, n) << n;
        }
    }
    EXPECT_EQ(dice.RollDie(0), 1);
    EXPECT_EQ(dice.RollDie(1), 1);
}

TEST(Dice, RollDieIsFlatOverAMillionDraws) {
    Dice dice(12345);
    constexpr int kDraws = 1000000, kFaces = 20;
    std::array<int, kFaces + 1> counts{};
    for (int i = 0; i < kDraws; ++i) ++counts[dice.RollDie(kFaces)];
    // Chi-square with 19 degrees of freedom: 43.8 is the 0.1 % critical value.
    double expected = double(kDraws) / kFaces, chi2 = 0;
    for (int f = 1; f <= kFaces; ++f) chi2 += std::pow(counts[f] - expected, 2) / expected;
    EXPECT_LT(chi2, 43.8);
    int under20 = 0;
    for (int i = 0; i < 100000; ++i) under20 += dice.RollDie(100) <= 20;
    EXPECT_NEAR(under20 / 100000.0, 0.20, 0.005);
}

TEST(Dice, PhraseVariantsFollowTheirWeights) {
    Dice dice(99);
    constexpr int kDraws = 1000000;
    std::array<int, 21> counts{};
    for (int i = 0; i < kDraws; ++i) {
        int v = dice.RollPhraseVariant(20);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 20);
        ++counts[v];
    }
    auto share = [&](int a, int b) {
        int s = 0;
        for (int v = a; v <= b; ++v) s += counts[v];
        return double(s) / kDraws;
    };
    // Tolerances are about five standard errors at a million draws.
    EXPECT_NEAR(share(1, 1), 0.40, 0.003);
    for (int v = 2; v <= 5; ++v) EXPECT_NEAR(share(v, v), 0.10, 0.002) << v;
    EXPECT_NEAR(share(6, 10), 0.17, 0.002);
    EXPECT_NEAR(share(11, 15), 0.02, 0.001);
    EXPECT_NEAR(share(16, 20), 0.01, 0.0006);
}

TEST(Dice, SameSeedSameSequence) {
    Dice a(2026), b(2026), c(2027);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        int x = a.RollDie(1000);
        ASSERT_EQ(x, b.RollDie(1000));
        differs |= x != c.RollDie(1000);
    }
    EXPECT_TRUE(differs);
    for (int i = 0; i < 100000; ++i) ASSERT_LT(a.Fraction(), 1.0f);
}

// The count a benchmark reports: one per random number, whichever call draws it; a phrase
// variant takes one or two.
TEST(Dice, DrawsCountEveryRandomNumber) {
    Dice d(7);
    EXPECT_EQ(d.Draws(), 0u);
    d.Fraction();
    for (int i = 0; i < 1000; ++i) d.RollDie(6);
    EXPECT_EQ(d.Draws(), 1001u);
    for (int i = 0; i < 1000; ++i) {
        const std::uint64_t before = d.Draws();
        d.RollPhraseVariant();
        ASSERT_GE(d.Draws(), before + 1);
        ASSERT_LE(d.Draws(), before + 2);
    }
    EXPECT_GT(d.Draws(), 2001u + 500u);  // seven in ten variants take the second draw
}

// The exact stream of two seeds. Every saved game, replay and league figure hangs on this
// sequence, so any edit of the seeding, the generator, or how Fraction, RollDie and
// RollPhraseVariant turn its numbers into results must leave these values as they are.
TEST(Dice, TwoSeedsGiveTheirExactStream) {
    struct Stream {
        std::uint64_t seed;
        std::array<long, 6> fractionBits;  // Fraction() * 2^24, exact: 24 bits per fraction
        std::array<int, 6> dice;           // RollDie of 1, 2, 6, 20, 100, 32000 faces
        std::array<int, 8> variants;       // RollPhraseVariant, eight in a row
        std::uint64_t draws;               // random numbers drawn by then
        long nextFractionBits;
    };
    const std::array<Stream, 2> streams{{
        {0,
         {10087519, 12545567, 1728388, 6989204, 12297645, 16772995},
         {1, 2, 6, 19, 12, 2152},
         {1, 3, 1, 1, 1, 3, 4, 12},
         26,
         10822771},
        {20261228,
         {13220501, 5429016, 3927502, 11266397, 13367165, 10033408},
         {1, 2, 6, 14, 18, 26013},
         {13, 1, 10, 1, 5, 1, 6, 2},
         25,
         852208},
    }};
    const std::array<int, 6> faces{1, 2, 6, 20, 100, 32000};
    for (const Stream& s : streams) {
        SCOPED_TRACE(s.seed);
        Dice d(s.seed);
        for (long bits : s.fractionBits) EXPECT_EQ(static_cast<long>(d.Fraction() * 16777216.0f), bits);
        for (std::size_t i = 0; i < faces.size(); ++i) EXPECT_EQ(d.RollDie(faces[i]), s.dice[i]) << faces[i];
        for (int v : s.variants) EXPECT_EQ(d.RollPhraseVariant(), v);
        EXPECT_EQ(d.Draws(), s.draws);
        EXPECT_EQ(static_cast<long>(d.Fraction() * 16777216.0f), s.nextFractionBits);
        // Seeding again starts the same stream over.
        d.Seed(s.seed);
        EXPECT_EQ(static_cast<long>(d.Fraction() * 16777216.0f), s.fractionBits[0]);
    }
}
