/*
 * Lists a folder's league files and settles questions about where league folders lie. Path
 * comparisons pass through resolved() first, so links, ".." and a closing slash do not make one
 * folder look like two. LeagueFileNames defines what counts as a league file, and FolderHoldsFiles
 * rests on it, so a folder with just a lock file or subfolders counts as empty.
 */
#include "tools/folders/LeagueFolderFiles.h"

#include <algorithm>
#include <system_error>

#include "platform/FolderLock.h"
#include "platform/Paths.h"
#include "platform/TempFiles.h"

namespace fs = std::filesystem;

namespace tools {

namespace {

fs::path resolved(const fs::path& p) {
    std::error_code ec;
    // weakly_canonical accepts a path whose last parts do not exist yet; on an error the path is
    // tidied as text alone.
    fs::path r = fs::weakly_canonical(p, ec);
    if (ec) r = p.lexically_normal();
    // "a/b/" and "a/b" are the same folder.
    if (!r.has_filename() && r.has_parent_path()) r = r.parent_path();
    return r;
}

}  // namespace

std::vector<std::string> LeagueFileNames(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        if (name == platform::kFolderLockFileName || platform::isTempFileName(name)) continue;
        names.push_back(name);
    }
    // Case is ignored first, so "hkplayer" precedes "HKTEAMS"; names differing in case alone fall
    // back to plain order, which keeps the result fixed.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = platform::asciiLower(a), lb = platform::asciiLower(b);
        return la != lb ? la < lb : a < b;
    });
    return names;
}

bool FolderHoldsFiles(const fs::path& folder) { return !LeagueFileNames(folder).empty(); }

fs::path SeasonsFolder(const core::DataFolders& folders) {
    const fs::path root = folders.DataDrive.empty() ? folders.DefaultDataRoot : folders.DataDrive;
    return resolved(fs::path(core::DefaultLeagueFolder(root)));
}

std::optional<fs::path> SeasonFolderFor(const fs::path& seasons, const std::string& name) {
    if (!platform::isBareFileName(name)) return std::nullopt;
    if (name.find_first_not_of(' ') == std::string::npos) return std::nullopt;
    return seasons / name;
}

bool LiesBelowSeasons(const fs::path& folder, const fs::path& seasons) {
    const fs::path f = resolved(folder), s = resolved(seasons);
    if (f == s) return false;
    // Compared part by part, not as text: "/d/SeasonsOld" is not below "/d/Seasons".
    auto fi = f.begin();
    for (auto si = s.begin(); si != s.end(); ++si, ++fi)
        if (fi == f.end() || *fi != *si) return false;
    // At least one part must remain after those of seasons.
    return fi != f.end();
}

bool SameFolder(const fs::path& a, const fs::path& b) { return resolved(a) == resolved(b); }

std::string LeagueFolderText(const fs::path& folder) {
    std::string text = folder.string();
    core::NormalizeLeagueFolder(text);
    return text;
}

}  // namespace tools
