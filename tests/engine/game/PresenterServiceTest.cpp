// The presenter's bookkeeping: the film frames, the film's cap, the play trace, the tidying of
// the play's lines and the game's play-by-play report.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/game/PresenterService.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::Game;

// Line n (1..30) of a frame of the game's film.
std::string frameLine(const Game& g, const engine::FilmFrame& f, int n) {
    return std::string(engine::FilmLine(g.control, f, n - 1));
}

void setLines(Game& g, int count, int side = 1) {
    g.pbp.PbpLineCount = count;
    for (int n = 1; n <= count; ++n) {
        g.pbp.PbpLines[static_cast<std::size_t>(n)] = "line " + std::to_string(n);
        g.pbp.PbpLineSides[static_cast<std::size_t>(n)] = side;
    }
}

TEST(PlayFilm, LongPlayTakesASecondFrameAndSidesCarryOver) {
    pelvane::test::GameFixture fx(1);
    Game& g = *fx.game;
    engine::GameContext ctx = fx.ctx();
    setLines(g, 35, 2);
    g.pbp.PbpLineSides[2] = 0;  // a line with no side of its own shows in the side before it
    engine::RecordFilmFrame(ctx);
    ASSERT_EQ(g.control.FilmFrames.size(), 2u);
    const engine::FilmFrame& first = g.control.FilmFrames[0];
    const engine::FilmFrame& second = g.control.FilmFrames[1];
    EXPECT_EQ(first.LineCount, 35);
    EXPECT_EQ(frameLine(g, first, 30), "line 30");
    EXPECT_EQ(first.LineSides[1], 2);
    EXPECT_EQ(first.Marker, 99);
    EXPECT_EQ(second.LineCount, 5);
    EXPECT_EQ(frameLine(g, second, 1), "line 31");
    EXPECT_EQ(frameLine(g, second, 5), "line 35");
    EXPECT_EQ(frameLine(g, second, 6), "");

    // Lines past 50 are not filmed: the second frame stops at its twentieth line.
    setLines(g, 55, 1);
    engine::RecordFilmFrame(ctx);
    ASSERT_EQ(g.control.FilmFrames.size(), 4u);
    EXPECT_EQ(g.control.FilmFrames[3].LineCount, 25);
    EXPECT_EQ(frameLine(g, g.control.FilmFrames[3], 20), "line 50");
    EXPECT_EQ(frameLine(g, g.control.FilmFrames[3], 21), "");
}

// A filmed line is trimmed of blanks and cut to the film file's 60 characters; a cut that ends on
// a blank leaves it off, as the film file's reader does.
TEST(PlayFilm, LinesAreTrimmedAndCutToTheFilmsWidth) {
    pelvane::test::GameFixture fx(1);
    Game& g = *fx.game;
    engine::GameContext ctx = fx.ctx();
    const std::string sixty(60, 'x');
    g.pbp.PbpLineCount = 3;
    g.pbp.PbpLines[1] = "  " + sixty + "yz";
    g.pbp.PbpLines[2] = std::string(59, 'w') + " and more";
    g.pbp.PbpLines[3] = "   ";
    engine::RecordFilmFrame(ctx);
    const engine::FilmFrame& f = g.control.FilmFrames[0];
    EXPECT_EQ(frameLine(g, f, 1), sixty);
    EXPECT_EQ(frameLine(g, f, 2), std::string(59, 'w'));
    EXPECT_EQ(frameLine(g, f, 3), "");
}

