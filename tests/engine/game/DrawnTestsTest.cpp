#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>

#include "core/Dice.h"
#include "engine/game/DrawnTests.h"

namespace {

using engine::drawnDieTest;
using engine::drawnTest;

// A test on a fraction comes out true as often as its bound says, and draws its fraction every
// time, also where the bound settles the answer, so the dice after it run alike whatever the
// numbers. 200,000 draws: four standard errors of a share are below 0.0045.
TEST(DrawnTest, DrawsEveryTimeAndKeepsItsChance) {
    struct Case {
        const char* what;
        std::function<bool(float)> test;
        double chance;
    };
    const double a = 3.1, g = 1.5;
    const Case cases[] = {
        {"inside the band: 3.1 > 2.5 + 1.5r", [&](float r) { return a > 2.5 + 1.5 * r; }, 0.4},
        {"below the band", [&](float r) { return 2.4 > 2.5 + 1.5 * r; }, 0},
        {"at the band's foot (never above)", [&](float r) { return 2.5 > 2.5 + 1.5 * r; }, 0},
        {"at the band's top (always above)", [&](float r) { return 4.0 > 2.5 + 1.5 * r; }, 1},
        {"a bound scaled by a rate: 3.1 > (1.6 + 0.6r) x 1.5",
         [&](float r) { return a > (1.6 + 0.6 * r) * g; }, (3.1 / 1.5 - 1.6) / 0.6},
        {"a bound scaled by a negative rate", [&](float r) { return -3.0 > (1.6 + 0.6 * r) * -g; },
         1 - (3.0 / 1.5 - 1.6) / 0.6},
        {"a falling bound: 0.97 < 1 - 0.05r", [&](float r) { return 0.97 < 1 - 0.05 * r; }, 0.6},
        {"no answer for a rate that is not a number", [&](float r) { return std::nan("") > 2.5 + r; }, 0},
    };
    constexpr int kDraws = 200000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::Dice dice(38);
        int yes = 0;
        for (int i = 0; i < kDraws; ++i) yes += drawnTest(dice, c.test) ? 1 : 0;
        EXPECT_NEAR(yes / static_cast<double>(kDraws), c.chance, 0.0045);
        EXPECT_EQ(dice.Draws(), static_cast<std::uint64_t>(kDraws));
    }
}

// The same for a die: the chance of each face counts, and the die is rolled every time.
TEST(DrawnTest, RollsItsDieEveryTimeAndKeepsItsChance) {
    struct Case {
        int year, faces;
        double chance;  // of year <= 1965 + face
    };
    const Case cases[] = {
        {1970, 10, 0.6}, {1966, 10, 1}, {1976, 10, 0}, {1975, 10, 0.1}, {1967, 2, 0.5},
    };
    constexpr int kDraws = 200000;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.year << " against 1965 + d" << c.faces);
        core::Dice dice(38);
        int yes = 0;
        for (int i = 0; i < kDraws; ++i)
            yes += drawnDieTest(dice, c.faces, [&](int d) { return c.year <= 1965 + d; });
        EXPECT_NEAR(yes / static_cast<double>(kDraws), c.chance, 0.0045);
        EXPECT_EQ(dice.Draws(), static_cast<std::uint64_t>(kDraws));
    }
}

}  // namespace
