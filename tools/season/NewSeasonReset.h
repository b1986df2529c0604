#pragma once
// The new-season reset of the league tools: the season's players added to the encyclopedia,
// statistics set to zero, every player active and healthy, the league's and the all-time
// single-game records emptied. Every step works on the league files directly; the caller
// reloads the league afterwards.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/Dice.h"
#include "core/league/League.h"
#include "core/records/GameRecord.h"
#include "core/settings/EraTable.h"

namespace tools {

inline constexpr const char* kResetQuestion = "Reset League?";

// The "Reset Statistics" boxes. The league's saved games and game films go with every reset,
// whatever is checked: a game kept from the old season has no place in the new one.
struct ResetChoices {
    bool AddToEncyclopedia = false;
    bool ZeroStatistics = false;
    bool ResetLeagueRecords = false;
    bool ResetAllTimeRecords = false;
    bool ResetInjuries = false;
    bool SetAllActive = false;
};

// Files outside the league folder that the reset writes.
struct ResetPlaces {
    std::filesystem::path EncyclopediaPlayerFile;  // the current slot's player history file
    std::filesystem::path AllTimeRecordsFolder;    // where the all-time "HKRECORDS" lies
};

// Shows a progress text (the window's `Label2`); may be empty.
using ResetProgress = std::function<void(const std::string&)>;

// A box score file of the league: "BOX", digits, ".BOX" (any letter case). Only such files are
// deleted with the played games, so a stray name in "SCORES" can never remove another file.
bool IsBoxFileName(const std::string& name);

// The statistics reset of a league folder: highlights, leaders, ticker and injury history
// emptied; every player's replayed-season statistics zeroed (the real ones stay); "SCORES" and
// "HkTop40" deleted; every schedule game unplayed again (the schedule read and saved as the
// league's teams see it); the box files of `playedGames` deleted;
// every team slot 1..288 of "HKTEAMS" cleared of its season results (the file then holds 288
// records). Throws platform::FileError when a league file cannot be read or written.
void zeroSTATS(const std::filesystem::path& leagueFolder, const std::string& scheduleFileName,
               const core::TeamTable& teams, const std::vector<core::GameRecord>& playedGames,
               const ResetProgress& progress = {});

// Every player of "HKPLAYER" active (status 0) / without injury.
void SetAllActive(const std::filesystem::path& leagueFolder);
void ResetInjuries(const std::filesystem::path& leagueFolder, const ResetProgress& progress = {});

// For every team in use, loaded into a side of its own and saved: a roster entry whose player has
// gone to another team (or that the load reads as an empty slot) is cleared. The records of the
// players gone are not written. Loading draws from `dice` as any load does.
void RosterCleanUp(core::League& league, const core::EraTable& era, core::Dice& dice);

// Appends every player of the league to the encyclopedia player file, each with its season team
// abbreviation: its team's, or "FA" for a player of no team 1..288. Returns the count written.
std::size_t AddSeasonToEncyclopedia(const std::filesystem::path& leagueFolder, const core::TeamTable& teams,
                                    const std::filesystem::path& encyclopediaPlayerFile);

// Deletes the saved games ("*.HAL*") and game films ("*.flm*") of the league folder; returns how
// many files went.
std::size_t DeleteSavedGamesAndFilms(const std::filesystem::path& leagueFolder);

// Opens a file for writing and closes it: length 0, created when missing.
void EmptyLeagueFile(const std::filesystem::path& folder, const std::string& name);

// "Begin Reset" once the user said Yes: the saved games and films deleted, then the chosen steps
// in their order, with the played games read from "SCORES" first. The roster clean-up follows "Set All
// Players Active" or "Reset Injuries" (not the statistics reset alone). Returns "" or what failed; steps
// already done stay done.
std::string BeginReset(core::League& league, const core::EraTable& era, core::Dice& dice,
                       const ResetChoices& choices, const ResetPlaces& places,
                       const ResetProgress& progress = {});

}  // namespace tools
