#pragma once
// The league the program ships, set up on the first start: when the user has no league of
// his own yet, the sample league of the install folder is copied into the data folder tree
// and becomes the active league, so the program opens on a league that can be played.
#include <filesystem>
#include <string>
#include <vector>

#include "core/league/DataFolders.h"
#include "core/settings/EraTable.h"

namespace core {

// The sample league's folder, in the install folder and under "Seasons".
inline constexpr const char* kSampleLeagueFolderName = "Pelvane Sample League";
// A league folder's era rows for its season: EraRecords at their place in a file laid out
// like "HkEra.dat" (record r for the year 1899 + r); rows with no games are not given.
inline constexpr const char* kSeasonEraFileName = "SeasonEra.dat";

// True when the folder's team file holds at least one active team.
bool FolderHoldsLeague(const std::filesystem::path& leagueFolder);

// True when the folder holds a file with something in it: the user's data, league or not (a
// folder of empty files is what an earlier start may have left in the default folder).
bool FolderHoldsAnyData(const std::filesystem::path& folder);

// Copies the professional figures and fights of every row of the folder's "SeasonEra.dat"
// into `era`; true when a row was taken. A missing file gives false; an unreadable one
// throws platform::FileError.
bool TakeSeasonEraRows(const std::filesystem::path& leagueFolder, EraTable& era);

// Runs once the data folders and the recent leagues are settled. When the active league
// folder holds no league and no other entry of the recent list names a league folder, the
// sample league of `installFolder` is set up in "Seasons/Pelvane Sample League/", made recent
// entry 1 and saved as the recent list, and its era rows are written into the program's era
// table. Setting up only creates the folder or adds the files it lacks: a file already there
// is never written over, and a league already there is kept as it is. An active folder that
// holds files but no league (a damaged team file) is the user's: it is reported and left as it
// is, and the list is not changed. When the listed league is missing (ListedLeagueMissing),
// the default folder is used if it holds a league; otherwise the sample league stands in for
// this run (the list unchanged), or, without one, LeagueFolder is emptied: no league is open.
// Returns true when the sample league became the active league. A failure is reported in
// `messages` and leaves the folders as they were.
bool InstallSampleLeague(DataFolders& folders, EraTable& era, const std::filesystem::path& installFolder,
                         std::vector<std::string>& messages);

}  // namespace core
