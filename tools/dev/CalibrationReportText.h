#pragma once
// The text helpers the calibration report's sections share: counts and figures written as the
// report's print statements write them, and the zero guards of its divisors.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/records/TeamRecord.h"
#include "core/settings/WordLists.h"
#include "platform/Bytes.h"
#include "platform/Numbers.h"

namespace tools::calibration {

// A count turned into text: a blank before a number not negative, and a fraction without its
// leading zero (0.5 gives " .5").
inline std::string countText(double v) {
    if (std::floor(v) == v && std::fabs(v) < 1e15) return platform::NumText(static_cast<long long>(v));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7g", std::fabs(v));
    std::string s = buf;
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    return (v < 0 ? "-" : " ") + s;
}

// One report line built item by item, as the report's print statements write them.
class Line {
public:
    Line& lit(const std::string& s) {
        s_ += s;
        return *this;
    }
    Line& fig(double v, const char* picture) {
        s_ += platform::FormatNumber(v, picture);
        return *this;
    }
    Line& count(double v) {
        s_ += countText(v);
        return *this;
    }
    // A number as a print item of its own: its text and one blank.
    Line& item(double v) {
        s_ += countText(v) + " ";
        return *this;
    }
    Line& tab(std::size_t column) {
        if (s_.size() < column - 1) s_.resize(column - 1, ' ');
        return *this;
    }
    std::string str() const { return s_; }

private:
    std::string s_;
};

// A quotient whose divisor the report leaves unguarded (real games of a position in a league
// without real statistics): 0 instead of an undefined figure.
inline double ratio(double a, double b) { return b == 0 ? 0 : a / b; }

inline void atLeastOne(double& v) {
    if (v == 0) v = 1;
}
inline void belowOneToOne(double& v) {
    if (v < 1) v = 1;
}

// The last `width` characters of the text with blanks before it.
inline std::string rightAligned(const std::string& s, std::size_t width) {
    const std::string padded = std::string(width, ' ') + s;
    return padded.substr(padded.size() - width);
}

// The row label of position 1..4 (left wing, centre, right wing, defence) in the position tables.
inline const std::string& positionCode(std::size_t position) {
    static const core::WordTables words = [] {
        core::WordTables w;
        core::FillPlayerWordTables(w);
        return w;
    }();
    return words.PositionCodes[position];
}

inline std::int16_t teamCounter(const core::TeamRecord& t, std::size_t at) {
    return platform::getI16(t.GameCounters.data(), at);
}

}  // namespace tools::calibration
