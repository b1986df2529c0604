#include "tools/dev/ImportCommon.h"

#include <utility>

#include "platform/Paths.h"

namespace tools::detail {

std::optional<CsvFields> openSeasonFile(const ImportTarget& t, Folder folder, const std::string& kind,
                                        DevPrompter& prompter) {
    const std::filesystem::path file = fileIn(t, folder, StatsFileName(LeagueSeasonYear(t.Teams), kind));
    bool existed = false;
    CsvFields fields = CsvFields::fromFile(file, &existed);
    if (!existed) {
        prompter.message("File not found: " + file.string());
        return std::nullopt;
    }
    return fields;
}

void commitPlayers(const ImportTarget& t, core::LeaguePlayers& players, ToolOutcome& out) {
    core::saveLeaguePlayers(t.LeagueFolder, players);
    if (t.Players) *t.Players = players;
    out.Written = true;
}

}  // namespace tools::detail
