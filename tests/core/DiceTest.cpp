#include <gtest/gtest.h>

#include <array>
#include <cmath>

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
