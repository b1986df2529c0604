#pragma once
// The saved games in progress of a league: its "*.HAL" files.
#include <filesystem>
#include <string>
#include <vector>

namespace tools {

// The names of the league folder's saved games (ending ".HAL" in any letter case), alphabetical.
std::vector<std::string> SavedGameNames(const std::filesystem::path& leagueFolder);

// Deletes the named saved games from the league folder; names that are not saved games of the
// folder are left alone. Returns the texts of the deletions that failed.
std::vector<std::string> DeleteSavedGames(const std::filesystem::path& leagueFolder,
                                          const std::vector<std::string>& names);

}  // namespace tools
