// Posting a finished game into the league's files: standings, players, schedule and scores, the
// record books, streaks, injuries, and each team's and player's counters.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "core/records/PlayerFile.h"
#include "core/records/RecordsBook.h"
#include "core/records/ScheduleFiles.h"
#include "core/teamload/TeamLoad.h"
#include "platform/Bytes.h"
#include "platform/FolderJournal.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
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

TEST_F(GamePostingTest, OvertimeLeagueWinReachesStandingsPlayersScheduleAndScores) {
    overtimeHomeWin();
    league().Rules.LeagueRules.SaveGameFilms = 1;
    game.FilmFrames.resize(3);
    const int visitorTeam = sides().SideTeam[1];
    const int homeTeam = sides().SideTeam[2];
    const auto out = post();
    ASSERT_TRUE(out.posted) << out.message;
    EXPECT_EQ(out.BoxFileName, "BOX1.BOX");
    EXPECT_EQ(out.PlayedGameCount, 1);
    EXPECT_TRUE(game.AutoplayGame);
    EXPECT_EQ(game.CurrentGameIndex, 1);
    EXPECT_EQ(game.GameWinningGoalSlot, 2);  // the third home goal, one past the visitors' two
    EXPECT_EQ(game.WinningGoalieSlot, kGoalie);

    // Highlights: each side's two-goal scorer and assist maker, side 1 first, quoted in the file.
    const char* const notable[] = {" 2 Goals", " 2 Ast", " 2 Goals", " 3 Ast"};
    ASSERT_EQ(out.Highlights.size(), 4u);
    std::string quoted;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NE(out.Highlights[i].find(notable[i]), std::string::npos) << out.Highlights[i];
        quoted += "\"" + out.Highlights[i] + "\"\r\n";
    }
    EXPECT_EQ(fileBytes(fx.folder / "HkHighlights.txt"), quoted);

    // The film: three frames, the last one 1869 bytes long.
    ASSERT_FALSE(game.FilmFileName.empty());
    EXPECT_EQ(game.FilmFileName.rfind("1 ", 0), 0u);
    EXPECT_EQ(std::filesystem::file_size(fx.folder / game.FilmFileName), 2u * 2000u + 1869u);

    // Standings under the overtime-loss-point rule.
    const auto& home = teamOnSide(2);
    const auto& visitor = teamOnSide(1);
    EXPECT_EQ(home.ReplayWins, 1);
    EXPECT_EQ(home.HomeWins, 1);
    EXPECT_EQ(home.SeasonCounter1179, 1);
    EXPECT_EQ(home.LastGameResults[1], "W");
    EXPECT_EQ(visitor.ReplayLosses, 0);
    EXPECT_EQ(visitor.ReplayOvertimeLosses, 1);
    EXPECT_EQ(visitor.SeasonCounter1179, -1);
    EXPECT_EQ(visitor.LastGameResults[1], "O");
    EXPECT_EQ(home.StandingsMarks[0], 1);  // teams 1 and 2 share a division
    EXPECT_EQ(visitor.StandingsMarks[1], 1);

    // The players reach the player file through the team save.
    const auto homeGoalie =
        core::readPlayer(fx.folder, static_cast<std::size_t>(fx.rosterPlayer(homeTeam, kGoalie)));
    EXPECT_EQ(homeGoalie.GoalieStarts, 1);
    EXPECT_EQ(homeGoalie.Stats[1].Wins, 1);
    EXPECT_EQ(homeGoalie.Stats[1].GamesPlayed, 1);
    EXPECT_EQ(homeGoalie.Stats[1].IceSeconds, 3900);
    EXPECT_EQ(homeGoalie.GameHighs[1].IceSeconds, 65);  // highs keep whole minutes
    EXPECT_EQ(homeGoalie.LastShutoutShots, 18);         // the last-game line's saves
    const auto visitorGoalie =
        core::readPlayer(fx.folder, static_cast<std::size_t>(fx.rosterPlayer(visitorTeam, kGoalie)));
    EXPECT_EQ(visitorGoalie.Stats[1].OvertimeLosses, 1);
    EXPECT_EQ(visitorGoalie.Stats[1].Losses, 0);
    const auto winner = core::readPlayer(fx.folder, static_cast<std::size_t>(fx.rosterPlayer(homeTeam, 2)));
    EXPECT_EQ(winner.Stats[1].GameWinningGoals, 1);
    EXPECT_EQ(winner.LastGameGoals, 1);
    EXPECT_EQ(winner.PointStreak, 1);
    const auto backup =
        core::readPlayer(fx.folder, static_cast<std::size_t>(fx.rosterPlayer(homeTeam, kPlayers)));
    EXPECT_EQ(backup.Stats[1].GamesPlayed, 0);

    // "SCORES" record 1, byte for byte where the schedule screens and playoffs read it.
    const std::string scores = fileBytes(fx.folder / "SCORES");
    ASSERT_GE(scores.size(), 198u);
    const auto* b = reinterpret_cast<const std::uint8_t*>(scores.data());
    EXPECT_EQ(b[20], 99);
    EXPECT_EQ(scores.substr(8, 12), "12-17-2026  ");
    EXPECT_EQ(platform::getI16(b, 81), 2);
    EXPECT_EQ(platform::getI16(b, 83), 3);
    EXPECT_EQ(scores.substr(99, 15), "BOX1.BOX       ");
    EXPECT_EQ(platform::getI16(b, 114), visitorTeam);
    EXPECT_EQ(platform::getI16(b, 116), homeTeam);
    EXPECT_EQ(b[120], 1);  // overtime
    EXPECT_EQ(scores.substr(60, 10), "0-0-1     ");
    EXPECT_EQ(scores.substr(70, 10), "1-0-0     ");
    EXPECT_EQ(scores.substr(196, 1), "L");
    EXPECT_EQ(scores.substr(119, 1), "N");
    EXPECT_EQ(b[40], 2);  // visitors' assists
    EXPECT_EQ(b[41], 3);

    // The schedule entry is played and names the same box file.
    std::vector<core::GameRecord> sked;
    std::int16_t year = 0;
    core::LoadSchedule(fx.folder, fx.scheduleFileName, core::ScheduleViewOf(league().Teams), sked, year);
    ASSERT_FALSE(sked.empty());
    EXPECT_EQ(sked[0].Status, "P");
    EXPECT_EQ(sked[0].BoxFile.substr(0, 8), "BOX1.BOX");
    EXPECT_EQ(sked[0].OvertimeKind, 1);
    EXPECT_EQ(sked[0].HomeScore, 3);

    EXPECT_FALSE(std::filesystem::exists(fx.folder / "HkTicker"));  // the ticker rule is off

    // Leaders, top-40 and the records book: the two-goal scorers, visitor first.
    EXPECT_EQ(season::ReadLeadersFile(fx.folder).Marker, season::kLeadersMarker);
    const auto top40 = season::ReadTop40File(fx.folder);
    EXPECT_EQ(top40.at(1, 2).Value, 2.0f);
    EXPECT_EQ(top40.at(1, 2).Name, player(2, 1).ShortName);  // the newer of two equal games
    EXPECT_EQ(top40.at(1, 2).Game.substr(0, 10),
              teamOnSide(2).Abbreviation + " vs " + teamOnSide(1).Abbreviation);
    EXPECT_EQ(top40.at(1, 2).BoxFile, "BOX1.BOX");
    EXPECT_EQ(top40.at(2, 2).Name, player(1, 1).ShortName);
    std::filesystem::path recordsFolder = fx.folder;
    const auto book = core::LoadRecords(recordsFolder, fx.folder);
    const auto& goalRecords = book.Record(1, 3);
    EXPECT_EQ(goalRecords.RecordValues[0], 2);
    EXPECT_EQ(goalRecords.RecordHolders[0], player(1, 1).ShortName);  // the older of two equal
    EXPECT_EQ(goalRecords.RecordHolders[1], player(2, 1).ShortName);
    EXPECT_EQ(book.Record(2, 3).RecordValues[0], 3);  // the home side's three assists

    // The stored game of the same name holds the game as posted.
    std::string message;
    const auto box = season::LoadBoxScoreFile(fx.folder, "BOX1.BOX", &message);
    ASSERT_TRUE(box) << message;
    EXPECT_EQ(box->SideTeam[2], homeTeam);
    EXPECT_EQ(box->SideScores[2], 3);
    EXPECT_EQ(box->GameWinningGoalSlot, 2);
    EXPECT_EQ(box->DecisionSides[0], 2);
    EXPECT_EQ(box->TimeOnIce[2][kGoalie], 3900);
    EXPECT_EQ(box->SeasonRecord[1], "0-0-0-1");  // wins, losses, ties and overtime losses
    EXPECT_EQ(box->SeasonRecord[2], "1-0-0-0");
}

