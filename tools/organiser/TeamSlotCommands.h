#pragma once
// What the organiser does to one team slot (its pop-up menu) and to several teams at once (the
// Teams menu): create a team in an open slot, delete teams that have not played, and the checks
// that refuse a slot of the wrong kind or a league that is full or empty.
#include <string>
#include <vector>

#include "core/league/League.h"

namespace tools {

inline constexpr const char* kHighlightTeam = "You must highlight a team to work with";
inline constexpr const char* kHighlightTeamTitle = "No team here!";
inline constexpr const char* kRightClickOpenSlot = "You must right-click an open team slot!";
inline constexpr const char* kRightClickTeamToMove = "You must right-click a team to move!";
inline constexpr const char* kRightClickTeamToDelete = "You must right-click a team to delete!";
inline constexpr const char* kTeamHasPlayed = "Teams that have already played games may not be deleted.";
inline constexpr const char* kLeagueFull = "This league is full!";
inline constexpr const char* kLeagueEmpty = "This league does not contain any teams!";
inline constexpr const char* kNoTeamsSelected = "No teams selected!";

enum class SlotItem { Open, Create, Import, Move, Delete };

// The refusal of a slot-menu item on `slot` (its message; empty when the item may go ahead).
// Delete also refuses a team that has played, so its games and players stay as they are.
std::string SlotMenuRefusal(const core::TeamTable& teams, int slot, SlotItem item);

// Teams whose active flag is 1, over slots 1..288.
int CountActiveTeams(const core::TeamTable& teams);

// The refusal of a Teams-menu command before its window opens: a full league for creating and
// importing, an empty one for moving and deleting.
enum class TeamsCommand { Create, Import, Move, Delete };
std::string TeamsMenuRefusal(const core::TeamTable& teams, TeamsCommand command);

// "Team" and the slot as a signed number with its leading blank: slot 7 gives "Team 7".
std::string NewSlotTeamName(int slot);

// A team has played once it has a replayed win or loss; such a team is never deleted.
bool TeamHasPlayed(const core::TeamRecord& team);

// Makes slot `slot` a new team named NewSlotTeamName(slot), saved at once, and reloads the teams.
void CreateSlotTeam(core::League& league, int slot, int editionYear, const core::EraShotLookup& era);

// The teams that may be deleted (active, no replayed win or loss), by trimmed city in character
// code order (upper case before lower case).
std::vector<int> DeletableTeams(const core::TeamTable& teams);

// "Teams to delete: 2?", then "Please confirm. Teams to delete: 2?", then "Teams Deleted: 2".
std::string DeleteTeamsQuestion(int count);
std::string DeleteTeamsConfirmation(int count);
std::string TeamsDeletedMessage(int count);

// Deletes the team of `team`: its players leave the league (team number 0, not free agents), the
// slot becomes open with blank names and cleared results, and its scheduled games are dropped.
// A team that has played is refused (returns false) and nothing changes. Throws
// platform::FileError when a file cannot be read or written.
bool DeleteTeam(core::League& league, int team, const core::EraShotLookup& era);

}  // namespace tools
