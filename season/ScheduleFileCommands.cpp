/*
 * Lists, names, creates, renames and empties the schedule files of a league folder. Names typed by
 * the user first pass through ScheduleNameFromText, and joinBareName then ties them to the folder
 * or yields no path. A file of length zero stands for a schedule without games, which is what
 * creating and erasing write. Refusals come back as message text, with nullopt for success.
 */
#include "season/ScheduleFileCommands.h"

#include <algorithm>
#include <system_error>

#include "core/records/ScheduleFiles.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace season {

namespace fs = std::filesystem;

std::vector<std::string> ScheduleFileNames(const fs::path& leagueFolder) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error-code forms keep a missing or unreadable folder from throwing; the list is then
    // empty or ends where reading stopped.
    for (fs::directory_iterator it(leagueFolder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        // Looks for ".skd" anywhere in the name, in any case, so "old.skd.bak" is listed too.
        if (platform::asciiLower(name).find(".skd") != std::string::npos) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Blank text gives just ".skd", which creating and renaming refuse.
std::string ScheduleNameFromText(const std::string& text) { return platform::TrimSpaces(text) + ".skd"; }

std::string RulesScheduleName(const std::string& name) { return name.substr(0, kScheduleNameWidth); }

bool ScheduleFileHoldsGames(const fs::path& leagueFolder, const std::string& name) {
    auto path = platform::joinBareName(leagueFolder, name);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec) && fs::file_size(*path, ec) > 0;
}

// Does not ask whether the name is taken; a caller that must keep existing games checks
// ScheduleFileHoldsGames first.
std::optional<std::string> CreateBlankScheduleFile(const fs::path& leagueFolder, const std::string& name) {
    auto path = platform::joinBareName(leagueFolder, name);
    if (!path || platform::TrimSpaces(name) == ".skd")
        return "\"" + name + "\" is not a usable schedule name!";
    try {
        platform::writeFileAtomic(*path, platform::Bytes{});
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

std::optional<std::string> RenameScheduleFile(const fs::path& leagueFolder, const std::string& oldName,
                                              const std::string& newName) {
    auto target = platform::joinBareName(leagueFolder, newName);
    if (!target || platform::TrimSpaces(newName) == ".skd")
        return "\"" + newName + "\" is not a usable schedule name!";
    // Case is ignored, so changing only the case of a name is refused as well.
    if (platform::asciiLower(platform::TrimSpaces(oldName)) == platform::asciiLower(newName))
        return std::string("The schedule already has that name!");
    std::error_code ec;
    // Tested before the rename because a rename may silently replace an existing file.
    if (fs::exists(*target, ec)) return "A schedule named \"" + newName + "\" already exists!";
    const fs::path source = platform::findInFolder(leagueFolder, platform::TrimSpaces(oldName));
    // One rename inside the folder: the games are never copied, so nothing can be half-written.
    fs::rename(source, *target, ec);
    if (ec) return "The schedule could not be renamed: " + ec.message();
    return std::nullopt;
}

// Empties the files instead of deleting them, so the schedule stays listed. The old schedule file
// is emptied only where it exists, so none is created. Write errors are not caught here and reach
// the caller.
void EraseScheduleFiles(const fs::path& leagueFolder, const std::string& name) {
    if (auto path = platform::joinBareName(leagueFolder, platform::TrimSpaces(name)))
        platform::writeFileAtomic(*path, platform::Bytes{});
    if (platform::existsInFolder(leagueFolder, core::kOldScheduleFileName))
        platform::writeFileAtomic(platform::findInFolder(leagueFolder, core::kOldScheduleFileName),
                                  platform::Bytes{});
}

}  // namespace season
