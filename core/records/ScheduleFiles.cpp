#include "core/records/ScheduleFiles.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace core {

namespace fs = std::filesystem;
using platform::Bytes;
using platform::FileError;
using platform::RecordFile;

namespace {

// Never-written text holds zero bytes; both count as blank here.
std::string trimSpacesAndZeros(std::string_view s) {
    return platform::TrimChars(s, std::string_view(" \0", 2));
}

constexpr int kTeamLimit = 288;

// The schedule's name comes from the rules record; it may only name a file of the league folder.
fs::path schedulePath(const fs::path& leagueFolder, const std::string& scheduleFileName) {
    std::string name = trimSpacesAndZeros(scheduleFileName);
    auto path = platform::joinBareName(leagueFolder, name);
    if (name.empty()) throw FileError(leagueFolder, "the rules name no schedule file for this league");
    if (!path)
        throw FileError(fs::path(name),
                        "is not a plain file name; the schedule file must be a file of the league folder");
    return *path;
}

void checkScheduleSize(const fs::path& file, std::size_t games) {
    if (games > kMaxScheduleGames)
        throw FileError(file, "holds " + std::to_string(games) + " games; at most " +
                                  std::to_string(kMaxScheduleGames) + " fit a league's game list");
}

// The longest file whose game count (by its own rounding rule) stays within the limit.
constexpr std::uintmax_t longestGameFile(std::size_t roundingTerm) {
    return (kMaxScheduleGames + 1) * GameRecord::kLength - roundingTerm - 1;
}
constexpr std::uintmax_t kLongestSchedule = longestGameFile(150);
constexpr std::uintmax_t kLongestScores = longestGameFile(100);

// The game count of a file, from its length alone: a file over the limit is refused before a
// byte of it is read.
template <class CountForLength>
void checkGameFileLength(const fs::path& file, CountForLength countForLength) {
    if (const auto length = platform::existingFileLength(file))
        checkScheduleSize(file, countForLength(static_cast<std::size_t>(
                                    std::min<std::uintmax_t>(*length, SIZE_MAX - GameRecord::kLength))));
}

// Saves write whole records, the last one possibly without its two spare bytes: any other length
// is a file cut short or damaged, and reading it would take a part record for a game.
void checkWholeRecords(const fs::path& file, std::uintmax_t length, const std::string& whatThen) {
    if (length % GameRecord::kLength == 0 || length % GameRecord::kLength == GameRecord::kWritten) return;
    throw FileError(file, "is " + std::to_string(length) + " bytes long, not a whole number of " +
                              std::to_string(GameRecord::kLength) +
                              "-byte game records: the file is damaged, " + whatThen);
}

const char* const kScheduleLeftAsItIs =
    "and part of it may be missing. The schedule was not read and is left as it is; restore it from a "
    "copy of the league";

bool validTeam(std::int16_t team) { return team >= 1 && team <= kTeamLimit; }

bool isStatus(const GameRecord& g, const char* letter) { return g.Status == letter; }

// The 1990 season lists some games twice. One copy stays: the first played copy, or else
// the first copy; the others are marked deleted. Deleted games are never taken as the copy
// to keep, so deleting one listing does not take its twin with it.
void markDuplicateGames(std::vector<GameRecord>& games) {
    for (std::size_t b = 0; b < games.size(); ++b) {
        GameRecord& keep = games[b];
        if (isStatus(keep, "D")) continue;
        for (std::size_t later = b + 1; later < games.size(); ++later) {
            GameRecord& other = games[later];
            if (isStatus(other, "D") || other.Month != keep.Month || other.Day != keep.Day ||
                other.HomeTeam != keep.HomeTeam || other.VisitorTeam != keep.VisitorTeam)
                continue;
            if (isStatus(other, "P") && !isStatus(keep, "P")) {
                // The played copy outranks this one; it keeps the remaining twins when its turn comes.
                keep.Status = "D";
                break;
            }
            other.Status = "D";
        }
    }
}

// The repairs the schedule save makes in memory before writing.
void repairForSave(std::vector<GameRecord>& games, std::int16_t calendarYear,
                   std::int16_t firstTeamSeasonYear) {
    for (GameRecord& g : games) {
        if (!validTeam(g.VisitorTeam)) g.VisitorTeam = 0;
        if (!validTeam(g.HomeTeam)) g.HomeTeam = 0;
    }
    if (firstTeamSeasonYear == 1990) markDuplicateGames(games);
    for (GameRecord& g : games)
        if (g.VisitorTeam != 0 && g.HomeTeam != 0) g.Year = calendarYear;
}

std::int16_t teamYear(const ScheduleTeamView& teams, std::size_t team) {
    return team < teams.SeasonYear.size() ? teams.SeasonYear[team] : 0;
}

// The 1992 season's schedule lists Washington's road games of October 6 a day early.
void moveWashingtonOpeners(std::vector<GameRecord>& games, const ScheduleTeamView& teams) {
    for (GameRecord& g : games) {
        const auto visitor = static_cast<std::size_t>(g.VisitorTeam);
        if (visitor < teams.City.size() && teams.City[visitor] == "Washington" && g.Month == 10 && g.Day == 6)
            g.Day = 7;
    }
}

// An empty default schedule takes over the games of the older edition's "SKED" once; "SKED"
// is emptied afterwards so the games are not taken over a second time.
void takeOverOldSchedule(const fs::path& leagueFolder, const std::string& scheduleFileName,
                         RecordFile& file) {
    if (platform::AsciiUpper(trimSpacesAndZeros(scheduleFileName)) != "SKED.SKD" || file.byteLength() >= 50)
        return;
    fs::path oldPath = platform::findInFolder(leagueFolder, kOldScheduleFileName);
    checkGameFileLength(oldPath, ScheduleGameCountForLength);
    Bytes old = platform::readWholeFile(oldPath, nullptr, kLongestSchedule);
    if (old.size() <= 50) return;
    checkWholeRecords(oldPath, old.size(), kScheduleLeftAsItIs);
    checkScheduleSize(oldPath, ScheduleGameCountForLength(old.size()));
    platform::writeFileAtomic(file.path(), old);
    platform::writeFileAtomic(oldPath, Bytes{});
    file = RecordFile(file.path(), GameRecord::kLength, std::move(old));
}

}  // namespace

