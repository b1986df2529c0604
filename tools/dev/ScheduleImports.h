#pragma once
// Schedules from comma-separated files: the projection league's schedule and a real season's
// schedule as it was played. Every game is read and placed before the schedule is replaced, so
// an unreadable date or an unknown club stops the tool with the league as it was.
#include <optional>
#include <string>
#include <vector>

#include "tools/dev/TeamTools.h"

namespace tools {

// Month and day of a projection schedule's date text ("10/07/11"): the month from its first two
// characters, the day from the first two of its last five; 0 where that is not a number.
struct ScheduleDate {
    int Month = 0;
    int Day = 0;
};
ScheduleDate ProjectionScheduleDate(const std::string& text);

// The season the projection schedule file is named after and its games are stamped with.
inline constexpr int kProjectionScheduleYear = 2011;

// The projection league's schedule from "HK<year>Schedule.csv" in the league folder: visitor
// city, home city, date per game, no header; the file's short club names ("NY Rangers") made the
// league's cities; teams 1..80 by City, any letter case, the last one found counting. Replaces the league's
// schedule file with unplayed computer games.
ToolOutcome ImportProjectionSchedule(const TeamToolTarget& target, DevPrompter& prompter,
                                     int year = kProjectionScheduleYear);

// Month of a real schedule's date text, by its first two characters ("10", "9/", "01", "1/" ...;
// May only as "5/"); nullopt for a key the table does not know.
std::optional<int> AsPlayedMonth(const std::string& date);
// Day of a real schedule's date text: the date without its last five characters, then the value
// of its last two characters, or of its last one when that is 0 ("10/8/2024" gives 8). 0 when
// the date is too short to hold a day.
int AsPlayedDay(const std::string& date);

// The seasons whose files differ from the common layout.
struct AsPlayedLayouts {
    // Date, visitor, a dropped field, home, a dropped field, then up to four dropped fields.
    std::vector<int> NineFieldSeasons{1939, 1972, 1975, 1977, 1990, 2019};
    // Date cut to six characters from the fifth, visitor, dropped, home, three dropped; the file
    // name has a blank before "Schedule.csv".
    int ShortDateSeason = 2012;
    // Seasons of the second league, whose files carry a "W" after the year.
    int SecondLeagueFirst = 1975;
    int SecondLeagueLast = 1979;
};

// A real season's schedule from the schedule folder ("HK<season>Schedule.csv", four header
// fields): saved as "HK<year>-As-Played-Schedule.skd", which becomes the league's schedule
// file name for this run, and copied to "Sked". Teams 1..100 by exact City after the clubs' full
// names are made the league's cities.
ToolOutcome ImportAsPlayedSchedule(const TeamToolTarget& target, DevPrompter& prompter,
                                   const AsPlayedLayouts& layouts = {});

}  // namespace tools
