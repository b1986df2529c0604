#pragma once
// The number rules every part of the program shares: one helper each.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace platform {

// Whole part: the greatest whole number not above x.
inline long long IntPart(double x);
// Conversion of a real number into a whole-number field: nearest, halves to even. Inline: the
// engine stores every outcome weight of every play through it.
inline long long RoundHalfEven(double x) {
    // Within ±2^51, adding and taking away 1.5 × 2^52 leaves x rounded to a whole number, halves
    // to even: the processor's own rounding (the program never changes its mode), a few
    // instructions instead of a floor and its tests.
    constexpr double kShift = 6755399441055744.0;       // 1.5 × 2^52
    constexpr double kShiftRange = 2251799813685248.0;  // 2^51
    if (x > -kShiftRange && x < kShiftRange) return static_cast<long long>((x + kShift) - kShift);
    // Past the whole numbers a long long holds the conversion would be undefined: a damaged
    // file's figure takes the nearest limit, and a value that is no number takes 0.
    constexpr double kTwo63 = 9223372036854775808.0;
    if (!(x < kTwo63)) return x != x ? 0 : std::numeric_limits<long long>::max();
    if (x < -kTwo63) return std::numeric_limits<long long>::min();
    const double fl = std::floor(x);
    const double diff = x - fl;
    const long long f = static_cast<long long>(fl);
    if (diff > 0.5) return f + 1;
    if (diff < 0.5) return f;
    return (f % 2 == 0) ? f : f + 1;
}

// 16-bit and byte limits. Clamp* saturates; Wrap* keeps the low bits (two's complement).
std::int16_t ClampInt16(long long v);
std::uint8_t ClampByte(long long v);
std::int16_t WrapInt16(long long v);
std::uint8_t WrapByte(long long v);
// Real number into a 16-bit field: halves to even, then clamped.
std::int16_t RealToInt16(double x);

// Fixed-pattern number formats: "0", "#0.0", "#.000", "0.00", "###,##0", "#,##0.0" ...
// '0' is a digit always shown, '#' a digit shown only when significant, ',' in the integer
// part asks for thousands separators, '.' the decimal point. The value is rounded to the
// pattern's decimals, halves away from zero, as the pattern formatter always did.
std::string FormatNumber(double value, const std::string& pattern);

// A whole number as report text: a leading blank when not negative (" 5", "-5").
std::string NumText(long long v);
// A real number as report text, as the general conversion writes it: a leading blank when not
// negative, no zero before the decimal point (" .5", "-.25"), at most `digits` significant
// digits, a fraction only when there is one (" 12").
std::string RealNumText(double v, int digits);

// The leading number of a text: skips leading blanks, reads an optional sign, digits and
// one decimal point, and stops at the first other character; 0 when there is none.
double LeadingNumber(const std::string& s);
// The whole text read as one number, as a form reads its fields: blanks around it, an optional
// sign, digits and at most one decimal point (".5" and "5." included), nothing else. Nothing
// when the text holds anything else or no digit at all (an empty text included).
std::optional<double> CheckedNumber(const std::string& s);

inline long long IntPart(double x) {
    // The same limits as RoundHalfEven's, for the same damaged figures.
    constexpr double kTwo63 = 9223372036854775808.0;
    if (!(x < kTwo63)) return x != x ? 0 : std::numeric_limits<long long>::max();
    if (x < -kTwo63) return std::numeric_limits<long long>::min();
    long long t = static_cast<long long>(x);
    return (static_cast<double>(t) > x) ? t - 1 : t;
}

}  // namespace platform
