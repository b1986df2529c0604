// Posting's files: the played game appended as a rewrite would leave it, box numbers, a run of
// postings, a game posted once, shootouts, exhibitions, refused totals and playoff series.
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

// The played game is appended without rewriting the games before it, and the file ends up
// byte for byte as a rewrite of the whole list would leave it.
TEST_F(GamePostingTest, PlayedGameIsAppendedAsAWholeRewriteWouldLeaveIt) {
    core::GameRecord earlier;
    earlier.raw.assign(core::GameRecord::kLength, 0x5A);  // bytes no field names
    earlier.Status = "P";
    earlier.BoxFile = "BOX1.BOX";
    league().PlayedGames.assign(2, earlier);
    core::SaveScores(fx.folder, league().PlayedGames);
    const std::string before = fileBytes(fx.folder / "SCORES");
    overtimeHomeWin();
    const auto out = post();
    ASSERT_TRUE(out.posted) << out.message;
    EXPECT_EQ(out.BoxFileName, "BOX3.BOX");
    const std::string after = fileBytes(fx.folder / "SCORES");
    EXPECT_EQ(after.substr(0, before.size()), before);
    TempFolder whole;
    core::SaveScores(whole.path(), league().PlayedGames);
    EXPECT_EQ(after, fileBytes(whole.path() / "SCORES"));
}

// A box number is never given twice: past one a box file or a played game already holds, even
// when the played-games file counts fewer games (a box left by a game since removed from it).
TEST_F(GamePostingTest, ABoxNumberAlreadyUsedIsNeverGivenAgain) {
    std::ofstream(fx.folder / "BOX4.BOX") << "an older game";
    overtimeHomeWin();
    const auto out = post();
    ASSERT_TRUE(out.posted) << out.message;
    EXPECT_EQ(out.BoxFileName, "BOX5.BOX");
    EXPECT_EQ(fileBytes(fx.folder / "BOX4.BOX"), "an older game");
}

// A run of postings keeps the next box number instead of looking for it, and writes each game's
// schedule entry in place once the run wrote the schedule whole: the box names and the schedule
// file are those of postings on their own.
TEST_F(GamePostingTest, ARunOfPostingsGivesTheNamesAndScheduleOfPostingsOnTheirOwn) {
    std::ofstream(fx.folder / "BOX4.BOX") << "an older game";
    auto& schedule = league().ScheduleGames;
    schedule.push_back(schedule.at(1));
    schedule.push_back(schedule.at(0));
    // Every entry the run plays is a game of the two teams on the sides.
    for (core::GameRecord& g : schedule) {
        g.Status = "N";
        g.VisitorTeam = sides().SideTeam[1];
        g.HomeTeam = sides().SideTeam[2];
    }
    const auto keptGame = game;
    const auto keptSides = std::make_unique<core::GameSides>(sides());
    std::vector<std::string> names;
    {
        season::PostingRun run(league(), nullptr);
        for (int index : {1, 3, 2}) {
            game = keptGame;
            sides() = *keptSides;
            game.CurrentGameIndex = index;
            game.AutoplayGame = true;
            overtimeHomeWin();
            const auto out = post();
            ASSERT_TRUE(out.posted) << out.message;
            names.push_back(out.BoxFileName);
        }
        ASSERT_EQ(run.End(), "");
    }
    EXPECT_EQ(names, (std::vector<std::string>{"BOX5.BOX", "BOX6.BOX", "BOX7.BOX"}));
    const std::string name = platform::TrimSpaces(league().Rules.ScheduleFileText);
    const std::string inPlace = fileBytes(platform::findInFolder(fx.folder, name));
    TempFolder whole;
    auto copy = schedule;
    core::SaveSchedule(whole.path(), name, copy, league().CalendarYear, league().Teams.at(1).SeasonYear);
    EXPECT_EQ(inPlace, fileBytes(platform::findInFolder(whole.path(), name)));
    EXPECT_EQ(schedule[2].BoxFile.substr(0, 8), "BOX6.BOX");
}

