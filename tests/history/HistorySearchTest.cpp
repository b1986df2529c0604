// The skater, goalie and team searches: the filter, careers, the shown figures and the totals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/GridPrintout.h"
#include "history/HistorySearch.h"
#include "tests/history/HistoryFixture.h"

using namespace history;
using history::testing::goalie;
using history::testing::skater;
using history::testing::team;

namespace {

// The cell under a header of the result grid.
std::string cell(const platform::Grid& g, int row, const std::string& header) {
    for (int c = 0; c < g.cols(); ++c)
        if (g.text(0, c) == header) return g.text(row, c);
    ADD_FAILURE() << "no column " << header;
    return {};
}

}  // namespace

TEST(HistorySearchTest, NameBoxesMatchBeginningsWithTheirOwnSpaces) {
    struct Case {
        const char* box;
        const char* name;
        bool matches;
    } cases[] = {{"mc", "McX", true},      {"MC", "mcdonald", true}, {"mc ", "McX", false},
                 {"McXY", "McX", false},   {"   ", "Ari", true},     {"", "Ari", true},
                 {"ari", "  Ari  ", true}, {"b", "Ari", false}};
    for (const Case& c : cases)
        EXPECT_EQ(nameBoxMatches(c.box, c.name), c.matches) << c.box << " / " << c.name;
}

TEST(HistorySearchTest, AbbreviationBoxesTakeBlankBoxesIntoTheComparison) {
    struct Case {
        std::array<std::string, 4> boxes;
        const char* abbreviation;
        bool matches;
    } cases[] = {{{"", "", "", ""}, "XYZ", true},        {{"bos", "", "", ""}, "BOS", true},
                 {{"bos", "", "", ""}, "   ", true},     {{"bos", "", "", ""}, "HLX", false},
                 {{"bos", "a", "b", "c"}, "   ", false}, {{"x", "y", "z", " fa "}, " FA", true}};
    for (const Case& c : cases)
        EXPECT_EQ(abbreviationBoxesMatch(c.boxes, c.abbreviation), c.matches) << c.abbreviation;
}

TEST(HistorySearchTest, SkaterSeasonsPassTheFilterAndShowTheirFigures) {
    auto a = skater("Mcx", "Arden", 1995, 82);
    a.stats(2).Goals = 12;
    a.stats(2).ShotsOnGoal = 100;
    a.stats(2).FaceoffsWon = 55;
    a.stats(2).FaceoffsLost = 45;
    auto b = skater("Bo", "Brook", 1995, 81);
    auto c = skater("Cy", "Crane", 1996, 1);
    c.stats(2).IceSeconds = 1180;
    auto goalieSeason = goalie("Gus", "Gate", 1995);
    auto freeAgent = skater("Fay", "Free", 1995);
    freeAgent.TeamNumber = 999;
    auto early = skater("Old", "Timer", 1919);
    auto college = skater("Col", "Lege", 1995);
    college.StatsKindFlag = "C";
    const std::vector<core::PlayerRecord> seasons = {a, b, c, goalieSeason, freeAgent, early, college};

    SearchFilter all;
    SearchResult r = searchSkaters(seasons, all, StatsView::Replay, false);
    ASSERT_EQ(r.Grid.rows(), 5);  // header, Arden, Brook, Crane, Lege (sorted by name)
    EXPECT_EQ(r.Grid.text(1, 0), "Arden,Mcx");
    EXPECT_EQ(cell(r.Grid, 1, "    S%"), "12.0");
    EXPECT_EQ(cell(r.Grid, 1, "  FO%"), "55.0");
    EXPECT_EQ(cell(r.Grid, 3, "   TOI"), "19");
    EXPECT_EQ(cell(r.Grid, 3, "    T/G"), "19.7");
    EXPECT_EQ(cell(r.Grid, 2, "    S%"), "0.0");
    EXPECT_EQ(r.Caption, "4 Records Found");
    EXPECT_EQ(r.FoundRecords, (std::vector<std::size_t>{1, 2, 3, 7}));

    SearchFilter games;
    games.Games = "82";
    r = searchSkaters(seasons, games, StatsView::Replay, false);
    ASSERT_EQ(r.Grid.rows(), 2);
    EXPECT_EQ(r.Grid.text(1, 0), "Arden,Mcx");
    EXPECT_EQ(r.Caption, "1 Record Found");

    SearchFilter first;
    first.FirstName = "mc";
    EXPECT_EQ(searchSkaters(seasons, first, StatsView::Replay, false).Grid.rows(), 2);
    first.FirstName = "mc ";
    EXPECT_EQ(searchSkaters(seasons, first, StatsView::Replay, false).Grid.rows(), 1);

    SearchFilter noCollege;
    noCollege.College = false;
    EXPECT_EQ(searchSkaters(seasons, noCollege, StatsView::Replay, false).Grid.rows(), 4);

    // A goalie box lists no skater at all.
    SearchFilter wins;
    wins.Wins = "1";
    EXPECT_EQ(searchSkaters(seasons, wins, StatsView::Replay, false).Grid.rows(), 1);
}

