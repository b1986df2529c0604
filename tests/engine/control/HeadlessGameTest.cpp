// Whole games with no window between teams of the sample league: every game ends, its totals
// reconcile, the loop never nests one decision in another, and one seeded game is kept byte
// for byte (golden/headless_game.txt; after a change meant to alter games, rewrite it once with
// PELVANE_WRITE_GOLDEN=1 and review the difference).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/teamload/SideRatings.h"
#include "engine/clock/PlayBox.h"
#include "engine/control/Decisions.h"
#include "engine/control/HeadlessGame.h"
#include "engine/game/OnIce.h"
#include "platform/Text.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/SampleGame.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace headless_game_test {

namespace {

using engine::Game;
using engine::HeadlessResult;

pelvane::test::SampleLeague& sampleLeague() {
    static pelvane::test::SampleLeague league(PELVANE_INSTALL_DIR);
    return league;
}

// The n-th game's visitor and home team.
std::pair<int, int> pairing(std::uint64_t n) {
    const std::vector<int>& teams = sampleLeague().teams;
    const int visitor = teams[n % teams.size()];
    int home = teams[(n * 5 + 2) % teams.size()];
    if (home == visitor) home = teams[(n + 1) % teams.size()];
    return {visitor, home};
}

struct SideTotals {
    int goals = 0, shots = 0, saves = 0, goalsAgainst = 0, emptyNetGoals = 0, emptyNetAgainst = 0,
        faceoffsWon = 0, faceoffsLost = 0, hits = 0, blocks = 0, missed = 0;
};

SideTotals totalsOf(const Game& g, int side) {
    SideTotals t;
    for (int slot = 0; slot <= core::kSideSlots; ++slot) {
        const core::StatBlockRecord& s = g.Sides.SidePlayers[side][slot].stats(3);
        t.goals += s.Goals;
        t.shots += s.ShotsOnGoal;
        t.saves += s.Saves;
        t.goalsAgainst += s.GoalsAgainst;
        // The scorer's block counts an empty-net goal; the pulled goalie's own counter charges it.
        t.emptyNetGoals += s.EmptyNetGoals;
        t.emptyNetAgainst +=
            g.Sides.SidePlayers[side][slot].EmptyNetGoalsAgainst[core::PlayerRecord::pairIndex(3)];
        t.faceoffsWon += s.FaceoffsWon;
        t.faceoffsLost += s.FaceoffsLost;
        t.hits += s.Hits;
        t.blocks += s.BlockedShots;
        t.missed += s.MissedShots;
    }
    return t;
}

// A finished game as it must stand: over, at the end of its last period or decided after it,
// with buffers that never overflowed and totals that add up.
void expectWholeGame(const pelvane::test::SampleGame& game, HeadlessResult r, std::uint64_t seed) {
    const Game& g = *game.game;
    SCOPED_TRACE("seed " + std::to_string(seed));
    ASSERT_EQ(r, HeadlessResult::GameOver);
    EXPECT_TRUE(g.flow.GameOver);
    const int regulation = game.ctx.rules().PeriodFormat[0];
    const bool shootout = g.flow.ShootoutGoals[1] + g.flow.ShootoutGoals[2] > 0 || g.flow.ShootoutRound > 1;
    if (shootout) {
        EXPECT_EQ(g.score.SideScores[1], g.score.SideScores[2]);
        EXPECT_NE(g.flow.ShootoutGoals[1], g.flow.ShootoutGoals[2]);
    } else if (g.clock.CurrentPeriod > regulation) {
        EXPECT_NE(g.score.SideScores[1], g.score.SideScores[2]);  // overtime decided it
    } else {
        EXPECT_EQ(g.clock.CurrentPeriod, regulation);
        EXPECT_LE(g.clock.PeriodSecondsLeft, 0);
    }
    EXPECT_EQ(g.pbp.BufferOverflows, 0);
    EXPECT_EQ(g.log.PlayLogOverflows, 0);
    EXPECT_EQ(g.control.FilmOverflows, 0);
    EXPECT_EQ(g.control.MaxDecisionDepth, 1);
    int won = 0, lost = 0;
    for (int side = 1; side <= 2; ++side) {
        const SideTotals own = totalsOf(g, side);
        const SideTotals opp = totalsOf(g, engine::play::OtherSide(side));
        EXPECT_EQ(g.score.SideScores[side], own.goals) << "side " << side;
        EXPECT_EQ(own.shots, opp.saves + opp.goalsAgainst + own.emptyNetGoals) << "side " << side;
        EXPECT_EQ(own.emptyNetGoals, opp.emptyNetAgainst) << "side " << side;
        won += own.faceoffsWon;
        lost += own.faceoffsLost;
    }
    EXPECT_EQ(won, lost);
    EXPECT_GT(won, 0);
}

// The sample games are started the way the season and the game start commands start a game:
// the league's real fight data and its full 2020 season are known to the sides, or the fight
// rates and the player ratings of the measured games differ from the played ones.
TEST(HeadlessGame, SampleGameSidesCarryTheLeagueFlags) {
    pelvane::test::SampleGame game(sampleLeague(), 1);
    const auto [visitor, home] = pairing(0);
    game.start(visitor, home);
    const core::LeaguePlayers& players = sampleLeague().league.Players;
    EXPECT_EQ(game.game->Sides.RealFightDataFlag, 1);  // the sample league carries real fights
    EXPECT_EQ(game.game->Sides.RealFightDataFlag, core::RealFightDataFlagOf(players));
    EXPECT_EQ(game.game->Sides.FullSeason2020Flag, core::FullSeason2020FlagOf(players));
}

// The teams are loaded for a game under way, as a played game loads them: every player gets
// his display name, and the faceoff lines and passes of a played game name their players.
TEST(HeadlessGame, SampleGameNamesItsPlayers) {
    pelvane::test::SampleGame game(sampleLeague(), 3);
    const auto [visitor, home] = pairing(1);
    game.start(visitor, home);
    const Game& g = *game.game;
    for (int side = 1; side <= 2; ++side)
        for (int position = 1; position <= 6; ++position) {
            const int slot = engine::play::OnIce(g, side, position);
            ASSERT_GT(slot, 0);
            const std::string last = platform::TrimSpaces(g.Sides.SidePlayers[side][slot].LastName);
            ASSERT_FALSE(last.empty());
            EXPECT_TRUE(g.Sides.SlotNames[side][slot].ends_with(last)) << "side " << side << " slot " << slot;
        }
    ASSERT_EQ(engine::PlayGameHeadless(game.ctx), HeadlessResult::GameOver);
    int nameless = 0, faceoffs = 0;
    for (std::size_t f = 0; f < g.control.FilmFrames.size(); ++f) {
        const engine::FilmFrame& fr = g.control.FilmFrames[f];
        for (int n = 0; n < std::min<int>(fr.LineCount, engine::kFilmFrameLineCount); ++n) {
            const std::string line(engine::FilmLine(g.control, fr, n));
            if (line.ends_with("wins the faceoff")) ++faceoffs;
            if (line == "wins the faceoff" || line == "passes to") ++nameless;
        }
    }
    EXPECT_GT(faceoffs, 10);
    EXPECT_EQ(nameless, 0);
}

TEST(HeadlessGame, SeededBatchEndsAndReconciles) {
    constexpr int kGames = 100;
    pelvane::test::SampleGame game(sampleLeague(), 1);
    int decided = 0;
    for (std::uint64_t n = 0; n < kGames; ++n) {
        const auto [visitor, home] = pairing(n);
        game.dice.Seed(500 + n);
        game.start(visitor, home);
        const HeadlessResult r = engine::PlayGameHeadless(game.ctx);
        expectWholeGame(game, r, 500 + n);
        if (game.game->score.SideScores[1] != game.game->score.SideScores[2]) ++decided;
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(decided, kGames / 2);  // most games are decided in play, not in a shootout
}

// Watches every play of a batch for what must hold between plays: an even-strength goal without
// an extra attacker gives as many plus as minus, and a stoppage lets out every minor whose time is up.
struct PlayWatch : engine::PresenterService {
    int evenGoals = 0, unevenPlusMinus = 0, stuckMinors = 0;
    int goalsBefore = 0, plusMinusBefore = 0;

    static int PlusMinusSum(const Game& g) {
        int sum = 0;
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= core::kSideSlots; ++slot)
                sum += g.Sides.SidePlayers[side][slot].stats(3).PlusMinus;
        return sum;
    }
    static bool SkaterInNet(const Game& g, int side) {
        const int slot = g.marks.PreviousOnIce[side][6];
        return slot > 0 && g.Sides.SidePlayers[side][slot].PlaysGoal != 1;
    }
    void ShowPlayResult(engine::GameContext& ctx) override {
        const Game& g = ctx.game;
        const int goals = g.score.SideScores[1] + g.score.SideScores[2];
        const int plusMinus = PlusMinusSum(g);
        if (goals == goalsBefore + 1 && g.log.PlayLogIndex > 0) {
            const engine::PlayLogEntry& last = g.log.PlayLog[static_cast<std::size_t>(g.log.PlayLogIndex)];
            // A goal on a delayed penalty calls the penalty and sends the pulled goalie back before
            // the play is shown, so the extra attacker is read from the line-up the play began with:
            // six skaters against five rightly give one more plus than minus.
            const bool extraAttacker =
                g.ice.ExtraAttacker[1] + g.ice.ExtraAttacker[2] > 0 || SkaterInNet(g, 1) || SkaterInNet(g, 2);
            if (last.Strength == "EV" && !extraAttacker && g.flow.PlaySituation != engine::Word::Shootout) {
                ++evenGoals;
                if (plusMinus != plusMinusBefore) ++unevenPlusMinus;
            }
        }
        goalsBefore = goals;
        plusMinusBefore = plusMinus;
        if (engine::IsFaceoff(g.flow.PlaySituation) && g.flow.PlayResult != engine::Word::Goal)
            for (int side = 1; side <= 2; ++side)
                for (int slot = 1; slot <= core::kSideSlots; ++slot)
                    if (g.box.PenaltyKindCode[side][slot] == 1 && g.box.ShorthandedPenalty[side][slot] == 1 &&
                        g.box.PenaltyBoxSeconds[side][slot] < 1 && g.box.MisconductSeconds[side][slot] == 0)
                        ++stuckMinors;
        PresenterService::ShowPlayResult(ctx);
    }
};

// Over a batch of sample-league games: goals, penalties, lines and reviews behave between the
// plays, not only in the final totals.
TEST(HeadlessGame, BatchKeepsPlusMinusPenaltiesLinesAndReviewsInOrder) {
    constexpr int kGames = 120;
    PlayWatch watch;
    pelvane::test::SampleGame game(sampleLeague(), 1);
    game.services.presenter = &watch;
    engine::GameContext ctx(*game.game, sampleLeague().league, *sampleLeague().era, game.dice, game.services,
                            game.view, game.wait);
    double firstLine = 0, fourthLine = 0;
    int firstCount = 0, fourthCount = 0, goals = 0, reviews = 0, reviewGames = 0;
    for (std::uint64_t n = 0; n < kGames; ++n) {
        const auto [visitor, home] = pairing(n);
        game.dice.Seed(7000 + n);
        game.start(visitor, home);
        watch.goalsBefore = 0;
        watch.plusMinusBefore = 0;
        ASSERT_EQ(engine::PlayGameHeadless(ctx), HeadlessResult::GameOver) << "seed " << 7000 + n;
        const Game& g = *game.game;
        EXPECT_EQ(g.pbp.BufferOverflows, 0) << "seed " << 7000 + n;
        if (ctx.rules().VideoReview == 1) {
            ++reviewGames;
            goals += g.score.SideScores[1] + g.score.SideScores[2];
            reviews += g.narration.VideoReviews;
        }
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= core::kSideSlots; ++slot) {
                const core::PlayerRecord& p = g.Sides.SidePlayers[side][slot];
                if (p.TeamNumber != g.Sides.SideTeam[side] || p.PlaysGoal == 1 || p.PlaysDefense == 1)
                    continue;
                const double minutes = g.energy.GameIceSeconds[side][slot] / 60.0;
                if (g.Sides.LineMembership[1][side][slot] != 0) firstLine += minutes, ++firstCount;
                if (g.Sides.LineMembership[4][side][slot] != 0) fourthLine += minutes, ++fourthCount;
            }
    }
    EXPECT_GT(watch.evenGoals, kGames);
    EXPECT_EQ(watch.unevenPlusMinus, 0);
    EXPECT_EQ(watch.stuckMinors, 0);
    ASSERT_GT(firstCount, 0);
    ASSERT_GT(fourthCount, 0);
    EXPECT_GT(firstLine / firstCount, 2.0 * (fourthLine / fourthCount))
        << firstLine / firstCount << " against " << fourthLine / fourthCount;
    // One goal in 24 is confirmed on review (fewer: never with the net empty) and a rare frozen
    // save is a goal called back; over some 650 goals that is well inside 5..60.
    if (reviewGames > 0) {
        EXPECT_GE(reviews, goals / 24 / 4);
        EXPECT_LE(reviews, goals / 24 * 2 + 5);
    }
}

