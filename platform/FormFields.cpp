/*
 * Words the messages for refused form boxes and runs the checks that raise them. Each failing
 * check ends in refuse(), which keeps the first refusal, so one FieldCheck can take a whole form:
 * the checks run in the order the boxes should be reported, and refused() is asked before anything
 * is stored.
 */
#include "platform/FormFields.h"

#include <cstdio>
#include <string_view>

#include "platform/Numbers.h"
#include "platform/Text.h"

namespace platform {

namespace {

// A bound as a user would type it: no trailing zeros, no exponent for the forms' ranges.
std::string bound(double v) {
    char buf[40];
    // Ten significant digits print 10.0 as "10" and 0.1 as "0.1"; a bound of 1e10 or more would
    // come out with an exponent.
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

std::string TooLongMessage(const std::string& field, std::size_t width) {
    return field + " must be at most " + std::to_string(width) +
           (width == 1 ? " character." : " characters.");
}

std::string MailAddressMessage(const std::string& field) {
    return field + " must be an e-mail address such as name@example.org.";
}

bool IsMailAddress(const std::string& text) {
    const std::string a = TrimSpaces(text);
    const auto at = a.find('@');
    if (at == std::string::npos || at == 0 || a.find('@', at + 1) != std::string::npos) return false;
    for (const char c : a) {
        // Taken as unsigned so that bytes above 127 are refused by the upper test instead of
        // counting as negative.
        const auto u = static_cast<unsigned char>(c);
        if (u <= ' ' || u >= 127 || std::string_view(",;<>\"()[]\\:").find(c) != std::string_view::npos)
            return false;
    }
    const std::string domain = a.substr(at + 1);
    const auto dot = domain.find('.');
    // Refuses "a@b", "a@.org", "a@b." and "a@b..org". An empty domain has no dot, so the test ends
    // before back() is called on it.
    return dot != std::string::npos && dot > 0 && domain.back() != '.' &&
           domain.find("..") == std::string::npos;
}

std::optional<double> FieldCheck::number(int field, const std::string& label, const std::string& text,
                                         double whenEmpty) {
    if (TrimSpaces(text).empty()) return whenEmpty;
    const std::optional<double> v = CheckedNumber(text);
    if (!v) refuse(field, NotANumberMessage(label));
    return v;
}

std::optional<double> FieldCheck::numberIn(int field, const std::string& label, const std::string& text,
                                           double lo, double hi, double whenEmpty) {
    const std::optional<double> v = number(field, label, text, whenEmpty);
    // number() has already refused a text that is no number. A blank box passes through the range
    // test too: with whenEmpty 0 and a range of 1 to 10 it is refused.
    if (!v || !within(field, label, *v, lo, hi)) return std::nullopt;
    return v;
}

bool FieldCheck::within(int field, const std::string& label, double value, double lo, double hi) {
    // Both ends belong to the range; a NaN fails both comparisons and is refused.
    if (value >= lo && value <= hi) return true;
    refuse(field, RangeMessage(label, lo, hi));
    return false;
}

bool FieldCheck::fits(int field, const std::string& label, const std::string& text, std::size_t width) {
    // The length is counted in bytes of the trimmed text, so the caller has to store it trimmed
    // for it to fit.
    if (TrimSpaces(text).size() <= width) return true;
    refuse(field, TooLongMessage(label, width));
    return false;
}

bool FieldCheck::mailAddress(int field, const std::string& label, const std::string& text) {
    if (TrimSpaces(text).empty() || IsMailAddress(text)) return true;
    refuse(field, MailAddressMessage(label));
    return false;
}

bool FieldCheck::name(int field, const std::string& label, const std::string& text,
                      const std::string& stored) {
    if (!TrimSpaces(text).empty() || TrimSpaces(stored).empty()) return true;
    refuse(field, EmptyNameMessage(label));
    return false;
}

void FieldCheck::refuse(int field, const std::string& message) {
    // A later refusal must not replace the first, or the cursor and the message would go to a
    // field further down.
    if (!refusal_) refusal_ = FieldRefusal{field, message};
}

}  // namespace platform
