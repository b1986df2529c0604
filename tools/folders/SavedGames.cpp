#include "tools/folders/SavedGames.h"

#include <algorithm>
#include <system_error>

#include "platform/Paths.h"
#include "tools/folders/LeagueFolderFiles.h"

namespace fs = std::filesystem;

namespace tools {

std::vector<std::string> SavedGameNames(const fs::path& leagueFolder) {
    std::vector<std::string> names;
    for (const std::string& name : LeagueFileNames(leagueFolder)) {
        const std::string lower = platform::asciiLower(name);
        if (lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".hal") == 0) names.push_back(name);
    }
    return names;
}

std::vector<std::string> DeleteSavedGames(const fs::path& leagueFolder,
                                          const std::vector<std::string>& names) {
    std::vector<std::string> failures;
    const std::vector<std::string> saved = SavedGameNames(leagueFolder);
    for (const std::string& name : names) {
        if (std::find(saved.begin(), saved.end(), name) == saved.end()) continue;
        std::error_code ec;
        if (!fs::remove(leagueFolder / name, ec) && ec)
            failures.push_back("The saved game " + (leagueFolder / name).string() +
                               " could not be deleted: " + ec.message() + ".");
    }
    return failures;
}

}  // namespace tools
