#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/game/OnIce.h"
#include "platform/Numbers.h"

namespace {

using engine::play::RoundWeight;

// The weight store rounds on its own (without a floor) for speed; it must give exactly what
// the program-wide rounding gives, halves and their neighbours on both sides of zero included.
TEST(RoundWeight, AgreesWithTheProgramRoundingInsideItsBounds) {
    for (double base : {0.0, 1.0, 2.0, 7.0, 42.0, 999.0, 1000.0, 123456789.0, 1999999998.0}) {
        for (double x : {base + 0.5, base + 0.25, base + 0.75, base + 0.4999999999, base + 0.5000000001}) {
            for (double v : {x, -x, std::nextafter(x, 0.0), std::nextafter(x, 3e9), std::nextafter(-x, 0.0),
                             std::nextafter(-x, -3e9)})
                EXPECT_EQ(RoundWeight(v), platform::RoundHalfEven(v)) << std::hexfloat << v;
        }
    }
    EXPECT_EQ(RoundWeight(2.5), 2);
    EXPECT_EQ(RoundWeight(3.5), 4);
    EXPECT_EQ(RoundWeight(-2.5), -2);
    EXPECT_EQ(RoundWeight(-3.5), -4);
    EXPECT_EQ(RoundWeight(-0.3), 0);
    EXPECT_EQ(RoundWeight(-0.7), -1);
}

TEST(RoundWeight, OutOfBoundsAndNaNStoreAsTheLimitsAndNothing) {
    EXPECT_EQ(RoundWeight(3e9), 2000000000);
    EXPECT_EQ(RoundWeight(-3e9), -2000000000);
    EXPECT_EQ(RoundWeight(std::numeric_limits<double>::infinity()), 2000000000);
    EXPECT_EQ(RoundWeight(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
