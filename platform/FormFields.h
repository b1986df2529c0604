#pragma once
// How every form reads its boxes before it stores anything: each box through one checked read,
// so that a typing slip ("4x5", "abc") is refused with a message naming the field instead of
// being stored as the number it begins with, or as 0, or dropped without a word; and a name the
// record needs is never emptied. The messages name a field as its label shows it.
#include <cstddef>
#include <optional>
#include <string>

namespace platform {

std::string NotANumberMessage(const std::string& field);                   // "GP must be a number."
std::string RangeMessage(const std::string& field, double lo, double hi);  // "... from 0 to 10."
std::string EmptyNameMessage(const std::string& field);                    // "City must not be empty."
std::string TooLongMessage(const std::string& field, std::size_t width);   // "... at most 2 characters."
std::string MailAddressMessage(const std::string& field);  // "... an e-mail address such as ..."

// An e-mail address a message may be sent to: one "@" between a name and a domain with a dot,
// in plain ASCII, and nothing that would end or split a mail header (blanks, control characters,
// commas, angle brackets, quotes, semicolons).
bool IsMailAddress(const std::string& text);

// The first field a form refused: the form's own number for it (to put the cursor there) and
// the message to show.
struct FieldRefusal {
    int field = -1;
    std::string message;
};

class FieldCheck {
public:
    // The number a box holds (CheckedNumber); an empty or blank box holds `whenEmpty`, as the
    // forms show a zero or "none" as an empty box. A text that is no number refuses the field
    // and gives nothing.
    std::optional<double> number(int field, const std::string& label, const std::string& text,
                                 double whenEmpty = 0);
    // The same, kept to lo..hi: a number outside, or an empty box whose `whenEmpty` lies
    // outside, refuses the field with its range.
    std::optional<double> numberIn(int field, const std::string& label, const std::string& text, double lo,
                                   double hi, double whenEmpty = 0);
    // Whether a number already read lies in lo..hi; refuses the field with its range when not.
    bool within(int field, const std::string& label, double value, double lo, double hi);
    // A text the record keeps in `width` characters: a longer one (blanks at its ends not
    // counted) refuses the field rather than being cut without a word.
    bool fits(int field, const std::string& label, const std::string& text, std::size_t width);
    // An e-mail address box: empty, or an address (IsMailAddress).
    bool mailAddress(int field, const std::string& label, const std::string& text);
    // A name the record needs: refused when the box is blank while the record's name was not
    // (a slot never named may stay unnamed until the user names it). True when it may be stored.
    bool name(int field, const std::string& label, const std::string& text, const std::string& stored);
    // Refuses a field with the form's own message (its range, say); the first refusal counts.
    void refuse(int field, const std::string& message);

    bool refused() const { return refusal_.has_value(); }
    const std::optional<FieldRefusal>& refusal() const { return refusal_; }

private:
    std::optional<FieldRefusal> refusal_;
};

}  // namespace platform
