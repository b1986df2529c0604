/*
 * Builds and unpacks ZIP archives that carry one kind of media each. A kind number from 0 to 6
 * ties the steps together: it selects the package name, the media folder, the names taken from a
 * team, the size limit and the extensions accepted. Creating loads each chosen team, gathers the
 * names its records hold and zips those found on disk; installing works the kind out again from
 * the start of the package's name. A package that fails is noted as text in the result and the
 * loop goes on to the next.
 */
#include "tools/mods/MediaPackages.h"

#include <algorithm>
#include <set>

#include "platform/Paths.h"
#include "platform/PictureFiles.h"
#include "platform/Text.h"
#include "platform/Zip.h"
#include "tools/dev/TeamSide.h"

namespace tools {

namespace {

// The text is compared with an upper-cased file name, so it must be written in capitals. Two
// starts share kind 4, because that kind's plain name and its described names begin differently.
struct Prefix {
    const char* text;
    int kind;
};
// Longer starts first, so "HOCKEY-LOGOS" cannot take a name another start fits better.
constexpr Prefix kPrefixes[] = {{"HOCKEY-TEAMARENASOUNDS", 5}, {"HOCKEY-PLAYERPHOTOS", 2},
                                {"HOCKEY-VICTORYSONGS", 4},    {"HOCKEY-COACHPHOTOS", 3},
                                {"HOCKEY-GOALSOUNDS", 4},      {"HOCKEY-UNIFORMS", 1},
                                {"HOCKEY-LOGOS", 0},           {"HOCKEY-RINKS", 6}};

// Stricter than a bare file name: two dots in a row are refused wherever they stand, so "a..b.jpg"
// fails too. Package names and names from team records pass through here before they are joined to
// a folder.
bool safeName(const std::string& name) {
    return platform::isBareFileName(name) && name.find("..") == std::string::npos;
}

bool isSoundKind(int kind) { return kind == 4 || kind == 5; }

// Only the name is lowered, so the ending must be given in lower case. The length test comes first
// because the subtraction would wrap round for a name shorter than the ending.
bool endsWithIgnoringCase(const std::string& name, const std::string& ending) {
    return name.size() >= ending.size() &&
           platform::asciiLower(name.substr(name.size() - ending.size())) == ending;
}

// What a package of that kind installs: sounds into the sound folder, pictures into the others.
bool isMediaFileOf(int kind, const std::string& name) {
    if (isSoundKind(kind)) return endsWithIgnoringCase(name, ".wav") || endsWithIgnoringCase(name, ".mp3");
    return platform::PictureKindOf(name) != platform::PictureKind::None;
}

// The most one media package may unpack to: far above the files of its kind for every team.
constexpr std::uintmax_t kMediaPackageMaxBytes = std::uintmax_t{4} << 30;

}  // namespace

// A row's position is its kind number, so rows may not be reordered without changing kPrefixes and
// the switches on kind. In row 4 the two words differ, "VictorySongs" and "GoalSounds", and
// kPrefixes recognises both.
const std::array<MediaPackageKind, kMediaPackageKinds>& MediaPackageKinds() {
    static const std::array<MediaPackageKind, kMediaPackageKinds> kinds{{
        {"Hockey-Logos.zip", "Logos"},
        {"Hockey-Uniforms.zip", "Uniforms"},
        {"Hockey-PlayerPhotos.zip", "PlayerPhotos"},
        {"Hockey-CoachPhotos.zip", "CoachPhotos"},
        {"Hockey-VictorySongs.zip", "GoalSounds"},
        {"Hockey-TeamArenaSounds.zip", "TeamArenaSounds"},
        {"Hockey-Rinks.zip", "Rinks"},
    }};
    return kinds;
}

std::string MediaPackageName(int kind, const std::optional<std::string>& description) {
    // A kind outside 0 to 6 throws here, a negative one included, since the cast turns it into a
    // huge index.
    const MediaPackageKind& k = MediaPackageKinds().at(static_cast<std::size_t>(kind));
    // No description and an empty one are different cases: for kind 0 the first gives
    // "Hockey-Logos.zip", the second "Hockey-Logos-.zip", and " Old " gives
    // "Hockey-Logos-Old.zip".
    if (!description) return k.PlainName;
    return std::string("Hockey-") + k.KindWord + "-" + platform::TrimSpaces(*description) + ".zip";
}

std::optional<int> MediaPackageKindOf(const std::string& fileName) {
    const std::string upper = platform::AsciiUpper(fileName);
    // Searching backwards from position 0 can match only at the very start. What follows the start
    // is not looked at, so "hockey-logos-old.zip" and "Hockey-Logos.txt" are both kind 0.
    for (const Prefix& p : kPrefixes)
        if (upper.rfind(p.text, 0) == 0) return p.kind;
    return std::nullopt;
}

std::uintmax_t MediaFileMaxBytes(int kind) {
    if (isSoundKind(kind)) return kMediaSoundMaxBytes;
    // Kind 6 is the rinks, allowed 16 MiB; kinds 0 to 3 get 8 MiB and the sounds above 32 MiB.
    return kind == 6 ? kRinkPictureMaxBytes : kMediaPictureMaxBytes;
}

// Player and coach photos share one folder, as do the two sound kinds. The result refers into
// `media`, which must outlive it. A number outside 0 to 5 gives the rinks folder.
const std::filesystem::path& MediaPackageFolder(int kind, const ModMediaFolders& media) {
    switch (kind) {
        case 0:
            return media.Logos;
        case 1:
            return media.Uniforms;
        case 2:
        case 3:
            return media.Photos;
        case 4:
        case 5:
            return media.Sounds;
        default:
            return media.Rinks;
    }
}

std::vector<std::string> ListMediaPackages(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    for (const std::string& n : platform::folderEntryNames(folder)) {
        if (platform::asciiLower(n).find(".zip") == std::string::npos || !MediaPackageKindOf(n)) continue;
        std::error_code ec;
        // With an error code passed in, an entry that cannot be examined is left out of the list
        // instead of throwing.
        if (std::filesystem::is_regular_file(folder / n, ec)) out.push_back(n);
    }
    std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
        return platform::asciiLower(a) < platform::asciiLower(b);
    });
    return out;
}