TEST_F(GamePostingTest, GameIsPostedOnce) {
    overtimeHomeWin();
    std::ofstream(fx.folder / "Tuesday.HAL") << "saved game";
    game.ResumedFile = "Tuesday.HAL";
    ASSERT_TRUE(post().posted);
    EXPECT_FALSE(std::filesystem::exists(fx.folder / "Tuesday.HAL"));  // nothing left to resume
    const Files after = folderImage(fx.folder);
    const auto again = post();
    EXPECT_FALSE(again.posted);
    EXPECT_NE(again.message.find("posted already"), std::string::npos);
    EXPECT_EQ(folderImage(fx.folder), after);

    // A fresh copy of the same game, its schedule entry already played, is refused too.
    game.Posted = false;
    EXPECT_FALSE(post().posted);
    EXPECT_EQ(folderImage(fx.folder), after);
}

// The box file takes the game's play log, play-by-play and text box score, and the game still
// holds them after its posting (a window shows them next).
TEST_F(GamePostingTest, TheBoxFileHoldsTheGamesLogAndTheGameKeepsIt) {
    overtimeHomeWin();
    const std::vector<season::StoredLogEntry> log = {
        {1, "12:34", "HAM", "EV", "G", "\xC5ldervoss, N\xF8rd scores"},
        {3, "0:41", "BRA", "PP", "P", "<b>Al Nord\xE9 & <i> hooking"},
    };
    const std::vector<std::string> pbp = {"Zo\xEB O'Brien, \"Jr\" wins the draw", "Shot saved"};
    game.PlayLog = log;
    game.PbpLines = pbp;
    const auto out = post();
    ASSERT_TRUE(out.posted);
    EXPECT_EQ(game.PlayLog, log);
    EXPECT_EQ(game.PbpLines, pbp);
    ASSERT_FALSE(game.TextBoxLines.empty());
    const auto box = season::LoadBoxScoreFile(fx.folder, out.BoxFileName);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->PlayLog, log);
    EXPECT_EQ(box->PbpLines, pbp);
    std::vector<std::string> text = game.TextBoxLines;
    for (std::string& line : text) line.erase(line.find_last_not_of(' ') + 1);
    EXPECT_EQ(box->TextLines, text);
}

TEST_F(GamePostingTest, ShootoutWinIsStoredWithItsGoalAndNoGameWinner) {
    playEveryone(1000, 3900);
    scoreGoals(1, {1, 2, 3}, 4, 25);
    scoreGoals(2, {1, 2, 3}, 4, 25);
    game.ShootoutGoals = {0, 2, 1};
    game.ShootoutRound = 4;
    game.OvertimeLossFlag = true;
    game.CurrentPeriod = 4;
    ASSERT_TRUE(post().posted);
    EXPECT_EQ(game.GameWinningGoalSlot, 0);
    EXPECT_EQ(teamOnSide(1).ShootoutWins, 1);
    EXPECT_EQ(teamOnSide(1).ReplayWins, 1);
    EXPECT_EQ(teamOnSide(2).ReplayOvertimeLosses, 1);
    // Three goals each, and the shootout counts as one more for the winner.
    EXPECT_EQ(teamOnSide(1).TeamStatsA[0].LeadIntegers[2], 4);
    EXPECT_EQ(teamOnSide(2).TeamStatsB[0].LeadIntegers[2], 4);
    EXPECT_EQ(teamOnSide(2).TeamStatsA[0].LeadIntegers[2], 3);
    const auto played = core::LoadScores(fx.folder);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].VisitorScore, 4);
    EXPECT_EQ(played[0].HomeScore, 3);
    EXPECT_EQ(played[0].OvertimeKind, 2);
    const auto& entry = league().ScheduleGames.at(0);  // the schedule entry stores it the same way
    EXPECT_EQ(entry.VisitorScore, 4);
    EXPECT_EQ(entry.HomeScore, 3);
    EXPECT_EQ(entry.OvertimeKind, 2);
}