// A league game goes into the league's records book and, when the rule keeps all-time records
// and their folder is set, into that book too; a playoff game only into the league's.
TEST_F(GamePostingTest, SingleGameRecordsReachTheLeagueBookAndTheAllTimeBook) {
    struct Case {
        const char* what;
        int allTimeRule;
        bool playoff;
        bool inAllTime;
    };
    const Case cases[] = {{"all-time records on", 1, false, true},
                          {"all-time records off", 0, false, false},
                          {"a playoff game", 1, true, false}};
    overtimeHomeWin();
    const auto keptGame = game;
    const auto keptSides = std::make_unique<core::GameSides>(sides());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game = keptGame;
        sides() = *keptSides;
        sides().PlayoffGame = c.playoff;
        const std::filesystem::path allTime = tmp.path() / (std::string("all-time ") + c.what);
        std::filesystem::create_directories(allTime);
        league().Rules.LeagueRules.AllTimeRecords = static_cast<std::uint8_t>(c.allTimeRule);
        std::filesystem::path leagueBook = fx.folder;
        const int before = core::LoadRecords(leagueBook, fx.folder).Record(2, 3).RecordValues[0];
        season::PostingContext pc{league(), sides(), game, ctx->era, ctx->dice};
        pc.allTimeRecordsFolder = allTime;
        ASSERT_TRUE(season::PostFinishedGame(pc).posted);
        leagueBook = fx.folder;
        std::filesystem::path allTimeBook = allTime;
        // The home side's three assists by one player: the single-game assists record.
        EXPECT_EQ(core::LoadRecords(leagueBook, fx.folder).Record(2, 3).RecordValues[0], 3) << before;
        EXPECT_EQ(core::LoadRecords(allTimeBook, fx.folder).Record(2, 3).RecordValues[0],
                  c.inAllTime ? 3 : 0);
    }
}

