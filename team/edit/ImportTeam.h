#pragma once
// Importing a team from another league folder into a free slot of the active league: its team
// record, game plan and players, the players numbered after the active league's player file.
// The other league is only read: nothing is written into the folder being browsed, and the
// active league's tables are never replaced by the browsed ones.
#include <filesystem>
#include <string>
#include <vector>

#include "core/league/League.h"

namespace team {

struct ImportableTeam {
    int number = 0;
    std::string city;  // as stored, blanks kept
    int year = 0;
};

// The active teams 1..288 of a league folder, in number order; a folder without league files
// lists none.
std::vector<ImportableTeam> ImportableTeams(const std::filesystem::path& sourceFolder);

inline constexpr const char* kTeamNotSelected = "A team has not been selected!";
inline constexpr const char* kTeamNotSelectedTitle = "No team selected!";
inline constexpr const char* kDatabaseFull = "Data base is full!";

enum class ImportTeamResult { Imported, NoTeamSelected, SpotNotAvailable, DatabaseFull };

// Imports team `sourceTeam` of `sourceFolder` into the free slot `target` of `league`: the
// roster players who belong to the team are appended in slot order as numbers leaguePlayerCount
// + 1, + 2, ...; an empty slot, or one holding a player of another team number (an earlier-team
// record, a traded player), is emptied;
// the plan is copied as it stands (one never set up is set up by the league's next load of it,
// which reads the era values of the team's year). Numbers past the 16-bit limit are
// refused. The team, plan and player records are written as one journalled change and
// `league`'s tables follow. Throws platform::FileError when a file cannot be read or written;
// nothing is changed then.
ImportTeamResult ImportTeam(core::League& league, const std::filesystem::path& sourceFolder, int sourceTeam,
                            int target, int leaguePlayerCount);

}  // namespace team