// Every play of a headless game runs in fast mode, the presenter's first switch included.
TEST(HeadlessGame, FastModeHoldsForEveryPlay) {
    struct Watch : engine::PresenterService {
        int plays = 0, watched = 0;
        static bool SkaterInNet(const Game& g, int side) {
            const int slot = g.marks.PreviousOnIce[side][6];
            return slot > 0 && g.Sides.SidePlayers[side][slot].PlaysGoal != 1;
        }
        void ShowPlayResult(engine::GameContext& ctx) override {
            ++plays;
            if (ctx.game.modes.FastMode != 1) ++watched;
            PresenterService::ShowPlayResult(ctx);
        }
    };
    Watch watch;
    pelvane::test::SampleGame game(sampleLeague(), 77);
    game.services.presenter = &watch;
    // The fixture's context was bound to the services before the presenter was put in place.
    engine::GameContext ctx(*game.game, sampleLeague().league, *sampleLeague().era, game.dice, game.services,
                            game.view, game.wait);
    const auto [visitor, home] = pairing(3);
    game.start(visitor, home);
    ASSERT_EQ(engine::PlayGameHeadless(ctx), HeadlessResult::GameOver);
    EXPECT_GT(watch.plays, 50);
    EXPECT_EQ(watch.watched, 0);
    EXPECT_EQ(game.game->flow.PlayNumber, 0);  // no play was shown on a screen
}

