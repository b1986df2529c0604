// The draft eligibility range: entries read as leading numbers, pairs repaired, 16-bit limits.
#include <gtest/gtest.h>

#include "team/gm/DraftEligibility.h"

namespace {

using team::EligibilityRow;

// Rules field index of a row's minimum (the maximum follows it).
constexpr std::size_t kAgeMin = 4, kYearMin = 6;

// Gives each of the four rows the same pair, so that a test can overwrite one box and know that
// the remaining boxes hold acceptable text.
team::EligibilityTexts allTexts(const std::string& min, const std::string& max) {
    team::EligibilityTexts t;
    t.Min.fill(min);
    t.Max.fill(max);
    return t;
}

TEST(DraftEligibility, EntriesAreStoredAsTypedOrRefusedByBox) {
    struct Case {
        const char* min;
        const char* max;
        int storedMin, storedMax;
        const char* refusal;  // "" when stored
    };
    // The upper end in a Min refusal follows the typed maximum when that is usable: 5 against 3 is
    // told "0 to 3", while -2 against -1 is told "0 to 32767". With both boxes bad, the minimum is
    // the one named. "-0.4" is refused although it would round to 0, so the sign counts before
    // rounding.
    const Case cases[] = {
        {"12", "  40 ", 12, 40, ""},  // blanks around a number ignored
        {"2.5", "3.5", 2, 4, ""},     // halves to even
        {"", "", 0, 0, ""},           // an empty box stores 0
        {"3", "3", 3, 3, ""},
        // A minimum above its maximum, or a negative bound, was repaired to 0 without a word.
        {"5", "3", 0, 0, "Age Min must be a number from 0 to 3."},
        {"-2", "-1", 0, 0, "Age Min must be a number from 0 to 32767."},
        {"7", "-3", 0, 0, "Age Max must be a number from 0 to 32767."},
        {"-0.4", "9", 0, 0, "Age Min must be a number from 0 to 32767."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.min) + " / " + c.max);
        core::RulesRecord rules;
        // Eight different numbers, so a refused entry that wrote even one field, or swapped two,
        // would show in the comparison below.
        rules.DraftEligibility = {1, 2, 3, 4, 5, 6, 7, 8};
        // The untouched rows carry 1 and 2, which differ from the 7 and 8 already in the Year
        // fields; the Year check at the end therefore proves that those rows were stored too.
        team::EligibilityTexts t = allTexts("1", "2");
        t.Min[static_cast<std::size_t>(EligibilityRow::Age)] = c.min;
        t.Max[static_cast<std::size_t>(EligibilityRow::Age)] = c.max;
        const auto refused = team::StoreDraftEligibility(rules, t);
        if (*c.refusal) {
            ASSERT_TRUE(refused.has_value());
            EXPECT_EQ(refused->message, c.refusal);
            EXPECT_EQ(rules.DraftEligibility, (std::array<std::int16_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
            continue;
        }
        ASSERT_FALSE(refused.has_value());
        EXPECT_EQ(rules.DraftEligibility[kAgeMin], c.storedMin);
        EXPECT_EQ(rules.DraftEligibility[kAgeMin + 1], c.storedMax);
        EXPECT_EQ(rules.DraftEligibility[kYearMin], 1);  // other rows untouched by the age entry
        EXPECT_EQ(rules.DraftEligibility[kYearMin + 1], 2);
    }
}

TEST(DraftEligibility, RowsMapToTheirRulesFieldsAndShowBack) {
    core::RulesRecord rules;
    team::EligibilityTexts t;
    t.Min = {"18", "10", "100", "1990"};  // Age, Games, TOI, Year
    t.Max = {"35", "82", "2000", "2005"};
    ASSERT_FALSE(team::StoreDraftEligibility(rules, t).has_value());
    // The record keeps its pairs as TOI, Games, Age, Year, whereas the boxes run Age, Games, TOI,
    // Year. Age is the first text but lands in fields 4 and 5, and reading back must undo the same
    // reordering.
    EXPECT_EQ(rules.DraftEligibility, (std::array<std::int16_t, 8>{100, 2000, 10, 82, 18, 35, 1990, 2005}));
    const team::EligibilityTexts shown = team::DraftEligibilityTexts(rules);
    EXPECT_EQ(shown.Min, t.Min);
    EXPECT_EQ(shown.Max, t.Max);
}

TEST(DraftEligibility, AValueOutside16BitsRefusesTheWholeEntry) {
    // 32768 is one past the limit and "32767.6" is past it only by its fraction. The long run of
    // nines must be refused as well, not wrapped or cut down to a value that fits.
    for (const char* big : {"32768", "-32769", "99999999999999999999999", "32767.6"}) {
        SCOPED_TRACE(big);
        core::RulesRecord rules;
        rules.DraftEligibility = {1, 2, 3, 4, 5, 6, 7, 8};
        team::EligibilityTexts t = allTexts("0", "9");
        t.Max[static_cast<std::size_t>(EligibilityRow::Year)] = big;
        const auto refused = team::StoreDraftEligibility(rules, t);
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->message, "Year Max must be a number from 0 to 32767.");
        // Field 7 is the Year maximum, kYearMin + 1: the refusal points at the box by its index in
        // the rules array.
        EXPECT_EQ(refused->field, 7);
        EXPECT_EQ(rules.DraftEligibility, (std::array<std::int16_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    }
    core::RulesRecord rules;
    // The limit itself is accepted, which pins the range as inclusive.
    ASSERT_FALSE(team::StoreDraftEligibility(rules, allTexts("0", "32767")).has_value());
    EXPECT_EQ(rules.DraftEligibility[kYearMin + 1], 32767);
}

// A box that is no number refuses the whole entry by the box's name; an empty box is 0.
TEST(DraftEligibility, LettersRefuseTheEntryByTheBoxName) {
    // A number followed by letters is not cut to its leading digits: "12abc" is refused, not
    // stored as 12. The comma in "2,005" counts as a stray character too, not as a thousands mark.
    const struct {
        EligibilityRow row;
        bool max;
        const char* text;
        const char* message;
    } cases[] = {{EligibilityRow::Age, false, "12abc", "Age Min must be a number."},
                 {EligibilityRow::Games, true, "4x5", "Games Max must be a number."},
                 {EligibilityRow::Toi, false, "ten", "TOI Min must be a number."},
                 {EligibilityRow::Year, true, "2,005", "Year Max must be a number."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        core::RulesRecord rules;
        rules.DraftEligibility = {1, 2, 3, 4, 5, 6, 7, 8};
        team::EligibilityTexts t = allTexts("0", "9");
        (c.max ? t.Max : t.Min)[static_cast<std::size_t>(c.row)] = c.text;
        const auto refused = team::StoreDraftEligibility(rules, t);
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->message, c.message);
        // The expected index comes from the row and side through the same mapping that callers
        // use, so the named box and the reported field must agree.
        EXPECT_EQ(refused->field, team::EligibilityBoxField(c.row, c.max));
        EXPECT_EQ(rules.DraftEligibility, (std::array<std::int16_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    }
}

}  // namespace
