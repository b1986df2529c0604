#pragma once
// Moving a team to a free slot of the league: the slot decides the team's division, so the
// team, its plan, sounds and players take the new number, and every scheduled and played game
// names it. The whole move is one journalled change of the league's files: a failed write
// leaves every file as it was.
#include <string>
#include <vector>

#include "core/league/League.h"

namespace team {

// Slot n (1..288) lies in division ((n - 1) div 12) + 1.
int DivisionOfSlot(int slot);

// The rows of the slot list: "<n> <first 3 of the division's name>-<City>", slots 1..288.
std::vector<std::string> MoveTeamSlotRows(const core::League& league);

inline constexpr const char* kSpotNotAvailable = "This spot is not available!";

enum class MoveTeamResult { Moved, SpotNotAvailable, NoTeam };

// Moves team `from` to the empty slot `to` in the league's files and in `league`'s tables (its
// teams, plans, sounds, schedule, played games and, when loaded, players). The old slot is left
// inactive with its roster and names blank. Throws platform::FileError when a file cannot be
// read or the change cannot be made; no file is changed then.
MoveTeamResult MoveTeam(core::League& league, int from, int to);

}  // namespace team
