#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <tuple>

#include "core/teamload/TeamLoad.h"
#include "engine/clock/PlayBox.h"
#include "engine/control/Decisions.h"
#include "engine/control/HeadlessGame.h"
#include "engine/game/GameContext.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "season/GameFilm.h"
#include "season/GameInProgress.h"
#include "season/GamePosting.h"
#include "support/FixtureLeague.h"
#include "support/SampleGame.h"
#include "support/TempFolder.h"
#include "tests/support/BuildPaths.h"

namespace {

TEST(GameInProgress, FileNames) {
    struct Case {
        const char* kind;
        const char* visitor;
        const char* expected;
    };
    const Case cases[] = {
        {"L", "Riverton", "12-16-2026 12-16-2026 Oct-12 Riverton at Lakeport.HAL"},
        {"E", "Riverton", "12-16-2026 Ex  Riverton at Lakeport.HAL"},
        {"P", " ../Up/Town\\ ", "12-16-2026 12-16-2026 Oct-12 ..UpTown at Lakeport.HAL"},
        // Record text (Windows-1252) named on disk in UTF-8; markup stays as it is.
        {"E", "\xC5ldervoss, N\xF8rd <b>&",
         "12-16-2026 Ex  \xC3\x85ldervoss, N\xC3\xB8rd <b>& at Lakeport.HAL"},
    };
    for (const auto& c : cases) {
        const std::string name =
            season::GameInProgressFileName("12-16-2026", c.kind, "October", 12, c.visitor, "Lakeport");
        EXPECT_EQ(name, c.expected);
        EXPECT_TRUE(platform::isBareFileName(name)) << name;
    }
}

// A league game of the fixture in its second period, on the game screen.
struct GameUnderway {
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    std::unique_ptr<pelvane::test::FixtureLoadContext> load;
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();
    engine::PlayServices services;
    engine::NullGameView view;
    engine::NoWaitService wait;