// A game a person coached ends the run of marked games: every game still marked to play is
// unmarked; a computer game leaves them marked. A game of the regulation periods is stored as
// such, and each side's sum of three per-game team counters goes with it.
TEST_F(GamePostingTest, ScheduleEntryAndPlayedGameRecord) {
    auto& schedule = league().ScheduleGames;
    schedule.push_back(schedule.at(1));  // a third game, the same pair again
    for (core::GameRecord& g : schedule) {
        g.VisitorTeam = sides().SideTeam[1];
        g.HomeTeam = sides().SideTeam[2];
    }
    struct Case {
        bool human;
        int index;  // the schedule game played
    };
    const auto keptGame = game;
    const auto keptSides = std::make_unique<core::GameSides>(sides());
    for (const Case c : {Case{false, 1}, Case{true, 2}}) {
        SCOPED_TRACE(c.human);
        game = keptGame;
        sides() = *keptSides;
        game.CurrentGameIndex = c.index;
        game.AutoplayGame = true;
        for (std::size_t i = 0; i < schedule.size(); ++i)
            if (static_cast<int>(i) + 1 > c.index) schedule[i].Status = "N";
        sides().SideControl[2] = c.human ? "H" : "C";
        playEveryone(1000, 3600);
        scoreGoals(1, {1}, 2, 20);
        scoreGoals(2, {1, 1}, 3, 20);
        // Short-handed goals: visitors 1, home 2 (one each by two players); the team's game
        // counters hold values the played-games record must not take.
        gameStats(1, 1).ShortHandedGoals = 1;
        gameStats(2, 1).ShortHandedGoals = 1;
        gameStats(2, 2).ShortHandedGoals = 1;
        for (int side = 1; side <= 2; ++side)
            for (std::size_t offset : {1145u, 1147u, 1149u, 1143u})
                teamOnSide(side).GameCounters[offset - 1114] =
                    static_cast<std::uint8_t>(offset == 1143 ? 50 : side);
        ASSERT_TRUE(post().posted);
        EXPECT_EQ(schedule.at(static_cast<std::size_t>(c.index - 1)).Status, "P");
        for (std::size_t i = static_cast<std::size_t>(c.index); i < schedule.size(); ++i)
            EXPECT_EQ(schedule[i].Status, c.human ? "U" : "N") << "game " << i + 1;
        const auto played = core::LoadScores(fx.folder);
        ASSERT_FALSE(played.empty());
        EXPECT_EQ(played.back().OvertimeKind, 0);
        EXPECT_EQ(played.back().SideStatA[0], 1);
        EXPECT_EQ(played.back().SideStatA[1], 2);
    }
}

TEST_F(GamePostingTest, ExhibitionChangesNoLeagueFile) {
    overtimeHomeWin();
    sides().GameKind = "E";
    const Files before = folderImage(fx.folder);
    const auto out = post();
    EXPECT_TRUE(out.posted);
    EXPECT_EQ(folderImage(fx.folder), before);
    EXPECT_EQ(teamOnSide(2).ReplayWins, 0);
    EXPECT_FALSE(game.AutoplayGame);
    EXPECT_EQ(player(2, kGoalie).GoalieStarts, 1);  // milestones stay with the sides
}

// Each altered total is refused by name, before any file or record changes.
TEST_F(GamePostingTest, GameWhoseTotalsDisagreeIsRefused) {
    struct Case {
        const char* name;
        void (*alter)(GamePostingTest&);
        const char* named;
    };
    const Case cases[] = {
        {"goals", [](GamePostingTest& t) { t.game.SideScores[2] = 4; }, "goals"},
        {"shots", [](GamePostingTest& t) { t.game.ShotsOnGoal[1] = 30; }, "shots on goal"},
        {"faceoffs", [](GamePostingTest& t) { t.gameStats(2, 2).FaceoffsWon = 13; }, "Faceoffs"},
        {"assists", [](GamePostingTest& t) { t.gameStats(1, 4).Assists = 3; }, "assists"},
    };
    overtimeHomeWin();
    const Files before = folderImage(fx.folder);
    const season::FinishedGame kept = game;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game = kept;
        auto savedSides = std::make_unique<core::GameSides>(sides());
        c.alter(*this);
        const auto out = post();
        EXPECT_FALSE(out.posted);
        EXPECT_NE(out.message.find(c.named), std::string::npos) << out.message;
        EXPECT_EQ(folderImage(fx.folder), before);
        EXPECT_EQ(teamOnSide(2).ReplayWins, 0);
        EXPECT_FALSE(game.Posted);
        sides() = *savedSides;
    }
}