// A posting killed once its journal was on disk, before any file was changed: the next open makes
// it whole in the all-leagues records book too, whose file the journal names by its whole path.
TEST_F(GamePostingTest, AKilledPostingIsMadeWholeInTheAllTimeBookAtTheNextOpen) {
    overtimeHomeWin();
    // Named as a data folder given with a "." part: the journal names the book plainly.
    const std::filesystem::path allTime = tmp.path() / "Hockey" / ".";
    std::filesystem::create_directories(allTime);
    league().Rules.LeagueRules.AllTimeRecords = 1;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        platform::SetJournalChangeHook([written = false](const std::filesystem::path& file) mutable {
            if (written) ::raise(SIGKILL);
            written = file.filename() == platform::kJournalFileName;
            return 0;
        });
        season::PostingContext pc{league(), sides(), game, ctx->era, ctx->dice};
        pc.allTimeRecordsFolder = allTime;
        season::PostFinishedGame(pc);
        _exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const platform::Bytes journal = platform::readDiskFile(fx.folder / platform::kJournalFileName);
    const std::string book = (tmp.path() / "Hockey" / core::kRecordsFileName).string();
    ASSERT_NE(std::search(journal.begin(), journal.end(), book.begin(), book.end()), journal.end());

    core::League again;
    // Opened as the program opens it, knowing its all-leagues records book.
    const core::LeagueLoadReport report = core::LoadLeague(again, fx.folder, ctx->era, allTime);
    // The user hears which game the open kept.
    ASSERT_EQ(report.messages.size(), 1u);
    EXPECT_EQ(
        report.messages[0].rfind("A save of games played that was not finished when the program last "
                                 "stopped (or when the disk or folder last failed) is made whole now: the "
                                 "game ",
                                 0),
        0u)
        << report.messages[0];
    EXPECT_FALSE(std::filesystem::exists(fx.folder / platform::kJournalFileName));
    std::filesystem::path allTimeBook = allTime;
    EXPECT_EQ(core::LoadRecords(allTimeBook, fx.folder).Record(2, 3).RecordValues[0], 3);
}

