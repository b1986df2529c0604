/*
 * Shows, for a page of six divisions, which teams each one holds and how many more it can take,
 * then fills open slots by the counts handed back. Both steps turn page and row into a division
 * number the same way, so the count at index r lands in the division shown in row r. New teams go
 * through core::InitializeNewTeam one by one, and the team tables are reloaded once at the end.
 */
#include "tools/organiser/CreateTeams.h"

#include "core/records/TeamFiles.h"
#include "platform/Text.h"
#include "tools/organiser/OrganiserBoard.h"

namespace tools {

namespace {

// Unlike ClampDivisionPage, a page above the last falls back to the first: 5 becomes 1 here, not
// 4.
int pageOrFirst(int page) { return page >= 1 && page <= kBoardPages ? page : 1; }

// Rows count from 0: page 2, row 0 gives 6 * 1 + 0 + 1 = division 7.
int divisionOfRow(int page, int row) { return kDivisionsPerPage * (pageOrFirst(page) - 1) + row + 1; }

// Division 3 is searched from slot 25 to 36. Slots start at 1, which leaves 0 free to mean that
// all twelve are active.
int lowestOpenSlot(const core::TeamTable& teams, int division) {
    for (int slot = kSlotsPerDivision * (division - 1) + 1; slot <= kSlotsPerDivision * division; ++slot)
        if (teams[static_cast<std::size_t>(slot)].Active != 1) return slot;
    return 0;
}

}  // namespace

std::array<CreateTeamsRow, 6> DisplaySixDivisions(const core::League& league, int page) {
    std::array<CreateTeamsRow, 6> rows;
    for (int r = 0; r < kDivisionsPerPage; ++r) {
        CreateTeamsRow& row = rows[static_cast<std::size_t>(r)];
        row.division = divisionOfRow(page, r);
        row.divisionLabel =
            "Division: " +
            platform::TrimSpaces(
                league.Rules.LeagueRules.DivisionNames[static_cast<std::size_t>(row.division - 1)]);
        int teams = 0;
        for (int slot = 1; slot <= core::kMaxTeams; ++slot) {
            const core::TeamRecord& t = league.Teams[static_cast<std::size_t>(slot)];
            if (OrganiserDivision(slot) != row.division || t.Active != 1) continue;
            if (teams > 0) row.teams += " - ";
            row.teams += platform::TrimSpaces(t.Abbreviation);
            ++teams;
        }
        // The abbreviations stand joined by " - " with one blank after the last.
        row.teams = teams == 0 ? "None" : row.teams + " ";
        row.choices.push_back("None");
        // An entry's index equals its number of teams: with ten active, the list is "None", "1
        // Team", "2 Teams".
        for (int i = 1; i <= kSlotsPerDivision - teams; ++i)
            row.choices.push_back(i == 1 ? "1 Team" : std::to_string(i) + " Teams");
    }
    return rows;
}

int CreateTeamsByDivision(core::League& league, int page, const std::array<int, 6>& counts, int editionYear,
                          const core::EraShotLookup& era) {
    int created = 0;
    for (int r = 0; r < kDivisionsPerPage; ++r) {
        const int division = divisionOfRow(page, r);
        for (int k = 0; k < counts[static_cast<std::size_t>(r)]; ++k) {
            // Searched afresh for each team, so the slot filled in the previous pass must already
            // read as active here.
            const int slot = lowestOpenSlot(league.Teams, division);
            ++created;
            if (slot == 0) continue;
            core::InitializeNewTeam(league.LeagueFolder, league.Teams, league.Plans, slot,
                                    "New Team " + std::to_string(created), editionYear);
        }
    }
    if (created > 0)
        core::LoadTeamsAndGamePlans(league.LeagueFolder, league.Teams, league.Plans, league.TeamTables, era);
    return created;
}

std::string TeamsCreatedMessage(int count) { return "Teams Created: " + std::to_string(count); }

}  // namespace tools
