#pragma once
// The one answer of a command whose window comes with a later version: it says so plainly. The
// window side that shows it is shell/ui/Unavailable.h.
#include <string>

namespace shell {

// "<name> is not available in this version."
std::string UnavailableText(const std::string& name);

}  // namespace shell
