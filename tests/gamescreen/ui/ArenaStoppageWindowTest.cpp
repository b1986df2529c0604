#include <gtest/gtest.h>

#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include "core/Dice.h"
#include "gamescreen/presenter/PlayPresentation.h"
#include "gamescreen/ui/GameWindow.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"

// The moments of a play the game window shows beside its lines: the arena's lights going out,
// the scoreboard going haywire, the clock at a period's end and at the last minute, and the
// referee of a called penalty.
namespace {

using gamescreen::PlayPresentation;
using gamescreen::ui::GameWindow;

struct Arena {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    core::SetupRecord setup;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};

    Arena() : s(31) {
        w.resize(1300, 850);
        w.show();
        w.RefreshGameScreen(*s.game);
    }
    engine::Game& g() { return *s.game; }
    // A play of `count` lines; `mark` may set its tables before it is laid out.
    PlayPresentation play(int count, int firstRow, const std::function<void(engine::Game&)>& mark = {}) {
        engine::Game& game = g();
        game.pbp.ClearPlayLines();
        for (int n = 1; n <= count; ++n)
            game.pbp.PbpLines[static_cast<std::size_t>(game.pbp.NewPbpLine())] = "Line " + std::to_string(n);
        if (mark) mark(game);
        return gamescreen::PresentPlay(game, s.league, gamescreen::PresentationSettingsOf(&setup), firstRow,
                                       24);
    }
    bool boardWhite() const {
        return w.findChild<QWidget*>("ScoreboardPicture")->styleSheet().contains("background-color: white");
    }
};

// The lights go out with their line: the dark covers the whole rink from its corner, and stays
// over it through the next plays and redraws of the window. A stuck horn or a fan on the ice,
// whose lines the engine marks alike, leaves the lights on.
TEST(ArenaStoppageWindow, TheLightsGoOutAtTheirLineAndStayOut) {
    Arena f;
    for (int kind = 0; kind < 2; ++kind) {
        PlayPresentation other = f.play(2, 0, [kind](engine::Game& g) {
            (kind == 0 ? g.stoppage.DelayHornStuck : g.stoppage.DelayFanOnIce) = 1;
            g.stoppage.DelayLightsLine = 1;
        });
        for (const auto& line : other.lines) f.w.ShowPresentedLine(line);
        EXPECT_FALSE(f.w.LightsOutPicture->isVisible()) << kind;
        f.g().stoppage = {};
    }
    PlayPresentation p = f.play(4, 0, [](engine::Game& g) {
        g.stoppage.DelayLightsOut = 1;
        g.stoppage.DelayLightsLine = 3;
    });
    for (int n = 1; n <= 4; ++n) {
        f.w.ShowPresentedLine(p.lines[static_cast<std::size_t>(n - 1)]);
        EXPECT_EQ(f.w.LightsOutPicture->isVisible(), n >= 3) << "line " << n;
    }
    const QSize ice = f.w.IcePicture->size();
    EXPECT_EQ(f.w.LightsOutPicture->geometry(),
              QRect(0, 0, static_cast<int>(1.3 * ice.width()), static_cast<int>(1.3 * ice.height())));
    f.g().stoppage = {};
    PlayPresentation next = f.play(2, 0);
    for (const auto& line : next.lines) f.w.ShowPresentedLine(line);
    f.w.ShowPlayEnd(next);
    f.w.RefreshGameScreen(f.g());
    f.w.ShowDecisionPrompt();
    EXPECT_TRUE(f.w.LightsOutPicture->isVisible());
}

// While the scoreboard is out, every line from its first but the play's last shows random
// figures for the two scores and the clock (the header repeats it) and stands 753 ms longer;
// the board turns white when the screen's die says so, and black again after the 753 ms. The
// last line leaves the board as the lines before it left it.
TEST(ArenaStoppageWindow, TheScoreboardFlickersFromItsLineToTheLastButOne) {
    Arena f;
    const int plain = gamescreen::LinePauseMs(f.setup.PbpSpeed, f.setup.SoundOn == 1);
    PlayPresentation p = f.play(5, 0, [](engine::Game& g) {
        g.stoppage.DelayScoreboardOut = 1;
        g.stoppage.DelayScoreboardLine = 2;
    });
    core::Dice dice(1);
    const QRegularExpression figure("^[1-9][0-9]?$"), clock("^[1-9][0-9]?:[1-9][0-9]?$");
    bool wasWhite = false, wasBlack = false;
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const auto& line = p.lines[static_cast<std::size_t>(n - 1)];
        const bool flickers = n >= 2 && n <= 4;
        EXPECT_EQ(line.pauseMs, plain + (flickers ? 753 : 0));
        const QString before = f.w.ClockLabel->text();
        core::Dice probe = dice;
        f.w.ShowPresentedLine(line, dice);
        if (!flickers) {
            EXPECT_EQ(f.w.ClockLabel->text(), before);
            EXPECT_FALSE(f.boardWhite());
            continue;
        }
        const bool white = probe.RollDie(2) == 1;
        EXPECT_EQ(f.boardWhite(), white);
        (white ? wasWhite : wasBlack) = true;
        for (std::size_t side = 1; side <= 2; ++side)
            EXPECT_TRUE(figure.match(f.w.ScoreLabel[side]->text()).hasMatch())
                << f.w.ScoreLabel[side]->text().toStdString();
        EXPECT_TRUE(clock.match(f.w.ClockLabel->text()).hasMatch()) << f.w.ClockLabel->text().toStdString();
        EXPECT_EQ(f.w.ExtraPbpHeader->text(), f.w.ClockLabel->text());
        QTest::qWait(800);
        EXPECT_FALSE(f.boardWhite());
    }
    EXPECT_TRUE(wasWhite && wasBlack) << "seed 1 no longer turns the board white on one line and not another";
}

