#include <gtest/gtest.h>

#include <algorithm>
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

// The headline over a play's lines, by how the play began. Regulation periods of 20 minutes,
// a season overtime of 5 and a playoff overtime of 20.
TEST(PlayPresenterTest, TheHeadlineTellsHowThePlayBegan) {
    using engine::Word;
    struct Case {
        const char* what;
        Word start;
        int period, secondsLeft;
        double playTime;
        bool playoff;
        int side;
        Word call, lastCall;
        double potential;
        const char* strength;
        const char* headline;
    };
    const std::string home = "<b>Al Nord\xE9 & <i>", visitor = "\xC5ldervoss, N\xF8rd";
    const Case cases[] = {
        {"a faceoff", Word::FaceoffNeutral21, 2, 700, 9, false, 2, Word::Shoot, Word::Shoot, 5, "",
         "Faceoff"},
        {"the faceoff's own mark", Word::Faceoff, 2, 700, 9, false, 2, Word::Shoot, Word::Shoot, 5, "",
         "Faceoff"},
        {"begun with the clock full", Word::DefenseZone, 1, 1180, 20, false, 2, Word::Shoot, Word::Shoot, 5,
         "", "Faceoff"},
        {"a second short of full", Word::DefenseZone, 1, 1179, 20, false, 2, Word::Shoot, Word::Shoot, 5.66,
         "", "<b>Al Nord\xE9 & <i> - SHOOT (5.7)"},
        {"the last regulation period begun full", Word::Rush, 3, 1190, 10, false, 1, Word::Shoot, Word::Shoot,
         5, "", "Faceoff"},
        {"full season overtime", Word::NeutralZone, 4, 290, 10, false, 1, Word::Shoot, Word::Shoot, 5, "",
         "Faceoff"},
        {"playoff overtime is longer", Word::NeutralZone, 4, 290, 10, true, 1, Word::Aggressive,
         Word::Aggressive, 0.25, "", "\xC5ldervoss, N\xF8rd - AGGRESSIVE (0.3)"},
        {"a power play names the strength alone", Word::NeutralZone, 2, 500, 12, false, 2, Word::Shoot,
         Word::Shoot, 5.66, " - Power Play", "<b>Al Nord\xE9 & <i>  - Power Play"},
        {"a forced play names no call", Word::DefenseZone, 2, 500, 12, false, 1, Word::PlayTo, Word::Safe,
         7.04, "", "\xC5ldervoss, N\xF8rd (7.0)"},
        {"the shooter", Word::OffenseShooter, 2, 500, 12, false, 2, Word::Shoot, Word::Shoot, 5, "",
         "O'Brien, \"Jr\" shooting"},
        {"a rush", Word::Rush, 2, 500, 12, false, 1, Word::Shoot, Word::Shoot, 5, "",
         "\xC5ldervoss, N\xF8rd - Rush"},
        {"a pass", Word::Pass, 2, 500, 12, false, 2, Word::Shoot, Word::Shoot, 5, "",
         "<b>Al Nord\xE9 & <i> - Pass"},
        {"any other start", Word::OffenseZone, 2, 500, 12, false, 2, Word::Shoot, Word::Shoot, 5, "",
         "Play-By-Play"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Env env;
        env.league.Rules.LeagueRules.OvertimeLength = 1;
        env.league.Rules.LeagueRules.PlayoffOvertimeLength = 4;
        env.league.Teams.resize(std::max<std::size_t>(env.league.Teams.size(), 3));
        env.league.Teams[1].City = visitor + "  ";
        env.league.Teams[2].City = home;
        engine::Game& g = *env.game;
        g.Sides.SideTeam = {0, 1, 2};
        g.Sides.PlayoffGame = c.playoff;
        g.Sides.SidePlayers[2][3].LastName = "O'Brien, \"Jr\"  ";
        g.resolution.OpeningActingSlot = 3;
        g.flow.CallSituation = c.start;
        g.clock.CurrentPeriod = c.period;
        g.clock.PeriodSecondsLeft = c.secondsLeft;
        g.clock.PlayTime = c.playTime;
        g.driver.OpeningPuckSide = c.side;
        g.flow.PlayCall = c.call;
        g.flow.LastPlayCall = c.lastCall;
        g.driver.ShownPlayPotential = c.potential;
        g.resolution.StrengthSuffix = c.strength;
        EXPECT_EQ(gamescreen::PbpHeadline(env.ctx(&env.setup)), c.headline);
    }
    // The presented play carries it with the clock after the play, read before the bookkeeping
    // forgets how the play began; only a play's first step says it starts the play.
    Env env;
    env.league.Teams.resize(std::max<std::size_t>(env.league.Teams.size(), 3));
    env.league.Teams[1].City = visitor;
    engine::Game& g = *env.game;
    g.Sides.SideTeam = {0, 1, 2};
    g.driver.OpeningPuckSide = 1;
    g.flow.CallSituation = engine::Word::Rush;
    g.clock.PeriodSecondsLeft = 754;
    env.play(2);
    env.play(1);
    EXPECT_EQ(g.flow.CallSituation, engine::Word::Empty);
    std::vector<std::pair<std::string, bool>> starts;
    while (auto step = env.presenter.NextStep())
        starts.emplace_back(step->play->header + "|" + step->play->headerClock, step->startsPlay);
    const std::string header = " \xC5ldervoss, N\xF8rd - Rush|12:34   ";
    ASSERT_GE(starts.size(), 4u);
    EXPECT_EQ(starts[0], std::make_pair(header, true));
    EXPECT_EQ(starts[1], std::make_pair(header, false));
    const auto second =
        std::find_if(starts.begin() + 1, starts.end(), [](const auto& s) { return s.second; });
    ASSERT_NE(second, starts.end());
    EXPECT_EQ(second->first, " Play-By-Play|12:34   ");  // the second play's start was forgotten
    EXPECT_EQ(std::count_if(starts.begin(), starts.end(), [](const auto& s) { return s.second; }), 2);
    // The game's last play: the clock stands at 0:00, with nothing after it.
    g.flow.GameOver = true;
    g.clock.PeriodSecondsLeft = 0;
    env.play(1);
    const auto last = env.presenter.NextStep();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->play->headerClock, "0:00");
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
