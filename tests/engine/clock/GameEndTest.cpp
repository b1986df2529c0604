// The end of a game: the closing words on the play-by-play (the "Game Over" line, its sound cue,
// the spoken score, shots and stars, the playoff series line), the posting after them, and on
// screen the "Game Over" box.
#include <gtest/gtest.h>

#include <string>

#include "engine/clock/ClockService.h"
#include "engine/clock/GameClock.h"
#include "engine/clock/GameEnd.h"
#include "engine/game/GameContext.h"
#include "tests/support/GameFixture.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace game_end_test {

namespace {

using engine::Game;
using engine::GameContext;

// Stands in for the posting: it names the stars and remembers what the game's lines held when
// the game was posted.
struct PostingSeam : engine::ClockService {
    std::array<int, 4> sides{0, 1, 2, 1};
    std::array<int, 4> slots{0, 3, 20, 7};
    int posts = 0;
    int filmFramesAtPost = -1;
    void PickThreeStars(GameContext& ctx) override {
        ctx.game.control.StarSides = sides;
        ctx.game.control.StarSlots = slots;
    }
    void PostGame(GameContext& ctx) override {
        ++posts;
        filmFramesAtPost = static_cast<int>(ctx.game.control.FilmFrames.size());
    }
};

struct CountingView : engine::NullGameView {
    bool screenVisible = false;
    int gameOverBoxes = 0;
    int finalClocks = 0;
    bool IsGameScreenVisible() const override { return screenVisible; }
    void ShowFinalClock(const Game&) override { ++finalClocks; }
    void ShowGameOverMessage() override { ++gameOverBoxes; }
};

struct Env : pelvane::test::GameFixture {
    PostingSeam seam;
    CountingView shown;
    Env() : GameFixture(7) {
        league.Teams.resize(3);
        league.Teams[1].City = "Hathermouth         ";
        league.Teams[2].City = "Cindervale";
        services.clock = &seam;
        Game& g = *game;
        g.Sides.SideTeam = {0, 1, 2};
        // A coached game on screen: the spoken texts stay for the screen to speak.
        g.Sides.SideControl = {"", "H", "C"};
        g.clock.CurrentPeriod = 3;
        g.endStage.SideShots = {0, 30, 25};
        player(1, 3, "Tam", "Orrey").stats(3).Goals = 2;
        player(1, 3, "Tam", "Orrey").stats(3).Assists = 1;
        core::PlayerRecord& goalie = player(2, 20, "Ivo", "Strand");
        goalie.stats(3).Saves = 31;
        goalie.GreatSaves[core::PlayerRecord::pairIndex(3)] = 2;
        player(1, 7, "Lem", "Barrow").stats(3).Saves = 5;  // five saves are not told
        player(1, 7, "Lem", "Barrow").stats(3).Assists = 1;
    }
    core::PlayerRecord& player(int side, int slot, const char* first, const char* last) {
        core::PlayerRecord& p =
            game->Sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
        p.FirstName = first;
        p.LastName = last;
        return p;
    }
    GameContext context() {
        return GameContext{*game, league, *era, dice, services, shown, wait, nullptr, nullptr};
    }
    void end(int visitorGoals, int homeGoals) {
        game->score.SideScores = {0, visitorGoals, homeGoals};
        game->flow.GameOver = true;
        GameContext ctx = context();
        ctx.clock.EndGame(ctx);
    }
};

const std::string kShotsAndStars =
    " shots on goal in the game ,  Hathermouth  30 ,  Cindervale  25 ,  The stars of the game, "
    " first star, Tam Orrey of Hathermouth  with  2 goals  and  one assist  , "
    " second star, Ivo Strand of Cindervale  with  31 saves  and  2 great saves  , "
    " and third star, Lem Barrow of Hathermouth  with  one assist  , ";

TEST(EndOfGame, TellsScoreShotsAndStarsFilmsTheLinesAndThenPosts) {
    Env env;
    env.end(3, 2);
    const Game& g = *env.game;
    EXPECT_EQ(g.narration.SpokenScoreSummary,
              " the final score ,  Hathermouth  3 ,  Cindervale  2 , " + kShotsAndStars);
    // The closing lines were filmed before the posting took the film.
    EXPECT_EQ(env.seam.posts, 1);
    ASSERT_EQ(env.seam.filmFramesAtPost, 1);
    const engine::FilmFrame& f = g.control.FilmFrames[0];
    EXPECT_EQ(engine::FilmLine(g.control, f, 0), "Game Over");
    EXPECT_EQ(f.LineCount, 1);
    EXPECT_TRUE(g.start.GameEnded);
}

// The "Game Over" line: its sound (a home win has its own), no side, the clock at 0.00; the
// words that open the spoken score follow the score, the period and the overtime rules.
TEST(EndOfGame, GameOverLineAndOpeningWords) {
    struct Case {
        const char* name;
        int visitor, home, period;
        bool playoff;
        int overtimeLength;
        int cue;
        const char* opening;
    };
    const Case cases[] = {
        {"visitor win", 4, 1, 3, false, 1, 10, " the final score ,  Hathermouth  4 ,  Cindervale  1 , "},
        {"home win", 1, 2, 3, false, 1, 99, " the final score ,  Cindervale  2 ,  Hathermouth  1 , "},
        {"tie after regulation", 2, 2, 3, false, 1, 10,
         " at the end of regulation , the score ,  Hathermouth  2 ,  Cindervale  2 , "},
        {"tie after overtime", 2, 2, 4, false, 1, 10,
         " at the end of overtime , the score ,  Hathermouth  2 ,  Cindervale  2 , "},
        {"tie that stands", 2, 2, 3, false, 0, 10, " the final score ,  Hathermouth  2 ,  Cindervale  2 , "},
        {"playoff tie", 2, 2, 3, true, 0, 10,
         " at the end of regulation , the score ,  Hathermouth  2 ,  Cindervale  2 , "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        Game& g = *env.game;
        g.clock.CurrentPeriod = c.period;
        g.Sides.PlayoffGame = c.playoff;
        env.league.Rules.LeagueRules.OvertimeLength = static_cast<std::uint8_t>(c.overtimeLength);
        env.end(c.visitor, c.home);
        ASSERT_EQ(g.pbp.PbpLineCount, 1);  // no series line outside a bracket series
        EXPECT_EQ(g.pbp.PbpLines[1], "Game Over");
        EXPECT_EQ(g.pbp.PbpLineKinds[1], c.cue);
        EXPECT_EQ(g.pbp.PbpLineSides[1], 0);
        EXPECT_EQ(g.pbp.PbpClockNoteFlags[1], 1);
        EXPECT_EQ(g.narration.SpokenScoreSummary, c.opening + kShotsAndStars);
    }
}

// The shootout's "Game Over": the side with more shootout goals is given one goal more, side 2
// when they are level; the side named first is the one ahead with its shootout goals counted.
TEST(EndOfGame, TheShootoutsWinnerIsGivenAGoal) {
    const struct {
        int visitorShootout, homeShootout;
        const char* spoken;
    } cases[] = {
        {2, 1, " at the end of overtime , the score ,  Hathermouth  3 ,  Cindervale  2 , "},
        {0, 2, " at the end of overtime , the score ,  Cindervale  3 ,  Hathermouth  2 , "},
        {1, 1, " at the end of overtime , the score ,  Hathermouth  2 ,  Cindervale  3 , "},
    };
    for (const auto& c : cases) {
        Env env;
        Game& g = *env.game;
        g.clock.CurrentPeriod = 4;
        g.score.SideScores = {0, 2, 2};
        g.flow.ShootoutGoals = {0, c.visitorShootout, c.homeShootout};
        GameContext ctx = env.context();
        engine::AddGameOverLine(ctx, false);
        EXPECT_EQ(g.narration.SpokenScoreSummary, c.spoken) << c.visitorShootout << "-" << c.homeShootout;
    }
}

// The period's end may have told the end of the game with its own spoken score: no second line,
// and the shots and stars follow that score. A game decided in a shootout was told by the
// shootout: nothing is added, yet it is posted.
TEST(EndOfGame, AGameAlreadyToldGetsNoSecondGameOver) {
    Env env;
    Game& g = *env.game;
    g.pbp.PbpLineCount = 2;
    g.pbp.PbpLines[1] = "shot wide";
    g.pbp.PbpLines[2] = "Game Over";
    g.narration.SpokenScoreSummary = " the final score , told at the horn , ";
    env.end(1, 3);
    EXPECT_EQ(g.pbp.PbpLineCount, 2);
    EXPECT_EQ(g.pbp.PbpLineKinds[2], 99);
    EXPECT_EQ(g.narration.SpokenScoreSummary, " the final score , told at the horn , " + kShotsAndStars);

    Env shootout;
    shootout.game->flow.ShootoutRound = 4;
    shootout.game->narration.SpokenScoreSummary = "told by the shootout";
    shootout.end(2, 2);
    EXPECT_EQ(shootout.game->narration.SpokenScoreSummary, "told by the shootout");
    EXPECT_TRUE(shootout.game->control.FilmFrames.empty());
    EXPECT_EQ(shootout.seam.posts, 1);
}

// The "Game Over" box comes on screen only: not in fast mode, and not for a playoff game played
// behind the playoff window.
TEST(EndOfGame, GameOverBoxOnScreenOnly) {
    struct Case {
        const char* name;
        int fast;
        bool playoff, screen;
        int boxes;
    };
    const Case cases[] = {{"watched league game", 0, false, false, 1},
                          {"playoff game on screen", 0, true, true, 1},
                          {"playoff game behind the playoff window", 0, true, false, 0},
                          {"fast", 1, false, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        Game& g = *env.game;
        g.modes.FastMode = c.fast;
        g.Sides.PlayoffGame = c.playoff;
        g.modes.ZoomReached = true;
        env.shown.screenVisible = c.screen;
        env.end(2, 1);
        EXPECT_EQ(env.shown.gameOverBoxes, c.boxes);
        EXPECT_EQ(env.shown.finalClocks, c.fast == 0 ? 1 : 0);
        EXPECT_EQ(g.modes.ZoomReached, c.boxes == 0);
    }
}

// The series line of a playoff game, from the wins before the game and this game's winner.
TEST(EndOfGame, SeriesStatus) {
    struct Case {
        const char* name;
        int series;
        int opponentWins, homeIceWins;  // before the game
        bool homeIceTeamWins;
        const char* line;  // empty: one of the two endings of a won series
    };
    const Case cases[] = {
        {"levels at three", 3, 3, 2, true, "the series is tied at 3!"},
        {"levels at one", 3, 1, 0, true, "the series is tied at 1"},
        {"one win away", 3, 1, 2, true, "Cindervale is one win away!"},
        {"one win away in the final", 15, 2, 1, false, "Hathermouth is one win away from the Cup!"},
        {"leads", 3, 1, 1, true, "Cindervale leads the series 2-1"},
        {"opponent leads", 3, 1, 0, false, "Hathermouth leads the series 2-0"},
        {"wins a series", 3, 3, 3, true, ""},
        {"wins the final", 15, 3, 2, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Env env;
        Game& g = *env.game;
        core::PlayoffRecord& po = env.league.Playoffs;
        const auto s = static_cast<std::size_t>(c.series);
        po.SeriesHome[s] = 2;     // Cindervale has home ice
        po.SeriesVisitor[s] = 1;  // Hathermouth
        po.SeriesVisitorWins[s] = static_cast<std::uint8_t>(c.opponentWins);
        po.SeriesHomeWins[s] = static_cast<std::uint8_t>(c.homeIceWins);
        po.WinsNeeded = {0, 4, 4, 4, 4, 0};
        g.Sides.PlayoffGame = true;
        g.start.PlayoffSeries = c.series;
        g.score.SideScores = c.homeIceTeamWins ? core::PerSide<int>{0, 1, 3} : core::PerSide<int>{0, 3, 1};
        core::Dice before = env.dice;
        GameContext ctx = env.context();
        engine::DescribeSeriesStatus(ctx);
        const std::string line = g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.PbpLineCount)];
        if (*c.line != '\0') {
            EXPECT_EQ(line, c.line);
            EXPECT_EQ(before.RollDie(1000), env.dice.RollDie(1000));  // no die for these lines
            continue;
        }
        // A won series draws one die for its ending.
        const int d = before.RollDie(10);
        const bool final = c.series == 15;
        const std::string winner = c.homeIceTeamWins ? "Cindervale" : "Hathermouth";
        const std::string ending = final ? (d <= 4 ? " wins the Championship!" : " wins the Cup!")
                                         : (d <= 4 ? " wins the series!" : " moves on!");
        EXPECT_EQ(line, winner + ending);
        EXPECT_EQ(before.RollDie(1000), env.dice.RollDie(1000));
    }
}

}  // namespace

}  // namespace game_end_test