// The loop returns when a human side must decide, and hands the same game back for more.
TEST(HeadlessGame, StopsAtAHumanDecision) {
    pelvane::test::SampleGame game(sampleLeague(), 5);
    const auto [visitor, home] = pairing(4);
    game.start(visitor, home);
    game.game->Sides.SideControl[2] = "H";
    EXPECT_EQ(engine::PlayGameHeadless(game.ctx), HeadlessResult::HumanDecision);
    EXPECT_EQ(game.game->flow.PuckSide, 2);
    EXPECT_FALSE(game.game->flow.GameOver);
    EXPECT_FALSE(game.game->control.FastModeHeld);  // the screen shows the plays from here
}

// A zoom hands the user's decisions to the computer, the offensive zone's among them: with the
// play-call list as the game starts it (no zone decision shown yet), the computer picks a
// shooter or a pass there as for its own side, and retreats only now and then.
TEST(HeadlessGame, AZoomedUsersZoneDecisionsAreTheComputersOwn) {
    pelvane::test::SampleGame game(sampleLeague(), 5);
    const auto [visitor, home] = pairing(4);
    game.start(visitor, home);
    engine::Game& g = *game.game;
    g.Sides.SideControl = {"", "H", "C"};
    g.modes.ZoomTarget = engine::Word::ZoomEnd1;
    int zone = 0, retreats = 0;
    for (int n = 0; n < 5000; ++n) {
        const engine::PlayBoxOutcome outcome = engine::PreparePlayBox(game.ctx);
        if (outcome != engine::PlayBoxOutcome::Computer) break;
        const bool usersZone = g.flow.PlaySituation == engine::Word::OffenseZone && g.flow.PuckSide == 1 &&
                               !g.flow.LineChangeMade;
        engine::ComputerCoachStep(game.ctx);
        if (!usersZone) continue;
        ++zone;
        retreats += g.flow.PlayCall == engine::Word::Retreat ? 1 : 0;
    }
    ASSERT_GT(zone, 5);
    EXPECT_LT(retreats * 2, zone) << retreats << " of " << zone;
}

