#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/records/ScheduleFiles.h"
#include "core/teamload/TeamLoad.h"
#include "engine/clock/GameClock.h"
#include "engine/game/GameContext.h"
#include "season/BoxScoreFile.h"
#include "season/LeadersFile.h"
#include "season/PostingClockService.h"
#include "support/FixtureLeague.h"
#include "support/TempFolder.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace posting_clock_service_test {

namespace {

constexpr int kPlayers = 20;
constexpr int kGoalie = 19;

// The first schedule game of a two-team fixture league, finished by the engine 2-3 in
// overtime, with the posting service on the clock seam.
struct FinishedLeagueGame {
    FinishedLeagueGame() {
        fx = pelvane::test::WriteFixtureLeague(tmp.path(), 2, kPlayers);
        load = pelvane::test::MakeLoadContext(&fx);
        const auto& first = load->league.ScheduleGames.at(0);
        for (int side = 1; side <= 2; ++side) {
            load->load.CurrentTeam = side == 1 ? first.VisitorTeam : first.HomeTeam;
            load->load.CurrentSide = side;
            load->sides->SideTeam[static_cast<std::size_t>(side)] =
                static_cast<std::int16_t>(load->load.CurrentTeam);
            core::LoadTeam(load->load);
        }
        load->sides->GameKind = "L";
        game->Sides = *load->sides;
        game->start.GameMonth = (first.Month + 3) % 12 + 1;  // the season month of its calendar month
        game->start.GameDay = first.Day;
        services.clock = &posting;
        finishGame();
    }

    core::StatBlockRecord& stats(int side, int slot) {
        return game->Sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)]
            .Stats[2];
    }
    void goals(int side, std::initializer_list<int> scorers, int saves) {
        const auto s = static_cast<std::size_t>(side);
        int n = 0;
        for (int slot : scorers) {
            stats(side, slot).Goals += 1;
            stats(side, slot).ShotsOnGoal += 1;
            stats(side, 3).Assists += 1;
            game->endStage.GoalScorers[static_cast<std::size_t>(++n)][s] = slot;
            game->endStage.GoalsByPeriod[1][s] += 1;
        }
        game->score.SideScores[s] = n;
        stats(side == 1 ? 2 : 1, kGoalie).Saves = static_cast<std::int16_t>(saves);
        stats(side == 1 ? 2 : 1, kGoalie).GoalsAgainst = static_cast<std::int16_t>(n);
        game->marks.ShotsByPeriod[s][1] = saves + n;
        game->endStage.SideShots[s] = saves + n;
    }
    void finishGame() {
        for (std::size_t side = 1; side <= 2; ++side) {
            for (std::size_t slot = 1; slot < kPlayers; ++slot) {
                game->energy.GameIceSeconds[side][slot] = slot == kGoalie ? 3900 : 1000;
                stats(static_cast<int>(side), static_cast<int>(slot)).GamesPlayed = 1;
            }
            game->marks.GoaliesUsed[side * 100 + 1] = kGoalie;
            game->ice.OnIceSlots[side][6] = kGoalie;
        }
        goals(1, {1, 1}, 18);
        goals(2, {1, 1, 2}, 22);
        game->clock.CurrentPeriod = 4;
        game->clock.OvertimeStarted = true;
        game->flow.GameOver = true;
    }
    engine::GameContext context() {
        return engine::GameContext{*game, load->league, load->era, load->dice, services, view, wait};
    }

    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    std::unique_ptr<pelvane::test::FixtureLoadContext> load;
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();
    season::PostingClockService posting;
    engine::PlayServices services;
    engine::NullGameView view;
    engine::NoWaitService wait;
};

