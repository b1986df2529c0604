/*
 * Exercises the league-wide tools: player values and scaling to 82 games, the import of team
 * records and shots, the clearing of real records, and default ratings for every team. Teams set
 * up in memory have to be saved before a reload, which builds a new context, so era figures are
 * set after the last reload before a tool runs. Refused runs are checked by comparing whole files
 * byte for byte, and completed ones by reading the files back. The default ratings have no fixed
 * expected numbers: the ratings window, run on a second copy of the sample league, supplies them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/records/PlayerFile.h"
#include "core/records/TeamFiles.h"
#include "core/teamload/TeamLoad.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "settings/ui/DefaultRatingsWindow.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/SampleLeagueCopy.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/dev/TeamToolFixture.h"
#include "tools/dev/TeamTools.h"

namespace {

namespace fs = std::filesystem;
using core::PlayerRecord;
using core::StatBlockRecord;
using pelvane::test::TeamToolLeague;

// ---------------------------------------------------------------- base 82 games

TEST(Base82Value, ProductionShareCurveAndFloors) {
    // The era table is changed row by row below. A goalie's games share divides by 0.8 of the
    // year's games, here 70 x 0.8 = 56, and the goalie rating counts 1.4 times, so 100 gives 140.
    core::EraTable era = pelvane::test::FixtureEraTable();
    // A goalie rated 100 who played 32 of 70 games: 140 x 32 / 56 = 80, plus 20 gives 100,
    // and 100 x (100 / 160)^2 x 65 = 2539.06.
    era.forYear(1990).ProGames = 70;
    PlayerRecord goalie;
    goalie.PlaysGoal = 1;
    goalie.GoalieRating = 100;
    goalie.BaseYear = 1990;
    goalie.Stats[0].GamesPlayed = 32;
    EXPECT_EQ(tools::Base82PlayerValue(goalie, era), 2539);

    // Above 160 the value grows at half the rate before the curve: 140 + 20 = 160 gives 10400,
    // 200 + 20 = 220 becomes 190 and 190 x (190/160)^2 x 65 = 17416.
    goalie.BaseYear = 0;  // no games share outside the era's years
    goalie.GoalieRating = 100;
    EXPECT_EQ(tools::Base82PlayerValue(goalie, era), 10400);
    goalie.GoalieRating = 200;  // 280 + 20 = 300 -> 230; 230 x (230/160)^2 x 65 = 30892.8
    EXPECT_EQ(tools::Base82PlayerValue(goalie, era), 30892);

    // A skater scoring at the era's rate: 2.7 goals per game makes the scale 1. 30 goals and 40
    // assists in 1200 minutes (+0.1): G60 = 1.49988, A60 = 1.99983; production 99.49 ...
    era.forYear(2010).ProGoalsPerGame = 2.7;
    // With BaseYear 0 no games share applies, but the scoring rate still comes from the 2010 row,
    // which is why that row is the one changed here.
    PlayerRecord skater;
    skater.BaseYear = 0;
    skater.DefenseRating = 50;  // 45
    skater.Stats[0].GamesPlayed = 80;
    skater.Stats[0].Goals = 30;
    skater.Stats[0].Assists = 40;
    // Ice time is held in seconds. The 0.1 minute added before dividing gives 30 x 60 / 1200.1 =
    // 1.49988 goals per 60 minutes.
    skater.Stats[0].IceSeconds = 1200 * 60;
    // v = 45 + 44.0 + 55.5 + 20 = 164.49 -> 162.25; x (162.25/160)^2 x 65 = 10844.1
    EXPECT_EQ(tools::Base82PlayerValue(skater, era), 10844);
    // Twice the era's scoring halves the production term.
    era.forYear(2010).ProGoalsPerGame = 5.4;  // v = 45 + 49.745 + 20 = 114.745 -> 3836.0
    EXPECT_EQ(tools::Base82PlayerValue(skater, era), 3836);

    // Floors by games played, on a skater worth almost nothing (no era scoring: 20 -> 20).
    era.forYear(2010).ProGoalsPerGame = 0;
    // Both sides of each band edge are covered: more than 40 games gives at least 400, 36 to 40
    // gives 350, 31 to 35 gives 300, and 30 or fewer gives 250.
    const struct {
        int games;
        int value;
    } floors[] = {{45, 400}, {41, 400}, {40, 350}, {36, 350}, {35, 300}, {31, 300}, {30, 250}, {0, 250}};
    for (const auto& f : floors) {
        skater.Stats[0].GamesPlayed = static_cast<std::uint8_t>(f.games);
        EXPECT_EQ(tools::Base82PlayerValue(skater, era), f.value) << f.games << " games";
    }
}

TEST(Base82Value, GamesShareIsClampedAndUsesTheEraOfThePlayersYear) {
    core::EraTable era = pelvane::test::FixtureEraTable();
    era.forYear(1990).ProGames = 50;  // a skater's share divides by 45
    // PlaysGoal is not set, so the skater's divisor applies, 50 x 0.9 = 45, while the goalie
    // rating still supplies the 140.
    PlayerRecord p;
    p.GoalieRating = 100;  // 140 before the share (no era scoring below)
    p.BaseYear = 1990;
    era.forYear(2010).ProGoalsPerGame = 0;
    era.forYear(1990).ProGoalsPerGame = 0;
    // The share is games / 45, kept between 0.1 and 1: 90 games would give 2 and become 1, 18 give
    // 0.4, and 0 games still count as 0.1.
    const struct {
        int games;
        double share;
    } cases[] = {{90, 1.0}, {45, 1.0}, {18, 0.4}, {0, 0.1}};
    for (const auto& c : cases) {
        p.Stats[0].GamesPlayed = static_cast<std::uint8_t>(c.games);
        const double v = 140 * c.share + 20;
        // For 18 games v = 140 x 0.4 + 20 = 76, and 76 x (76/160)^2 x 65 = 1114.6, cut to 1114.
        // For 0 games v = 34 gives only 99, so the floor of 250 holds. The slower growth above 160
        // can be left out because v never passes 160 here, and the two middle floors because no
        // case has 31 to 40 games.
        const double expected =
            std::max(std::floor(v * (v / 160) * (v / 160) * 65), c.games > 40 ? 400.0 : 250.0);
        EXPECT_EQ(tools::Base82PlayerValue(p, era), static_cast<std::int32_t>(expected)) << c.games;
    }
}

// A league prepared so that each source of a player's scale occurs: his team's real games, an
// inactive team's games, the era's games for a free agent, and a base year that has none. The
// tests start from files and memory that agree, apart from the era table, which is changed only in
// memory.
struct Base82Test : ::testing::Test {
    TeamToolLeague l{2, 20, 1};
    Base82Test() {
        // 42 + 30 + 8 = 80 real games, so team 1 scales by 82 / 80 = 1.025.
        l.setReal(1, 42, 30, 8, 0);
        l.setReal(2, 10, 10, 10, 0);  // each count scaled rounds down: wins take what is left
        l.setReal(3, 20, 20, 0, 0);   // inactive: its players go by its 40 games, its record stays
        l.saveTeams();
        core::LeaguePlayers players = core::readLeaguePlayers(l.fx.folder);
        StatBlockRecord& a = players[1].Stats[0];
        // Cleared first so that the scaled line depends only on the values set below.
        a = StatBlockRecord{};
        a.GamesPlayed = 80;
        a.Goals = 40;
        a.PenaltyMinutes = 100;
        a.PlusMinus = -10;
        a.IceSeconds = 100000;
        players[1].RealFights = 4;
        players[1].RealMinors = 250;  // 256.25 does not fit a byte
        players[2].Stats[0].GamesPlayed = 81;
        players[21].Stats[0].GamesPlayed = 30;  // all of team 2's 30 games
        players[41].Stats[0].GamesPlayed = 20;  // the free agent, by the era's games
        // Moves the player to the inactive team 3 without touching that team's record.
        players[22].TeamNumber = 3;
        players[22].Stats[0].GamesPlayed = 10;
        players[23].BaseYear = 1905;  // a year without games per team: his share goes by 2009's
        core::saveLeaguePlayers(l.fx.folder, players);
        // The teams and players saved above are loaded here. The era changes must follow, since
        // this call replaces the context that holds the era table.
        l.reload();
        // With 41 games in the era's season the free agent's scale is 82 / 41 = 2, clearly apart
        // from the scales of the teams.
        l.ctx->era.forYear(l.team(1).SeasonYear).ProGames = 41;
        l.ctx->era.forYear(1905).ProGames = 0;
    }
};

TEST_F(Base82Test, ScalesPlayersAndRecordsToEightyTwoGamesOnce) {
    const tools::ToolOutcome out = tools::Base82Games(l.target(), l.prompter);
    ASSERT_TRUE(out.Written);
    EXPECT_EQ(l.prompter.questions, std::vector<std::string>{"Base 82 Tool?"});
    EXPECT_EQ(l.prompter.messages.back(), "DONE 82!");
    // Zero means that no wait state is left open on the prompter once the tool returns.
    EXPECT_EQ(l.prompter.waitDepth, 0);

    l.reload();
    // Losses and ties are rounded first and wins take the rest: 30 x 1.025 + 0.5 = 31.25 gives 31,
    // 8 x 1.025 + 0.5 = 8.7 gives 8, and 82 - 31 - 8 - 0 = 43.
    EXPECT_EQ(l.team(1).RealWins, 43);
    EXPECT_EQ(l.team(1).RealLosses, 31);
    EXPECT_EQ(l.team(1).RealTies, 8);
    EXPECT_EQ(l.team(1).RealOvertimeLosses, 0);
    EXPECT_EQ(l.team(2).RealWins, 28);  // 82 - 27 - 27 - 0
    // 10 x 82 / 30 + 0.5 = 27.83, cut to 27. Rounding wins the same way would add up to only 81
    // games.
    EXPECT_EQ(l.team(2).RealLosses, 27);
    EXPECT_EQ(l.team(2).RealTies, 27);

    const core::LeaguePlayers players = core::readLeaguePlayers(l.fx.folder);
    const StatBlockRecord a = players[1].Stats[0];
    EXPECT_EQ(a.GamesPlayed, 82);      // 80 x 1.025 + 0.5 = 82.5
    EXPECT_EQ(a.Goals, 41);            // 41.5
    EXPECT_EQ(a.PenaltyMinutes, 102);  // 82 / 80 is a shade under 1.025: 102.99999 stays 102
    EXPECT_EQ(a.PlusMinus, -10);       // -10.25 + 0.5 = -9.75, whole part -10
    EXPECT_EQ(a.IceSeconds, 102500);
    EXPECT_EQ(players[1].RealFights, 4);              // 4.6
    EXPECT_EQ(players[1].RealMinors, 255);            // kept within its byte
    EXPECT_EQ(players[2].Stats[0].GamesPlayed, 82);   // 83.5 capped
    EXPECT_EQ(players[21].Stats[0].GamesPlayed, 82);  // 30 x 82 / 30
    EXPECT_EQ(players[41].Stats[0].GamesPlayed, 40);  // 82 / 41 = 2
    EXPECT_EQ(players[22].Stats[0].GamesPlayed, 21);  // 10 x 82 / 40 = 20.5, not 10 x 82 / 41
    // The inactive team's own 20 wins and 20 losses stay as they were, though its player was
    // scaled by them.
    EXPECT_EQ(l.team(3).RealWins + l.team(3).RealLosses, 40);
    EXPECT_EQ(players[23].BaseYear, 2009);  // written into his record
    EXPECT_EQ(players[24].BaseYear, l.team(1).SeasonYear);
    // The salary is worked out from the player after scaling: the record read back, with its 82
    // games, must give the same value.
    EXPECT_EQ(players[1].Salary, tools::Base82PlayerValue(players[1], l.ctx->era));
    // A scaled total of 82 games is above 40, so the highest floor applies.
    EXPECT_GE(players[1].Salary, 400);

    // Every team now has 82 real games: a second run changes nothing.
    const platform::Bytes playerBytes = l.bytes("HKPLAYER");
    const platform::Bytes teamBytes = l.bytes("HKTEAMS");
    // The reload above brought in a fresh era table, so the 41 games are set again. Without them
    // the second run would not meet the same conditions as the first.
    l.ctx->era.forYear(l.team(1).SeasonYear).ProGames = 41;
    // A new prompter keeps the first run's question and messages out of the lists checked below.
    tools::ScriptedPrompter again;
    EXPECT_FALSE(tools::Base82Games(l.target(), again).Written);
    EXPECT_EQ(again.messages, std::vector<std::string>{"Already Done!"});
    // The check for finished work comes before the question, so the user is not asked about a run
    // that has nothing to do.
    EXPECT_TRUE(again.questions.empty());
    EXPECT_EQ(l.bytes("HKPLAYER"), playerBytes);
    EXPECT_EQ(l.bytes("HKTEAMS"), teamBytes);
}

TEST_F(Base82Test, RefusedWithoutGamesToScaleByAndOnNo) {
    // Taken once, ahead of the loop: each refused case must leave both files exactly like this.
    const platform::Bytes playerBytes = l.bytes("HKPLAYER");
    const platform::Bytes teamBytes = l.bytes("HKTEAMS");
    struct Case {
        const char* what;
        bool answer;
        int teamTwoGames;
        int eraGames;
        const char* message;  // "" for none
    } cases[] = {
        {"No", false, 82, 41, ""},
        {"empty real record", true, 0, 41, "Brackwater has no real record: nothing was changed."},
        {"no era games", true, 82, 0,
         "The season 2000 has no games per team in the era table: nothing was changed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Team 2 gets either an empty record or 40 + 40 + 0 + 2 = 82 games. Team 1 still has 80,
        // so team 2 reaching 82 does not make the tool report the work as done.
        l.setReal(2, c.teamTwoGames == 0 ? 0 : 40, c.teamTwoGames == 0 ? 0 : 40, 0,
                  c.teamTwoGames == 0 ? 0 : 2);
        // Set for each case, because the cases share one context and the last one leaves 0 here.
        l.ctx->era.forYear(2000).ProGames = static_cast<std::int16_t>(c.eraGames);
        tools::ScriptedPrompter p;
        p.answers = {c.answer};
        EXPECT_FALSE(tools::Base82Games(l.target(), p).Written);
        // An empty text in the table stands for no message at all, not for a message with empty
        // text.
        EXPECT_EQ(p.messages,
                  c.message[0] ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(p.waitDepth, 0);
        EXPECT_EQ(l.bytes("HKPLAYER"), playerBytes);
        EXPECT_EQ(l.bytes("HKTEAMS"), teamBytes);
    }
    // A replayed season of 82 games or more for team 1 (as held in memory): done, nothing asked.
    l.setReal(2, 10, 10, 10, 0);
    // 40 + 30 + 8 + 4 = 82 games, exactly the limit. The change is not saved, so the tool must be
    // judging by the loaded teams.
    l.team(1).ReplayWins = 40;
    l.team(1).ReplayLosses = 30;
    l.team(1).ReplayTies = 8;
    l.team(1).ReplayOvertimeLosses = 4;
    tools::ScriptedPrompter p;
    EXPECT_FALSE(tools::Base82Games(l.target(), p).Written);
    EXPECT_EQ(p.messages, std::vector<std::string>{"Already Done!"});
    EXPECT_TRUE(p.questions.empty());
    EXPECT_EQ(l.bytes("HKPLAYER"), playerBytes);
}

// ---------------------------------------------------------------- team records and shots

TEST(TeamRecordsImport, RecordsGoalsAndShotsPerGameForEveryTeam) {
    TeamToolLeague l(3, 20, 0);
    // The shots file calls this team "Cal", so the import has to map that spelling to the league's
    // abbreviation. Team 3's city is likewise shorter than the name in the records file, and "cor"
    // checks that letter case does not matter.
    l.team(2).Abbreviation = "CGY";
    l.team(3).City = "New York I";
    l.setReal(1, 1, 1, 5, 1);  // ties are not in the file and stay
    l.saveTeams();
    l.ctx->era.forYear(2000).ProGames = 82;
    // The row for "Elsewhere" belongs to no team of the league and is passed over, as is "XYZ" in
    // the shots file.
    l.writeStats("HK2000TeamRecords.csv",
                 "Team,W,L,OL,PTS,GF,GA\n"
                 "Aldmoor,42,30,10,94,250,231\n"
                 "Elsewhere,1,2,3,4,5,6\n"
                 "Brackwater,40,30,12,92,240,230\n"
                 "New York Islanders,30,40,12,72,200,260\n");
    l.writeStats("HK2000TeamSOG.csv",
                 "Rk,Tm,SOG,OSOG\n"
                 "1,ALD,2583,2460\n"
                 "2,Cal,2500,2501\n"
                 "3,cor,2400,2700\n"
                 "4,XYZ,1,1\n");
    // The files' own club names ("New York Islanders", "Cal") rewritten to the league's.
    const tools::ToolOutcome out = tools::ImportTeamRecordsAndShots(l.target(), l.prompter);
    ASSERT_TRUE(out.Written);
    EXPECT_EQ(l.prompter.messages, (std::vector<std::string>{"UPDATE League ERA Data!", " 4 Teams Done!"}));
    l.reload();
    EXPECT_EQ(l.team(1).RealWins, 42);
    EXPECT_EQ(l.team(1).RealLosses, 30);
    EXPECT_EQ(l.team(1).RealTies, 5);
    // Taken from the OL column. The 1 set at the start is replaced, unlike the ties, for which the
    // file has no column.
    EXPECT_EQ(l.team(1).RealOvertimeLosses, 10);
    EXPECT_EQ(l.team(3).RealWins, 30);
    // Plans are indexed by team number, as Teams is, so entry 1 belongs to Aldmoor.
    const core::GamePlanRecord& plan = l.ctx->league.Plans[1];
    EXPECT_EQ(plan.ShotRateMarker, 133);
    // Entry 0 comes from the SOG column and entry 1 from OSOG, each divided by the era's games and
    // kept to one decimal.
    EXPECT_DOUBLE_EQ(plan.ShotRateTargets[0], 31.5);  // 2583 / 82 = 31.50
    EXPECT_DOUBLE_EQ(plan.ShotRateTargets[1], 30.0);  // 2460 / 82 = 30.0
    EXPECT_EQ(plan.RealGoalsFor, 250);
    EXPECT_EQ(plan.RealGoalsAgainst, 231);
    EXPECT_DOUBLE_EQ(l.ctx->league.Plans[2].ShotRateTargets[1], 30.5);  // 2501 / 82 = 30.50
    EXPECT_EQ(l.ctx->league.Plans[3].RealGoalsAgainst, 260);
    EXPECT_DOUBLE_EQ(l.ctx->league.Plans[3].ShotRateTargets[0], 29.3);  // 2400 / 82 = 29.27, one decimal kept
}

TEST(TeamRecordsImport, ATeamMissingFromEitherFileIsNamedAndNothingChanges) {
    const struct {
        const char* records;
        const char* shots;
        const char* message;
    } cases[] = {
        {"Aldmoor,1,2,3,4,5,6\n", "1,ALD,1,1\n2,BRA,1,1\n", "Brackwater           Not Found - TEAM RECORDS!"},
        {"Aldmoor,1,2,3,4,5,6\nBrackwater,1,2,3,4,5,6\n", "1,ALD,1,1\n",
         "Brackwater           Not Found - TEAM SOG!"},
        // Every team's record is looked for before any team's shots.
        {"Aldmoor,1,2,3,4,5,6\n", "2,BRA,1,1\n", "Brackwater           Not Found - TEAM RECORDS!"},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so a change left by one case cannot hide in the next.
        TeamToolLeague l(2, 20, 0);
        l.ctx->era.forYear(2000).ProGames = 82;
        // The header row holds placeholder letters: columns are taken by position and the first
        // row is not data.
        l.writeStats("HK2000TeamRecords.csv", std::string("a,b,c,d,e,f,g\n") + c.records);
        l.writeStats("HK2000TeamSOG.csv", std::string("a,b,c,d\n") + c.shots);
        const platform::Bytes teams = l.bytes("HKTEAMS");
        const platform::Bytes plans = l.bytes("HKgameplan");
        EXPECT_FALSE(tools::ImportTeamRecordsAndShots(l.target(), l.prompter).Written);
        // The named team is the second message; in the successful import the reminder about the
        // era data is the first. The assertion stops the test before the index below could run
        // past the end.
        ASSERT_EQ(l.prompter.messages.size(), 2u);
        // The city as stored: 20 characters with its trailing blanks.
        EXPECT_EQ(l.prompter.messages[1], c.message);
        EXPECT_EQ(l.bytes("HKTEAMS"), teams);
        EXPECT_EQ(l.bytes("HKgameplan"), plans);
        // Aldmoor has a row with 1 win in each records file. A 0 here shows that a team that was
        // found is not updated, even in memory, when another is absent.
        EXPECT_EQ(l.ctx->league.Teams[1].RealWins, 0);
    }
}

TEST(ClearRealRecords, ZeroesEveryActiveTeamAfterYes) {
    TeamToolLeague l(2, 20, 0);
    l.setReal(1, 42, 30, 8, 2);
    l.setReal(2, 1, 1, 1, 1);
    l.saveTeams();
    // Only the first call is refused; with the script used up, the second call goes through.
    l.prompter.answers = {false};
    EXPECT_FALSE(tools::ClearRealRecords(l.target(), l.prompter).Written);
    EXPECT_TRUE(tools::ClearRealRecords(l.target(), l.prompter).Written);
    l.reload();
    // The four counts are unsigned bytes, so a sum of 0 means that each of them is 0.
    for (int t : {1, 2})
        EXPECT_EQ(
            l.team(t).RealWins + l.team(t).RealLosses + l.team(t).RealTies + l.team(t).RealOvertimeLosses, 0);
}

// ---------------------------------------------------------------- default ratings

// The sample league rated by the tool equals, team by team, what the ratings window gives when
// each team is opened in it with every box ticked; a team the generator refuses is named and
// keeps its players' ratings.
TEST(DefaultRatingsEveryTeam, EqualsTheRatingsWindowTeamByTeam) {
    // Qt widgets need an application object, so it has to exist before the first ratings window is
    // constructed.
    pelvane::test::qtTestApp();
    pelvane::test::TempFolder tmp;
    pelvane::test::CopySampleLeague(tmp.path() / "tool");
    // Two separate copies: the tool writes ratings into one, while the other supplies the window's
    // input and the unrated players.
    pelvane::test::CopySampleLeague(tmp.path() / "window");
    pelvane::test::FixtureLeague toolFx;
    toolFx.folder = tmp.path() / "tool";
    pelvane::test::FixtureLeague windowFx;
    windowFx.folder = tmp.path() / "window";

    auto tool = pelvane::test::MakeLoadContext(&toolFx);
    const platform::Bytes before = platform::readWholeFile(toolFx.folder / "HKPLAYER");
    // Team 2 without shots per game: out of the ratings' range.
    tool->league.Plans[2].ShotRateTargets = {0, 0};
    // Stored as well as set in memory, so the tool sees no shots whichever of the two it reads.
    // The window's copy keeps its own figures.
    core::SaveGamePlan(toolFx.folder, 2, tool->league.Plans[2]);
    tools::ScriptedPrompter prompter;
    tools::TeamToolTarget target{tool->league, tool->era, tool->dice, tools::DevFolders::under(tmp.path()),
                                 tmp.path()};
    ASSERT_TRUE(tools::GenerateDefaultRatingsForEveryTeam(target, prompter).Written);
    ASSERT_EQ(prompter.questions.size(), 1u);
    EXPECT_NE(prompter.questions[0].find("WARNING! Must have team SOG stats entered!"), std::string::npos);
    ASSERT_EQ(prompter.messages.size(), 1u);
    const std::string city2 = platform::TrimSpaces(tool->league.Teams[2].City);
    EXPECT_NE(prompter.messages[0].find(city2 + ": Shots per game must be between 1 and 70"),
              std::string::npos);
    // With one team refused, the message must not also report completion.
    EXPECT_EQ(prompter.messages[0].find("DONE!"), std::string::npos);

    const core::LeaguePlayers rated = core::readLeaguePlayers(toolFx.folder);
    // Read from the window's copy, which the tool never touches, so these are the ratings from
    // before any generation.
    const core::LeaguePlayers original = core::LeaguePlayers(core::readLeaguePlayers(windowFx.folder));
    // Guards the comparison below: had the tool written nothing new, equal ratings would prove
    // little.
    ASSERT_NE(platform::readWholeFile(toolFx.folder / "HKPLAYER"), before);
    auto window = pelvane::test::MakeLoadContext(&windowFx);
    int compared = 0;
    for (int t = 1; t <= core::kMaxTeams; ++t) {
        if (window->league.Teams[static_cast<std::size_t>(t)].Active != 1) continue;
        // Team and side are chosen before LoadTeam, which fills side 1 with the players that the
        // window then rates in memory.
        window->load.CurrentTeam = t;
        window->load.CurrentSide = 1;
        window->sides->SideTeam[1] = static_cast<std::int16_t>(t);
        core::LoadTeam(window->load);
        // Team 2 is loaded but not rated, because its ratings are compared with the untouched
        // ones.
        if (t != 2) {
            settings::ui::DefaultRatingsWindow screen(window->load, tmp.path());
            // The handlers are called directly in the order a user would cause them: open, tick
            // every box, generate.
            screen.onActivated();
            screen.onSelectAllClicked();  // "Select All"
            screen.onGenerateDataClicked();
        }
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            const PlayerRecord& w = window->sides->SidePlayers[1][static_cast<std::size_t>(slot)];
            // Slots without a player of this team are skipped, so the player number can serve as
            // an index into the two lists read from file.
            if (w.TeamNumber != t || w.PlayerNumber <= 0) continue;
            const PlayerRecord& r = rated.at(static_cast<std::size_t>(w.PlayerNumber));
            const PlayerRecord& o = original.at(static_cast<std::size_t>(w.PlayerNumber));
            SCOPED_TRACE(std::to_string(t) + " " + w.LastName);
            // The refused team must match its old ratings, every other team what the window gave.
            const PlayerRecord& want = t == 2 ? o : w;
            EXPECT_EQ(r.OffenseRating, want.OffenseRating);
            EXPECT_EQ(r.DefenseRating, want.DefenseRating);
            EXPECT_EQ(r.PassingRating, want.PassingRating);
            EXPECT_EQ(r.ScoringInRating, want.ScoringInRating);
            EXPECT_EQ(r.ScoringOutRating, want.ScoringOutRating);
            EXPECT_EQ(r.SkatingRating, want.SkatingRating);
            EXPECT_EQ(r.SportsmanshipRating, want.SportsmanshipRating);
            EXPECT_EQ(r.HittingRating, want.HittingRating);
            EXPECT_EQ(r.ShotBlockingRating, want.ShotBlockingRating);
            EXPECT_EQ(r.TakeawayRating, want.TakeawayRating);
            EXPECT_EQ(r.DurabilityRating, want.DurabilityRating);
            EXPECT_EQ(r.PenaltyShotRating, want.PenaltyShotRating);
            EXPECT_EQ(r.PenaltyKillLevel, want.PenaltyKillLevel);
            EXPECT_EQ(r.FaceoffRating, want.FaceoffRating);
            EXPECT_EQ(r.GoalieRating, want.GoalieRating);
            ++compared;
        }
    }
    // Ensures that the loops really compared players; with every slot skipped the test would
    // otherwise pass.
    EXPECT_GT(compared, 100);
}

}  // namespace
