#pragma once
// The folder steps every command that builds a new league folder shares: where league folders
// live, whether a folder already holds a league, emptying it before another league goes in.
#include <filesystem>
#include <optional>
#include <string>

#include "core/Session.h"

namespace tools::folders {

// The seasons folder of the session's data root: "<root>/vossfield-data/Hockey/Seasons".
std::filesystem::path SeasonsFolder(const core::Session& session);

// The league folder `name` inside the seasons folder; nullopt when the name is not one plain
// folder name (empty, "." or "..", or holding a separator), so nothing typed can reach outside.
std::optional<std::filesystem::path> LeagueFolderIn(const std::filesystem::path& seasons,
                                                    const std::string& name);

// True when the folder holds at least one ordinary file; hidden files (a leading dot), the
// folder's lock file and subfolders do not count.
bool HoldsFiles(const std::filesystem::path& folder);

// Removes every ordinary file of the folder (subfolders, such as an all-star league, stay), so
// a new league never mixes with the files of the one that was there. False, with the reason in
// `error`, when a file could not be removed.
bool EmptyLeagueFiles(const std::filesystem::path& folder, std::string& error);

// True when another program has the folder open: its files must not be replaced under it.
bool InUseElsewhere(const std::filesystem::path& folder);

// A folder as a league folder text: its path with exactly one closing '/'.
std::string LeagueFolderText(const std::filesystem::path& folder);

}  // namespace tools::folders