// Kind 2 reads the players from side 1, so the caller must have loaded this team there first; the
// other kinds read the league's own tables. A name used twice is returned twice, and
// CreateMediaPackages drops the repeats.
std::vector<std::string> MediaPackageFiles(int kind, const core::League& league, int team,
                                           const core::GameSides& sides) {
    const core::TeamRecord& t = league.Teams.at(static_cast<std::size_t>(team));
    std::vector<std::string> names;
    switch (kind) {
        case 0:
            names = {t.LogoFile};
            break;
        case 1:
            names = {t.UniformFiles[0], t.UniformFiles[1]};
            break;
        case 2:
            for (int slot = 1; slot <= core::kRosterSlots; ++slot)
                names.push_back(sides.SidePlayers[1][static_cast<std::size_t>(slot)].PhotoName);
            break;
        case 3:
            names = {t.CoachPhotoFile};
            break;
        case 4:
            // The record holds this name without its extension. A blank one has to be caught here,
            // because with ".wav" added it would no longer be blank and would get past the filter
            // at the end.
            if (!platform::TrimSpaces(t.GoalSoundFile).empty())
                names = {platform::TrimSpaces(t.GoalSoundFile) + ".wav"};
            break;
        case 5: {
            const core::TeamSoundsRecord& s = league.TeamSounds.at(static_cast<std::size_t>(team));
            // The number is split into tens and units for the sound index: 1 becomes (0, 1), 237
            // becomes (23, 7) and 300 becomes (30, 0).
            for (int n = 1; n <= 300; ++n)
                names.push_back(s.Sounds.at(core::TeamSoundsRecord::soundIndex(n / 10, n % 10)));
            break;
        }
        default:
            names = {t.HorizontalIceFile, t.VerticalIceFile};
            break;
    }
    std::vector<std::string> out;
    for (const std::string& n : names)
        if (!platform::TrimSpaces(n).empty()) out.push_back(platform::TrimSpaces(n));
    return out;
}

MediaPackageResult CreateMediaPackages(const TeamToolTarget& target, const std::vector<int>& teams,
                                       const std::vector<std::string>& packageNames,
                                       const std::vector<int>& kinds, const std::filesystem::path& saveFolder,
                                       const ModMediaFolders& media) {
    MediaPackageResult result;
    detail::TeamSide side(target);
    // Kept across all packages, so a missing name is reported once for the whole run, while
    // `taken` starts empty for each package.
    std::set<std::string> missingSeen;
    // The two lists run in parallel, name i belonging to kind i; entries past the end of the
    // shorter list are ignored.
    for (std::size_t i = 0; i < kinds.size() && i < packageNames.size(); ++i) {
        const int kind = kinds[i];
        std::string name = packageNames[i];
        // The length test guards the subtraction for very short names. "Hockey-Logos" gets the
        // ending, "Hockey-Logos.ZIP" keeps its own.
        if (name.size() < 4 || platform::asciiLower(name.substr(name.size() - 4)) != ".zip") name += ".zip";
        if (!safeName(name)) {
            result.Problems.push_back(name + ": not a file name");
            continue;
        }
        const std::filesystem::path& folder = MediaPackageFolder(kind, media);
        std::vector<std::filesystem::path> files;
        std::set<std::string> taken;
        for (int t : teams) {
            // Must come before MediaPackageFiles, which finds the photo names of this team's
            // players in side 1.
            side.loadTeam(t);
            for (const std::string& file : MediaPackageFiles(kind, target.League, t, side.sides)) {
                const std::string lower = platform::asciiLower(file);
                // Teams may name the same file in different letter case; it goes into the package
                // once.
                if (taken.count(lower)) continue;
                // Record text names the file; on disk it is under its UTF-8 spelling (or the raw
                // one an older version wrote), and goes into the package under the UTF-8 one.
                const auto p = safeName(file) ? platform::joinRecordName(folder, file) : std::nullopt;
                std::error_code ec;
                if (!p || !std::filesystem::is_regular_file(*p, ec)) {
                    // A name refused by safeName ends up here as well, listed like a file that is
                    // not on disk.
                    if (missingSeen.insert(file).second) result.MissingFiles.push_back(file);
                    continue;
                }
                taken.insert(lower);
                files.push_back(*p);
            }
        }
        if (files.empty()) {
            result.Problems.push_back(name + ": none of the teams' files is in " + folder.string());
            continue;
        }
        std::string error;
        if (!platform::ZipAddFiles(saveFolder / name, files, true, error)) {
            result.Problems.push_back(name + ": " + error);
            continue;
        }
        result.Created.push_back(name);
    }
    return result;
}

