/*
 * Collects the files of a league zip package and makes the texts shown around it: archive name,
 * offered name, score line and film name. PackageFiles walks the chosen groups in a fixed order
 * and passes each candidate through addOnce, which drops missing files and repeats, so groups may
 * overlap freely. Fixed file names, the schedule's name and box score names go through
 * addLeagueFile, which trims trailing blanks and looks them up in the league folder. Nothing here
 * writes an archive; the result is a list of paths.
 */
#include "tools/folders/LeaguePackage.h"

#include <algorithm>
#include <system_error>

#include "platform/Paths.h"
#include "platform/Text.h"
#include "season/GameFilm.h"
#include "season/GameFilmLookup.h"
#include "tools/folders/LeagueFolderFiles.h"

namespace fs = std::filesystem;

namespace tools {

namespace {

std::string lower(const std::string& s) { return platform::asciiLower(s); }

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A number as the standard conversion writes it: a blank before one that is not negative.
std::string blankNumber(int n) { return (n >= 0 ? " " : "") + std::to_string(n); }

// Element 0 is no team: with a table of 41 elements, numbers 1 to 40 give a record and others
// null.
const core::TeamRecord* teamOf(const core::TeamTable& teams, int number) {
    if (number < 1 || static_cast<std::size_t>(number) >= teams.size()) return nullptr;
    return &teams[static_cast<std::size_t>(number)];
}

// Files are added once each, by the path they resolve to (names are looked up in any case).
void addOnce(std::vector<fs::path>& files, const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return;
    if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
}

void addLeagueFile(std::vector<fs::path>& files, const fs::path& folder, const std::string& name) {
    if (const auto path = platform::joinRecordName(folder, platform::TrimTrailingSpaces(name)))
        addOnce(files, *path);
}

}  // namespace

std::string LeagueZipFileName(const std::string& typed) {
    const std::string name = platform::TrimSpaces(typed);
    if (name.empty()) return name;
    // "MyLeague.ZIP" stays as typed, " MyLeague " becomes "MyLeague.zip".
    return endsWith(lower(name), ".zip") ? name : name + ".zip";
}

std::string OfferedZipName(const std::string& leagueFolderName, bool includeDate, const std::string& today) {
    return includeDate ? leagueFolderName + " " + today : leagueFolderName;
}

std::string GameScoreText(const core::GameRecord& game, const core::TeamTable& teams) {
    const core::TeamRecord* v = teamOf(teams, game.VisitorTeam);
    const core::TeamRecord* h = teamOf(teams, game.HomeTeam);
    // A team number without a record leaves its city blank, but the score is still shown.
    return platform::TrimTrailingSpaces(v ? v->City : "") + blankNumber(game.VisitorScore) + "  " +
           platform::TrimTrailingSpaces(h ? h->City : "") + blankNumber(game.HomeScore) + " ";
}

std::string PlayedGameFilmName(const core::GameRecord& played, const std::vector<core::GameRecord>& schedule,
                               const core::TeamTable& teams, const core::SeasonMonthNameList& monthNames) {
    const season::GameFilmKey k = season::PlayedGameFilmKey(played, schedule, teams);
    return season::FilmFileNameFor(k.CurrentGameIndex, k.GameMonth, k.GameDay, monthNames, k.VisitorName,
                                   k.VisitorScore, k.HomeName, k.HomeScore);
}

std::vector<fs::path> PackageFiles(const PackageSources& src, const PackageChoice& choice,
                                   const std::vector<int>& chosenGames) {
    std::vector<fs::path> files;
    const fs::path& folder = src.LeagueFolder;
    if (choice.PlayerAndTeamFiles)
        for (const char* name : {"HkHighlights.txt", "HKPLAYER", "HKTEAMS", "HkGamePlan", "SCORES",
                                 "HKPLAYOFF", "HKTICKER", "HKTOP40"})
            addLeagueFile(files, folder, name);
    if (choice.Schedule) {
        addLeagueFile(files, folder, platform::TrimSpaces(src.ScheduleFileName));
        // Box scores and films come with the chosen games and the address book with its own
        // choice, so they are passed over here, as are archives.
        for (const std::string& name : LeagueFileNames(folder)) {
            const std::string l = lower(name);
            if (endsWith(l, ".zip") || endsWith(l, ".box") || endsWith(l, ".flm") || l == "hkaddressbook")
                continue;
            addOnce(files, folder / name);
        }
    }
    // Already in the list when the player files or the schedule group brought it; addOnce then
    // drops it.
    addLeagueFile(files, folder, "HKgameplan");
    if (choice.Rules) addLeagueFile(files, folder, "HKRULES");
    if (choice.Records) addLeagueFile(files, folder, "HkRecords");
    if (choice.AddressBook) addLeagueFile(files, folder, "HKADDRESSBOOK");
    // Box scores need all three tables; a missing schedule is replaced by an empty one below.
    if (choice.BoxScores && src.PlayedGames && src.Teams && src.MonthNames) {
        static const std::vector<core::GameRecord> kNoSchedule;
        const std::vector<core::GameRecord>& schedule = src.Schedule ? *src.Schedule : kNoSchedule;
        for (const int number : chosenGames) {
            // Game numbers count from 1, so game 3 is element 2; a number outside 1 to size() is
            // skipped.
            if (number < 1 || static_cast<std::size_t>(number) > src.PlayedGames->size()) continue;
            const core::GameRecord& game = (*src.PlayedGames)[static_cast<std::size_t>(number) - 1];
            addLeagueFile(files, folder, game.BoxFile);
            // The film is searched for rather than taken from PlayedGameFilmName, and one that is
            // not found is left out without losing the box score.
            const season::FoundGameFilm film = season::FindGameFilm(
                folder, season::PlayedGameFilmKey(game, schedule, *src.Teams), *src.MonthNames);
            if (film.file) addOnce(files, *film.file);
        }
    }
    if (choice.TeamLogos && src.Teams)
        for (std::size_t t = 1; t < src.Teams->size() && t <= static_cast<std::size_t>(core::kMaxTeams);
             ++t) {
            const core::TeamRecord& team = (*src.Teams)[t];
            const std::string logo = platform::TrimTrailingSpaces(team.LogoFile);
            // The joinRecordName results below are dereferenced directly, which relies on the name
            // having passed this test first.
            if (team.Active != 1 || !platform::isBareFileName(logo)) continue;
            const fs::path inLeague = *platform::joinRecordName(folder, logo);
            // The league's own copy of a logo wins over the one in LogoFolder.
            addOnce(files, fs::exists(inLeague) ? inLeague : *platform::joinRecordName(src.LogoFolder, logo));
        }
    return files;
}

}  // namespace tools
