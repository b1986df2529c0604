#pragma once
// Creating blank teams in the open slots of the league, division by division, six divisions (a
// page) at a time. Each new team is made by core::InitializeNewTeam and saved at once.
#include <array>
#include <string>
#include <vector>

#include "core/league/League.h"

namespace tools {

struct CreateTeamsRow {
    int division = 0;
    std::string divisionLabel;         // "Division: " and the trimmed division name
    std::string teams;                 // the abbreviations joined by " - " and a blank, or "None"
    std::vector<std::string> choices;  // "None", "1 Team", "2 Teams", ... one per open slot
};

// The six rows of `page` (a page outside 1..4 reads as 1).
std::array<CreateTeamsRow, 6> DisplaySixDivisions(const core::League& league, int page);

// Creates counts[r] teams in the division of row r (0..5) of `page`, each in the division's
// lowest open slot, named "New Team 1", "New Team 2", ... across the rows. Returns how many were
// made; reloads the teams.
int CreateTeamsByDivision(core::League& league, int page, const std::array<int, 6>& counts, int editionYear,
                          const core::EraShotLookup& era);

// "Teams Created: 3".
std::string TeamsCreatedMessage(int count);

}  // namespace tools
