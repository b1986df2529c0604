#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamescreen/presenter/PlayPresenter.h"
#include "gamescreen/video/ShotVideoMedia.h"
#include "tests/support/GameFixture.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace play_presenter_test {

namespace {

using gamescreen::PlayPresenter;
using gamescreen::PresentStepKind;
using pelvane::test::GameFixture;

struct Env : GameFixture {
    PlayPresenter presenter;
    core::SetupRecord setup;
    Env() : GameFixture(7) {
        services.presenter = &presenter;
        setup.ViewComputerPlays = 1;  // the plays of two computer sides are watched
        setup.ScrollingPbp = 1;
        setup.PbpSpeed = 6;  // 0.35 s a line with the sound off
        setup.PbpPause = 3;  // a 1 s quiet pause at the end of each play
    }
    // Hands the presenter a play of `count` lines with the goal icon on `goalLine` (0 none).
    void play(int count, int goalLine = 0) {
        engine::Game& g = *game;
        g.pbp.ClearPlayLines();
        for (int n = 1; n <= count; ++n)
            g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.NewPbpLine())] = "Line " + std::to_string(n);
        if (goalLine > 0) g.pbp.PbpLineTickers[static_cast<std::size_t>(goalLine)] = 99;
        engine::GameContext c = ctx(&setup);
        c.presenter.ShowPlayResult(c);
    }
    // Every step left, as "C", "L<row>", "E", "O" with the pause after it.
    std::vector<std::pair<std::string, int>> drain() {
        std::vector<std::pair<std::string, int>> out;
        while (auto step = presenter.NextStep()) {
            std::string tag;
            switch (step->kind) {
                case PresentStepKind::ClearPanel:
                    tag = "C";
                    break;
                case PresentStepKind::Line:
                    tag = "L" + std::to_string(step->line->row) + (step->line->lampLit ? "*" : "");
                    break;
                case PresentStepKind::PlayEnd:
                    tag = "E";
                    break;
                case PresentStepKind::LampOut:
                    tag = "O";
                    break;
                case PresentStepKind::Summary:
                    tag = "N" + std::to_string(static_cast<int>(step->summary));
                    break;
                case PresentStepKind::Spotlight:
                    tag = "S";
                    break;
                case PresentStepKind::SpotlightsOut:
                    tag = "X";
                    break;
            }
            out.emplace_back(tag, step->pauseMs);
        }
        return out;
    }
};

using Steps = std::vector<std::pair<std::string, int>>;

TEST(PlayPresenterTest, PlaysAreShownLineByLineInOrderWithTheirPauses) {
    Env env;
    env.play(3, 1);
    env.play(2);
    // The first play starts a fresh panel; the goal on line 1 lights the lamp with line 2 and
    // keeps it 1.5 s after the quiet pause. The second continues at row 3 without clearing.
    const Steps expected = {{"C", 0}, {"L0", 350}, {"L1*", 350}, {"L2", 350}, {"E", 2500},
                            {"O", 0}, {"L3", 350}, {"L4", 350},  {"E", 1000}, {"O", 0}};
    EXPECT_EQ(env.drain(), expected);
    EXPECT_FALSE(env.presenter.Presenting());
    EXPECT_EQ(env.presenter.NextRow(), 5);
}

TEST(PlayPresenterTest, TheSummaryTextsAreStepsBeforeTheLampGoesOutAndTheGameForgetsThem) {
    Env env;
    engine::Game& g = *env.game;
    g.participants.KeyEventSpeech = "Bay goalie change , ";
    g.announce.StoppageSpeechText = " , Timeout Bay , ";
    g.narration.SpokenScoreSummary = " Score after the  first period , ";
    env.play(3, 1);
    // The goal's lamp burns on through the summary and goes out 1.5 s after its last text; the
    // quiet pause stays with the result.
    const Steps expected = {{"C", 0},    {"L0", 350}, {"L1*", 350}, {"L2", 350},
                            {"E", 1000}, {"N2", 0},   {"N3", 1500}, {"O", 0}};
    EXPECT_EQ(env.drain(), expected);
    EXPECT_TRUE(g.participants.KeyEventSpeech.empty());
    EXPECT_TRUE(g.announce.StoppageSpeechText.empty());
    EXPECT_TRUE(g.narration.SpokenScoreSummary.empty());

    // An unseen play's summary is forgotten unsaid.
    g.narration.SpokenScoreSummary = " the final score , ";
    g.modes.FastMode = true;
    env.play(2);
    EXPECT_TRUE(g.narration.SpokenScoreSummary.empty());
}

