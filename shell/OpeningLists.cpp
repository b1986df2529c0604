#include "shell/OpeningLists.h"

#include <algorithm>
#include <system_error>

#include "platform/Text.h"

namespace shell {

namespace {

constexpr std::size_t kShortestLeague = 4;  // entries of 3 characters or less name no league

}  // namespace

std::vector<std::string> OpeningSeasonFolders(const std::filesystem::path& seasonsFolder) {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(seasonsFolder, ec);
    for (const std::filesystem::directory_iterator end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec)) names.push_back(it->path().filename().string());
    // The file system's own order differs between machines; a sorted list reads the same on all.
    std::sort(names.begin(), names.end());
    return names;
}

std::string SeasonListText(const std::string& leagueFolder, const std::string& seasonsFolder) {
    const std::string league = platform::TrimSpaces(leagueFolder);
    if (seasonsFolder.empty() || league.size() <= seasonsFolder.size() || league.rfind(seasonsFolder, 0) != 0)
        return {};
    return league.substr(seasonsFolder.size());
}

std::string RecentListText(const std::string& entry) {
    const std::string text = platform::TrimSpaces(entry);
    if (text.size() < kShortestLeague) return {};
    // The separator before the league's own folder name (the text ends with one).
    const std::size_t cut = text.size() >= 2 ? text.rfind('/', text.size() - 2) : std::string::npos;
    if (cut == std::string::npos || cut == 0) return text;
    return "..." + text.substr(cut);
}

std::vector<RecentListEntry> RecentListEntries(const core::DataFolders& folders) {
    std::vector<RecentListEntry> entries;
    for (const std::string& folder : folders.RecentLeagues) {
        const std::string text = RecentListText(folder);
        if (!text.empty()) entries.push_back({text, platform::TrimSpaces(folder)});
    }
    return entries;
}

}  // namespace shell
