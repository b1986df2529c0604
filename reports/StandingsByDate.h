#pragma once
// The standings as they stood on a chosen date, or the results earned within one chosen month.
// The results are replayed from the played games into a copy of the teams through posting's own
// result routine, so that on any date they agree with what posting would have built; the league's
// teams in memory and on disk are never touched.
#include <cstdint>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "core/settings/PhraseTable.h"
#include "reports/Standings.h"

namespace reports {

struct StandingsDateChoice {
    enum class Mode { Date, Month };
    Mode Kind = Mode::Date;
    int Month = 0;  // calendar month 1..12
    int Day = 0;    // day of the month; the date mode only
};

// A calendar choice the window can build from: month 1..12 and day 1..31.
bool IsStandingsDate(int month, int day);
// The calendar month of the month list's row: September first (row 0), August last.
int StandingsListMonth(int row);
// The title of a date choice, "September 15": the season month's name of the calendar month.
std::string StandingsDateTitle(const core::SeasonMonthNameList& seasonMonthNames, int month, int day);

// The date the calendar opens on, as the league stands: its latest played game, or the first
// date with a game still to play when none is played yet (calendar month and day).
struct StandingsCalendarDay {
    int month = 0;
    int day = 0;
};
StandingsCalendarDay StandingsOpeningDate(const core::League& league);

// Whether a played game counts for the choice. The season runs from September to August; the
// stored month is compared as it stands and the year is not compared.
bool PlayedGameCountsByDate(const core::GameRecord& game, const StandingsDateChoice& choice);
// One flag (1 = counted) per played game, in list order.
std::vector<std::uint8_t> GamesIncludedByDate(const std::vector<core::GameRecord>& played,
                                              const StandingsDateChoice& choice);

// A copy of `teams` whose results hold only the flagged games, posted in list order. Games of
// team numbers outside the table are skipped.
core::TeamTable TeamsAsOfDate(const core::TeamTable& teams, const std::vector<core::GameRecord>& played,
                              const std::vector<std::uint8_t>& included, int overtimeLossPoint);

// The league as the standings see it on the choice: its rules, the played games and the
// rebuilt teams (players, schedule and the rest are left out).
core::League LeagueAsOfDate(const core::League& league, const std::vector<core::GameRecord>& played,
                            const std::vector<std::uint8_t>& included);

// The division standings printout of the choice, with `title` as the date line.
std::vector<std::string> StandingsByDateReport(const core::League& league,
                                               const std::vector<core::GameRecord>& played,
                                               const StandingsDateChoice& choice, const std::string& title,
                                               int teamNameChoice);

}  // namespace reports
