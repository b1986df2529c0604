#pragma once
// Team mod files (".HKM"): one team's identity and look kept apart from any league. A mod holds
// names of media files, never the files; they are looked up in the shared media folders when a
// mod is applied. Names taken from a mod are only ever bare file names inside their folder.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/records/GamePlanRecord.h"
#include "core/records/TeamRecord.h"
#include "platform/Bytes.h"
#include "tools/dev/TeamTools.h"

namespace tools {

struct TeamModRecord {
    static constexpr std::size_t kLength = 10000;  // record length of a mod file
    static constexpr std::size_t kWritten = 447;   // bytes the fields fill

    std::string CityName;      // 15
    std::string Nickname;      // 15
    std::string Abbreviation;  // 3
    std::int16_t FirstYear = 0;
    std::int16_t LastYear = 0;
    std::array<std::string, 3> AkaAbbreviations;  // 3 each
    std::int32_t HomeTextColor = 0;
    std::int32_t HomeBackColor = 0;
    std::int32_t RoadTextColor = 0;
    std::int32_t RoadBackColor = 0;
    std::int32_t ThirdColor = 0;
    std::string TeamFont;  // 50
    std::uint8_t ReservedByte = 0;
    std::string LogoFile;            // 40
    std::string RoadUniformFile;     // 30
    std::string HomeUniformFile;     // 30
    std::string CoachPhotoFile;      // 30
    std::string HomeGoalSound;       // 40, without ".wav"
    std::string HorizontalRinkFile;  // 40
    std::string VerticalRinkFile;    // 40
    std::string ArenaFile;           // 40

    bool operator==(const TeamModRecord&) const = default;
};

// The 447 field bytes (text padded with spaces, the reserved name zero bytes).
platform::Bytes EncodeTeamMod(const TeamModRecord& mod);
// Fields from the first 447 bytes; nullopt when fewer are given.
std::optional<TeamModRecord> DecodeTeamMod(const platform::Bytes& bytes);

// Writes the fields at the start of the file, atomically: bytes of a longer existing file after
// them stay; a new file is padded to the full record with zero bytes. False with the reason in
// `error` when it cannot be written.
bool WriteTeamModFile(const std::filesystem::path& file, const TeamModRecord& mod, std::string& error);
// Reads record 1; nullopt for a missing file or one shorter than the fields.
std::optional<TeamModRecord> ReadTeamModFile(const std::filesystem::path& file);

// "0000" + digits, last four characters (5 gives 0005).
std::string ModFirstYearText(int year);
// digits + "9999", first four characters (5 gives 5999, 0 gives 0999).
std::string ModLastYearText(int year);
// "<city, 20 wide> <abbreviation, 3 wide> <first>-<last> <description>.HKM", trimmed at both ends.
std::string ModFileName(const std::string& city, const std::string& abbreviation, int firstYear, int lastYear,
                        const std::string& description);
// A year box's text: the number at its start without fraction (0 when none), kept to 0..9999.
int ModYearFromText(const std::string& text);
// True when the file is a mod for a team of that city: the name's first 15 characters, trimmed,
// equal the trimmed city exactly (case counts).
bool IsModCandidate(const std::string& fileName, const std::string& teamCity);
// The "*.HKM" files of a folder, sorted by name as the list shows them. Names are record text
// (the city they begin with compares with the team's), whichever spelling is on disk.
std::vector<std::string> ListModFiles(const std::filesystem::path& folder);
// The file of a mod named by record text (ModFileName, ListModFiles): UTF-8 on disk, or the raw
// name an older version wrote. nullopt for a name that is not a bare file name.
std::optional<std::filesystem::path> ModFilePath(const std::filesystem::path& folder,
                                                 const std::string& name);

// The mod of a team: the create column of the field table.
TeamModRecord ModFromTeam(const core::TeamRecord& team, const core::GamePlanRecord& plan, int firstYear,
                          int lastYear);

// The shared media folders a mod's names are looked up in.
struct ModMediaFolders {
    std::filesystem::path Logos;
    std::filesystem::path Uniforms;
    std::filesystem::path Photos;
    std::filesystem::path Sounds;
    std::filesystem::path Rinks;
};
// Whether a font of that (trimmed) name can be used for text on screen.
using FontTest = std::function<bool(const std::string& fontName)>;

// The bare file name found in its folder (any case, at least 10 bytes), read-only: a look-up
// never creates or deletes a file.
bool ModPictureFound(const std::filesystem::path& folder, const std::string& name);
bool ModSoundFound(const std::filesystem::path& folder, const std::string& name);

// Copies the mod into the team record and game plan in the assigning order; returns the
// missing-files items (" *name* ", " *Rink* ") for what was not found.
std::string ApplyModToTeam(const TeamModRecord& mod, core::TeamRecord& team, core::GamePlanRecord& plan,
                           const ModMediaFolders& folders, const FontTest& fontUsable);

// The team slots of the mod and package windows' team lists: active teams ordered by their
// 20-character city names by character code.
std::vector<int> ModTeamRows(const core::TeamTable& teams);

struct ModCreateOptions {
    bool TeamYear = false;  // "Team Year"; otherwise the typed range
    std::string FirstYearText = "0000";
    std::string LastYearText = "9999";
    std::string Description;
};
// Writes a mod file into `folder` for each team (loaded afresh into side 1). Returns the names
// written; teams whose name cannot be a file name, or whose file cannot be written, are listed
// in `failed`.
std::vector<std::string> CreateTeamMods(const TeamToolTarget& target, const std::vector<int>& teams,
                                        const std::filesystem::path& folder, const ModCreateOptions& options,
                                        std::vector<std::string>& failed);

struct ModMatchRules {
    bool Abbreviation = true;
    bool Nickname = true;
    bool Year = true;
};
// Applies the candidate mods of the folder to each team (loaded, changed, saved) and returns the
// summary report's lines, from "HKM MOD Import Summary".
std::vector<std::string> ImportTeamMods(const TeamToolTarget& target, const std::vector<int>& teams,
                                        const std::filesystem::path& folder, const ModMatchRules& rules,
                                        const ModMediaFolders& media, const FontTest& fontUsable);
// Applies one mod to one team and saves it; the missing-files items.
std::string AssignTeamMod(const TeamToolTarget& target, int team, const TeamModRecord& mod,
                          const ModMediaFolders& media, const FontTest& fontUsable);

}  // namespace tools
