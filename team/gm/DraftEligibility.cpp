/*
 * Turns the eight draft eligibility bounds into box texts and back. The window's row order differs
 * from the stored order, so both directions go through minIndex, and StoreDraftEligibility changes
 * the rules only once all four rows have passed.
 */
#include "team/gm/DraftEligibility.h"

#include <limits>

#include "platform/FormFields.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace team {

namespace {

// Where each row's minimum lies in the rules' eligibility array; the maximum follows it.
std::size_t minIndex(int row) {
    // The rules store TOI, games, age, year, while the rows run age, games, TOI, year: row 0, age,
    // has its minimum at index 4 and its maximum at 5.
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

// Undoes EligibilityBoxField: field 5 is row 5 / 2 = 2 and odd, hence "TOI Max". Numbers outside
// 0..7 give an empty label.
std::string EligibilityBoxLabel(int field) {
    static constexpr const char* kRows[] = {"Age", "Games", "TOI", "Year"};
    if (field < 0 || field >= 2 * kEligibilityRows) return "";
    return std::string(kRows[field / 2]) + (field % 2 == 0 ? " Min" : " Max");
}

std::optional<platform::FieldRefusal> StoreDraftEligibility(core::RulesRecord& rules,
                                                            const EligibilityTexts& texts) {
    constexpr double kMost = std::numeric_limits<std::int16_t>::max();
    // Filled row by row as a copy, so a refusal in a later row leaves no earlier one stored.
    std::array<std::int16_t, 8> bounds = rules.DraftEligibility;
    platform::FieldCheck check;
    for (int row = 0; row < kEligibilityRows && !check.refused(); ++row) {
        const auto r = static_cast<std::size_t>(row);
        std::array<std::int16_t, 2> pair{};
        for (int side = 0; side < 2 && !check.refused(); ++side) {
            const int field = EligibilityBoxField(static_cast<EligibilityRow>(row), side == 1);
            const std::string& text = side == 0 ? texts.Min[r] : texts.Max[r];
            // An empty box is 0; a bound is a count, an age or a year, never below 0.
            if (const auto value = check.numberIn(field, EligibilityBoxLabel(field), text, 0, kMost))
                pair[static_cast<std::size_t>(side)] =
                    static_cast<std::int16_t>(platform::RoundHalfEven(*value));
        }
        // After a refusal the pair may be half filled and must not be compared.
        if (check.refused()) break;
        // A minimum above its maximum would list nobody: it is named with the bounds it may take.
        const int minField = EligibilityBoxField(static_cast<EligibilityRow>(row), false);
        // Compares the rounded values, and equal bounds pass. With 30 and 25 in the age row, "Age
        // Min" is refused with the range 0 to 25.
        if (!check.within(minField, EligibilityBoxLabel(minField), pair[0], 0, pair[1])) break;
        bounds[minIndex(row)] = pair[0];
        bounds[minIndex(row) + 1] = pair[1];
    }
    if (check.refused()) return check.refusal();
    rules.DraftEligibility = bounds;
    return std::nullopt;
}

}  // namespace team
