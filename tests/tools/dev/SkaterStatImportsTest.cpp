/*
 * Exercises three imports that add figures to skaters already in a league: missed shots, special
 * ice time and advanced counts. Each test saves its players to the league folder, writes the CSV a
 * tool looks for, runs the tool and reads the players back from disk. A tool tries strict name
 * matches before looser ones and turns skaters without a row into questions. A no to such a
 * question must leave the player file untouched.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/records/PlayerFile.h"
#include "tests/tools/dev/DevFixture.h"
#include "tools/dev/PlayerImports.h"

namespace {

using pelvane::test::AddPlayer;

struct SkaterStatImportsTest : ::testing::Test {
    pelvane::test::DevLeague fx{{"MON", "TOR"}};
    core::LeaguePlayers players;
    tools::ScriptedPrompter prompter;
    // The players are not handed over, so a tool sees only what save() has put in the league
    // folder. Its results must be read with file(), as the players member keeps the old figures.
    tools::ImportTarget target() { return {fx.league, fx.folders, fx.teams, nullptr, {}}; }
    void save() { core::saveLeaguePlayers(fx.league, players); }
    core::LeaguePlayers file() const { return core::readLeaguePlayers(fx.league); }
};

TEST_F(SkaterStatImportsTest, MissedShotsCascadeAndGoaliesAreNeverAsked) {
    AddPlayer(players, 1, "Carl", "Dorn");   // pass 1
    AddPlayer(players, 1, "Jonas", "Berg");  // pass 2: initial and last name
    AddPlayer(players, 2, "Eli", "Fenn");    // pass 3: exact name, a team of the same initial
    AddPlayer(players, 2, "Gus", "Holm");    // only a TOT row
    AddPlayer(players, 2, "Ivo", "Jansen").PlaysGoal = 1;
    save();
    // The lower-case name still counts as an exact match, so case plays no part in the first pass.
    // Fenn plays for TOR, and his TBL row is accepted in the last pass for the shared T.
    fx.writeStats("HK2024MsS.csv",
                  "Name,Tm,MsS\ncarl dorn,MON,11\nJ. Berg,MON,12\nEli Fenn,TBL,13\n"
                  "Gus Holm,TOT,14\n");
    const auto out = tools::ImportMissedShots(target(), prompter);
    ASSERT_TRUE(out.Written);
    const auto f = file();
    EXPECT_EQ(f[1].Stats[0].MissedShots, 11);
    EXPECT_EQ(f[2].Stats[0].MissedShots, 12);
    EXPECT_EQ(f[3].Stats[0].MissedShots, 13);
    // The TOT row is not taken as Holm's own, so he keeps 0 instead of 14 and is asked about
    // instead.
    EXPECT_EQ(f[4].Stats[0].MissedShots, 0);
    ASSERT_EQ(prompter.questions.size(), 1u);  // Holm only; the goalie is not matched nor asked
    EXPECT_EQ(prompter.questions[0],
              "Gus Holm TOR Not Found In CSV!\r\rGames: 0 Missing Due To Low Games Played?");
    EXPECT_EQ(prompter.messages.back(), "Done Missed Shots!");
}

// Each of the three files has a row for Dorn and none for Fenn, so every tool has a figure it
// could store and one question to ask. The no must also discard the figure already matched for
// Dorn.
TEST_F(SkaterStatImportsTest, ANoToANotFoundQuestionLeavesTheFileByteIdentical) {
    AddPlayer(players, 1, "Carl", "Dorn");
    AddPlayer(players, 2, "Eli", "Fenn");
    save();
    const auto before = fx.bytesOf("HKPLAYER");
    fx.writeStats("HK2024MsS.csv", "a,b,c\nCarl Dorn,MON,11\n");
    fx.writeStats("HK2024PPSHTOITotals.csv", "a,b,c,d,e\nCarl Dorn,MON,0,10,10\n");
    fx.writeStats("HK2024SkatersAdvanced.csv", "a,b,c,d,e,f,g,h,i\nCarl Dorn,MON,0,1,2,3,4,5,6\n");
    for (auto tool : {tools::ImportMissedShots, tools::ImportSpecialTimeOnIce, tools::ImportAdvancedStats}) {
        // The no is scripted anew for each tool, so that none of them falls back on the default
        // yes.
        prompter.answers = {false};
        EXPECT_FALSE(tool(target(), prompter).Written);
        EXPECT_EQ(fx.bytesOf("HKPLAYER"), before);
    }
    EXPECT_EQ(prompter.waitDepth, 0);
}

TEST_F(SkaterStatImportsTest, SpecialTimeOnIceCutsNamesAndTeamsAndKeepsWholeMinutes) {
    AddPlayer(players, 1, "Carl", "Dorn").Stats[0].GamesPlayed = 80;
    AddPlayer(players, 1, "Jonas", "Berg").Stats[0].GamesPlayed = 70;  // games differ: pass 2
    AddPlayer(players, 0, "No", "Team");                               // never asked
    save();
    // The name has to lose everything from the backslash on, and MTL1 its last character, before
    // the team can be mapped to MON. Berg's row gives 60 games against his 70, so it is only
    // reached through the initial and last name.
    fx.writeStats("HK2024PPSHTOITotals.csv",
                  "Name,Tm,GP,PP,SH\nCarl Dorn\\dornca01,MTL1,80,12.9,30.5\n"
                  "J Berg,MTL,60,1.5,2\n");
    ASSERT_TRUE(tools::ImportSpecialTimeOnIce(target(), prompter).Written);
    const auto f = file();
    // Fractions of a minute are dropped, not rounded: 12.9 becomes 12 * 60 = 720 seconds, 30.5
    // becomes 1800 and 1.5 becomes 60.
    EXPECT_EQ(f[1].Stats[0].PowerPlaySeconds, 720);
    EXPECT_EQ(f[1].Stats[0].ShortHandedSeconds, 1800);
    EXPECT_EQ(f[2].Stats[0].PowerPlaySeconds, 60);
    EXPECT_TRUE(prompter.questions.empty());
    EXPECT_EQ(prompter.messages.back(), "Imported: 2   DataCT: 3");
}

TEST_F(SkaterStatImportsTest, AdvancedCountsLeaveMissedShotsAndAskAboutLowGames) {
    auto& a = AddPlayer(players, 1, "Carl", "Dorn");
    a.Stats[0].GamesPlayed = 80;
    // This file has no column for missed shots, so the 33 must come through the import unchanged.
    a.Stats[0].MissedShots = 33;
    AddPlayer(players, 2, "Eli", "Fenn").Stats[0].GamesPlayed = 3;
    AddPlayer(players, 2, "Gus", "Holm").Stats[0].GamesPlayed = 4;
    save();
    fx.writeStats("HK2024SkatersAdvanced.csv",
                  "n,t,gp,h,b,g,tk,fw,fl\nCarl Dorn,MTL,80,100,50,20,30,400,380\n"
                  // Ends with Holm's last name, but another initial and other games: not his.
                  "Tor Holm,TOR,9,1,1,1,1,1,1\n");
    ASSERT_TRUE(tools::ImportAdvancedStats(target(), prompter).Written);
    const auto f = file();
    const auto& s = f[1].Stats[0];
    EXPECT_EQ((std::array<int, 7>{s.Hits, s.BlockedShots, s.Giveaways, s.Takeaways, s.FaceoffsWon,
                                  s.FaceoffsLost, s.MissedShots}),
              (std::array<int, 7>{100, 50, 20, 30, 400, 380, 33}));
    // Both skaters without a row are asked about, but the offer to skip for low games appears at 3
    // games and no longer at 4. The X value is the player's number in the list, 2 for Fenn and 3
    // for Holm.
    ASSERT_EQ(prompter.questions.size(), 2u);
    EXPECT_EQ(
        prompter.questions[0],
        "QMX Data: City2                 Eli Fenn not found in CSV! X= 2\r\rGames: 3 Skip due to low games?");
    EXPECT_EQ(prompter.questions[1],
              "QMX Data: City2                 Gus Holm not found in CSV! X= 3\r\rGames: 4");
}

TEST_F(SkaterStatImportsTest, AdvancedAsksAboutRegularsWithoutAnyCountBeforeWriting) {
    auto& a = AddPlayer(players, 1, "Carl", "Dorn");
    a.Stats[0].GamesPlayed = 10;
    a.Stats[0].IceSeconds = 6001;
    save();
    const auto before = fx.bytesOf("HKPLAYER");
    // Dorn's row is found, so he is not reported as missing. All six counts are 0, though, which
    // for a skater with this much play raises a second kind of question.
    fx.writeStats("HK2024SkatersAdvanced.csv", "n,t,gp,h,b,g,tk,fw,fl\nCarl Dorn,MON,10,0,0,0,0,0,0\n");
    prompter.answers = {false};
    // The question comes before the save, so a no still leaves the file as it was.
    EXPECT_FALSE(tools::ImportAdvancedStats(target(), prompter).Written);
    ASSERT_EQ(prompter.questions.size(), 1u);
    EXPECT_EQ(prompter.questions[0], "POSSIBLE MISSING STATS: Carl Dorn City1               ");
    EXPECT_EQ(fx.bytesOf("HKPLAYER"), before);
}

// Which players each tool asks about, in its own words: missed shots asks about teamless skaters
// too, the other two pass them over; only the advanced import knows "VGS"; the looser name tests
// still want the games to agree.
TEST(SkaterStatImportsQuestions, EachToolAsksAboutItsOwnPlayersInItsOwnWords) {
    pelvane::test::DevLeague fx({"MON", "TOR", "VEG"});
    core::LeaguePlayers players;
    AddPlayer(players, 3, "Vic", "Vega").Stats[0].GamesPlayed = 80;
    AddPlayer(players, 1, "Carl", "Dorn").Stats[0].GamesPlayed = 80;
    AddPlayer(players, 0, "Ned", "Free");
    core::saveLeaguePlayers(fx.league, players);
    fx.writeStats("HK2024MsS.csv", "n,t,m\nVic Vega,VEG,3\n");
    // Vega's games agree at 80, so only the unmapped VGS keeps this tool from finding him. "Carl
    // D" would pass a looser name test, but 70 games against Dorn's 80 rule the row out.
    fx.writeStats("HK2024PPSHTOITotals.csv", "n,t,gp,pp,sh\nVic Vega,VGS,80,5,5\nCarl D,MON,70,5,5\n");
    fx.writeStats("HK2024SkatersAdvanced.csv",
                  "n,t,gp,h,b,g,tk,fw,fl\nVic Vega,VGS,80,1,1,1,1,1,1\nCarl D,MON,70,1,1,1,1,1,1\n");
    // City names are padded with blanks to 20 characters, here 5 letters and 15 blanks, and the
    // questions show them at that full width.
    const std::string city1 = "City1" + std::string(15, ' '), city3 = "City3" + std::string(15, ' ');
    struct Case {
        tools::ToolOutcome (*tool)(const tools::ImportTarget&, tools::DevPrompter&);
        std::vector<std::string> questions;
    };
    // A skater without a team gets three blanks where the abbreviation would stand, which explains
    // the wide gap after "Ned Free". He is missing from the other two lists because those tools
    // pass him over.
    const Case cases[] = {
        {tools::ImportMissedShots,
         {"Carl Dorn MON Not Found In CSV!\r\rGames: 80 Missing Due To Low Games Played?",
          "Ned Free     Not Found In CSV!\r\rGames: 0 Missing Due To Low Games Played?"}},
        {tools::ImportSpecialTimeOnIce,
         {city3 + "  Vic Vega not found! X: 1", city1 + "  Carl Dorn not found! X: 2"}},
        {tools::ImportAdvancedStats,
         {"QMX Data: " + city1 + "  Carl Dorn not found in CSV! X= 2\r\rGames: 80"}},
    };
    for (const Case& c : cases) {
        // A new prompter for each tool keeps the questions apart, and its default yes lets every
        // tool run to the end and write.
        tools::ScriptedPrompter prompter;
        EXPECT_TRUE(c.tool({fx.league, fx.folders, fx.teams, nullptr, {}}, prompter).Written);
        EXPECT_EQ(prompter.questions, c.questions);
    }
}

}  // namespace