// The clock reads "0.00" with the line that ends the period and "1.00" with the one that calls
// the last minute, and the header repeats it; the other lines leave the clock as it was.
TEST(ArenaStoppageWindow, TheClockMarksThePeriodsEndAndTheLastMinute) {
    Arena f;
    PlayPresentation p = f.play(4, 0, [](engine::Game& g) {
        g.pbp.PbpClockNoteFlags[2] = 1;
        g.pbp.PbpClockNoteFlags[3] = 1;
        g.pbp.PbpMinuteWarnings[3] = 1;
    });
    f.w.ClockLabel->setText("1:05");
    f.w.ExtraPbpHeader->setText("1:05   ");
    const char* clocks[] = {"1:05", "0.00", "1.00", "1.00"};
    const char* headers[] = {"1:05", "0.00", "1.00", "1.00"};
    for (int n = 1; n <= 4; ++n) {
        f.w.ShowPresentedLine(p.lines[static_cast<std::size_t>(n - 1)]);
        EXPECT_EQ(f.w.ClockLabel->text().toStdString(), clocks[n - 1]) << "line " << n;
        EXPECT_EQ(f.w.ExtraPbpHeader->text().toStdString(), headers[n - 1]) << "line " << n;
    }
}

// A penalty's line brings the referee up, centred low over the horizontal rink, in front of it,
// unless no delayed penalty waits and the play starts at the panel's first or second row: then
// he goes again at once. He stays to the end of the play and leaves at the next decision.
TEST(ArenaStoppageWindow, TheRefereeComesUpWithAPenaltysLine) {
    struct Case {
        int firstRow;
        int delayed;
        bool stays;
    };
    for (const Case c :
         {Case{5, 0, true}, Case{2, 0, true}, Case{1, 0, false}, Case{0, 0, false}, Case{0, 1, true}}) {
        SCOPED_TRACE(testing::Message() << "row " << c.firstRow << " delayed " << c.delayed);
        Arena f;
        f.g().box.DelayedPenaltyState = c.delayed;
        PlayPresentation p = f.play(3, c.firstRow, [](engine::Game& g) { g.pbp.PbpLineTickers[2] = 1; });
        f.w.ShowPresentedLine(p.lines[0]);
        EXPECT_FALSE(f.w.PenaltyCalledPicture->isVisible());
        f.w.ShowPresentedLine(p.lines[1]);
        f.w.ShowPresentedLine(p.lines[2]);
        EXPECT_EQ(f.w.PenaltyCalledPicture->isVisible(), c.stays);
        if (!c.stays) continue;
        const QRect ref = f.w.PenaltyCalledPicture->geometry(), ice = f.w.IcePicture->geometry();
        EXPECT_EQ(ref.width() * 2, ref.height());
        EXPECT_NEAR(ref.center().x(), ice.center().x(), 1);
        EXPECT_LT(ref.bottom(), ice.bottom());
        EXPECT_GT(ref.bottom(), ice.bottom() - 12);
        EXPECT_FALSE(f.w.HockeyRefImage->pixmap().isNull());
        EXPECT_EQ(f.w.PenaltyCalledPicture->parentWidget()->children().last(), f.w.PenaltyCalledPicture);
        f.w.ShowPlayEnd(p);
        EXPECT_TRUE(f.w.PenaltyCalledPicture->isVisible());
        // He leaves the rink to the decision, but while the penalty is delayed.
        f.w.ShowDecisionPrompt();
        EXPECT_EQ(f.w.PenaltyCalledPicture->isVisible(), c.delayed != 0);
    }
    // Beside the upright rink he stands on the play-call line.
    Arena f;
    f.setup.ScreenLayout = 1;
    f.w.RefreshGameScreen(f.g());
    PlayPresentation p = f.play(1, 5, [](engine::Game& g) { g.pbp.PbpLineTickers[1] = 1; });
    f.w.ShowPresentedLine(p.lines[0]);
    ASSERT_TRUE(f.w.PenaltyCalledPicture->isVisible());
    const QRect ref = f.w.PenaltyCalledPicture->geometry(), call = f.w.PlayCallLabel->geometry();
    EXPECT_EQ(ref.left(), call.left());
    EXPECT_EQ(ref.bottom() + 1, call.top());
}

}  // namespace
