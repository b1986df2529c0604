#pragma once
// The opening screen's two league lists: the league folders of the seasons folder and the recent
// leagues, as their combo boxes show them. Choosing an entry switches the active league.
#include <filesystem>
#include <string>
#include <vector>

#include "core/league/DataFolders.h"

namespace shell {

// The folders directly inside the seasons folder, by name; files are not listed. A missing or
// unreadable folder gives none.
std::vector<std::string> OpeningSeasonFolders(const std::filesystem::path& seasonsFolder);

// What the season list shows while none of its entries is chosen: the active league's folder
// less the seasons folder in front of it (its own folder name with its closing '/'); "" for a
// league outside the seasons folder.
std::string SeasonListText(const std::string& leagueFolder, const std::string& seasonsFolder);

// A recent league as its list shows it: "..." and the league's own folder name with its closing
// '/'; a folder with no parent shows whole. Entries of 3 characters or less are no league.
std::string RecentListText(const std::string& entry);

struct RecentListEntry {
    std::string text;    // as shown
    std::string folder;  // the league folder it switches to
};
// Entries 1 to 30 of the recent leagues that name a league, in order; entry 1 is the active one.
std::vector<RecentListEntry> RecentListEntries(const core::DataFolders& folders);

}  // namespace shell
