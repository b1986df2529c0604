/*
 * Adds a fixed ending to the name, without needing Qt.
 */
#include "shell/UnavailableText.h"

namespace shell {

std::string UnavailableText(const std::string& name) { return name + " is not available in this version."; }

}  // namespace shell
