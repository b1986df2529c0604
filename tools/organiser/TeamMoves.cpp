/*
 * Lists the slots as text rows for moving teams and judges a drag between two of them, changing
 * nothing itself.
 */
#include "tools/organiser/TeamMoves.h"

#include "platform/Text.h"
#include "tools/organiser/OrganiserBoard.h"

namespace tools {

namespace {
// A slot past the end of the table counts as open, so a short table still gives kMaxTeams rows.
bool holdsTeam(const core::TeamTable& teams, int slot) {
    return slot >= 1 && slot < static_cast<int>(teams.size()) &&
           teams[static_cast<std::size_t>(slot)].Active == 1;
}
}  // namespace

std::vector<std::string> OrganiserMoveRows(const core::TeamTable& teams) {
    std::vector<std::string> rows;
    for (int slot = 1; slot <= core::kMaxTeams; ++slot) {
        std::string row = "Division " + std::to_string(OrganiserDivision(slot)) + " ";
        const std::string city = holdsTeam(teams, slot)
                                     ? platform::TrimSpaces(teams[static_cast<std::size_t>(slot)].City)
                                     : std::string();
        row += city.empty() ? " *** Available Location ***" : " " + city;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string MoveRefusal(const core::TeamTable& teams, int from, int to) {
    if (!holdsTeam(teams, from)) return kSelectTeamToMove;
    // The range is tested first because holdsTeam is false for slots out of range, which would
    // pass as open. Dropping a team on its own slot is refused too.
    if (to < 1 || to > core::kMaxTeams || holdsTeam(teams, to)) return kSelectAvailableLocation;
    return {};
}

}  // namespace tools