// A game the coach cannot move on is given up as stalled, not played forever.
TEST(HeadlessGame, GameThatMakesNoProgressIsReportedStalled) {
    pelvane::test::SampleGame game(sampleLeague(), 6);
    const auto [visitor, home] = pairing(5);
    game.start(visitor, home);
    game.game->flow.PlaySituation = engine::Word::Empty;  // no decision to make there
    EXPECT_EQ(engine::PlayGameHeadless(game.ctx), HeadlessResult::Stalled);
    EXPECT_FALSE(game.game->flow.GameOver);
}

// The play log, the filmed lines and the box totals of one seeded game. `roughness` multiplies
// every player's fight rate once the teams are loaded.
std::string goldenGame(std::uint64_t seed = 20261217, std::uint64_t n = 11, double roughness = 1) {
    pelvane::test::SampleGame game(sampleLeague(), seed);
    const auto [visitor, home] = pairing(n);
    game.start(visitor, home);
    for (int side = 1; side <= 2; ++side)
        for (double& rate : game.game->Sides.FightTendency[1][side]) rate *= roughness;
    const HeadlessResult r = engine::PlayGameHeadless(game.ctx);
    const Game& g = *game.game;
    std::ostringstream out;
    out << "result " << static_cast<int>(r) << " teams " << visitor << " at " << home << "\n";
    for (int i = 1; i <= g.log.PlayLogIndex; ++i) {
        const engine::PlayLogEntry& e = g.log.PlayLog[static_cast<std::size_t>(i)];
        out << "log " << static_cast<int>(e.Period) << ' ' << e.Clock.view() << ' ' << e.Team.view() << ' '
            << e.Strength.view() << ' ' << e.Kind.view() << ' ' << e.Text.view() << "\n";
    }
    for (std::size_t f = 0; f < g.control.FilmFrames.size(); ++f) {
        const engine::FilmFrame& fr = g.control.FilmFrames[f];
        out << "frame " << f + 1 << " p" << static_cast<int>(fr.Period) << ' ' << fr.SecondsLeft << ' '
            << static_cast<int>(fr.Scores[0]) << '-' << static_cast<int>(fr.Scores[1]) << " lines "
            << static_cast<int>(fr.LineCount) << "\n";
        for (int n = 0; n < std::min<int>(fr.LineCount, engine::kFilmFrameLineCount); ++n) {
            const std::string line(engine::FilmLine(g.control, fr, n));
            out << "  " << static_cast<int>(fr.LineSides[static_cast<std::size_t>(n)]) << ' ' << line << "\n";
        }
    }
    for (int side = 1; side <= 2; ++side) {
        const SideTotals t = totalsOf(g, side);
        out << "side " << side << " score " << g.score.SideScores[side] << " shootout "
            << g.flow.ShootoutGoals[side] << " shots " << t.shots << " saves " << t.saves << " against "
            << t.goalsAgainst << " missed " << t.missed << " faceoffs " << t.faceoffsWon << '/'
            << t.faceoffsLost << " hits " << t.hits << " blocks " << t.blocks << " pim "
            << g.box.TeamPenaltyMinutes[side] << " ppo " << g.specialTeams.PowerPlayOpportunities[side]
            << "\n";
    }
    out << "end period " << g.clock.CurrentPeriod << " left " << g.clock.PeriodSecondsLeft << "\n";
    return out.str();
}

