// The player database's searches on a small league of hand-made players.
#include <gtest/gtest.h>

#include <algorithm>

#include "reports/PlayerDbRows.h"

namespace {

using core::PlayerRecord;
using reports::PlayerDbMinimum;

// League that each test builds for itself, so changes in one test don't reach another. Slot 0 of
// players and teams is a placeholder: the first player added gets number 1, and team numbers 1 and
// 2 index their teams directly.
struct SmallLeague {
    std::vector<PlayerRecord> players = std::vector<PlayerRecord>(1);
    core::TeamTable teams = core::TeamTable(4);
    core::SetupRecord setup;
    core::RulesRecord rules;
    core::EraTable era;
    core::WordTables words;

    SmallLeague() {
        core::LoadStatCategoryLabels(words);
        teams[1].Abbreviation = "AAA";
        teams[2].Abbreviation = "BBB";
        setup.PlayerDbReportNames[1] = "Basic";
        // Report 1 shows categories 1 to 13 in order, so a column's place and its category number
        // agree there. Report 6 below picks its twelve categories from a list.
        for (int c = 1; c <= 13; ++c) setup.reportColumn(1, c) = static_cast<std::int16_t>(c);
        setup.PlayerDbReportNames[6] = "Goalie";
        const int goalie[] = {1, 7, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46};
        for (int c = 0; c < 12; ++c) setup.reportColumn(6, c + 1) = static_cast<std::int16_t>(goalie[c]);
        setup.PlayerDbReportNames[12] = "High Games";
        setup.reportColumn(12, 1) = 133;
    }
    // Adds a 2020 center with ten games, which passes the default search; a test then changes only
    // the field it is about. The returned reference points into the vector, so finish using it
    // before the next add, which may move the records.
    PlayerRecord& add(const char* last, int team, int goals, int assists) {
        PlayerRecord p;
        // Taken before the push, so the number equals the index the record is about to get.
        p.PlayerNumber = static_cast<std::int16_t>(players.size());
        p.TeamNumber = static_cast<std::int16_t>(team);
        p.FirstName = "Ann";
        p.LastName = last;
        p.BaseYear = 2020;
        p.PlaysCenter = 1;
        // Both kinds of statistics start out equal, so a test that edits stats(2) alone affects
        // only searches reading that kind.
        for (int kind : {1, 2}) {
            p.stats(kind).GamesPlayed = 10;
            p.stats(kind).Goals = static_cast<std::uint8_t>(goals);
            p.stats(kind).Assists = static_cast<std::int16_t>(assists);
        }
        players.push_back(p);
        return players.back();
    }
    // Builds the grid anew from the current tables on each call, so later edits to players or to
    // the search show up in the next call.
    reports::PlayerDbGrid grid(const reports::PlayerDbSearch& s) const {
        return reports::BuildPlayerDbGrid({players, teams, setup, rules, era, words}, s);
    }
};

// Collects one cell from each row, top to bottom. Cell 0 is the rank, 1 the name, 2 the team, and
// the report's own columns start at 3. The index is not checked, so each row must have that cell.
std::vector<std::string> column(const reports::PlayerDbGrid& g, std::size_t c) {
    std::vector<std::string> out;
    for (const auto& r : g.rows) out.push_back(r.cells[c]);
    return out;
}

TEST(PlayerDbRows, BasicReportListsPlayersWithGamesByPointsAndRanks) {
    SmallLeague l;
    l.add("Low", 1, 1, 1);
    l.add("High", 2, 10, 5);
    l.add("Mid", 1, 3, 4);
    l.add("NoGames", 1, 0, 0).stats(2).GamesPlayed = 0;
    // With 18 points he would lead the list, so his absence shows that the year test removed him.
    // The others have 15, 7 and 2 points.
    l.add("Old", 1, 9, 9).BaseYear = 1799;
    reports::PlayerDbSearch s;
    const auto g = l.grid(s);
    EXPECT_EQ(column(g, 1), (std::vector<std::string>{"High,Ann", "Mid,Ann", "Low,Ann"}));
    EXPECT_EQ(column(g, 0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(column(g, 2), (std::vector<std::string>{"BBB", "AAA", "AAA"}));
    EXPECT_EQ(g.headers[0], "Basic");
    // Three leading cells, then the report's fourth column.
    EXPECT_EQ(g.headers[3 + 3], "   P");
    // High was added second but ranks first, so rank and player number differ here.
    EXPECT_EQ(g.rows[0].player, 2) << "a row keeps its player's own number";
}

TEST(PlayerDbRows, PlusMinusBoxTestsOnlyWhenFilled) {
    SmallLeague l;
    l.add("Minus", 1, 1, 1).stats(2).PlusMinus = -5;
    reports::PlayerDbSearch s;
    EXPECT_EQ(l.grid(s).rows.size(), 1U);
    // A typed 0 is a real limit that -5 fails, unlike an empty box; -6 below lets -5 pass.
    s.minimum(PlayerDbMinimum::PlusMinus) = "0";
    EXPECT_TRUE(l.grid(s).rows.empty());
    s.minimum(PlayerDbMinimum::PlusMinus) = "-6";
    EXPECT_EQ(l.grid(s).rows.size(), 1U);
}

TEST(PlayerDbRows, GoalieReportListsGoaliesByLowestAverage) {
    SmallLeague l;
    l.add("Skater", 1, 5, 5);
    auto goalie = [&](const char* name, int against) {
        PlayerRecord& g = l.add(name, 1, 0, 0);
        g.PlaysCenter = 0;
        g.PlaysGoal = 1;
        // 36000 seconds are ten full 60-minute games, so the average is the goals against divided
        // by ten: 3.0, 1.5 and 2.0 for the three goalies.
        g.stats(2).IceSeconds = 36000;
        g.stats(2).GoalsAgainst = static_cast<std::int16_t>(against);
    };
    goalie("Leaky", 30);
    goalie("Wall", 15);
    goalie("Fair", 20);
    reports::PlayerDbSearch s;
    s.report = 6;
    const auto g = l.grid(s);
    EXPECT_EQ(column(g, 1), (std::vector<std::string>{"Wall,Ann", "Fair,Ann", "Leaky,Ann"}));
    // Skater minimums do not apply to goalies; goalie minimums do.
    s.minimum(PlayerDbMinimum::Goals) = "5";
    EXPECT_EQ(l.grid(s).rows.size(), 3U);
    // The limit is inclusive: Fair at exactly 2.0 stays and Leaky at 3.0 goes.
    s.minimum(PlayerDbMinimum::GoalieMaxGaa) = "2";
    EXPECT_EQ(column(l.grid(s), 1), (std::vector<std::string>{"Wall,Ann", "Fair,Ann"}));
}

TEST(PlayerDbRows, TeamChoicesAndStatisticsKinds) {
    SmallLeague l;
    l.add("Home", 1, 1, 0);
    l.add("Away", 2, 2, 0);
    // Codes above 1000 mean an earlier team, here 1000 + 1 for team 1.
    l.add("Earlier", 1001, 3, 0);
    l.add("Free", 999, 4, 0);
    l.add("Merged", 777, 5, 0).CombinedTeamsTag = "A/B  ";
    reports::PlayerDbSearch s;
    // Single teams are numbered from 37 in this order, so 37 is team 1, 38 is team 2, and the free
    // agents' choice follows at 39.
    s.teamOrder = {1, 2};
    // Searches again on each call with the current settings. Names are sorted because the grid
    // orders by points, which is not what is tested here.
    const auto names = [&] {
        auto v = column(l.grid(s), 1);
        std::sort(v.begin(), v.end());
        return v;
    };
    s.kind = 1;
    s.teamChoice = 37;  // the first team
    EXPECT_EQ(names(), (std::vector<std::string>{"Earlier,Ann", "Free,Ann", "Home,Ann"}))
        << "an earlier team's record belongs to the team; the free agents follow their box";
    s.freeAgents = false;
    EXPECT_EQ(names(), (std::vector<std::string>{"Earlier,Ann", "Home,Ann"}));
    s.teamChoice = 39;  // "Free Agents Only"
    EXPECT_TRUE(names().empty());
    s.freeAgents = true;
    EXPECT_EQ(names(), (std::vector<std::string>{"Free,Ann"}));
    EXPECT_EQ(column(l.grid(s), 2), (std::vector<std::string>{" FA"}));
    s.kind = 2;
    // The same free agent shows " FA" under kind 1 but "*" under kind 2.
    EXPECT_EQ(column(l.grid(s), 2), (std::vector<std::string>{"*"}));
    s.teamChoice = 0;
    EXPECT_EQ(names(), (std::vector<std::string>{"Away,Ann", "Free,Ann", "Home,Ann", "Merged,Ann"}))
        << "replay statistics list the merged record, not the earlier team's";
}

// Who the replayed statistics list, at the bounds of the record's tests, and the name of a
// player known by his initial.
TEST(PlayerDbRows, RecordTestsAtTheirBounds) {
    SmallLeague l;
    l.add("Year2050", 1, 1, 0).BaseYear = 2050;
    l.add("Year2051", 1, 1, 0).BaseYear = 2051;
    l.add("Year1800", 1, 1, 0).BaseYear = 1800;
    l.add("FreeAgent", 999, 1, 0);
    l.add("EarlierTeam", 1000, 1, 0);
    // The initial replaces the first name only at exactly two characters more: "Initial A" has 9
    // against 7. "Spelled A." has 10, so that player keeps Ann.
    l.add("Initial", 1, 1, 0).ShortName = "Initial A";  // two longer than the last name
    l.add("Spelled", 1, 1, 0).ShortName = "Spelled A.";
    reports::PlayerDbSearch s;
    s.kind = 2;
    auto names = column(l.grid(s), 1);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"FreeAgent,Ann", "Initial,A", "Spelled,Ann", "Year1800,Ann",
                                               "Year2050,Ann"}));

