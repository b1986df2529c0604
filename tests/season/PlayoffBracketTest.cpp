#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "core/records/ScheduleFiles.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "season/PlayoffBracket.h"
#include "support/TempFolder.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/SeasonMonths.h"

namespace {

using core::PlayoffRecord;

core::TeamTable teams(int count) {
    core::TeamTable t(core::kTeamTableSize);
    for (int i = 1; i <= count; ++i) {
        t[static_cast<std::size_t>(i)].Active = 1;
        t[static_cast<std::size_t>(i)].City = "T" + std::to_string(i);
        t[static_cast<std::size_t>(i)].City.resize(20, ' ');
    }
    return t;
}

core::SeasonMonthNameList monthNames() { return pelvane::test::SeasonMonthNames(); }

// Seeds by place: teams[k - 1] at place k (0 = empty).
PlayoffRecord seeded(std::initializer_list<int> seeds, int perBracketCode) {
    PlayoffRecord p;
    int k = 1;
    for (int t : seeds) p.Seeds[static_cast<std::size_t>(k++)] = static_cast<std::int16_t>(t);
    p.TeamsPerBracket = static_cast<std::uint8_t>(perBracketCode);
    p.WinsNeeded = {0, 4, 4, 4, 4, 4};
    return p;
}

std::pair<int, int> homeRoad(const PlayoffRecord& p, int s) {
    return {p.SeriesHome[static_cast<std::size_t>(s)], p.SeriesVisitor[static_cast<std::size_t>(s)]};
}

TEST(PlayoffPairings, EightAndEightPairBestAgainstWorst) {
    auto p = seeded({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 1);
    p.SeriesStartMonth[3] = 4;
    ASSERT_FALSE(season::SetPairings(p));
    EXPECT_EQ(homeRoad(p, 1), std::make_pair(1, 8));
    EXPECT_EQ(homeRoad(p, 2), std::make_pair(4, 5));
    EXPECT_EQ(homeRoad(p, 3), std::make_pair(2, 7));
    EXPECT_EQ(homeRoad(p, 4), std::make_pair(3, 6));
    EXPECT_EQ(homeRoad(p, 5), std::make_pair(9, 16));
    EXPECT_EQ(homeRoad(p, 8), std::make_pair(11, 14));
    EXPECT_EQ(homeRoad(p, 9), std::make_pair(0, 0));
    EXPECT_EQ(p.SeriesStartMonth[3], 0);
}

TEST(PlayoffPairings, ShortBracketsAndGroupsOfFour) {
    // Eight per bracket, three top seeds and one bottom seed.
    auto p = seeded({1, 2, 3, 0, 0, 0, 0, 0, 9}, 1);
    ASSERT_FALSE(season::SetPairings(p));
    EXPECT_EQ(homeRoad(p, 9), std::make_pair(2, 3));
    EXPECT_EQ(homeRoad(p, 13), std::make_pair(1, 0));
    EXPECT_EQ(homeRoad(p, 15), std::make_pair(0, 9));
    // Four per bracket: lone teams in groups 1-4 and 9-12 meet in the final, the top one at home.
    auto q = seeded({1, 0, 0, 0, 0, 0, 0, 0, 9}, 0);
    ASSERT_FALSE(season::SetPairings(q));
    EXPECT_EQ(homeRoad(q, 15), std::make_pair(1, 9));
    // Four per bracket, full groups: each group's own round-1 series.
    auto r = seeded({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 0);
    ASSERT_FALSE(season::SetPairings(r));
    EXPECT_EQ(homeRoad(r, 1), std::make_pair(1, 4));
    EXPECT_EQ(homeRoad(r, 2), std::make_pair(2, 3));
    EXPECT_EQ(homeRoad(r, 3), std::make_pair(5, 8));
    EXPECT_EQ(homeRoad(r, 7), std::make_pair(14, 15));  // three teams: P2 v P3
    EXPECT_EQ(homeRoad(r, 12), std::make_pair(13, 0));  // P1 waits in round 2
    // Lone teams in sibling groups meet in the bracket final.
    auto s = seeded({1, 0, 0, 0, 5, 0, 0, 0, 9, 10}, 0);
    ASSERT_FALSE(season::SetPairings(s));
    EXPECT_EQ(homeRoad(s, 13), std::make_pair(1, 5));
    EXPECT_EQ(homeRoad(s, 14), std::make_pair(9, 10));
}

// Every series slot of the bracket: (series, home, road) for the filled ones, all others empty.
using Placed = std::vector<std::tuple<int, int, int>>;
void expectBracket(const PlayoffRecord& p, const Placed& want, const std::string& where) {
    std::map<int, std::pair<int, int>> byseries;
    for (const auto& [s, home, road] : want) byseries[s] = {home, road};
    for (int s = 1; s <= 15; ++s) {
        const auto it = byseries.find(s);
        EXPECT_EQ(homeRoad(p, s), it == byseries.end() ? std::make_pair(0, 0) : it->second)
            << where << ", series " << s;
    }
}

TEST(PlayoffPairings, EightPerBracketWithFourToSevenTeams) {
    // The top bracket's series; the bottom bracket holds the same seeds as teams 9 on and plays
    // them in its own series (1-4 -> 5-8, 9 and 10 -> 11 and 12). A 0 road team waits for a winner.
    struct Case {
        int teams;
        Placed top;
    } cases[] = {
        {4, {{9, 1, 4}, {10, 2, 3}}},
        {5, {{2, 4, 5}, {9, 1, 0}, {10, 2, 3}}},
        {6, {{2, 3, 6}, {3, 4, 5}, {9, 1, 0}, {10, 2, 0}}},
        {7, {{2, 2, 7}, {3, 4, 5}, {4, 3, 6}, {9, 1, 0}}},
    };
    for (const Case& c : cases) {
        PlayoffRecord p = seeded({}, 1);
        for (int k = 1; k <= c.teams; ++k) {
            p.Seeds[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k);
            p.Seeds[static_cast<std::size_t>(k + 8)] = static_cast<std::int16_t>(k + 8);
        }
        ASSERT_FALSE(season::SetPairings(p)) << c.teams;
        Placed want = c.top;
        for (const auto& [s, home, road] : c.top)
            want.emplace_back(s <= 4 ? s + 4 : s + 2, home + 8, road == 0 ? 0 : road + 8);
        expectBracket(p, want, std::to_string(c.teams) + " teams");
    }
}

TEST(PlayoffPairings, FourPerBracketWithAnEmptySiblingGroup) {
    // Groups 5-8 and 13-16 stay empty: the groups 1-4 and 9-12 start a round later.
    struct Case {
        std::initializer_list<int> seeds;
        Placed want;
    } cases[] = {
        // Four teams: both round-2 series of the half.
        {{1, 2, 3, 4, 0, 0, 0, 0, 9, 10, 11, 12}, {{9, 1, 4}, {10, 2, 3}, {11, 9, 12}, {12, 10, 11}}},
        // Three teams: P2 v P3 in round 2, P1 waits in the bracket final.
        {{1, 2, 3, 0, 0, 0, 0, 0, 9, 10, 11}, {{9, 2, 3}, {13, 1, 0}, {11, 10, 11}, {14, 9, 0}}},
        // Two teams: they meet in the bracket final.
        {{1, 2, 0, 0, 0, 0, 0, 0, 9, 10}, {{13, 1, 2}, {14, 9, 10}}},
    };
    for (const Case& c : cases) {
        PlayoffRecord p = seeded(c.seeds, 0);
        ASSERT_FALSE(season::SetPairings(p));
        expectBracket(p, c.want, std::to_string(c.seeds.size()) + " places");
    }
}

TEST(PlayoffPairings, Refusals) {
    struct Case {
        PlayoffRecord p;
        const char* message;
    } cases[] = {
        {seeded({0, 0, 0, 0, 0, 0, 0, 0, 9}, 1), "Top and bottom brackets must have at least one team!"},
        {seeded({1, 2, 0, 4, 0, 0, 0, 0, 9}, 1), "You Have Missing Seeds!"},
        {seeded({1, 2, 0, 0, 0, 0, 0, 0, 9, 2}, 1), "A team may only be seeded once!"},
        // Neighbouring places, and the first and the last place count too.
        {seeded({1, 1, 0, 0, 0, 0, 0, 0, 9}, 1), "A team may only be seeded once!"},
        {seeded({5, 2, 0, 0, 0, 0, 0, 0, 9, 5}, 1), "A team may only be seeded once!"},
        {seeded({1, 2, 0, 0, 0, 0, 0, 0, 9, 10, 11, 12, 13, 14, 15, 2}, 1),
         "A team may only be seeded once!"},
    };
    for (auto& c : cases) EXPECT_EQ(season::SetPairings(c.p).value_or(""), c.message);
    auto started = seeded({1, 2, 0, 0, 0, 0, 0, 0, 9}, 1);
    started.SeriesHomeWins[13] = 1;
    EXPECT_EQ(season::SetPairings(started).value_or(""), "The playoffs have already started!");
    EXPECT_EQ(season::ClearSeedingsRefusal(started).value_or(""),
              "You may not clear seedings after playoffs have begun!");
}

TEST(PlayoffSeries, GameOrderChecksAndSettings) {
    // Best of 7: H,H,R,R,H,R,H; best of 5: H,H,R,R,H; best of 3: H,R,H; one game: H.
    std::string seven, five, three;
    for (int g = 1; g <= 7; ++g) seven += season::RoadTeamHostsGame(4, g) ? 'R' : 'H';
    for (int g = 1; g <= 5; ++g) five += season::RoadTeamHostsGame(3, g) ? 'R' : 'H';
    for (int g = 1; g <= 3; ++g) three += season::RoadTeamHostsGame(2, g) ? 'R' : 'H';
    EXPECT_EQ(seven, "HHRRHRH");
    EXPECT_EQ(five, "HHRRH");
    EXPECT_EQ(three, "HRH");
    EXPECT_FALSE(season::RoadTeamHostsGame(1, 1));

    auto p = seeded({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 1);
    ASSERT_FALSE(season::SetPairings(p));
    EXPECT_EQ(season::SeriesGameRefusal(p, 9).value_or(""), "Only one team is listed for this game!");
    p.SeriesHomeWins[1] = 4;
    EXPECT_EQ(season::SeriesGameRefusal(p, 1).value_or(""), "This series has been played!");
    {
        auto oneGame = p;  // a one-game round speaks of its game
        oneGame.WinsNeeded[1] = 1;
        oneGame.SeriesHomeWins[1] = 1;
        EXPECT_EQ(season::SeriesGameRefusal(oneGame, 1).value_or(""), "This game has been played!");
    }
    EXPECT_TRUE(season::FeederOpen(p, 9));  // series 2-4 still open
    for (int s = 2; s <= 3; ++s) p.SeriesVisitorWins[static_cast<std::size_t>(s)] = 4;
    EXPECT_TRUE(season::FeederOpen(p, 9));  // series 4, the last of its four feeders, still open
    p.SeriesVisitorWins[4] = 4;
    EXPECT_FALSE(season::FeederOpen(p, 9));

    // Round lengths can change until the round has a win.
    EXPECT_FALSE(season::ChangeRoundLength(p, 2, 2));
    EXPECT_EQ(p.WinsNeeded[2], 3);
    EXPECT_TRUE(season::ChangeRoundLength(p, 1, 0));
    EXPECT_EQ(p.WinsNeeded[1], 4);
    // Swapping twice gives the first home team back.
    p.SeriesHome[15] = 3;
    p.SeriesVisitor[15] = 9;
    season::SwapHomeIceAdvantage(p, 15);
    season::SwapHomeIceAdvantage(p, 15);
    EXPECT_EQ(homeRoad(p, 15), std::make_pair(3, 9));
    EXPECT_EQ(p.swapHomeIce(15), 0);
}

TEST(PlayoffSeries, ARoundsLengthLocksAtItsOwnFirstWinAndASwapTogglesHomeIce) {
    // A win in the first or last series of a round locks that round's length and no other.
    const struct { int series, round; } wins[] = {{1, 1}, {8, 1}, {9, 2}, {12, 2}, {13, 3}, {14, 3}, {15, 4}};
    for (const auto& w : wins)
        for (int round = 1; round <= 4; ++round) {
            PlayoffRecord p = seeded({}, 1);
            p.SeriesVisitorWins[static_cast<std::size_t>(w.series)] = 1;
            const bool refused = season::ChangeRoundLength(p, round, 1).has_value();
            EXPECT_EQ(refused, round == w.round) << "win in series " << w.series << ", round " << round;
            EXPECT_EQ(p.WinsNeeded[static_cast<std::size_t>(round)], refused ? 4 : 2)
                << "win in series " << w.series << ", round " << round;
        }
    auto p = seeded({}, 1);
    p.SeriesHome[14] = 3;
    p.SeriesVisitor[14] = 9;
    season::SwapHomeIceAdvantage(p, 14);
    EXPECT_EQ(homeRoad(p, 14), std::make_pair(9, 3));
    EXPECT_EQ(p.swapHomeIce(14), 1);
    EXPECT_EQ(p.swapHomeIce(13) + p.swapHomeIce(15), 0);
}

TEST(PlayoffBracketReport, FullLayoutAndChampionshipOnly) {
    auto p = seeded({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 1);
    ASSERT_FALSE(season::SetPairings(p));
    auto lines = season::BracketReportLines(p, teams(16));
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 47u);
    EXPECT_EQ((*lines)[0], "Pelvane Hockey Playoffs");
    EXPECT_EQ((*lines)[2], "T8 0");
    EXPECT_EQ((*lines)[3], "T1 0");
    EXPECT_EQ((*lines)[5], std::string(24, ' ') + ">");
    EXPECT_EQ((*lines)[22], std::string(90, '-'));
    EXPECT_EQ((*lines)[23], std::string(70, ' ') + " Championship");

    auto q = seeded({1, 0, 0, 0, 0, 0, 0, 0, 9}, 1);
    ASSERT_FALSE(season::SetPairings(q));
    auto final = season::BracketReportLines(q, teams(16));
    ASSERT_TRUE(final);
    EXPECT_EQ(*final,
              (std::vector<std::string>{"Pelvane Hockey Playoffs", "", "Championship", "T9 0", "T1 0"}));
    EXPECT_FALSE(season::BracketReportLines(PlayoffRecord{}, teams(2)));
}

// The bracket report of each starting round, as the report file holds it: the entries' columns,
// the win counts of each series, the dashes and the championship's place, with team names that
// are not plain ASCII and hold markup.
TEST(PlayoffBracketReport, EachFirstRoundsLayoutAsTheReportFileHoldsIt) {
    namespace mk = pelvane::test::markup;
    core::TeamTable t = teams(16);
    t[1].City = mk::kCity + "     ";
    t[8].City = mk::kFirst2 + " " + mk::kLast2;
    t[12].City = "  " + mk::kFirst1 + " " + mk::kLast1;
    std::string text;
    auto p = seeded({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 1);
    ASSERT_FALSE(season::SetPairings(p));
    // Series 1 went to its road team 4-2, who leads series 9 by one; series 6 stands 1-3.
    p.SeriesVisitorWins[1] = 4;
    p.SeriesHomeWins[1] = 2;
    p.SeriesHome[9] = 8;
    p.SeriesVisitor[9] = 4;
    p.SeriesHomeWins[9] = 1;
    p.SeriesVisitorWins[6] = 1;
    p.SeriesHomeWins[6] = 3;
    const auto full = season::BracketReportLines(p, t);
    ASSERT_TRUE(full);
    text += pelvane::test::ReportText(*full);
    for (const std::initializer_list<int> seeds :
         {std::initializer_list<int>{1, 2, 3, 4, 0, 0, 0, 0, 9, 10, 11, 12},
          std::initializer_list<int>{1, 8, 0, 0, 0, 0, 0, 0, 9, 12}}) {
        auto q = seeded(seeds, 1);
        ASSERT_FALSE(season::SetPairings(q));
        q.SeriesHomeWins[static_cast<std::size_t>(q.SeriesHome[13] == 1 ? 13 : 9)] = 2;
        const auto lines = season::BracketReportLines(q, t);
        ASSERT_TRUE(lines);
        text += pelvane::test::ReportText(*lines);
    }
    pelvane::test::ExpectGoldenText(text, "tests/season/golden/playoff_brackets.txt");
}

core::GameRecord played(int month, int day, int v, int h, int series = 0) {
    core::GameRecord g;
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.VisitorTeam = static_cast<std::int16_t>(v);
    g.HomeTeam = static_cast<std::int16_t>(h);
    g.PlayoffFlag = series ? "Y" : "N";
    g.PlayoffGameNumber = static_cast<std::uint8_t>(series);
    return g;
}

TEST(PlayoffStartDates, TwoDaysAfterTheLatestBoundingGame) {
    struct Case {
        int month, day, wantMonth, wantDay;  // latest schedule date, start (calendar months)
    } cases[] = {{4, 5, 4, 7}, {4, 29, 5, 1}, {8, 30, 9, 1}, {2, 27, 3, 1}, {3, 29, 3, 31}};
    for (const auto& c : cases) {
        auto p = seeded({1, 2, 3, 4, 5, 6, 7, 8, 9}, 1);
        ASSERT_FALSE(season::SetPairings(p));
        std::vector<core::GameRecord> sked = {played(10, 5, 1, 2), played(c.month, c.day, 3, 4)};
        std::vector<core::GameRecord> scores = {played(10, 5, 1, 8), played(10, 7, 5, 6)};
        auto found = season::FindStartDate(p, 1, sked, scores);
        EXPECT_FALSE(found.defaulted);
        EXPECT_EQ(p.SeriesStartMonth[1], c.wantMonth) << c.month << "/" << c.day;
        EXPECT_EQ(p.SeriesStartDay[1], c.wantDay);
    }
    // Round 2: every earlier-round playoff game counts.
    auto p = seeded({1, 2, 3, 4, 5, 6, 7, 8, 9}, 1);
    ASSERT_FALSE(season::SetPairings(p));
    p.SeriesHome[9] = 1;
    p.SeriesVisitor[9] = 4;
    std::vector<core::GameRecord> sked = {played(10, 5, 1, 2), played(4, 5, 3, 4)};
    std::vector<core::GameRecord> scores = {played(4, 20, 8, 1, 1), played(4, 24, 7, 2, 3)};
    season::FindStartDate(p, 9, sked, scores);
    EXPECT_EQ(p.SeriesStartMonth[9], 4);
    EXPECT_EQ(p.SeriesStartDay[9], 26);
    // The last series of the earlier rounds bounds it too: series 12's game before a round-3 series.
    p.SeriesHome[13] = 1;
    p.SeriesVisitor[13] = 2;
    season::FindStartDate(p, 13, sked, {played(4, 20, 8, 1, 1), played(4, 28, 5, 6, 12)});
    EXPECT_EQ(p.SeriesStartMonth[13], 4);
    EXPECT_EQ(p.SeriesStartDay[13], 30);
    // Fewer than two games both on the schedule and in "SCORES": April 10, even when the one
    // played game involves a team of the series; two of either are enough.
    struct Counts {
        std::size_t scheduled, playedCount;
        bool defaulted;
        int startDay;  // in March, or April 10 when defaulted
    } counts[] = {{1, 1, true, 10}, {2, 1, false, 7}, {1, 2, false, 4}};
    for (const Counts& c : counts) {
        auto q = seeded({1, 2, 3, 4, 5, 6, 7, 8, 9}, 1);
        ASSERT_FALSE(season::SetPairings(q));
        const std::vector<core::GameRecord> twoSked = {played(3, 1, 3, 4), played(3, 5, 5, 6)};
        const std::vector<core::GameRecord> twoPlayed = {played(3, 2, 1, 3), played(3, 3, 5, 6)};
        const std::vector<core::GameRecord> fewSked(twoSked.begin(), twoSked.begin() + c.scheduled);
        const std::vector<core::GameRecord> fewPlayed(twoPlayed.begin(), twoPlayed.begin() + c.playedCount);
        const auto found = season::FindStartDate(q, 1, fewSked, fewPlayed);
        EXPECT_EQ(found.defaulted, c.defaulted)
            << c.scheduled << " scheduled, " << c.playedCount << " played";
        EXPECT_EQ(std::make_pair(int(q.SeriesStartMonth[1]), int(q.SeriesStartDay[1])),
                  std::make_pair(c.defaulted ? 4 : 3, c.startDay));
    }
    // Nothing played by either team: April 10.
    auto d = season::FindStartDate(p, 5, sked, {played(4, 1, 20, 21), played(4, 2, 20, 21)});
    EXPECT_TRUE(d.defaulted);
    EXPECT_EQ(p.SeriesStartMonth[5], 4);
    EXPECT_EQ(p.SeriesStartDay[5], 10);
}

// The default start never falls inside the regular season: with the schedule running past
// April 10 the series starts two days after its last game, and the message names that date.
TEST(PlayoffStartDates, TheDefaultStartComesAfterTheScheduleEnds) {
    const struct {
        int endMonth, endDay, wantMonth, wantDay;  // calendar months
        const char* title;
        const char* says;
    } cases[] = {{4, 17, 4, 19, "Start Date: April 19", "will start April 19th."},
                 {4, 30, 5, 2, "Start Date: May 2", "will start May 2nd."},
                 {4, 8, 4, 10, "Start Date: April 10", "will start April 10th."},
                 {3, 1, 4, 10, "Start Date: April 10", "will start April 10th."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto p = seeded({1, 2, 3, 4, 5, 6, 7, 8, 9}, 1);
        ASSERT_FALSE(season::SetPairings(p));
        // Nobody of series 1 has played yet: the search defaults.
        const std::vector<core::GameRecord> sked = {played(10, 5, 1, 2), played(c.endMonth, c.endDay, 3, 4)};
        const auto found = season::FindStartDate(p, 1, sked, {played(4, 1, 20, 21), played(4, 2, 20, 21)});
        EXPECT_TRUE(found.defaulted);
        EXPECT_EQ(std::make_pair(int(p.SeriesStartMonth[1]), int(p.SeriesStartDay[1])),
                  std::make_pair(c.wantMonth, c.wantDay));
        EXPECT_EQ(season::StartDateTitle(found.date), c.title);
        EXPECT_NE(season::StartDateMessage(found.date).find(c.says), std::string::npos)
            << season::StartDateMessage(found.date);
    }
    EXPECT_EQ(
        season::StartDateMessage({8, 10}),
        "A starting date has not been set for this series. This series will start April 10th. To change "
        "the start date click the 'detail' button.");
    for (const auto& [day, text] : std::vector<std::pair<int, std::string>>{{1, "1st"},
                                                                            {3, "3rd"},
                                                                            {11, "11th"},
                                                                            {12, "12th"},
                                                                            {13, "13th"},
                                                                            {21, "21st"},
                                                                            {22, "22nd"},
                                                                            {31, "31st"}})
        EXPECT_NE(season::StartDateMessage({9, day}).find("May " + text + "."), std::string::npos) << day;
}

TEST(PlayoffStartDates, CalendarPicks) {
    auto p = seeded({1, 2, 3, 4, 5, 6, 7, 8, 9}, 1);
    ASSERT_FALSE(season::SetPairings(p));
    std::vector<core::GameRecord> sked = {played(10, 5, 1, 2), played(4, 10, 3, 4)};
    std::vector<core::GameRecord> scores = {played(10, 5, 1, 8), played(10, 7, 5, 6)};
    std::optional<season::StartDate> found;
    EXPECT_EQ(season::PickSeriesDate(p, 1, 4, 11, sked, scores, monthNames(), found).value_or("-"),
              "You must select a date on or after April 12!");
    p.SeriesStartMonth[1] = 0;
    EXPECT_FALSE(season::PickSeriesDate(p, 1, 4, 12, sked, scores, monthNames(), found));
    p.SeriesDateMonth[1] = 4;
    p.SeriesDateDay[1] = 14;
    p.SeriesHomeWins[1] = 1;
    EXPECT_EQ(season::PickSeriesDate(p, 1, 4, 14, sked, scores, monthNames(), found).value_or("-"),
              "You must select a later date!");
    EXPECT_FALSE(season::PickSeriesDate(p, 1, 4, 15, sked, scores, monthNames(), found));
    EXPECT_EQ(p.SeriesStartDay[1], 15);
    // An empty series only beeps.
    EXPECT_EQ(season::PickSeriesDate(p, 12, 4, 15, sked, scores, monthNames(), found).value_or("-"), "");
    auto lines = season::SeriesDetailLines(p, 1, monthNames());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.back(), "Next: April 15");
}

TEST(ClearPlayoffs, KeepsOtherGamesInOrderAndLosesNothingPastTheLimit) {
    pelvane::test::TempFolder tmp;
    std::vector<core::GameRecord> games;
    for (int i = 0; i < 10005; ++i) {
        core::GameRecord g = played(10, 1 + i % 28, 1 + i % 5, 7);
        g.GameKindLetter = i % 3 == 0 ? "P" : "L";
        g.VisitorScore = static_cast<std::int16_t>(i % 30000);
        games.push_back(g);
    }
    // A save refuses more than the game list holds, so the file is built past it by hand, as an
    // older program could have left it.
    {
        const std::vector<core::GameRecord> head(games.begin(), games.begin() + 10000);
        const std::vector<core::GameRecord> tail(games.begin() + 10000, games.end());
        pelvane::test::TempFolder extra;
        core::SaveScores(tmp.path(), head);
        core::SaveScores(extra.path(), tail);
        const auto scores = platform::findInFolder(tmp.path(), core::kScoresFileName);
        platform::Bytes bytes = platform::readWholeFile(scores);
        bytes.resize(10000 * core::GameRecord::kLength, 0);
        const platform::Bytes more =
            platform::readWholeFile(platform::findInFolder(extra.path(), core::kScoresFileName));
        bytes.insert(bytes.end(), more.begin(), more.end());
        platform::writeFileAtomic(scores, bytes);
    }
    const std::size_t kept = season::RemovePlayoffGamesFromScores(tmp.path());
    auto back = core::LoadScores(tmp.path());
    ASSERT_EQ(back.size(), kept);
    EXPECT_EQ(kept, 6670u);
    EXPECT_EQ(back.front().VisitorScore, 1);
    EXPECT_EQ(back.back().VisitorScore, 10004);  // the short last record is a whole game
    for (const auto& g : back) EXPECT_EQ(g.GameKindLetter, "L");
    // An empty file stays empty.
    platform::writeFileAtomic(tmp.path() / "SCORES", platform::Bytes{});
    EXPECT_EQ(season::RemovePlayoffGamesFromScores(tmp.path()), 0u);
    EXPECT_EQ(std::filesystem::file_size(tmp.path() / "SCORES"), 0u);

    auto p = seeded({1, 2, 3, 4, 5, 6, 7, 8, 9}, 1);
    ASSERT_FALSE(season::SetPairings(p));
    p.SeriesHomeWins[1] = 2;
    p.GameBoxFiles[PlayoffRecord::gameEntry(1, 1)] = "BOX7.BOX";
    p.swapHomeIce(13) = 1;
    season::ClearPlayoffResults(p);
    EXPECT_EQ(homeRoad(p, 1), std::make_pair(0, 0));
    EXPECT_EQ(p.SeriesHomeWins[1], 0);
    EXPECT_TRUE(p.GameBoxFiles[PlayoffRecord::gameEntry(1, 1)].empty());
    EXPECT_EQ(p.swapHomeIce(13), 0);
    EXPECT_EQ(p.Seeds[1], 1);
}

TEST(ClearPlayoffs, NextBoxFileNumberPassesEveryListedBox) {
    pelvane::test::TempFolder tmp;
    platform::writeFileAtomic(tmp.path() / "box12.BOX", std::string("x"));
    platform::writeFileAtomic(tmp.path() / "BOXnotes.BOX", std::string("x"));
    std::vector<core::GameRecord> games(2);
    games[0].BoxFile = "BOX3.BOX";
    EXPECT_EQ(season::NextBoxFileNumber(tmp.path(), games), 13);
    games[1].BoxFile = "BOX40.BOX      ";
    EXPECT_EQ(season::NextBoxFileNumber(tmp.path(), games), 41);
    // A schedule entry's box counts too, though the played-games file has lost its game.
    std::vector<core::GameRecord> schedule(1);
    schedule[0].BoxFile = "BOX77.BOX";
    EXPECT_EQ(season::NextBoxFileNumber(tmp.path(), games, schedule), 78);
}

TEST(PlayoffBoard, RowsReSeedingAndSwapOffer) {
    auto p = seeded({1, 2, 3, 4, 5, 6, 7, 8, 9}, 1);
    p.ReSeed = 1;
    p.SeriesHome[9] = 5;
    p.SeriesVisitor[9] = 1;
    season::ReSeedRoundTwo(p);
    EXPECT_EQ(homeRoad(p, 9), std::make_pair(1, 5));
    p.SeriesHome[13] = 2;
    auto row = season::SeriesRowOf(p, teams(9), 13);
    EXPECT_EQ(row.home, " T2 0");
    EXPECT_EQ(row.road, "");
    EXPECT_TRUE(row.detail);
    EXPECT_FALSE(row.play);  // waiting for its second team: no game to play yet
    EXPECT_FALSE(season::SwapOffered(p, 13));
    p.WinsNeeded[1] = 1;
    p.SeriesHome[1] = 1;
    p.SeriesVisitor[1] = 8;
    p.SeriesHomeWins[1] = 1;
    p.SeriesLastHomeGoals[1] = 4;
    p.SeriesLastVisitorGoals[1] = 2;
    row = season::SeriesRowOf(p, teams(9), 1);
    EXPECT_EQ(row.road, " T8 2");
    EXPECT_EQ(row.home, " T1 4");
    EXPECT_FALSE(row.play);
    // A longer series shows its wins, not the last game's goals.
    p.WinsNeeded[1] = 2;
    row = season::SeriesRowOf(p, teams(9), 1);
    EXPECT_EQ(row.road, " T8 0");
    EXPECT_EQ(row.home, " T1 1");
    EXPECT_TRUE(row.play);
}

}  // namespace
