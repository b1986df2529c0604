#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/Numbers.h"

using namespace platform;

TEST(Numbers, WholePartAndHalvesToEven) {
    EXPECT_EQ(IntPart(2.9), 2);
    EXPECT_EQ(IntPart(-2.1), -3);
    EXPECT_EQ(IntPart(-3.0), -3);
    struct {
        double x;
        long long r;
    } cases[] = {{0.5, 0},
                 {1.5, 2},
                 {2.5, 2},
                 {3.5, 4},
                 {-0.5, 0},
                 {-1.5, -2},
                 {2.4999, 2},
                 {2.51, 3},
                 {-2.6, -3},
                 {0.49999999999999994, 0},
                 {-0.49999999999999994, 0},
                 {2251799813685246.5, 2251799813685246},  // just below 2^51
                 {2251799813685247.5, 2251799813685248},
                 {-2251799813685247.5, -2251799813685248},
                 {2251799813685249.5, 2251799813685250},  // just above
                 {4503599627370495.5, 4503599627370496},
                 {9007199254740993.0, 9007199254740992}};  // past 2^53: the nearest double
    for (auto c : cases) EXPECT_EQ(RoundHalfEven(c.x), c.r) << c.x;
    // Every quarter from -1000 to 1000: the nearest whole number, a half to the even one.
    for (int q = -4000; q <= 4000; ++q) {
        const double x = q / 4.0;
        const long long down = q >= 0 ? q / 4 : -((-q + 3) / 4);
        const int rest = q - 4 * static_cast<int>(down);  // 0..3 quarters above `down`
        const long long r = rest < 2 ? down : (rest > 2 ? down + 1 : down + (down % 2 != 0 ? 1 : 0));
        ASSERT_EQ(RoundHalfEven(x), r) << x;
    }
}

// Halves to even across the range, negative numbers and the largest values included, against
// the floor and its tests.
TEST(Numbers, HalvesToEvenAcrossTheRange) {
    auto byFloor = [](double x) {
        const double fl = std::floor(x);
        const long long f = static_cast<long long>(fl);
        const double diff = x - fl;
        if (diff != 0.5) return diff > 0.5 ? f + 1 : f;
        return f % 2 == 0 ? f : f + 1;
    };
    for (int k = -4000; k <= 4000; ++k) {
        const double x = k / 8.0;
        EXPECT_EQ(RoundHalfEven(x), byFloor(x)) << x;
        EXPECT_EQ(RoundHalfEven(x + 1e-9), byFloor(x + 1e-9)) << x;
        EXPECT_EQ(RoundHalfEven(x - 1e-9), byFloor(x - 1e-9)) << x;
    }
    const double big = 2251799813685248.0;  // 2^51
    for (double x : {big - 1.5, big - 0.5, big, big + 1, big * 2 + 2, -big + 0.5, -big, -big - 2, 1e15 + 0.5,
                     1e15 + 1.5, -1e15 - 0.5, 4503599627370495.5, -4503599627370495.5})
        EXPECT_EQ(RoundHalfEven(x), byFloor(x)) << std::fixed << x;
}

TEST(Numbers, LimitsClampOrWrapAsAsked) {
    EXPECT_EQ(ClampInt16(40000), 32767);
    EXPECT_EQ(ClampInt16(-40000), -32768);
    EXPECT_EQ(WrapInt16(32768), -32768);
    EXPECT_EQ(ClampByte(300), 255);
    EXPECT_EQ(ClampByte(-1), 0);
    EXPECT_EQ(WrapByte(256 + 7), 7);
    EXPECT_EQ(RealToInt16(99999.5), 32767);
    EXPECT_EQ(RealToInt16(12.5), 12);
}

