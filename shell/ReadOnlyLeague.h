#pragma once
// A league opened from a folder that takes no changes (read-only media, no write permission) is
// open for reading only: its reports and the windows that only show it run, and every command or
// window that would change it is refused before it starts, with a message that says why, rather
// than failing part way through.
#include <string>

#include "shell/commands/MainCommandId.h"

namespace shell {

// True for the commands and windows that leave the active league's files as they are (reports,
// viewers, the program's own settings, other league folders).
bool LeavesLeagueAsItIs(MainCommandId command);
bool LeavesLeagueAsItIs(MainWindowId window);

inline constexpr const char* kReadOnlyLeagueTitle = "League Open For Reading Only";
// "<what> would change the league <folder>, which is open for reading only ..."
std::string ReadOnlyRefusalText(const std::string& what, const std::string& folder);

}  // namespace shell