// "Short " play-by-play: the panel shows the play's summary lines, each with the tags the
// narration gave its number (the goal's icon lights the lamp on the next one), while the film
// keeps the narrated lines. With the goal call to come, the last line says nothing of its own.
TEST(PlayPresenterTest, TheShortPlayByPlayShowsTheSummaryAndTheFilmKeepsTheLines) {
    Env env;
    engine::Game& g = *env.game;
    env.setup.PbpLength = 1;
    g.pbp.ClearPlayLines();
    g.pbp.EventSummaryCount = 3;
    g.pbp.EventSummaryLines[1] = "Zo\xEB O'Brien, \"Jr\" SCORES  ";
    g.pbp.EventSummaryLines[2] = "<b>Al Nord\xE9 & <i> assists";
    g.pbp.EventSummaryLines[3] = "\xC5ldervoss, N\xF8rd hurt";
    g.announce.GoalSpeechText = "Goal by O'Brien";
    for (int n = 1; n <= 5; ++n) {
        const auto at = static_cast<std::size_t>(g.pbp.NewPbpLine());
        g.pbp.PbpLines[at] = "narrated line " + std::to_string(n);
        g.pbp.PbpSpeechLines[at] = "said " + std::to_string(n);
    }
    g.pbp.PbpLineTickers[1] = 99;
    engine::GameContext c = env.ctx(&env.setup);
    c.presenter.ShowPlayResult(c);

    ASSERT_EQ(g.control.FilmFrames.size(), 1u);
    const engine::FilmFrame& frame = g.control.FilmFrames[0];
    EXPECT_EQ(frame.LineCount, 5);
    EXPECT_EQ(engine::FilmLine(g.control, frame, 0), "narrated line 1");
    EXPECT_EQ(engine::FilmLine(g.control, frame, 4), "narrated line 5");

    std::vector<std::string> texts, speech;
    std::vector<bool> lamps;
    while (auto step = env.presenter.NextStep())
        if (step->kind == PresentStepKind::Line) {
            texts.push_back(step->line->text);
            speech.push_back(step->line->speech);
            lamps.push_back(step->line->lampLit);
        }
    EXPECT_EQ(texts,
              (std::vector<std::string>{" Zo\xEB O'Brien, \"Jr\" SCORES", " <b>Al Nord\xE9 & <i> assists",
                                        " \xC5ldervoss, N\xF8rd hurt"}));
    EXPECT_EQ(lamps, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(speech, (std::vector<std::string>{"said 1", "said 2", ""}));

    // The long play-by-play shows the narrated lines.
    env.setup.PbpLength = 2;
    env.play(2);
    texts.clear();
    while (auto step = env.presenter.NextStep())
        if (step->kind == PresentStepKind::Line) texts.push_back(step->line->text);
    EXPECT_EQ(texts, (std::vector<std::string>{" Line 1", " Line 2"}));
}

// A play entered by hand may show its entry log in place of the narration: the film and the
// trace then hold the log as well, and the panel shows it with its columns' blanks.
TEST(PlayPresenterTest, AnEntryLogInPlaceOfTheLinesIsWhatTheFilmAndTheTraceHold) {
    Env env;
    engine::Game& g = *env.game;
    g.modes.ManualEntry = true;
    const std::vector<std::string> log = {"   Faceoff Win: <b>Al Nord\xE9 & <i>  ",
                                          "   Shot: Zo\xEB O'Brien, \"Jr\"",
                                          "   Possession: \xC5ldervoss, N\xF8rd"};
    env.presenter.beforePresent = [&log](engine::GameContext& c) {
        engine::PlayBuffers& pbp = c.game.pbp;
        pbp.ClearPlayLines();
        for (const std::string& text : log) {
            const auto at = static_cast<std::size_t>(pbp.NewPbpLine());
            pbp.PbpLines[at] = text;
            pbp.PbpLineSides[at] = 2;
        }
    };
    env.play(4);  // the narration the log stands in for

    ASSERT_EQ(g.control.FilmFrames.size(), 1u);
    const engine::FilmFrame& frame = g.control.FilmFrames[0];
    EXPECT_EQ(frame.LineCount, 3);
    EXPECT_EQ(engine::FilmLine(g.control, frame, 0), "Faceoff Win: <b>Al Nord\xE9 & <i>");
    EXPECT_EQ(engine::FilmLine(g.control, frame, 2), "Possession: \xC5ldervoss, N\xF8rd");
    EXPECT_EQ(frame.LineSides[1], 2);
    EXPECT_EQ(g.control.PlayTraceSummary,
              "Faceoff Win: <b>Al Nord\xE9 & <i> / Shot: Zo\xEB O'Brien, \"Jr\" / "
              "Possession: \xC5ldervoss, N\xF8rd / ");
    std::vector<std::string> texts;
    while (auto step = env.presenter.NextStep())
        if (step->kind == PresentStepKind::Line) {
            texts.push_back(step->line->text);
            EXPECT_EQ(step->line->fontName, "Consolas");
        }
    EXPECT_EQ(texts, (std::vector<std::string>{"    Faceoff Win: <b>Al Nord\xE9 & <i>",
                                               "    Shot: Zo\xEB O'Brien, \"Jr\"",
                                               "    Possession: \xC5ldervoss, N\xF8rd"}));

    // A resumed game not yet taken over records nothing, but the log still takes the lines'
    // place, so a later play never shows this one's log.
    g.Sides.ResumePending = true;
    env.play(4);
    EXPECT_EQ(g.pbp.PbpLineCount, 3);
    EXPECT_EQ(g.pbp.PbpLines[2], log[1]);
    EXPECT_EQ(g.control.FilmFrames.size(), 1u);
}

TEST(PlayPresenterTest, UnseenPlaysAreRecordedButNotQueued) {
    Env env;
    env.game->modes.FastMode = true;
    env.play(3);
    EXPECT_FALSE(env.presenter.Presenting());
    EXPECT_EQ(env.game->control.FilmFrames.size(), 1u);  // the bookkeeping still ran
    env.game->modes.FastMode = false;
    env.game->modes.ZoomTarget = engine::Word::Goal;
    env.play(3);
    EXPECT_FALSE(env.presenter.Presenting());
}

}  // namespace

