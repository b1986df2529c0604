// Posting's standings and decisions: the goalie's decision by the overtime rule, the standings and
// streaks after every kind of ending, penalties and fights, and the ticker.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/records/PlayerFile.h"
#include "core/records/RecordsBook.h"
#include "core/records/ScheduleFiles.h"
#include "core/teamload/TeamLoad.h"
#include "platform/Bytes.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "season/BoxScoreFile.h"
#include "season/GamePosting.h"
#include "season/LeadersFile.h"
#include "season/PostingRun.h"
#include "season/Top40File.h"
#include "support/FixtureLeague.h"
#include "support/TempFolder.h"
#include "tests/season/GamePostingFixture.h"

namespace {

using namespace posting_test;

// The losing goalie's decision is his team's result: an overtime loss after a shootout, whatever
// the overtime-loss rule says and whether or not an overtime period came before it, and after
// overtime when the rule gives a point for it; otherwise a loss. A tie goes to each side's tie
// goalie. So the goalies' decisions add up to the team's record.
TEST_F(GamePostingTest, GoalieDecisionsAreTheTeamsResult) {
    struct Case {
        int overtimeLossPoint;
        bool tie, shootout, overtimePlayed;
        int losses, overtimeLosses, ties;
    };
    const Case cases[] = {
        {1, false, false, true, 0, 1, 0}, {0, false, false, true, 1, 0, 0}, {0, true, false, true, 0, 0, 1},
        {1, false, true, true, 0, 1, 0},  {0, false, true, true, 0, 1, 0},  {1, false, true, false, 0, 1, 0},
        {0, false, true, false, 0, 1, 0},
    };
    const auto keptGame = game;
    const auto keptSides = std::make_unique<core::GameSides>(sides());
    const auto keptTeams = league().Teams;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "overtime-loss point " << c.overtimeLossPoint << (c.tie ? ", tie" : "")
                     << (c.shootout ? ", shootout" : "") << (c.overtimePlayed ? "" : ", no overtime period"));
        game = keptGame;
        sides() = *keptSides;
        league().Teams = keptTeams;
        league().Rules.LeagueRules.OvertimeLossPoint = static_cast<std::uint8_t>(c.overtimeLossPoint);
        playEveryone(1000, 3900);
        scoreGoals(1, {1}, 2, 18);
        scoreGoals(2, c.tie || c.shootout ? std::initializer_list<int>{1} : std::initializer_list<int>{1, 2},
                   3, 22);
        if (c.shootout) {
            game.ShootoutRound = 2;
            game.ShootoutGoals = {0, 0, 1};  // the home side wins the shootout
        }
        game.OvertimeLossFlag = c.overtimePlayed;
        game.CurrentPeriod = c.overtimePlayed ? 4 : 3;
        game.TieGoalieSlots = {0, kGoalie, kGoalie};
        const core::TeamRecord before = teamOnSide(1);
        const int shutoutsBefore = teamOnSide(2).TeamShutouts;
        ASSERT_TRUE(post().posted);
        EXPECT_EQ(teamOnSide(2).TeamShutouts, shutoutsBefore);  // a one-goal loser was not shut out
        const auto& visitor = player(1, kGoalie).Stats[1];
        EXPECT_EQ(visitor.Losses, c.losses);
        EXPECT_EQ(visitor.OvertimeLosses, c.overtimeLosses);
        EXPECT_EQ(visitor.Ties, c.ties);
        const core::TeamRecord& team = teamOnSide(1);
        EXPECT_EQ(team.ReplayLosses - before.ReplayLosses, c.losses);
        EXPECT_EQ(team.ReplayOvertimeLosses - before.ReplayOvertimeLosses, c.overtimeLosses);
        EXPECT_EQ(team.ReplayTies - before.ReplayTies, c.ties);
    }
}

