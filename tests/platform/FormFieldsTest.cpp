// The checked read every form takes its boxes through.
#include <gtest/gtest.h>

#include <optional>

#include "platform/FormFields.h"

namespace form_fields {

// A check keeps its first refusal. Box 4 fails on "abc", so the failed read of box 5 and the
// direct refuse() for box 6 change neither the field nor the message.
TEST(FormFields, NumbersAreReadWholeAndTheFirstRefusalNamesItsField) {
    platform::FieldCheck check;
    EXPECT_EQ(check.number(1, "GP", "45"), 45);
    EXPECT_EQ(check.number(2, "Goals", " "), 0);  // an empty box shows a 0
    // The last argument is what an empty box stands for, here -1; without it a blank box reads as
    // 0. Neither counts as a refusal.
    EXPECT_EQ(check.number(3, "Year", "", -1), -1);
    EXPECT_FALSE(check.refused());
    EXPECT_EQ(check.number(4, "W", "abc"), std::nullopt);
    EXPECT_EQ(check.number(5, "L", "4x5"), std::nullopt);
    check.refuse(6, "later");
    // ASSERT stops the test here if nothing was refused, before refusal() is dereferenced below.
    ASSERT_TRUE(check.refused());
    EXPECT_EQ(check.refusal()->field, 4);
    EXPECT_EQ(check.refusal()->message, "W must be a number.");
}

// Whether a blank name is refused depends on the stored one: "   " over "Ames" would wipe a name
// and fails, while " " over "  " passes because a stored name of blanks counts as empty too.
TEST(FormFields, ANeededNameMayNotBeEmptiedButMayStayUnnamed) {
    const struct {
        const char* text;
        const char* stored;
        bool accepted;
    } cases[] = {{"Nørd", "Ames", true}, {"", "Ames", false}, {"   ", "Ames", false},
                 {"", "", true},         {" ", "  ", true},   {"Ames", "", true}};
    for (const auto& c : cases) {
        // Each case needs a check of its own, since a refusal stays once made.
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
    // Bounds appear without padding: -9999 gets no decimals and 1.9 no trailing zeros.
    EXPECT_EQ(platform::RangeMessage("+/-", -9999, 9999), "+/- must be a number from -9999 to 9999.");
    EXPECT_EQ(platform::RangeMessage("Assists/Goal", 0.3, 1.9),
              "Assists/Goal must be a number from 0.3 to 1.9.");
    EXPECT_EQ(platform::EmptyNameMessage("Screen Name"), "Screen Name must not be empty.");
}

// Text that isn't a number and a number outside the bounds get different messages. Both bounds
// belong to the range, so 1 and 499 pass while 0 and 500 fail. The 26 nines still read as a number
// and so get the range message.
TEST(FormFields, ARangeRefusesEveryKindOfBadNumberByName) {
    const struct {
        const char* text;
        std::optional<double> read;
        const char* message;  // "" when taken
    } cases[] = {
        {"1", 1, ""},
        {"499", 499, ""},
        {"0", std::nullopt, "Weight must be a number from 1 to 499."},
        {"-5", std::nullopt, "Weight must be a number from 1 to 499."},
        {"500", std::nullopt, "Weight must be a number from 1 to 499."},
        {"", std::nullopt, "Weight must be a number from 1 to 499."},  // empty reads 0
        {"99999999999999999999999999", std::nullopt, "Weight must be a number from 1 to 499."},
        {"abc", std::nullopt, "Weight must be a number."},
    };
    for (const auto& c : cases) {
        platform::FieldCheck check;
        EXPECT_EQ(check.numberIn(3, "Weight", c.text, 1, 499), c.read) << c.text;
        EXPECT_EQ(check.refused() ? check.refusal()->message : "", c.message) << c.text;
        if (check.refused()) {
            EXPECT_EQ(check.refusal()->field, 3);
        }
    }
    platform::FieldCheck check;
    // The value for an empty box replaces the 0, which the range from 1 to 110 would refuse.
    EXPECT_EQ(check.numberIn(1, "Age", "", 1, 110, 25), 25);  // an empty box that stands for a value
    EXPECT_FALSE(check.refused());
}

// Outer blanks don't count towards the length: " 12 " has four characters but fits in two. Bytes
// above 0x7F count one each, so "\xC5\xF8" just fits and one more letter is too many.
TEST(FormFields, ATextLongerThanItsFieldIsRefusedNotCut) {
    const struct {
        const char* text;
        bool fits;
    } cases[] = {{"12", true}, {" 12 ", true},     {"123", false},
                 {"", true},   {"\xC5\xF8", true}, {"\xC5\xF8x", false}};
    for (const auto& c : cases) {
        platform::FieldCheck check;
        EXPECT_EQ(check.fits(2, "Uniform", c.text, 2), c.fits) << c.text;
        EXPECT_EQ(check.refused() ? check.refusal()->message : "",
                  c.fits ? "" : "Uniform must be at most 2 characters.");
    }
    EXPECT_EQ(platform::TooLongMessage("Age", 1), "Age must be at most 1 character.");
}

// The box may stay blank, and outer blanks are ignored. Otherwise the text must be a single bare
// address with one @ and a dot inside the domain: "al@example" and "al@example." both fail. Inner
// blanks, commas, line breaks, angle brackets, quotes and the byte 0xF8 are refused as well.
TEST(FormFields, AnEmailBoxTakesAnAddressOrNothing) {
    const struct {
        const char* text;
        bool taken;
    } cases[] = {
        {"", true},
        {"  ", true},
        {"al.norde@example.org", true},
        {" gm+1@mail.example.co.uk ", true},
        {"al norde@example.org", false},
        {"example.org", false},
        {"@example.org", false},
        {"al@", false},
        {"al@example", false},
        {"al@example.", false},
        {"al@@example.org", false},
        {"a@b.org, c@d.org", false},
        {"al@example.org\r\nBcc: x@y.org", false},
        {"<al@example.org>", false},
        {"\"Al\"@example.org", false},
        {"n\xF8rd@example.org", false},
    };
    for (const auto& c : cases) {
        platform::FieldCheck check;
        EXPECT_EQ(check.mailAddress(4, "Email", c.text), c.taken) << c.text;
        EXPECT_EQ(check.refused() ? check.refusal()->message : "",
                  c.taken ? "" : "Email must be an e-mail address such as name@example.org.");
    }
}

}  // namespace form_fields