std::size_t ScheduleGameCountForLength(std::size_t fileLength) {
    return (fileLength + 150) / GameRecord::kLength;
}

std::size_t PlayedGameCountForLength(std::size_t fileLength) {
    return (fileLength + 100) / GameRecord::kLength;
}

void LoadSchedule(const fs::path& leagueFolder, const std::string& scheduleFileName,
                  const ScheduleTeamView& teams, std::vector<GameRecord>& scheduleGames,
                  std::int16_t& calendarYear) {
    // The league year: the lowest-numbered active team's, else the year already in memory.
    std::int16_t year = scheduleGames.empty() ? 0 : scheduleGames.front().Year;
    for (std::size_t t = 1; t <= kTeamLimit && t < teams.Active.size(); ++t) {
        if (teams.Active[t]) {
            year = teamYear(teams, t);
            break;
        }
    }

    fs::path path = schedulePath(leagueFolder, scheduleFileName);
    checkGameFileLength(path, ScheduleGameCountForLength);
    RecordFile file = RecordFile::open(path, GameRecord::kLength, true, kLongestSchedule);
    std::size_t count = ScheduleGameCountForLength(file.byteLength());
    checkScheduleSize(path, count);
    takeOverOldSchedule(leagueFolder, scheduleFileName, file);
    checkWholeRecords(path, file.byteLength(), kScheduleLeftAsItIs);
    count = ScheduleGameCountForLength(file.byteLength());

    std::vector<GameRecord> games;
    games.reserve(count);
    for (std::size_t g = 1; g <= count; ++g) {
        GameRecord game = platform::unpackRecord<GameRecord>(file.read(g));
        game.Year = year;
        // Saves write only games of two numbered teams, so a record without them is damage, not
        // a deleted game: reading it as deleted would let the next save cut the file short and
        // take played games with it.
        if (!validTeam(game.VisitorTeam) || !validTeam(game.HomeTeam))
            throw FileError(path, "is damaged: game record " + std::to_string(g) + " of " +
                                      std::to_string(count) + " names teams " +
                                      std::to_string(game.VisitorTeam) + " and " +
                                      std::to_string(game.HomeTeam) +
                                      ", outside 1 to 288. The schedule was not read and is left as it "
                                      "is; restore it from a copy or make a new schedule");
        games.push_back(std::move(game));
    }

    std::int16_t firstTeamSeasonYear = teamYear(teams, 1);
    if (firstTeamSeasonYear == 1992) moveWashingtonOpeners(games, teams);
    repairForSave(games, year, firstTeamSeasonYear);

    scheduleGames = std::move(games);
    calendarYear = year;
}

