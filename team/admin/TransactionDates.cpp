/*
 * Dates a roster move from the league schedule and writes that day into the active span of the
 * player's record. The span functions take the day as given, so the caller obtains it first.
 * Nothing here saves the record.
 */
#include "team/admin/TransactionDates.h"

#include "core/teamload/TeamLoadRecords.h"

namespace team {

namespace {

constexpr int kLastMonth = 12;  // August
constexpr int kLastDay = 31;

// Packing keeps season order: 2/28 gives 228, below 301 for 3/1.
int keyOf(int month, int day) { return month * 100 + day; }
bool validMonth(int month) { return month >= 1 && month <= kLastMonth; }
bool validDay(int day) { return day >= 1 && day <= kLastDay; }

}  // namespace

SeasonDay TransactionDay(const core::League& league) {
    int nextKey = 0, lastKey = 0;
    for (const core::GameRecord& g : league.ScheduleGames) {
        if (g.Month < 1 || g.Month > 12) continue;
        const int key = keyOf(core::SeasonMonthOf(g.Month), g.Day);
        if (g.Status == "U" || g.Status == "N") {
            // Takes the smallest key, so the schedule need not be in date order.
            if (nextKey == 0 || key < nextKey) nextKey = key;
        } else if (g.Status == "P" && key > lastKey) {
            lastKey = key;
        }
    }
    if (nextKey != 0) return {nextKey / 100, nextKey % 100};
    if (lastKey != 0) {
        SeasonDay day{lastKey / 100, lastKey % 100};
        core::AdvanceSeasonDay(day.Month, day.Day);
        return day;
    }
    const bool playoffFolder = league.Rules.LeagueRules.PlayoffLeagueFlag == 1;
    return {playoffFolder ? 8 : 2, 1};
}

void RecordJoining(core::PlayerRecord& p, SeasonDay day) {
    // Joining on 3/10 (310) keeps an end of 5/2 (502); an unset or earlier end becomes 12/31.
    const bool endsLater = validMonth(p.ActiveEndMonth) && validDay(p.ActiveEndDay) &&
                           keyOf(p.ActiveEndMonth, p.ActiveEndDay) >= keyOf(day.Month, day.Day);
    p.ActiveStartMonth = static_cast<std::uint8_t>(day.Month);
    p.ActiveStartDay = static_cast<std::uint8_t>(day.Day);
    if (!endsLater) {
        p.ActiveEndMonth = kLastMonth;
        p.ActiveEndDay = kLastDay;
    }
}

void RecordLeaving(core::PlayerRecord& p, SeasonDay day) {
    int month = day.Month, d = day.Day - 1;
    // A move on 4/1 ends the span on the last day of month 3; one on 1/1 gives month 0, day 0,
    // without asking for the length of a month 0.
    if (d < 1) {
        --month;
        d = validMonth(month) ? core::DaysInSeasonMonth(month) : 0;
    }
    p.ActiveEndMonth = static_cast<std::uint8_t>(month);
    p.ActiveEndDay = static_cast<std::uint8_t>(d);
}

void ClearJoining(core::PlayerRecord& p) {
    p.ActiveStartMonth = 1;
    p.ActiveStartDay = 1;
    p.ActiveEndMonth = kLastMonth;
    p.ActiveEndDay = kLastDay;
}

}  // namespace team