    GameUnderway() {
        fx = pelvane::test::WriteFixtureLeague(tmp.path(), 2, 20);
        load = pelvane::test::MakeLoadContext(&fx);
        for (int side = 1; side <= 2; ++side) {
            load->load.CurrentTeam = side;
            load->load.CurrentSide = side;
            load->sides->SideTeam[static_cast<std::size_t>(side)] = static_cast<std::int16_t>(side);
            core::LoadTeam(load->load);
        }
        load->sides->GameKind = "L";
        game->Sides = *load->sides;
        game->start.GameMonth = 2;
        game->start.GameDay = 12;
        game->clock.CurrentPeriod = 2;
        game->clock.PeriodSecondsLeft = 731;
        game->score.SideScores = {0, 1, 0};
        game->endStage.GoalsByPeriod[1][1] = 1;
        game->endStage.GoalScorers[1][1] = 3;
        game->marks.ShotsByPeriod[1][1] = 9;
        game->marks.GoaliesUsed[101] = 19;
        game->energy.GameIceSeconds[1][3] = 812;
        game->energy.GameIceSeconds[1][19] = 1869;
        auto& scorer = game->Sides.SidePlayers[1][3].Stats[2];
        scorer.GamesPlayed = 1;
        scorer.GamesStarted = 1;
        scorer.Goals = 1;
        scorer.ShotsOnGoal = 2;
        scorer.PlusMinus = 1;
        scorer.IceSeconds = 812;
        auto& shooter = game->Sides.SidePlayers[1][3];
        shooter.ShotsByZone[core::PlayerRecord::zoneIndex(3, 2)] = 2;
        shooter.GoalsByZone[core::PlayerRecord::zoneIndex(3, 2)] = 1;
        shooter.PowerPlayShots[core::PlayerRecord::pairIndex(3)] = 1;
        game->endStage.EvenGoalsOnIce[1][1][3] = 1;
        game->endStage.EvenShotsOnIce[1][1][3] = 2;
        game->endStage.PlayerScoringChances[1][3] = 2;
        // The home goalie let in a goal and has saved five since; the visitor's saved his three.
        game->Sides.SidePlayers[2][19].Stats[2].Saves = 8;
        game->Sides.SidePlayers[2][19].Stats[2].GoalsAgainst = 1;
        game->Sides.SidePlayers[2][19].SavesInARow = 5;
        game->endStage.GoalieSaveRun[2][19] = 5;
        game->Sides.SidePlayers[1][19].SavesInARow = 10;
        game->endStage.GoalieSaveRun[1][19] = 3;
        game->log.PlayLog[game->log.NextPlayLogIndex()].Kind = "Goal";
        game->endStage.ScoringSummaryCount = 1;
        game->endStage.ScoringSummary[1] = kLongScoringLine;
        game->specialTeams.PenaltySummaryCount = 1;
        game->specialTeams.PenaltySummaryLines[1] = kPenaltyLine;
        game->specialTeams.PenaltySummaryStamped[1] = true;
    }
    // Longer than the 70 characters the summary keeps; the penalty line is stamped already.
    static constexpr const char* kLongScoringLine =
        " 1  7:39  PP  ALD \xC5ldervoss, N\xF8rd (1), assisted by <b>Al Nord\xE9 & <i> (1) and Zo\xEB "
        "O'Brien (1)";
    static constexpr const char* kPenaltyLine = " 1  2:43  QUE Zellinch (2), 2:00 - roughing";
    engine::GameContext context() {
        return engine::GameContext{*game, load->league, load->era, load->dice, services, view, wait};
    }
};

TEST(GameInProgress, SavedOnlyWhileShownAndUnderway) {
    struct Case {
        const char* name;
        void (*arrange)(engine::Game&);
        bool visible;
    };
    const Case cases[] = {
        {"hidden", [](engine::Game&) {}, false},
        {"over", [](engine::Game& g) { g.flow.GameOver = true; }, true},
        {"zooming", [](engine::Game& g) { g.modes.ZoomTarget = engine::Word::Goal; }, true},
        {"fast", [](engine::Game& g) { g.modes.FastMode = true; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameUnderway env;
        c.arrange(*env.game);
        auto ctx = env.context();
        EXPECT_FALSE(season::SaveGameInProgress(ctx, {c.visible, "12-16-2026", "Oct", "", {}}));
    }
}

TEST(GameInProgress, SavedGameResumesIntoTheEngineState) {
    GameUnderway env;
    auto ctx = env.context();
    const auto name = season::SaveGameInProgress(ctx, {true, "12-16-2026", "October", "test", {}});
    ASSERT_TRUE(name);
    std::string message;
    const auto stored = season::LoadBoxScoreFile(env.fx.folder, *name, &message);
    ASSERT_TRUE(stored) << message;
    ASSERT_FALSE(stored->TextLines.empty());
    EXPECT_EQ(stored->TextLines[0].substr(0, 12), " October 12 ");

    // Over freshly loaded sides, as a resume does.
    auto resumed = std::make_unique<engine::Game>();
    resumed->Sides = *env.load->sides;
    const core::PlayerRecord before = resumed->Sides.SidePlayers[1][3];
    resumed->Sides.SidePlayers[2][19].SavesInARow = 12;
    resumed->Sides.SidePlayers[1][19].SavesInARow = 7;
    season::RestoreStoredGame(*stored, *resumed, true);
    EXPECT_EQ(resumed->clock.CurrentPeriod, 2);
    EXPECT_EQ(resumed->clock.PeriodSecondsLeft, 731);
    EXPECT_EQ(resumed->score.SideScores[1], 1);
    EXPECT_EQ(resumed->endStage.GoalsByPeriod[1][1], 1);
    EXPECT_EQ(resumed->endStage.GoalScorers[1][1], 3);
    EXPECT_EQ(resumed->marks.ShotsByPeriod[1][1], 9);
    EXPECT_EQ(resumed->marks.GoaliesUsed[101], 19);
    EXPECT_EQ(resumed->energy.GameIceSeconds[1][3], 812);
    EXPECT_EQ(resumed->start.GameDay, 12);
    EXPECT_EQ(resumed->Sides.GameKind, "L");
    const auto& scorer = resumed->Sides.SidePlayers[1][3];
    EXPECT_EQ(scorer.Stats[2].Goals, 1);
    EXPECT_EQ(scorer.Stats[2].PlusMinus, 1);
    // The season takes what the engine counts as the game goes; games played, games started and
    // the time on the ice reach it when the game is posted.
    const auto& season = scorer.Stats[1];
    const auto& was = before.Stats[1];
    EXPECT_EQ(std::tuple(season.Goals, season.ShotsOnGoal, season.PlusMinus),
              std::tuple(was.Goals + 1, was.ShotsOnGoal + 2, was.PlusMinus + 1));
    EXPECT_EQ(std::tuple(season.GamesPlayed, season.GamesStarted, season.IceSeconds),
              std::tuple(was.GamesPlayed, was.GamesStarted, was.IceSeconds));
    const std::size_t seasonZone = core::PlayerRecord::zoneIndex(2, 2),
                      gameZone = core::PlayerRecord::zoneIndex(3, 2);
    const std::size_t seasonPair = core::PlayerRecord::pairIndex(2),
                      gamePair = core::PlayerRecord::pairIndex(3);
    EXPECT_EQ(std::tuple(scorer.ShotsByZone[gameZone], scorer.GoalsByZone[gameZone],
                         scorer.PowerPlayShots[gamePair]),
              std::tuple(2, 1, 1));
    EXPECT_EQ(scorer.ShotsByZone[seasonZone], before.ShotsByZone[seasonZone] + 2);
    EXPECT_EQ(scorer.GoalsByZone[seasonZone], before.GoalsByZone[seasonZone] + 1);
    EXPECT_EQ(scorer.PowerPlayShots[seasonPair], before.PowerPlayShots[seasonPair] + 1);
    EXPECT_EQ(scorer.EvenOnIceCounts[0], before.EvenOnIceCounts[0] + 1);
    EXPECT_EQ(scorer.EvenOnIceCounts[2], before.EvenOnIceCounts[2] + 2);
    EXPECT_EQ(scorer.ScoringChances, before.ScoringChances + 2);
    EXPECT_EQ(resumed->endStage.EvenShotsOnIce[1][1][3], 2);
    EXPECT_EQ(resumed->endStage.GoalieSaveRun[2][19], 5);
    EXPECT_EQ(resumed->Sides.SidePlayers[2][19].SavesInARow, 5) << "the goal started his run again";
    EXPECT_EQ(resumed->Sides.SidePlayers[1][19].SavesInARow, 10) << "his run goes on";
    EXPECT_EQ(resumed->Sides.SidePlayers[2][19].Stats[2].Saves, 8);
    // The summaries go on as they were: the scoring line whole, the penalty line keeps its one
    // stamp when the next play stamps the lines.
    EXPECT_EQ(resumed->endStage.ScoringSummary[1], GameUnderway::kLongScoringLine);
    EXPECT_EQ(resumed->specialTeams.PenaltySummaryLines[1], GameUnderway::kPenaltyLine);
    EXPECT_TRUE(resumed->specialTeams.PenaltySummaryStamped[1]);
    EXPECT_EQ(resumed->log.PlayLogIndex, 1);
    EXPECT_EQ(resumed->log.PlayLog[1].Kind, "Goal      ");
}

// --- a game of the sample league taken up again where it stopped ---

pelvane::test::SampleLeague& sampleLeague() {
    static pelvane::test::SampleLeague league(PELVANE_INSTALL_DIR);
    return league;
}

bool someoneBoxed(const engine::Game& g) {
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= core::kSideSlots; ++slot)
            if (g.box.ShorthandedPenalty[side][slot] == 1 && g.box.PenaltyBoxSeconds[side][slot] > 0)
                return true;
    return false;
}

// Plays decisions until `stop` holds at a decision point (as the game screen saves after the
// play it has just shown); false when the game ends first.
template <class Stop>
bool playUntil(engine::GameContext& ctx, Stop stop) {
    ctx.game.control.FastModeHeld = true;
    ctx.game.modes.FastMode = 1;
    for (int n = 0; n < 20000; ++n) {
        if (engine::PreparePlayBox(ctx) != engine::PlayBoxOutcome::Computer) return false;
        if (stop(ctx.game)) return true;
        engine::ComputerCoachStep(ctx);
    }
    return false;
}

auto gameBlock(const core::StatBlockRecord& b) {
    return std::tuple(b.GamesPlayed, b.Goals, b.Assists, b.PlusMinus, b.PenaltyMinutes, b.IceSeconds,
                      b.Shifts, b.ShotsOnGoal, b.FaceoffsWon, b.FaceoffsLost, b.Hits, b.BlockedShots,
                      b.Takeaways, b.Giveaways, b.MissedShots, b.GoalsAgainst, b.Saves);
}

// Stops in the second period with a penalty being served, the moment the save after a penalty
// call keeps, and in the third period at a faceoff; each game taken up again over freshly loaded
// sides stands where it stopped, plays to its end and adds up.
TEST(GameInProgress, AResumedGameGoesOnWhereItStoppedAndAddsUp) {
    const struct {
        const char* name;
        std::uint64_t seed;
        bool (*stop)(const engine::Game&);
    } cases[] = {
        {"penalty in the second", 14,
         [](const engine::Game& g) { return g.clock.CurrentPeriod == 2 && someoneBoxed(g); }},
        {"third-period faceoff", 12,
         [](const engine::Game& g) {
             return g.clock.CurrentPeriod == 3 && engine::IsFaceoff(g.flow.PlaySituation);
         }},
    };
    auto& sample = sampleLeague();
    const int visitor = sample.teams[0], home = sample.teams[1];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pelvane::test::SampleGame first(sample, c.seed);
        first.start(visitor, home);
        ASSERT_TRUE(playUntil(first.ctx, c.stop));
        const engine::Game& was = *first.game;
        season::SaveStoredGameNow(first.ctx, "Resume.HAL", {true, "12-16-2026", "October", "test", {}});
        std::string message;
        const auto stored = season::LoadBoxScoreFile(sample.league.LeagueFolder, "Resume.HAL", &message);
        ASSERT_TRUE(stored) << message;

        pelvane::test::SampleGame second(sample, c.seed + 100);
        second.start(visitor, home);
        engine::Game& now = *second.game;
        season::RestoreStoredGame(*stored, now, false);

        EXPECT_EQ(now.clock.CurrentPeriod, was.clock.CurrentPeriod);
        EXPECT_EQ(now.clock.PeriodSecondsLeft, was.clock.PeriodSecondsLeft);
        EXPECT_EQ(now.score.SideScores, was.score.SideScores);
        EXPECT_EQ(now.flow.PlaySituation, was.flow.PlaySituation);
        EXPECT_EQ(now.flow.PuckSide, was.flow.PuckSide);
        EXPECT_EQ(now.clock.DecidingSide, was.clock.DecidingSide);
        EXPECT_EQ(now.ice.OnIceSlots, was.ice.OnIceSlots);
        EXPECT_EQ(now.ice.SkatersOnIce, was.ice.SkatersOnIce);
        EXPECT_EQ(now.ice.CurrentGoalies, was.ice.CurrentGoalies);
        EXPECT_EQ(now.ice.BaseSkaters, was.ice.BaseSkaters);
        EXPECT_EQ(now.ice.SpotCodes, was.ice.SpotCodes);
        EXPECT_EQ(now.participants.ChanceStars, was.participants.ChanceStars);
        EXPECT_EQ(now.box.PenaltyBoxSeconds, was.box.PenaltyBoxSeconds);
        EXPECT_EQ(now.box.ShorthandedPenalty, was.box.ShorthandedPenalty);
        EXPECT_EQ(now.box.PenaltyKindCode, was.box.PenaltyKindCode);
        EXPECT_EQ(now.box.StoppageWait, was.box.StoppageWait);
        EXPECT_EQ(now.box.PenaltySubstituted, was.box.PenaltySubstituted);
        EXPECT_EQ(now.penalty.CoincidentalPenalty, was.penalty.CoincidentalPenalty);
        EXPECT_EQ(now.endStage.SideShots, was.endStage.SideShots);
        EXPECT_EQ(now.endStage.ScoringSummaryCount, was.endStage.ScoringSummaryCount);
        EXPECT_EQ(now.specialTeams.PowerPlayOpportunities, was.specialTeams.PowerPlayOpportunities);
        EXPECT_EQ(now.participants.SideFaceoffsWon, was.participants.SideFaceoffsWon);
        EXPECT_EQ(now.tactics.SideForecheck, was.tactics.SideForecheck);
        EXPECT_EQ(now.tactics.TimeoutAvailable, was.tactics.TimeoutAvailable);
        EXPECT_EQ(now.units.LineSlots, was.units.LineSlots);
        EXPECT_EQ(now.units.PairSlots, was.units.PairSlots);
        EXPECT_EQ(now.energy.GameIceSeconds, was.energy.GameIceSeconds);
        // What the game carries from play to play beside the play itself.
        EXPECT_EQ(now.calibration.GoalieForm, was.calibration.GoalieForm);
        EXPECT_EQ(now.energy.OnIceLastPlay, was.energy.OnIceLastPlay);
        EXPECT_EQ(now.units.LinePicks, was.units.LinePicks);
        EXPECT_EQ(now.units.PairPicks, was.units.PairPicks);
        EXPECT_EQ(now.fightIncident.PlayEventFlags, was.fightIncident.PlayEventFlags);
        for (int side = 1; side <= 2; ++side) {
            const auto& a = now.resolution.LastUnits[static_cast<std::size_t>(side)];
            const auto& b = was.resolution.LastUnits[static_cast<std::size_t>(side)];
            EXPECT_EQ(std::tie(a.known, a.skaters), std::tie(b.known, b.skaters)) << side;
        }
        EXPECT_EQ(now.pbp.PbpLineSides, was.pbp.PbpLineSides);
        EXPECT_EQ(now.specialTeams.CoincidentalSides, was.specialTeams.CoincidentalSides);
        for (int n = 1; n <= season::kBoxPenaltyLines; ++n)
            EXPECT_EQ(now.specialTeams.PenaltySummaryStamped[static_cast<std::size_t>(n)],
                      was.specialTeams.PenaltySummaryStamped[static_cast<std::size_t>(n)])
                << n;
        EXPECT_EQ(now.endStage.GoalieSaveRun, was.endStage.GoalieSaveRun);
        EXPECT_EQ(now.endStage.EvenGoalsOnIce, was.endStage.EvenGoalsOnIce);
        EXPECT_EQ(now.endStage.EvenShotsOnIce, was.endStage.EvenShotsOnIce);
        EXPECT_EQ(now.endStage.EvenMissesOnIce, was.endStage.EvenMissesOnIce);
        EXPECT_EQ(now.endStage.EvenBlocksOnIce, was.endStage.EvenBlocksOnIce);
        ASSERT_GT(was.control.FilmFrames.size(), 0u);
        EXPECT_EQ(now.control.FilmFrames.size(), was.control.FilmFrames.size());
        EXPECT_EQ(season::PackRecordedFilm(now.control), season::PackRecordedFilm(was.control));
        EXPECT_EQ(now.log.PlayLogIndex, std::min(was.log.PlayLogIndex, season::kBoxPlayLogEntries));
        EXPECT_EQ(now.control.GamePbpReportCount,
                  std::min(was.control.GamePbpReportCount, season::kBoxPbpLines));
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= core::kSideSlots; ++slot) {
                SCOPED_TRACE(std::to_string(side) + "/" + std::to_string(slot));
                EXPECT_NEAR(now.energy.PlayerEnergy[side][slot], was.energy.PlayerEnergy[side][slot], 0.5);
                const core::PlayerRecord& p = now.Sides.SidePlayers[side][slot];
                const core::PlayerRecord& q = was.Sides.SidePlayers[side][slot];
                EXPECT_EQ(gameBlock(p.stats(3)), gameBlock(q.stats(3)));
                EXPECT_EQ(std::tie(p.InjuryKind, p.InjuryFlag), std::tie(q.InjuryKind, q.InjuryFlag));
                for (int zone = 1; zone <= 6; ++zone) {
                    const std::size_t z = core::PlayerRecord::zoneIndex(3, zone);
                    EXPECT_EQ(std::tie(p.ShotsByZone[z], p.GoalsByZone[z]),
                              std::tie(q.ShotsByZone[z], q.GoalsByZone[z]));
                }
                const std::size_t k = core::PlayerRecord::pairIndex(3);
                EXPECT_EQ(std::tie(p.PowerPlayShots[k], p.GreatSaves[k], p.EmptyNetGoalsAgainst[k]),
                          std::tie(q.PowerPlayShots[k], q.GreatSaves[k], q.EmptyNetGoalsAgainst[k]));
            }

        ASSERT_EQ(engine::PlayGameHeadless(second.ctx), engine::HeadlessResult::GameOver);
        EXPECT_GE(now.score.SideScores[1], was.score.SideScores[1]);
        EXPECT_GE(now.score.SideScores[2], was.score.SideScores[2]);
        season::FinishedGame finished;
        season::TakeEngineState(now, finished);
        EXPECT_EQ(season::FindReconcileMismatch(now.Sides, finished), std::nullopt);
    }
}

