#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "season/ScheduleGenerator.h"

namespace {

using season::COMPUTERGENERATESCHEDULE;
using season::GeneratorTeams;
using season::ScheduleRequest;

// Active teams by slot number; divisions are blocks of twelve slots.
GeneratorTeams teamsIn(std::initializer_list<int> slots) {
    GeneratorTeams t;
    t.active.assign(289, false);
    t.division.assign(289, 0);
    for (int n = 1; n <= 288; ++n) t.division[static_cast<std::size_t>(n)] = (n - 1) / 12 + 1;
    for (int n : slots) t.active[static_cast<std::size_t>(n)] = true;
    return t;
}

GeneratorTeams twoDivisionsOfSix() { return teamsIn({1, 2, 3, 4, 5, 6, 13, 14, 15, 16, 17, 18}); }

int seasonKey(int month, int day) { return (month >= 9 ? month - 8 : month + 4) * 100 + day; }

int DaysIn(int month) {
    return month == 2 ? 28 : (month == 4 || month == 6 || month == 9 || month == 11) ? 30 : 31;
}

TEST(ScheduleGenerator, TwoDivisionsOfSixPlayEightyTwoGames) {
    core::Dice dice(7);
    ScheduleRequest req;  // 82 games, 4 divisional, 30 October
    auto r = COMPUTERGENERATESCHEDULE(req, twoDivisionsOfSix(), dice);
    ASSERT_FALSE(r.refused) << r.message;
    EXPECT_EQ(static_cast<int>(r.games.size()), 12 * 82 / 2 - r.missing);
    if (r.missing == 0) {
        EXPECT_EQ(r.message.rfind("Schedule complete!", 0), 0u);
    }

    std::set<std::pair<int, int>> teamDates;  // no team plays twice on one date
    std::set<int> dates;
    std::map<int, int> divisional;  // games between rivals 1 and 2
    for (const auto& g : r.games) {
        EXPECT_EQ(g.Status, "U");
        EXPECT_EQ(g.CoachFlags[0], "C");
        EXPECT_EQ(g.CoachFlags[1], "C");
        EXPECT_EQ(g.VisitorScore, 0);
        const int key = seasonKey(g.Month, g.Day);
        EXPECT_TRUE(teamDates.insert({g.VisitorTeam, key}).second);
        EXPECT_TRUE(teamDates.insert({g.HomeTeam, key}).second);
        dates.insert(key);
        if ((g.VisitorTeam == 1 && g.HomeTeam == 2) || (g.VisitorTeam == 2 && g.HomeTeam == 1))
            ++divisional[g.HomeTeam];
    }
    // Every rival pair meets D times, half at each rink (the open pairing of late attempts may add more).
    EXPECT_GE(divisional[1], 2);
    EXPECT_GE(divisional[2], 2);
    if (r.message.find("Additional divisional") == std::string::npos) {
        EXPECT_EQ(divisional[1] + divisional[2], 4);
    }
    // Game days step two days from 30 October: 30 Oct, 1 Nov, 3 Nov ...
    ASSERT_FALSE(dates.empty());
    EXPECT_EQ(*dates.begin(), seasonKey(10, 30));
    std::set<int> expected;
    int month = 10, day = 30;
    for (int slot = 1; slot <= 92; ++slot) {
        expected.insert(seasonKey(month, day));
        for (int k = 0; k < 2; ++k)
            if (++day > (month == 2                                                ? 28
                         : (month == 4 || month == 6 || month == 9 || month == 11) ? 30
                                                                                   : 31)) {
                day = 1;
                month = month == 12 ? 1 : month + 1;
            }
    }
    for (int d : dates) EXPECT_TRUE(expected.count(d)) << d;
    EXPECT_TRUE(expected.count(seasonKey(11, 1)));
}

// Two teams of one division, ten games each, no divisional games: only the open pairing runs,
// and each game takes the least-loaded free slot, the lowest on a tie, so the teams host in turn
// in slots 1 to 10. The slot swaps mix slots 1 to 9 only: the tenth game keeps the last date.
TEST(ScheduleGenerator, TwoTeamsHostInTurnAndTheLastSlotKeepsItsPlace) {
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        core::Dice dice(seed);
        ScheduleRequest req;
        req.GamesPerTeam = 10;
        req.DivisionalGames = 0;
        auto r = COMPUTERGENERATESCHEDULE(req, teamsIn({1, 2}), dice);
        ASSERT_FALSE(r.refused) << r.message;
        EXPECT_EQ(r.message, "Schedule complete!\rUnbalanced League.");
        EXPECT_EQ(r.attempts, 1);
        ASSERT_EQ(r.games.size(), 10u);
        // Three days apart from 30 October: the ten slot dates.
        std::set<int> slotDates;
        for (int k = 0, month = 10, day = 30; k < 10; ++k, day += 3) {
            if (day > DaysIn(month)) day -= DaysIn(month), month = month == 12 ? 1 : month + 1;
            slotDates.insert(seasonKey(month, day));
        }
        std::set<int> used;
        for (std::size_t k = 0; k < r.games.size(); ++k) {
            const auto& g = r.games[k];
            used.insert(seasonKey(g.Month, g.Day));
            EXPECT_EQ(g.HomeTeam, r.games[k % 2].HomeTeam) << k;
            EXPECT_NE(g.HomeTeam, g.VisitorTeam) << k;
        }
        EXPECT_EQ(used, slotDates);
        EXPECT_NE(r.games[0].HomeTeam, r.games[1].HomeTeam);
        EXPECT_EQ(seasonKey(r.games[9].Month, r.games[9].Day), seasonKey(11, 26));
    }
}

