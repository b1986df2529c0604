#include "core/league/SampleLeagueInstall.h"

#include <algorithm>
#include <system_error>

#include "core/records/TeamFiles.h"
#include "core/records/TeamRecord.h"
#include "platform/Bytes.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"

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

// An entry of the recent list that names a folder (shorter texts are left-overs).
bool namesFolder(const std::string& entry) { return entry.size() >= 10; }

// Copies every file of the sample folder; the team file goes last, so a copy that stops
// part way never looks like a league.
void copyLeague(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_directories(to, ec);
    if (!fs::is_directory(to, ec)) throw platform::FileError(to, "cannot be created");
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::stable_partition(files.begin(), files.end(), [](const fs::path& f) {
        return platform::asciiLower(f.filename().string()) != platform::asciiLower(kTeamFileName);
    });
    for (const fs::path& file : files)
        platform::writeFileAtomic(platform::findInFolder(to, file.filename().string()),
                                  platform::readWholeFile(file));
}

}  // namespace

bool FolderHoldsLeague(const fs::path& leagueFolder) {
    std::error_code ec;
    const fs::path file = platform::findInFolder(leagueFolder, kTeamFileName);
    if (!fs::is_regular_file(file, ec)) return false;
    const platform::RecordFile teams =
        platform::RecordFile::open(file, TeamRecord::kLength, false, kTeamFileMaxBytes);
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
    const platform::RecordFile rows = platform::RecordFile::open(file, EraRecord::kLength, false);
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
    if (installFolder.empty() || !FolderHoldsLeague(sample)) return false;
    if (folders.LeagueFolder.empty() || FolderHoldsLeague(folders.LeagueFolder)) return false;
    // A recent entry naming another folder is a league of the user's, perhaps on a drive
    // that is away just now: leave the list alone.
    for (const std::string& entry : folders.RecentLeagues)
        if (namesFolder(entry) && !sameFolder(entry, folders.LeagueFolder)) return false;

    const fs::path seasons = fs::path(DefaultLeagueFolder(folders.DataDrive));
    const fs::path target = platform::findInFolder(seasons, kSampleLeagueFolderName);
    try {
        // A sample league set up before (and maybe played since) stays as it is.
        if (!FolderHoldsLeague(target)) copyLeague(sample, target);
        DataFolders next = folders;
        next.RecentLeagues.fill(std::string());
        next.RecentLeagues[0] = target.string();
        NormalizeLeagueFolder(next.RecentLeagues[0]);
        SaveRecentLeagues(next, 0);
        folders = next;
    } catch (const std::exception& e) {
        messages.push_back(std::string("The sample league could not be set up: ") + e.what());
        return false;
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
