#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "core/records/RecordsBook.h"
#include "core/records/ScheduleFiles.h"
#include "core/teamload/SaveTeam.h"
#include "engine/clock/ClockService.h"
#include "engine/game/GameContext.h"
#include "engine/resolution/ResolutionService.h"
#include "platform/Text.h"
#include "season/BoxScoreFile.h"
#include "season/EngineGamePlayer.h"
#include "season/PostingClockService.h"
#include "season/ShortGameResolution.h"
#include "support/FixtureLeague.h"
#include "support/SampleGame.h"
#include "support/TempFolder.h"
#include "tests/support/BuildPaths.h"

namespace {

namespace fs = std::filesystem;
using pelvane::test::TempFolder;

// A game whose plays never move the clock: it never ends.
class FrozenClock : public engine::ClockService {
public:
    void RunClock(engine::GameContext&) override {}
};
// Overrides nothing, so each play gets the base class's own behaviour. Together with FrozenClock
// it leaves a game with nothing to bring it to its end.
class NoResolution : public engine::ResolutionService {};

// A four-team fixture league whose first schedule game is played by the engine and posted.
class EngineGamePlayerTest : public ::testing::Test {
public:
    // The order matters: the league files are written first, the context is loaded from them, and
    // the player is built on the context's league. A posting therefore shows in ctx->league, which
    // the tests read afterwards.
    void SetUp() override {
        pelvane::test::FixtureOptions options;
        options.gamesPerPair = 1;
        fx = pelvane::test::WriteFixtureLeague(tmp.path(), 4, 22, options);
        ctx = pelvane::test::MakeLoadContext(&fx);
        player = std::make_unique<season::EngineGamePlayer>(ctx->league, ctx->era, ctx->dice);
        player->EntryDate = "12-17-2026";
        player->Services().resolution = &shortGame;
    }
    // Schedule indexes count from 1, so index 1 reads element 0. Index 0 would wrap to a huge
    // position and make at() throw, so an unscheduled game is made by changing scheduleIndex on
    // the result.
    season::GameToPlay scheduleGame(int index) const {
        const core::GameRecord& g = ctx->league.ScheduleGames.at(static_cast<std::size_t>(index - 1));
        season::GameToPlay game;
        game.visitor = g.VisitorTeam;
        game.home = g.HomeTeam;
        game.calendarMonth = g.Month;
        game.seasonMonth = 2;
        game.day = g.Day;
        game.gameYear = 2000;
        game.scheduleIndex = index;
        return game;
    }

