#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>

#include "core/Dice.h"
#include "engine/game/DrawnTests.h"

namespace {

using engine::drawnDieTest;
using engine::drawnTest;

// A test whose answer depends on the fraction comes out true as often as the test on a fraction
// always drawn does; one whose answer is the same for every fraction draws nothing and gives that
// answer. 200,000 draws: four standard errors of a share are below 0.0045.
TEST(DrawnTest, DrawsOnlyWhenTheAnswerDependsOnTheFractionAndKeepsItsChance) {
    struct Case {
        const char* what;
        std::function<bool(float)> test;
        double chance;
        bool draws;
    };
    const double a = 3.1, g = 1.5;
    const Case cases[] = {
        {"inside the band: 3.1 > 2.5 + 1.5r", [&](float r) { return a > 2.5 + 1.5 * r; }, 0.4, true},
        {"below the band", [&](float r) { return 2.4 > 2.5 + 1.5 * r; }, 0, false},
        {"at the band's foot (never above)", [&](float r) { return 2.5 > 2.5 + 1.5 * r; }, 0, false},
        {"at the band's top (always above)", [&](float r) { return 4.0 > 2.5 + 1.5 * r; }, 1, false},
        {"a bound scaled by a rate: 3.1 > (1.6 + 0.6r) x 1.5",
         [&](float r) { return a > (1.6 + 0.6 * r) * g; }, (3.1 / 1.5 - 1.6) / 0.6, true},
        {"a bound scaled by a negative rate", [&](float r) { return -3.0 > (1.6 + 0.6 * r) * -g; },
         1 - (3.0 / 1.5 - 1.6) / 0.6, true},
        {"a falling bound: 0.97 < 1 - 0.05r", [&](float r) { return 0.97 < 1 - 0.05 * r; }, 0.6, true},
        {"no answer for a rate that is not a number", [&](float r) { return std::nan("") > 2.5 + r; }, 0,
         false},
    };
    constexpr int kDraws = 200000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::Dice dice(38);
        int yes = 0;
        for (int i = 0; i < kDraws; ++i) yes += drawnTest(dice, c.test) ? 1 : 0;
        EXPECT_NEAR(yes / static_cast<double>(kDraws), c.chance, 0.0045);
        if (c.draws)
            EXPECT_EQ(dice.Draws(), static_cast<std::uint64_t>(kDraws));
        else
            EXPECT_EQ(dice.Draws(), 0u);
    }
}

// The same for a die: the chance of each face counts, and a test the same for every face rolls
// nothing.
TEST(DrawnTest, RollsADieOnlyWhenTheAnswerDependsOnTheFace) {
    struct Case {
        int year, faces;
        double chance;  // of year <= 1965 + face
        bool rolls;
    };
    const Case cases[] = {
        {1970, 10, 0.6, true}, {1966, 10, 1, false}, {1976, 10, 0, false},
        {1975, 10, 0.1, true}, {1967, 2, 0.5, true},
    };
    constexpr int kDraws = 200000;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.year << " against 1965 + d" << c.faces);
        core::Dice dice(38);
        int yes = 0;
        for (int i = 0; i < kDraws; ++i)
            yes += drawnDieTest(dice, c.faces, [&](int d) { return c.year <= 1965 + d; });
        EXPECT_NEAR(yes / static_cast<double>(kDraws), c.chance, 0.0045);
        EXPECT_EQ(dice.Draws(), c.rolls ? static_cast<std::uint64_t>(kDraws) : 0u);
    }
}

}  // namespace
