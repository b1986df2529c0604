#pragma once
// Installing a season package (a ZIP of league files) as a league folder inside the seasons
// folder: the package list, the folder name made from the package's name, and the unpacking
// that keeps a re-installed league's team sounds.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tools {

// The season packages of a folder: files whose name holds ".zip" (any letter case) after its
// first character, alphabetical; only those beginning with "HK" (any case) or holding a league's
// team file "HKTEAMS" (as "Zip League Files" packs it under the league's own name) unless
// `displayAll`.
std::vector<std::string> SeasonPackageNames(const std::filesystem::path& folder, bool displayAll);

// One pass of the date clean-up: a trailing "MM-DD-YYYY" date after a blank or "-" (as league
// zip names carry it), then a trailing download number "(1)" to "(9)", looked for in the trimmed
// text; a text cut loses its trailing blanks. Texts under 7 characters, and texts without either
// suffix, are left as they are (blanks and all).
std::string RemoveDate(const std::string& text);

// The folder-name clean-up, repeated until the text no longer changes: a leading "/", "\", "*",
// "-", " ", "=", "%" or "#" goes, and with `removeDateSuffix` the date clean-up runs.
std::string CleanFolderName(std::string text, bool removeDateSuffix);

// The folder name offered for a package: its name without the last four characters, cleaned.
std::string FolderNameForPackage(const std::string& packageName, bool removeDateSuffix);

// The folder name installed into: trimmed, a trailing "-" removed, cleaned again.
std::string FinalFolderName(const std::string& text, bool removeDateSuffix);

// The team sounds keep-file beside "HkTeamSounds" while a package is unpacked over a league.
inline constexpr const char* kSavedTeamSoundsFile = "SaveHkTeamSounds";

// Whether a package file of that name is a league's file: the league's record and list files,
// its schedule (any ".skd", "SKED", or `scheduleFileName`, the one the package's rules name),
// box scores, films, saved games and pictures. The package's other files are not installed.
bool IsSeasonPackageFile(const std::string& name, const std::string& scheduleFileName);
// The most a season package may unpack to: the limits of the league's files summed, with a box
// score, film and saved game for every game a schedule holds and pictures for every team.
std::uintmax_t SeasonPackageMaxBytes();

struct SeasonInstallOutcome {
    bool ok = false;
    bool createdFolder = false;        // the target folder was made by this installation
    std::vector<std::string> written;  // the package's files written into the folder
    std::vector<std::string> skipped;  // the package's files left out: no league files
    std::string error;                 // why it stopped, for the user
};

// Called after each file unpacked: files done, files to unpack.
using InstallProgress = std::function<void(std::size_t done, std::size_t total)>;

// Unpacks the league files of `archive` into `target`: keeps the target's team sounds (an
// "HkTeamSounds" over 100 bytes) and puts them back over the package's, fills an empty
// "SKED.skd" from a longer "SKED", and empties "HkLeaders". A package that cannot be read, holds
// an unsafe entry name, a file larger than its kind holds or more than the disk has room for
// writes nothing; a folder made for it is removed again whenever the installation does not
// finish.
SeasonInstallOutcome InstallSeasonPackage(const std::filesystem::path& archive,
                                          const std::filesystem::path& target,
                                          const InstallProgress& progress = {});

}  // namespace tools
