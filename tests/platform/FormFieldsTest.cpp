// The checked read every form takes its boxes through.
#include <gtest/gtest.h>

#include "platform/FormFields.h"

namespace form_fields {

TEST(FormFields, NumbersAreReadWholeAndTheFirstRefusalNamesItsField) {
    platform::FieldCheck check;
    EXPECT_EQ(check.number(1, "GP", "45"), 45);
    EXPECT_EQ(check.number(2, "Goals", " "), 0);  // an empty box shows a 0
    EXPECT_EQ(check.number(3, "Year", "", -1), -1);
    EXPECT_FALSE(check.refused());
    EXPECT_EQ(check.number(4, "W", "abc"), std::nullopt);
    EXPECT_EQ(check.number(5, "L", "4x5"), std::nullopt);
    check.refuse(6, "later");
    ASSERT_TRUE(check.refused());
    EXPECT_EQ(check.refusal()->field, 4);
    EXPECT_EQ(check.refusal()->message, "W must be a number.");
}

TEST(FormFields, ANeededNameMayNotBeEmptiedButMayStayUnnamed) {
    const struct {
        const char* text;
        const char* stored;
        bool accepted;
    } cases[] = {{"Nørd", "Ames", true}, {"", "Ames", false}, {"   ", "Ames", false},
                 {"", "", true},         {" ", "  ", true},   {"Ames", "", true}};
    for (const auto& c : cases) {
        platform::FieldCheck check;
        EXPECT_EQ(check.name(7, "City", c.text, c.stored), c.accepted) << '"' << c.text << '"';
        EXPECT_EQ(check.refused(), !c.accepted);
        if (check.refused()) {
            EXPECT_EQ(check.refusal()->message, "City must not be empty.");
        }
    }
}

TEST(FormFields, MessagesNameTheFieldAndItsRange) {
    EXPECT_EQ(platform::NotANumberMessage("Real W"), "Real W must be a number.");
    EXPECT_EQ(platform::RangeMessage("+/-", -9999, 9999), "+/- must be a number from -9999 to 9999.");
    EXPECT_EQ(platform::RangeMessage("Assists/Goal", 0.3, 1.9),
              "Assists/Goal must be a number from 0.3 to 1.9.");
    EXPECT_EQ(platform::EmptyNameMessage("Screen Name"), "Screen Name must not be empty.");
}

}  // namespace form_fields
