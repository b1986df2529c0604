#include "tools/folders/SeasonInstall.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <system_error>

#include "core/records/AddressBook.h"
#include "core/records/DraftFiles.h"
#include "core/records/NewsTicker.h"
#include "core/records/PlayerFile.h"
#include "core/records/PlayoffFile.h"
#include "core/records/RecordsBook.h"
#include "core/records/RulesRecord.h"
#include "core/records/ScheduleFiles.h"
#include "core/records/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/PictureFiles.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/Zip.h"
#include "season/BoxScoreFile.h"
#include "season/GameFilm.h"
#include "tools/folders/LeagueFolderFiles.h"
#include "tools/mods/MediaPackages.h"
#include "tools/mods/PhotoAssignments.h"

namespace fs = std::filesystem;

namespace tools {

namespace {

// Files of at most this many bytes are taken as empty (a created stand-in, not league data).
constexpr std::uintmax_t kEmptyFileBytes = 100;

std::uintmax_t sizeOf(const fs::path& p) {
    std::error_code ec;
    const std::uintmax_t n = fs::file_size(p, ec);
    return ec ? 0 : n;
}

bool startsWithHK(const std::string& name) {
    return name.size() >= 2 && platform::asciiLower(name.substr(0, 2)) == "hk";
}

// A league package as this program writes it: an archive holding the team file.
bool holdsLeagueTeams(const fs::path& archive) {
    std::vector<std::string> entries;
    std::string error;
    if (!platform::ZipEntryNames(archive, entries, error)) return false;
    return std::any_of(entries.begin(), entries.end(), [](const std::string& stored) {
        const auto cut = stored.find_last_of("/\\");
        return platform::asciiLower(cut == std::string::npos ? stored : stored.substr(cut + 1)) == "hkteams";
    });
}

}  // namespace

std::vector<std::string> SeasonPackageNames(const fs::path& folder, bool displayAll) {
    std::vector<std::string> names;
    for (const std::string& name : LeagueFileNames(folder)) {
        if (!platform::MatchesFilePattern(name, "*.zip*")) continue;
        if (displayAll || startsWithHK(name) || holdsLeagueTeams(folder / name)) names.push_back(name);
    }
    return names;
}

std::string RemoveDate(const std::string& text) {
    // The suffixes are looked for in the trimmed text; a text without one is left as typed, so a
    // blank typed between two words stays.
    std::string t = platform::TrimSpaces(text);
    if (t.size() < 7) return text;
    const std::size_t before = t.size();
    std::size_t L = t.size();
    // Positions counted from 1 as the name is read: L-7 and L-4 are the date's dashes, L-10 the
    // separator before it.
    if (L >= 12 && t[L - 8] == '-' && t[L - 5] == '-' && (t[L - 11] == ' ' || t[L - 11] == '-')) {
        t.resize(L - 10);
        L = t.size();
    }
    if (L >= 4 && t[L - 3] == '(' && t[L - 1] == ')' && t[L - 2] >= '1' && t[L - 2] <= '9') t.resize(L - 3);
    return t.size() == before ? text : platform::TrimSpaces(t);
}

std::string CleanFolderName(std::string text, bool removeDateSuffix) {
    static const std::string kLeading = "/\\*- =%#";
    for (;;) {
        std::string next = text;
        if (!next.empty() && kLeading.find(next[0]) != std::string::npos) next.erase(0, 1);
        if (removeDateSuffix) next = RemoveDate(next);
        if (next == text) return text;
        text = next;
    }
}

std::string FolderNameForPackage(const std::string& packageName, bool removeDateSuffix) {
    const std::string base = packageName.size() > 4 ? packageName.substr(0, packageName.size() - 4) : "";
    return CleanFolderName(base, removeDateSuffix);
}

std::string FinalFolderName(const std::string& text, bool removeDateSuffix) {
    std::string t = platform::TrimSpaces(text);
    for (;;) {
        std::string next = platform::TrimSpaces(t);
        if (!next.empty() && next.back() == '-') next.pop_back();
        next = CleanFolderName(next, removeDateSuffix);
        if (next == t) return t;
        t = next;
    }
}

namespace {

// The league files a package brings by name, any letter case: the record files, the lists the
// season writes and the program's own league files.
constexpr const char* kLeagueFileNames[] = {
    core::kPlayerFileName,
    core::kTeamFileName,
    core::kGamePlanFileName,
    core::kTeamSoundsFileName,
    "HKRULES",
    core::kRecordsFileName,
    core::kTickerFileName,
    "HkInjuryHistory",
    "SKED",
    core::kScoresFileName,
    core::kPlayoffFileName,
    core::kDraftLogFileName,
    core::kDraftRegisterFileName,
    "HkHighlights.txt",
    "HkLeaders",
    "HkTop40",
    core::kAddressBookFileName,
    "SeasonEra.dat",
    kPhotoAssignmentsFileName,
};

bool installEndsWithIgnoringCase(const std::string& name, const char* ending) {
    const std::string e = platform::asciiLower(ending);
    return name.size() >= e.size() && platform::asciiLower(name.substr(name.size() - e.size())) == e;
}

constexpr std::uintmax_t kBoxFileMaxBytes = std::uintmax_t{season::kBoxRecordLength} * season::kBoxRecords;
constexpr std::uintmax_t kFilmFileMaxBytes =
    std::uintmax_t{season::kFilmViewerCapacity} * season::kFilmRecordLength;

// The most a league file of that name can hold: a package entry above it is no league file (a
// damaged or hostile package) and is refused before it fills the disk.
std::uintmax_t leagueFileLimit(const std::string& name) {
    const std::string n = platform::asciiLower(name);
    if (n == platform::asciiLower(core::kPlayerFileName))
        return std::uintmax_t{core::kMaxLeaguePlayers} * core::PlayerRecord::kLength;
    if (n == platform::asciiLower(core::kTeamFileName)) return core::kTeamFileMaxBytes;
    if (n == platform::asciiLower(core::kGamePlanFileName))
        return std::max(core::kGamePlanFileMaxBytes,
                        std::uintmax_t{core::kMaxTeams} * core::kLegacyGamePlanLength);
    if (n == platform::asciiLower(core::kTeamSoundsFileName)) return core::kTeamSoundsFileMaxBytes;
    if (n == platform::asciiLower(core::kPlayoffFileName)) return core::PlayoffRecord::kLength;
    if (n == platform::asciiLower(core::kScoresFileName) || n == "sked" || n.ends_with(".skd"))
        return std::uintmax_t{core::kMaxScheduleGames + 1} * core::GameRecord::kLength;
    if (n.ends_with(".box") || n.ends_with(".hal")) return kBoxFileMaxBytes;
    if (n.ends_with(".flm")) return kFilmFileMaxBytes;
    if (n == platform::asciiLower(kPhotoAssignmentsFileName)) return kPhotoAssignmentsMaxBytes;
    if (platform::PictureKindOf(name) != platform::PictureKind::None) return kMediaPictureMaxBytes;
    return platform::kDefaultReadLimit;
}

// The schedule file the package's own rules name, when it brings rules that name one.
std::string packageScheduleName(const fs::path& archive) {
    std::vector<std::uint8_t> rules;
    std::string error;
    if (!platform::ZipReadFile(archive, "HKRULES", core::RulesRecord::kLength, rules, error)) return {};
    const std::string name =
        platform::TrimSpaces(platform::unpackRecord<core::RulesRecord>(rules).ScheduleFileName);
    return platform::isBareFileName(name) ? name : std::string();
}

}  // namespace

bool IsSeasonPackageFile(const std::string& name, const std::string& scheduleFileName) {
    const std::string n = platform::asciiLower(name);
    for (const char* known : kLeagueFileNames)
        if (n == platform::asciiLower(known)) return true;
    if (!scheduleFileName.empty() && n == platform::asciiLower(scheduleFileName)) return true;
    for (const char* ending : {".skd", ".box", ".flm", ".hal"})
        if (installEndsWithIgnoringCase(name, ending)) return true;
    // Team logos kept in the league folder travel with it.
    return platform::PictureKindOf(name) != platform::PictureKind::None;
}

std::uintmax_t SeasonPackageMaxBytes() {
    std::uintmax_t total = 0;
    for (const char* known : kLeagueFileNames) total += leagueFileLimit(known);
    total += leagueFileLimit(core::kDefaultScheduleFileName);
    // A box score, a film and a saved game for every game a schedule holds, and pictures for
    // every team.
    total += std::uintmax_t{core::kMaxScheduleGames + 1} * (2 * kBoxFileMaxBytes + kFilmFileMaxBytes);
    total += std::uintmax_t{core::kMaxTeams} * 4 * kMediaPictureMaxBytes;
    return total;
}

SeasonInstallOutcome InstallSeasonPackage(const fs::path& archive, const fs::path& target,
                                          const InstallProgress& progress) {
    SeasonInstallOutcome outcome;
    std::error_code ec;

    // Check the package before anything is made or kept: an unreadable or unsafe one changes nothing.
    std::vector<std::string> entries;
    if (!platform::ZipEntryNames(archive, entries, outcome.error)) return outcome;

    if (!fs::is_directory(target)) {
        fs::create_directories(target, ec);
        if (!fs::is_directory(target)) {
            outcome.error = "The folder " + target.string() + " could not be created" +
                            (ec ? ": " + ec.message() : std::string()) + ".";
            return outcome;
        }
        outcome.createdFolder = true;
    }
    // A folder this installation made goes again when the installation does not finish.
    const auto fail = [&](std::string why) {
        outcome.error = std::move(why);
        if (outcome.createdFolder) {
            fs::remove_all(target, ec);
            outcome.written.clear();
        }
        return outcome;
    };

    const fs::path sounds = platform::findInFolder(target, "HkTeamSounds");
    const fs::path kept = target / kSavedTeamSoundsFile;
    // Only sounds kept by this installation go back: a keep-file left by an earlier one is stale.
    bool keptNow = false;
    if (sizeOf(sounds) > kEmptyFileBytes)
        keptNow = fs::copy_file(sounds, kept, fs::copy_options::overwrite_existing, ec) && !ec;

    const std::string scheduleName = packageScheduleName(archive);
    platform::UnzipRules rules;
    rules.entryLimit = leagueFileLimit;
    rules.takes = [&scheduleName](const std::string& name) {
        return IsSeasonPackageFile(name, scheduleName);
    };
    rules.totalLimit = SeasonPackageMaxBytes();
    rules.progress = progress;
    std::string error;
    if (!platform::UnzipFlattened(archive, target, "*.*", outcome.written, error, rules, &outcome.skipped))
        return fail(error);

    // League files are looked up without regard to letter case: a package's "HKTeamSounds"
    // replaces a league's "HkTeamSounds" rather than standing beside it. The folder is listed once.
    std::set<std::string> unpacked;
    for (const std::string& name : outcome.written) unpacked.insert(platform::asciiLower(name));
    const std::set<std::string> exact(outcome.written.begin(), outcome.written.end());
    for (const std::string& other : LeagueFileNames(target))
        if (!exact.count(other) && unpacked.count(platform::asciiLower(other)))
            fs::remove(target / other, ec);

    if (keptNow && sizeOf(kept) > kEmptyFileBytes) {
        fs::copy_file(kept, platform::findInFolder(target, "HkTeamSounds"),
                      fs::copy_options::overwrite_existing, ec);
        if (ec)
            return fail("The team sounds could not be put back from " + kept.string() + ": " + ec.message() +
                        ".");
    }

    const fs::path skd = platform::findInFolder(target, "SKED.skd");
    const fs::path sked = platform::findInFolder(target, "SKED");
    if (sizeOf(skd) < kEmptyFileBytes && sizeOf(sked) > kEmptyFileBytes) {
        fs::copy_file(sked, skd, fs::copy_options::overwrite_existing, ec);
        if (ec)
            return fail("The schedule could not be copied to " + skd.string() + ": " + ec.message() + ".");
    }

    // A package's leaders belong to the league it came from; they are worked out afresh here.
    std::ofstream leaders(platform::findInFolder(target, "HkLeaders"), std::ios::binary | std::ios::trunc);
    if (!leaders) return fail("The file " + (target / "HkLeaders").string() + " could not be emptied.");
    outcome.ok = true;
    return outcome;
}

}  // namespace tools
