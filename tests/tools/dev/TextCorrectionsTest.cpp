/*
 * Checks the corrections and age imports that read comma-separated skater and goalie text files
 * into the league's player file. Each test adds players in memory, saves them, writes a text file
 * beside them, runs one tool and reads the player file back. The cases turn on how a row finds its
 * player: by name, by team and by whether he is a goalie.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/records/PlayerFile.h"
#include "tests/tools/dev/DevFixture.h"
#include "tools/dev/PlayerImports.h"

namespace {

using pelvane::test::AddPlayer;

// A skater text row of 28 fields: rank, name, age, team, position, GP, G, A, x, +/-, PIM, x, x,
// PPG, SHG, GWG, x, x, x, S, x, TOI, x, BkS, Hits, FOW, FOL, x.
std::string skaterText(const std::string& name, const std::string& team, const std::string& pos, int age = 30,
                       int fow = 10, int fol = 10) {
    // Age, team, position and faceoffs vary; the other figures are fixed so that tests can check
    // them, such as 1500 minutes of ice time, 33 blocked shots and 44 hits.
    return "1," + name + "," + std::to_string(age) + "," + team + "," + pos +
           ",80,20,30,x,5,40,x,x,6,1,4,x,x,x,200,x,1500,x,33,44," + std::to_string(fow) + "," +
           std::to_string(fol) + ",x\n";
}
// 27 commas make 28 empty fields, the width of a skater row. The tools do not treat this first
// line as a player.
const std::string kSkaterHeader = std::string(27, ',') + "\n";
const std::string kGoalieHeader = std::string(25, ',') + "\n";

// Edits to the player list reach a tool only through save(), and file() reads the result afresh;
// the list itself keeps the values from before the run.
struct TextCorrectionsTest : ::testing::Test {
    pelvane::test::DevLeague fx{{"MON", "TOR"}};
    core::LeaguePlayers players;
    tools::ScriptedPrompter prompter;
    tools::ImportTarget target() { return {fx.league, fx.folders, fx.teams, nullptr, {}}; }
    void save() { core::saveLeaguePlayers(fx.league, players); }
    core::LeaguePlayers file() const { return core::readLeaguePlayers(fx.league); }
};

TEST_F(TextCorrectionsTest, SkatersTakeTheFilesSpellingPositionsAndStatistics) {
    AddPlayer(players, 1, "Jon", "Berg");                  // initial and last name: takes "Jonas"
    AddPlayer(players, 1, "Carl", "Dozier");               // first name and two letters: takes "Dorn"
    AddPlayer(players, 2, "Eli", "Fenn");                  // missing: reported, kept
    AddPlayer(players, 2, "Ivo", "Jansen").PlaysGoal = 1;  // never corrected nor reported
    // A mark on the player who has no row, to show that his statistics are kept.
    players[3].Stats[0].Goals = 9;
    save();
    // The first row says MTL while the league's team is MON, so the import also has to accept that
    // other abbreviation.
    fx.writeLeagueFile("HK2024Skaters.txt", kSkaterHeader +
                                                skaterText("Jonas Berg", "MTL", "LW", 30, 300, 200) +
                                                skaterText("Carl Dorn\\dornca01", "MON", "D") +
                                                skaterText("Ivo Jansen", "TOR", "C"));
    const auto out = tools::CorrectSkaterAndGoalieStats(target(), prompter);
    ASSERT_TRUE(out.Written);
    const auto f = file();
    EXPECT_EQ(f[1].FirstName, "Jonas");
    EXPECT_EQ(f[1].PlaysLeftWing, 1);
    // 300 won + 200 lost make him a center as well, although his row lists only LW.
    EXPECT_EQ(f[1].PlaysCenter, 1);  // 500 faceoffs
    // 1500 minutes x 60.
    EXPECT_EQ(f[1].Stats[0].IceSeconds, 90000);
    EXPECT_EQ(f[1].Stats[0].Hits, 44);
    EXPECT_EQ(f[2].LastName, "Dorn");
    EXPECT_EQ(f[2].PlaysDefense, 1);
    EXPECT_EQ(f[2].PlaysCenter, 0);  // 20 faceoffs
    EXPECT_EQ(f[3].Stats[0].Goals, 9);
    // The goalie shares name and team with the third row, listed as C, yet stays as he was.
    EXPECT_EQ(f[4].PlaysCenter, 0);
    // A player without a row is reported but does not stop the run: the result was still written.
    EXPECT_EQ(out.ReportLines, (std::vector<std::string>{"Bad Names", "", "QMX NAME Eli Fenn"}));
    // Each row read shows its number and the name as split, the identifier cut off.
    EXPECT_EQ(prompter.progressTexts,
              (std::vector<std::string>{" 1 Jonas Berg", " 2 Carl Dorn", " 3 Ivo Jansen"}));
}

TEST_F(TextCorrectionsTest, AnUnknownPositionOrTeamEndsWithoutWriting) {
    AddPlayer(players, 1, "Carl", "Dorn");
    save();
    const auto before = fx.bytesOf("HKPLAYER");
    fx.writeLeagueFile("HK2024Skaters.txt", kSkaterHeader + skaterText("Carl Dorn", "MON", "X"));
    EXPECT_FALSE(tools::CorrectSkaterAndGoalieStats(target(), prompter).Written);
    EXPECT_EQ(prompter.messages.back(), " 1 Missing position: X");
    // Replaces the first file, so only the unknown team can end this run.
    fx.writeLeagueFile("HK2024Skaters.txt", kSkaterHeader + skaterText("Carl Dorn", "BOS", "C"));
    EXPECT_FALSE(tools::CorrectSkaterAndGoalieStats(target(), prompter).Written);
    EXPECT_EQ(prompter.messages.back(), "ImpAbbrev MISSING: BOS");
    // The same file again, now with the user saying no; the player file must still match the bytes
    // taken at the start.
    prompter.answers = {false};
    EXPECT_FALSE(tools::CorrectSkaterAndGoalieStats(target(), prompter).Written);
    EXPECT_EQ(fx.bytesOf("HKPLAYER"), before);
}

TEST_F(TextCorrectionsTest, GoalieRowsFindThePlayerWhoseNameBeginsThem) {
    AddPlayer(players, 1, "Ivo", "Jansen").PlaysGoal = 1;
    // Same name on both teams, so only the row's TOR can tell which goalie is meant: the second
    // gets the figures and the first keeps 0 wins.
    AddPlayer(players, 2, "Ivo", "Jansen").PlaysGoal = 1;
    save();
    // rank, name, age, team, GP, W, L, T, GA, x, SV, x, x, SO, x, TOI, x, x, x, x, x, GP, A, x, PIM
    fx.writeLeagueFile("HK2024Goalies.txt",
                       kGoalieHeader +
                           "1,Ivo Jansen\\jansiv01,31,TOR,0,0,30,20,5,150,x,1800,x,x,4,x,3000,"
                           "x,x,x,x,x,60,2,x,6\n");
    ASSERT_TRUE(tools::CorrectGoalieStatsFromText(target(), prompter).Written);
    const auto f = file();
    EXPECT_EQ(f[1].Stats[0].Wins, 0);
    const auto& g = f[2].Stats[0];
    EXPECT_EQ((std::array<int, 10>{g.Wins, g.Losses, g.Ties, g.GoalsAgainst, g.Saves, g.Shutouts,
                                   g.GamesPlayed, g.Assists, g.PenaltyMinutes, g.IceSeconds}),
              (std::array<int, 10>{30, 20, 5, 150, 1800, 4, 60, 2, 6, 180000}));
    EXPECT_EQ(prompter.messages.back(), "Done Correcting Goalies!");
}

TEST_F(TextCorrectionsTest, AgesFromBothFilesForEveryPlayer) {
    // Team 999 is neither of the league's two teams, and the row says MON, so ages must be matched
    // by name without the team.
    AddPlayer(players, 999, "Carl", "Dorn");
    AddPlayer(players, 1, "Ivo", "Jansen");
    save();
    // Capitals and the identifier after the backslash must not prevent the match with "Carl Dorn".
    fx.writeLeagueFile("HK2024Skaters.txt", kSkaterHeader + skaterText("CARL DORN\\x", "MON", "C", 33));
    fx.writeLeagueFile("HK2024Goalies.txt",
                       kGoalieHeader + "1,Ivo Jansen\\jansiv01,29" + std::string(23, ',') + "\n");
    ASSERT_TRUE(tools::ImportPlayerAgesFromText(target(), prompter).Written);
    EXPECT_EQ(file()[1].Age, 33);
    EXPECT_EQ(file()[2].Age, 29);
}

}  // namespace