// A seeded game saved at a decision just after a rush holds in record 1 who was on the ice as
// the play began, the rush's joiners and the defencemen who stayed back, the players thrown out
// by a match penalty, the double minors in the box, the ticker's number and the play box's side
// mark, each at its place, and reads them back.
// A game kept at the decision a breakaway or an odd-man rush leaves comes back with the skater
// who breaks away and the defencemen who are back, which the next play shoots with and tells of.
TEST(GameInProgress, AGameKeptOnARushComesBackWithItsBreakawaySkaterAndDefencemenBack) {
    auto& sample = sampleLeague();
    for (const engine::Word rush : {engine::Word::Rush1On0, engine::Word::Rush2On1}) {
        SCOPED_TRACE(engine::Text(rush));
        bool kept = false;
        for (std::uint64_t seed = 1; seed <= 20 && !kept; ++seed) {
            pelvane::test::SampleGame first(sample, seed);
            first.start(sample.teams[0], sample.teams[1]);
            if (!playUntil(first.ctx, [rush](const engine::Game& g) {
                    return g.flow.PlaySituation == engine::Word::Rush && g.flow.RushType == rush;
                }))
                continue;
            kept = true;
            const engine::Game& was = *first.game;
            season::SaveStoredGameNow(first.ctx, "Rush.HAL", {true, "12-16-2026", "October", "test", {}});
            const auto stored = season::LoadBoxScoreFile(sample.league.LeagueFolder, "Rush.HAL");
            ASSERT_TRUE(stored);
            pelvane::test::SampleGame second(sample, seed + 100);
            second.start(sample.teams[0], sample.teams[1]);
            engine::Game& now = *second.game;
            season::RestoreStoredGame(*stored, now, false);
            if (rush == engine::Word::Rush1On0) {
                EXPECT_GT(was.resolution.BreakawaySlot, 0);
            }
            EXPECT_EQ(now.resolution.BreakawaySlot, was.resolution.BreakawaySlot);
            EXPECT_EQ(now.resolution.RushDefenders, was.resolution.RushDefenders);
        }
        EXPECT_TRUE(kept) << "no game of the seeds reached the rush";
    }
}

