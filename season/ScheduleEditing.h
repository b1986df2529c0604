#pragma once
// The schedule window's work on the in-memory schedule: the day grid, one team's schedule list,
// the printed schedule, the CSV rows, adding and editing single games, coach flags, the sorted
// save and the shuffle. Plain data in and out; the window only draws and asks.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Dice.h"
#include "core/records/GameRecord.h"
#include "core/records/TeamRecord.h"
#include "core/settings/PhraseTable.h"

namespace season {

// A calendar date as the schedule stores it (calendar month 1..12, day).
struct ScheduleDate {
    int month = 0;
    int day = 0;
    bool operator==(const ScheduleDate&) const = default;
};

// Days in a calendar month, February always 28.
int DaysInCalendarMonth(int month);

// The name of a calendar month from the season-ordered list (index 1 = September).
const std::string& CalendarMonthName(const core::SeasonMonthNameList& names, int calendarMonth);

// The active teams in team-number order (the four team lists of the window show these).
std::vector<int> ActiveTeamNumbers(const core::TeamTable& teams);

// The team's City with trailing blanks removed; empty for a number outside the table.
std::string TeamNameOf(const core::TeamTable& teams, int team);

// --- the day grid ---

struct DayGridRow {
    int game = 0;  // schedule index from 1
    std::array<std::string, 8> cells;
};
// The column headers and widths (before scaling) of the day grid.
const std::array<const char*, 8>& DayGridHeaders();
const std::array<int, 8>& DayGridWidths();

// The games of one date in schedule order. A game whose status letter is none of "U", "N", "P"
// and "D" is shown as unplayed and gets "U" in memory.
std::vector<DayGridRow> DaySkedRows(std::vector<core::GameRecord>& games, const core::TeamTable& teams,
                                    ScheduleDate date);

// The earliest date holding an unplayed ("U") game in season order, day cut to the month's
// length; September 30 when none is unplayed.
ScheduleDate EarliestUnplayedDate(const std::vector<core::GameRecord>& games);

// Whether any game has been played ("P"): the shuffle is then offered no more.
bool AnyGamePlayed(const std::vector<core::GameRecord>& games);

// --- one team's schedule ---

struct TeamScheduleLine {
    int game = 0;  // schedule index from 1
    std::string text;
};
// The team's games of any status, May first through April, by day, in schedule order.
std::vector<TeamScheduleLine> TeamScheduleLines(const std::vector<core::GameRecord>& games,
                                                const core::TeamTable& teams,
                                                const core::SeasonMonthNameList& names, int team);
// " 12 Games Scheduled For <name>".
std::string TeamScheduleCaption(std::size_t count, const core::TeamTable& teams, int team);

// --- reports and export ---

// "&View/Print Schedule": "Schedule", "", then every unplayed or played game in schedule order.
std::vector<std::string> PrintScheduleLines(const std::vector<core::GameRecord>& games,
                                            const core::TeamTable& teams,
                                            const core::SeasonMonthNameList& names);

// "Export CSV Schedule": month name, day, visitor, home for each game marked "N", "P" or "U".
std::vector<std::array<std::string, 4>> CsvScheduleRows(const std::vector<core::GameRecord>& games,
                                                        const core::TeamTable& teams,
                                                        const core::SeasonMonthNameList& names);

// "Import CSV Schedule": a stream of fields separated by commas or line ends (quotes removed),
// four to a game: month (a number 1-12, rounded, or the first three letters of a month name),
// day, visitor and home (the city of a team slot 1-288, active or not, case and blanks aside; the
// last slot of that name). Every game is checked in file order, months and days first, then the
// teams; the first bad field stops the read with its message and no game is taken. The games
// read are unplayed, of computer coaches, in the year of team slot 1.
struct CsvScheduleImport {
    std::vector<core::GameRecord> games;
    std::string problem;  // empty when every game passed
};
inline constexpr std::size_t kMaxCsvScheduleGames = 9999;
CsvScheduleImport ReadCsvSchedule(const std::string& content, const core::TeamTable& teams);

// --- changes ---

// "&Add Game": the refusal message, or nullopt once the game is appended (a clean record:
// nothing of an earlier game is carried over). `visitor`/`home` are team numbers, 0 when no
// row is chosen.
std::optional<std::string> AddScheduleGame(std::vector<core::GameRecord>& games, int visitor, int home,
                                           ScheduleDate date);

// Turns "C" into "H" and "H" into "C"; anything else stays.
void ToggleCoach(std::string& flag);
// Every game's two coach flags.
void SetAllCoaches(std::vector<core::GameRecord>& games, const std::string& flag);
// "H" for the team's side in every game where it plays; other flags are left.
void SetFavouriteTeamHuman(std::vector<core::GameRecord>& games, int team);

// The single-game editor's double-booking test: whether `team` has a game other than the
// edited one (index from 1) on the date, whatever its status.
bool TeamPlaysOnDate(const std::vector<core::GameRecord>& games, int editedGame, int team, ScheduleDate date);

// --- sorted save and shuffle ---

// The games a sorted save writes: October to September, day 1 to 31, schedule order within a
// day; games deleted, with team 0, or dated outside the calendar are left out.
std::vector<core::GameRecord> SortedScheduleGames(const std::vector<core::GameRecord>& games);

// Writes the sorted schedule over the schedule file (atomically, through SaveSchedule). The
// in-memory schedule keeps its order.
void UnloadSortedSchedule(const std::filesystem::path& leagueFolder, const std::string& scheduleFileName,
                          const std::vector<core::GameRecord>& games, std::int16_t calendarYear,
                          std::int16_t firstTeamSeasonYear);

// What the shuffle needs of the teams: the active flag and division, indexed by team 1..288.
struct ShuffleTeams {
    std::vector<bool> active;   // [team]
    std::vector<int> division;  // [team]
};
ShuffleTeams ShuffleTeamsOf(const core::TeamTable& teams);

// Exchanges division rivals' whole schedules and unplayed game days within a month. Returns
// false, changing nothing, when no team is active (the draw for an active team would never end).
bool ShuffleScheduleROUTINE(std::vector<core::GameRecord>& games, const ShuffleTeams& teams,
                            core::Dice& dice);

}  // namespace season