MediaInstallResult InstallMediaPackages(const std::filesystem::path& folder,
                                        const std::vector<std::string>& packages,
                                        const ModMediaFolders& media, const ReplaceQuestion& askReplace) {
    MediaInstallResult result;
    for (const std::string& package : packages) {
        const std::optional<int> kind = MediaPackageKindOf(package);
        if (!kind || !safeName(package)) {
            result.Problems.push_back(package + ": not a media package");
            continue;
        }
        const std::filesystem::path target = MediaPackageFolder(*kind, media);
        const std::filesystem::path archive = folder / package;
        std::vector<std::string> entries;
        std::string error;
        // The names are read before anything else is done, so an archive that cannot be listed is
        // reported without a question asked or a folder made.
        if (!platform::ZipEntryNames(archive, entries, error)) {
            result.Problems.push_back(package + ": " + error);
            continue;
        }
        std::vector<std::string> existing;
        for (const std::string& e : entries) {
            // Unpacking drops the folders inside the archive, so only the last part of the stored
            // path is compared: "logos/Boston.jpg" would replace "Boston.jpg". An entry ending in
            // a separator has no last part and is passed over.
            const std::string bare = std::filesystem::path(platform::fromStoredPath(e)).filename().string();
            if (!bare.empty() && isMediaFileOf(*kind, bare) && platform::existsInFolder(target, bare))
                existing.push_back(bare);
        }
        // Without a question function, existing files are replaced unasked. A refusal skips the
        // whole package, including files that would have been new.
        if (!existing.empty() && askReplace && !askReplace(package, existing)) {
            result.Skipped.push_back(package);
            continue;
        }
        platform::ensureFolder(target);
        platform::UnzipRules rules;
        // Limits each entry by its kind, while totalLimit bounds the package as a whole.
        rules.entryLimit = [k = *kind](const std::string&) { return MediaFileMaxBytes(k); };
        rules.takes = [k = *kind](const std::string& name) { return isMediaFileOf(k, name); };
        rules.totalLimit = kMediaPackageMaxBytes;
        std::vector<std::string> written, leftOut;
        if (!platform::UnzipFlattened(archive, target, "", written, error, rules, &leftOut)) {
            result.Problems.push_back(package + ": " + error);
            continue;
        }
        result.Installed.push_back(package);
        // Files of another kind do not make the install fail; the package is already counted as
        // installed and they are only named.
        if (!leftOut.empty())
            result.LeftOut.push_back(package + ", as no " + (isSoundKind(*kind) ? "sounds" : "pictures") +
                                     ": " + platform::LeftOutFilesText(leftOut));
    }
    return result;
}

std::string MediaPackagesCreatedText(const MediaPackageResult& result, int teams,
                                     const std::filesystem::path& folder) {
    std::string text = "Zip Files Created: " + std::to_string(result.Created.size()) +
                       "\n\nTeams Included: " + std::to_string(teams) + "\n\nLocation: " + folder.string();
    if (!result.Problems.empty()) {
        text += "\n\nNot created:";
        for (const std::string& p : result.Problems) text += "\n" + p;
    }
    return text;
}

std::string MediaPackagesInstalledText(const MediaInstallResult& result) {
    // Files left out do not change the opening words; a failed or declined package does, and then
    // the number installed is given.
    std::string text = result.Problems.empty() && result.Skipped.empty()
                           ? "Zips Installed!"
                           : "Zips Installed: " + std::to_string(result.Installed.size());
    for (const std::string& s : result.Skipped) text += "\nNot installed (kept the existing files): " + s;
    for (const std::string& p : result.Problems) text += "\nFailed: " + p;
    for (const std::string& l : result.LeftOut) text += "\nLeft out of " + l + ".";
    return text;
}

}  // namespace tools
