/*
 * Decides whether a league folder may be deleted and carries the deletion out.
 * CheckLeagueFolderDelete must come first, since DeleteLeagueFolder tests neither the place nor
 * the use of the folder it is given. What the deletion could not take ends up in `left`, and
 * LeftBehindText turns that list into the message.
 */
#include "tools/folders/LeagueFolderDelete.h"

#include <algorithm>
#include <system_error>

#include "platform/FolderLock.h"
#include "tools/folders/LeagueFolderFiles.h"

namespace fs = std::filesystem;

namespace tools {

DeleteRefusal CheckLeagueFolderDelete(const fs::path& folder, const fs::path& seasons,
                                      const std::string& activeLeague) {
    if (!LiesBelowSeasons(folder, seasons)) return DeleteRefusal::NotASeasonFolder;
    // With no active league named there is nothing to compare.
    if (!activeLeague.empty() && SameFolder(folder, activeLeague)) return DeleteRefusal::ActiveLeague;
    // A lock held by this program itself counts as the active league, and is asked about before
    // the probe tries the same folder.
    if (platform::FolderLock::heldHere(folder)) return DeleteRefusal::ActiveLeague;
    platform::FolderLock probe;
    if (probe.acquire(folder) == platform::FolderLock::Outcome::InUse) return DeleteRefusal::InUse;
    return DeleteRefusal::None;
}

FolderDeleteOutcome DeleteLeagueFolder(const fs::path& folder) {
    FolderDeleteOutcome outcome;
    std::error_code ec;
    // Every entry that is not a subfolder goes (hidden files too), so an emptied league folder
    // can be removed; subfolders are someone's league or web site and stay.
    std::vector<fs::path> entries;
    // The names are gathered before anything is removed, because a directory iterator need not
    // reflect changes made while it runs.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(it->path());
    if (ec) {
        outcome.error = "The folder " + folder.string() + " could not be read: " + ec.message() + ".";
        return outcome;
    }
    std::sort(entries.begin(), entries.end());
    for (const fs::path& entry : entries) {
        const std::string name = entry.filename().string();
        std::error_code typeError;
        // symlink_status does not follow links: a link to a folder is removed as a link and its
        // target stays untouched.
        if (fs::is_directory(fs::symlink_status(entry, typeError))) {
            outcome.left.push_back(name + "/");
            continue;
        }
        std::error_code removeError;
        if (fs::remove(entry, removeError)) {
            outcome.deleted.push_back(name);
        } else {
            outcome.left.push_back(name);
            if (outcome.error.empty())
                outcome.error =
                    "The file " + entry.string() + " could not be deleted: " + removeError.message() + ".";
        }
    }
    // fs::remove takes a directory only when it is empty, so one remaining entry rules it out.
    if (outcome.left.empty()) {
        std::error_code removeError;
        outcome.folderRemoved = fs::remove(folder, removeError);
        if (!outcome.folderRemoved && outcome.error.empty())
            outcome.error =
                "The folder " + folder.string() + " could not be removed: " + removeError.message() + ".";
    }
    return outcome;
}

std::string LeftBehindText(const fs::path& folder, const FolderDeleteOutcome& outcome) {
    std::string text = "The folder " + folder.string() + " was not removed. Still in it:";
    for (const std::string& name : outcome.left) text += "\r" + name;
    if (!outcome.error.empty()) text += "\r" + outcome.error;
    return text;
}

}  // namespace tools
