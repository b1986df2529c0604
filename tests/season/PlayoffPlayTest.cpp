#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "season/PlayoffPlay.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace playoff_play_test {

namespace {

using core::PlayoffRecord;

core::GameRecord game(int month, int day, int visitor, int home) {
    core::GameRecord g;
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.VisitorTeam = static_cast<std::int16_t>(visitor);
    g.HomeTeam = static_cast<std::int16_t>(home);
    return g;
}

// Series 1: team 7 at home, team 2 on the road; each team's season year is 1990 + its number.
PlayoffRecord series1(int winsNeeded, int roadWins, int homeWins) {
    PlayoffRecord p;
    p.WinsNeeded = {0, static_cast<std::uint8_t>(winsNeeded), 4, 4, 4, 4};
    p.SeriesHome[1] = 7;
    p.SeriesVisitor[1] = 2;
    p.SeriesVisitorWins[1] = static_cast<std::uint8_t>(roadWins);
    p.SeriesHomeWins[1] = static_cast<std::uint8_t>(homeWins);
    p.SeriesStartMonth[1] = 4;
    p.SeriesStartDay[1] = 12;
    return p;
}

core::TeamTable teams() {
    core::TeamTable t(core::kTeamTableSize);
    for (std::size_t i = 1; i < t.size(); ++i) t[i].SeasonYear = static_cast<std::int16_t>(1990 + i);
    return t;
}

TEST(PlayoffSeriesGame, GameNumberRinkAndYearFollowTheWinsSoFar) {
    struct Case {
        int winsNeeded, roadWins, homeWins;
        int gameNumber, visitor, home;
    } cases[] = {
        {4, 0, 0, 1, 2, 7},  // best of 7: the home team hosts games 1, 2, 5 and 7
        {4, 1, 1, 3, 7, 2}, {4, 2, 1, 4, 7, 2}, {4, 2, 2, 5, 2, 7}, {4, 3, 2, 6, 7, 2},
        {4, 3, 3, 7, 2, 7}, {3, 2, 0, 3, 7, 2},  // best of 5: games 3 and 4 at the road team's rink
        {3, 2, 2, 5, 2, 7}, {2, 1, 0, 2, 7, 2},  // best of 3: game 2
        {2, 1, 1, 3, 2, 7}, {1, 0, 0, 1, 2, 7},
    };
    const auto t = teams();
    for (const Case& c : cases) {
        PlayoffRecord p = series1(c.winsNeeded, c.roadWins, c.homeWins);
        const auto prepared = season::PrepareSeriesGame(p, 1, t, {}, {});
        const std::string where =
            "best of " + std::to_string(2 * c.winsNeeded - 1) + ", game " + std::to_string(c.gameNumber);
        ASSERT_FALSE(prepared.refusal) << where;
        ASSERT_FALSE(prepared.defaulted) << where;
        const auto& g = prepared.setup;
        EXPECT_EQ(g.gameNumber, c.gameNumber) << where;
        EXPECT_EQ(g.round, 1) << where;
        EXPECT_EQ(std::make_pair(g.visitor, g.home), std::make_pair(c.visitor, c.home)) << where;
        // The year is the visiting side's season year plus one, the date the series' next game.
        EXPECT_EQ(g.gameYear, 1990 + c.visitor + 1) << where;
        EXPECT_EQ(std::make_tuple(g.calendarMonth, g.seasonMonth, g.day), std::make_tuple(4, 8, 12)) << where;
    }
    // A decided series is refused and keeps its date.
    PlayoffRecord over = series1(4, 1, 4);
    EXPECT_EQ(season::PrepareSeriesGame(over, 1, t, {}, {}).refusal.value_or(""),
              "This series has been played!");
}

TEST(PlayoffSeriesGame, AMissingOrBrokenDateIsSearchedAndTheDefaultPlaysNothing) {
    const auto t = teams();
    const std::vector<core::GameRecord> sked = {game(3, 30, 1, 3), game(4, 5, 4, 5)};
    const std::vector<core::GameRecord> played = {game(4, 2, 2, 3), game(4, 3, 7, 1)};
    struct Case {
        const char* what;
        int month, day;
    } cases[] = {{"no date yet", 0, 0}, {"no day", 4, 0}, {"a month beyond December", 14, 12}};
    for (const Case& c : cases) {
        PlayoffRecord p = series1(4, 0, 0);
        p.SeriesStartMonth[1] = static_cast<std::uint8_t>(c.month);
        p.SeriesStartDay[1] = static_cast<std::uint8_t>(c.day);
        const auto prepared = season::PrepareSeriesGame(p, 1, t, sked, played);
        ASSERT_FALSE(prepared.defaulted) << c.what;
        // Two days after the schedule's last day, April 5; stored as the series' next game.
        EXPECT_EQ(
            std::make_tuple(prepared.setup.calendarMonth, prepared.setup.seasonMonth, prepared.setup.day),
            std::make_tuple(4, 8, 7))
            << c.what;
        EXPECT_EQ(std::make_pair(int(p.SeriesStartMonth[1]), int(p.SeriesStartDay[1])), std::make_pair(4, 7))
            << c.what;
    }
    // Neither team has played: April 10 is stored and no game is set up.
    PlayoffRecord p = series1(4, 0, 0);
    p.SeriesStartMonth[1] = 0;
    const auto prepared = season::PrepareSeriesGame(p, 1, t, sked, {game(4, 2, 3, 4), game(4, 3, 5, 6)});
    EXPECT_TRUE(prepared.defaulted);
    EXPECT_EQ(std::make_pair(int(p.SeriesStartMonth[1]), int(p.SeriesStartDay[1])), std::make_pair(4, 10));
}

TEST(PlayoffQuickPlay, TheRoundOfTheLowestOpenSeries) {
    struct Case {
        std::vector<int> openSeries;
        int round, first, last;
    } cases[] = {
        {{}, 1, 1, 8},     {{8, 9}, 1, 1, 8},     {{9, 15}, 2, 9, 12}, {{12}, 2, 9, 12},
        {{13}, 3, 13, 14}, {{14, 15}, 3, 13, 14}, {{15}, 4, 15, 15},
    };
    for (const Case& c : cases) {
        PlayoffRecord p;
        p.WinsNeeded = {0, 4, 4, 4, 4, 4};
        // Series 1 to 15 decided except the open ones; a decided series keeps its teams.
        for (int s = 1; s <= 15; ++s) {
            const auto i = static_cast<std::size_t>(s);
            p.SeriesHome[i] = static_cast<std::int16_t>(s);
            p.SeriesVisitor[i] = static_cast<std::int16_t>(s + 16);
            p.SeriesHomeWins[i] = 4;
        }
        for (int s : c.openSeries) p.SeriesHomeWins[static_cast<std::size_t>(s)] = 3;
        int round = 0;
        const auto range = season::QuickPlayRange(p, round);
        EXPECT_EQ(std::make_tuple(round, range.first, range.second),
                  std::make_tuple(c.round, c.first, c.last))
            << c.openSeries.size() << " open, first " << (c.openSeries.empty() ? 0 : c.openSeries[0]);
    }
}

}  // namespace

}  // namespace playoff_play_test
