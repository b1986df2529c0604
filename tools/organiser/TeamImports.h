#pragma once
// Importing teams from another league into open slots of the active league: the list lines,
// the checks on how many may come, and the import of each through the team editor's service
// (team::ImportTeam). The other league is only read.
#include <filesystem>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "team/edit/ImportTeam.h"

namespace tools {

inline constexpr const char* kOnlyOneTeamSelected = "Only one team may be selected!";
inline constexpr const char* kOnlyOneTeamImported = "Only one team may be imported!";
inline constexpr const char* kNoTeamsHaveBeenSelected = "No teams have been selected!";

// The city field as stored; one not starting with a number gets a blank, the year and a blank
// in front: " 1985 Boston" and the field's blanks.
std::string ImportTeamListLine(const team::ImportableTeam& team);

// "Select Teams To Import", a carriage return, "Maximum " and the open slots; in single-slot
// mode "Select One Team To Import".
std::string ImportLabel(int activeTeams, bool singleSlot);

// Why `selected` teams cannot be imported into a league of `activeTeams`; empty when they can.
std::string ImportCountRefusal(int selected, int activeTeams, bool singleSlot);

// "Import 1 team?" or "Import 3 teams?".
std::string ImportQuestion(int selected);

struct ImportOutcome {
    std::vector<int> placed;  // where the imported teams went, in import order
    std::string message;      // why the import stopped early; empty when all came
};

// Imports source teams in order, each into the lowest open slot (or `singleSlot` when above
// 0), their players numbered after the active league's player file. Stops at the first refusal
// (a full player file, a slot not open). Throws platform::FileError when a file cannot be read
// or written.
ImportOutcome ImportTeams(core::League& league, const std::filesystem::path& sourceFolder,
                          const std::vector<int>& sourceTeams, int singleSlot,
                          const core::EraShotLookup& era);

}  // namespace tools