TEST(PostingClockService, EndOfGamePostsOnceWithStars) {
    FinishedLeagueGame env;
    auto& posting = env.posting;
    auto& load = env.load;
    auto& fx = env.fx;
    posting.SetGameFacts({.GameYear = 2001, .EntryDate = "01-02-2027"});
    auto ctx = env.context();
    ctx.clock.EndGame(ctx);
    const auto& out = posting.LastOutcome();
    ASSERT_TRUE(out.posted) << out.message;
    EXPECT_EQ(out.BoxFileName, "BOX1.BOX");
    EXPECT_EQ(posting.GamesPosted(), 1);
    const auto& finished = posting.LastGame();
    EXPECT_EQ(finished.CurrentGameIndex, 1);  // found in the schedule by its date and teams
    EXPECT_TRUE(finished.OvertimeLossFlag);
    EXPECT_EQ(finished.GameWinningGoalSlot, 2);
    EXPECT_EQ(finished.WinningGoalieSlot, kGoalie);
    EXPECT_EQ(posting.LastStars().StarSides[1], 2);
    EXPECT_FALSE(finished.StarLines[0].empty());
    EXPECT_EQ(load->league.ScheduleGames[0].GameStars[0], finished.StarLines[0]);
    EXPECT_EQ(load->league.ScheduleGames[0].Status, "P");
    const auto played = core::LoadScores(fx.folder);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].Year, 2001);
    EXPECT_EQ(played[0].PlayedDateText, "01-02-2027");
    EXPECT_EQ(season::ReadLeadersFile(fx.folder).Marker, season::kLeadersMarker);

    // The clock ends a game once: a second end of game posts nothing.
    ctx.clock.EndGame(ctx);
    EXPECT_EQ(posting.GamesPosted(), 1);
    EXPECT_EQ(core::LoadScores(fx.folder).size(), 1u);
}

// The run's tally takes each posted game's rare events once, on top of the earlier games'.
TEST(PostingClockService, APostedGamesRareEventsJoinTheRunsTally) {
    FinishedLeagueGame env;
    core::GameEventTally tally;
    tally.Fights = 4;  // from earlier games of the run
    tally.Deflections = 10;
    env.posting.SetRunTally(&tally);
    env.game->incidentTotals.GameFightCount = 2;
    env.game->incidentTotals.GamePostWhistleFightCount = 1;
    env.game->resolution.TooManyMenCount = 1;
    env.game->resolution.PenaltyShotCount = 3;
    env.game->narration.Deflections = 5;
    env.game->narration.DeflectionGoals = 2;
    env.posting.SetGameFacts({.GameYear = 2001, .EntryDate = "01-02-2027"});
    auto ctx = env.context();
    ctx.clock.EndGame(ctx);
    ASSERT_TRUE(env.posting.LastOutcome().posted) << env.posting.LastOutcome().message;
    ctx.clock.EndGame(ctx);  // not posted twice, not counted twice
    EXPECT_EQ(tally.Fights, 6);
    EXPECT_EQ(tally.PostWhistleFights, 1);
    EXPECT_EQ(tally.TooManyMen, 1);
    EXPECT_EQ(tally.PenaltyShots, 3);
    EXPECT_EQ(tally.Deflections, 15);
    EXPECT_EQ(tally.DeflectionGoals, 2);
}

// The stored game of a tie names each side's tie goalie, whom an importing copy credits.
TEST(PostingClockService, AStoredTieNamesItsTieGoalies) {
    FinishedLeagueGame env;
    season::FinishedGame tie;
    tie.SideScores = {0, 2, 2};
    tie.TieGoalieSlots = {0, kGoalie, kGoalie - 1};
    const auto stored = season::StoredGameOf(env.load->league, env.game->Sides, tie);
    EXPECT_EQ(stored.Play.GoalieInNet, (core::PerSide<int>{0, kGoalie, kGoalie - 1}));
    tie.SideScores = {0, 2, 3};  // decided: no tie to credit
    EXPECT_EQ(season::StoredGameOf(env.load->league, env.game->Sides, tie).Play.GoalieInNet,
              (core::PerSide<int>{}));
}

// The stars read the game's own score: of two scorers with the same game, the one whose team won
// takes the first star (a later player takes a tie).
TEST(PostingClockService, TheFirstStarGoesToTheScorerWhoseTeamWon) {
    FinishedLeagueGame env;
    env.stats(2, 1).Goals = 2;
    env.stats(1, 1).Goals = 2;
    env.stats(2, 2).Goals = 0;
    env.stats(2, 3).Assists = 0;
    env.game->score.SideScores[1] = 3;
    env.game->score.SideScores[2] = 2;
    auto ctx = env.context();
    env.posting.PickThreeStars(ctx);
    EXPECT_EQ(env.posting.LastStars().StarSides[1], 1);
    EXPECT_EQ(env.posting.LastStars().StarSlots[1], 1);
}