// A damaged file's reals (an era table of garbage) reach the 16-bit fields: every double must
// come out clamped, never through an undefined conversion.
TEST(Numbers, RealsBeyondEveryWholeNumberClampToTheLimits) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double x;
        std::int16_t field;
    } cases[] = {{1e300, 32767},    {-1e300, -32768},
                 {inf, 32767},      {-inf, -32768},
                 {std::nan(""), 0}, {9223372036854775808.0, 32767},
                 {-1e19, -32768},   {4611686018427387904.0, 32767},
                 {32767.4, 32767},  {-32768.6, -32768},
                 {32766.5, 32766}};
    for (const auto& c : cases) EXPECT_EQ(RealToInt16(c.x), c.field) << c.x;
}

// A whole number past what a long long holds takes the nearest limit, and no number gives 0, in
// both the rounding and the whole part: the conversion itself would be undefined there.
TEST(Numbers, WholeNumbersBeyondTheLongLongRangeTakeItsLimits) {
    constexpr long long kMax = std::numeric_limits<long long>::max();
    constexpr long long kMin = std::numeric_limits<long long>::min();
    const double inf = std::numeric_limits<double>::infinity();
    const double two63 = 9223372036854775808.0;
    const struct {
        double x;
        long long rounded, whole;
    } cases[] = {
        {two63, kMax, kMax},
        {1e19, kMax, kMax},
        {1e300, kMax, kMax},
        {inf, kMax, kMax},
        {-two63, kMin, kMin},  // -2^63 is itself a long long
        {std::nextafter(-two63, -inf), kMin, kMin},
        {-1e300, kMin, kMin},
        {-inf, kMin, kMin},
        {std::nan(""), 0, 0},
        {std::nextafter(two63, 0.0), 9223372036854774784LL, 9223372036854774784LL},  // the largest below
        {-4611686018427387904.0, -4611686018427387904LL, -4611686018427387904LL},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.x), c.rounded) << std::hexfloat << c.x;
        EXPECT_EQ(IntPart(c.x), c.whole) << std::hexfloat << c.x;
    }
}

// A form's box is a number only when the whole text is one; the leading-number rule reads the
// number a text begins with.
TEST(Numbers, CheckedNumberTakesTheWholeTextOrNothing) {
    const struct {
        const char* text;
        std::optional<double> checked;
        double leading;
    } cases[] = {
        {"45", 45, 45},
        {"  -7.25 ", -7.25, -7.25},
        {"+3", 3, 3},
        {".5", 0.5, 0.5},
        {"5.", 5, 5},
        {"4x5", std::nullopt, 4},
        {"12 goals", std::nullopt, 12},
        {"1 2", std::nullopt, 12},  // the leading-number rule skips inner blanks
        {"1,250", std::nullopt, 1},
        {"1.2.3", std::nullopt, 1.2},
        {"abc", std::nullopt, 0},
        {"-", std::nullopt, 0},
        {".", std::nullopt, 0},
        {"", std::nullopt, 0},
        {"   ", std::nullopt, 0},
        {"1e3", std::nullopt, 1},
        {"\t8\t", 8, 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckedNumber(c.text), c.checked) << '"' << c.text << '"';
        EXPECT_EQ(LeadingNumber(c.text), c.leading) << '"' << c.text << '"';
    }
    // Digits beyond every double still make a number: one no range takes.
    EXPECT_EQ(CheckedNumber(std::string(400, '9')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(CheckedNumber("-" + std::string(400, '9')), -std::numeric_limits<double>::infinity());
}

// Report text of a real number: a blank for a sign that is not shown, no zero before the point.
TEST(Numbers, RealNumTextWritesAsTheGeneralConversion) {
    struct Case {
        double v;
        int digits;
        const char* text;
    } cases[] = {{0.5, 7, " .5"},
                 {-0.25, 7, "-.25"},
                 {12, 7, " 12"},
                 {-3, 15, "-3"},
                 {2.75, 15, " 2.75"},
                 {1.0 / 3, 7, " .3333333"},
                 {1.0 / 3, 15, " .333333333333333"},
                 {123456789.5, 7, " 1.234568e+08"},
                 {0, 7, " 0"}};
    for (const Case& c : cases) EXPECT_EQ(platform::RealNumText(c.v, c.digits), c.text) << c.v;
}