TEST(GameInProgress, AKeptGameHoldsThePlayAsItStoodInItsFirstRecord) {
    auto& sample = sampleLeague();
    pelvane::test::SampleGame first(sample, 31);
    first.start(sample.teams[0], sample.teams[1]);
    ASSERT_TRUE(playUntil(first.ctx, [](const engine::Game& g) {
        int joiners = 0;
        for (std::size_t pos = 1; pos <= 5; ++pos) joiners += g.marks.RushJoiners[pos];
        return g.clock.CurrentPeriod >= 2 && joiners >= 1 && g.marks.PreviousOnIce[1][1] > 0;
    }));
    engine::Game& g = *first.game;
    // What the game has not drawn by now is set as its calls would leave it.
    g.Sides.SidePlayers[2][7].GameMatchPenalties = 1;
    g.box.PenaltyKindCode[1][9] = 5;
    g.box.PenaltyBoxSeconds[1][9] = 240;
    g.box.PenaltyKindCode[2][12] = 5;  // served: the kind stays, the time is up
    g.box.PenaltyBoxSeconds[2][12] = 0;
    g.resolution.RushDefenders = {0, 1};
    season::SaveStoredGameNow(first.ctx, "Facts.HAL", {true, "12-16-2026", "October", "test", {}});
    const auto bytes = platform::readWholeFile(sample.league.LeagueFolder / "Facts.HAL");
    ASSERT_GE(bytes.size(), season::kBoxRecordLength);
    int onIce = 0;
    for (std::size_t side = 1; side <= 2; ++side)
        for (std::size_t slot = 1; slot <= static_cast<std::size_t>(core::kSideSlots); ++slot) {
            SCOPED_TRACE(std::to_string(side) + "/" + std::to_string(slot));
            const std::size_t i = (side - 1) * 50 + slot - 1;
            int at = 0;
            for (std::size_t pos = 1; pos <= 6; ++pos)
                at |= g.marks.PreviousOnIce[side][pos] == static_cast<int>(slot) ? 1 : 0;
            onIce += at;
            EXPECT_EQ(bytes.at(8014 + i), at);
            EXPECT_EQ(bytes.at(25827 + i), g.Sides.SidePlayers[side][slot].GameMatchPenalties >= 1 ? 1 : 0);
            EXPECT_EQ(
                bytes.at(26029 + i),
                g.box.PenaltyKindCode[side][slot] == 5 && g.box.PenaltyBoxSeconds[side][slot] > 0 ? 1 : 0);
        }
    EXPECT_GE(onIce, 10);
    EXPECT_EQ(bytes.at(25827 + 50 + 6), 1);
    EXPECT_EQ(bytes.at(26029 + 8), 1);
    EXPECT_EQ(bytes.at(26029 + 50 + 11), 0);
    for (std::size_t pos = 1; pos <= 5; ++pos)
        EXPECT_EQ(bytes.at(25712 + pos - 1), g.marks.RushJoiners[pos]) << pos;
    EXPECT_EQ(bytes.at(26027), 0);
    EXPECT_EQ(bytes.at(26028), 1);
    EXPECT_GT(g.flow.TickerSequence, 0);
    EXPECT_EQ(bytes.at(29485) | (bytes.at(29486) << 8), g.flow.TickerSequence);
    EXPECT_EQ(bytes.at(29590), g.flow.FaceoffMarker);

    const auto stored = season::LoadBoxScoreFile(sample.league.LeagueFolder, "Facts.HAL");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Play.EjectedThisGame[2][7], 1);
    EXPECT_EQ(stored->Play.DoubleMinorMarks[1][9], 1);
    EXPECT_EQ(stored->Play.TickerPosition, g.flow.TickerSequence);
    EXPECT_EQ(stored->Play.PlayBoxValue, g.flow.FaceoffMarker);
    for (std::size_t pos = 1; pos <= 5; ++pos)
        EXPECT_EQ(stored->Play.RushSlots[pos], g.marks.RushJoiners[pos]);
    const int firstSkater = g.marks.PreviousOnIce[1][1];
    EXPECT_EQ(stored->Play.OnIceAtPlayStart[1][static_cast<std::size_t>(firstSkater)], 1);
}

}  // namespace

