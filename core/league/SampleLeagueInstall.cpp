#include "core/league/SampleLeagueInstall.h"

#include <algorithm>
#include <system_error>

#include "core/records/TeamFiles.h"
#include "core/records/TeamRecord.h"
#include "platform/Bytes.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/TempFiles.h"

namespace fs = std::filesystem;

namespace core {

namespace {

bool sameFolder(const std::string& a, const std::string& b) {
    std::string x = a, y = b;
    NormalizeLeagueFolder(x);
    NormalizeLeagueFolder(y);
    return platform::asciiLower(fs::path(x).lexically_normal().string()) ==
           platform::asciiLower(fs::path(y).lexically_normal().string());
}

std::string folderText(const fs::path& folder) {
    std::string text = folder.string();
    NormalizeLeagueFolder(text);
    return text;
}

// An entry of the recent list that names a folder (shorter texts are left-overs).
bool namesFolder(const std::string& entry) { return entry.size() >= 10; }

// Copies the files of the sample folder that the target lacks; a file already there is never
// written over. The team file goes last, so a copy that stops part way never looks like a
// league, and the next start completes it.
void copyMissingFiles(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_directories(to, ec);
    if (!fs::is_directory(to, ec)) throw platform::FileError(to, "cannot be created: " + ec.message());
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::stable_partition(files.begin(), files.end(), [](const fs::path& f) {
        return platform::asciiLower(f.filename().string()) != platform::asciiLower(kTeamFileName);
    });
    for (const fs::path& file : files) {
        const fs::path target = platform::findInFolder(to, file.filename().string());
        if (fs::exists(fs::symlink_status(target, ec))) continue;
        platform::writeFileAtomic(target, platform::readWholeFile(file));
    }
}

}  // namespace

bool FolderHoldsAnyData(const fs::path& folder) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return false;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) return false;
        if (platform::isTempFileName(it->path().filename().string())) continue;
        if (it->is_regular_file(ec) && it->file_size(ec) > 0 && !ec) return true;
    }
    return false;
}

namespace {

std::string notALeagueText(const std::string& folder) {
    return "The league folder " + folder + " does not hold a league: its team file \"" +
           std::string(kTeamFileName) + "\" has no active team. The folder is left as it is.";
}

// The sample league under "Seasons", set up when missing: true when it holds a league then.
bool settleSampleFolder(const fs::path& sample, const fs::path& target, std::vector<std::string>& messages) {
    try {
        // A sample league set up before (and maybe played since) stays as it is.
        if (!FolderHoldsLeague(target)) {
            copyMissingFiles(sample, target);
            if (!FolderHoldsLeague(target)) {
                messages.push_back(notALeagueText(folderText(target)));
                return false;
            }
        }
        return true;
    } catch (const std::exception& e) {
        messages.push_back(std::string("The sample league could not be set up: ") + e.what());
        return false;
    }
}

}  // namespace

bool FolderHoldsLeague(const fs::path& leagueFolder) {
    std::error_code ec;
    const fs::path file = platform::findInFolder(leagueFolder, kTeamFileName);
    if (!fs::is_regular_file(file, ec)) return false;
    platform::RecordFile teams;
    try {
        teams = platform::RecordFile::open(file, TeamRecord::kLength, false, kTeamFileMaxBytes);
    } catch (const platform::FileError&) {
        // A team file that cannot be read is still the user's league: opening it says why.
        return true;
    }
    const std::size_t count = std::min<std::size_t>(teams.recordCount(TeamRecord::kLength - 1), kMaxTeams);
    for (std::size_t t = 1; t <= count; ++t) {
        const platform::Bytes slot = teams.read(t);
        if (platform::getI16(slot.data(), 0) == 1) return true;
    }
    return false;
}