    // Members are destroyed in reverse order, so the folder goes last, after the league objects
    // that were loaded from it. The context is given the address of fx, so fx must also stay
    // declared before ctx.
    TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    std::unique_ptr<pelvane::test::FixtureLoadContext> ctx;
    std::unique_ptr<season::EngineGamePlayer> player;
    pelvane::test::ShortGameResolution shortGame;
};

TEST_F(EngineGamePlayerTest, PlaysAScheduleGameToItsEndAndPostsIt) {
    const auto out = player->PlayAndPost(scheduleGame(1));
    ASSERT_TRUE(out.posted) << out.message;
    // A reference into the league, not a copy, so the checks below see what the posting wrote
    // there.
    const core::GameRecord& entry = ctx->league.ScheduleGames.at(0);
    EXPECT_EQ(entry.Status, "P");
    EXPECT_EQ(out.visitorGoals, 0);
    EXPECT_EQ(out.homeGoals, 1);
    EXPECT_EQ(entry.VisitorScore, 0);
    EXPECT_EQ(entry.HomeScore, 1);
    EXPECT_TRUE(std::filesystem::exists(fx.folder / out.boxFileName));
    // The schedule file and the played-games file carry the game.
    std::vector<core::GameRecord> onFile;
    std::int16_t year = 0;
    // The checks above read the league in memory; this reads the schedule again from disk, so a
    // posting that was never saved would be caught.
    core::LoadSchedule(fx.folder, ctx->league.Rules.ScheduleFileText, core::ScheduleViewOf(ctx->league.Teams),
                       onFile, year);
    EXPECT_EQ(onFile.at(0).Status, "P");
    EXPECT_EQ(core::LoadScores(fx.folder).size(), 1u);
    // A second posting of the same schedule game is refused.
    EXPECT_FALSE(player->PlayAndPost(scheduleGame(1)).posted);
    // The count is still one, so the refused posting added no second record for the same game.
    EXPECT_EQ(core::LoadScores(fx.folder).size(), 1u);
}

// With the rule on, the games the player posts reach the records book kept across all leagues.
TEST_F(EngineGamePlayerTest, PostsIntoTheAllTimeRecordsBookItIsGiven) {
    const fs::path allTime = tmp.path() / "all-time";
    fs::create_directories(allTime);
    // The rule must be on before the game is posted, as the posting is what fills the all-time
    // book.
    ctx->league.Rules.LeagueRules.AllTimeRecords = 1;
    season::EngineGamePlayer real(ctx->league, ctx->era, ctx->dice);  // whole games, with ice time
    real.EntryDate = "12-17-2026";
    real.SetAllTimeRecordsFolder(allTime);
    const auto out = real.PlayAndPost(scheduleGame(1));
    ASSERT_TRUE(out.posted) << out.message;
    // The all-time book holds what the league's own book took from the game.
    fs::path own = fx.folder;
    fs::path book = allTime;
    const auto ownBook = core::LoadRecords(own, fx.folder);
    const auto allTimeBook = core::LoadRecords(book, fx.folder);
    int entries = 0;
    // The all-time folder started empty and has seen one game, so both books must agree in every
    // category, including those still at zero.
    for (int category = 1; category <= 59; ++category) {
        const int value = ownBook.Record(category, 3).RecordValues[0];
        entries += value > 0 ? 1 : 0;
        EXPECT_EQ(allTimeBook.Record(category, 3).RecordValues[0], value) << "category " << category;
    }
    // Two empty books would also agree, so at least one category must hold a value above zero.
    EXPECT_GT(entries, 0);
}

// A file that cannot be examined gives 0, so one that appears or disappears between two calls
// shows up as a change.
ino_t inodeOf(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A save replaces a file by renaming a new one over it, so an unchanged inode means the file
// was not written: saving the teams of a posted game again changes nothing and writes nothing.
TEST_F(EngineGamePlayerTest, SavingUnchangedTeamsWritesNoTeamFile) {
    // This first posting writes the files. The inodes are taken only afterwards, so they stand for
    // the state that the second save must leave alone.
    ASSERT_TRUE(player->PlayAndPost(scheduleGame(1)).posted);
    const char* files[] = {"HKTEAMS", "HKgameplan", "HKTeamSounds"};
    std::map<std::string, ino_t> before;
    for (const char* f : files) before[f] = inodeOf(fx.folder / f);
    // Works on a copy of the finished game's sides, so that clearing GameInProgress does not touch
    // the game the player still holds.
    auto sides = std::make_unique<core::GameSides>(player->LastGame().Sides);
    sides->GameInProgress = false;
    int month = 2, day = 1;
    // Side 1 is the visitors and side 2 the home team. The same number picks the team from
    // SideTeam and is passed on as the side, so the two must be changed together.
    core::TeamLoad visitor{ctx->league, ctx->era, ctx->dice, *sides, sides->SideTeam[1], 1, month, day, {}};
    core::TeamLoad home{ctx->league, ctx->era, ctx->dice, *sides, sides->SideTeam[2], 2, month, day, {}};
    core::TeamLoad* loads[] = {&visitor, &home};
    core::SaveTeams(loads, nullptr);
    for (const char* f : files) EXPECT_EQ(inodeOf(fx.folder / f), before[f]) << f;
}

TEST_F(EngineGamePlayerTest, AGameThatNeverEndsIsNotPosted) {
    FrozenClock clock;
    NoResolution none;
    // The player is handed addresses, so both services must stay in scope until PlayAndPost
    // returns. The second one takes the place of the short game that SetUp installed.
    player->Services().clock = &clock;
    player->Services().resolution = &none;
    const auto out = player->PlayAndPost(scheduleGame(1));
    EXPECT_FALSE(out.posted);
    // The player has to give up by itself and say so. Without that the call would never return,
    // since the clock never reaches the end of a period.
    EXPECT_EQ(out.message, "The game stopped before its end.");
    EXPECT_EQ(ctx->league.ScheduleGames.at(0).Status, "U");
    EXPECT_TRUE(core::LoadScores(fx.folder).empty());
}

// A league whose player file is gone, empty or holds a damaged record of a team's player: the
// game is not begun, the message names the team or the slot as written, the file and what to
// do, and nothing is posted, one at a time or side by side.
TEST(EngineGamePlayerWithoutPlayers, AMissingEmptyOrDamagedPlayerFileRefusesTheGameNamingTheFile) {
    // Each kind of damage is tried with a single game and with a day's games, which makes six
    // runs, each in a new folder.
    enum class Damage { Missing, Empty, OneRecord };
    for (const Damage damage : {Damage::Missing, Damage::Empty, Damage::OneRecord}) {
        for (const bool day : {false, true}) {
            const char* what = damage == Damage::Missing ? "missing"
                               : damage == Damage::Empty ? "empty"
                                                         : "record";
            SCOPED_TRACE(std::string(what) + (day ? ", a day's games" : ", one game"));
            TempFolder tmp;
            pelvane::test::FixtureOptions options;
            options.gamesPerPair = 1;
            options.markupNames = true;
            const auto fx = pelvane::test::WriteFixtureLeague(tmp.path(), 4, 22, options);
            int damagedEntry = 0;
            if (damage == Damage::Missing) {
                fs::remove(fx.folder / "HKPLAYER");
            } else if (damage == Damage::Empty) {
                // The file stays in place with no bytes, which sets this case apart from the
                // missing file.
                fs::resize_file(fx.folder / "HKPLAYER", 0);
            } else {
                // The first game's visitors' third roster entry overwritten with stray bytes.
                const auto loaded = pelvane::test::MakeLoadContext(&fx);
                const core::GameRecord& g = loaded->league.ScheduleGames.at(0);
                // The number comes from a league loaded before the damage. It is a record number
                // that counts from 1, and the check below keeps an empty slot from giving a
                // negative file position.
                damagedEntry =
                    loaded->league.Teams.at(static_cast<std::size_t>(g.VisitorTeam)).RosterPlayer(3);
                ASSERT_GE(damagedEntry, 1);
                // Opening for both input and output keeps the existing content. With output alone
                // the file would be cut to nothing, and every player would be lost instead of one.
                std::fstream file(fx.folder / "HKPLAYER", std::ios::in | std::ios::out | std::ios::binary);
                // Records are 1500 bytes long and numbered from 1: entry 1 starts at byte 0 and
                // entry 5 at 4 * 1500 = 6000.
                file.seekp(static_cast<std::streamoff>(damagedEntry - 1) * 1500);
                // Two bytes of 'A' (65) read as a 16-bit number give 65 * 256 + 65 = 16705, the
                // player number that the expected message quotes.
                const std::string stray(1500, 'A');
                file.write(stray.data(), static_cast<std::streamsize>(stray.size()));
            }
            // Measured after the damage and before any play. file_size throws for a file that does
            // not exist, so the missing case uses 0.
            const std::uintmax_t playerFileBytes =
                damage == Damage::Missing ? 0 : fs::file_size(fx.folder / "HKPLAYER");
            // Loaded only now, so that the player works with the damaged file and not with the
            // sound league read above.
            auto ctx = pelvane::test::MakeLoadContext(&fx);
            season::EngineGamePlayer player(ctx->league, ctx->era, ctx->dice);
            player.EntryDate = "12-17-2026";
            std::vector<season::GameToPlay> games;
            for (std::size_t i = 0; i < 2; ++i) {
                const core::GameRecord& g = ctx->league.ScheduleGames.at(i);
                season::GameToPlay game;
                game.visitor = g.VisitorTeam;
                game.home = g.HomeTeam;
                game.calendarMonth = g.Month;
                game.seasonMonth = 2;
                game.day = g.Day;
                game.gameYear = 2000;
                game.scheduleIndex = static_cast<int>(i) + 1;
                games.push_back(game);
            }
            std::vector<season::PlayedGameOutcome> outs;
            if (day) {
                player.SetThreads(2);
                // The checks below take outs[0] as the outcome of games[0], so they rely on
                // outcomes being reported in the order of the games, although two threads play
                // them.
                player.PlayAndPostDay(games, [&](std::size_t, const season::PlayedGameOutcome& o) {
                    outs.push_back(o);
                    return true;
                });
            } else {
                outs.push_back(player.PlayAndPost(games[0]));
            }
            ASSERT_FALSE(outs.empty());
            const core::GameRecord& first = ctx->league.ScheduleGames.at(0);
            const std::string& city = ctx->league.Teams.at(static_cast<std::size_t>(first.VisitorTeam)).City;
            EXPECT_FALSE(outs[0].posted);
            if (damage == Damage::OneRecord) {
                const std::string n = std::to_string(damagedEntry);
                // The whole text is compared here because both numbers and the slot are known. The
                // other two kinds of damage are checked by the parts that matter.
                EXPECT_EQ(outs[0].message,
                          "Roster slot 3 of " + platform::TrimTrailingSpaces(city) + " names player " + n +
                              ", but record " + n +
                              " of the player file \"HKPLAYER\" holds player number 16705: the "
                              "record is damaged and the slot was read as an empty record. "
                              "Restore HKPLAYER from a copy of the league. The game was not played.");
            } else {
                EXPECT_NE(
                    outs[0].message.find(platform::TrimTrailingSpaces(city) + " has no players to dress"),
                    std::string::npos)
                    << outs[0].message;
                EXPECT_NE(outs[0].message.find("\"HKPLAYER\" is missing or holds none of its players"),
                          std::string::npos)
                    << outs[0].message;
                EXPECT_NE(outs[0].message.find("Restore HKPLAYER"), std::string::npos) << outs[0].message;
            }
            EXPECT_EQ(first.Status, "U");
            // The day's other game, between teams whose records are sound, is played.
            for (const core::GameRecord& posted : core::LoadScores(fx.folder)) {
                // With the file missing or empty no team has players, so no game may be posted.
                // With one damaged record only the visitors of the first game are affected, so the
                // day's second game may be.
                EXPECT_TRUE(damage == Damage::OneRecord && day);
                EXPECT_NE(posted.VisitorTeam, first.VisitorTeam);
            }
            // Nothing was written over another player or past the file's end.
            if (damage != Damage::Missing) {
                // The same length shows that no record was appended. The missing case is left out,
                // as there was no length to keep.
                EXPECT_EQ(fs::file_size(fx.folder / "HKPLAYER"), playerFileBytes);
            }
        }
    }
}

// A playoff folder's schedule is the regular season's, kept unplayed to date the playoffs: a
// posting there takes playoff games only, never as a schedule game, and a playoff game on the
// date of a regular-season game between the same teams leaves that entry alone.
TEST_F(EngineGamePlayerTest, APlayoffFolderPostsPlayoffGamesOnlyAndNeverIntoItsSchedule) {
    // From here on the fixture league counts as a playoff folder. The flag is set before the first
    // posting because each case below is judged by it.
    ctx->league.Rules.LeagueRules.PlayoffLeagueFlag = 1;
    struct Case {
        const char* what;
        int scheduleIndex, series;
        bool posted;
        const char* refusal;
    };
    // The cases cross two values: scheduleIndex 0 means a game outside the schedule, and series 0
    // a game that is not a playoff game. Only index 0 with series 1 is accepted. Index 1 with
    // series 1 is refused for pointing into the regular-season schedule.
    const Case cases[] = {
        {"the schedule's regular-season game", 1, 0, false, "this is a playoff folder, which takes playoff"},
        {"that game as a playoff game", 1, 1, false, "the schedule of a playoff folder holds the regular"},
        {"an unscheduled league game", 0, 0, false, "this is a playoff folder, which takes playoff"},
        {"a series game on the schedule game's date", 0, 1, true, ""},
    };
    std::size_t scores = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case keeps the teams and date of the first schedule entry, so the accepted series
        // game falls on that entry's date and could be mistaken for it.
        season::GameToPlay game = scheduleGame(1);
        game.scheduleIndex = c.scheduleIndex;
        game.series = c.series;
        const auto out = player->PlayAndPost(game);
        EXPECT_EQ(out.posted, c.posted) << out.message;
        if (!c.posted) {
            EXPECT_NE(out.message.find(c.refusal), std::string::npos) << out.message;
        }
        scores += c.posted ? 1 : 0;
        // The expected count runs 0, 0, 0, 1, so a refused game that still left a record would
        // show at its own case.
        EXPECT_EQ(core::LoadScores(fx.folder).size(), scores);
        EXPECT_EQ(ctx->league.ScheduleGames.at(0).Status, "U");
        std::vector<core::GameRecord> onFile;
        std::int16_t year = 0;
        core::LoadSchedule(fx.folder, ctx->league.Rules.ScheduleFileText,
                           core::ScheduleViewOf(ctx->league.Teams), onFile, year);
        // Memory and file are both checked after each case, since marking either one would use up
        // the regular-season entry.
        for (const core::GameRecord& g : onFile) EXPECT_EQ(g.Status, "U");
    }
    // This letter gives the kind of game, here a playoff game. It is a different field from
    // Status, where "P" marks a schedule entry as played.
    EXPECT_EQ(core::LoadScores(fx.folder).back().GameKindLetter, "P");
}

TEST_F(EngineGamePlayerTest, RefusesTeamsOutsideTheLeague) {
    auto game = scheduleGame(1);
    // Team numbers run from 1 to 4 here. The pairs try a number below the range, a team against
    // itself, and a number far above the range.
    for (auto [visitor, home] : {std::pair{0, 1}, std::pair{1, 1}, std::pair{1, 300}}) {
        game.visitor = visitor;
        game.home = home;
        const auto out = player->PlayAndPost(game);
        EXPECT_FALSE(out.posted);
        EXPECT_FALSE(out.message.empty());
    }
    EXPECT_EQ(ctx->league.ScheduleGames.at(0).Status, "U");
}

}  // namespace

