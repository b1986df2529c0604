// The printed free-agent list: field widths from the scaled columns, the two starting positions,
// the last two columns 11 wide, names cut to 17.
#include <gtest/gtest.h>

#include "platform/RecordCodec.h"
#include "team/draft/FreeAgentList.h"
#include "team/draft/FreeAgentListOutput.h"

namespace {

using core::PlayerRecord;

// The limits are wide enough to let Dunn through, so the printed lines depend on the layout alone.
core::RulesRecord freeAgentOutputRules() {
    core::RulesRecord r = platform::unpackRecord<core::RulesRecord>({});
    r.DraftEligibility = {0, 9999, 0, 999, 0, 99, 0, 9999};
    return r;
}

// Team number 999 marks a free agent; with a real team's number the player would not be listed.
// 3600 seconds are 60 minutes, so 3 games give an average of 20.0, and 1 goal plus 2 assists give
// 3 points.
PlayerRecord dunn() {
    PlayerRecord p = platform::unpackRecord<PlayerRecord>({});
    p.TeamNumber = 999;
    p.FirstName = "Max";
    p.LastName = "Dunn";
    p.BaseYear = 1990;
    p.Age = 27;
    p.PlaysDefense = 1;
    p.OffenseRating = 50;
    p.DefenseRating = 71;
    p.DurabilityRating = 8;
    p.Salary = 2500;
    auto& s = p.stats(1);
    s.GamesPlayed = 3;
    s.Goals = 1;
    s.Assists = 2;
    s.PenaltyMinutes = 4;
    s.IceSeconds = 3600;
    return p;
}

// Fills a grid through DisplayAgents and turns that grid into text, so a change in either step
// shows up here. The scale of 1.0 matters because the field widths come from the column widths.
std::vector<std::string> printed(core::LeaguePlayers players, bool salary) {
    platform::Grid g;
    team::draft::FreeAgentListState st;
    team::draft::FreeAgentFilters f;
    f.ShowSalary = salary;
    team::draft::DisplayAgents(g, players, freeAgentOutputRules(), f, st, false, 1.0);
    return team::draft::FreeAgentReportLines(g);
}

TEST(FreeAgentReport, BasicModeLines) {
    core::LeaguePlayers players(1, platform::unpackRecord<PlayerRecord>({}));
    players.push_back(dunn());
    const std::vector<std::string> lines = printed(players, false);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              "All Players     "
              "      "
              "          Pos"
              "  Age"
              "   GP"
              "    G"
              "  Ast"
              "  Pts"
              "  Pim"
              "   Toi"
              "  Avg"
              "  Off"
              "  Def"
              "     Goalie"
              "        Dur");
    // The player number in hidden column 0 is not printed, so the line starts with the name. The
    // six blanks are the original-team column, empty for this player. Ratings are stored tenfold,
    // 71 for 7.1, but durability 8 prints whole.
    EXPECT_EQ(lines[1],
              "Dunn,Max            "
              "      "
              "       D"
              "   27"
              "    3"
              "    1"
              "    2"
              "    3"
              "    4"
              "    60"
              " 20.0"
              "  5.0"
              "  7.1"
              "        0.0"
              "          8");
}

TEST(FreeAgentReport, SalaryColumnsLongNamesAndEmptyList) {
    core::LeaguePlayers players(1, platform::unpackRecord<PlayerRecord>({}));
    PlayerRecord p = dunn();
    p.LastName = "Vanderkerkhoven";
    p.FirstName = "Maximilian";
    players.push_back(p);
    const std::vector<std::string> lines = printed(players, true);
    ASSERT_EQ(lines.size(), 2u);
    // The 15 letters of the last name, the comma and one letter of the first name make 17; three
    // blanks fill the field to 20.
    EXPECT_EQ(lines[1].substr(0, 20), "Vanderkerkhoven,M   ");
    // " Dur" keeps its grid width (5) once the salary columns are the last two, 11 wide each.
    EXPECT_EQ(lines[1].substr(lines[1].size() - 27), "    8  2,500,000       2500");
    EXPECT_EQ(lines[0].substr(lines[0].size() - 26),
              std::string("  Dur") + "     Salary" + std::string(10, ' '));

    // Entry 0 is a placeholder that is not listed, so a table holding it alone leaves just the
    // heading line.
    const std::vector<std::string> none =
        printed(core::LeaguePlayers(1, platform::unpackRecord<PlayerRecord>({})), false);
    EXPECT_EQ(none.size(), 1u);
}

}  // namespace

namespace {

TEST(FreeAgentCsv, NameInTwoColumnsHiddenColumnsKept) {
    core::LeaguePlayers players(1, platform::unpackRecord<PlayerRecord>({}));
    players.push_back(dunn());
    platform::Grid list;
    team::draft::FreeAgentListState st;
    team::draft::FreeAgentFilters f;
    f.ShowSalary = true;
    team::draft::DisplayAgents(list, players, freeAgentOutputRules(), f, st, false, 1.0);
    const platform::Grid csv = team::draft::FreeAgentCsvGrid(list);
    ASSERT_EQ(csv.cols(), list.cols() + 1);
    ASSERT_EQ(csv.rows(), 2);
    // This heading has no comma to split at, so its whole text stays in column 1 and column 2 is
    // empty.
    EXPECT_EQ(csv.text(0, 1), "All Players");
    EXPECT_EQ(csv.text(0, 2), "");
    EXPECT_EQ(csv.text(1, 1), "Dunn");
    EXPECT_EQ(csv.text(1, 2), "Max");
    EXPECT_EQ(csv.text(1, 0), "1");
    EXPECT_EQ(csv.colWidth(0), 0);
    EXPECT_GT(csv.colWidth(2), 0);
    EXPECT_EQ(csv.text(1, 4), "D");  // the columns after the name move one to the right
    // The shown salary is second to last and the raw salary last, still hidden by its width of 0.
    EXPECT_EQ(csv.text(0, csv.cols() - 2), "      Salary");
    EXPECT_EQ(csv.colWidth(csv.cols() - 1), 0);
}

}  // namespace