// A goalie's shutout streak grows with a shutout of at least 3001 seconds and 10 saves, ends
// with a goal against after such a game, and stands still below either mark; three goals are a
// hat trick, two are not.
TEST_F(GamePostingTest, ShutoutStreaksAndHatTricks) {
    struct Case {
        const char* what;
        int goalieSeconds;
        int saves;
        int homeStreakAfter;     // the home goalie's streak of 4, no goal against
        int visitorStreakAfter;  // the visiting goalie's streak of 4, three goals against
    };
    const Case cases[] = {{"a full game and 10 saves", 3001, 10, 5, 0},
                          {"3000 seconds", 3000, 10, 4, 4},
                          {"9 saves", 3001, 9, 4, 4}};
    const auto keptGame = game;
    const auto keptSides = std::make_unique<core::GameSides>(sides());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game = keptGame;
        sides() = *keptSides;
        playEveryone(1000, c.goalieSeconds);
        scoreGoals(1, {}, 2, c.saves);
        scoreGoals(2, {1, 1, 1, 2, 2}, 3, c.saves);
        player(2, kGoalie).ShutoutStreak = 4;
        player(1, kGoalie).ShutoutStreak = 4;
        ASSERT_TRUE(post().posted);
        EXPECT_EQ(player(2, kGoalie).ShutoutStreak, c.homeStreakAfter);
        EXPECT_EQ(player(1, kGoalie).ShutoutStreak, c.visitorStreakAfter);
        EXPECT_EQ(player(2, 1).HatTricks, 1);  // three goals
        EXPECT_EQ(player(2, 2).HatTricks, 0);  // two
    }
}

// A game played here ends a player's run of games without a misconduct on any misconduct, a
// timed one as well as a game misconduct.
TEST_F(GamePostingTest, AnyMisconductEndsTheRunWithoutOne) {
    struct Case {
        const char* what;
        bool misconduct, gameMisconduct;
        int runAfter;
    };
    const Case cases[] = {{"no misconduct", false, false, 8},
                          {"a timed misconduct", true, false, 0},
                          {"a game misconduct", true, true, 0}};
    playEveryone(1000, 3600);
    constexpr std::size_t kSlot = 4;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        player(1, static_cast<int>(kSlot + i)).GamesWithoutMisconduct = 7;
        game.MisconductThisGame[1][kSlot + i] = cases[i].misconduct;
        game.GameEjections[1][kSlot + i] = cases[i].gameMisconduct ? 1 : 0;
    }
    ASSERT_TRUE(post().posted);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(player(1, static_cast<int>(kSlot + i)).GamesWithoutMisconduct, cases[i].runAfter)
            << cases[i].what;
}

// An injury is posted with its name even when the caller hands over no list of names; the
// injury stage runs on one posting's RollDie(3) of 1, and on a 2 or a 3 an in-game injury gets
// no return date.
TEST_F(GamePostingTest, InjuriesArePostedWithTheirNamesInOnePostingOfThree) {
    overtimeHomeWin();
    game.GameInjuryStatus[2][3] = 99;
    player(2, 3).InjuryKind = 2;
    const auto keptGame = game;
    const auto keptSides = std::make_unique<core::GameSides>(sides());
    for (const int die : {1, 2}) {
        SCOPED_TRACE(die);
        game = keptGame;
        sides() = *keptSides;
        std::uint64_t seed = 1;
        while (core::Dice(seed).RollDie(3) != die) ++seed;  // the posting's first die
        ctx->dice.Seed(seed);
        ASSERT_TRUE(post().posted);
        EXPECT_EQ(game.InjuriesText.find(" (knee)") != std::string::npos, die == 1) << game.InjuriesText;
        if (die != 1) {
            EXPECT_EQ(player(2, 3).InjuryReturnMonth, 0);
        }
    }
}

