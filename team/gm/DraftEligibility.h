#pragma once
// The draft eligibility range of the league rules: eight inclusive bounds on a free agent's
// age, games, time on ice (minutes) and base year, shown and stored as text.
#include <array>
#include <optional>
#include <string>

#include "core/records/RulesRecord.h"
#include "platform/FormFields.h"

namespace team {

// The bounds in the window's row order: Age, Games, TOI, Year; min then max.
enum class EligibilityRow { Age, Games, Toi, Year };
inline constexpr int kEligibilityRows = 4;

struct EligibilityTexts {
    std::array<std::string, kEligibilityRows> Min;  // by EligibilityRow
    std::array<std::string, kEligibilityRows> Max;
};

// Each bound as a decimal number without blanks.
EligibilityTexts DraftEligibilityTexts(const core::RulesRecord& rules);

// A box's number in the refusals: the row's minimum, then its maximum.
constexpr int EligibilityBoxField(EligibilityRow row, bool max) {
    return static_cast<int>(row) * 2 + (max ? 1 : 0);
}
// How a refusal names a box: "Age Min", "Year Max" ...
std::string EligibilityBoxLabel(int field);

// Reads each text as a number (an empty box is 0) rounded half to even and stores them. A text
// that is no number, a number below 0 or beyond the 16-bit field's 32767, or a minimum above its
// maximum refuses the whole entry: the rules stay as they were and the refusal, naming its box
// and the range it takes, is returned.
std::optional<platform::FieldRefusal> StoreDraftEligibility(core::RulesRecord& rules,
                                                            const EligibilityTexts& texts);

}  // namespace team
