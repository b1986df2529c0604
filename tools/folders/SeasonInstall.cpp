#include "tools/folders/SeasonInstall.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "core/records/PlayerFile.h"
#include "core/records/PlayoffFile.h"
#include "core/records/ScheduleFiles.h"
#include "core/records/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/Zip.h"
#include "tools/folders/LeagueFolderFiles.h"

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

}  // namespace

std::vector<std::string> SeasonPackageNames(const fs::path& folder, bool displayAll) {
    std::vector<std::string> names;
    for (const std::string& name : LeagueFileNames(folder)) {
        if (!platform::MatchesFilePattern(name, "*.zip*")) continue;
        if (displayAll || startsWithHK(name)) names.push_back(name);
    }
    return names;
}

std::string RemoveDate(const std::string& text) {
    std::string t = platform::TrimSpaces(text);
    if (t.size() < 7) return t;
    std::size_t L = t.size();
    // Positions counted from 1 as the name is read: L-7 and L-4 are the date's dashes, L-10 the
    // separator before it.
    if (L >= 12 && t[L - 8] == '-' && t[L - 5] == '-' && (t[L - 11] == ' ' || t[L - 11] == '-')) {
        t.resize(L - 10);
        L = t.size();
    }
    if (L >= 4 && t[L - 3] == '(' && t[L - 1] == ')' && t[L - 2] >= '1' && t[L - 2] <= '9') t.resize(L - 3);
    return t;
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
    return platform::kDefaultReadLimit;
}

}  // namespace

SeasonInstallOutcome InstallSeasonPackage(const fs::path& archive, const fs::path& target) {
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

    const fs::path sounds = platform::findInFolder(target, "HkTeamSounds");
    const fs::path kept = target / kSavedTeamSoundsFile;
    // Only sounds kept by this installation go back: a keep-file left by an earlier one is stale.
    bool keptNow = false;
    if (sizeOf(sounds) > kEmptyFileBytes)
        keptNow = fs::copy_file(sounds, kept, fs::copy_options::overwrite_existing, ec) && !ec;

    if (!platform::UnzipFlattened(archive, target, "*.*", outcome.written, outcome.error, leagueFileLimit)) {
        if (outcome.createdFolder && outcome.written.empty()) fs::remove_all(target, ec);
        return outcome;
    }

    // League files are looked up without regard to letter case: a package's "HKTeamSounds"
    // replaces a league's "HkTeamSounds" rather than standing beside it.
    for (const std::string& name : outcome.written)
        for (const std::string& other : LeagueFileNames(target))
            if (other != name && platform::asciiLower(other) == platform::asciiLower(name))
                fs::remove(target / other, ec);

    if (keptNow && sizeOf(kept) > kEmptyFileBytes) {
        fs::copy_file(kept, platform::findInFolder(target, "HkTeamSounds"),
                      fs::copy_options::overwrite_existing, ec);
        if (ec) {
            outcome.error =
                "The team sounds could not be put back from " + kept.string() + ": " + ec.message() + ".";
            return outcome;
        }
    }

    const fs::path skd = platform::findInFolder(target, "SKED.skd");
    const fs::path sked = platform::findInFolder(target, "SKED");
    if (sizeOf(skd) < kEmptyFileBytes && sizeOf(sked) > kEmptyFileBytes) {
        fs::copy_file(sked, skd, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            outcome.error = "The schedule could not be copied to " + skd.string() + ": " + ec.message() + ".";
            return outcome;
        }
    }

    // A package's leaders belong to the league it came from; they are worked out afresh here.
    std::ofstream leaders(platform::findInFolder(target, "HkLeaders"), std::ios::binary | std::ios::trunc);
    if (!leaders) {
        outcome.error = "The file " + (target / "HkLeaders").string() + " could not be emptied.";
        return outcome;
    }
    outcome.ok = true;
    return outcome;
}

}  // namespace tools