// The standings of both teams after games of every kind of ending: wins, losses, ties and
// overtime losses, the streaks (99 after a tie, 100 wins in a row starting again at 1), the
// newest last-ten letter, the home record and the division record of two teams of one division.
TEST_F(GamePostingTest, StandingsAndStreaksAfterEveryKindOfEnding) {
    struct Side {
        int w, l, t, otl;  // standings gained
        int streakBefore, streakAfter;
        const char* letter;
    };
    struct Home {
        int wins, losses, ties, overtimeLosses;
    };
    struct Case {
        const char* what;
        std::initializer_list<int> visitorGoals, homeGoals;
        int visitorShootout, homeShootout;
        bool overtime;
        int overtimeLossPoint;
        Side visitor, home;
        Home homeRecord;
        int winnerDivision;  // the winning side, whose division wins grow with its opponent's losses
    };
    const Case cases[] = {
        {"visitors win a shootout",
         {1, 1},
         {1, 1},
         2,
         1,
         true,
         0,
         {1, 0, 0, 0, -3, 1, "W"},
         {0, 0, 0, 1, 5, -1, "O"},
         {0, 1, 0, 1},
         1},
        {"a tie",
         {1, 1},
         {1, 1},
         0,
         0,
         true,
         0,
         {0, 0, 1, 0, 4, 99, "T"},
         {0, 0, 1, 0, -4, 99, "T"},
         {0, 0, 1, 0},
         0},
        {"a win and a loss after a tie",
         {1},
         {1, 1},
         0,
         0,
         false,
         1,
         {0, 1, 0, 0, 99, -1, "L"},
         {1, 0, 0, 0, 99, 1, "W"},
         {1, 0, 0, 0},
         2},
        {"the hundredth win in a row",
         {1},
         {1, 1},
         0,
         0,
         false,
         1,
         {0, 1, 0, 0, -2, -3, "L"},
         {1, 0, 0, 0, 99, 1, "W"},
         {1, 0, 0, 0},
         2},
        {"a home overtime loss, no overtime-loss point",
         {1, 1},
         {1},
         0,
         0,
         true,
         0,
         {1, 0, 0, 0, 2, 3, "W"},
         {0, 1, 0, 0, 1, -1, "O"},
         {0, 1, 0, 1},
         1},
        {"a home overtime loss with its point",
         {1, 1},
         {1},
         0,
         0,
         true,
         1,
         {1, 0, 0, 0, 2, 3, "W"},
         {0, 0, 0, 1, 1, -1, "O"},
         {0, 0, 0, 1},
         1},
    };
    const auto keptGame = game;
    const auto keptSides = std::make_unique<core::GameSides>(sides());
    const auto keptTeams = league().Teams;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game = keptGame;
        sides() = *keptSides;
        league().Teams = keptTeams;
        league().Rules.LeagueRules.OvertimeLossPoint = static_cast<std::uint8_t>(c.overtimeLossPoint);
        playEveryone(1000, c.overtime ? 3900 : 3600);
        scoreGoals(1, c.visitorGoals, 2, 20);
        scoreGoals(2, c.homeGoals, 3, 20);
        game.ShootoutGoals = {0, c.visitorShootout, c.homeShootout};
        game.ShootoutRound = c.visitorShootout + c.homeShootout > 0 ? 3 : 1;
        game.OvertimeLossFlag = c.overtime;
        game.CurrentPeriod = c.overtime ? 4 : 3;
        game.TieGoalieSlots = {0, kGoalie, kGoalie};
        teamOnSide(1).SeasonCounter1179 = static_cast<std::int16_t>(c.visitor.streakBefore);
        teamOnSide(2).SeasonCounter1179 = static_cast<std::int16_t>(c.home.streakBefore);
        for (int side = 1; side <= 2; ++side) teamOnSide(side).LastGameResults[1] = "X";
        ASSERT_TRUE(post().posted);
        for (int side = 1; side <= 2; ++side) {
            SCOPED_TRACE(side);
            const Side& e = side == 1 ? c.visitor : c.home;
            const auto& t = teamOnSide(side);
            const auto& was =
                keptTeams[static_cast<std::size_t>(sides().SideTeam[static_cast<std::size_t>(side)])];
            EXPECT_EQ(t.ReplayWins - was.ReplayWins, e.w);
            EXPECT_EQ(t.ReplayLosses - was.ReplayLosses, e.l);
            EXPECT_EQ(t.ReplayTies - was.ReplayTies, e.t);
            EXPECT_EQ(t.ReplayOvertimeLosses - was.ReplayOvertimeLosses, e.otl);
            EXPECT_EQ(t.SeasonCounter1179, e.streakAfter);
            EXPECT_EQ(t.LastGameResults[1], e.letter);
            EXPECT_EQ(t.LastGameResults[2], "X");  // the older letters move down one place
            const int won = c.winnerDivision == side ? 1 : 0;
            const int lost = c.winnerDivision != 0 && c.winnerDivision != side ? 1 : 0;
            EXPECT_EQ(t.StandingsMarks[0] - was.StandingsMarks[0], won);
            EXPECT_EQ(t.StandingsMarks[1] - was.StandingsMarks[1], lost);
            // The shootout counts as one goal for its winner.
            const int goals = static_cast<int>((side == 1 ? c.visitorGoals : c.homeGoals).size());
            const int shootoutGoal = c.visitorShootout != c.homeShootout && c.winnerDivision == side ? 1 : 0;
            EXPECT_EQ(t.ReplayGoalsFor() - was.ReplayGoalsFor(), goals + shootoutGoal);
        }
        const auto& home = teamOnSide(2);
        const auto& was = keptTeams[static_cast<std::size_t>(sides().SideTeam[2])];
        EXPECT_EQ(home.HomeWins - was.HomeWins, c.homeRecord.wins);
        EXPECT_EQ(home.HomeLosses - was.HomeLosses, c.homeRecord.losses);
        EXPECT_EQ(home.HomeTies - was.HomeTies, c.homeRecord.ties);
        EXPECT_EQ(home.HomeOvertimeLosses - was.HomeOvertimeLosses, c.homeRecord.overtimeLosses);
    }
}