TEST(HistorySearchTest, PlayoffSeasonsShowOnlyInThePlayoffView) {
    auto regular = skater("Ra", "Reg", 1995);
    auto playoff = skater("Pa", "Post", 1995);
    core::setHistoryPlayoffMark(playoff, core::kHistoryMark);
    const std::vector<core::PlayerRecord> seasons = {regular, playoff};
    for (StatsView v : {StatsView::Real, StatsView::Replay, StatsView::Ratings}) {
        const SearchResult r = searchSkaters(seasons, {}, v, false);
        ASSERT_EQ(r.Grid.rows(), 2);
        EXPECT_EQ(r.Grid.text(1, 0), "Reg,Ra");
    }
    const SearchResult p = searchSkaters(seasons, {}, StatsView::Playoff, false);
    ASSERT_EQ(p.Grid.rows(), 2);
    EXPECT_EQ(p.Grid.text(1, 0), "Post,Pa");
    EXPECT_EQ(p.Grid.text(0, 0), "Playoff");
}

TEST(HistorySearchTest, TheTenThousandAndFirstHitEndsTheSearchInRed) {
    std::vector<core::PlayerRecord> seasons(10001, skater("Ari", "Many", 1995));
    const SearchResult r = searchSkaters(seasons, {}, StatsView::Replay, false);
    EXPECT_EQ(r.Grid.rows(), 10001);
    EXPECT_EQ(r.Caption, "Maximum Display 10K Records Found.");
    EXPECT_TRUE(r.CaptionRed);
    // Only the rows shown are found: a deletion never reaches the one past the limit.
    EXPECT_EQ(r.FoundRecords.size(), 10000u);
    seasons.pop_back();
    EXPECT_FALSE(searchSkaters(seasons, {}, StatsView::Replay, false).CaptionRed);
}

TEST(HistorySearchTest, ASeasonWithoutGamesInTheChosenStatisticsIsNeverListed) {
    // A real season without replayed games, and a goalie with replayed games only.
    auto realOnly = skater("Re", "Real", 1995, 50);
    realOnly.stats(2).GamesPlayed = 0;
    auto replayOnly = goalie("Ro", "Replay", 1995, 60);
    replayOnly.stats(1).GamesPlayed = 0;
    const std::vector<core::PlayerRecord> seasons = {realOnly, replayOnly};
    for (const bool careers : {false, true}) {
        SCOPED_TRACE(careers ? "careers" : "seasons");
        EXPECT_EQ(searchSkaters(seasons, {}, StatsView::Real, careers).Grid.rows(), 2);
        EXPECT_EQ(searchSkaters(seasons, {}, StatsView::Replay, careers).Grid.rows(), 1);
        EXPECT_EQ(searchGoalies(seasons, {}, StatsView::Replay, careers).Grid.rows(), 2);
        EXPECT_EQ(searchGoalies(seasons, {}, StatsView::Real, careers).Grid.rows(), 1);
    }
}

