/*
 * Checks the plain-text reports of a team's roster by building a small roster in memory, calling
 * one report function per test and comparing the returned lines with exact strings. The tests
 * share a team number and a helper that makes a player record; they touch no files, windows or
 * session, so they can run in any order. Since the expected strings are laid out in fixed columns,
 * a change of one blank in a report's layout shows up here as a failure.
 */
#include <gtest/gtest.h>

#include "team/reports/RosterReports.h"
#include "team/roster/RosterScreen.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace roster_reports_test {

namespace {

constexpr int kTeam = 7;

// Each player made here starts as a center, so a test that wants another position alone must clear
// PlaysCenter as well as set the new flag; setting only PlaysDefense gives "C D".
core::PlayerRecord player(int number, const std::string& first, const std::string& last, int salary,
                          int team = kTeam) {
    core::PlayerRecord p;
    p.PlayerNumber = static_cast<std::int16_t>(number);
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.FirstName = first;
    p.LastName = last;
    p.Salary = salary;
    p.PlaysCenter = 1;
    return p;
}

// The column (from 1) at which `text` ends on `line`, 0 when it is not there.
std::size_t endColumn(const std::string& line, const std::string& text) {
    // find counts from 0, so start plus length is the column of the last character counted from 1:
    // "ab" in "xab" gives 1 + 2 = 3. Only the first occurrence counts.
    const auto at = line.find(text);
    return at == std::string::npos ? 0 : at + text.size();
}

// Salaries are held in thousands and printed with ",000" after them, so the aligned column 30 is
// the last digit of the thousands, not the end of the line: 1234 prints as "1,234,000" with its 4
// in column 30.
TEST(SalaryReport, AmountsEndAtColumn30HighestFirstAndTotalled) {
    team::SideSlots players{};
    players[1] = player(11, "Al", "First", 100);
    players[2] = player(12, "Bo", "Second", 100);
    players[3] = player(13, "Cy", "Third", 300);
    players[4] = player(14, "Di", "Rich", 1234);
    players[5] = player(15, "Ed", "Elsewhere", 9999, kTeam + 1);  // another team's player
    players[6] = player(16, "Fa", "Huge", 123456);
    const auto lines = team::SalaryReportLines("Ashford   ", players, kTeam);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "Ashford Salary Report");
    EXPECT_EQ(lines[1], "");
    // Seven characters once formatted: no leading blanks, from column 25.
    EXPECT_EQ(lines[2], " Fa Huge                123,456,000");
    EXPECT_EQ(endColumn(lines[3], "1,234"), 30u);
    EXPECT_EQ(lines[3], " Di Rich                 1,234,000");
    EXPECT_EQ(endColumn(lines[4], "300"), 30u);
    // The exchange sort moves the first 100 behind the second when the 300 is swapped forward.
    EXPECT_EQ(lines[5].substr(0, 10), " Bo Second");
    // Al and Bo earn the same, and Al has the lower slot. A stable sort would list Al first and
    // break this expectation.
    EXPECT_EQ(lines[6].substr(0, 9), " Al First");
    EXPECT_EQ(lines[7], "");
    // 100 + 100 + 300 + 1234 + 123456 = 125190; Ed's 9999 is in neither the list nor the sum.
    EXPECT_EQ(lines[8], " Total Payroll:         125,190,000");
}

TEST(SalaryReport, EmptyRosterShowsHeadingAndZeroTotal) {
    const auto lines = team::SalaryReportLines("Ashford", team::SideSlots{}, kTeam);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], " Total Payroll:              0,000");
}

// Width does not follow from the heading's length: SPORT and TOI/G both have five characters but
// get 6 and 7. The usage flag changes it too, GP going from 5 to 9.
TEST(RosterReport, ColumnWidthsByHeading) {
    struct Case {
        const char* heading;
        bool usage;
        int width;
    };
    for (const Case& c :
         {Case{" current lines ", false, 14}, Case{"PDO", false, 12}, Case{"Value", false, 11},
          Case{"CONSEC", true, 10}, Case{"PROD", false, 8}, Case{"TOI/G", false, 7}, Case{"SPORT", false, 6},
          Case{"SPORT", true, 9}, Case{"PROD", true, 9}, Case{"Salary", false, 14}, Case{"GP", false, 5},
          Case{"GP", true, 9}})
        EXPECT_EQ(team::RosterReportColumnWidth(c.heading, c.usage), c.width) << c.heading << c.usage;
}

// Column 0 of the grid holds the slot number that ties a row to its player. The name comes from
// the record, not from the grid's "x", and Bob's positions come from his flags, giving "LW RW D"
// though the grid says "LW".
TEST(RosterReport, PrintsGridRowsWithNamesPositionsAndStatusSalary) {
    team::SideSlots players{};
    players[3] = player(21, "Ann", "Longlastnameabcd", 1500);
    players[4] = player(22, "Bob", "Wing", 250);
    players[4].PlaysCenter = 0;
    players[4].PlaysLeftWing = players[4].PlaysRightWing = players[4].PlaysDefense = 1;
    platform::Grid grid(3, 6, 1, 0);
    const char* headings[] = {"", "St", "Name", "Pos", "GP", "Status"};
    for (int c = 0; c < 6; ++c) grid.setText(0, c, headings[c]);
    const char* row1[] = {"3", "", "x", "C", "12", "ok"};
    const char* row2[] = {"4", "", "x", "LW", " 7 ", "ok"};
    for (int c = 0; c < 6; ++c) {
        grid.setText(1, c, row1[c]);
        grid.setText(2, c, row2[c]);
    }
    const auto lines = team::RosterReportLines(grid, team::kStatusTab, " Ashford ", players, kTeam);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Ashford");
    // Heading row: only the headings, from column 27; the status tab's last column is left out.
    EXPECT_EQ(lines[2], std::string(26, ' ') + "   GP");
    // Name cut to 17 characters, the position at column 21, figures from column 27.
    EXPECT_EQ(lines[3], "Longlastnameabcd,   C        12");
    // A position text of seven characters reaches column 27: the figures go on a new line.
    EXPECT_EQ(lines[4], "Wing,Bob            LW RW D");
    EXPECT_EQ(lines[5], std::string(26, ' ') + "    7");
    EXPECT_EQ(lines[6], "");
    // 1500 + 250 = 1750, in thousands.
    EXPECT_EQ(lines[7], std::string(39, ' ') + "Team Salary: 1,750,000");
}