// A game on neutral ice, whether the game was started so or its schedule entry is set so,
// gives its home team no home record, and its box score names no arena.
TEST_F(GamePostingTest, NeutralIceGivesNoHomeRecord) {
    struct Case {
        const char* what;
        bool startedNeutral;
        std::uint8_t scheduleMark;
        int homeWins;
        bool neutralShown;
    };
    const Case cases[] = {{"home ice", false, 0, 1, false},
                          {"started on neutral ice", true, 0, 0, true},
                          {"scheduled on neutral ice", false, 1, 0, true}};
    const auto keptGame = game;
    const auto keptSides = std::make_unique<core::GameSides>(sides());
    const auto keptTeams = league().Teams;
    const auto keptSchedule = league().ScheduleGames;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game = keptGame;
        sides() = *keptSides;
        league().Teams = keptTeams;
        league().ScheduleGames = keptSchedule;
        league().ScheduleGames.at(0).ScheduleMark = c.scheduleMark;
        teamOnSide(2).Arena = "Skarholm Arena";
        playEveryone(1000, 3600);
        scoreGoals(1, {1}, 2, 20);
        scoreGoals(2, {1, 1}, 3, 20);
        game.NeutralIce = c.startedNeutral;
        const int homeWinsBefore = teamOnSide(2).HomeWins;
        const auto out = post();
        ASSERT_TRUE(out.posted) << out.message;
        EXPECT_EQ(game.CurrentGameIndex, 1);
        EXPECT_EQ(teamOnSide(2).HomeWins - homeWinsBefore, c.homeWins);
        EXPECT_EQ(
            teamOnSide(2).ReplayWins - keptTeams[static_cast<std::size_t>(sides().SideTeam[2])].ReplayWins,
            1);
        const auto stored = season::LoadBoxScoreFile(league().LeagueFolder, out.BoxFileName);
        ASSERT_TRUE(stored);
        ASSERT_FALSE(stored->TextLines.empty());
        const std::string& title = stored->TextLines.front();
        EXPECT_EQ(title.find("Neutral Ice") != std::string::npos, c.neutralShown) << title;
        EXPECT_EQ(title.find("Skarholm Arena") != std::string::npos, !c.neutralShown) << title;
    }
}

// Each player's penalties and fights of the game reach his team's season counters.
TEST_F(GamePostingTest, PenaltiesAndFightsReachTheTeamCounters) {
    overtimeHomeWin();
    auto& p = player(2, 4);
    p.GameMajors = 1;
    p.GameMinors = 2;
    p.GameMisconducts = 3;
    p.GameGameMisconducts = 4;
    p.CurrentGameFights = 1;
    player(2, 5).CurrentGameFights = 2;
    const int homeTeam = sides().SideTeam[2];
    ASSERT_TRUE(post().posted);
    const std::string teams = fileBytes(fx.folder / "HKTEAMS");
    const auto* t = reinterpret_cast<const std::uint8_t*>(teams.data()) +
                    static_cast<std::size_t>(homeTeam - 1) * core::TeamRecord::kLength;
    ASSERT_GE(teams.size(), static_cast<std::size_t>(homeTeam) * core::TeamRecord::kLength);
    struct Counter {
        std::size_t offset;
        int value;
    };
    for (const Counter c :
         {Counter{1114, 1}, Counter{1116, 2}, Counter{1120, 3}, Counter{1122, 4}, Counter{1172, 3}}) {
        EXPECT_EQ(platform::getI16(t, c.offset), c.value) << "team record offset " << c.offset;
    }
}

// With the ticker rule on, a league game leaves its final score on the ticker (off, the main
// posting test finds no ticker file).
TEST_F(GamePostingTest, FinalScoreReachesTheTickerWhenItsRuleIsOn) {
    overtimeHomeWin();
    league().Rules.LeagueRules.GameScoreTicker = 1;
    game.TickerSequence = 4;
    const auto out = post();
    ASSERT_TRUE(out.posted) << out.message;
    const std::string ticker = fileBytes(fx.folder / "HkTicker");
    ASSERT_GE(ticker.size(), 65u);
    const auto* t = reinterpret_cast<const std::uint8_t*>(ticker.data());
    EXPECT_EQ(t[6], 1);  // final
    EXPECT_EQ(platform::getI16(t, 9), sides().SideTeam[2]);
    EXPECT_EQ(platform::getI16(t, 11), 2);  // visitors' goals
    EXPECT_EQ(platform::getI16(t, 13), 3);  // home goals
    EXPECT_EQ(game.TickerSequence, 5);
}

TEST(GamePostingStandingText, FollowsTheOvertimeRule) {
    core::TeamRecord t;
    t.ReplayWins = 12;
    t.ReplayLosses = 3;
    t.ReplayTies = 4;
    t.ReplayOvertimeLosses = 5;
    EXPECT_EQ(season::StandingTextOf(t, 1), "12-3-5");
    EXPECT_EQ(season::StandingTextOf(t, 0), "12-3-4");
    EXPECT_EQ(season::StandingTextOf(t, 2), "");
}

}  // namespace
