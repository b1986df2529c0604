#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "core/records/PlayerFile.h"
#include "core/records/RecordsBook.h"
#include "core/records/ScheduleFiles.h"
#include "core/teamload/TeamLoad.h"
#include "platform/Bytes.h"
#include "season/BoxScoreFile.h"
#include "season/GamePosting.h"
#include "season/LeadersFile.h"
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
    EXPECT_EQ(box->SeasonRecord[1], "0-0-1");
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
    };
    const Case cases[] = {{0, 11, 30, 12, 2, false}, {1, 12, 31, 1, 2, false}, {3, 4, 10, 4, 11, true}};
    overtimeHomeWin();
    sides().GameKind = "P";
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
        EXPECT_EQ(p.SeriesHome[9], c.decided ? sides().SideTeam[2] : 0);
        const auto played = core::LoadScores(fx.folder);
        ASSERT_FALSE(played.empty());
        EXPECT_EQ(played.back().GameKindLetter, "P");
        EXPECT_EQ(played.back().PlayoffFlag, "Y");
        EXPECT_EQ(played.back().PlayoffGameNumber, 1);
    }
}

}  // namespace
