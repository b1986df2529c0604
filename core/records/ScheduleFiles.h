#pragma once
// The season's schedule file and the played-games file "SCORES", both lists of GameRecords.
// Game g of a list (counted from 1) is element g - 1 and record g of its file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/records/GameRecord.h"

namespace core {

inline constexpr const char* kDefaultScheduleFileName = "Sked.skd";
// The schedule file of older editions, taken over by an empty default schedule.
inline constexpr const char* kOldScheduleFileName = "SKED";
inline constexpr const char* kScoresFileName = "SCORES";
inline constexpr std::size_t kMaxScheduleGames = 10000;

// What the schedule load needs from the team table, indexed by team number 1..288
// (entry 0 unused; missing entries count as an inactive team with year 0 and no city).
struct ScheduleTeamView {
    std::vector<bool> Active;
    std::vector<std::int16_t> SeasonYear;
    std::vector<std::string> City;
};

// Reads the schedule file (the rules' ScheduleFileName, a bare name inside the league
// folder) into scheduleGames and sets calendarYear (CalendarDate[1]) to the league year:
// the SeasonYear of the lowest-numbered active team, or else the year of the first game
// held before the load. The games are repaired in memory only (duplicate listings of the
// 1990 season are marked deleted, the 1992 season's Washington road games of October 6 move to
// October 7, every game takes the league year); the file is written by
// the next SaveSchedule, never by the load. An empty default schedule takes over the games of
// an older "SKED" file once. Throws platform::FileError naming the file when it cannot be
// read, is not a whole number of game records long (cut short: its next save would make the
// loss for good), holds more than 10000 games, or holds a record whose team numbers are outside 1..288
// (a damaged file: the message names the record); scheduleGames and calendarYear are then
// left as they were.
void LoadSchedule(const std::filesystem::path& leagueFolder, const std::string& scheduleFileName,
                  const ScheduleTeamView& teams, std::vector<GameRecord>& scheduleGames,
                  std::int16_t& calendarYear);

// Rewrites the schedule file with the games that are not deleted and have both team
// numbers; games of inactive teams are kept. firstTeamSeasonYear is team record 1's
// SeasonYear. Applies the same in-memory repairs as the load. Throws platform::FileError
// (the file unchanged) on a bad name, more than 10000 games or a failed write.
void SaveSchedule(const std::filesystem::path& leagueFolder, const std::string& scheduleFileName,
                  std::vector<GameRecord>& scheduleGames, std::int16_t calendarYear,
                  std::int16_t firstTeamSeasonYear);

// A schedule cut short at a record's end: a save ends the file's last record without its two spare
// bytes, so a file that ends on a whole record was cut there (or made elsewhere), and one holding
// fewer games than a season of `gamesPerTeam` games for each of `activeTeams` teams gives lost
// the rest. Throws platform::FileError naming the file (nothing is changed; its next save would
// make the loss for good). An empty file is a league without a schedule yet, not a cut one.
void CheckScheduleNotCutShort(const std::filesystem::path& leagueFolder, const std::string& scheduleFileName,
                              std::size_t games, int activeTeams, int gamesPerTeam);

// The games of "SCORES" in posting order (PlayedGames; its size is PlayedGameCount). Throws
// platform::FileError naming the file when it holds more than 10000 games (judged by its
// length, before it is read) or cannot be read.
std::vector<GameRecord> LoadScores(const std::filesystem::path& leagueFolder);

// Writes playedGames as records 1..n of "SCORES"; records after n are kept. More than 10000
// games throw platform::FileError (the file unchanged), as the load would refuse them.
void SaveScores(const std::filesystem::path& leagueFolder, const std::vector<GameRecord>& playedGames);

// Games in a file of the given length: a schedule counts a last record of 50 bytes or more,
// "SCORES" one of 100 bytes or more.
std::size_t ScheduleGameCountForLength(std::size_t fileLength);
std::size_t PlayedGameCountForLength(std::size_t fileLength);

}  // namespace core