// Nothing is thrown into the game loop: a refusal and a failed write come back as messages.
TEST(PostingClockService, FailuresComeBackAsMessages) {
    struct Case {
        const char* name;
        void (*arrange)(FinishedLeagueGame&);
        const char* named;
    };
    const Case cases[] = {
        {"totals disagree", [](FinishedLeagueGame& t) { t.game->score.SideScores[2] = 5; }, "goals"},
        {"unwritable played-games file",
         [](FinishedLeagueGame& t) {
             std::filesystem::remove(t.fx.folder / "SCORES");
             std::filesystem::create_directory(t.fx.folder / "SCORES");
         },
         "SCORES"},
        {"network client", [](FinishedLeagueGame& t) { t.game->start.NetClient = true; }, "network client"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FinishedLeagueGame env;
        c.arrange(env);
        auto ctx = env.context();
        EXPECT_NO_THROW(ctx.clock.EndGame(ctx));
        const auto& out = env.posting.LastOutcome();
        EXPECT_FALSE(out.posted);
        EXPECT_NE(out.message.find(c.named), std::string::npos) << out.message;
    }
}

// Without the engine's list of goalies used, the goalies who played stand in for it.
TEST(PostingClockService, GoalieOfRecordFromTheGoaliesWhoPlayed) {
    FinishedLeagueGame env;
    env.game->marks.GoaliesUsed = {};
    auto ctx = env.context();
    ctx.clock.EndGame(ctx);
    ASSERT_TRUE(env.posting.LastOutcome().posted) << env.posting.LastOutcome().message;
    const auto& finished = env.posting.LastGame();
    EXPECT_EQ(finished.GoalieOfRecord[1], kGoalie);
    EXPECT_EQ(finished.GoaliesUsed[2], std::vector<int>{kGoalie});
    EXPECT_EQ(finished.WinningGoalieSlot, kGoalie);
}

// A held game is taken where it ended and posted later as it ended; one that never reached its
// posting leaves nothing behind: the next game posted through the same service is that game.
TEST(PostingClockService, AHeldGameIsPostedAsItEndedAndAnUnpostedOneLeavesNothing) {
    FinishedLeagueGame env;
    auto ctx = env.context();
    env.posting.HoldPostings(true);
    env.posting.SetGameFacts({.EntryDate = "01-02-2027"});
    env.posting.PostGame(ctx);
    EXPECT_FALSE(env.posting.LastOutcome().posted);
    EXPECT_EQ(env.posting.GamesPosted(), 0);
    // What the game does after its end is not what is posted.
    env.game->clock.OvertimeStarted = false;
    env.posting.PostHeldGame(ctx);
    ASSERT_TRUE(env.posting.LastOutcome().posted) << env.posting.LastOutcome().message;
    EXPECT_TRUE(env.posting.LastGame().OvertimeLossFlag);

    // Held again, but this game is never posted: the next one, not held, posts its own state.
    FinishedLeagueGame next;
    auto nextCtx = next.context();
    next.posting.HoldPostings(true);
    next.posting.SetGameFacts({.EntryDate = "01-02-2027"});
    next.posting.PostGame(nextCtx);
    next.posting.HoldPostings(false);
    next.game->clock.OvertimeStarted = false;
    next.game->clock.CurrentPeriod = 3;
    next.posting.SetGameFacts({.EntryDate = "01-02-2027"});
    next.posting.PostGame(nextCtx);
    ASSERT_TRUE(next.posting.LastOutcome().posted) << next.posting.LastOutcome().message;
    EXPECT_FALSE(next.posting.LastGame().OvertimeLossFlag);
    EXPECT_EQ(next.posting.LastGame().CurrentPeriod, 3);
}

// What the posting takes from the engine: the game's shots on goal (never the shootout's
// attempts, which the per-period marks also count), the scoring summary, and after a shootout
// its grid and the shootout's goalies of record; without a shootout the grid stays empty.
TEST(PostingClockService, TakesShotsSummaryAndShootoutFromTheEngine) {
    for (const bool shootout : {true, false}) {
        SCOPED_TRACE(shootout ? "shootout" : "no shootout");
        FinishedLeagueGame env;
        engine::Game& g = *env.game;
        g.endStage.SideShots = {0, 20, 25};
        g.marks.ShotsByPeriod[1][5] = 3;  // shootout attempts in the shootout's period
        g.endStage.ScoringSummary[1] = "1. ALD 1 (EV) 4:12";
        g.endStage.ScoringSummary[2] = "2. BRK 2 (PP) 9:30";
        g.endStage.ScoringSummaryCount = 2;
        g.endStage.WinningGoalie = 7;
        g.endStage.LosingGoalie = 8;
        g.control.ShootoutLines[1][1] = "ALD Kaloma          Reyes           G";
        g.control.ShootoutLines[1][2] = "BRK Tamm            Lund            X";
        g.control.WinningGoalieSlot = kGoalie;
        g.control.LosingGoalieSlot = kGoalie - 1;
        g.flow.ShootoutRound = shootout ? 2 : 1;
        g.flow.ShootoutGoals = {0, shootout ? 1 : 0, 0};
        season::FinishedGame f;
        season::TakeEngineState(g, f);
        EXPECT_EQ(f.ShotsOnGoal[1], 20);
        EXPECT_EQ(f.ShotsOnGoal[2], 25);
        EXPECT_EQ(f.ScoringSummaryLines,
                  (std::vector<std::string>{"1. ALD 1 (EV) 4:12", "2. BRK 2 (PP) 9:30"}));
        EXPECT_EQ(f.WinningGoalieSlot, shootout ? kGoalie : 7);
        EXPECT_EQ(f.LosingGoalieSlot, shootout ? kGoalie - 1 : 8);
        EXPECT_EQ(f.ShootoutLines[1][1], shootout ? g.control.ShootoutLines[1][1] : "");
        const auto box = season::BuildBoxScoreText(
            season::BoxScoreInputOf(env.load->league, g.Sides, f, season::BoxScoreLayout{}, "October"));
        const auto has = [&](const std::string& text) {
            return std::any_of(box.begin(), box.end(),
                               [&](const std::string& line) { return line.find(text) != std::string::npos; });
        };
        EXPECT_TRUE(has("9:30"));  // the scoring summary is in the box score
        EXPECT_EQ(has("Shootout:"), shootout);
        EXPECT_EQ(has("BRK Tamm"), shootout);
    }
}

// The per-period blocked shots, power plays and power-play goals the game counted reach the
// stored game, each in its own table, side and period (period 10 the last the file keeps).
TEST(PostingClockService, StoresThePeriodTablesOfTheGame) {
    FinishedLeagueGame env;
    engine::Game& g = *env.game;
    // A distinct value per table, side and period, so that a swapped table, side or period shows.
    auto value = [](int table, std::size_t side, std::size_t period) {
        return table * 40 + static_cast<int>(side) * 12 + static_cast<int>(period);
    };
    for (std::size_t side = 1; side <= 2; ++side)
        for (std::size_t period = 1; period <= 10; ++period) {
            g.resolution.PeriodBlockedShots[side][period] = value(1, side, period);
            g.specialTeams.PowerPlayOpportunitiesByPeriod[side * engine::kPeriodSlots + period] =
                value(2, side, period);
            g.endStage.TeamPowerPlayGoalsByPeriod[side][period] = value(3, side, period);
        }
    auto ctx = env.context();
    ctx.clock.EndGame(ctx);
    ASSERT_TRUE(env.posting.LastOutcome().posted) << env.posting.LastOutcome().message;
    std::string message;
    const auto stored =
        season::LoadBoxScoreFile(env.fx.folder, env.posting.LastOutcome().BoxFileName, &message);
    ASSERT_TRUE(stored) << message;
    for (std::size_t side = 1; side <= 2; ++side)
        for (std::size_t period = 1; period <= 10; ++period) {
            EXPECT_EQ(stored->PeriodBlockedShots[period][side], value(1, side, period))
                << side << "/" << period;
            EXPECT_EQ(stored->PeriodPowerPlays[period][side], value(2, side, period))
                << side << "/" << period;
            EXPECT_EQ(stored->PeriodPowerPlayGoals[period][side], value(3, side, period))
                << side << "/" << period;
        }
}

// The scoring chances the resolution counted reach the posted game, each team's season chances
// for and against, the box score's team and player rows, and the stored game's chances by period.
TEST(PostingClockService, PostsTheGamesScoringChances) {
    FinishedLeagueGame env;
    engine::Game& g = *env.game;
    g.endStage.TeamScoringChances = {0, 9, 14};
    g.endStage.PlayerScoringChances[1][4] = 3;
    g.endStage.PlayerScoringChances[2][5] = 6;
    g.endStage.ScoringChancesByPeriod[1 * engine::kPeriodSlots + 1] = 2;
    g.endStage.ScoringChancesByPeriod[1 * engine::kPeriodSlots + 4] = 7;  // the overtime
    g.endStage.ScoringChancesByPeriod[2 * engine::kPeriodSlots + 2] = 5;
    g.endStage.ScoringChancesByPeriod[2 * engine::kPeriodSlots + 10] = 1;  // the last period stored
    auto ctx = env.context();
    ctx.clock.EndGame(ctx);
    ASSERT_TRUE(env.posting.LastOutcome().posted) << env.posting.LastOutcome().message;
    std::string message;
    const auto stored =
        season::LoadBoxScoreFile(env.fx.folder, env.posting.LastOutcome().BoxFileName, &message);
    ASSERT_TRUE(stored) << message;
    for (std::size_t period = 1; period <= 10; ++period) {
        const int visitor = period == 1 ? 2 : period == 4 ? 7 : 0;
        const int home = period == 2 ? 5 : period == 10 ? 1 : 0;
        EXPECT_EQ(stored->PeriodScoringChances[period][1], visitor) << "period " << period;
        EXPECT_EQ(stored->PeriodScoringChances[period][2], home) << "period " << period;
    }
    // On file: record 2 holds them at 29364, side 1's ten periods, then side 2's.
    std::ifstream boxFile(env.fx.folder / env.posting.LastOutcome().BoxFileName, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(boxFile)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), season::kBoxRecordLength + 29384);
    const std::string chances = bytes.substr(season::kBoxRecordLength + 29364, 20);
    EXPECT_EQ(chances, std::string("\x02\0\0\x07\0\0\0\0\0\0"
                                   "\0\x05\0\0\0\0\0\0\0\x01",
                                   20));
    const auto& f = env.posting.LastGame();
    EXPECT_EQ(f.ScoringChances[1], 9);
    EXPECT_EQ(f.ScoringChances[2], 14);
    EXPECT_EQ(f.PlayerScoringChances[1][4], 3);
    EXPECT_EQ(f.PlayerScoringChances[2][5], 6);
    EXPECT_EQ(f.PlayerScoringChances[1][5], 0);
    const auto& teams = env.load->league.Teams;
    const auto& visitor = teams.at(static_cast<std::size_t>(g.Sides.SideTeam[1]));
    const auto& home = teams.at(static_cast<std::size_t>(g.Sides.SideTeam[2]));
    EXPECT_EQ(visitor.SeasonCounters1076[0], 9);   // chances for
    EXPECT_EQ(visitor.SeasonCounters1076[1], 14);  // chances against
    EXPECT_EQ(home.SeasonCounters1076[0], 14);
    EXPECT_EQ(home.SeasonCounters1076[1], 9);
    const auto box = season::BuildBoxScoreText(
        season::BoxScoreInputOf(env.load->league, g.Sides, f, season::BoxScoreLayout{}, "October"));
    const auto chancesRow = std::find_if(box.begin(), box.end(), [](const std::string& line) {
        return line.find("Scoring Chances") != std::string::npos;
    });
    ASSERT_NE(chancesRow, box.end());
    EXPECT_NE(chancesRow->find("14"), std::string::npos) << *chancesRow;
}

TEST(PostingCalendar, SeasonMonthsToCalendarMonths) {
    const int calendar[13] = {0, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(season::CalendarMonthOf(m), calendar[m]) << m;
}

}  // namespace

}  // namespace posting_clock_service_test
