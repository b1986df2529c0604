#pragma once
// "Release ALL Players": every player on a team becomes a free agent before a new draft, the
// rosters of the teams in use are emptied and the draft register's team table and the manual
// draft log start again from nothing. Shared by the league tools and the team-slot organiser.
#include <filesystem>
#include <string>

namespace tools {

// Works on the league files of `leagueFolder` directly. Every player whose team number is 1 to
// 288 (also one of a team no longer in use) gets team number 999; each team in use keeps no
// roster entry; the draft register's 288 x 35 team table and record 2 of "DraftLog" become zero.
// Returns false with the reason in `error` when a file could not be read or written; the files
// are then left as they were, except that a failure writing a later file keeps the earlier ones.
bool ReleaseAllPlayers(const std::filesystem::path& leagueFolder, std::string& error);

}  // namespace tools
