/*
 * Checks a text file that sums replay results per team over several runs, and the report that
 * turns the sums into averages beside the real figures. Adding data reads the old totals, adds the
 * current replay of each active team and writes the file again; clearing makes the report find
 * nothing. The file lasts for the whole test, so the order of the calls decides what the sums
 * contain.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/dev/TeamToolFixture.h"
#include "tools/dev/TeamAnalysis.h"

namespace {

using pelvane::test::TeamToolLeague;

std::vector<std::string> linesOf(const std::filesystem::path& file) {
    // Binary mode keeps the carriage return, and getline removes only the newline, so the expected
    // lines end in \r and check the line ending too.
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

struct TeamAnalysisTest : ::testing::Test {
    TeamToolLeague l{2, 20, 0};
    // Built from l, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    std::filesystem::path file = tools::TeamAnalysisFile(l.tmp.path() / "Program", 2000);

    void replay(int t, int w, int lo, int ti, int otl, int gf, int ga) {
        core::TeamRecord& r = l.team(t);
        r.ReplayWins = static_cast<std::int16_t>(w);
        r.ReplayLosses = static_cast<std::int16_t>(lo);
        r.ReplayTies = static_cast<std::int16_t>(ti);
        r.ReplayOvertimeLosses = static_cast<std::int16_t>(otl);
        r.ReplayGoalsFor() = static_cast<std::int16_t>(gf);
        r.ReplayGoalsAgainst() = static_cast<std::int16_t>(ga);
    }
};

TEST_F(TeamAnalysisTest, AddDataSumsReplaysAndTheReportAveragesThem) {
    EXPECT_EQ(file.filename().string(), "HK2000 Team Analysis.txt");
    replay(1, 41, 30, 8, 3, 250, 231);
    replay(2, 30, 40, 10, 2, 200, 260);
    tools::TeamAnalysisAddData(l.target(), l.prompter);
    // A line holds the team number, the number of runs, wins, losses, ties plus overtime losses,
    // then goals for and against. For team 1 the fifth value is 8 + 3 = 11.
    EXPECT_EQ(linesOf(file), (std::vector<std::string>{"1,1,41,30,11,250,231\r", "2,1,30,40,12,200,260\r"}));
    replay(1, 45, 28, 6, 3, 260, 220);
    tools::TeamAnalysisAddData(l.target(), l.prompter);
    // Second run added to the first: 41 + 45 = 86 wins, 30 + 28 = 58 losses, 11 + 9 = 20 ties, and
    // goals 510 and 451.
    EXPECT_EQ(linesOf(file)[0], "1,2,86,58,20,510,451\r");
    EXPECT_EQ(l.prompter.messages, (std::vector<std::string>{"CREATED!", "UPDATED!"}));

    l.setReal(1, 43, 29, 4, 6);
    // Averages over two runs: 86 / 2 = 43.0 wins and 20 / 2 = 10.0 ties give 2 * 43 + 10 = 96
    // points. Goals against are 451 / 2 = 225.5 and appear as 225, so the fraction is cut.
    const tools::ToolOutcome out = tools::TeamAnalysisReport(l.target(), l.prompter);
    ASSERT_EQ(out.ReportLines.size(), 3u);
    EXPECT_EQ(out.ReportLines[0],
              "Team                PTS      Win         Loss        T/OL         GF          GA");
    // Columns 21 (points), 30, 42, 54 (averages and real figures), 66 and 78 (goals).
    EXPECT_EQ(out.ReportLines[1],
              "Aldmoor             96 96    43.0 43     29.0 29     10.0 10      255         225 ");
    // find counts from 0, so column 30 is position 29. The goal searches include the leading
    // blank, which belongs to the column.
    EXPECT_EQ(out.ReportLines[1].find("43.0"), 29u);
    EXPECT_EQ(out.ReportLines[1].find(" 255"), 65u);
    EXPECT_EQ(out.ReportLines[1].find(" 225"), 77u);
}

TEST_F(TeamAnalysisTest, TotalsStayWithTheirTeamWhenTheActiveTeamsChange) {
    replay(1, 41, 30, 8, 3, 250, 231);
    replay(2, 30, 40, 10, 2, 200, 260);
    tools::TeamAnalysisAddData(l.target(), l.prompter);
    l.team(1).Active = 0;
    tools::TeamAnalysisAddData(l.target(), l.prompter);
    // The inactive team keeps its line with one run, while team 2 doubles to 60, 80, 24, 400 and
    // 520. Totals are found by team number and not by position among the active teams.
    EXPECT_EQ(linesOf(file), (std::vector<std::string>{"1,1,41,30,11,250,231\r", "2,2,60,80,24,400,520\r"}));
    const tools::ToolOutcome out = tools::TeamAnalysisReport(l.target(), l.prompter);
    ASSERT_EQ(out.ReportLines.size(), 2u);
    EXPECT_EQ(out.ReportLines[1].substr(0, 10), "Brackwater");
}

TEST_F(TeamAnalysisTest, ClearEmptiesTheTotalsAfterYes) {
    replay(1, 41, 30, 8, 3, 250, 231);
    tools::TeamAnalysisAddData(l.target(), l.prompter);
    l.prompter.answers = {false};
    tools::ClearTeamAnalysis(l.target(), l.prompter);
    EXPECT_EQ(linesOf(file).size(), 2u);
    // No answer is scripted for this second call, so the default yes lets it clear the file.
    tools::ClearTeamAnalysis(l.target(), l.prompter);
    EXPECT_EQ(l.prompter.questions,
              (std::vector<std::string>{"Clear team analysis file?", "Clear team analysis file?"}));
    EXPECT_TRUE(tools::TeamAnalysisReport(l.target(), l.prompter).ReportLines.empty());
    EXPECT_EQ(l.prompter.messages.back(), "Doesn't exists ZORIN!");
}

}  // namespace
