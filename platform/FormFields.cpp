#include "platform/FormFields.h"

#include <cstdio>

#include "platform/Numbers.h"
#include "platform/Text.h"

namespace platform {

namespace {

// A bound as a user would type it: no trailing zeros, no exponent for the forms' ranges.
std::string bound(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    const std::string s(buf);
    return s == "-0" ? "0" : s;
}

}  // namespace

std::string NotANumberMessage(const std::string& field) { return field + " must be a number."; }

std::string RangeMessage(const std::string& field, double lo, double hi) {
    return field + " must be a number from " + bound(lo) + " to " + bound(hi) + ".";
}

std::string EmptyNameMessage(const std::string& field) { return field + " must not be empty."; }

std::optional<double> FieldCheck::number(int field, const std::string& label, const std::string& text,
                                         double whenEmpty) {
    if (TrimSpaces(text).empty()) return whenEmpty;
    const std::optional<double> v = CheckedNumber(text);
    if (!v) refuse(field, NotANumberMessage(label));
    return v;
}

bool FieldCheck::name(int field, const std::string& label, const std::string& text,
                      const std::string& stored) {
    if (!TrimSpaces(text).empty() || TrimSpaces(stored).empty()) return true;
    refuse(field, EmptyNameMessage(label));
    return false;
}

void FieldCheck::refuse(int field, const std::string& message) {
    if (!refusal_) refusal_ = FieldRefusal{field, message};
}

}  // namespace platform
