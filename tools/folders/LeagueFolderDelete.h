#pragma once
// Deleting a league folder below the seasons folder: its files, then the folder itself.
#include <filesystem>
#include <string>
#include <vector>

namespace tools {

enum class DeleteRefusal {
    None,
    NotASeasonFolder,  // "Double-Click A Valid Season Folder!"
    ActiveLeague,      // "You Can't Delete The Active League Folder!"
    InUse,             // another program has the league open
};

// Whether `folder` may be deleted: it must lie below the seasons folder (never the seasons folder
// itself), must not be the active league, and no other program may have it open.
DeleteRefusal CheckLeagueFolderDelete(const std::filesystem::path& folder,
                                      const std::filesystem::path& seasons, const std::string& activeLeague);

struct FolderDeleteOutcome {
    std::vector<std::string> deleted;  // file names deleted
    std::vector<std::string> left;     // what is still in the folder (subfolders, files that would not go)
    bool folderRemoved = false;
    std::string error;  // the first failure, naming the file
};

// Deletes every file of `folder` and then the folder; a subfolder (an all-star league inside a
// league, its web site) is left with the folder around it, and listed in `left`.
FolderDeleteOutcome DeleteLeagueFolder(const std::filesystem::path& folder);

// What a deletion that left something behind says: the folder and the names left.
std::string LeftBehindText(const std::filesystem::path& folder, const FolderDeleteOutcome& outcome);

}  // namespace tools