// The schedule game is found by its date and teams when the caller did not name it: a played
// entry is never taken, and of two unplayed entries the later one is.
TEST_F(GamePostingTest, FindsItsScheduleGameByDateAndTeams) {
    overtimeHomeWin();
    auto& schedule = league().ScheduleGames;
    const core::GameRecord first = schedule.at(0);
    schedule.push_back(first);
    const int twin = static_cast<int>(schedule.size());
    ASSERT_TRUE(post().posted);
    EXPECT_EQ(game.CurrentGameIndex, twin);
    EXPECT_EQ(schedule.back().Status, "P");
    EXPECT_EQ(schedule.at(0).Status, first.Status);

    // Both are played now: the next such game matches neither and is still posted.
    schedule.at(0).Status = "P";
    game.Posted = false;
    game.CurrentGameIndex = 0;
    game.AutoplayGame = false;
    const auto out = post();
    EXPECT_TRUE(out.posted) << out.message;
    EXPECT_EQ(game.CurrentGameIndex, 0);
    EXPECT_FALSE(game.AutoplayGame);
}

// A game that names a schedule entry of other teams (a game saved in progress, resumed after the
// schedule was made again) never marks that entry played: its own entry is found by date and teams.
TEST_F(GamePostingTest, AStaleScheduleIndexNeverPostsIntoAnotherGamesEntry) {
    overtimeHomeWin();
    auto& schedule = league().ScheduleGames;
    core::GameRecord other = schedule.at(0);
    std::swap(other.VisitorTeam, other.HomeTeam);
    other.Day = static_cast<std::uint8_t>(other.Day == 28 ? 27 : other.Day + 1);
    other.Status = "U";
    schedule.insert(schedule.begin(), other);
    game.CurrentGameIndex = 1;  // where the game stood before the entry above came in
    game.AutoplayGame = true;
    const auto out = post();
    ASSERT_TRUE(out.posted) << out.message;
    EXPECT_EQ(game.CurrentGameIndex, 2);
    EXPECT_EQ(schedule.at(0).Status, "U");
    EXPECT_EQ(schedule.at(0).BoxFile, other.BoxFile);
    EXPECT_EQ(schedule.at(1).Status, "P");
    EXPECT_EQ(schedule.at(1).VisitorScore, 2);
    EXPECT_EQ(schedule.at(1).HomeScore, 3);
    EXPECT_EQ(platform::TrimSpaces(schedule.at(1).BoxFile), out.BoxFileName);
    // The schedule file says so too.
    std::vector<core::GameRecord> onFile;
    std::int16_t year = 0;
    core::LoadSchedule(league().LeagueFolder, league().Rules.ScheduleFileText,
                       core::ScheduleViewOf(league().Teams), onFile, year);
    ASSERT_GE(onFile.size(), 2u);
    EXPECT_EQ(onFile.at(0).Status, "U");
    EXPECT_EQ(onFile.at(1).Status, "P");
}

