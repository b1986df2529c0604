#include "tools/folders/NewLeagueFolder.h"

#include <system_error>

#include "core/league/DataFolders.h"
#include "platform/FolderLock.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace tools::folders {

fs::path SeasonsFolder(const core::Session& session) {
    return fs::path(core::DefaultLeagueFolder(session.program.Folders.DataDrive)).parent_path();
}

std::optional<fs::path> LeagueFolderIn(const fs::path& seasons, const std::string& name) {
    if (!platform::isBareFileName(name)) return std::nullopt;
    return seasons / name;
}

namespace {

bool ordinaryFile(const fs::directory_entry& e) {
    std::error_code ec;
    const std::string name = e.path().filename().string();
    // The lock file belongs to whichever program has the folder open, not to the league.
    return e.is_regular_file(ec) && !name.empty() && name[0] != '.' && name != platform::kFolderLockFileName;
}

}  // namespace

bool HoldsFiles(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return false;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
        if (ordinaryFile(e)) return true;
    return false;
}

bool EmptyLeagueFiles(const fs::path& folder, std::string& error) {
    std::error_code ec;
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
        if (ordinaryFile(e)) files.push_back(e.path());
    if (ec) {
        error = folder.string() + " could not be read: " + ec.message();
        return false;
    }
    for (const fs::path& f : files) {
        if (!fs::remove(f, ec) && ec) {
            error = f.string() + " could not be deleted: " + ec.message();
            return false;
        }
    }
    return true;
}

bool InUseElsewhere(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec) || platform::FolderLock::heldHere(folder)) return false;
    platform::FolderLock probe;
    return probe.acquire(folder) == platform::FolderLock::Outcome::InUse;
}

std::string LeagueFolderText(const fs::path& folder) {
    std::string text = folder.string();
    core::NormalizeLeagueFolder(text);
    if (text.empty() || text.back() != '/') text += '/';
    return text;
}

}  // namespace tools::folders