// The film's last frame is never rewritten silently: a full film counts every frame it could
// not add, and its last frame holds the newest play (the end of the game).
TEST(PlayFilm, FullFilmCountsWhatItCannotAdd) {
    pelvane::test::GameFixture fx(1);
    Game& g = *fx.game;
    engine::GameContext ctx = fx.ctx();
    setLines(g, 1);
    for (int i = 0; i < engine::kFilmFrameCapacity; ++i) engine::RecordFilmFrame(ctx);
    EXPECT_EQ(g.control.FilmOverflows, 0);
    g.pbp.PbpLines[1] = "Game Over";
    engine::RecordFilmFrame(ctx);
    EXPECT_EQ(g.control.FilmFrames.size(), static_cast<std::size_t>(engine::kFilmFrameCapacity));
    EXPECT_EQ(g.control.FilmOverflows, 1);
    EXPECT_EQ(frameLine(g, g.control.FilmFrames.back(), 1), "Game Over");
    EXPECT_EQ(frameLine(g, g.control.FilmFrames[engine::kFilmFrameCapacity - 2], 1), "line 1");
}

TEST(PlayTrace, KeepsTheLastFiveNonBlankLinesInPlayOrder) {
    pelvane::test::GameFixture fx(1);
    Game& g = *fx.game;
    engine::GameContext ctx = fx.ctx();
    setLines(g, 7);
    g.pbp.PbpLines[5] = " ";
    engine::RebuildPlayTraceSummary(ctx);
    EXPECT_EQ(g.control.PlayTraceSummary, "line 2 / line 3 / line 4 / line 6 / line 7 / ");
}

TEST(Presenter, RepeatsBecomePausesAndOnlyShownPlaysAreReported) {
    pelvane::test::GameFixture fx(1);
    Game& g = *fx.game;
    engine::GameContext ctx = fx.ctx();
    g.Sides.SideControl = {"", "H", "C"};  // watched: the presenter keeps normal mode
    g.pbp.PbpLineCount = 4;
    g.pbp.PbpLines[1] = "  Short";
    g.pbp.PbpLines[2] = "Short";
    g.pbp.PbpLines[3] = "A long line of play";
    g.pbp.PbpLines[4] = "A long line of play";
    g.pbp.EventSummaryCount = 2;
    g.pbp.EventSummaryLines[1] = "Save by Kell";
    g.pbp.EventSummaryLines[2] = "Rebound";
    g.pbp.PlayLogHeader = "1  4:35 AMB OZ 5-5";
    ctx.presenter.ShowPlayResult(ctx);
    EXPECT_EQ(g.pbp.PbpLines[1], "Short");
    EXPECT_EQ(g.pbp.PbpLines[2], "Short");  // ten characters or fewer may repeat
    EXPECT_EQ(g.pbp.PbpLines[4], "..");
    ASSERT_EQ(g.control.GamePbpReportCount, 2);
    EXPECT_EQ(g.control.GamePbpReportLines[1], "1  4:35 AMB OZ 5-5           Save by Kell");
    EXPECT_EQ(g.control.GamePbpReportLines[2], std::string(29, ' ') + "Rebound");
    EXPECT_EQ(g.flow.PlayNumber, 1);
    EXPECT_EQ(g.control.FilmFrames.size(), 1u);
    EXPECT_EQ(g.control.PlayTraceSummary, "Short / Short / A long line of play / .. / ");
    // The next play's narration reads the last line as narrated, before it became a pause.
    EXPECT_EQ(g.narration.PreviousPlayLastLine, "A long line of play");

    // A game between two computer sides nobody watches: filmed, fast from now on, not reported.
    g.Sides.SideControl = {"", "C", "C"};
    g.pbp.EventSummaryCount = 1;
    ctx.presenter.ShowPlayResult(ctx);
    EXPECT_EQ(g.modes.FastMode, 1);
    EXPECT_EQ(g.control.FilmFrames.size(), 2u);
    EXPECT_EQ(g.control.GamePbpReportCount, 2);
    EXPECT_EQ(g.flow.PlayNumber, 1);
    EXPECT_EQ(g.pbp.PbpLineCount, 0);
    EXPECT_EQ(g.control.PlayTraceSummary, "");  // built only where a screen can show it
}

