#pragma once
// What the league-folder tools count as a league's files, and where league folders may be made:
// the ordinary files of a folder (no hidden files, no subfolders, not the lock a running program
// holds on it, no half-written temporary files), and folder names that stay one plain name inside
// the seasons folder.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/league/DataFolders.h"

namespace tools {

// The ordinary files of `folder`, by name in alphabetical order (none when it cannot be read).
std::vector<std::string> LeagueFileNames(const std::filesystem::path& folder);
// True when the folder holds at least one ordinary file: the test for "the folder exists".
bool FolderHoldsFiles(const std::filesystem::path& folder);

// The seasons folder of the data root in use, "<data root>/vossfield-data/Hockey/Seasons".
std::filesystem::path SeasonsFolder(const core::DataFolders& folders);

// The league folder `name` inside the seasons folder, or nothing when the name is not one plain
// folder name (empty, "." or "..", a separator, an absolute path).
std::optional<std::filesystem::path> SeasonFolderFor(const std::filesystem::path& seasons,
                                                     const std::string& name);

// True when `folder` lies below `seasons` (not the seasons folder itself), both taken as they
// resolve on disk so that ".." or a link cannot reach outside.
bool LiesBelowSeasons(const std::filesystem::path& folder, const std::filesystem::path& seasons);

// True when the two folder paths name the same folder on disk (either may end in '/').
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b);

// A folder path as a league folder text, ending in one '/'.
std::string LeagueFolderText(const std::filesystem::path& folder);

}  // namespace tools