void SaveSchedule(const fs::path& leagueFolder, const std::string& scheduleFileName,
                  std::vector<GameRecord>& scheduleGames, std::int16_t calendarYear,
                  std::int16_t firstTeamSeasonYear) {
    fs::path path = schedulePath(leagueFolder, scheduleFileName);
    checkScheduleSize(path, scheduleGames.size());
    repairForSave(scheduleGames, calendarYear, firstTeamSeasonYear);

    // Built from empty, so the file holds exactly the games written.
    RecordFile file(path, GameRecord::kLength);
    std::size_t next = 1;
    for (const GameRecord& g : scheduleGames) {
        if (g.VisitorTeam == 0 || g.HomeTeam == 0 || isStatus(g, "D")) continue;
        file.write(next++, platform::packRecord(g));
    }
    file.save();
}

void CheckScheduleNotCutShort(const fs::path& leagueFolder, const std::string& scheduleFileName,
                              std::size_t games, int activeTeams, int gamesPerTeam) {
    const fs::path path = schedulePath(leagueFolder, scheduleFileName);
    const auto length = platform::existingFileLength(path);
    if (!length || *length == 0 || *length % GameRecord::kLength != 0) return;
    if (activeTeams < 2 || gamesPerTeam <= 0) return;
    const std::size_t season =
        static_cast<std::size_t>(activeTeams) * static_cast<std::size_t>(gamesPerTeam) / 2;
    if (games >= season) return;
    throw FileError(path, "holds " + std::to_string(games) +
                              " games and ends on a whole record, as no save ends it: "
                              "the file was cut short, and a season of " +
                              std::to_string(gamesPerTeam) + " games for each of the " +
                              std::to_string(activeTeams) + " teams has " + std::to_string(season) +
                              ": part of the schedule is missing. The schedule was not read and is left as "
                              "it is; restore it from a copy of the league");
}

std::vector<GameRecord> LoadScores(const fs::path& leagueFolder) {
    const fs::path path = platform::findInFolder(leagueFolder, kScoresFileName);
    checkGameFileLength(path, PlayedGameCountForLength);
    if (const auto length = platform::existingFileLength(path))
        checkWholeRecords(path, *length, "and no game of it is read");
    RecordFile file = RecordFile::open(path, GameRecord::kLength, true, kLongestScores);
    std::size_t count = PlayedGameCountForLength(file.byteLength());
    std::vector<GameRecord> games;
    games.reserve(count);
    for (std::size_t g = 1; g <= count; ++g)
        games.push_back(platform::unpackRecord<GameRecord>(file.read(g)));
    return games;
}

void SaveScores(const fs::path& leagueFolder, const std::vector<GameRecord>& playedGames) {
    const fs::path path = platform::findInFolder(leagueFolder, kScoresFileName);
    // Never write a file that the next load would refuse.
    checkScheduleSize(path, playedGames.size());
    checkGameFileLength(path, PlayedGameCountForLength);
    RecordFile file = RecordFile::open(path, GameRecord::kLength, false, kLongestScores);
    for (std::size_t g = 1; g <= playedGames.size(); ++g)
        file.write(g, platform::packRecord(playedGames[g - 1]));
    file.save();
}

}  // namespace core