// The game's team counters, added the same way into both teams: goals by period per game side,
// chances and power plays for and against, the per-game total and byte pairs (the first season
// byte starting again at 251), shutouts, and each block of statistics by side.
TEST_F(GamePostingTest, TeamCountersOfTheGame) {
    overtimeHomeWin();
    game.GoalsByPeriod[1] = {0, 1, 0};
    game.GoalsByPeriod[2] = {0, 1, 2};
    game.GoalsByPeriod[4] = {0, 0, 1};
    game.ScoringChances = {0, 7, 9};
    game.PowerPlayChances = {0, 3, 4};
    game.PowerPlayGoals = {0, 1, 2};
    for (int side = 1; side <= 2; ++side) {
        auto& t = teamOnSide(side);
        // The game's goals at five against five, then at 5-4 and 5-3: the team's game counters.
        game.TeamGoalsByManpower[static_cast<std::size_t>(side)] = {2, 3, 1};
        t.GameCounters[1134 - 1114] = 251;  // first season byte
        t.GameCounters[1136 - 1114] = 5;
        t.TeamStatsA[0].TrailIntegers[0] = 30005;  // shifts are held at 30000 before adding
    }
    player(2, 4).HomeStats[2].Goals = 1;  // the home game block, added into the home totals
    gameStats(1, kPlayers).Shifts = 10;   // the last player added: after the hold at 30000
    gameStats(2, kPlayers).Shifts = 12;
    ASSERT_TRUE(post().posted);
    for (int side = 1; side <= 2; ++side) {
        SCOPED_TRACE(side);
        const auto& t = teamOnSide(side);
        const int other = side == 1 ? 2 : 1;
        EXPECT_EQ(t.LastTenGameValues[0][0], 1);  // period 1, the visitors' goals
        EXPECT_EQ(t.LastTenGameValues[1][1], 2);  // period 2, the home side's
        EXPECT_EQ(t.LastTenGameValues[1][3], 1);  // period 4
        EXPECT_EQ(t.SeasonCounters1076[0], game.ScoringChances[static_cast<std::size_t>(side)]);
        EXPECT_EQ(t.SeasonCounters1076[1], game.ScoringChances[static_cast<std::size_t>(other)]);
        auto counter = [&t](std::size_t offset) {
            return platform::getI16(t.GameCounters.data(), offset - 1114);
        };
        EXPECT_EQ(counter(1154), game.PowerPlayChances[static_cast<std::size_t>(side)]);
        EXPECT_EQ(counter(1158), game.PowerPlayGoals[static_cast<std::size_t>(side)]);
        EXPECT_EQ(counter(1162), game.PowerPlayChances[static_cast<std::size_t>(other)]);
        EXPECT_EQ(counter(1166), game.PowerPlayGoals[static_cast<std::size_t>(other)]);
        EXPECT_EQ(counter(1130), 2);
        EXPECT_EQ(counter(1132), 2);  // the game's, as the team file keeps it after the game
        EXPECT_EQ(t.GameCounters[1134 - 1114], 3);
        EXPECT_EQ(t.GameCounters[1136 - 1114], 6);
        EXPECT_EQ(t.TeamShutouts, 0);  // nobody was shut out
        EXPECT_EQ(t.TeamStatsA[0].TrailIntegers[0], 30000 + (side == 1 ? 10 : 12));
        EXPECT_EQ(t.TeamStatsB[0].LeadIntegers[2], game.SideScores[static_cast<std::size_t>(other)]);
    }
    EXPECT_EQ(teamOnSide(2).TeamStatsA[0].LeadIntegers[2], 3);
    EXPECT_EQ(teamOnSide(2).TeamStatsC[0].LeadIntegers[2], 1);  // the home block
    EXPECT_EQ(teamOnSide(1).TeamStatsC[0].LeadIntegers[2], 0);
}