// Compares a run with its stored golden file, or rewrites the file when PELVANE_WRITE_GOLDEN is set.
void expectGolden(const std::string& run, const std::string& name) {
    const std::string path = std::string(PELVANE_SOURCE_DIR) + "/tests/engine/control/golden/" + name;
    if (std::getenv("PELVANE_WRITE_GOLDEN") != nullptr) {
        std::ofstream(path, std::ios::binary) << run;
        GTEST_SKIP() << "golden game written";
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no golden game: run once with PELVANE_WRITE_GOLDEN=1";
    std::stringstream stored;
    stored << in.rdbuf();
    EXPECT_EQ(run, stored.str());
}

TEST(HeadlessGame, GoldenSeededGame) {
    const std::string run = goldenGame();
    EXPECT_EQ(run, goldenGame()) << "the same seed must give the same game";
    expectGolden(run, "headless_game.txt");
}

// Two clubs of brawlers (every fight rate four times its own), so that the stored game holds fights
// with their lines, penalties and play-log entries; most seeds give one. After a change meant to
// alter games, if this seed's game no longer holds a fight, pick another that does.
TEST(HeadlessGame, GoldenSeededGameWithAFight) {
    const std::string run = goldenGame(15, 3, 4.0);
    EXPECT_NE(run.find(" - fighting"), std::string::npos) << "the stored game must hold a fight";
    expectGolden(run, "headless_fight_game.txt");
}

}  // namespace

}  // namespace headless_game_test