// A play without lines leaves line 0 as the last one shown; record text stays as it is.
TEST(Presenter, APlayWithoutLinesLeavesLineZeroAsTheLastShown) {
    pelvane::test::GameFixture fx(1);
    Game& g = *fx.game;
    engine::GameContext ctx = fx.ctx();
    g.narration.PreviousPlayLastLine = "from long ago";
    g.pbp.PbpLineCount = 0;
    g.pbp.PbpLines[0] = "  <b>Al Nord\xE9 & <i> wins the draw  ";
    g.pbp.PbpLines[1] = "not part of the play";
    ctx.presenter.ShowPlayResult(ctx);
    EXPECT_EQ(g.narration.PreviousPlayLastLine, "<b>Al Nord\xE9 & <i> wins the draw");
    // A play with lines leaves its last one.
    g.pbp.ClearPlayLines();
    g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.NewPbpLine())] = "Zo\xEB O'Brien, \"Jr\" carries";
    g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.NewPbpLine())] = "  \xC5ldervoss, N\xF8rd shoots  ";
    ctx.presenter.ShowPlayResult(ctx);
    EXPECT_EQ(g.narration.PreviousPlayLastLine, "\xC5ldervoss, N\xF8rd shoots");
}

// Which lines of a play pause: a repeat longer than ten characters, compared with the line before
// it as narrated (its leading blanks gone), so each line of a run of repeats after the first.
TEST(Presenter, RepeatedLongLinesPauseThroughARun) {
    struct Case {
        std::vector<std::string> lines;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {{"Kell saves!", "Kell saves!"}, {"Kell saves!", ".."}},       // eleven characters
        {{"Kell saves", "Kell saves"}, {"Kell saves", "Kell saves"}},  // ten may repeat
        {{"Åldervoss, Nørd", "  Åldervoss, Nørd", "Åldervoss, Nørd", "Zoë O'Brien, \"Jr\""},
         {"Åldervoss, Nørd", "..", "..", "Zoë O'Brien, \"Jr\""}},
        {{"<b>Al Nordé & <i>", "Shot by Ames", "<b>Al Nordé & <i>"},
         {"<b>Al Nordé & <i>", "Shot by Ames", "<b>Al Nordé & <i>"}},
    };
    for (const Case& c : cases) {
        pelvane::test::GameFixture fx(1);
        Game& g = *fx.game;
        engine::GameContext ctx = fx.ctx();
        g.Sides.SideControl = {"", "H", "C"};
        g.pbp.PbpLineCount = static_cast<int>(c.lines.size());
        std::vector<std::string> shown;
        for (std::size_t n = 1; n <= c.lines.size(); ++n) g.pbp.PbpLines[n] = c.lines[n - 1];
        ctx.presenter.ShowPlayResult(ctx);
        for (std::size_t n = 1; n <= c.lines.size(); ++n) shown.push_back(g.pbp.PbpLines[n]);
        EXPECT_EQ(shown, c.shown) << c.lines.front();
    }
}

// A play logged under the same period and clock as the line before it is reported without the
// head on every one of its lines.
TEST(Presenter, APlayUnderTheSameClockContinuesWithoutItsHead) {
    pelvane::test::GameFixture fx(1);
    Game& g = *fx.game;
    engine::GameContext ctx = fx.ctx();
    g.Sides.SideControl = {"", "H", "C"};
    const std::vector<std::vector<std::string>> plays = {{"Shot by Ames"}, {"Save by Kell", "Rebound"}};
    for (const auto& lines : plays) {
        g.pbp.PlayLogHeader = "1  4:35 AMB OZ 5-5";
        g.pbp.EventSummaryCount = static_cast<int>(lines.size());
        for (std::size_t n = 0; n < lines.size(); ++n) g.pbp.EventSummaryLines[n + 1] = lines[n];
        ctx.presenter.ShowPlayResult(ctx);
    }
    ASSERT_EQ(g.control.GamePbpReportCount, 3);
    EXPECT_EQ(g.control.GamePbpReportLines[1], "1  4:35 AMB OZ 5-5           Shot by Ames");
    EXPECT_EQ(g.control.GamePbpReportLines[2], std::string(29, ' ') + "Save by Kell");
    EXPECT_EQ(g.control.GamePbpReportLines[3], std::string(29, ' ') + "Rebound");
}

