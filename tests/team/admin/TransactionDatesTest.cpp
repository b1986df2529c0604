// The day a move takes effect, and the active spans it leaves on the records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "team/admin/TransactionDates.h"

namespace {

// Status "P" is a game already played; "U" and "N" are both still to be played.
struct Game {
    int month, day;  // calendar
    const char* status;
};

// Games keep the order they are listed in, which lets a case put them out of date order.
core::League leagueOf(const std::vector<Game>& games, bool playoffFolder = false) {
    core::League league;
    for (const Game& g : games) {
        core::GameRecord r;
        r.Month = static_cast<std::uint8_t>(g.month);
        r.Day = static_cast<std::uint8_t>(g.day);
        r.Status = g.status;
        league.ScheduleGames.push_back(r);
    }
    league.Rules.LeagueRules.PlayoffLeagueFlag = playoffFolder ? 1 : 0;
    return league;
}

// Games carry calendar months, but the result is in season months, which begin with September as
// 1: November is 3 and January 5. In the first case January 4 has the lowest calendar month, yet
// November 20 comes first in the season and gives 3/20. With everything played, the day after
// February 28 is March 1, or 7/1. Without a usable game the answer is October 1, or April 1 in a
// playoff folder.
TEST(TransactionDates, AMoveTakesEffectOnTheLeaguesNextGameDay) {
    struct Case {
        const char* what;
        std::vector<Game> games;
        bool playoffFolder;
        int month, day;  // season month
    };
    const std::vector<Case> cases{
        {"the earliest unplayed game, across the new year",
         {{1, 4, "U"}, {11, 2, "P"}, {12, 30, "N"}, {11, 20, "U"}},
         false,
         3,
         20},
        {"a game marked to play is still to be played",
         {{10, 5, "P"}, {10, 20, "U"}, {10, 12, "N"}},
         false,
         2,
         12},
        {"all played: the day after the last", {{10, 5, "P"}, {2, 28, "P"}, {1, 9, "P"}}, false, 7, 1},
        {"the last game on a month's last day", {{11, 30, "P"}}, false, 4, 1},
        {"no schedule", {}, false, 2, 1},
        {"no schedule in a playoff folder", {}, true, 8, 1},
        {"a game dated outside the calendar is no game", {{0, 4, "U"}, {13, 1, "U"}}, false, 2, 1},
    };
    for (const Case& c : cases) {
        const team::SeasonDay day = team::TransactionDay(leagueOf(c.games, c.playoffFolder));
        EXPECT_EQ(day.Month, c.month) << c.what;
        EXPECT_EQ(day.Day, c.day) << c.what;
    }
}

// Joining sets the start to the day and keeps an end that falls on or after it; an earlier or
// unset end becomes 12/31. Leaving touches only the end, which becomes the day before. Months are
// season months, so the day before 6/1, February 1, is 5/31. On 1/1 there is no earlier day, and
// the end becomes 0/0.
TEST(TransactionDates, JoiningStartsOnTheDayAndLeavingEndsTheDayBefore) {
    struct Case {
        const char* what;
        int startMonth, startDay, endMonth, endDay;  // before the move
        team::SeasonDay day;
        int joinedStartMonth, joinedStartDay, joinedEndMonth, joinedEndDay;
        int leftEndMonth, leftEndDay;
    };
    const std::vector<Case> cases{
        {"whole season, mid-month", 1, 1, 12, 31, {3, 14}, 3, 14, 12, 31, 3, 13},
        {"on a month's first day: the last of the month before", 1, 1, 12, 31, {6, 1}, 6, 1, 12, 31, 5, 31},
        {"the day before March 1 is February 28", 1, 1, 12, 31, {7, 1}, 7, 1, 12, 31, 6, 28},
        {"on the season's first day: a span that ends before it", 1, 1, 12, 31, {1, 1}, 1, 1, 12, 31, 0, 0},
        {"a span ending later keeps its end", 1, 1, 9, 15, {3, 2}, 3, 2, 9, 15, 3, 1},
        {"a span ended already runs to the season's end", 1, 1, 2, 10, {3, 2}, 3, 2, 12, 31, 3, 1},
        {"an end on the day itself is kept", 1, 1, 3, 2, {3, 2}, 3, 2, 3, 2, 3, 1},
        {"a span never set runs to the season's end", 0, 0, 0, 0, {4, 9}, 4, 9, 12, 31, 4, 8},
    };
    for (const Case& c : cases) {
        core::PlayerRecord p;
        p.ActiveStartMonth = static_cast<std::uint8_t>(c.startMonth);
        p.ActiveStartDay = static_cast<std::uint8_t>(c.startDay);
        p.ActiveEndMonth = static_cast<std::uint8_t>(c.endMonth);
        p.ActiveEndDay = static_cast<std::uint8_t>(c.endDay);
        // Each move gets its own copy, so leaving is measured from the span before the move and
        // not from the one joining has written.
        core::PlayerRecord joined = p, left = p;
        team::RecordJoining(joined, c.day);
        team::RecordLeaving(left, c.day);
        // Compared as lists of int, so a failure prints the whole span as numbers; the byte fields
        // alone would print as characters.
        EXPECT_EQ((std::vector<int>{joined.ActiveStartMonth, joined.ActiveStartDay, joined.ActiveEndMonth,
                                    joined.ActiveEndDay}),
                  (std::vector<int>{c.joinedStartMonth, c.joinedStartDay, c.joinedEndMonth, c.joinedEndDay}))
            << c.what;
        // The start is expected exactly as it was, even at 0/0 for a span never set.
        EXPECT_EQ((std::vector<int>{left.ActiveStartMonth, left.ActiveStartDay, left.ActiveEndMonth,
                                    left.ActiveEndDay}),
                  (std::vector<int>{c.startMonth, c.startDay, c.leftEndMonth, c.leftEndDay}))
            << c.what;
    }
}

}  // namespace
