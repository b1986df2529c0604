#include "team/gm/DraftEligibility.h"

#include <limits>

#include "platform/Numbers.h"

namespace team {

namespace {

// Where each row's minimum lies in the rules' eligibility array; the maximum follows it.
std::size_t minIndex(int row) {
    switch (static_cast<EligibilityRow>(row)) {
        case EligibilityRow::Toi:
            return 0;
        case EligibilityRow::Games:
            return 2;
        case EligibilityRow::Age:
            return 4;
        case EligibilityRow::Year:
            return 6;
    }
    return 0;
}

std::optional<std::int16_t> readBound(const std::string& text) {
    const double value = platform::LeadingNumber(text);
    // Checked before rounding so that a huge entry never overflows the conversion.
    if (value < std::numeric_limits<std::int16_t>::min() - 0.5 ||
        value > std::numeric_limits<std::int16_t>::max() + 0.5)
        return std::nullopt;
    const long long whole = platform::RoundHalfEven(value);
    if (whole < std::numeric_limits<std::int16_t>::min() || whole > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(whole);
}

}  // namespace

EligibilityTexts DraftEligibilityTexts(const core::RulesRecord& rules) {
    EligibilityTexts t;
    for (int row = 0; row < kEligibilityRows; ++row) {
        const std::size_t i = minIndex(row);
        t.Min[static_cast<std::size_t>(row)] = std::to_string(rules.DraftEligibility[i]);
        t.Max[static_cast<std::size_t>(row)] = std::to_string(rules.DraftEligibility[i + 1]);
    }
    return t;
}

std::optional<std::string> StoreDraftEligibility(core::RulesRecord& rules, const EligibilityTexts& texts) {
    std::array<std::int16_t, 8> bounds = rules.DraftEligibility;
    for (int row = 0; row < kEligibilityRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        const auto low = readBound(texts.Min[r]);
        const auto high = readBound(texts.Max[r]);
        if (!low || !high)
            return "\"" + (!low ? texts.Min[r] : texts.Max[r]) + "\" is outside the range -32768 to 32767!";
        std::int16_t lo = *low, hi = *high;
        if (lo < 0 || lo > hi) lo = 0;
        if (hi < 0) hi = 0;
        bounds[minIndex(row)] = lo;
        bounds[minIndex(row) + 1] = hi;
    }
    rules.DraftEligibility = bounds;
    return std::nullopt;
}

}  // namespace team
