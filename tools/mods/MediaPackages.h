#pragma once
// Media packages: ZIP archives of one kind of media each ("Hockey-Logos.zip",
// "Hockey-Logos-<description>.zip" ...), made for chosen teams from the shared media folders and
// installed back into them. Names from records and packages are bare file names in their folder.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/dev/TeamTools.h"
#include "tools/mods/TeamMods.h"

namespace tools {

inline constexpr int kMediaPackageKinds = 7;

// The most one file of a package may hold, by what its kind of file can be with room to spare: a
// logo, uniform or photo picture, a rink picture, a sound. A package states its entries' sizes, and
// its total is held to these too, as a league package's files are held to their kinds.
inline constexpr std::uintmax_t kMediaPictureMaxBytes = std::uintmax_t{8} << 20;
inline constexpr std::uintmax_t kRinkPictureMaxBytes = std::uintmax_t{16} << 20;
inline constexpr std::uintmax_t kMediaSoundMaxBytes = std::uintmax_t{32} << 20;

struct MediaPackageKind {
    const char* PlainName;  // the package name without a description
    const char* KindWord;   // the kind in a described name
};
// Logos, uniforms, player photos, coach photos, home goal sounds, team arena sounds, rinks.
const std::array<MediaPackageKind, kMediaPackageKinds>& MediaPackageKinds();

// The package name of kind k: the plain name until a description was typed, then
// "Hockey-<kind word>-<description, trimmed>.zip".
std::string MediaPackageName(int kind, const std::optional<std::string>& description);
// The kind a package file name stands for, by its start in any letter case; nullopt for none.
std::optional<int> MediaPackageKindOf(const std::string& fileName);
// The most one file of a package of kind k may hold (see kMediaPictureMaxBytes).
std::uintmax_t MediaFileMaxBytes(int kind);
// The folder of a kind among the media folders.
const std::filesystem::path& MediaPackageFolder(int kind, const ModMediaFolders& media);
// The installable packages of a folder (names holding ".zip" with a package start), by name.
std::vector<std::string> ListMediaPackages(const std::filesystem::path& folder);

// The file names kind k takes for team t, loaded into side 1 of `side` (blank names dropped).
std::vector<std::string> MediaPackageFiles(int kind, const core::League& league, int team,
                                           const core::GameSides& sides);

struct MediaPackageResult {
    std::vector<std::string> Created;       // package names written
    std::vector<std::string> Problems;      // one line for each package not written, with the reason
    std::vector<std::string> MissingFiles;  // named by a team but not in their folder
};
// Writes each chosen package afresh into `saveFolder`, holding the files the chosen teams name
// that are in their media folder. A package with no file to hold is not written.
MediaPackageResult CreateMediaPackages(const TeamToolTarget& target, const std::vector<int>& teams,
                                       const std::vector<std::string>& packageNames,
                                       const std::vector<int>& kinds, const std::filesystem::path& saveFolder,
                                       const ModMediaFolders& media);

struct MediaInstallResult {
    std::vector<std::string> Installed;  // package names unpacked
    std::vector<std::string> Skipped;    // declined at the replace question
    std::vector<std::string> Problems;   // "<package>: <reason>"
    // "<package>, as no pictures: <names>": files a package held that are not of its kind.
    std::vector<std::string> LeftOut;
};
// Asked with the package name and the files it would replace; true to go on.
using ReplaceQuestion =
    std::function<bool(const std::string& package, const std::vector<std::string>& existing)>;
// Unpacks each package's pictures (sounds, for the sound kinds) into the folder of its kind,
// asking first when it would replace files; its other files are left out.
MediaInstallResult InstallMediaPackages(const std::filesystem::path& folder,
                                        const std::vector<std::string>& packages,
                                        const ModMediaFolders& media, const ReplaceQuestion& askReplace);

// The closing texts of the two windows.
std::string MediaPackagesCreatedText(const MediaPackageResult& result, int teams,
                                     const std::filesystem::path& folder);
std::string MediaPackagesInstalledText(const MediaInstallResult& result);

}  // namespace tools