namespace {

// Records the shots handed on and what else the wrapped media service is asked for.
struct CountingMedia : engine::MediaService {
    int shots = 0, crowd = 0;
    void LogShotForVideo(engine::GameContext&) override { ++shots; }
    void PlayCrowdReaction(engine::GameContext&) override { ++crowd; }
};

TEST(ShotVideoLog, ShotsAreLoggedPerPlayHandedOnAndTheLogStartsAfresh) {
    Env e;
    CountingMedia inner;
    gamescreen::ShotLog log;
    core::Dice videoDice(4);
    gamescreen::ShotVideoMedia media(inner, log, videoDice);
    e.services.media = &media;
    e.presenter.AttachShotLog(&log, &videoDice);
    engine::Game& g = *e.game;
    g.modes.ZoomTarget = engine::Word::None;
    g.pbp.ClearPlayLines();
    g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.NewPbpLine())] = "Berg shoots";
    g.flow.PuckSide = 2;
    g.flow.PlayResult = engine::Word::Miss;
    g.ice.ActingSlot = 7;
    g.narration.ShotMissKind = engine::MissKind::Post;
    g.clock.PeriodSecondsLeft = 45;
    g.clock.PlayTime = 1;
    engine::GameContext c = e.ctx(&e.setup);
    c.media.LogShotForVideo(c);
    c.media.PlayCrowdReaction(c);
    EXPECT_EQ(inner.shots, 1);
    EXPECT_EQ(inner.crowd, 1);
    ASSERT_TRUE(log.Has(2));
    g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.NewPbpLine())] = "off the post!";
    c.presenter.ShowPlayResult(c);
    // The presented play took its shot along, completed; the log is empty for the next play.
    EXPECT_FALSE(log.Has(2));
    auto step = e.presenter.NextStep();
    ASSERT_TRUE(step.has_value());
    const gamescreen::ShotLog& shots = step->play->shots;
    ASSERT_TRUE(shots.Has(2));
    EXPECT_EQ(shots.Sides[2], 2);
    EXPECT_EQ(shots.ShooterSlots[2], 7);
    EXPECT_EQ(shots.MissKinds[2], engine::MissKind::Post);
    EXPECT_EQ(shots.ClockSeconds[2], 45);
}

}  // namespace

}  // namespace play_presenter_test