TEST(ScheduleGenerator, SameSeedSameSchedule) {
    core::Dice a(3), b(3);
    auto r1 = COMPUTERGENERATESCHEDULE({}, twoDivisionsOfSix(), a);
    auto r2 = COMPUTERGENERATESCHEDULE({}, twoDivisionsOfSix(), b);
    ASSERT_EQ(r1.games.size(), r2.games.size());
    for (std::size_t i = 0; i < r1.games.size(); ++i) {
        EXPECT_EQ(r1.games[i].HomeTeam, r2.games[i].HomeTeam);
        EXPECT_EQ(r1.games[i].Day, r2.games[i].Day);
    }
}

TEST(ScheduleGenerator, RefusalsLeaveNothingGenerated) {
    const std::string games = "Schedules must be an even number of games between 10 and 98.";
    const std::string divisional = "Divisional games must be zero or an even number between 2 and 20 games.";
    struct Case {
        double g, d;
        std::string message;
    } cases[] = {{11, 4, games},      {9, 4, games},        {100, 4, games},      {82.4, 4, games},
                 {82, 1, divisional}, {82, 22, divisional}, {82, -2, divisional}, {82, 3, divisional}};
    for (const auto& c : cases) {
        core::Dice dice(1);
        ScheduleRequest req;
        req.GamesPerTeam = c.g;
        req.DivisionalGames = c.d;
        auto r = COMPUTERGENERATESCHEDULE(req, twoDivisionsOfSix(), dice);
        EXPECT_TRUE(r.refused) << c.g << " " << c.d;
        EXPECT_EQ(r.message, c.message);
        EXPECT_TRUE(r.games.empty());
    }
    core::Dice dice(1);
    auto one = COMPUTERGENERATESCHEDULE({}, teamsIn({5}), dice);
    EXPECT_EQ(one.message, "A minimum of two teams is required to create a schedule!");
    // 288 teams of 98 games would be 14112 games: refused before anything is built.
    std::vector<bool> all(289, true);
    GeneratorTeams big = teamsIn({});
    big.active = all;
    ScheduleRequest req;
    req.GamesPerTeam = 98;
    auto tooBig = COMPUTERGENERATESCHEDULE(req, big, dice);
    EXPECT_TRUE(tooBig.refused);
    EXPECT_NE(tooBig.message.find("10000"), std::string::npos);
}

TEST(ScheduleGenerator, SpacingStartAndLeagueShapeNotes) {
    // 48 games: three days apart; a start on 31 February becomes 28 February.
    core::Dice dice(11);
    ScheduleRequest req;
    req.GamesPerTeam = 48;
    req.DivisionalGames = 0;
    req.startMonth = 2;
    req.startDay = 31;
    auto r = COMPUTERGENERATESCHEDULE(req, twoDivisionsOfSix(), dice);
    ASSERT_FALSE(r.refused);
    std::set<int> keys;
    for (const auto& g : r.games) keys.insert(seasonKey(g.Month, g.Day));
    EXPECT_EQ(*keys.begin(), seasonKey(2, 28));
    EXPECT_TRUE(keys.count(seasonKey(3, 3)));
    EXPECT_FALSE(keys.count(seasonKey(3, 2)));

    // 50 games: two days apart, 31 October followed by 2 November.
    ScheduleRequest fifty;
    fifty.GamesPerTeam = 50;
    fifty.DivisionalGames = 0;
    fifty.startMonth = 10;
    fifty.startDay = 31;
    auto f = COMPUTERGENERATESCHEDULE(fifty, twoDivisionsOfSix(), dice);
    ASSERT_FALSE(f.refused);
    std::set<int> fiftyKeys;
    for (const auto& g : f.games) fiftyKeys.insert(seasonKey(g.Month, g.Day));
    EXPECT_EQ(*fiftyKeys.begin(), seasonKey(10, 31));
    EXPECT_TRUE(fiftyKeys.count(seasonKey(11, 2)));
    EXPECT_TRUE(fiftyKeys.count(seasonKey(11, 4)));
    EXPECT_FALSE(fiftyKeys.count(seasonKey(11, 1)));
    EXPECT_FALSE(fiftyKeys.count(seasonKey(11, 3)));

    // Divisions of 6 and 5 teams, and a single division, are unbalanced leagues.
    auto uneven = COMPUTERGENERATESCHEDULE({}, teamsIn({1, 2, 3, 4, 5, 6, 13, 14, 15, 16, 17}), dice);
    EXPECT_NE(uneven.message.find("\rUnbalanced League."), std::string::npos);
    ScheduleRequest small;
    small.GamesPerTeam = 20;
    small.DivisionalGames = 0;
    auto single = COMPUTERGENERATESCHEDULE(small, teamsIn({1, 2, 3, 4, 5, 6}), dice);
    EXPECT_NE(single.message.find("Unbalanced League."), std::string::npos);
    EXPECT_EQ(single.message.find("Additional divisional games"), std::string::npos);
    EXPECT_EQ(static_cast<int>(single.games.size()), 60 - single.missing);
}

}  // namespace