namespace {

// The game as it stands once its end picked the stars: its box names them as the posted box
// does, and a schedule game's stored game names its schedule entry (the film is found by it).
// A game kept in the middle of its shootout comes back with the shootout's grid as it stood: each
// attempt's line and its mark, the shooter's name as written.
TEST(GameInProgress, AShootoutKeptInProgressComesBackWithItsLinesAndMarks) {
    GameUnderway env;
    engine::Game& g = *env.game;
    g.clock.CurrentPeriod = 4;
    g.score.SideScores = {0, 1, 1};
    g.flow.ShootoutRound = 3;
    g.flow.ShootoutGoals = {0, 1, 0};
    const std::string shooter = platform::utf8ToCp1252("ALD Zoë O'Brien, \"Jr\" <b>Al Nordé & <i> G");
    g.control.ShootoutLines[1][1] = shooter;
    g.control.ShootoutLines[1][2] = "QUE Zellinch        Kalomer         X";
    g.control.ShootoutLines[2][1] = "ALD Selvor          Kalomer         X";
    g.control.ShootoutResults[1][1] = 'G';
    g.control.ShootoutResults[1][2] = 'X';
    g.control.ShootoutResults[2][1] = 'X';
    auto ctx = env.context();
    season::SaveStoredGameNow(ctx, "Shootout.HAL", {true, "12-16-2026", "October", "test", {}});
    const auto stored = season::LoadBoxScoreFile(env.fx.folder, "Shootout.HAL");
    ASSERT_TRUE(stored);

    GameUnderway later;
    engine::Game& back = *later.game;
    back.control.ShootoutLines[3][2] = "left from before";
    back.control.ShootoutResults[3][2] = 'G';
    season::RestoreStoredGame(*stored, back, false);
    EXPECT_EQ(back.flow.ShootoutRound, 3);
    EXPECT_EQ(back.control.ShootoutLines[1][1], platform::TrimSpaces(shooter.substr(0, 40)));
    EXPECT_EQ(back.control.ShootoutLines[1][2], g.control.ShootoutLines[1][2]);
    EXPECT_EQ(back.control.ShootoutLines[2][1], g.control.ShootoutLines[2][1]);
    EXPECT_EQ(back.control.ShootoutLines[2][2], "");
    EXPECT_EQ(back.control.ShootoutLines[3][2], "");
    EXPECT_EQ(back.control.ShootoutResults[1][1], 'G');
    EXPECT_EQ(back.control.ShootoutResults[1][2], 'X');
    EXPECT_EQ(back.control.ShootoutResults[2][1], 'X');
    EXPECT_EQ(back.control.ShootoutResults[2][2], 0);
    EXPECT_EQ(back.control.ShootoutResults[3][2], 0);
}

// A fighter can have fought three times in a game: a resumed game keeps the third fight in the
// game and the season, and a count no game makes is read as none.
TEST(GameInProgress, AResumedGameKeepsAThirdFightAndDropsACountNoGameMakes) {
    GameUnderway env;
    const int stored[] = {2, 3, 4, 200};
    for (int k = 0; k < 4; ++k) env.game->Sides.SidePlayers[1][k + 1].CurrentGameFights = stored[k];
    auto ctx = env.context();
    season::SaveStoredGameNow(ctx, "Fights.HAL", {true, "12-16-2026", "October", "test", {}});
    const auto file = season::LoadBoxScoreFile(env.fx.folder, "Fights.HAL");
    ASSERT_TRUE(file);
    auto resumed = std::make_unique<engine::Game>();
    resumed->Sides = *env.load->sides;
    season::RestoreStoredGame(*file, *resumed, true);
    const int read[] = {2, 3, 0, 0};
    for (int k = 0; k < 4; ++k) {
        const core::PlayerRecord& before = env.load->sides->SidePlayers[1][k + 1];
        const core::PlayerRecord& p = resumed->Sides.SidePlayers[1][k + 1];
        EXPECT_EQ(p.CurrentGameFights, read[k]) << stored[k];
        EXPECT_EQ(p.ReplayFights, before.ReplayFights + read[k]) << stored[k];
    }
}

// A team's goals of the game by manpower go on from the kept game: at five against five held to
// the side's goals, at 5-4 dropped when above them, and all eleven kept as none when either of
// those two is more than a game holds.
TEST(GameInProgress, AResumedGameGoesOnWithItsTeamsGoalsByManpower) {
    using Goals = season::TeamManpowerGoals;
    struct Case {
        const char* what;
        int scored;
        Goals kept, resumed;
    };
    const Case cases[] = {
        {"as kept", 4, {2, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}, {2, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {"even strength above the goals",
         3,
         {4, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1},
         {3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"5-4 above the goals", 3, {1, 5, 0, 2, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}},
        {"more than a game holds", 25, {25, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameUnderway env;
        env.game->score.SideScores[2] = c.scored;
        env.game->endStage.TeamGoalsByManpower[2] = c.kept;
        auto ctx = env.context();
        season::SaveStoredGameNow(ctx, "Goals.HAL", {true, "12-16-2026", "October", "test", {}});
        // The home side's bytes of the eleven: 29242 at five against five, then 29244 + 2(k - 1).
        const auto bytes = platform::readWholeFile(env.fx.folder / "Goals.HAL");
        const bool stored = c.kept[0] <= 20 && c.kept[1] <= 20;
        for (std::size_t k = 0; k < c.kept.size(); ++k)
            EXPECT_EQ(bytes.at(k == 0 ? 29242 : 29244 + 2 * (k - 1)), stored ? c.kept[k] : 0) << k;
        const auto file = season::LoadBoxScoreFile(env.fx.folder, "Goals.HAL");
        ASSERT_TRUE(file);
        auto resumed = std::make_unique<engine::Game>();
        resumed->Sides = *env.load->sides;
        season::RestoreStoredGame(*file, *resumed, true);
        EXPECT_EQ(resumed->endStage.TeamGoalsByManpower[2], c.resumed);
        EXPECT_EQ(resumed->endStage.TeamGoalsByManpower[1], Goals{});
    }
}

// Each player's roster status comes back as the game had it. A file that did not keep it leaves
// what the team's load made of the not-dressed flags (inactive), but a player thrown out of the
// game had dressed for it: he is active, as the straight game leaves him.
TEST(GameInProgress, AResumedGameGivesThePlayersTheirStatusAsTheGameHadIt) {
    struct Case {
        const char* what;
        bool kept;
        int status, ejected, resumed;
    };
    const Case cases[] = {
        {"kept active", true, 0, 0, 0},
        {"kept inactive", true, 99, 0, 99},
        {"not kept, thrown out", false, 0, 1, 0},
        {"not kept, scratched", false, 0, 0, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameUnderway env;
        env.game->Sides.SidePlayers[1][4].InactiveMark = static_cast<std::uint8_t>(c.status);
        env.game->penalty.GameMisconduct[1][4] = c.ejected;
        auto ctx = env.context();
        season::SaveStoredGameNow(ctx, "Status.HAL", {true, "12-16-2026", "October", "test", {}});
        const std::filesystem::path path = env.fx.folder / "Status.HAL";
        auto bytes = platform::readWholeFile(path);
        if (!c.kept) bytes.at(27330) = 0;  // the marker of the kept status
        platform::writeFileAtomic(path, bytes);
        const auto file = season::LoadBoxScoreFile(env.fx.folder, "Status.HAL");
        ASSERT_TRUE(file);
        auto resumed = std::make_unique<engine::Game>();
        resumed->Sides = *env.load->sides;
        // As the team's load left him by the not-dressed flag.
        resumed->Sides.SidePlayers[1][4].InactiveMark = 99;
        season::RestoreStoredGame(*file, *resumed, true);
        EXPECT_EQ(resumed->Sides.SidePlayers[1][4].InactiveMark, c.resumed);
    }
}

// A suspension the game gave stands on the resumed player as the game put it there; the mark a
// match penalty leaves in a league that gives no suspensions is none, and the player keeps his
// own count. A file kept before the game's penalty outcomes goes by the mark, as it always did.
TEST(GameInProgress, AResumedPlayerCarriesOnlyTheSuspensionTheGameGave) {
    struct Case {
        const char* what;
        int suspensions, mark;
        bool outcomesKept;
        int resumed;
    };
    const Case cases[] = {
        {"suspended three games", 1, 3, true, 3},
        {"match penalty, no suspensions", 0, 1, true, 0},
        {"nothing given", 1, 0, true, 0},
        {"kept before the outcomes", 0, 1, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameUnderway env;
        env.load->league.Rules.LeagueRules.Suspensions = static_cast<std::uint8_t>(c.suspensions);
        env.game->flow.PlaySituation = engine::Word::NeutralZone;
        engine::Game& g = *env.game;
        g.Sides.SidePlayers[1][4].GameMatchPenalties = c.mark != 0 ? 1 : 0;
        g.penalty.SuspensionGames[1][4] = c.mark;
        if (c.suspensions == 1) g.Sides.SidePlayers[1][4].SuspensionGames = static_cast<std::uint8_t>(c.mark);
        auto ctx = env.context();
        season::SaveStoredGameNow(ctx, "Suspended.HAL", {true, "12-16-2026", "October", "test", {}});
        const std::filesystem::path path = env.fx.folder / "Suspended.HAL";
        auto bytes = platform::readWholeFile(path);
        // The marker of the penalty outcomes, in the second record.
        if (!c.outcomesKept) bytes.at(season::kBoxRecordLength + 29487) = 0;
        platform::writeFileAtomic(path, bytes);
        const auto file = season::LoadBoxScoreFile(env.fx.folder, "Suspended.HAL");
        ASSERT_TRUE(file);
        ASSERT_TRUE(file->HasResumeExtras);
        auto resumed = std::make_unique<engine::Game>();
        resumed->Sides = *env.load->sides;
        season::RestoreStoredGame(*file, *resumed, true);
        EXPECT_EQ(resumed->penalty.SuspensionGames[1][4], c.mark);
        EXPECT_EQ(resumed->Sides.SidePlayers[1][4].SuspensionGames, c.resumed);
    }
}

// The box score of a schedule game set on neutral ice names no arena while the game is played.
TEST(GameInProgress, ABoxScoreOfAScheduleGameOnNeutralIceNamesNoArena) {
    GameUnderway env;
    auto ctx = env.context();
    ASSERT_FALSE(ctx.league.ScheduleGames.empty());
    ctx.league.Teams[2].Arena = "Skarholm Arena";
    season::InProgressSave save{true, "12-16-2026", "October", "test", {}};
    save.ScheduleGame = 1;
    for (const std::uint8_t mark : {std::uint8_t{0}, std::uint8_t{1}}) {
        SCOPED_TRACE(static_cast<int>(mark));
        ctx.league.ScheduleGames[0].ScheduleMark = mark;
        const std::vector<std::string> box = season::BoxScoreTextNow(ctx, save);
        ASSERT_FALSE(box.empty());
        EXPECT_EQ(box[0].find("Neutral Ice") != std::string::npos, mark == 1) << box[0];
        EXPECT_EQ(box[0].find("Skarholm Arena") != std::string::npos, mark == 0) << box[0];
    }
}

TEST(GameInProgress, TheGameNowHoldsItsStarsAndItsScheduleGame) {
    GameUnderway env;
    env.game->Sides.SidePlayers[1][3].LastName = platform::utf8ToCp1252("Zoë O'Brien, \"Jr\"");
    env.game->control.StarSides = {0, 1, 2, 0};
    env.game->control.StarSlots = {0, 3, 19, 0};
    env.game->flow.GameOver = true;
    auto ctx = env.context();
    season::InProgressSave save{true, "12-16-2026", "October", "test", {}};
    save.ScheduleGame = 7;
    const season::StoredGame now = season::StoredGameNow(ctx, save);
    EXPECT_TRUE(now.AutoplayGame);
    EXPECT_EQ(now.CurrentGameIndex, 7);
    std::vector<std::string> stars;
    for (const std::string& line : now.TextLines)
        if (line.rfind("Star ", 0) == 0) stars.push_back(platform::TrimTrailingSpaces(line));
    ASSERT_EQ(stars.size(), 3u);
    const std::string abbreviation = platform::TrimSpaces(ctx.league.Teams[1].Abbreviation);
    EXPECT_EQ(stars[0],
              "Star 1: " + abbreviation + " " + platform::utf8ToCp1252("Zoë O'Brien, \"Jr\"") + " 1 G");
    EXPECT_NE(stars[1].find("8 saves"), std::string::npos) << stars[1];
    EXPECT_EQ(stars[2], "Star 3:");
    // Kept as a stored game, the schedule entry comes back with it.
    season::SaveStoredGameNow(ctx, "Kept.HAL", save);
    const auto stored = season::LoadBoxScoreFile(env.fx.folder, "Kept.HAL");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->CurrentGameIndex, 7);
}

}  // namespace