    // Time on ice per game is tested from the first game on.
    SmallLeague t;
    // This record is filled in before the next add, which may invalidate the reference.
    PlayerRecord& once = t.add("Once", 1, 1, 0);
    once.stats(2).GamesPlayed = 1;
    once.stats(2).IceSeconds = 30 * 60;
    PlayerRecord& regular = t.add("Regular", 1, 1, 0);
    // Ten games at 45 minutes each pass the limit of 40, while Once has 30 minutes in his single
    // game and fails.
    regular.stats(2).IceSeconds = 10 * 45 * 60;
    s.minimum(PlayerDbMinimum::ToiPerGame) = "40";
    EXPECT_EQ(column(t.grid(s), 1), (std::vector<std::string>{"Regular,Ann"}));
}

TEST(PlayerDbRows, NameAndYearBoxes) {
    SmallLeague l;
    l.add("Smith", 1, 1, 0).FirstName = "Jo Ann";
    l.add("Smithers", 1, 2, 0).FirstName = "Joe";
    l.add("Jones", 1, 3, 0).BaseYear = 1990;
    reports::PlayerDbSearch s;
    s.lastName = "sm";
    EXPECT_EQ(l.grid(s).rows.size(), 2U);
    // The trailing blank counts: "jo " matches "Jo Ann" but not "Joe". Case is ignored.
    s.firstName = "jo ";
    EXPECT_EQ(column(l.grid(s), 1), (std::vector<std::string>{"Smith,Jo Ann"}));
    // Clears the name boxes, since "sm" would otherwise keep Jones out of the year searches.
    s = {};
    s.lastYear = "2000";
    EXPECT_EQ(column(l.grid(s), 1), (std::vector<std::string>{"Jones,Ann"}));
    s.lastYear = "1990";  // his own season year passes
    EXPECT_EQ(column(l.grid(s), 1), (std::vector<std::string>{"Jones,Ann"}));
    s.lastYear = "1869";
    EXPECT_EQ(l.grid(s).rows.size(), 3U) << "a year outside 1870..2100 tests nothing";
}

