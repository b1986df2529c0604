/*
 * Builds the rows of a folder list, and reads or temporarily replaces a league's team data. A list
 * runs from the root down to the given folder and then shows its subfolders, two blanks deeper per
 * level. ActiveLeagueKeep copies the league's folder and team tables and later moves them back,
 * while LeagueFolderSwap changes only the folder path and remembers the old one.
 */
#include "shell/TeamFolderList.h"

#include <algorithm>
#include <system_error>

#include "core/records/TeamFiles.h"
#include "platform/Paths.h"

namespace shell {

namespace fs = std::filesystem;

namespace {

// The folder as a list names it: absolute, with no "." or ".." and no closing separator.
fs::path folderListPath(const fs::path& folder) {
    // Normalising keeps a closing separator: "/a/b/" has an empty file name, so the loop steps up
    // once to "/a/b".
    fs::path p = fs::absolute(folder).lexically_normal();
    while (!p.has_filename() && p != p.root_path()) p = p.parent_path();
    return p;
}

std::string folderListIndent(std::size_t depth) { return std::string(2 * depth, ' '); }

}  // namespace

FolderListRows FolderListRowsAt(const fs::path& folder) {
    const fs::path at = folderListPath(folder);
    std::vector<fs::path> chain;
    for (fs::path p = at;; p = p.parent_path()) {
        chain.push_back(p);
        // The parent of a root is the root itself, so without this test the climb would not end.
        if (p == p.root_path() || !p.has_relative_path()) break;
    }
    std::reverse(chain.begin(), chain.end());
    FolderListRows list;
    for (std::size_t depth = 0; depth < chain.size(); ++depth) {
        const fs::path& p = chain[depth];
        const std::string name = depth == 0 ? p.root_path().string() : p.filename().string();
        list.Rows.push_back({p, folderListIndent(depth) + name});
    }
    // Taken before the subfolders are added, so it points at the folder itself: for "/a/b" the
    // rows are "/", "a" and "b", and Own is 2.
    list.Own = list.Rows.size() - 1;
    std::vector<fs::path> inside;
    std::error_code ec;
    // A folder that cannot be read ends the loop without an exception, leaving the rows above.
    for (fs::directory_iterator it(at, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec)) inside.push_back(it->path());
    std::sort(inside.begin(), inside.end(), [](const fs::path& a, const fs::path& b) {
        return platform::asciiLower(a.filename().string()) < platform::asciiLower(b.filename().string());
    });
    for (const fs::path& p : inside)
        list.Rows.push_back({p, folderListIndent(chain.size()) + p.filename().string()});
    return list;
}

bool SameFolder(const fs::path& a, const fs::path& b) { return folderListPath(a) == folderListPath(b); }

std::optional<core::TeamTable> FolderTeamTable(const fs::path& folder, const core::EraTable& era) {
    // The team loader makes the files it misses; a folder that is no league gets none of them.
    if (!platform::existsInFolder(folder, core::kTeamFileName)) return std::nullopt;
    core::TeamTable teams;
    core::GamePlans plans;
    core::TeamDerivedTables tables;
    core::LoadTeamsAndGamePlans(folder, teams, plans, tables, core::EraShotsFrom(era));
    return teams;
}

void ActiveLeagueKeep::keep() {
    // A second call does not overwrite the first copy, so restore() returns to the state before
    // the first keep().
    if (kept_) return;
    kept_ = Kept{league_.LeagueFolder, league_.Teams, league_.Plans, league_.TeamSounds, league_.TeamTables};
}

void ActiveLeagueKeep::restore() {
    if (!kept_) return;
    league_.LeagueFolder = std::move(kept_->LeagueFolder);
    league_.Teams = std::move(kept_->Teams);
    league_.Plans = std::move(kept_->Plans);
    league_.TeamSounds = std::move(kept_->TeamSounds);
    league_.TeamTables = kept_->TeamTables;
    kept_.reset();
}

LeagueFolderSwap::LeagueFolderSwap(core::League& league, const fs::path& folder)
    : league_(league), saved_(league.LeagueFolder) {
    if (!folder.empty()) league_.LeagueFolder = folder;
}

}  // namespace shell
