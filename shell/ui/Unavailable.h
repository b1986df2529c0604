#pragma once
// Shows that a command's window comes with a later version.
#include <string>

#include "shell/UnavailableText.h"

class QWidget;

namespace shell {

// Shows UnavailableText (OK button, the text as title) through the program's dialogs. `name` is
// UTF-8, usually the command's caption.
void Unavailable(const std::string& name, QWidget* parent = nullptr);

}  // namespace shell