// Column 4 is the first column printed as a figure and here also the last, so the heading would
// vanish if the status tab's rule were applied to this tab.
TEST(RosterReport, OtherTabsPrintTheLastColumnAndNoSalary) {
    platform::Grid grid(1, 5, 1, 0);
    grid.setText(0, 4, "GP");
    const auto lines = team::RosterReportLines(grid, team::kSkatersTab, "Ashford", team::SideSlots{}, kTeam);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], std::string(26, ' ') + "   GP");
}

// A pick holds round, pick number, team and player number; a signing holds team and player number.
// Dropped are the entries of the other team, number 999, which no slot has, and the signing with
// number 0. Dan shows that the team is checked as well as the player: his number is in two picks,
// but only 12-130 is printed.
TEST(DraftReport, PicksAndSigningsStillOnTheRoster) {
    team::SideSlots players{};
    players[1] = player(101, "Cal", "Picked", 0);
    players[1].PlaysDefense = 1;
    players[2] = player(102, "Dan", "Late", 0);
    players[3] = player(103, "Eli", "Signed", 0);
    players[3].PlaysCenter = 0;
    players[3].PlaysGoal = 1;
    const std::vector<team::DraftPick> picks = {
        {3, 7, kTeam, 101}, {4, 1, kTeam + 1, 102}, {5, 2, kTeam, 999}, {12, 130, kTeam, 102}};
    const std::vector<team::DraftSigning> signings = {{kTeam, 0}, {kTeam, 103}, {kTeam + 1, 101}};
    const auto lines = team::DraftReportLines("Ashford", picks, signings, players, kTeam);
    const std::vector<std::string> want = {"Ashford Draft Report", " 3-7   Cal Picked - C D",
                                           "12-130 Dan Late - C", " FA    Eli Signed - G"};
    EXPECT_EQ(lines, want);
}

TEST(InjuryReports, CurrentListsInjuredPlayersWhoHavePlayed) {
    team::SideSlots players{};
    players[1] = player(1, "Gus", "Hurt", 0);
    players[1].InjuryReturnMonth = 3;
    players[1].InjuryReturnDay = 5;
    players[1].InjuryKind = 2;
    players[1].stats(2).GamesPlayed = 4;
    // Copied whole so that games played is the only difference that can keep this player off the
    // list.
    players[2] = players[1];
    players[2].LastName = "Unplayed";
    players[2].stats(2).GamesPlayed = 0;
    players[3] = player(3, "Hal", "Healthy", 0);
    players[3].stats(2).GamesPlayed = 9;
    std::array<std::string, 13> months{};
    // The return month is an index into the caller's table, not a calendar month: 3 prints
    // whatever entry 3 holds, here "November".
    months[3] = "November";
    std::array<std::string, 102> injuries{};
    injuries[2] = "Sprained ankle";
    const auto lines =
        team::CurrentInjuryReportLines("Frost League  ", "ASH", players, kTeam, months, injuries);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Frost League Injuries");
    EXPECT_EQ(lines[2], "Hurt,Gus C" + std::string(25, ' ') + "ASH November 5     Sprained ankle");
}

// An entry is six comma-separated values, and it may run over a line end: Jo Net's line stops
// after four, so "December 2" and "Flu" are taken from the next line. The team is matched without
// regard to case or outer blanks but printed as stored, which is why " ASH " stands one column
// further right than "ash".
TEST(InjuryReports, HistoryKeepsTheTeamsEntriesAtTheirColumns) {
    const std::vector<std::string> file = {"October 3,ash,C,Gus Hurt,October 9,Bruise",
                                           "October 4,XYZ,D,Ivo Other,October 8,Cut",
                                           "November 1, ASH ,G,Jo Net,", "December 2,Flu"};
    const auto lines = team::InjuryHistoryReportLines("Frost League", "Ash", file);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "Injury Date  Team Pos      Player                     Return Date  Injury");
    EXPECT_EQ(lines[3], "October 3    ash  C        Gus Hurt                   October 9    Bruise");
    EXPECT_EQ(lines[4], "November 1    ASH G        Jo Net                     December 2   Flu");
}

// The team name is trimmed at both ends, and nothing follows "Depth Chart".
TEST(GamePlanReport, HoldsOnlyItsHeading) {
    EXPECT_EQ(team::GamePlanReportLines(" Ashford "),
              (std::vector<std::string>{"Ashford Coach", "", "Depth Chart"}));
}

}  // namespace

}  // namespace roster_reports_test