// Real games of the sample league, played by the engine and posted by its end of game: what
// the files say afterwards (the box file, the "SCORES" record, the standings and the players'
// season statistics, each read back from disk) must agree with the game the engine played.
class SampleSeasonGames : public ::testing::TestWithParam<std::uint64_t> {};

// Keyed by player number, so two loads of the league can be compared without relying on the order
// of the records. The blocks are copies and outlive later changes to the league. Records with
// number 0 are empty and would otherwise all fall under one key.
std::map<int, core::StatBlockRecord> seasonStatsByNumber(const core::League& league) {
    std::map<int, core::StatBlockRecord> out;
    for (const core::PlayerRecord& p : league.Players)
        if (p.PlayerNumber != 0) out[p.PlayerNumber] = p.stats(2);
    return out;
}

TEST_P(SampleSeasonGames, PostedFilesAgreeWithTheGame) {
    pelvane::test::SampleLeague sample(PELVANE_INSTALL_DIR);
    core::League& league = sample.league;
    const fs::path folder = league.LeagueFolder;
    // The seed is the test's parameter, so a failing game can be played again with the same dice.
    core::Dice dice(GetParam());
    season::EngineGamePlayer player(league, *sample.era, dice);
    player.EntryDate = "12-17-2026";
    for (int index = 1; index <= 3; ++index) {
        SCOPED_TRACE("schedule game " + std::to_string(index));
        // Read from disk anew for every game, so it already holds the earlier games of this run
        // and the differences below belong to one game only.
        core::League before;
        core::LoadLeague(before, folder, *sample.era);
        const auto statsBefore = seasonStatsByNumber(before);
        // A copy, because the posting changes the entry in the league.
        const core::GameRecord entry = league.ScheduleGames.at(static_cast<std::size_t>(index - 1));
        season::GameToPlay game;
        game.visitor = entry.VisitorTeam;
        game.home = entry.HomeTeam;
        game.calendarMonth = entry.Month;
        // Turns a calendar month into a season month that starts with September: 9 gives 12 % 12 +
        // 1 = 1, October gives 13 % 12 + 1 = 2, and August gives 11 + 1 = 12.
        game.seasonMonth = (entry.Month + 3) % 12 + 1;
        game.day = entry.Day;
        game.gameYear = league.LeagueYear();
        game.scheduleIndex = index;
        const auto out = player.PlayAndPost(game);
        ASSERT_TRUE(out.posted) << "seed " << GetParam() << ": " << out.message;
        const engine::Game& g = player.LastGame();
        const auto& finished = player.Posting().LastGame();
        EXPECT_EQ(player.Posting().GamesPosted(), index);
        EXPECT_FALSE(finished.StarLines[0].empty());  // the stars came with the posting
        ASSERT_EQ(static_cast<int>(finished.ScoringSummaryLines.size()), g.endStage.ScoringSummaryCount);

        core::League after;
        core::LoadLeague(after, folder, *sample.era);
        // The box file.
        const auto box = season::LoadBoxScoreFile(folder, out.boxFileName);
        ASSERT_TRUE(box.has_value()) << out.boxFileName;
        for (std::size_t s = 1; s <= 2; ++s) {
            EXPECT_EQ(box->SideScores[s], g.score.SideScores[s]) << s;
            EXPECT_EQ(box->ShotsOnGoal[s], g.endStage.SideShots[s]) << s;
            EXPECT_EQ(box->ShootoutGoals[s], g.flow.ShootoutGoals[s]) << s;
        }
        // The played-games record and the schedule entry.
        ASSERT_EQ(after.PlayedGames.size(), static_cast<std::size_t>(index));
        const core::GameRecord& scores = after.PlayedGames.back();
        EXPECT_EQ(scores.BoxFile, out.boxFileName);
        // A shootout cannot end level, so unequal shootout goals mean that one was held. Without
        // one both counts are equal.
        const bool shootout = g.flow.ShootoutGoals[1] != g.flow.ShootoutGoals[2];
        // The scores are level when a shootout is held, so adding its goals only decides the
        // winner: 2-2 with shootout goals 2-1 compares 4 with 3.
        const int visitorWon =
            g.score.SideScores[1] + g.flow.ShootoutGoals[1] > g.score.SideScores[2] + g.flow.ShootoutGoals[2];
        // A shootout adds a single goal to the winner's score, however many were scored in it: 2-2
        // with shootout goals 2-1 is recorded as 3-2, not 4-3.
        EXPECT_EQ(scores.VisitorScore, g.score.SideScores[1] + (shootout && visitorWon ? 1 : 0));
        EXPECT_EQ(scores.HomeScore, g.score.SideScores[2] + (shootout && !visitorWon ? 1 : 0));
        // The record counts its sides from 0, the game from 1.
        EXPECT_EQ(scores.ShotTotal[0], g.endStage.SideShots[1]);
        EXPECT_EQ(scores.ShotTotal[1], g.endStage.SideShots[2]);
        EXPECT_EQ(after.ScheduleGames.at(static_cast<std::size_t>(index - 1)).Status, "P");
        // The standings: one decision, to the side with more goals.
        const int winner = visitorWon ? entry.VisitorTeam : entry.HomeTeam;
        const int loser = visitorWon ? entry.HomeTeam : entry.VisitorTeam;
        const auto& w0 = before.Teams.at(static_cast<std::size_t>(winner));
        const auto& w1 = after.Teams.at(static_cast<std::size_t>(winner));
        const auto& l0 = before.Teams.at(static_cast<std::size_t>(loser));
        const auto& l1 = after.Teams.at(static_cast<std::size_t>(loser));
        EXPECT_EQ(w1.ReplayWins, w0.ReplayWins + 1);
        // A loss goes into one of two columns depending on how the game ended, so the sum of both
        // must grow by exactly one.
        EXPECT_EQ(l1.ReplayLosses + l1.ReplayOvertimeLosses, l0.ReplayLosses + l0.ReplayOvertimeLosses + 1);
        EXPECT_EQ(l1.ReplayWins, l0.ReplayWins);
        // The players' season statistics gained exactly the game's.
        const auto statsAfter = seasonStatsByNumber(after);
        for (std::size_t s = 1; s <= 2; ++s) {
            int goals = 0, saves = 0, shots = 0;
            for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
                const auto& p = g.Sides.SidePlayers[s][slot];
                // Skips empty slots and anyone whose own team is not this side's, since the
                // comparison is with the players of this team.
                if (p.PlayerNumber == 0 || p.TeamNumber != g.Sides.SideTeam[s]) continue;
                const auto& a = statsAfter.at(p.PlayerNumber);
                const auto& b = statsBefore.at(p.PlayerNumber);
                // Block 3 holds the game's own figures and block 2 the season's, so the season
                // must have grown by exactly what the game recorded.
                EXPECT_EQ(a.Goals - b.Goals, p.stats(3).Goals) << "player " << p.PlayerNumber;
                goals += a.Goals - b.Goals;
                saves += a.Saves - b.Saves;
                shots += a.ShotsOnGoal - b.ShotsOnGoal;
            }
            EXPECT_EQ(goals, g.score.SideScores[s]) << s;
            EXPECT_EQ(shots, g.endStage.SideShots[s]) << s;
            // 3 - s is the other side. Each of its shots was either saved or scored: 28 saves and
            // 3 goals against must make 31 shots.
            EXPECT_EQ(saves + g.score.SideScores[3 - s], g.endStage.SideShots[3 - s]) << s;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SampleSeasonGames, ::testing::Values(3u, 5u, 2026u));
