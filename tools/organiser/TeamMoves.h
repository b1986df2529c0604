#pragma once
// The organiser's move list: all 288 slots by division, the open ones offered as places to drop
// a team. The move itself is the team editor's (team::MoveTeam).
#include <string>
#include <vector>

#include "core/records/TeamRecord.h"

namespace tools {

inline constexpr const char* kSelectTeamToMove = "Please select a team to move!";
inline constexpr const char* kSelectAvailableLocation = "Please select an available location!";

// Line k (0..287) is slot k + 1: "Division 3  Chicago" or "Division 3  *** Available Location ***".
// An active slot with a blank city is listed as available, yet dropping on it is refused.
std::vector<std::string> OrganiserMoveRows(const core::TeamTable& teams);

// Why a drag from slot `from` to slot `to` moves nothing (the message), empty when it moves.
std::string MoveRefusal(const core::TeamTable& teams, int from, int to);

}  // namespace tools
