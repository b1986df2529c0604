/*
 * Runs the season import end to end on a small league and judges it by the files it leaves as well
 * as by its return value. Each fixture test writes CSV text through fx, calls run() and reads the
 * league back from disk, while the scripted prompter supplies the answers and records what was
 * asked and shown. The team table and the prompter live as long as the test, so a test that
 * imports twice has to restore or script them between runs. The last two tests need no league and
 * feed tables of cases straight to the position and faceoff rules.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/records/PlayerFile.h"
#include "platform/FolderJournal.h"
#include "platform/RecordFile.h"
#include "tests/tools/dev/DevFixture.h"
#include "tools/dev/SeasonImport.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace season_import_test {

namespace {

using pelvane::test::DevLeague;

// A skater row of 20 fields: team, name, position, height, weight, age, GP, G, A, -, +/-, PIM, -,
// PPG, SHG, GWG, S, -, TOI minutes, -.
std::string skater(const std::string& team, const std::string& name, const std::string& pos,
                   const std::string& height, int toiMinutes = 100) {
    // Each row ends its own line, so rows and headers can be joined with plain +. The four x
    // fields are columns that no test checks.
    return team + "," + name + "," + pos + "," + height + ",200,25,82,10,20,x,-4,30,x,3,1,2,150,x," +
           std::to_string(toiMinutes) + ",x\n";
}

// Has the same 20 fields as a data row, which keeps a reader that counts fields in step when the
// header is repeated in the middle of a file.
const std::string kHeader = "Tm,Player,Pos,Ht,Wt,Age,GP,G,A,PTS,PM,PIM,S1,PPG,SHG,GWG,S,S2,TOI,X\n";

struct SeasonImportTest : ::testing::Test {
    // Teams are numbered from 1 in this order, so the checks below expect MON as 1, TOR as 2 and
    // CHI as 3.
    DevLeague fx{{"MON", "TOR", "CHI"}};
    core::LeaguePlayers players;
    tools::ScriptedPrompter prompter;

    // The season is fixed at 2024, so the stats files must be named HK2024... to be found. The
    // same team table and prompter go into every call, and a second run starts with whatever the
    // first one left in them.
    tools::ToolOutcome run() {
        return tools::RunSeasonImport({fx.league, fx.folders, 2024}, fx.teams, players, prompter);
    }
};

// Dorn's MTL row lands on MON and Jansen's CBH row on CHI, so the team texts are mapped before the
// lookup. Fenn has a TOT row with height 6-1 ahead of his TOR row with 6-2, so his height also
// tells which of the two rows was used.
TEST_F(SeasonImportTest, BuildsOnePlayerPerTeamRowAndRebuildsTheRosters) {
    fx.writeStats(
        "HK2024Skaters.csv",
        kHeader + skater("MTL", "Carl Dorn\\dornca01", "C", "74") + skater("TOT", "Eli Fenn", "D", "6-1") +
            skater("TOR", "Eli Fenn", "D", "6-2") + kHeader + skater("FA", "Gus Holm", "LW", "6-0") +
            skater("CBH", "Ivo Jansen*", "G", "5-11") + skater("LONGTEAM", "Kip Lund", "RW", "6-0"));
    // The first goalie row carries the same star as the skater row, and the second names nobody in
    // the skater file, so it has to be refused without stopping the import.
    fx.writeStats("HK2024Goalies.csv",
                  "Tm,Player,a,b,c,d,e,f,W,L,T,GA,x,y,SV,z,SO\n"
                  "CHI,Ivo Jansen*,0,0,0,0,0,0,30,20,5,150,0,0,1800,0,4\n"
                  "CHI,Nobody Here,0,0,0,0,0,0,1,1,1,1,0,0,1,0,1\n");
    const auto out = run();

    ASSERT_TRUE(out.Written);
    // No answer was scripted and the import still went ahead, so the prompter says yes by default.
    // Tests that want a no must set answers first.
    ASSERT_EQ(prompter.questions.size(), 1u);
    EXPECT_EQ(prompter.questions[0], "Clear PLAYERS and import new data ---   2024?");
    ASSERT_FALSE(prompter.messages.empty());
    EXPECT_EQ(prompter.messages.back(), " 3 Hockey Guys! BE SURE TO RUN THE POSITION REPORT!!");
    EXPECT_EQ(prompter.waitDepth, 0);
    // The progress text keeps the star the file drops.
    ASSERT_EQ(prompter.progressTexts.size(), 4u);
    EXPECT_EQ(prompter.progressTexts[2], " 3 Ivo Jansen* Pos:G");

    // Slot 0 is not a player: three imported players make a size of 4 and are read from index 1
    // up, in the order of their rows.
    const core::LeaguePlayers file = core::readLeaguePlayers(fx.league);
    ASSERT_EQ(file.size(), 4u);  // TOT, FA, header and unknown long-team rows make no player
    EXPECT_EQ(file[1].FirstName, "Carl");
    EXPECT_EQ(file[1].LastName, "Dorn");
    EXPECT_EQ(file[1].TeamNumber, 1);
    EXPECT_EQ(file[2].TeamNumber, 2);
    EXPECT_EQ(file[3].TeamNumber, 3);
    EXPECT_EQ(file[3].LastName, "Jansen");  // the star is dropped
    for (int i : {1, 2}) {                  // 74 inches and "6-2" are the same height
        EXPECT_EQ(file[i].HeightFeet, 6);
        EXPECT_EQ(file[i].HeightInches, 2);
    }
    EXPECT_EQ(file[3].HeightFeet, 5);
    EXPECT_EQ(file[3].HeightInches, 11);
    // The default 100 minutes of ice time come back as 100 * 60 = 6000 seconds; the other figures
    // are stored as the row gives them.
    const auto& s = file[1].Stats[0];
    // Every column in its own field: the row's figures differ from one another.
    EXPECT_EQ((std::array<int, 11>{file[1].Age, s.GamesPlayed, s.Goals, s.Assists, s.PlusMinus,
                                   s.PenaltyMinutes, s.PowerPlayGoals, s.ShortHandedGoals, s.GameWinningGoals,
                                   s.ShotsOnGoal, s.IceSeconds}),
              (std::array<int, 11>{25, 82, 10, 20, -4, 30, 3, 1, 2, 150, 6000}));
    EXPECT_EQ(file[1].BodyWeight, 200);
    EXPECT_EQ(file[1].BaseYear, 2024);
    EXPECT_EQ(file[1].StatsKindFlag, "P");
    EXPECT_EQ(file[3].Stats[0].Wins, 30);  // matched under "Jansen*": the star goes only after the goalies
    // Looks at the team table in memory, which the import updates along with the file. The roster
    // holds player numbers, and the 0 after player 3 shows that nobody else was put on CHI.
    const core::TeamRecord chi = fx.teams[3];
    EXPECT_EQ(chi.RosterPlayer(1), 3);
    EXPECT_EQ(chi.RosterPlayer(2), 0);
    EXPECT_EQ(out.RefusedRows, 2);  // the long team row and the unmatched goalie row
}

// Two goalies share one name, so only the team can tell them apart: the TOR row must go to player
// 2, and player 1 keeps 0 wins.
TEST_F(SeasonImportTest, GoalieRowsFillTheGoaliesOfTheirTeam) {
    // This file has no header row; the first line must then be read as data and not skipped
    // blindly.
    fx.writeStats("HK2024Skaters.csv",
                  skater("CHI", "Ivo Jansen", "G", "74") + skater("TOR", "Ivo Jansen", "G", "74"));
    fx.writeStats("HK2024Goalies.csv",
                  "Tm,Player,a,b,c,d,e,f,W,L,T,GA,x,y,SV,z,SO\n"
                  "TOR,Ivo Jansen,0,0,0,0,0,0,30,20,5,150,0,0,1800,0,4\n");
    ASSERT_TRUE(run().Written);
    const core::LeaguePlayers file = core::readLeaguePlayers(fx.league);
    EXPECT_EQ(file[1].Stats[0].Wins, 0);
    const auto& g = file[2].Stats[0];
    EXPECT_EQ(g.Wins, 30);
    EXPECT_EQ(g.Losses, 20);
    EXPECT_EQ(g.Ties, 5);
    EXPECT_EQ(g.GoalsAgainst, 150);
    EXPECT_EQ(g.Saves, 1800);
    EXPECT_EQ(g.Shutouts, 4);
}

// The earlier league is matched by name and not by team: its one Dorn, on team 1, lends the
// defence flag to the new Dorns on both MON and TOR.
TEST_F(SeasonImportTest, EarlierLeagueOfTheSeasonLendsItsSkaterPositions) {
    core::LeaguePlayers earlier;
    core::PlayerRecord& old = pelvane::test::AddPlayer(earlier, 1, "Carl", "Dorn");
    old.PlaysDefense = 1;
    old.PlaysGoal = 1;  // never carried
    std::filesystem::create_directories(fx.folders.Seasons / "HK2024");
    core::saveLeaguePlayers(fx.folders.Seasons / "HK2024", earlier);
    fx.writeStats("HK2024Skaters.csv",
                  skater("MON", "Carl Dorn", "LW", "74") + skater("TOR", "Carl Dorn", "RW", "74"));
    ASSERT_TRUE(run().Written);
    const core::LeaguePlayers file = core::readLeaguePlayers(fx.league);
    for (int i : {1, 2}) {
        EXPECT_EQ(file[i].PlaysDefense, 1);
        EXPECT_EQ(file[i].PlaysGoal, 0);
    }
    // The position in the new row is added to the carried one, so player 1 ends up with both left
    // wing and defence.
    EXPECT_EQ(file[1].PlaysLeftWing, 1);
    EXPECT_EQ(file[2].PlaysRightWing, 1);
}

// An unknown three-letter team stops the whole import, unlike LONGTEAM in the first test, which
// was only counted as a refused row. A no to the question has the same effect on disk, and
// comparing bytes also catches a file that was rewritten with equivalent content.
TEST_F(SeasonImportTest, UnknownTeamOrANoLeavesTheLeagueByteIdentical) {
    core::LeaguePlayers before;
    pelvane::test::AddPlayer(before, 1, "Old", "Guy");
    core::saveLeaguePlayers(fx.league, before);
    const auto playerBytes = fx.bytesOf("HKPLAYER");
    const auto teamBytes = fx.bytesOf("HKTEAMS");
    // The good row comes first, so the stop happens when one player has already been accepted, and
    // none of that may reach the disk.
    fx.writeStats("HK2024Skaters.csv",
                  skater("MON", "Carl Dorn", "C", "74") + skater("BOS", "Eli Fenn", "D", "74"));

    const auto refused = run();
    EXPECT_FALSE(refused.Written);
    ASSERT_FALSE(prompter.messages.empty());
    EXPECT_EQ(prompter.messages.back(), "X= 2   Missing Team(Skaters): BOS - Eli Fenn");
    EXPECT_EQ(prompter.waitDepth, 0);
    EXPECT_EQ(fx.bytesOf("HKPLAYER"), playerBytes);
    EXPECT_EQ(fx.bytesOf("HKTEAMS"), teamBytes);
    EXPECT_EQ(fx.teams[1].SeasonYear, 2024);

    // With the BOS row gone, the scripted no is the only thing left that can stop this run.
    fx.writeStats("HK2024Skaters.csv", skater("MON", "Carl Dorn", "C", "74"));
    prompter.answers = {false};
    EXPECT_FALSE(run().Written);
    EXPECT_EQ(fx.bytesOf("HKPLAYER"), playerBytes);
    EXPECT_EQ(fx.bytesOf("HKTEAMS"), teamBytes);
}

TEST_F(SeasonImportTest, AFailedWriteAtAnyStepLeavesBothFilesAsTheyWere) {
    core::LeaguePlayers before;
    pelvane::test::AddPlayer(before, 1, "Old", "Guy");
    core::saveLeaguePlayers(fx.league, before);
    const auto playerBytes = fx.bytesOf("HKPLAYER");
    const auto teamBytes = fx.bytesOf("HKTEAMS");
    fx.writeStats("HK2024Skaters.csv", skater("MON", "Carl Dorn", "C", "74"));
    // A failed run may leave the table in memory changed, so every round starts again from this
    // copy.
    const core::TeamTable loaded = fx.teams;
    int failing = 1;
    for (;; ++failing) {  // fail the first change on disk, then the second, ... until none is left to fail
        int changes = 0;
        // A nonzero return makes that change fail, and 0 lets it through. With failing at 3,
        // changes 1 and 2 succeed and the third fails, which tests the recovery from a
        // half-finished write.
        platform::SetJournalChangeHook(
            [&](const std::filesystem::path&) { return ++changes == failing ? 28 : 0; });
        bool failed = false;
        try {
            run();
        } catch (const platform::FileError&) {
            failed = true;
        }
        // The hook refers to the local counters, so it has to be cleared before changes goes out
        // of scope at the end of the round.
        platform::SetJournalChangeHook({});
        // A round without a failure means that failing has passed the last change, so this run
        // wrote everything.
        if (!failed) break;
        EXPECT_EQ(fx.bytesOf("HKPLAYER"), playerBytes) << "failing change " << failing;
        EXPECT_EQ(fx.bytesOf("HKTEAMS"), teamBytes) << "failing change " << failing;
        EXPECT_EQ(prompter.waitDepth, 0);
        fx.teams = loaded;
    }
    // The loop ends one above the number of changes, so a value over 4 proves at least four
    // separate steps were made to fail.
    EXPECT_GT(failing, 4);  // both files and the journal were written step by step
    EXPECT_EQ(core::readLeaguePlayers(fx.league).size(), 2u);
}

// A text may name several positions, and W stands for both wings: "C-W" sets centre, left and
// right. Blanks around the text are ignored but case is not, so "lw" is unknown.
TEST(SeasonImportPositions, PositionTextsSetTheirFlagsAndUnknownTextsNone) {
    const struct {
        const char* text;
        int lw, c, rw, d, g;
        bool known;
    } cases[] = {{"LW", 1, 0, 0, 0, 0, true},   {" G ", 0, 0, 0, 0, 1, true}, {"D/RW", 0, 0, 1, 1, 0, true},
                 {"LW/C", 1, 1, 0, 0, 0, true}, {"W", 1, 0, 1, 0, 0, true},   {"C-W", 1, 1, 1, 0, 0, true},
                 {"D/C", 0, 1, 0, 1, 0, true},  {"lw", 0, 0, 0, 0, 0, false}, {"X", 0, 0, 0, 0, 0, false}};
    for (const auto& c : cases) {
        // A fresh record has its flags at 0, so the unknown texts also show that nothing was set.
        core::PlayerRecord p;
        EXPECT_EQ(tools::SetPositionFlags(p, c.text), c.known) << c.text;
        EXPECT_EQ((std::array<int, 5>{p.PlaysLeftWing, p.PlaysCenter, p.PlaysRightWing, p.PlaysDefense,
                                      p.PlaysGoal}),
                  (std::array<int, 5>{c.lw, c.c, c.rw, c.d, c.g}))
            << c.text;
    }
}

// The limit of 50 minutes works differently for the two groups. A winger with 5 faceoffs in 50
// minutes, 6 per 60, already gains C, while a centre with 1 in 50, only 1.2 per 60, keeps his
// position although 2 per 60 over 600 minutes costs it.
TEST(SeasonImportPositions, FaceoffRateSettlesTheCentrePosition) {
    const struct {
        const char* what;
        int minutes, faceoffs;
        int lw, c, rw;  // before
        int lwAfter, cAfter, rwAfter;
    } cases[] = {
        {"centre-only, 4 per 60: keeps C and gains both wings", 600, 40, 0, 1, 0, 1, 1, 1},
        {"centre-only, 2 per 60: wings only", 600, 20, 0, 1, 0, 1, 0, 1},
        {"centre-only, 5 per 60: unchanged", 600, 50, 0, 1, 0, 0, 1, 0},
        {"winger, 6 per 60: gains C", 60, 6, 1, 0, 0, 1, 1, 0},
        {"winger at exactly 50 minutes can gain C", 50, 5, 0, 0, 1, 0, 1, 1},
        {"centre-only at exactly 50 minutes is left alone", 50, 1, 0, 1, 0, 0, 1, 0},
        {"under 50 minutes nothing is judged", 49, 0, 0, 1, 0, 0, 1, 0},
    };
    for (const auto& c : cases) {
        core::PlayerRecord p;
        p.PlaysLeftWing = static_cast<std::uint8_t>(c.lw);
        p.PlaysCenter = static_cast<std::uint8_t>(c.c);
        p.PlaysRightWing = static_cast<std::uint8_t>(c.rw);
        // The rate is taken from faceoffs won plus lost against ice time: 40 in 600 minutes makes
        // 4 per 60.
        p.Stats[0].IceSeconds = c.minutes * 60;
        // An odd total gives its spare faceoff to the losses, so 5 becomes 2 won and 3 lost and
        // the sum stays that of the case.
        p.Stats[0].FaceoffsWon = static_cast<std::int16_t>(c.faceoffs / 2);
        p.Stats[0].FaceoffsLost = static_cast<std::int16_t>(c.faceoffs - c.faceoffs / 2);
        tools::ApplyFaceoffRule(p);
        EXPECT_EQ((std::array<int, 3>{p.PlaysLeftWing, p.PlaysCenter, p.PlaysRightWing}),
                  (std::array<int, 3>{c.lwAfter, c.cAfter, c.rwAfter}))
            << c.what;
    }
}

}  // namespace

}  // namespace season_import_test
