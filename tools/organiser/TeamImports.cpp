/*
 * Writes the texts of the import window and brings chosen teams into the active league.
 * ImportCountRefusal judges the size of a selection; ImportTeams then finds a target slot for each
 * team and leaves the copying to team::ImportTeam. It goes on only while that returns Imported,
 * and ends by reading teams and plans back from the league folder.
 */
#include "tools/organiser/TeamImports.h"

#include <cstdlib>

#include "core/records/PlayerFile.h"
#include "core/records/TeamFiles.h"
#include "platform/Paths.h"
#include "team/edit/MoveTeam.h"
#include "tools/organiser/TeamSlotCommands.h"

namespace tools {

namespace {

// Returns 0 when no slot is open, as team slots start at 1. The search starts afresh for each
// team, so it moves on only once league.Teams shows the last target as active.
int firstOpenSlot(const core::TeamTable& teams) {
    for (int t = 1; t <= core::kMaxTeams && t < static_cast<int>(teams.size()); ++t)
        if (teams[static_cast<std::size_t>(t)].Active != 1) return t;
    return 0;
}

// A file whose length cannot be read, such as a missing one, counts as 0 records.
int playerFileRecords(const std::filesystem::path& leagueFolder) {
    const std::filesystem::path file = platform::findInFolder(leagueFolder, core::kPlayerFileName);
    std::error_code ec;
    const auto length = std::filesystem::file_size(file, ec);
    return ec ? 0 : static_cast<int>(core::playerRecordCount(length));
}

}  // namespace

std::string ImportTeamListLine(const team::ImportableTeam& team) {
    // The city's leading number, as a numeric reading of the text would take it.
    if (std::atof(team.city.c_str()) != 0) return team.city;
    return (team.year < 0 ? "" : " ") + std::to_string(team.year) + " " + team.city;
}

std::string ImportLabel(int activeTeams, bool singleSlot) {
    if (singleSlot) return "Select One Team To Import";
    return "Select Teams To Import\rMaximum " + std::to_string(core::kMaxTeams - activeTeams);
}

// With 286 active teams and 3 selected, 289 exceeds 288 and the message allows 2.
std::string ImportCountRefusal(int selected, int activeTeams, bool singleSlot) {
    if (singleSlot && selected > 1) return kOnlyOneTeamSelected;
    if (activeTeams + selected > core::kMaxTeams)
        return "You may only import " + std::to_string(core::kMaxTeams - activeTeams) + " teams!";
    if (selected == 0) return kNoTeamsHaveBeenSelected;
    return {};
}

std::string ImportQuestion(int selected) {
    return selected == 1 ? "Import 1 team?" : "Import " + std::to_string(selected) + " teams?";
}

ImportOutcome ImportTeams(core::League& league, const std::filesystem::path& sourceFolder,
                          const std::vector<int>& sourceTeams, int singleSlot,
                          const core::EraShotLookup& era) {
    ImportOutcome outcome;
    for (int source : sourceTeams) {
        // A singleSlot above 0 is the target for every source, hence the one-team limit in
        // ImportCountRefusal.
        const int target = singleSlot > 0 ? singleSlot : firstOpenSlot(league.Teams);
        const team::ImportTeamResult result =
            team::ImportTeam(league, sourceFolder, source, target, playerFileRecords(league.LeagueFolder));
        if (result == team::ImportTeamResult::DatabaseFull) {
            outcome.message = team::kDatabaseFull;
            break;
        }
        if (result != team::ImportTeamResult::Imported) {
            outcome.message = result == team::ImportTeamResult::SpotNotAvailable ? team::kSpotNotAvailable
                                                                                 : team::kTeamNotSelected;
            break;
        }
        outcome.placed.push_back(target);
    }
    // Runs after an early stop too: teams placed before the refusal stay, so placed and message
    // can both be filled.
    core::LoadTeamsAndGamePlans(league.LeagueFolder, league.Teams, league.Plans, league.TeamTables, era);
    return outcome;
}

}  // namespace tools
