#pragma once
// A form's refused field shown to the user: the message, then the cursor in the box that holds
// the refused text, selected, so that it can be typed over at once.
#include <string>

class QLineEdit;
class QWidget;

namespace platform::qt {

// The title every refusal of a field is shown under.
inline constexpr const char* kInvalidDataTitle = "Invalid Data!";

void showRefusal(QWidget* form, const std::string& message, QLineEdit* box);

}  // namespace platform::qt