TEST(HistorySearchTest, TheTenThousandAndFirstTeamSeasonEndsTheSearchInRed) {
    std::vector<core::TeamRecord> seasons(10001, team("Harbor", "HAR", 1995));
    const SearchResult r = searchTeams(seasons, {}, StatsView::Replay, false);
    EXPECT_EQ(r.Grid.rows(), 10001);
    EXPECT_EQ(r.Caption, "Maximum Display 10K Records Found.");
    EXPECT_TRUE(r.CaptionRed);
    seasons.pop_back();
    EXPECT_FALSE(searchTeams(seasons, {}, StatsView::Replay, false).CaptionRed);
}

TEST(HistorySearchTest, CareersAddTheirSeasonsAndTestTheirOwnTotals) {
    auto y1 = skater("Ari", "Long", 1994, 80, "OLD");
    y1.stats(2).Assists = 30;
    y1.stats(2).PenaltyMinutes = 10;
    auto y2 = skater("ARI", "LONG", 1995, 70, "NEW");  // letter case alone: the same career
    y2.stats(2).Assists = 25;
    auto other = skater("Bea", "Short", 1995, 10);
    other.stats(2).Assists = 5;
    auto faSeason = skater("Ari", "Long", 1996, 60);
    faSeason.TeamNumber = 999;
    faSeason.stats(2).Assists = 99;
    const std::vector<core::PlayerRecord> seasons = {y1, y2, other, faSeason};

    SearchFilter assists;
    assists.Assists = "50";
    SearchResult r = searchSkaters(seasons, assists, StatsView::Replay, true);
    // The career of 55 assists passes on its own total; the second spelling opens a row of its
    // own from 1995 on (25) and is taken away again, as is the 5-assist career.
    ASSERT_EQ(r.Grid.rows(), 2);
    EXPECT_EQ(r.Grid.text(1, 0), "Long,Ari");
    EXPECT_EQ(cell(r.Grid, 1, "    Ast"), "55");
    EXPECT_EQ(cell(r.Grid, 1, "    GP"), "150");
    EXPECT_EQ(r.Grid.colWidth(1), 0);
    EXPECT_EQ(r.FoundRecords, (std::vector<std::size_t>{1, 2}));

    SearchFilter pim;
    pim.PenaltyMinutes = "10";
    EXPECT_EQ(searchSkaters(seasons, pim, StatsView::Replay, true).Grid.rows(), 2);
    pim.PenaltyMinutes = "11";
    EXPECT_EQ(searchSkaters(seasons, pim, StatsView::Replay, true).Grid.rows(), 1);

    // Filtering on the later abbreviation opens the career there.
    SearchFilter later;
    later.Abbreviations = {"NEW", "", "", ""};
    r = searchSkaters(seasons, later, StatsView::Replay, true);
    ASSERT_EQ(r.Grid.rows(), 2);
    EXPECT_EQ(cell(r.Grid, 1, "    Ast"), "25");

    // Goalie careers test skater boxes against their own totals too.
    auto g1 = goalie("Gus", "Gate", 1995);
    g1.stats(2).Assists = 2;
    auto g2 = goalie("Gus", "Gate", 1996);
    g2.stats(2).Assists = 1;
    SearchFilter goalieAssists;
    goalieAssists.Assists = "3";
    EXPECT_EQ(searchGoalies({g1, g2}, goalieAssists, StatsView::Replay, true).Grid.rows(), 2);
    goalieAssists.Assists = "4";
    EXPECT_EQ(searchGoalies({g1, g2}, goalieAssists, StatsView::Replay, true).Grid.rows(), 1);

    // A career's power-play goals are tested whole, past what one season's byte holds: 310 meets
    // a minimum of 300 and shows 310.
    auto p1 = skater("Pat", "Power", 1994);
    p1.stats(2).PowerPlayGoals = 200;
    auto p2 = skater("Pat", "Power", 1995);
    p2.stats(2).PowerPlayGoals = 110;
    SearchFilter ppg;
    ppg.PowerPlayGoals = "300";
    r = searchSkaters({p1, p2}, ppg, StatsView::Replay, true);
    ASSERT_EQ(r.Grid.rows(), 2);
    EXPECT_EQ(cell(r.Grid, 1, " PPG"), "310");
    ppg.PowerPlayGoals = "311";
    EXPECT_EQ(searchSkaters({p1, p2}, ppg, StatsView::Replay, true).Grid.rows(), 1);
}