// A goal drops the penalty call still waiting to be spoken; other plays keep it.
TEST(Presenter, AGoalDropsTheWaitingPenaltySpeech) {
    for (const auto& [result, after] :
         {std::pair{engine::Word::Goal, ""}, std::pair{engine::Word::Save, "hooking"}}) {
        pelvane::test::GameFixture fx(1);
        Game& g = *fx.game;
        engine::GameContext ctx = fx.ctx();
        g.Sides.SideControl = {"", "H", "C"};
        g.announce.PenaltySpeechText = "hooking";
        g.flow.PlayResult = result;
        ctx.presenter.ShowPlayResult(ctx);
        EXPECT_EQ(g.announce.PenaltySpeechText, after) << engine::Text(result);
    }
}

// After a shown play the call situation is forgotten, so the next play takes its own start
// situation (a faceoff's mark lasts for the faceoff's play only); a sim-to target run without
// fast mode keeps it.
TEST(Presenter, ForgetsTheCallSituationAfterEveryPlayButASimToTargetRun) {
    struct Case {
        const char* name;
        engine::Word zoom;
        int fast;
        bool forgotten;
    };
    const Case cases[] = {{"normal", engine::Word::None, 0, true},
                          {"fast", engine::Word::None, 1, true},
                          {"sim-to", engine::Word::EndPeriod, 0, false}};
    for (const Case& c : cases) {
        pelvane::test::GameFixture fx(1);
        Game& g = *fx.game;
        engine::GameContext ctx = fx.ctx();
        g.Sides.SideControl = {"", "H", "C"};
        g.modes.ZoomTarget = c.zoom;
        g.modes.FastMode = c.fast;
        g.flow.CallSituation = engine::Word::Faceoff;
        setLines(g, 1);
        ctx.presenter.ShowPlayResult(ctx);
        EXPECT_EQ(g.flow.CallSituation == engine::Word::Empty, c.forgotten) << c.name;
    }
}

// A watched computer game waits, through the wait service, while the starting lineups are up;
// that play is not filmed.
TEST(Presenter, WatchedComputerGameWaitsForTheStartingLineups) {
    struct LineupsUp : engine::NullGameView {
        mutable int asked = 0;
        bool IsStartingLineupsVisible() const override { return ++asked < 3; }
    };
    struct CountingWait : engine::WaitService {
        int waits = 0;
        void Pause(std::chrono::milliseconds) override {}
        void WaitUntil(const std::function<bool()>& done) override {
            ++waits;
            while (!done()) {
            }
        }
    };
    pelvane::test::GameFixture fx(1);
    LineupsUp view;
    CountingWait wait;
    core::SetupRecord setup{};
    setup.ViewComputerPlays = 1;
    engine::GameContext ctx(*fx.game, fx.league, *fx.era, fx.dice, fx.services, view, wait, nullptr, &setup);
    setLines(*fx.game, 2);
    ctx.presenter.ShowPlayResult(ctx);
    EXPECT_EQ(wait.waits, 1);
    EXPECT_TRUE(fx.game->control.FilmFrames.empty());
    EXPECT_FALSE(fx.game->control.PresenterBusy);
}

}  // namespace

namespace presenter_lines_test {

// A shot's words marked on a line withdrawn later: the line written again by a hit or a turnover
// is spoken as an event, not only with the narrator's "Shots" on.
TEST(PlayLines, ALineOpenedAgainIsNoShotsUntilAShotMarksIt) {
    engine::PlayBuffers pbp;
    const auto n = static_cast<std::size_t>(pbp.NewPbpLine());
    pbp.PbpSpeechOfShot[n] = true;
    --pbp.PbpLineCount;  // the shot's line withdrawn
    ASSERT_EQ(static_cast<std::size_t>(pbp.NewPbpLine()), n);
    EXPECT_FALSE(pbp.PbpSpeechOfShot[n]);
}

}  // namespace presenter_lines_test
