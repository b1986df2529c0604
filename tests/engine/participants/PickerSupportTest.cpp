#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/participants/PickerSupport.h"
#include "tests/support/DicePlace.h"

namespace {

using engine::participants::drawPosition;

// Halving a weight rounds a half to the even neighbour, on both sides of 0, exactly as rounding
// the halved weight does.
TEST(PickerSupport, HalvingAWeightRoundsAHalfToTheEvenNeighbour) {
    struct Case {
        std::int64_t weight, half;
    };
    const Case cases[] = {{0, 0},
                          {1, 0},
                          {2, 1},
                          {3, 2},
                          {5, 2},
                          {7, 4},
                          {-1, 0},
                          {-3, -2},
                          {-5, -2},
                          {-6, -3},
                          {1999999999, 1000000000},
                          {2000000000, 1000000000},
                          {-1999999999, -1000000000}};
    for (const Case& c : cases) {
        EXPECT_EQ(engine::participants::halved(c.weight), c.half) << c.weight;
        EXPECT_EQ(engine::participants::halved(c.weight),
                  engine::participants::whole(static_cast<double>(c.weight) * 0.5))
            << c.weight;
    }
}

// The weighted draw of a position rolls its fallback's die (4 or 5 here) first, whether or not
// the draw comes to read it, then the roll over the running totals; the fallback stands only when
// every weight is 0, and then each face comes up as often. A total above 30000 is brought down to
// exactly 30000 in the running totals the pickers leave.
TEST(PickerSupport, TheFallbackDieIsRolledBeforeTheDraw) {
    struct Case {
        const char* name;
        std::array<std::int64_t, 7> weights;
        int total;                    // the last running total left in the pick weights
        std::array<double, 7> share;  // of each position 1..6
    };
    const Case cases[] = {
        {"weights 5 and 3", {0, 5, 0, 3, 0, 0, 0}, 8, {0, 5.0 / 8, 0, 3.0 / 8, 0, 0, 0}},
        {"above the cap", {0, 60000, 0, 0, 0, 0, 30000}, 30000, {0, 2.0 / 3, 0, 0, 0, 0, 1.0 / 3}},
        {"no weight", {0, 0, 0, 0, 0, 0, 0}, 0, {0, 0, 0, 0, 0.5, 0.5, 0}},
        {"only negative weights", {0, -4, 0, -1, 0, 0, 0}, 0, {0, 0, 0, 0, 0.5, 0.5, 0}},
    };
    constexpr int kDraws = 8000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::Dice dice(4242);
        std::array<int, 7> seen{};
        std::array<int, 7> pickWeights{};
        for (int i = 0; i < kDraws; ++i) {
            core::Dice expected = dice;
            const int fallback = 3 + expected.RollDie(2);
            const int roll = expected.RollDie(c.total);
            auto weights = c.weights;
            const int pos = drawPosition(dice, weights, pickWeights, 3, 2);
            ASSERT_EQ(pickWeights[6], c.total);
            // The totals are left by the call; the expected position is read from them.
            int want = fallback;
            for (int p = 6; p >= 1; --p)
                if (c.total > 0 && pickWeights[static_cast<std::size_t>(p)] >= roll) want = p;
            ASSERT_EQ(pos, want) << i;
            ASSERT_TRUE(pelvane::test::SameDicePlace(expected, dice)) << i;
            ++seen[static_cast<std::size_t>(pos)];
        }
        for (std::size_t p = 1; p <= 6; ++p) {
            const double expected = c.share[p];
            const double tolerance = 4 * std::sqrt(expected * (1 - expected) / kDraws) + 1e-9;
            EXPECT_NEAR(static_cast<double>(seen[p]) / kDraws, expected, tolerance) << "position " << p;
        }
    }
}

// Above the cap each running total t becomes whole(t x 30000 / total); the shooter choice works
// the factor 30000 / total out first. These totals land on a half one way and not the other.
TEST(PickerSupport, TotalsAboveTheCapAreScaledByTheQuotientOrByTheFactor) {
    using engine::participants::Scaling;
    struct Case {
        std::int64_t first, total;  // the weight of position 1, and the weight of position 2 added
        Scaling scaling;
        int scaledFirst;
    };
    const Case cases[] = {
        {19873, 37408, Scaling::Quotient, 15938},  // 15937.5 exactly: to the even neighbour
        {19873, 37408, Scaling::ByFactor, 15937},  // 15937.4999...
        {19943, 39072, Scaling::Quotient, 15312},  // 15312.5 exactly
        {19943, 39072, Scaling::ByFactor, 15313},  // 15312.5000...1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        core::Dice dice(7);
        std::array<std::int64_t, 7> weights{0, c.first, c.total - c.first, 0, 0, 0, 0};
        std::array<int, 7> pickWeights{};
        drawPosition(dice, weights, pickWeights, 0, c.scaling);
        EXPECT_EQ(pickWeights[1], c.scaledFirst);
        EXPECT_EQ(pickWeights[6], 30000);
    }
}

}  // namespace