TEST(HistorySearchTest, SkaterTotalsComeFromSummedCounts) {
    auto a = skater("Ari", "Able", 1995);
    a.stats(2).Goals = 20;
    a.stats(2).ShotsOnGoal = 100;
    a.stats(2).FaceoffsWon = 90;
    a.stats(2).FaceoffsLost = 10;
    auto b = skater("Bo", "Bell", 1995);
    b.stats(2).Goals = 10;
    b.stats(2).ShotsOnGoal = 300;
    b.stats(2).FaceoffsWon = 10;
    b.stats(2).FaceoffsLost = 290;
    // 1,180 seconds in one game each: 19 whole minutes a row, the strip 38 minutes in 2 games.
    a.stats(2).IceSeconds = b.stats(2).IceSeconds = 1180;
    a.stats(2).GamesPlayed = b.stats(2).GamesPlayed = 1;
    SearchResult r = searchSkaters({a, b}, {}, StatsView::Replay, false);
    ASSERT_TRUE(r.TotalsShown);
    EXPECT_EQ(cell(r.Grid, 0, "     G"), "     G");
    auto total = [&](const std::string& header) {
        for (int c = 0; c < r.Grid.cols(); ++c)
            if (r.Grid.text(0, c) == header) return r.Totals.text(0, c);
        return std::string("?");
    };
    EXPECT_EQ(r.Totals.text(0, 0), "Total");
    EXPECT_EQ(total("     G"), "30");
    EXPECT_EQ(total("    S%"), "7.5");  // 30 on 400, not 20.0 + 3.3
    EXPECT_EQ(total("  FO%"), "25.0");  // 100 of 400
    EXPECT_EQ(total("   TOI"), "38");
    EXPECT_EQ(total("    T/G"), "19.0") << "the strip's minutes over its games, not 2,360 seconds over 2";
    EXPECT_EQ(total(" Year"), "");
    // One row, or a ratings list, has no strip.
    EXPECT_FALSE(searchSkaters({a}, {}, StatsView::Replay, false).TotalsShown);
    EXPECT_FALSE(searchSkaters({a, b}, {}, StatsView::Ratings, false).TotalsShown);
}