// A playoff game is recorded with its series number, wins its series a game and sets the next
// date two days on; the deciding game sends the winner on and sets no further date.
TEST_F(GamePostingTest, PlayoffGameAdvancesItsSeriesAndDate) {
    struct Case {
        int homeWinsBefore;
        int month, day;
        int nextMonth, nextDay;
        bool decided;
        const char* series;  // the box score's title tells the series with the game counted
    };
    // The box tells the series with the game counted: the fourth win takes it.
    const Case cases[] = {{0, 11, 30, 12, 2, false, "@ Leads Series 1-0"},
                          {1, 12, 31, 1, 2, false, "@ Leads Series 2-0"},
                          {2, 2, 27, 3, 1, false, "@ Leads Series 3-0"},  // February has 28 days
                          {3, 4, 10, 4, 11, true, "@ Wins Series 4-0"}};
    overtimeHomeWin();
    sides().GameKind = "L";  // a playoff game runs as a league game in playoff mode
    sides().PlayoffGame = true;
    game.PlayoffSeriesIndex = 1;
    const auto keptGame = game;
    const auto keptSides = std::make_unique<core::GameSides>(sides());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        game = keptGame;
        sides() = *keptSides;
        game.CalendarMonth = c.month;
        game.GameDay = c.day;
        auto& p = league().Playoffs;
        p = core::PlayoffRecord{};
        p.raw.assign(core::PlayoffRecord::kLength, 0);
        p.SeriesHome[1] = sides().SideTeam[2];
        p.SeriesVisitor[1] = sides().SideTeam[1];
        p.SeriesHomeWins[1] = static_cast<std::uint8_t>(c.homeWinsBefore);
        p.WinsNeeded[1] = 4;
        const auto out = post();
        ASSERT_TRUE(out.posted) << out.message;
        EXPECT_EQ(p.SeriesHomeWins[1], c.homeWinsBefore + 1);
        EXPECT_EQ(p.SeriesLastHomeGoals[1], 3);
        EXPECT_EQ(p.SeriesStartMonth[1], c.nextMonth);
        EXPECT_EQ(p.SeriesStartDay[1], c.nextDay);
        const auto entry = core::PlayoffRecord::gameEntry(c.homeWinsBefore + 1, 1);
        EXPECT_EQ(p.GameBoxFiles[entry], out.BoxFileName);
        EXPECT_EQ(p.GameMonths[entry], game.GameMonth);  // the season month, unlike the last date
        EXPECT_EQ(p.SeriesDateMonth[1], c.month);
        EXPECT_EQ(p.SeriesHome[9], c.decided ? sides().SideTeam[2] : 0);
        const auto played = core::LoadScores(fx.folder);
        ASSERT_FALSE(played.empty());
        EXPECT_EQ(played.back().GameKindLetter, "P");
        EXPECT_EQ(played.back().PlayoffFlag, "Y");
        EXPECT_EQ(played.back().PlayoffGameNumber, 1);
        std::string series = c.series;
        if (series[0] == '@') series.replace(0, 1, platform::TrimSpaces(teamOnSide(2).City));
        const auto box = season::LoadBoxScoreFile(fx.folder, out.BoxFileName);
        ASSERT_TRUE(box);
        ASSERT_GE(box->TextLines.size(), 2u);
        // The title passes column 35, so the venue and the date go to the next line.
        EXPECT_TRUE(box->TextLines[0].ends_with(" Playoff Game: " + series)) << box->TextLines[0];
        EXPECT_EQ(box->TextLines[1].find_first_not_of(' '), 34u) << box->TextLines[1];
        // The line score shows no season record for a playoff game.
        for (int side = 1; side <= 2; ++side) {
            const std::string city = platform::TrimSpaces(teamOnSide(side).City);
            const auto line = std::find_if(
                box->TextLines.begin() + 2, box->TextLines.end(),
                [&](const std::string& l) { return l.find(city) != std::string::npos && l.size() > 34; });
            ASSERT_NE(line, box->TextLines.end()) << city;
            EXPECT_EQ(line->substr(21, 13), std::string(13, ' ')) << *line;
        }
        if (c.decided) {
            // The winner of series 1 or 2 goes to series 9 while it has room, else to series 10.
            game = keptGame;
            sides() = *keptSides;
            game.PlayoffSeriesIndex = 2;
            p.SeriesHome[2] = sides().SideTeam[2];
            p.SeriesVisitor[2] = sides().SideTeam[1];
            p.SeriesHomeWins[2] = 3;
            ASSERT_TRUE(post().posted);
            EXPECT_EQ(p.SeriesVisitor[9], sides().SideTeam[2]);
            game = keptGame;
            sides() = *keptSides;
            game.PlayoffSeriesIndex = 2;
            p.SeriesHomeWins[2] = 3;
            ASSERT_TRUE(post().posted);
            EXPECT_EQ(p.SeriesHome[10], sides().SideTeam[2]);
        }
    }
}

}  // namespace
