#pragma once
// The game teams pick's folder lists: each side may take its team from a league folder of its
// own, so an exhibition can match the teams of two leagues. A side's list stands at a folder and
// shows, as a folder list does, the folders from the root down to it and then the folders in it;
// a click moves the list to the clicked folder, whose teams the side's team list then offers.
//
// A team loaded from another folder lands on the active league's team of the same number, with
// its plan and sounds. So the active league's team tables are kept from just before the first
// look at another folder, and put back whole when the pick ends: on Cancel, after the game, or
// when a load fails on the way.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "core/settings/EraTable.h"

namespace shell {

struct FolderListRow {
    std::filesystem::path Folder;
    std::string Text;  // the folder's name, two spaces in for each level below the root
};

struct FolderListRows {
    std::vector<FolderListRow> Rows;
    std::size_t Own = 0;  // the row of the folder the list stands at
};

// A folder list standing at `folder`: the root, each folder on the way down, the folder itself,
// then the folders in it one level further in, by name with letters of either case alike.
FolderListRows FolderListRowsAt(const std::filesystem::path& folder);

// Two folder texts name one folder: equal once their closing separators are left off.
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b);

// The teams and plans of a folder, read apart from the league's tables, for its team list.
// Nothing (and nothing written there) when the folder holds no team file. Throws
// platform::FileError when one of its files cannot be read.
std::optional<core::TeamTable> FolderTeamTable(const std::filesystem::path& folder,
                                               const core::EraTable& era);

// The active league's tables a load from another folder writes over, kept and put back.
class ActiveLeagueKeep {
public:
    explicit ActiveLeagueKeep(core::League& league) : league_(league) {}
    ~ActiveLeagueKeep() { restore(); }
    ActiveLeagueKeep(const ActiveLeagueKeep&) = delete;
    ActiveLeagueKeep& operator=(const ActiveLeagueKeep&) = delete;

    // Takes the copy, unless one is held already.
    void keep();
    // Puts back what was kept, if anything, and holds nothing after.
    void restore();
    bool holds() const { return kept_.has_value(); }
    // The active league's teams: the kept copy while one is held.
    const core::TeamTable& Teams() const { return kept_ ? kept_->Teams : league_.Teams; }

private:
    struct Kept {
        std::filesystem::path LeagueFolder;
        core::TeamTable Teams;
        core::GamePlans Plans;
        std::vector<core::TeamSoundsRecord> TeamSounds;
        core::TeamDerivedTables TeamTables;
    };
    core::League& league_;
    std::optional<Kept> kept_;
};

// While it stands, team loads read from `folder` (the league's own when empty); the league's
// folder comes back when it goes, on a failure too.
class LeagueFolderSwap {
public:
    LeagueFolderSwap(core::League& league, const std::filesystem::path& folder);
    ~LeagueFolderSwap() { league_.LeagueFolder = saved_; }
    LeagueFolderSwap(const LeagueFolderSwap&) = delete;
    LeagueFolderSwap& operator=(const LeagueFolderSwap&) = delete;

private:
    core::League& league_;
    std::filesystem::path saved_;
};

}  // namespace shell