TEST(HistorySearchTest, GoalieFiguresAndTotals) {
    auto timed = goalie("Ty", "Timed", 1995, 10);
    timed.stats(2).GoalsAgainst = 30;
    timed.stats(2).IceSeconds = 30000;
    auto untimed = goalie("Un", "Untimed", 1995, 10);
    untimed.stats(2).GoalsAgainst = 25;
    auto saver = goalie("Sa", "Saver", 1995, 60);
    saver.stats(2).Saves = 900;
    saver.stats(2).GoalsAgainst = 100;
    saver.stats(2).PenaltyShotsFaced = 4;
    saver.stats(2).PenaltyShotGoalsAgainst = 1;
    auto early = goalie("Ea", "Early", 1900, 5);
    const SearchResult r = searchGoalies({timed, untimed, saver, early}, {}, StatsView::Replay, false);
    ASSERT_EQ(r.Grid.rows(), 5);  // 1900 is a goalie season; skaters start at 1920
    // Sorted: Early, Saver, Timed, Untimed.
    EXPECT_EQ(cell(r.Grid, 3, "  GAA"), "3.60");
    EXPECT_EQ(cell(r.Grid, 4, "  GAA"), "2.50");
    EXPECT_EQ(cell(r.Grid, 2, "   Sv%"), ".900");
    EXPECT_EQ(cell(r.Grid, 1, "   Sv%"), ".000");
    EXPECT_EQ(cell(r.Grid, 2, " Pen%"), ".750");
    ASSERT_TRUE(r.TotalsShown);
    auto total = [&](const std::string& header) {
        for (int c = 0; c < r.Grid.cols(); ++c)
            if (r.Grid.text(0, c) == header) return r.Totals.text(0, c);
        return std::string("?");
    };
    EXPECT_EQ(total("    GA"), "155");
    EXPECT_EQ(total("   Sv%"), ".853");  // 900 of 1055
    EXPECT_EQ(total("  GAA"), "18.60");  // 155 against in 500 minutes
    // Ratings: tenths, "10+" above 100.
    auto rated = goalie("Ra", "Rated", 1995);
    rated.GoalieRating = 101;
    auto plain = goalie("Pl", "Plain", 1995);
    plain.GoalieRating = 35;
    const SearchResult ratings = searchGoalies({rated, plain}, {}, StatsView::Ratings, false);
    EXPECT_EQ(ratings.Grid.text(1, 3), "3.5");
    EXPECT_EQ(ratings.Grid.text(2, 3), "10+");
}

// The goalie list has no row limit, counts even one row as "Records", and a list of none leaves
// the window's label as it was.
TEST(HistorySearchTest, GoalieCaptionsAndNoRowLimit) {
    const SearchResult one = searchGoalies({goalie("Gus", "Gate", 1995)}, {}, StatsView::Replay, false);
    EXPECT_EQ(one.Caption, "1 Records Found");
    EXPECT_TRUE(searchGoalies({}, {}, StatsView::Replay, false).Caption.empty());
    const std::vector<core::PlayerRecord> many(10001, goalie("Gus", "Many", 1995));
    const SearchResult r = searchGoalies(many, {}, StatsView::Replay, false);
    EXPECT_EQ(r.Grid.rows(), 10002);
    EXPECT_EQ(r.Caption, "10001 Records Found");
    EXPECT_FALSE(r.CaptionRed);
    EXPECT_EQ(r.FoundRecords.size(), 10001u);
}

