/*
 * Checks the CSV imports that fill player records with ice time, penalties, fights, sweater
 * numbers, sizes and the days a player was active for his team. The usual path is to build
 * players, save them to the temporary league, write a CSV, run one import and read the player file
 * back. Some files lie in the Statistics folder and others in the league folder, and matching
 * differs by import: some want the exact name, others accept a near name if the player's numbers
 * fit. Several tests compare the file's bytes to show that a failed import wrote nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/records/PlayerFile.h"
#include "tests/support/SeasonMonths.h"
#include "tests/tools/dev/DevFixture.h"
#include "tools/dev/PlayerImports.h"

namespace {

using pelvane::test::AddPlayer;
using pelvane::test::DevLeague;

struct PlayerImportsTest : ::testing::Test {
    // Team 1 is MON and team 2 is TOR. The CSV rows also use MTL, which the imports take as team
    // 1.
    DevLeague fx{{"MON", "TOR"}};
    core::LeaguePlayers players;
    // The table handed to the import through target(). It starts empty, so its size after a run
    // shows whether the import filled it.
    core::LeaguePlayers memory;
    tools::ScriptedPrompter prompter;

    tools::ImportTarget target() {
        tools::ImportTarget t{fx.league, fx.folders, fx.teams, &memory, {}};
        t.SeasonMonths = pelvane::test::SeasonMonthNames();
        return t;
    }
    // Imports work on the saved file, so changes to players have no effect until this is called.
    // It also overwrites what an earlier import stored.
    void save() { core::saveLeaguePlayers(fx.league, players); }
    core::LeaguePlayers file() const { return core::readLeaguePlayers(fx.league); }
};

// 1234 x 60 + 56 = 74096. Without a colon the whole text is minutes: 15 x 60 = 900.
TEST(MinutesColonSeconds, MinutesAndTwoDigitsOfSeconds) {
    EXPECT_EQ(tools::MinutesColonSeconds("1234:56"), 74096);
    EXPECT_EQ(tools::MinutesColonSeconds("0:07"), 7);
    EXPECT_EQ(tools::MinutesColonSeconds("15"), 900);
}

TEST(SeasonMonthLastDay, SeasonMonthsFromSeptember) {
    // February has 28 days whatever the year, and month 0 gives 30.
    const int days[] = {30, 30, 31, 30, 31, 31, 28, 31, 30, 31, 30, 31, 31};  // [0] none, then Sep..Aug
    for (int m = 0; m <= 12; ++m) EXPECT_EQ(tools::SeasonMonthLastDay(m), days[m]) << m;
}

TEST_F(PlayerImportsTest, ProfileFindsEachRosteredPlayerOrNothingIsWritten) {
    // The reference points into players, and growing the table may move its records. So a is
    // filled completely before the next AddPlayer call.
    auto& a = AddPlayer(players, 1, "Carl", "Dorn");
    a.BodyWeight = 190;
    a.Age = 27;
    a.Stats[0].GamesPlayed = 80;
    a.Stats[0].PlusMinus = -3;
    a.Stats[0].PenaltyMinutes = 12;
    auto& b = AddPlayer(players, 2, "Eli", "Fenn");
    save();
    // 23 commas make 24 empty fields, as many as row() writes.
    const std::string header(23, ',');
    // Weight, age, games, plus-minus and penalty minutes form the profile that backs up a
    // shortened first name. The ice time is field 18, counting from 0.
    auto row = [](const std::string& team, const std::string& name, int w, int age, int gp, int pm, int pim,
                  const std::string& toi) {
        return team + "," + name + ",x,x," + std::to_string(w) + "," + std::to_string(age) + "," +
               std::to_string(gp) + ",x,x,x," + std::to_string(pm) + "," + std::to_string(pim) +
               ",x,x,x,x,x,x," + toi + ",x,x,x,x,x\n";
    };
    // Dorn has a matching row but Fenn has none, and one rostered player without a row is enough
    // to stop the import. Dorn's time must not reach the file either.
    fx.writeStats("HK2024Skaters.csv", header + "\n" + row("MTL", "Ca Dorn", 190, 27, 80, -3, 12, "1234:56"));
    const auto before = fx.bytesOf("HKPLAYER");
    EXPECT_FALSE(tools::CorrectSkaterAndGoalieTimeOnIce(target(), prompter).Written);
    EXPECT_EQ(prompter.messages.back(), "City2: Eli Fenn Not Found!");
    EXPECT_EQ(fx.bytesOf("HKPLAYER"), before);
    EXPECT_EQ(prompter.waitDepth, 0);

    // Fenn's row repeats the defaults of his record, so it takes the weight from b. The third row
    // repeats Dorn's profile with 1:00, and the time of his first row must still stand.
    fx.writeStats("HK2024Skaters.csv", header + "\n" + row("MTL", "Ca Dorn", 190, 27, 80, -3, 12, "1234:56") +
                                           row("TOR", "El Fenn", b.BodyWeight, 0, 0, 0, 0, "10:00") +
                                           row("mtl", "Ca Dorn", 190, 27, 80, -3, 12, "1:00"));
    EXPECT_TRUE(tools::CorrectSkaterAndGoalieTimeOnIce(target(), prompter).Written);
    EXPECT_EQ(file()[1].Stats[0].IceSeconds, 74096);
    EXPECT_EQ(file()[2].Stats[0].IceSeconds, 600);
    EXPECT_EQ(memory.size(), 3u);  // the table in memory follows the file
}

TEST_F(PlayerImportsTest, LeagueFolderIceTimeGoesByExactNameAndTeamAndCountsEveryRow) {
    AddPlayer(players, 1, "Zoë", "O'Brien, Jr");
    AddPlayer(players, 2, "Carl", "Dorn").Stats[0].IceSeconds = 5;
    AddPlayer(players, 999, "Carl", "Dorn");  // a free agent has no team to match
    save();
    // The name is quoted because it holds a comma of its own. The 17 commas after it put the
    // minutes in field 18, counting from 0.
    auto row = [](const std::string& team, const std::string& name, const std::string& minutes) {
        return team + ",\"" + name + "\"" + std::string(17, ',') + minutes + ",x\n";
    };
    const std::string name = "Zoë O'Brien, Jr";
    // Carl Dorn of TOR has one row with his team but small letters and one with his exact name but
    // the wrong team. Neither may change his 5 seconds.
    fx.writeLeagueFile("HK2024Skaters.csv", row("Tm", "Player", "TOI") + row("mon", name, "100.25") +
                                                row("MON", name, "1234.5") + row("TOR", "carl dorn", "50") +
                                                row("MON", "Carl Dorn", "60"));
    const tools::ToolOutcome out = tools::ImportSkaterTimeOnIce(target(), prompter);
    EXPECT_TRUE(out.Written);
    EXPECT_EQ(prompter.messages, std::vector<std::string>{" 5"});  // the header row counts
    const auto f = file();
    EXPECT_EQ(f[1].Stats[0].IceSeconds, 74070);  // the later row wins; 74070 is 1234.5 minutes
    EXPECT_EQ(f[2].Stats[0].IceSeconds, 5);      // names match with their letter case
    EXPECT_EQ(f[3].Stats[0].IceSeconds, 0);
}

// S in the notes below is the penalty time a row adds up to: 2 for a minor, 5 for a major and 10
// for a misconduct. A looser name match is accepted only if S lies within ten minutes of the
// player's own total.
TEST_F(PlayerImportsTest, PenaltyBreakdownPassesAndTheGoalieEstimate) {
    AddPlayer(players, 1, "Carl", "Dorn").Stats[0].PenaltyMinutes = 20;        // exact name
    AddPlayer(players, 1, "Jonas", "Lindqvist").Stats[0].PenaltyMinutes = 20;  // pass 4, plausible row
    AddPlayer(players, 2, "Jonas", "Lindqvist").Stats[0].PenaltyMinutes = 20;  // pass 4 row implausible
    auto& goalie = AddPlayer(players, 2, "Ivo", "Jansen");
    goalie.PlaysGoal = 1;
    goalie.Stats[0].PenaltyMinutes = 7;
    AddPlayer(players, 2, "Kip", "Lund").Stats[0].PenaltyMinutes = 12;  // no row at all
    // Pass 2 with a misconduct alone: S = 10, at the bound; listed nowhere, as his misconduct is a breakdown.
    AddPlayer(players, 1, "Kai", "Strand").Stats[0].PenaltyMinutes = 20;
    save();
    // Dorn's MTL row gives 5 x 2 + 2 x 5 = 20, his exact total. The misspelt Lindkvist rows must
    // find Lindqvist, but 3 x 2 + 5 = 11 is near enough to 20 and 2 is not.
    fx.writeStats("HK2024Penalties.csv",
                  "Name,Tm,Min,Maj,Mis,GM,Match\n"
                  "Carl Dorn,TOT,9,9,9,9,9\n"  // a total row is passed over, wherever it stands
                  "Carl Dorn,MTL,5,2,0,0,0\n"
                  "K. Strand,MON,0,0,1,0,0\n"
                  "Jonas Lindkvist,MON,3,1,0,0,0\n"
                  "Jonas Lindkvist,TOR,1,0,0,0,0\n");
    const auto out = tools::ImportPenaltyStats(target(), prompter);
    ASSERT_TRUE(out.Written);
    const auto f = file();
    // The marker reads 99 once a breakdown is stored and stays 0 for a player who got none.
    EXPECT_EQ((std::array<int, 3>{f[1].RealMinors, f[1].RealMajors, f[1].RealPenaltyMarker}),
              (std::array<int, 3>{5, 2, 99}));
    EXPECT_EQ((std::array<int, 2>{f[2].RealMinors, f[2].RealMajors}), (std::array<int, 2>{3, 1}));  // S = 11
    EXPECT_EQ(f[3].RealPenaltyMarker, 0);  // S = 2, more than 10 from 20
    EXPECT_EQ((std::array<int, 3>{f[6].RealMinors, f[6].RealMisconducts, f[6].RealPenaltyMarker}),
              (std::array<int, 3>{0, 1, 99}));
    // The goalie has no row, so his minors are estimated as half his penalty minutes: 7 / 2 = 3.5,
    // rounded to the even 4. That counts as a breakdown, so he is not in the report.
    EXPECT_EQ((std::array<int, 2>{f[4].RealMinors, f[4].RealPenaltyMarker}),
              (std::array<int, 2>{4, 99}));  // 3.5
    // Two of the five lines name players; the other three stand before them. Lindqvist of TOR is
    // listed although a row bears his name, because that row was refused.
    ASSERT_EQ(out.ReportLines.size(), 5u);
    EXPECT_EQ(out.ReportLines[0], "Guys Missing Penalty Breakdowns");
    EXPECT_EQ(out.ReportLines[3], "City2                 Jonas Lindqvist  PIM: 20");
    EXPECT_EQ(out.ReportLines[4], "City2                 Kip Lund  PIM: 12");
    EXPECT_EQ(prompter.messages.back(), "DONE");
}

TEST_F(PlayerImportsTest, ARowNotMatchedByItsFullNameMustLieWithinTenMinutes) {
    // Both rows name their player by initial and last name and count S = 10: ten minutes from
    // 20 is near enough, eleven from 21 is not. A row whose team reads four characters or more
    // is passed over, never an unknown team.
    AddPlayer(players, 1, "Kai", "Strand").Stats[0].PenaltyMinutes = 20;
    AddPlayer(players, 1, "Ole", "Berg").Stats[0].PenaltyMinutes = 21;
    save();
    // Berg's MONTREAL row has his exact name and adds up to 25, only 4 from his 21. His marker can
    // stay 0 only if that row was passed over.
    fx.writeStats("HK2024Penalties.csv",
                  "Name,Tm,Min,Maj,Mis,GM,Match\n"
                  "Ole Berg,MONTREAL,0,5,0,0,0\n"
                  "K. Strand,MON,0,0,1,0,0\n"
                  "O. Berg,MON,0,0,1,0,0\n");
    ASSERT_TRUE(tools::ImportPenaltyStats(target(), prompter).Written);
    const auto f = file();
    EXPECT_EQ(f[1].RealPenaltyMarker, 99);
    EXPECT_EQ(f[2].RealPenaltyMarker, 0);
}

TEST_F(PlayerImportsTest, ATotalRowReadInSmallLettersNamesItsPlayerOnAnyTeam) {
    // Only "TOT" exactly is passed over; "tot" is a total all the same and fits every team. A
    // skater whose breakdown holds majors alone has one, so he is not listed as missing.
    AddPlayer(players, 1, "Ole", "Berg").Stats[0].PenaltyMinutes = 10;
    AddPlayer(players, 2, "Kip", "Lund").Stats[0].PenaltyMinutes = 5;
    save();
    // Neither row leaves a gap: 5 x 2 equals Berg's 10 minutes, and one major equals Lund's 5.
    fx.writeStats("HK2024Penalties.csv", "a,b,c,d,e,f,g\nOle Berg,tot,5,0,0,0,0\nKip Lund,TOR,0,1,0,0,0\n");
    const auto out = tools::ImportPenaltyStats(target(), prompter);
    ASSERT_TRUE(out.Written);
    const auto f = file();
    EXPECT_EQ((std::array<int, 2>{f[1].RealMinors, f[1].RealPenaltyMarker}), (std::array<int, 2>{5, 99}));
    EXPECT_EQ(f[2].RealMajors, 1);
    // Three lines are what the report holds when no player is missing.
    EXPECT_EQ(out.ReportLines.size(), 3u);
}

// A row that can be used stands before the unknown BOS in both files, so the unchanged bytes show
// that no part of an import was stored before the stop.
TEST_F(PlayerImportsTest, AnUnknownTeamStopsTheImportsBeforeAnythingIsWritten) {
    AddPlayer(players, 1, "Carl", "Dorn");
    save();
    const auto before = fx.bytesOf("HKPLAYER");
    fx.writeStats("HK2024Penalties.csv", "a,b,c,d,e,f,g\nCarl Dorn,MON,1,0,0,0,0\nEli Fenn,BOS,1,0,0,0,0\n");
    EXPECT_FALSE(tools::ImportPenaltyStats(target(), prompter).Written);
    // The bad row is the third line of the text but is reported as 2, so the header is not
    // counted.
    EXPECT_EQ(prompter.messages.back(), "Bad Import TempAbbrev$ CSV Line: 2  Eli Fenn BOS");
    // Fight rows begin with the team, while penalty rows begin with the name.
    fx.writeStats("HK2024Fights.csv", "a,b,c\nMON,Carl Dorn,1\nBOS,Eli Fenn,2\n");
    EXPECT_FALSE(tools::ImportFightStats(target(), prompter).Written);
    EXPECT_EQ(prompter.messages.back(), "Missing Team(Fights): BOS");
    EXPECT_EQ(fx.bytesOf("HKPLAYER"), before);
}

TEST_F(PlayerImportsTest, FightsSetCountsAndLowerAGoaliesMinorsOnEveryRun) {
    // His 4 minors are what the penalty import estimates from 7 minutes. Each fight takes 2.5 off
    // them, the five minutes of a major counted in minors.
    auto& goalie = AddPlayer(players, 1, "Ivo", "Jansen");
    goalie.PlaysGoal = 1;
    goalie.Stats[0].PenaltyMinutes = 7;
    goalie.RealMinors = 4;
    AddPlayer(players, 2, "Carl", "Dorn").Stats[0].PenaltyMinutes = 40;
    AddPlayer(players, 2, "Eli", "Fenn").Stats[0].PenaltyMinutes = 4;
    auto& brawler = AddPlayer(players, 1, "Gus", "Holm");
    brawler.Stats[0].PenaltyMinutes = 60;
    brawler.RealMinors = 9;
    save();
    // Dorn is found by his initial. Elias is not taken for Eli, as his 4 minutes are one too few,
    // so that row goes to the report. LONGTEAM is reported too and does not stop the import,
    // unlike BOS above.
    fx.writeStats("HK2024Fights.csv",
                  "Tm,Player,F\nMTL,Ivo Jansen,1\nTOR,C. Dorn,3\nTOR,Elias Fenn,2\n"
                  "MON,Gus Holm,4\nLONGTEAM,Nobody,1\nMON,Ivo Jansen,9\n");
    // Fight counts are set, so they come out the same twice. The goalie's minors are lowered from
    // the stored value, so the second run starts from 2 and 2 - 2.5 ends at 0.
    for (int run = 1; run <= 2; ++run) {
        const auto out = tools::ImportFightStats(target(), prompter);
        ASSERT_TRUE(out.Written);
        const auto f = file();
        EXPECT_EQ(f[1].RealFights, 1);  // the first row wins; the second row finds him taken
        // 4 - 2.5 = 1.5, to the even 2; a second run lowers that again, to no less than 0.
        EXPECT_EQ(f[1].RealMinors, run == 1 ? 2 : 0) << "run " << run;
        EXPECT_EQ(f[2].RealFights, 3);  // pass 2: initial and last name, 40 minutes
        EXPECT_EQ(f[3].RealFights, 0);  // pass 3 wants 5 minutes
        EXPECT_EQ(f[4].RealFights, 4);
        EXPECT_EQ(f[4].RealMinors, 9);  // a skater's penalties are never touched
        ASSERT_EQ(out.ReportLines.size(), 5u);
        EXPECT_EQ(out.ReportLines[2], "TOR Elias Fenn  2");
        EXPECT_EQ(out.ReportLines[3], "LONGTEAM Nobody  1");
        EXPECT_EQ(prompter.messages.back(), "DONE FIGHTS!");
    }
    // 10 stored minors (what the penalty import estimates for 20 minutes): 3 fights leave 2.5, to
    // the even 2, whatever his minutes; a big fighter's minors never go below 0.
    players[1].RealMinors = 10;
    // This puts back the records as they were before the two runs, with the goalie's 10 minors.
    save();
    fx.writeStats("HK2024Fights.csv", "Tm,Player,F\nMON,Ivo Jansen,3\n");
    ASSERT_TRUE(tools::ImportFightStats(target(), prompter).Written);
    EXPECT_EQ(file()[1].RealMinors, 2);
    // Nothing is saved in between, so this import starts from the 2 just stored, and five fights
    // would take 12.5.
    fx.writeStats("HK2024Fights.csv", "Tm,Player,F\nMON,Ivo Jansen,5\n");
    ASSERT_TRUE(tools::ImportFightStats(target(), prompter).Written);
    EXPECT_EQ(file()[1].RealMinors, 0);
}

TEST_F(PlayerImportsTest, SweaterNumbersAreTwoCharactersAndFreeAgentsMatchByName) {
    AddPlayer(players, 1, "Carl", "Dorn");
    AddPlayer(players, 999, "Eli", "Fenn");
    AddPlayer(players, 2, "Gus", "Holm");
    save();
    // This file has no header: its first line is already Dorn's row. XYZ is no team of the league,
    // and Fenn's row with it counts all the same because a free agent is matched by name alone.
    fx.writeStats("HK2024SweaterNumbers.csv",
                  "Carl,Dorn,mtl,7\nEli,Fenn,TOR,100\nEli,Fenn,XYZ,44\n"
                  "Gus,Holm,MON,12\n");
    ASSERT_TRUE(tools::ImportSweaterNumbers(target(), prompter).Written);
    const auto f = file();
    // Stored left-aligned and blank-filled: the digit 7 and a blank.
    EXPECT_EQ(std::string(f[1].raw.begin() + 69, f[1].raw.begin() + 71), "7 ");
    // The marker reads 22 where a number was stored. Holm keeps 0 because his row names MON and he
    // plays for TOR.
    EXPECT_EQ(f[1].UniformMarker, 22);
    EXPECT_EQ(f[2].UniformNumber, "44");  // the last row with his name, whatever its team
    EXPECT_EQ(f[3].UniformMarker, 0);     // a rostered player only from his own team's rows
    // The message counts 4 although two records took a number.
    EXPECT_EQ(prompter.messages.back(), "Done! UniformCt: 4");
    fx.writeStats("HK2024SweaterNumbers.csv", "Eli,Fenn,TOR,100\n");
    ASSERT_TRUE(tools::ImportSweaterNumbers(target(), prompter).Written);
    // A number of three digits is cut to its first two characters.
    EXPECT_EQ(file()[2].UniformNumber, "10");
}

TEST_F(PlayerImportsTest, HeightAndWeightByExactName) {
    AddPlayer(players, 1, "Carl", "Dorn");
    AddPlayer(players, 2, "Eli", "Fenn");
    // The starting 5 feet shows that the row really replaced the old height.
    AddPlayer(players, 2, "Gus", "Holm").HeightFeet = 5;
    save();
    // Feet and inches are read from both sides of the dash. A height such as 6' has no inches, and
    // they become 0.
    fx.writeLeagueFile("HK2024Height.csv",
                       "Tm,Name,Ht,Wt\nMON,Carl Dorn,6-1,200\nTOR,Eli Fenn,5-11,180\n"
                       "TOR,Gus Holm,6',190\nTOR,GUS HOLM,7-0,300\n");
    ASSERT_TRUE(tools::ImportHeightWeight(target(), prompter).Written);
    const auto f = file();
    EXPECT_EQ((std::array<int, 3>{f[1].HeightFeet, f[1].HeightInches, f[1].BodyWeight}),
              (std::array<int, 3>{6, 1, 200}));
    EXPECT_EQ((std::array<int, 3>{f[2].HeightFeet, f[2].HeightInches, f[2].BodyWeight}),
              (std::array<int, 3>{5, 11, 180}));
    EXPECT_EQ((std::array<int, 3>{f[3].HeightFeet, f[3].HeightInches, f[3].BodyWeight}),
              (std::array<int, 3>{6, 0, 190}));  // the upper-case row is not his
}

TEST_F(PlayerImportsTest, TimeOnIceTotalsForRosteredSkaters) {
    AddPlayer(players, 1, "Carl", "Dorn");
    AddPlayer(players, 1, "Ivo", "Jansen").Stats[0].IceSeconds = 5;
    // Roster place 1 of team 1 holds player 1. The change stays in memory, which is enough because
    // target() hands over these teams.
    fx.teams[1].RosterPlayer(1) = 1;
    fx.teams[1].RosterPlayer(2) = 2;
    save();
    const std::string tail = ",x,x,x,x,x,x,x,x,x,x,x\n";
    // The third field is the position, the fourth the total minutes and the sixth the short-handed
    // minutes. The second row has no team and must do no harm.
    fx.writeLeagueFile("HK2024Toi.csv", "MON,Carl Dorn,C,1000,x,50" + tail + ",a,b,c,d,e" + tail +
                                            "MON,Carl Dorn,C,1020.5,x,60" + tail + "MON,Ivo Jansen,G,1,x,1" +
                                            tail);
    ASSERT_TRUE(tools::ImportTimeOnIceTotals(target(), prompter).Written);
    const auto f = file();
    // 1020.5 x 60 = 61230, and 60 short-handed minutes are 3600 seconds.
    EXPECT_EQ(f[1].Stats[0].IceSeconds, 61230);  // the later row stands
    EXPECT_EQ(f[1].Stats[0].ShortHandedSeconds, 3600);
    EXPECT_EQ(f[2].Stats[0].IceSeconds, 5);  // a goalie's row carries no times
    // The 3 is not the number of skaters who got times, as Dorn alone did.
    EXPECT_EQ(prompter.messages.back(), "Import Complete,  3 Players!");
}

TEST_F(PlayerImportsTest, TimeOnIceTotalsWantTheRowsTeamAndThePlayersOwnRoster) {
    // Fenn has moved to TOR but still fills a MON roster place: no MON row reaches him there.
    AddPlayer(players, 1, "Carl", "Dorn");
    AddPlayer(players, 2, "Eli", "Fenn");
    fx.teams[1].RosterPlayer(1) = 1;
    fx.teams[1].RosterPlayer(2) = 2;
    save();
    const std::string tail = ",x,x,x,x,x,x,x,x,x,x,x\n";
    // Dorn is on the MON roster but his row says TOR; Fenn's row says MON but his own record says
    // TOR. A time is stored only if the row, the roster and the record agree.
    fx.writeLeagueFile("HK2024Toi.csv", "TOR,Carl Dorn,C,100,x,10" + tail + "MON,Eli Fenn,C,200,x,20" + tail);
    // The import still counts as written when no row fits a player.
    ASSERT_TRUE(tools::ImportTimeOnIceTotals(target(), prompter).Written);
    const auto f = file();
    EXPECT_EQ((std::array<int, 2>{f[1].Stats[0].IceSeconds, f[2].Stats[0].IceSeconds}),
              (std::array<int, 2>{0, 0}));
}

// A move on a given day ends the old team's record on the day before and starts the new team's
// record on that day. Months count from September as 1, so October is 2 and January is 5.
TEST_F(PlayerImportsTest, TransactionsBoundEachRecordsDaysWithItsTeam) {
    AddPlayer(players, 1, "Carl", "Dorn");
    AddPlayer(players, 2, "Carl", "Dorn");
    AddPlayer(players, 1, "Eli", "Fenn");
    AddPlayer(players, 2, "Gus", "Holm");
    AddPlayer(players, 2, "Kip", "Lund");
    save();
    // The rows are not in order of date. The text after TOR in Dorn's row is ignored, and BOS,
    // which is no team here, does not stop this import.
    fx.writeStats("HK2024Transactions.csv",
                  "Date,Player,To,From\n"
                  "9-Jan,Kip Lund,TOR,MON\n"
                  "1-Nov,Carl Dorn,TOR Toronto,MON\n"
                  "15-Oct,Eli Fenn,BOS,MON\n"
                  "1-Mar,Gus Holm,MON,TOR\n"
                  "10-Dec,Eli Fenn,MON,BOS\n");  // a two-digit day: the month letters start one later
    ASSERT_TRUE(tools::ImportTransactions(target(), prompter).Written);
    const auto f = file();
    // 1-Nov minus one day is 31 October, so the end falls back into the month before.
    EXPECT_EQ((std::array<int, 2>{f[1].ActiveEndMonth, f[1].ActiveEndDay}), (std::array<int, 2>{2, 31}));
    EXPECT_EQ((std::array<int, 2>{f[2].ActiveStartMonth, f[2].ActiveStartDay}), (std::array<int, 2>{3, 1}));
    // A record that was only joined keeps end month 0, which means no end was set.
    EXPECT_EQ(f[2].ActiveEndMonth, 0);
    // Fenn left on 15-Oct and came back on 10-Dec, and his one MON record holds both: an end on 14
    // October and a later start on 10 December.
    EXPECT_EQ((std::array<int, 2>{f[3].ActiveEndMonth, f[3].ActiveEndDay}), (std::array<int, 2>{2, 14}));
    EXPECT_EQ((std::array<int, 2>{f[3].ActiveStartMonth, f[3].ActiveStartDay}), (std::array<int, 2>{4, 10}));
    // The day before 1-Mar is 28 February, month 6.
    EXPECT_EQ((std::array<int, 2>{f[4].ActiveEndMonth, f[4].ActiveEndDay}), (std::array<int, 2>{6, 28}));
    EXPECT_EQ((std::array<int, 2>{f[5].ActiveStartMonth, f[5].ActiveStartDay}), (std::array<int, 2>{5, 9}));
    EXPECT_EQ(prompter.messages.front(), " 5");
    EXPECT_EQ(prompter.messages.back(), "Done!");
}

TEST_F(PlayerImportsTest, ATransactionsTeamIsTheLastWhoseWholeAbbreviationBeginsTheField) {
    // The blank at the end is not part of the match, or the field TO would name no team.
    fx.teams[1].Abbreviation = "TO ";  // "TOR" begins with it, and with team 2's "TOR" too
    AddPlayer(players, 1, "Carl", "Dorn");
    AddPlayer(players, 2, "Carl", "Dorn");
    save();
    // "TO" is shorter than team 2's abbreviation, so it names team 1 alone.
    fx.writeStats("HK2024Transactions.csv", "Date,Player,To,From\n1-Nov,Carl Dorn,TOR,TO\n");
    ASSERT_TRUE(tools::ImportTransactions(target(), prompter).Written);
    const auto f = file();
    // The start stays 0 here: TOR in the To column also begins with team 1's TO, and taking the
    // first fitting team would have put the start on this record.
    EXPECT_EQ((std::array<int, 4>{f[1].ActiveStartMonth, f[1].ActiveStartDay, f[1].ActiveEndMonth,
                                  f[1].ActiveEndDay}),
              (std::array<int, 4>{0, 0, 2, 31}));
    EXPECT_EQ((std::array<int, 4>{f[2].ActiveStartMonth, f[2].ActiveStartDay, f[2].ActiveEndMonth,
                                  f[2].ActiveEndDay}),
              (std::array<int, 4>{3, 1, 0, 0}));
}

TEST_F(PlayerImportsTest, AMissingFileIsNamedAndNothingIsWritten) {
    AddPlayer(players, 1, "Carl", "Dorn");
    save();
    const auto before = fx.bytesOf("HKPLAYER");
    // The fixture makes the Statistics folder but no file in it, so the import fails on opening
    // the CSV.
    EXPECT_FALSE(tools::ImportTransactions(target(), prompter).Written);
    // The message is searched for the file name, as the rest of its wording is not fixed here.
    EXPECT_NE(prompter.messages.back().find("HK2024Transactions.csv"), std::string::npos);
    EXPECT_EQ(fx.bytesOf("HKPLAYER"), before);
}

}  // namespace
