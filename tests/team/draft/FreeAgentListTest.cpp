// The free-agent list: who is listed, the columns of each display mode, the heading sort and the
// selection of a row, on small in-memory player tables.
#include <gtest/gtest.h>

#include "platform/RecordCodec.h"
#include "team/draft/FreeAgentList.h"

namespace {

using core::PlayerRecord;
using team::draft::FreeAgentFilters;
using team::draft::FreeAgentListState;

// Makes a player who, given a name, passes the eligibility tests: team 999 means free agent, and
// year 2000 and age 25 lie inside the limits. He is a centre, so a test for another position has
// to clear PlaysCenter first. Age is stored in one byte, so a value above 255 would wrap.
PlayerRecord agent(const std::string& first, const std::string& last, int year = 2000, int age = 25) {
    PlayerRecord p = platform::unpackRecord<PlayerRecord>({});
    p.TeamNumber = 999;
    p.FirstName = first;
    p.LastName = last;
    p.BaseYear = static_cast<std::int16_t>(year);
    p.Age = static_cast<std::uint8_t>(age);
    p.PlaysCenter = 1;
    return p;
}

// Limits wide enough to let ordinary players through, so a test sees the effect of its own filter.
// Entry 7 is the maximum season year; left at 0 it would keep everybody off the list.
core::RulesRecord defaultRules() {
    core::RulesRecord r = platform::unpackRecord<core::RulesRecord>({});
    r.DraftEligibility = {0, 9999, 0, 999, 0, 99, 0, 9999};
    return r;
}

// Player numbers are table positions and start at 1, so entry 0 is filled with a blank record
// first. The first player passed in becomes number 1, as the expected lists assume.
core::LeaguePlayers table(std::vector<PlayerRecord> players) {
    core::LeaguePlayers out(1, platform::unpackRecord<PlayerRecord>({}));
    for (auto& p : players) out.push_back(std::move(p));
    return out;
}

// Reads the player numbers from hidden column 0, top to bottom, skipping the heading row, so a
// comparison checks both who is listed and in which order. A cell without a number makes std::stoi
// throw, which fails the test.
std::vector<int> listed(const platform::Grid& g) {
    std::vector<int> out;
    for (int r = 1; r < g.rows(); ++r) out.push_back(std::stoi(g.text(r, 0)));
    return out;
}

TEST(FreeAgentTests, EligibilityNamesYearsAndTeam) {
    const core::RulesRecord rules = defaultRules();
    const FreeAgentFilters none;
    struct Case {
        const char* what;
        PlayerRecord p;
        bool listed;
    };
    PlayerRecord onTeam = agent("Ann", "Lee");
    onTeam.TeamNumber = 4;
    // The year and age limits are tried on both sides. Years 1850 and 2050 pass while 1849 and
    // 2051 do not, although the rules record allows 9999, so the year range holds apart from the
    // rules. A first name alone is enough.
    const std::vector<Case> cases{
        {"named free agent", agent("Ann", "Lee"), true},
        {"on a team", onTeam, false},
        {"no name", agent("", ""), false},
        {"first name only", agent("Ann", ""), true},
        {"year 1850", agent("A", "B", 1850), true},
        {"year 2050", agent("A", "B", 2050), true},
        {"year 1849", agent("A", "B", 1849), false},
        {"year 2051", agent("A", "B", 2051), false},
        {"age 99", agent("A", "B", 2000, 99), true},
        {"age 100", agent("A", "B", 2000, 100), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(team::draft::PassesFreeAgentTests(c.p, rules, none), c.listed) << c.what;

    core::RulesRecord closed = rules;
    closed.DraftEligibility[7] = 0;  // maximum season year 0: nobody
    EXPECT_FALSE(team::draft::PassesFreeAgentTests(agent("Ann", "Lee"), closed, none));
}

TEST(FreeAgentTests, PositionFilters) {
    const core::RulesRecord rules = defaultRules();
    PlayerRecord rightWing = agent("R", "W");
    rightWing.PlaysCenter = 0;
    rightWing.PlaysRightWing = 1;
    PlayerRecord centre = agent("C", "C");
    PlayerRecord defence = agent("D", "D");
    defence.PlaysCenter = 0;
    defence.PlaysDefense = 2;  // any non-zero defence flag counts for "Defensemen" only
    PlayerRecord goalie = agent("G", "G");
    goalie.PlaysCenter = 0;
    goalie.PlaysGoal = 1;
    struct Case {
        const char* position;
        bool rw, c, d, g;
    };
    // None of the four plays left wing, so Left Wings lists nobody, while Wings still takes the
    // right wing. The defence flag of 2 passes Defensemen but fails Skaters, so the two filters
    // must not share one test of that flag.
    const std::vector<Case> cases{
        {"All Players", true, true, true, true},    {"Forwards", true, true, false, false},
        {"Wings", true, false, false, false},       {"Centers", false, true, false, false},
        {"Right Wings", true, false, false, false}, {"Left Wings", false, false, false, false},
        {"Defensemen", false, false, true, false},  {"Skaters", true, true, false, false},
        {"Goalies", false, false, false, true},
    };
    for (const Case& c : cases) {
        FreeAgentFilters f;
        f.PositionText = c.position;
        EXPECT_EQ(team::draft::PassesFreeAgentTests(rightWing, rules, f), c.rw) << c.position;
        EXPECT_EQ(team::draft::PassesFreeAgentTests(centre, rules, f), c.c) << c.position;
        EXPECT_EQ(team::draft::PassesFreeAgentTests(defence, rules, f), c.d) << c.position;
        EXPECT_EQ(team::draft::PassesFreeAgentTests(goalie, rules, f), c.g) << c.position;
    }
}

TEST(FreeAgentTests, FilterBoxesSearchAndYearRange) {
    const core::RulesRecord rules = defaultRules();
    PlayerRecord p = agent("Ann", "Lee", 1980, 30);
    p.stats(1).GamesPlayed = 40;
    p.stats(1).IceSeconds = 40 * 15 * 60;  // 600 minutes, 15 a game
    p.OffenseRating = 62;
    p.DefenseRating = 45;
    PlayerRecord idle = agent("Bo", "Idle");  // 0 games passes any minutes-a-game limit
    struct Case {
        const char* what;
        void (*set)(FreeAgentFilters&);
        bool listed;
    };
    // Text that is no number sets no limit: abc as maximum age keeps a player of 30. Fractions
    // count, so 600 minutes fail a minimum of 600.5. Ratings are compared on the ten-point scale:
    // a stored 62 passes 6.2 and fails 6.3. The search ignores case and runs against the name as
    // Lee,Ann; a blank before or after the text counts as a character, but blanks alone mean no
    // search.
    const std::vector<Case> cases{
        {"max age 30", [](FreeAgentFilters& f) { f.MaxAgeText = "30"; }, true},
        {"max age 29", [](FreeAgentFilters& f) { f.MaxAgeText = "29"; }, false},
        {"max age text", [](FreeAgentFilters& f) { f.MaxAgeText = "abc"; }, true},
        {"max age 300", [](FreeAgentFilters& f) { f.MaxAgeText = "300"; }, true},
        {"min games 40", [](FreeAgentFilters& f) { f.MinGamesText = "40"; }, true},
        {"min games 41", [](FreeAgentFilters& f) { f.MinGamesText = "41"; }, false},
        {"min minutes 600", [](FreeAgentFilters& f) { f.MinMinutesText = "600"; }, true},
        {"min minutes 600.5", [](FreeAgentFilters& f) { f.MinMinutesText = "600.5"; }, false},
        {"min a game 15", [](FreeAgentFilters& f) { f.MinMinutesPerGameText = "15"; }, true},
        {"min a game 15.1", [](FreeAgentFilters& f) { f.MinMinutesPerGameText = "15.1"; }, false},
        {"min offense 6.2", [](FreeAgentFilters& f) { f.MinOffenseText = "6.2"; }, true},
        {"min offense 6.3", [](FreeAgentFilters& f) { f.MinOffenseText = "6.3"; }, false},
        {"min defense 4.6", [](FreeAgentFilters& f) { f.MinDefenseText = "4.6"; }, false},
        {"500 minutes", [](FreeAgentFilters& f) { f.MinimumText = "500 Minutes"; }, true},
        {"1000 minutes", [](FreeAgentFilters& f) { f.MinimumText = "1000 Minutes"; }, false},
        {"40 games", [](FreeAgentFilters& f) { f.MinimumText = "40 Games"; }, true},
        {"50 games", [](FreeAgentFilters& f) { f.MinimumText = "50 Games"; }, false},
        {"search le", [](FreeAgentFilters& f) { f.SearchText = "le"; }, true},
        {"search LEE,A", [](FreeAgentFilters& f) { f.SearchText = "LEE,A"; }, true},
        {"search Lee,B", [](FreeAgentFilters& f) { f.SearchText = "Lee,B"; }, false},
        {"search leading blank", [](FreeAgentFilters& f) { f.SearchText = " Lee"; }, false},
        {"search trailing blank", [](FreeAgentFilters& f) { f.SearchText = "Lee "; }, false},
        {"search blanks only", [](FreeAgentFilters& f) { f.SearchText = "   "; }, true},
        {"search longer than name", [](FreeAgentFilters& f) { f.SearchText = "Lee,Annabel"; }, false},
        {"first year 1869", [](FreeAgentFilters& f) { f.FirstYearText = "1869"; }, true},
        {"first year 1981", [](FreeAgentFilters& f) { f.FirstYearText = "1981"; }, false},
        {"first year text", [](FreeAgentFilters& f) { f.FirstYearText = "x1990"; }, true},
        {"last year 1979", [](FreeAgentFilters& f) { f.LastYearText = "1979"; }, false},
        {"last year 2101", [](FreeAgentFilters& f) { f.LastYearText = "2101"; }, true},
    };
    for (const Case& c : cases) {
        FreeAgentFilters f;
        c.set(f);
        EXPECT_EQ(team::draft::PassesFreeAgentTests(p, rules, f), c.listed) << c.what;
    }
    FreeAgentFilters perGame;
    perGame.MinMinutesPerGameText = "99";
    EXPECT_TRUE(team::draft::PassesFreeAgentTests(idle, rules, perGame));
    // The year 1869 sets no bound: a player of 1870 stays listed, and 1870 itself is a bound.
    FreeAgentFilters from1870;
    from1870.FirstYearText = "1870";
    EXPECT_FALSE(team::draft::PassesFreeAgentTests(agent("A", "B", 1860), rules, from1870));
    from1870.FirstYearText = "1869";
    EXPECT_TRUE(team::draft::PassesFreeAgentTests(agent("A", "B", 1860), rules, from1870));
}

TEST(FreeAgentColumns, BasicRowAndHeadings) {
    PlayerRecord d = agent("Max", "Dunn", 1990, 27);
    d.PlaysCenter = 0;
    d.PlaysDefense = 1;
    d.OffenseRating = 105;
    d.DefenseRating = 71;
    d.GoalieRating = 0;
    d.DurabilityRating = 8;
    d.OriginalTeamMarker = 22;
    d.OriginalTeam = "12";
    auto& s = d.stats(1);
    s.GamesPlayed = 3;
    s.Goals = 1;
    s.Assists = 2;
    s.PenaltyMinutes = 4;
    s.IceSeconds = 3 * 60 * 20 + 30;  // 60.5 minutes: 61 shown; 20.17 a game: 20.0
    core::LeaguePlayers players = table({d});
    platform::Grid g;
    FreeAgentListState st;
    FreeAgentFilters f;
    ASSERT_TRUE(team::draft::DisplayAgents(g, players, defaultRules(), f, st, false, 1.0));
    ASSERT_EQ(g.cols(), 16);
    ASSERT_EQ(g.rows(), 2);
    const std::vector<std::string> headings{"",     "All Players", "",        "Pos",  " Age",   " GP",
                                            "   G", "  Ast",       "  Pts",   " Pim", "   Toi", " Avg",
                                            " Off", " Def",        " Goalie", " Dur"};
    const std::vector<std::string> row{"1", "Dunn,Max", "12", "D",    "27",  "3",   "1",   "2",
                                       "3", "4",        "61", "20.0", "10+", "7.1", "0.0", "8"};
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(g.text(0, c), headings[static_cast<std::size_t>(c)]) << c;
        EXPECT_EQ(g.text(1, c), row[static_cast<std::size_t>(c)]) << c;
    }
    // The heading row and the number column are hidden by a size of 0 but keep their text, which
    // listed() depends on for the player numbers.
    EXPECT_EQ(g.rowHeight(0), 0);
    EXPECT_EQ(g.colWidth(0), 0);
    EXPECT_EQ(g.colWidth(1), 2040);  // 1700 scaled by 1.2
    EXPECT_EQ(g.colWidth(14), 840);

    // Zero games: "0.0" in the average column; the window at 1.5 times its designed width.
    players[1].stats(1).GamesPlayed = 0;
    team::draft::DisplayAgents(g, players, defaultRules(), f, st, false, 1.5);
    EXPECT_EQ(g.text(1, 11), "0.0");
    // Both factors multiply: 1700 times 1.2 times 1.5 is 3060.
    EXPECT_EQ(g.colWidth(1), 3060);
    // Both time columns round halves up: 20.45 minutes a game shows 20, 20.5 shows 21.
    struct Time {
        int seconds;
        const char* toi;
        const char* average;
    };
    players[1].stats(1).GamesPlayed = 2;
    // The average comes from the unrounded time. 2454 seconds are 40.9 minutes, shown as 41, and
    // 20.45 a game, shown as 20.0; halving the rounded 41 would give 20.5 and show 21.0. In the
    // last case 40.5 minutes round up for the total, while 20.25 a game still rounds down.
    for (const Time& t : {Time{2454, "41", "20.0"}, Time{2460, "41", "21.0"}, Time{2430, "41", "20.0"}}) {
        players[1].stats(1).IceSeconds = t.seconds;
        team::draft::DisplayAgents(g, players, defaultRules(), f, st, false, 1.0);
        EXPECT_EQ(g.text(1, 10), t.toi) << t.seconds;
        EXPECT_EQ(g.text(1, 11), t.average) << t.seconds;
    }
}

TEST(FreeAgentColumns, OnlyARatingAboveTenReadsTenPlus) {
    // Ratings are stored tenfold, so 75 is 7.5. The change comes after 100, not at it: 100 still
    // reads 10.0 and 101 reads 10+.
    const std::pair<int, const char*> cases[] = {{0, "0.0"}, {75, "7.5"}, {100, "10.0"}, {101, "10+"}};
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(team::draft::AgentRatingText(stored), shown) << stored;
}

TEST(FreeAgentColumns, RatingsAndStatisticsModesAndSalary) {
    PlayerRecord p = agent("Ann", "Lee", 2000, 31);
    p.stats(1).GamesPlayed = 44;
    p.Salary = 1234;
    core::LeaguePlayers players = table({p});
    platform::Grid g;
    FreeAgentListState st;
    FreeAgentFilters f;
    f.DisplayText = "Statistics";
    f.ShowSalary = true;
    int repaired = 0;
    team::draft::DisplayAgents(g, players, defaultRules(), f, st, false, 1.0,
                               [&repaired](PlayerRecord&) { ++repaired; });
    // The callback gets the record itself and may change it. It is counted once although the table
    // also holds entry 0, so the placeholder is not passed to it.
    EXPECT_EQ(repaired, 1);
    ASSERT_EQ(g.cols(), 35);
    EXPECT_EQ(g.text(1, 4), "44");  // games under the " Age" heading
    EXPECT_EQ(g.text(0, 4), " Age");
    EXPECT_EQ(g.text(1, 5), "");
    EXPECT_EQ(st.SalaryColumn, 33);
    EXPECT_EQ(st.SalarySortColumn, 34);
    EXPECT_EQ(g.text(0, 33), "      Salary");
    // Salary is stored in thousands, so 1234 is shown as 1,234,000. The plain 1234 goes into a
    // hidden column for sorting, because the shown text with its commas is not a plain number.
    EXPECT_EQ(g.text(1, 33), "1,234,000");
    EXPECT_EQ(g.text(1, 34), "1234");
    EXPECT_EQ(g.colWidth(33), 1176);
    EXPECT_EQ(g.colWidth(34), 0);

    f.DisplayText = "Ratings";
    f.ShowSalary = false;
    team::draft::DisplayAgents(g, players, defaultRules(), f, st, false, 1.0);
    EXPECT_EQ(g.cols(), 33);
    EXPECT_EQ(g.text(1, 4), "31");
    // Without the salary both of its columns go and the stored position returns to 0. Column 0
    // holds the player number, so 0 can stand for no salary column; the earlier 33 would now point
    // past the last column, 32.
    EXPECT_EQ(st.SalaryColumn, 0);
    EXPECT_EQ(team::draft::AgentSalaryText(0), "");
    EXPECT_EQ(team::draft::AgentSalaryText(12345), "12,345,000");
}

TEST(FreeAgentRebuild, FirstOrderHighestNumberAndCapAndSkip) {
    std::vector<PlayerRecord> many;
    for (int i = 0; i < 5; ++i) many.push_back(agent("P", "N" + std::to_string(i)));
    core::LeaguePlayers players = table(many);
    platform::Grid g;
    FreeAgentListState st;
    FreeAgentFilters f;
    team::draft::DisplayAgents(g, players, defaultRules(), f, st, false, 1.0);
    // Grid rows run opposite to ShownAgents: the highest number stands on top, while ShownAgents
    // keeps table order.
    EXPECT_EQ(listed(g), (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_EQ(st.ShownAgents, (std::vector<int>{1, 2, 3, 4, 5}));

    // The skip flag wins even over a requested refresh: the call returns false and leaves the grid
    // as it was. Player 1 has left free agency, so a rebuild would give 5 rows and not 6, heading
    // included.
    st.SkipAgentDisplay = true;
    players[1].TeamNumber = 3;
    EXPECT_FALSE(team::draft::DisplayAgents(g, players, defaultRules(), f, st, true, 1.0));
    EXPECT_EQ(g.rows(), 6);
}

TEST(FreeAgentRebuild, RowsStopAtTenThousand) {
    // Numbers 1 to 10002 are eligible, and entry 0 is not counted. The list fills from the low
    // numbers and stops after 10000, so 10001 and 10002 are left out; the extra row is the
    // heading.
    core::LeaguePlayers players(10003, agent("P", "Q"));
    platform::Grid g;
    FreeAgentListState st;
    team::draft::DisplayAgents(g, players, defaultRules(), FreeAgentFilters{}, st, false, 1.0);
    EXPECT_EQ(g.rows(), 10001);
    EXPECT_EQ(st.ShownAgents.back(), 10000);
}

TEST(FreeAgentRebuild, ComboSearchAccumulatesOnlyOnRefresh) {
    PlayerRecord goalie = agent("G", "Goal");
    goalie.PlaysCenter = 0;
    goalie.PlaysGoal = 1;
    PlayerRecord defence = agent("D", "Def");
    defence.PlaysCenter = 0;
    defence.PlaysDefense = 1;
    core::LeaguePlayers players = table({goalie, defence, agent("C", "Centre")});
    platform::Grid g;
    FreeAgentListState st;
    FreeAgentFilters f;
    f.PositionText = "Goalies";
    team::draft::DisplayAgents(g, players, defaultRules(), f, st, false, 1.0);
    EXPECT_EQ(listed(g), std::vector<int>{1});
    // With the combined search on, a changed filter alone does nothing: without a refresh the call
    // returns false and the goalie stays listed. A refresh adds the players who pass the new
    // filter to those already shown.
    f.ComboSearch = true;
    f.PositionText = "Defensemen";
    EXPECT_FALSE(team::draft::DisplayAgents(g, players, defaultRules(), f, st, false, 1.0));
    EXPECT_EQ(listed(g), std::vector<int>{1});
    team::draft::DisplayAgents(g, players, defaultRules(), f, st, true, 1.0);
    EXPECT_EQ(listed(g), (std::vector<int>{2, 1}));
    // A second refresh finds player 2 again but must not list him twice.
    team::draft::DisplayAgents(g, players, defaultRules(), f, st, true, 1.0);
    EXPECT_EQ(listed(g), (std::vector<int>{2, 1}));
    // A kept player stays even after leaving free agency; clearing the box starts afresh.
    players[1].TeamNumber = 5;
    team::draft::DisplayAgents(g, players, defaultRules(), f, st, true, 1.0);
    EXPECT_EQ(listed(g), (std::vector<int>{2, 1}));
    f.ComboSearch = false;
    team::draft::DisplayAgents(g, players, defaultRules(), f, st, false, 1.0);
    EXPECT_EQ(listed(g), std::vector<int>{2});
}

TEST(FreeAgentSort, FirstPressDescendingThenAlternatesNumbersAsNumbers) {
    std::vector<PlayerRecord> ps;
    const std::vector<int> ages{9, 30, 100, 30};
    for (std::size_t i = 0; i < ages.size(); ++i) {
        ps.push_back(agent("P", "N" + std::to_string(i), 2000, ages[i]));
        ps.back().Salary = static_cast<std::int32_t>(ages[i] * 100);
    }
    // Age 100 would fail the eligibility test, so this player gets 99. Compared as text, 9 would
    // sort above 30, so the expected orders hold only when ages are compared as numbers. Salary
    // 900 equals player 1's and makes a tie.
    ps[2].Age = 99;
    ps[2].Salary = 900;
    core::LeaguePlayers players = table(ps);
    platform::Grid g;
    FreeAgentListState st;
    FreeAgentFilters f;
    f.ShowSalary = true;
    team::draft::DisplayAgents(g, players, defaultRules(), f, st, false, 1.0);
    team::draft::SortByHeading(g, st, 4);
    // Ages 99, 30, 30, 9 (the list came up as 4, 3, 2, 1: equal ages keep that order).
    EXPECT_EQ(listed(g), (std::vector<int>{3, 4, 2, 1}));
    team::draft::SortByHeading(g, st, 4);
    // Turning the direction does not turn the ties: players 4 and 2, both 30, keep that order in
    // the ascending list too. Simply reversing the rows would put 2 before 4.
    EXPECT_EQ(listed(g), (std::vector<int>{1, 4, 2, 3}));
    team::draft::SortByHeading(g, st, 4);
    EXPECT_EQ(listed(g), (std::vector<int>{3, 4, 2, 1}));
    // The shown salary sorts by the hidden raw column, again descending at its first press.
    team::draft::SortByHeading(g, st, st.SalaryColumn);
    EXPECT_EQ(g.col(), st.SalarySortColumn);
    // Salaries are 3000 for players 4 and 2 and 900 for 3 and 1. Ties keep the order left by the
    // age sort, 3, 4, 2, 1, which gives 4, 2, 3, 1.
    EXPECT_EQ(listed(g), (std::vector<int>{4, 2, 3, 1}));
    // A rebuild sorts by the chosen column again: names ascending.
    team::draft::SortByHeading(g, st, 1);
    // Without the remembered column this rebuild would bring back 4, 3, 2, 1, the order of the
    // first display.
    team::draft::DisplayAgents(g, players, defaultRules(), f, st, false, 1.0);
    EXPECT_EQ(listed(g), (std::vector<int>{1, 2, 3, 4}));
}

TEST(FreeAgentSelect, HittingConversionOnceByTheLoadRule) {
    PlayerRecord fwd = agent("F", "Fwd", 1977);
    fwd.HittingRating = 9;
    fwd.DefenseRating = 40;
    PlayerRecord later = fwd;
    later.BaseYear = 1978;
    core::LeaguePlayers players = table({fwd, later});
    platform::Grid g;
    FreeAgentListState st;
    team::draft::DisplayAgents(g, players, defaultRules(), FreeAgentFilters{}, st, false, 1.0);
    ASSERT_EQ(listed(g), (std::vector<int>{2, 1}));
    // Row 2 holds player 1, as higher numbers come first; the returned value is the player number,
    // not the row. Selecting also changes the record in the table.
    EXPECT_EQ(team::draft::SelectAgent(g, 2, players), 1);
    EXPECT_EQ(players[1].HittingRating, 8);
    EXPECT_EQ(players[1].HittingFixMarker, 99);
    // The marker 99 set by the first selection keeps the conversion from being applied to an
    // already converted rating.
    team::draft::SelectAgent(g, 2, players);
    EXPECT_EQ(players[1].HittingRating, 8);
    EXPECT_EQ(team::draft::SelectAgent(g, 1, players), 2);
    EXPECT_EQ(players[2].HittingRating, 9);
    // The marker is set even though the 1978 rating did not change, so it means the player was
    // checked, not that the rating was lowered.
    EXPECT_EQ(players[2].HittingFixMarker, 99);
    // An empty list's heading row selects nobody.
    EXPECT_EQ(team::draft::SelectAgent(g, 0, players), 0);
}

TEST(FreeAgentFilterBoxes, StoredValuesClampToTheirFields) {
    core::SetupRecord setup = platform::unpackRecord<core::SetupRecord>({});
    using team::draft::AgentFilterBox;
    struct Case {
        AgentFilterBox box;
        const char* text;
        const char* shownAgain;
    };
    // Values outside a field go to its nearest end instead of wrapping: 256 games become 255,
    // where a wrapped byte would hold 0 and exclude nobody. The age box drops the fraction, 30.5
    // to 30, while minutes a game and ratings keep it. The number at the start is read, 6.2 from
    // 6.2x, and text without one gives 0.
    const std::vector<Case> cases{
        {AgentFilterBox::MaxAge, "300", "255"},       {AgentFilterBox::MaxAge, "-4", "0"},
        {AgentFilterBox::MaxAge, "30.5", "30"},       {AgentFilterBox::MinGames, "256", "255"},
        {AgentFilterBox::MinGames, "abc", "0"},       {AgentFilterBox::MinToi, "40000", "32767"},
        {AgentFilterBox::MinToi, "-40000", "-32768"}, {AgentFilterBox::MinToiPerGame, "12.5", "12.5"},
        {AgentFilterBox::MinOffense, "6.2x", "6.2"},  {AgentFilterBox::MinDefense, "", "0"},
    };
    for (const Case& c : cases) {
        team::draft::StoreAgentFilter(setup, c.box, c.text);
        EXPECT_EQ(team::draft::AgentFilterText(setup, c.box), c.shownAgain) << c.text;
    }
}

}  // namespace