TEST(HistorySearchTest, TeamSeasonsAsAveragesOrTotals) {
    auto a = team("Halifax", "HLX", 2002);
    history::testing::setTeamGoals(a, 250, 2000, 200, 2000);
    history::testing::setTeamCounter(a, 1154, 25);  // power plays
    history::testing::setTeamCounter(a, 1158, 30);  // power-play goals
    history::testing::setTeamCounter(a, 1162, 30);  // shorthanded
    history::testing::setTeamCounter(a, 1166, 40);  // power-play goals against
    history::testing::setTeamCounter(a, 1172, 250);
    auto b = team("Bayport", "BAY", 1998, 10, 0);
    history::testing::setTeamGoals(b, 30, 1000, 40, 100);
    history::testing::setTeamCounter(b, 1172, 200);
    history::testing::setTeamCounter(b, 1154, 75);
    auto unplayed = team("Nowhere", "NOW", 1999, 0, 0);
    auto playoff = team("Halifax", "HLX", 2002);
    playoff.EncyclopediaTeamFlag = core::kHistoryMark;

    SearchResult avg = searchTeams({a, b, unplayed, playoff}, {}, StatsView::Replay, false);
    ASSERT_EQ(avg.Grid.rows(), 3);
    EXPECT_EQ(avg.Grid.text(1, 0), "1998");  // years ascending
    EXPECT_EQ(cell(avg.Grid, 2, "      G"), "3.05");
    EXPECT_EQ(cell(avg.Grid, 2, " PP%"), "100.0");
    EXPECT_EQ(cell(avg.Grid, 2, " PK%"), "0.0");
    EXPECT_EQ(cell(avg.Grid, 2, " Sv%"), ".900");
    EXPECT_EQ(cell(avg.Grid, 2, "Fights"), "0");
    EXPECT_EQ(cell(avg.Grid, 1, "Fights"), "200");
    EXPECT_EQ(cell(avg.Grid, 2, "  Pts"), "82");
    EXPECT_FALSE(avg.TotalsShown);
    EXPECT_EQ(avg.FoundRecords, (std::vector<std::size_t>{1, 2}));

    SearchResult tot = searchTeams({a, b}, {}, StatsView::Replay, true);
    EXPECT_EQ(cell(tot.Grid, 2, "      G"), "250");
    ASSERT_TRUE(tot.TotalsShown);
    EXPECT_EQ(tot.Totals.text(0, 2), "92");     // games
    EXPECT_EQ(tot.Totals.text(0, 9), "280");    // goals
    EXPECT_EQ(tot.Totals.text(0, 15), "9.3");   // 280 on 3000 shots
    EXPECT_EQ(tot.Totals.text(0, 17), ".886");  // 1860 saved of 2100
    EXPECT_EQ(tot.Totals.text(0, 22), "30.0");  // 30 goals on 100 chances

    EXPECT_EQ(searchTeams({a, b, playoff}, {}, StatsView::Playoff, true).Grid.rows(), 2);
    const SearchResult none = searchTeams({unplayed}, {}, StatsView::Replay, true);
    EXPECT_EQ(none.Caption, "  No records found.  ");
    EXPECT_FALSE(none.TotalsShown);
}

// The printout leaves hidden columns out and cuts the name column; a career grid's totals start
// 14 columns left of a season grid's fields, each ending under the column it adds up.
TEST(HistorySearchTest, PrintoutLeavesHiddenColumnsOutAndPutsTotalsUnderTheirColumns) {
    auto a = skater("Bartholomew", "Abernathy-Smythe", 1995);
    a.stats(2).Goals = 7;
    auto b = skater("Bo", "Bell", 1995);
    b.stats(2).Goals = 5;
    const auto lines =
        gridPrintout(searchSkaters({a, b}, {}, StatsView::Replay, true).Grid, PrintedGrid::Skaters);
    ASSERT_EQ(lines.size(), 5u);  // header, two careers, two lines of totals
    EXPECT_EQ(lines[1].substr(0, 19), "Abernathy-Smythe,B ");
    // Career rows hide the year, team and position columns: goals follow games directly.
    EXPECT_EQ(lines[1].substr(19, 9), "  80    7");
    EXPECT_EQ(lines[3].substr(0, 23), std::string(16, ' ') + "    160");
    EXPECT_EQ(lines[4].substr(0, 28), std::string(21, ' ') + "     12");
}

