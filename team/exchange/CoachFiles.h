#pragma once
// Game-plan exchange files (".coa"): one team's game plan as record 1 of a file of record length
// 32000. A player's lineup settings live in his own record, so an export first copies them slot
// by slot into the plan's reserved area (BuildExportCoach), and an import copies them back.
#include <filesystem>
#include <optional>
#include <string>

#include "core/records/CoachPlan.h"
#include "core/records/GamePlanRecord.h"
#include "core/teamload/TeamLoad.h"

namespace team {

// The byte that tells an import the usage group behind it was exported too.
inline constexpr std::size_t kPlayerSettingsStampOffset = 29990;
inline constexpr std::uint8_t kPlayerSettingsStamp = 199;

// Writes the per-slot copy of the players of side load.CurrentSide who belong to its team
// into the plan of load.CurrentTeam (memory only), with the team number at the plan's start.
// A slot whose player is not the team's keeps its bytes; a team without players keeps the
// stamp as it was. A team number outside the plans does nothing.
void BuildExportCoach(core::TeamLoad& load);

// The inverse: sets the settings of the players of side load.CurrentSide who belong to team
// load.CurrentTeam from `plan`, slot by slot. The usage group behind the stamp is set only when
// the plan carries the stamp 199.
void ApplyCoachToSide(core::TeamLoad& load, const core::GamePlanRecord& plan);

// A text made safe as part of a bare file name: separators, drive colons and control characters
// become '-'.
std::string SafeNamePart(const std::string& text);

// "<League> <CITY> Coach MM-DD-YYYY.coa": the league folder's name (as on disk), the city (record
// text) in upper case without trailing blanks, and the date, both name parts made safe. The
// name is in the UTF-8 spelling of names on disk.
std::string CoachExportFileName(const std::string& leagueFolderName, const std::string& city, int month,
                                int day, int year);

// Writes `plan` as record 1 of the coach file `name` in `folder` (replacing a file of that
// name). Throws std::invalid_argument for a name that is not bare, platform::FileError when the
// file cannot be written. Returns the file written.
std::filesystem::path WriteCoachFile(const std::filesystem::path& folder, const std::string& name,
                                     const core::GamePlanRecord& plan);

// Record 1 of a coach file, with the team number it names.
using CoachFile = core::CoachPlan;
// Reads a coach file; nullopt when it is too short to hold a plan. Throws platform::FileError
// when it cannot be read.
std::optional<CoachFile> ReadCoachFile(const std::filesystem::path& file);

enum class CoachImportStatus { Applied, WrongTeam, NotACoachFile, WriteFailed };

struct CoachImportResult {
    CoachImportStatus status = CoachImportStatus::NotACoachFile;
    int team = 0;         // the file's team
    std::string message;  // what the user is told (program text: UTF-8, as the file names in it)
};

// Applies a coach file to its team. `importCoachTeam` 0 takes the file for whichever team it
// names: that team is loaded into side 1, changed and saved. A team number above 0 accepts only
// that team's file and changes the team already held in side load.CurrentSide, which the caller
// saves. The file is deleted only after the plan was applied (and, with team 0, saved).
CoachImportResult ImportCoachFile(core::TeamLoad& load, const std::filesystem::path& file,
                                  int importCoachTeam);

}  // namespace team
