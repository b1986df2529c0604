#pragma once
// Copying the active league's files into another folder (a backup that becomes the active league).
#include <filesystem>
#include <string>
#include <vector>

namespace tools {

// The proposed copy: the league folder without its closing '/' followed by "Backup/", beside the
// league under the same parent ("…/MyLeague/" gives "…/MyLeagueBackup/").
std::string ProposedCopyTarget(const std::string& leagueFolder);

struct FileCopyOutcome {
    bool ok = true;
    std::vector<std::string> copied;  // the names copied, in order
    std::string error;                // why it stopped, naming the file
};

// Copies every ordinary file of `source` (LeagueFileNames) into `target`, creating the target
// when missing and replacing same-named files; subfolders are not copied. Stops at the first
// file that cannot be copied.
FileCopyOutcome CopyLeagueFiles(const std::filesystem::path& source, const std::filesystem::path& target);

// "Copied 3 of 12 files (HKTEAMS, …) before: <error>": what a stopped copy did, for the user.
std::string StoppedCopyText(const FileCopyOutcome& outcome, std::size_t total);

}  // namespace tools