// A goalie season grid: the goals-against average is goals against per game, the save share
// saves of the shots faced, and each of the ten fields stands under its column.
TEST(HistorySearchTest, GoalieTotalsFillTwoLinesUnderTheirColumns) {
    auto g1 = goalie("Zo\xEB", "O'Brien, \"Jr\"", 1995, 60);
    auto g2 = goalie("Al", "Nord\xE9", 1995, 40);
    auto setCounts = [](core::PlayerRecord& p, int ga, int saves, int w, int l, int t, int ol, int so) {
        auto& s = p.stats(2);
        s.GoalsAgainst = static_cast<std::int16_t>(ga);
        s.Saves = static_cast<std::int16_t>(saves);
        s.Wins = static_cast<std::uint8_t>(w);
        s.Losses = static_cast<std::uint8_t>(l);
        s.Ties = static_cast<std::uint8_t>(t);
        s.OvertimeLosses = static_cast<std::uint8_t>(ol);
        s.Shutouts = static_cast<std::uint8_t>(so);
    };
    setCounts(g1, 150, 1650, 30, 20, 5, 5, 4);
    setCounts(g2, 110, 990, 20, 15, 3, 2, 1);
    const auto lines =
        gridPrintout(searchGoalies({g1, g2}, {}, StatsView::Replay, false).Grid, PrintedGrid::Goalies);
    ASSERT_EQ(lines.size(), 5u);
    struct Field {
        std::size_t line, column;  // the column a field starts in, counted from 1
        const char* text;
    } fields[] = {{3, 40, "    100"}, {3, 52, "   2.60"}, {3, 65, "   .910"}, {3, 73, "     35"},
                  {3, 81, "      7"}, {4, 45, "    260"}, {4, 58, "   2640"}, {4, 69, "     50"},
                  {4, 77, "      8"}, {4, 85, "      5"}};
    for (const Field& f : fields) EXPECT_EQ(lines[f.line].substr(f.column - 1, 7), f.text) << f.column;
    // The games column of a season row (rows go by name: Nordé's first) ends where its total ends.
    EXPECT_EQ(lines[1].substr(42, 4), "  40");
    EXPECT_EQ(lines[3].size(), 87u);
    EXPECT_EQ(lines[4].size(), 91u);

    // An empty grid prints its header and a block of zeros in the fields' masks.
    const auto none =
        gridPrintout(searchGoalies({}, {}, StatsView::Replay, false).Grid, PrintedGrid::Goalies);
    ASSERT_EQ(none.size(), 3u);
    EXPECT_EQ(none[1].substr(39, 7), "      0");
    EXPECT_EQ(none[1].substr(51, 7), "   0.00");
    EXPECT_EQ(none[1].substr(64, 7), "   .000");
}

TEST(HistorySearchTest, APrintedNumberWiderThanItsColumnKeepsItsRightmostDigits) {
    // 130 seasons of 80 games: the games total, 10400, has five digits for a four-wide column.
    const std::vector<core::PlayerRecord> seasons(130, skater("Ari", "Many", 1995, 80));
    const SearchResult r = searchSkaters(seasons, {}, StatsView::Replay, false);
    auto wide = r.Grid;
    wide.setText(1, 4, "12345");
    const auto lines = gridPrintout(wide, PrintedGrid::Skaters);
    // Its column is the four characters before the goals: "  GP", "  80" in a season's row.
    EXPECT_EQ(lines[0].substr(48, 4), "  GP");
    EXPECT_EQ(lines[1].substr(48, 4), "2345");
    EXPECT_EQ(lines[2].substr(48, 4), "  80");
    // The games total, 10400 less 80 plus 12345, ends under the games column.
    EXPECT_EQ(lines[lines.size() - 2].substr(45, 7), "  22665");
}

// The totals strip stands under 2 to 998 skater rows and 1 to 998 goalie rows, never more.
TEST(HistorySearchTest, TotalsStripShowsOnlyForItsRowCounts) {
    struct Case {
        bool goalies;
        std::size_t rows;
        bool shown;
    } cases[] = {{false, 1, false}, {false, 2, true},  {false, 998, true}, {false, 999, false},
                 {true, 1, true},   {true, 998, true}, {true, 999, false}};
    for (const Case& c : cases) {
        const std::vector<core::PlayerRecord> seasons(
            c.rows, c.goalies ? goalie("Zo\xEB", "Many", 1995) : skater("Zo\xEB", "Many", 1995));
        const SearchResult r = c.goalies ? searchGoalies(seasons, {}, StatsView::Replay, false)
                                         : searchSkaters(seasons, {}, StatsView::Replay, false);
        EXPECT_EQ(r.TotalsShown, c.shown) << (c.goalies ? "goalies " : "skaters ") << c.rows;
    }
}