bool TakeSeasonEraRows(const fs::path& leagueFolder, EraTable& era) {
    std::error_code ec;
    const fs::path file = platform::findInFolder(leagueFolder, kSeasonEraFileName);
    if (!fs::is_regular_file(file, ec)) return false;
    // A row per year of the era table, no more.
    constexpr std::uintmax_t kMostBytes =
        std::uintmax_t{EraTable::kLastFileYear - EraTable::kFirstYear + 1} * EraRecord::kLength;
    const platform::RecordFile rows = platform::RecordFile::open(file, EraRecord::kLength, false, kMostBytes);
    const std::size_t count = rows.recordCount(EraRecord::kLength - EraRecord::kWritten);
    bool taken = false;
    for (std::size_t r = 1; r <= count; ++r) {
        const int year = EraTable::kFirstYear + static_cast<int>(r) - 1;
        if (year > EraTable::kLastFileYear) break;
        const EraRecord row = platform::unpackRecord<EraRecord>(rows.read(r));
        if (row.ProGames == 0) continue;
        EraRecord& e = era.forYear(year);
        e.ProGames = row.ProGames;
        e.ProPowerPlayPct = row.ProPowerPlayPct;
        e.ProGoalsPerGame = row.ProGoalsPerGame;
        e.ProPimPerGame = row.ProPimPerGame;
        e.ProAssistsPerGoal = row.ProAssistsPerGoal;
        e.ProSavePct = row.ProSavePct;
        e.FightsPerGame = row.FightsPerGame;
        taken = true;
    }
    return taken;
}

bool InstallSampleLeague(DataFolders& folders, EraTable& era, const fs::path& installFolder,
                         std::vector<std::string>& messages) {
    const fs::path sample = platform::findInFolder(installFolder, kSampleLeagueFolderName);
    const bool haveSample = !installFolder.empty() && FolderHoldsLeague(sample);
    const fs::path seasons = fs::path(DefaultLeagueFolder(folders.DataDrive));
    const fs::path target = platform::findInFolder(seasons, kSampleLeagueFolderName);

    if (folders.ListedLeagueMissing) {
        // The listed league is away (a drive not mounted, say): the default folder is opened
        // only when it holds a league itself; otherwise the sample league stands in for this
        // run, or no league at all. The recent list keeps the entry for when it is back.
        if (FolderHoldsLeague(folders.LeagueFolder)) {
            messages.push_back("The league folder " + folders.LeagueFolder + " is used for this run.");
            return false;
        }
        if (haveSample && settleSampleFolder(sample, target, messages)) {
            folders.LeagueFolder = folderText(target);
            messages.push_back("The sample league " + folders.LeagueFolder + " is used for this run.");
        } else {
            folders.LeagueFolder.clear();
            messages.push_back("No league is open for this run.");
            return false;
        }
    } else {
        if (folders.LeagueFolder.empty() || FolderHoldsLeague(folders.LeagueFolder)) return false;
        // The user's own league, damaged: it is his to mend, never replaced or dropped silently.
        if (FolderHoldsAnyData(folders.LeagueFolder)) {
            messages.push_back(notALeagueText(folders.LeagueFolder));
            return false;
        }
        if (!haveSample) return false;
        // A recent entry naming another folder is a league of the user's: leave the list alone.
        for (const std::string& entry : folders.RecentLeagues)
            if (namesFolder(entry) && !sameFolder(entry, folders.LeagueFolder)) return false;
        if (!settleSampleFolder(sample, target, messages)) return false;
        try {
            DataFolders next = folders;
            next.RecentLeagues.fill(std::string());
            next.RecentLeagues[0] = folderText(target);
            SaveRecentLeagues(next, 0);
            folders = next;
        } catch (const std::exception& e) {
            messages.push_back(std::string("The sample league could not be set up: ") + e.what());
            return false;
        }
    }

    // The era table learns the sample season's league averages.
    try {
        if (TakeSeasonEraRows(target, era)) {
            SaveEraTable(era, folders.ProgramFolder);
            LoadEraTable(era, folders.ProgramFolder, installFolder, EditionYear);
        }
    } catch (const std::exception& e) {
        messages.push_back(std::string("The sample league's yearly averages could not be stored: ") +
                           e.what());
    }
    return true;
}

}  // namespace core