TEST(PlayerDbRows, StoredChoicesAndBoxes) {
    EXPECT_EQ(reports::PlayerDbReportFor(0), 1);
    EXPECT_EQ(reports::PlayerDbReportFor(150), 1);
    EXPECT_EQ(reports::PlayerDbReportFor(17), 17);
    EXPECT_EQ(reports::PlayerDbTeamChoiceFor(40, 38), 0);
    EXPECT_EQ(reports::PlayerDbTeamChoiceFor(12, 38), 12);
    EXPECT_EQ(reports::PlayerDbTeamChoiceFor(36, 70), 36);
    // 36 is the last choice restored; from 37 on the number depends on the team order.
    EXPECT_EQ(reports::PlayerDbTeamChoiceFor(37, 70), 0);  // a single team is not restored
    EXPECT_EQ(reports::PlayerDbTeamChoiceFor(-1, 70), 0);
    // The games minimum is capped at 255, while goals keep 300. Text after the leading digits is
    // dropped.
    EXPECT_EQ(reports::PlayerDbStoredMinimum(PlayerDbMinimum::Games, "300"), 255);
    EXPECT_EQ(reports::PlayerDbStoredMinimum(PlayerDbMinimum::Goals, "300"), 300);
    EXPECT_EQ(reports::PlayerDbStoredMinimum(PlayerDbMinimum::Goals, "12abc"), 12);
}

TEST(PlayerDbRows, SortingByAColumnNumbersBeforeTexts) {
    reports::PlayerDbGrid g;
    // Cell 0 starts empty because sorting writes the ranks into it.
    for (const char* v : {"12", "-", "3", "101.5", ""}) g.rows.push_back({1, {"", "", "", v}});
    reports::SortPlayerDbGrid(g, 3, true);
    EXPECT_EQ(column(g, 3), (std::vector<std::string>{"3", "12", "101.5", "", "-"}));
    EXPECT_EQ(column(g, 0), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    // Descending reverses the whole order, so texts lead: "-", "", 101.5, 12, 3.
    reports::SortPlayerDbGrid(g, 3, false);
    EXPECT_EQ(column(g, 3).front(), "-");
    EXPECT_EQ(column(g, 3)[2], "101.5");
}

}  // namespace
