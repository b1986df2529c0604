// The team comparison grids as plain cells: headings, widths, the team rows under both options,
// the guarded cells and the league line; and the grid printout.
#include <gtest/gtest.h>

#include <numeric>

#include "platform/Bytes.h"
#include "platform/Numbers.h"
#include "reports/ComparisonGrids.h"
#include "reports/LeagueReports.h"
#include "tests/reports/LeagueFixture.h"

namespace {

using reports::test::ReportsLeague;

// Builds the team comparison grids from the test league and compares them cell by cell as text. In
// a grid, row 0 of the cells is the headings and the team rows follow, while the league line is
// kept apart in totals. Tests that need particular figures write them into the league's team
// records before building, because a grid doesn't follow later changes to the league. The last
// tests cover the division choice and the printout, which works from plain cells and widths and
// needs no league.
std::vector<std::string> headings(const reports::ComparisonGrid& g) { return g.cells[0]; }

// Figures of the own and the opponents' blocks and of the counters, by their stored places.
void setFigures(core::TeamRecord& t, int shotsFor, int shotsAgainst, int powerPlays, int powerPlayGoals,
                int shorthanded, int goalsShorthanded, int fights) {
    t.TeamStatsA[0].TrailIntegers[1] = static_cast<std::int16_t>(shotsFor);
    t.TeamStatsB[0].TrailIntegers[1] = static_cast<std::int16_t>(shotsAgainst);
    // Counter places are offsets in the whole team record; GameCounters starts at 1114, hence the
    // subtraction. Each value written here takes two bytes.
    platform::putI16(t.GameCounters.data(), 1154 - 1114, static_cast<std::int16_t>(powerPlays));
    platform::putI16(t.GameCounters.data(), 1158 - 1114, static_cast<std::int16_t>(powerPlayGoals));
    platform::putI16(t.GameCounters.data(), 1162 - 1114, static_cast<std::int16_t>(shorthanded));
    platform::putI16(t.GameCounters.data(), 1166 - 1114, static_cast<std::int16_t>(goalsShorthanded));
    // The fight count is written through the whole record, so its offset stands without the
    // subtraction.
    platform::putI16(t.raw.data(), 1172, static_cast<std::int16_t>(fights));
}

// Finds a team's row by the city in its first cell. The result refers into the grid, so it must
// not be kept longer than the grid itself; an unlisted city gives an empty row, which callers
// check before indexing.
const std::vector<std::string>& rowOf(const reports::ComparisonGrid& g, const std::string& city) {
    for (const auto& r : g.cells)
        if (r[0] == city) return r;
    // Static, so that the returned reference stays valid after the call.
    static const std::vector<std::string> none;
    return none;
}

TEST(ComparisonGrids, HeadingsWithTheirBlanksAndWidths) {
    const core::League league = ReportsLeague();
    const auto all = reports::SelectTeams(0);
    const auto general = reports::BuildGeneralGrid(league, all, true, 2);
    EXPECT_EQ(headings(general),
              (std::vector<std::string>{"",      "GP",      "Pts",      " W",     "   L",    "  T",
                                        "OL",    "SoW",     "       G", "  GA",   "    Ast", " SOG",
                                        "   SA", "   Cha",  "  Opp",    "FO%",    " S%",     "   PIM",
                                        " Sv%",  "So",      "  Hits",   "   BkS", "   TkA",  "     PP",
                                        " PP%",  "     PK", " PK%",     "PenAtt", "PenG",    "Fights"}));
    // Widths 27 and 28, under "PenAtt" and "PenG", are 0: the columns keep their place in the
    // cells but take no room on screen.
    EXPECT_EQ(general.widths,
              (std::vector<int>{1175, 350, 390, 350, 350, 350, 350, 500, 640, 500, 640, 640, 550, 640, 550,
                                500,  450, 550, 550, 350, 550, 600, 600, 600, 550, 600, 550, 0,   0,   650}));
    const auto goals = reports::BuildGoalsGrid(league.Teams, all, 2);
    EXPECT_EQ(headings(goals),
              (std::vector<std::string>{"", "GP", "5 on 5", "5 on 4", "5 on 3", "4 on 4", "4 on 3", "3 on 3",
                                        "3 on 4", "3 on 5", "4 on 5", "Empty", " Pen", "   Tot", "   Avg"}));
    EXPECT_EQ(goals.widths,
              (std::vector<int>{1175, 325, 650, 650, 650, 650, 650, 650, 650, 650, 650, 650, 500, 550, 550}));
    const auto penalties = reports::BuildPenaltyGrid(league.Teams, all, 2);
    EXPECT_EQ(headings(penalties), (std::vector<std::string>{"", "GP", " Minor", " Major", "  Misc", "G Misc",
                                                             " Fights", "    PIM", " PIM/G"}));
    EXPECT_EQ(penalties.widths, (std::vector<int>{1175, 350, 650, 650, 650, 650, 650, 650, 650}));
}

TEST(ComparisonGrids, GeneralRowsUnderBothOptionsAndGuardedCells) {
    core::League league = ReportsLeague();
    setFigures(league.Teams[4], 250, 1000, 40, 10, 50, 5, 250);
    setFigures(league.Teams[13], 0, 10, 0, 0, 0, 0, 3);
    // No goals against on 10 shots makes the save share exactly 1, the one case below that is
    // written with a digit before the point.
    league.Teams[13].ReplayGoalsAgainst() = 0;
    const auto all = reports::SelectTeams(0);

    const auto averages = reports::BuildGeneralGrid(league, all, true, 2);
    const auto& dunmore = rowOf(averages, "Dunmore");
    ASSERT_FALSE(dunmore.empty());
    EXPECT_EQ(dunmore[1], "8");
    EXPECT_EQ(dunmore[2], "12");
    EXPECT_EQ(dunmore[8], "2.50");   // 20 goals in 8 games
    // 250 shots in 8 games are 31.25, and the half goes up.
    EXPECT_EQ(dunmore[11], "31.3");  // shots a game
    EXPECT_EQ(dunmore[16], "8.0");   // S%
    EXPECT_EQ(dunmore[18], ".984");  // (1000 - 16) / 1000
    EXPECT_EQ(dunmore[24], "25.0");  // PP%
    // (50 - 5) / 50: the share of shorthanded situations without a goal against.
    EXPECT_EQ(dunmore[26], "90.0");  // PK%
    EXPECT_EQ(dunmore[29], "0");     // a fight count above 200 is damage, shown as 0
    const auto& eskerby = rowOf(averages, "Eskerby");
    EXPECT_EQ(eskerby[2], "22");
    EXPECT_EQ(eskerby[15], "0.0");  // no faceoffs
    EXPECT_EQ(eskerby[16], "0.0");  // no shots
    EXPECT_EQ(eskerby[18], "1.000");
    EXPECT_EQ(eskerby[24], "0.0");  // no power plays
    EXPECT_EQ(eskerby[26], "0.0");  // never shorthanded

    const auto totals = reports::BuildGeneralGrid(league, all, false, 2);
    EXPECT_EQ(rowOf(totals, "Dunmore")[8], "20");
    // The option changes counts such as goals, but a share reads the same under both.
    EXPECT_EQ(rowOf(totals, "Dunmore")[18], ".984");
    // This field of the opponents' block supplies the goals against for the totals: (1000 - 88) /
    // 1000 is .912.
    league.Teams[4].TeamStatsB[0].LeadIntegers[2] = 88;
    // The grid is a temporary here; it lives to the end of the full expression, long enough for
    // the cell to be compared.
    EXPECT_EQ(rowOf(reports::BuildGeneralGrid(league, all, false, 2), "Dunmore")[18], ".912");
}

TEST(ComparisonGrids, LeagueLineCoversTheListedTeams) {
    core::League league = ReportsLeague();
    // The two teams are damaged in different fields: 2001 power plays and 1001 times shorthanded
    // here, 1001 goals of either kind in the next line. The fights stand on both sides of the
    // limit, 200 and 201.
    setFigures(league.Teams[13], 400, 300, 2001, 10, 1001, 3, 200);
    setFigures(league.Teams[14], 100, 100, 10, 1001, 20, 1001, 201);
    const auto division2 = reports::SelectTeams(2);
    const auto totals = reports::BuildGeneralGrid(league, division2, false, 2);
    ASSERT_EQ(totals.cells.size(), 3u);
    EXPECT_EQ(totals.totals[0], "Total");
    EXPECT_EQ(totals.totals[8], "40.00");  // (50 + 30) goals over the 2 listed teams
    // A damaged counter is shown in its team's row but added up as 0, a damaged power-play or
    // shorthanded count taking its goals with it; fights past 200 are damaged and show as 0.
    EXPECT_EQ(rowOf(totals, "Eskerby")[23], "2001");
    EXPECT_EQ(rowOf(totals, "Eskerby")[29], "200");
    EXPECT_EQ(rowOf(totals, "Fallowfield Heights")[29], "0");
    // Eskerby's 2001 counts as 0, which leaves (0 + 10) / 2. Its 10 goals drop out with it, and
    // the other team's 1001 is itself damaged, so the next cell is 0 of 10.
    EXPECT_EQ(totals.totals[23], "5.0");   // 10 power plays over the 2 teams
    EXPECT_EQ(totals.totals[24], "0.0");   // and no goals of them counted
    EXPECT_EQ(totals.totals[25], "10.0");  // 20 times shorthanded
    EXPECT_EQ(totals.totals[26], "100.0");
    // Only the 200 counts, and it is spread over both teams: 200 / 2.
    EXPECT_EQ(totals.totals[29], "100.0");
    EXPECT_EQ(totals.totals[1], "");
    const auto averages = reports::BuildGeneralGrid(league, division2, true, 2);
    EXPECT_EQ(averages.totals[8], "3.20");   // 80 goals in 25 games
    EXPECT_EQ(averages.totals[16], "16.0");  // 80 of 500 shots
    // Nothing was repaired in the team table.
    EXPECT_EQ(platform::getI16(league.Teams[13].GameCounters.data(), 1154 - 1114), 2001);
}

TEST(ComparisonGrids, BeforeAnyGameTheGridKeepsItsRows) {
    core::League league = ReportsLeague();
    // A team with no wins, losses, ties or overtime losses has played no game and isn't listed.
    for (auto& t : league.Teams) t.ReplayWins = t.ReplayLosses = t.ReplayTies = t.ReplayOvertimeLosses = 0;
    const auto all = reports::SelectTeams(0);
    // The last argument is the number of rows that stay when no team is listed: 2 leaves the
    // headings and one blank row, 3 in the goals grid below leaves two blank rows.
    const auto general = reports::BuildGeneralGrid(league, all, true, 2);
    ASSERT_EQ(general.cells.size(), 2u);
    EXPECT_EQ(general.cells[1], std::vector<std::string>(30));
    EXPECT_EQ(general.totals[8], "0.00");
    // With nothing to divide by, the league line shows a full save share and a full penalty-kill
    // share, unlike a team's own row, where never being shorthanded gives "0.0".
    EXPECT_EQ(general.totals[18], "1.000");
    EXPECT_EQ(general.totals[26], "100.0");
    EXPECT_EQ(general.totals[10], "0.0");
    EXPECT_EQ(general.widths[27], 650);  // the hidden columns show while no team is listed
    // A grid left with only its heading row has the league line "Total" alone.
    const auto bare = reports::BuildGeneralGrid(league, all, true, 1);
    std::vector<std::string> totalAlone(30);
    totalAlone[0] = "Total";
    EXPECT_EQ(bare.totals, totalAlone);
    const auto goals = reports::BuildGoalsGrid(league.Teams, all, 3);
    EXPECT_EQ(goals.cells.size(), 3u);
    // The averages by strength drop the zero before the point, while the goals per game keep it.
    EXPECT_EQ(goals.totals[2], ".0");
    EXPECT_EQ(goals.totals[14], "0.00");
}

TEST(ComparisonGrids, GoalsByStrengthAddUpToTheTotal) {
    core::League league = ReportsLeague();
    core::TeamRecord& t = league.Teams[4];
    const int counts[10] = {3, 1, 2, 0, 1, 0, 1, 2, 1, 1};
    // The ten counters stand two bytes apart from offset 1134, and only the first byte of each is
    // set, so a count here can't pass 255.
    for (std::size_t s = 0; s < 10; ++s)
        t.GameCounters[1134 + 2 * s - 1114] = static_cast<std::uint8_t>(counts[s]);
    const auto g = reports::BuildGoalsGrid(league.Teams, reports::SelectTeams(1), 2);
    const auto& row = rowOf(g, "Dunmore");
    ASSERT_FALSE(row.empty());
    int sum = 0;
    // Columns 2 to 12 are eleven cells: the ten stored counts and "5 on 5", which is worked out as
    // the rest. That is why they add up to the total.
    for (std::size_t c = 2; c <= 12; ++c) sum += std::stoi(row[c]);
    EXPECT_EQ(std::to_string(sum), row[13]);
    EXPECT_EQ(row[2], "8");  // 20 less the 12 counted by strength
    EXPECT_EQ(row[14], "2.50");
    EXPECT_EQ(g.cells.size(), 5u);    // division 1's four teams
    EXPECT_EQ(g.totals[13], "20.8");  // (20 + 25 + 18 + 20) / 4
}

TEST(ComparisonGrids, PenaltyRowsAndLeagueRate) {
    core::League league = ReportsLeague();
    core::TeamRecord& t = league.Teams[4];
    // The stored order differs from the grid's: majors come first in the record, but minors have
    // the first column.
    platform::putI16(t.GameCounters.data(), 1116 - 1114, 30);  // minors
    platform::putI16(t.GameCounters.data(), 1114 - 1114, 4);   // majors
    platform::putI16(t.GameCounters.data(), 1120 - 1114, 6);   // misconducts
    platform::putI16(t.GameCounters.data(), 1122 - 1114, 2);   // game misconducts
    platform::putI16(t.raw.data(), 1172, 12);                  // fights
    // The minutes come from the team's own statistics block and aren't worked out from the penalty
    // counts.
    t.TeamStatsA[0].LeadIntegers[4] = 84;                      // penalty minutes
    const auto g = reports::BuildPenaltyGrid(league.Teams, reports::SelectTeams(1), 2);
    EXPECT_EQ(rowOf(g, "Dunmore"),
              (std::vector<std::string>{"Dunmore", "8", "30", "4", "6", "2", "12", "84", "10.50"}));
    EXPECT_EQ(rowOf(g, "Corran"),
              (std::vector<std::string>{"Corran", "9", "0", "0", "0", "0", "0", "0", "0.00"}));
    // Averages over the four teams; the league's minutes per game.
    EXPECT_EQ(g.totals,
              (std::vector<std::string>{"Total", "", "7.5", "1.0", "1.5", ".5", "3.0", "21.0", "2.40"}));
}

TEST(ComparisonGrids, SelectingADivisionListsItsTwelveSlots) {
    const auto third = reports::SelectTeams(3);
    // Team slots count from 1, twelve to a division, so division 3 covers 2 * 12 + 1 to 3 * 12.
    for (int t = 1; t <= 288; ++t) EXPECT_EQ(third[static_cast<std::size_t>(t)], t >= 25 && t <= 36) << t;
}

TEST(GridPrintout, WidthsFromTheGridAndTheRowsBeforeTheCurrentOne) {
    const std::vector<std::vector<std::string>> cells = {
        {"", " W", "   L", " S%", "5 on 4", "PP", "Avg"},
        {"Aldmoor Long Name", "4", "3", "12.5", "1", "20", "3.10"},
        {"Brackwater", "5", "4", "8.0", "0", "12", "2.45"},
        {"Corran", "3", "2", "0.0", "2", "7", "1.00"}};
    const std::vector<int> widths = {1175, 350, 650, 450, 1300, 600, 550};
    // With row 1 current the whole grid is printed, the headings and all three teams.
    const auto all = reports::GridPrintout(cells, widths, 1);
    EXPECT_EQ(all.kind, "DATABASE");
    ASSERT_EQ(all.lines.size(), 4u);
    // 3.5 prints in 4, 6.5 in 6 (+1 for S% gives 5.5, 6), "5 on 4" in 7, "PP" in 5, and Avg
    // (5.5 + 1 = 6.5) in 6.
    EXPECT_EQ(all.lines[0],
              "             "
              "   W"
              "     L"
              "    S%"
              " 5 on 4"
              "   PP"
              "   Avg");
    // The name column is 13 characters wide and the longer name is cut to fit, so the figures stay
    // under their headings.
    EXPECT_EQ(all.lines[1],
              "Aldmoor Long "
              "   4"
              "     3"
              "  12.5"
              "      1"
              "   20"
              "  3.10");
    EXPECT_EQ(reports::GridPrintout(cells, widths, 2).lines.size(), 2u);  // row 2 current: row 1 only
    // The current row itself is left out: the headings and rows 1 and 2 are printed.
    EXPECT_EQ(reports::GridPrintout(cells, widths, 3).lines.size(), 3u);
}

}  // namespace
