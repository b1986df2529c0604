#pragma once
// The league's team file "HKTEAMS" and game plan file "HKgameplan": loading every team with
// its plan (with the load-time repairs and one-time plan upgrades), the tables derived from the
// teams, saving, and setting up a new team in a free slot.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/records/GamePlanRecord.h"
#include "core/records/TeamRecord.h"
#include "core/records/TeamSoundsRecord.h"

namespace core {

inline constexpr const char* kTeamFileName = "HKTEAMS";
inline constexpr const char* kGamePlanFileName = "HKgameplan";
// Plan files of an older edition used 15000-byte slots holding this many bytes of a plan.
inline constexpr std::size_t kLegacyGamePlanLength = 15000;
inline constexpr std::size_t kLegacyGamePlanBytes = 5001;

// The longest team and game plan files: a slot for each team number, nothing after them.
// Longer files are refused before they are read.
inline constexpr std::uintmax_t kTeamFileMaxBytes = std::uintmax_t{kMaxTeams} * TeamRecord::kLength;
inline constexpr std::uintmax_t kGamePlanFileMaxBytes = std::uintmax_t{kMaxTeams} * GamePlanRecord::kLength;
// "HKTeamSounds": a record per team number.
inline constexpr std::uintmax_t kTeamSoundsFileMaxBytes =
    std::uintmax_t{kMaxTeams} * TeamSoundsRecord::kLength;

// Team slots are grouped in divisions of twelve: 24 divisions for 288 teams. Readers that
// examine division numbers up to 36 find the later entries 0.
inline constexpr int kDivisionSlots = 36;

// The two era averages the shot-rate upgrade needs, for one season year.
struct EraShotFigures {
    double ProGoalsPerGame = 0;
    double ProSavePct = 0;  // 90.6 means 90.6 %
};
// Gives the era averages of a year (the era table as loaded; zeros when not given).
using EraShotLookup = std::function<EraShotFigures(int year)>;

// Tables filled from the teams at every load (memory only).
struct TeamDerivedTables {
    std::array<std::int16_t, kTeamTableSize> TeamDivision{};  // [team 1..288]
    // [division]: 1 for each division holding an active team; a load never clears entries.
    std::array<std::int16_t, kDivisionSlots + 1> DivisionUsed{};
    int ActiveTeamCount = 0;
    int MixedSeasonYears = 0;  // 1 when the active teams are not all of one season
    int EraTeamCount = 0;      // league size of the era of team 1's year
};

// League size of an era: 6 before 1967, 12 to 1969, 18 to 1979, 20 to 1991, 24 to 1999, else 30.
int EraTeamCountForYear(int year);

// The repairs every team record gets when the team file is loaded.
void RepairTeamRecord(TeamRecord& team);

// The shots-per-game target of an era: goals per game over the share of shots not saved,
// kept to one decimal.
double ShotRateTarget(const EraShotFigures& figures);
// Sets the plan's shot-rate targets from the era figures and marks the upgrade done.
void UpgradeShotRate(GamePlanRecord& plan, const EraShotFigures& figures);

// The plan values a newer edition added, given their starting values once (marker-guarded).
void UpgradeGamePlan(GamePlanRecord& plan, int seasonYear, const EraShotLookup& era);

// Reads all 288 teams of "HKTEAMS" and the plans of the active teams from "HKgameplan" in
// `leagueFolder` (a missing file is created empty and reads as inactive teams), repairs and
// upgrades them in memory and fills `tables`. `teams` and `plans` are rebuilt with 289 entries;
// plans of inactive teams are left as empty (zero) records. A plan file of the older
// 15000-byte layout is first converted on disk (see ConvertLegacyGamePlanFile). Throws
// platform::FileError naming the file when a file cannot be read; the tables are then left as
// they were and no file is changed.
void LoadTeamsAndGamePlans(const std::filesystem::path& leagueFolder, TeamTable& teams, GamePlans& plans,
                           TeamDerivedTables& tables, const EraShotLookup& era);

// Converts the plan file to 32000-byte slots when it holds the older 15000-byte layout: the file
// length must fit that layout for the highest active team and the plans themselves must be found
// at 15000-byte steps and not at 32000-byte steps. The old file is first copied to a backup next
// to it; returns the backup's path when a conversion took place.
std::optional<std::filesystem::path> ConvertLegacyGamePlanFile(const std::filesystem::path& planFile,
                                                               const TeamTable& teams);

// Writes teams 1..288 as records 1..288 of "HKTEAMS" (1480 bytes each, the rest of each slot
// kept), atomically. The table must have exactly 289 entries.
void SaveTeams(const std::filesystem::path& leagueFolder, const TeamTable& teams);

// Writes one team record / one game plan at its team number (1..288), atomically.
void SaveTeamRecord(const std::filesystem::path& leagueFolder, int team, const TeamRecord& record);
void SaveGamePlan(const std::filesystem::path& leagueFolder, int team, const GamePlanRecord& plan);

// Stores a team with its plan (and, in the full team saver, its sounds and roster).
using TeamSaver = std::function<void(int team)>;

// Fills slot `newTeamSlot` (1..288) as a new team named `newTeamName` and saves it through
// `saveTeam`; without a saver, the team record and its plan are written with SaveTeamRecord and
// SaveGamePlan. The caller makes the slot the current team on side 1 beforehand and clears its
// edit mode and refreshes the opening screen afterwards.
void InitializeNewTeam(const std::filesystem::path& leagueFolder, TeamTable& teams, GamePlans& plans,
                       int newTeamSlot, const std::string& newTeamName, int editionYear,
                       const TeamSaver& saveTeam = {});

}  // namespace core