// What each player's record takes from the game: the last-game line with its shutout mark (the
// opponents scoreless, at least 50 minutes and 16 saves), a season shutout for the one goalie
// who played, the single-game highs (ice time in minutes, half a minute rounding up), games
// played with any ice time, the home split, a suspension served unless ejected, an injury over
// on its return day, and the goalie decisions under the overtime rule.
TEST_F(GamePostingTest, PlayerRecordsTakeTheGame) {
    struct Case {
        const char* what;
        int goalieSeconds;
        int saves;
        bool backupPlays;
        int lastShutout;
        int shutouts;
    };
    const Case cases[] = {{"50 minutes and 16 saves", 3000, 16, false, 1, 1},
                          {"49:59", 2999, 16, false, 0, 1},
                          {"15 saves", 3000, 15, false, 0, 1},
                          {"the backup played too", 3000, 16, true, 1, 0}};
    const auto keptGame = game;
    const auto keptSides = std::make_unique<core::GameSides>(sides());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game = keptGame;
        sides() = *keptSides;
        playEveryone(1770, c.goalieSeconds);  // 29 minutes 30 seconds for a skater
        if (c.backupPlays) game.TimeOnIce[2][kPlayers] = 1;
        scoreGoals(1, {}, 2, c.saves);
        scoreGoals(2, {1}, 2, 20);
        game.TimeOnIce[2][3] = 0;  // dressed, never on the ice
        gameStats(2, 4).PlusMinus = -2;
        player(2, 5).SuspensionGames = 2;
        player(2, 6).SuspensionGames = 2;
        game.GameEjections[2][6] = 1;
        // Thrown out with a game misconduct (6), and a brawler thrown out counting a misconduct
        // (9): the stored game keeps what the game counted, not the ejections.
        player(2, 6).GameGameMisconducts = 1;
        game.GameEjections[2][9] = 1;
        player(2, 9).GameMisconducts = 1;
        // A match penalty with its suspension: the stored game keeps both for a copy importing it.
        league().Rules.LeagueRules.Suspensions = 1;
        player(2, 5).GameMatchPenalties = 1;
        game.SuspensionGames[2][5] = 2;
        player(2, 7).InjuryReturnMonth = static_cast<std::uint8_t>(game.GameMonth);
        player(2, 7).InjuryReturnDay = static_cast<std::uint8_t>(game.GameDay);
        player(2, 8).InjuryReturnMonth = static_cast<std::uint8_t>(game.GameMonth);
        player(2, 8).InjuryReturnDay = static_cast<std::uint8_t>(game.GameDay + 1);
        const int shutoutsBefore = teamOnSide(2).TeamShutouts;
        const auto out = post();
        ASSERT_TRUE(out.posted);
        EXPECT_EQ(teamOnSide(2).TeamShutouts, shutoutsBefore + 1);
        // The stored game names the goalie credited with the shutout, and nobody on the side
        // that was scored on.
        const auto stored = season::LoadBoxScoreFile(league().LeagueFolder, out.BoxFileName);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->ShutoutGoalie[2], c.shutouts == 1 ? kGoalie : 0);
        EXPECT_EQ(stored->ShutoutGoalie[1], 0);
        EXPECT_EQ(stored->GameMatchPenalties[2][5], 1);
        EXPECT_EQ(stored->GameSuspensions[2][5], 2);
        EXPECT_EQ(stored->GameSuspensions[2][6], 0);
        EXPECT_TRUE(stored->HasGameMisconductCounts);
        for (const auto& [slot, gms] : {std::pair{6, 1}, {9, 0}, {8, 0}}) {
            EXPECT_EQ(stored->GameGameMisconducts[2][static_cast<std::size_t>(slot)], gms) << "slot " << slot;
            EXPECT_EQ(stored->GameMisconducts[2][static_cast<std::size_t>(slot)], slot == 9 ? 1 : 0);
        }
        const auto& goalie = player(2, kGoalie);
        EXPECT_EQ(goalie.LastGameShutout, c.lastShutout);
        EXPECT_EQ(goalie.LastShutoutShots, c.saves);
        EXPECT_EQ(goalie.Stats[1].Shutouts, c.shutouts);
        EXPECT_EQ(player(1, kGoalie).LastGameShutout, 0);
        EXPECT_EQ(player(2, 1).GameHighs[1].IceSeconds, 30);
        EXPECT_EQ(player(2, 1).Stats[1].GamesPlayed, 1);
        EXPECT_EQ(player(2, 3).Stats[1].GamesPlayed, 0);
        EXPECT_EQ(player(2, 4).HomeStats[1].PlusMinus, -2);
        EXPECT_EQ(player(1, 4).HomeStats[1].PlusMinus, 0);  // a visitor has no home split
        EXPECT_EQ(player(2, 5).SuspensionGames, 1);
        EXPECT_EQ(player(2, 6).SuspensionGames, 2);
        EXPECT_EQ(player(2, 7).InjuryReturnMonth, 0);
        EXPECT_EQ(player(2, 8).InjuryReturnMonth, game.GameMonth);
    }
}

}  // namespace
