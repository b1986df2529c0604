#pragma once
// The league tools' one-off commands on the active league's files: team set-up in bulk, default
// photo names, releasing inactive players, deleting every team and deleting the playoff folder.
// The new-season reset and releasing all players have files of their own.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "core/Dice.h"
#include "core/league/League.h"
#include "core/records/RulesRecord.h"
#include "core/settings/EraTable.h"
#include "core/teamload/TeamLoad.h"

namespace tools {

// Every team in use (by its flag in "HKTEAMS") loaded into side 1 of sides of its own, handed to
// `change` and saved, as the roster screen loads and saves a team: the save writes the team's own
// players, never the copy of one who has gone to another team. Loading draws from `dice` as any
// load does. Throws platform::FileError when a file cannot be read or written.
void ForEachTeamInUse(core::League& league, const core::EraTable& era, core::Dice& dice,
                      const std::function<void(core::TeamLoad&)>& change);

// "Execute Team Setup Tools" for every team in use and the players on its roster.
struct TeamSetupChoices {
    bool ClearPreviousTeamAbbreviations = false;
    int TeamType = -1;        // 0 "P" pro, 1 "D" draft, 2 "C" college; -1 leaves the type
    int TeamYear = 0;         // the team year; 0 leaves it
    int PlayerYear = 0;       // the year of every rostered player; 0 leaves it
    bool AssignLogo = false;  // "<City>1.jpg"
    bool AssignRink = false;  // "<City>.jpg" and "<City>-h.jpg"
};
// Returns the teams changed. Throws platform::FileError when a file cannot be read or written.
int ExecuteTeamSetupTools(core::League& league, const core::EraTable& era, core::Dice& dice,
                          const TeamSetupChoices& choices);

enum class PhotoFormat { FirstLast, LastFirst, CommaFirstLast, CommaLastFirst };
struct PhotoNameChoices {
    PhotoFormat Format = PhotoFormat::FirstLast;
    bool YearPrefix = false;
    bool YearSuffix = false;
    std::string CustomSuffix;  // wins over both year boxes
    std::string FileType = "jpg";
};
inline constexpr std::size_t kPhotoNameWidth = 25;
// The name shown in the question, on a sample player of 1957 (the custom suffix is not shown).
std::string PhotoNameExample(const PhotoNameChoices& choices);
// A player's photo file name as stored: the built name, then "." and the type, kept to 25
// characters each time.
std::string DefaultPhotoName(const std::string& first, const std::string& last, int year,
                             const PhotoNameChoices& choices);
// Sets the photo name of every player of a team 1..288; returns how many.
std::size_t AssignDefaultPhotoNames(const std::filesystem::path& leagueFolder,
                                    const PhotoNameChoices& choices);

// "Release INACTIVE Players": inactive players (status 99) still on the team whose roster holds
// them become free agents and leave the roster. Returns how many.
std::size_t ReleaseInactivePlayers(core::League& league, const core::EraTable& era, core::Dice& dice);

// "Delete All Teams": the schedule emptied and every field of team records 1..288 zero.
void DeleteAllTeams(const std::filesystem::path& leagueFolder, const std::string& scheduleFileName);

// "Delete Playoff Folder For This League": the league's bracket emptied, the module mark of its
// rules (as loaded, given in `rules`) cleared and saved, and the sibling folder
// "<league>-Playoffs" deleted (errors passed over). Returns false with the reason when the
// league's own files could not be written; the folder is then kept.
bool DeletePlayoffFolder(const std::filesystem::path& leagueFolder, core::RulesRecord& rules,
                         std::string& error);

}  // namespace tools
