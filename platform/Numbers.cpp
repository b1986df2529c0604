#include "platform/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

namespace platform {

std::int16_t ClampInt16(long long v) {
    if (v > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
    if (v < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(v);
}
std::uint8_t ClampByte(long long v) {
    if (v > 255) return 255;
    if (v < 0) return 0;
    return static_cast<std::uint8_t>(v);
}
std::int16_t WrapInt16(long long v) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(v & 0xFFFF));
}
std::uint8_t WrapByte(long long v) { return static_cast<std::uint8_t>(v & 0xFF); }
std::int16_t RealToInt16(double x) {
    // A damaged file's figures (an era table of garbage) may lie beyond every whole number, where
    // converting them is undefined behaviour: they take the field's limits, and a value that is
    // no number takes 0.
    if (x != x) return 0;
    if (x >= 32767.0) return std::numeric_limits<std::int16_t>::max();
    if (x <= -32768.0) return std::numeric_limits<std::int16_t>::min();
    return ClampInt16(RoundHalfEven(x));
}

std::string FormatNumber(double value, const std::string& pattern) {
    // Split the pattern into integer and decimal parts.
    std::size_t dot = pattern.find('.');
    std::string intPart = dot == std::string::npos ? pattern : pattern.substr(0, dot);
    std::string decPart = dot == std::string::npos ? "" : pattern.substr(dot + 1);
    int minInt = 0;
    bool thousands = false;
    for (char c : intPart) {
        if (c == '0') ++minInt;
        if (c == ',') thousands = true;
    }
    int decimals = 0, minDec = 0;
    for (char c : decPart) {
        if (c == '0' || c == '#') ++decimals;
        if (c == '0') minDec = decimals;
    }
    bool negative = value < 0;
    double a = std::fabs(value);
    double scale = std::pow(10.0, decimals);
    // Halves away from zero; the tiny nudge absorbs binary error in values like 2.675.
    double scaled = std::floor(a * scale + 0.5 + 1e-9);
    unsigned long long whole = static_cast<unsigned long long>(scaled / scale);
    unsigned long long frac =
        static_cast<unsigned long long>(scaled - static_cast<double>(whole) * scale + 0.5);
    if (decimals > 0 && frac >= static_cast<unsigned long long>(scale)) {
        whole += 1;
        frac -= static_cast<unsigned long long>(scale);
    }
    std::string digits = whole == 0 ? "" : std::to_string(whole);
    while (static_cast<int>(digits.size()) < minInt) digits.insert(digits.begin(), '0');
    if (thousands && digits.size() > 3) {
        std::string grouped;
        int count = 0;
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
            if (count > 0 && count % 3 == 0) grouped.insert(grouped.begin(), ',');
            grouped.insert(grouped.begin(), *it);
            ++count;
        }
        digits = grouped;
    }
    std::string fracText;
    if (decimals > 0) {
        fracText = std::to_string(frac);
        while (static_cast<int>(fracText.size()) < decimals) fracText.insert(fracText.begin(), '0');
        while (static_cast<int>(fracText.size()) > minDec && fracText.back() == '0') fracText.pop_back();
    }
    std::string out = digits;
    if (!decPart.empty() && (!fracText.empty() || minDec == 0)) {
        if (!fracText.empty())
            out += "." + fracText;
        else if (decimals == 0)
            out += ".";
    }
    bool isZero = whole == 0 && (fracText.empty() || fracText.find_first_not_of('0') == std::string::npos);
    if (negative && !isZero) out = "-" + out;
    return out;
}

std::string NumText(long long v) { return v < 0 ? std::to_string(v) : " " + std::to_string(v); }

std::string RealNumText(double v, int digits) {
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
        return NumText(static_cast<long long>(v));
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    std::string t = buf;
    if (t.rfind("0.", 0) == 0) t.erase(0, 1);
    if (t.rfind("-0.", 0) == 0) t.erase(1, 1);
    return v < 0 ? t : " " + t;
}

namespace {

// Reads a number from s[i]: an optional sign, digits and one decimal point. `blanksInside` skips
// blanks among them, as the leading-number rule always did. Leaves `i` past what was read and
// returns the digits with their sign and point; empty when no digit was read.
std::string scanNumber(const std::string& s, std::size_t& i, bool blanksInside) {
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num += s[i++];
    bool dot = false, digit = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            num += c;
            digit = true;
        } else if (c == '.' && !dot) {
            num += c;
            dot = true;
        } else if (c != ' ' || !blanksInside) {
            break;
        }
    }
    return digit ? num : std::string();
}

std::size_t skipBlanks(const std::string& s, std::size_t i) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    return i;
}

}  // namespace

double LeadingNumber(const std::string& s) {
    std::size_t i = skipBlanks(s, 0);
    const std::string num = scanNumber(s, i, true);
    if (num.empty()) return 0.0;
    // from_chars ignores the process locale (a window toolkit may switch it to a comma decimal).
    double v = 0.0;
    const char* first = num.data();
    if (*first == '+') ++first;
    std::from_chars(first, num.data() + num.size(), v);
    return v;
}

std::optional<double> CheckedNumber(const std::string& s) {
    std::size_t i = skipBlanks(s, 0);
    const std::string num = scanNumber(s, i, false);
    if (num.empty() || skipBlanks(s, i) != s.size()) return std::nullopt;
    const bool negative = num[0] == '-';
    const char* first = num.data() + (num[0] == '+' || negative ? 1 : 0);
    double v = 0.0;
    // Digits beyond every double are still a number: the largest, so that a range refuses it.
    if (std::from_chars(first, num.data() + num.size(), v).ec == std::errc::result_out_of_range)
        v = std::numeric_limits<double>::infinity();
    return negative ? -v : v;
}

}  // namespace platform
