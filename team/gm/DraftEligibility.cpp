#include "team/gm/DraftEligibility.h"

#include <limits>

#include "platform/FormFields.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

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

// A bound that fits the 16-bit field, rounded half to even.
std::optional<std::int16_t> fitBound(double value) {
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

std::string EligibilityBoxLabel(int field) {
    static constexpr const char* kRows[] = {"Age", "Games", "TOI", "Year"};
    if (field < 0 || field >= 2 * kEligibilityRows) return "";
    return std::string(kRows[field / 2]) + (field % 2 == 0 ? " Min" : " Max");
}

std::optional<platform::FieldRefusal> StoreDraftEligibility(core::RulesRecord& rules,
                                                            const EligibilityTexts& texts) {
    std::array<std::int16_t, 8> bounds = rules.DraftEligibility;
    platform::FieldCheck check;
    for (int row = 0; row < kEligibilityRows && !check.refused(); ++row) {
        const auto r = static_cast<std::size_t>(row);
        std::array<std::int16_t, 2> pair{};
        for (int side = 0; side < 2; ++side) {
            const int field = EligibilityBoxField(static_cast<EligibilityRow>(row), side == 1);
            const std::string& text = side == 0 ? texts.Min[r] : texts.Max[r];
            const auto value = check.number(field, EligibilityBoxLabel(field), text);
            if (!value) break;
            const auto bound = fitBound(*value);
            if (!bound) {
                check.refuse(field,
                             "\"" + platform::TrimSpaces(text) + "\" is outside the range -32768 to 32767!");
                break;
            }
            pair[static_cast<std::size_t>(side)] = *bound;
        }
        if (check.refused()) break;
        std::int16_t lo = pair[0], hi = pair[1];
        if (lo < 0 || lo > hi) lo = 0;
        if (hi < 0) hi = 0;
        bounds[minIndex(row)] = lo;
        bounds[minIndex(row) + 1] = hi;
    }
    if (check.refused()) return check.refusal();
    rules.DraftEligibility = bounds;
    return std::nullopt;
}

}  // namespace team
