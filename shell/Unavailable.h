#pragma once
// The one answer of a command whose window comes with a later version: it says so plainly.
#include <string>

class QWidget;

namespace shell {

// "<name> is not available in this version."
std::string UnavailableText(const std::string& name);

// Shows that message (OK button, the text as title) through the program's dialogs. `name`
// is UTF-8, usually the command's caption.
void Unavailable(const std::string& name, QWidget* parent = nullptr);

}  // namespace shell
