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

namespace {

using pelvane::test::TempFolder;
using Files = std::map<std::string, std::string>;

Files folderImage(const std::filesystem::path& folder) {
    Files files;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

constexpr int kPlayers = 20;
constexpr int kGoalie = 19;  // the fixture's goalies stand in the last two slots

// A fixture league of two teams with the first schedule game's teams loaded on the sides and a
// hand-filled finished game between them.
class GamePostingTest : public ::testing::Test {
public:
    void SetUp() override {
        fx = pelvane::test::WriteFixtureLeague(tmp.path(), 2, kPlayers);
        ctx = pelvane::test::MakeLoadContext(&fx);
        league().Rules.LeagueRules.OvertimeLossPoint = 1;
        const auto& first = league().ScheduleGames.at(0);
        loadSide(first.VisitorTeam, 1);
        loadSide(first.HomeTeam, 2);
        sides().GameKind = "L";
        game.CalendarMonth = first.Month;
        game.GameDay = first.Day;
        game.GameMonth = 3;
        game.GameYear = 2000;
        game.EntryDate = "12-17-2026";
        for (int side = 1; side <= 2; ++side) game.GoalieOfRecord[static_cast<std::size_t>(side)] = kGoalie;
    }

    core::League& league() { return ctx->league; }
    core::GameSides& sides() { return *ctx->sides; }
    core::PlayerRecord& player(int side, int slot) {
        return sides().SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
    }
    core::StatBlockRecord& gameStats(int side, int slot) { return player(side, slot).Stats[2]; }
    core::TeamRecord& teamOnSide(int side) {
        return league().Teams[static_cast<std::size_t>(sides().SideTeam[static_cast<std::size_t>(side)])];
    }
    void loadSide(int team, int side) {
        ctx->load.CurrentTeam = team;
        ctx->load.CurrentSide = side;
        sides().SideTeam[static_cast<std::size_t>(side)] = static_cast<std::int16_t>(team);
        core::LoadTeam(ctx->load);
    }

    // Goals of a side, each scorer's slot in order, with assists from `assister`; the other
    // side's goalie saves `saves` and the shots on goal follow.
    void scoreGoals(int side, std::initializer_list<int> scorers, int assister, int saves) {
        const auto s = static_cast<std::size_t>(side);
        int n = 0;
        for (int slot : scorers) {
            gameStats(side, slot).Goals += 1;
            gameStats(side, slot).ShotsOnGoal += 1;
            game.GoalScorers[s][static_cast<std::size_t>(++n)] = slot;
            gameStats(side, assister).Assists += 1;
        }
        game.SideScores[s] = n;
        const int other = side == 1 ? 2 : 1;
        gameStats(other, kGoalie).Saves = static_cast<std::int16_t>(saves);
        gameStats(other, kGoalie).GoalsAgainst = static_cast<std::int16_t>(n);
        game.ShotsOnGoal[s] = saves + n;
    }

    void playEveryone(int seconds, int goalieSeconds) {
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= kPlayers; ++slot) {
                if (slot == kPlayers) continue;  // the backup goalie sits
                gameStats(side, slot).GamesPlayed = 1;
                game.TimeOnIce[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)] =
                    slot == kGoalie ? goalieSeconds : seconds;
            }
    }

    // Visitors 2, home 3 after one overtime period.
    void overtimeHomeWin() {
        playEveryone(1000, 3900);
        scoreGoals(1, {1, 1}, 2, 18);
        scoreGoals(2, {1, 1, 2}, 3, 22);
        gameStats(1, 2).FaceoffsWon = 10;
        gameStats(1, 2).FaceoffsLost = 12;
        gameStats(2, 2).FaceoffsWon = 12;
        gameStats(2, 2).FaceoffsLost = 10;
        game.OvertimeLossFlag = true;
        game.CurrentPeriod = 4;
    }

    season::PostingOutcome post() {
        season::PostingContext pc{league(), sides(), game, ctx->era, ctx->dice};
        return season::PostFinishedGame(pc);
    }

    TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    std::unique_ptr<pelvane::test::FixtureLoadContext> ctx;
    season::FinishedGame game;
};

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
        platform::putI16(t.GameCounters.data(), 1132 - 1114, 2);  // this game's total
        t.GameCounters[1134 - 1114] = 251;                        // first season byte
        t.GameCounters[1135 - 1114] = 3;                          // ...and its game byte
        t.GameCounters[1136 - 1114] = 5;
        t.GameCounters[1137 - 1114] = 1;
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
        EXPECT_EQ(t.GameCounters[1134 - 1114], 3);
        EXPECT_EQ(t.GameCounters[1136 - 1114], 6);
        EXPECT_EQ(t.RowWins, 0);  // nobody was shut out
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
        player(2, 7).InjuryReturnMonth = static_cast<std::uint8_t>(game.GameMonth);
        player(2, 7).InjuryReturnDay = static_cast<std::uint8_t>(game.GameDay);
        player(2, 8).InjuryReturnMonth = static_cast<std::uint8_t>(game.GameMonth);
        player(2, 8).InjuryReturnDay = static_cast<std::uint8_t>(game.GameDay + 1);
        const int shutoutsBefore = teamOnSide(2).RowWins;
        ASSERT_TRUE(post().posted);
        EXPECT_EQ(teamOnSide(2).RowWins, shutoutsBefore + 1);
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

// The losing goalie's decision after overtime follows the overtime-loss rule; a tie goes to
// each side's tie goalie.
TEST_F(GamePostingTest, GoalieDecisionsFollowTheOvertimeRule) {
    struct Case {
        int overtimeLossPoint;
        bool tie;
        int losses, overtimeLosses, ties;
    };
    const Case cases[] = {{1, false, 0, 1, 0}, {0, false, 1, 0, 0}, {0, true, 0, 0, 1}};
    const auto keptGame = game;
    const auto keptSides = std::make_unique<core::GameSides>(sides());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overtimeLossPoint);
        game = keptGame;
        sides() = *keptSides;
        league().Rules.LeagueRules.OvertimeLossPoint = static_cast<std::uint8_t>(c.overtimeLossPoint);
        playEveryone(1000, 3900);
        scoreGoals(1, {1}, 2, 18);
        scoreGoals(2, c.tie ? std::initializer_list<int>{1} : std::initializer_list<int>{1, 2}, 3, 22);
        game.OvertimeLossFlag = true;
        game.CurrentPeriod = 4;
        game.TieGoalieSlots = {0, kGoalie, kGoalie};
        const int shutoutsBefore = teamOnSide(2).RowWins;
        ASSERT_TRUE(post().posted);
        EXPECT_EQ(teamOnSide(2).RowWins, shutoutsBefore);  // a one-goal loser was not shut out
        const auto& visitor = player(1, kGoalie).Stats[1];
        EXPECT_EQ(visitor.Losses, c.losses);
        EXPECT_EQ(visitor.OvertimeLosses, c.overtimeLosses);
        EXPECT_EQ(visitor.Ties, c.ties);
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
    for (core::GameRecord& g : schedule) g.Status = "N";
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
        EXPECT_EQ(played.back().SideStatA[0], 3);  // 1 + 1 + 1
        EXPECT_EQ(played.back().SideStatA[1], 6);  // 2 + 2 + 2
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

namespace {

// A playoff game is recorded with its series number, wins its series a game and sets the next
// date two days on; the deciding game sends the winner on and sets no further date.
TEST_F(GamePostingTest, PlayoffGameAdvancesItsSeriesAndDate) {
    struct Case {
        int homeWinsBefore;
        int month, day;
        int nextMonth, nextDay;
        bool decided;
        const char* series;  // the box score's title tells the series as it stood
    };
    const Case cases[] = {{0, 11, 30, 12, 2, false, "Series Tied At 0"},
                          {1, 12, 31, 1, 2, false, "@ Leads Series 1-0"},
                          {2, 2, 27, 3, 1, false, "@ Leads Series 2-0"},  // February has 28 days
                          {3, 4, 10, 4, 11, true, "@ Leads Series 3-0"}};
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
