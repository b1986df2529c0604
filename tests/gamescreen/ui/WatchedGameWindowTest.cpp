#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "gamescreen/control/GameCoach.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/Twips.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/QtTestApp.h"

namespace {

using engine::CommandResult;
using gamescreen::CoachStep;
using gamescreen::PlayCallPanelKind;
using gamescreen::ui::CoachedGame;
using gamescreen::ui::GameWindow;

const QString kGreen = "background-color: #00ff00;";
const QString kRed = "background-color: #ff0000;";

// A sample-league game in the window between two sides the computer coaches, with the
// preference to watch such games on; both clubs' names carry markup and accents.
struct Watched {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    core::SetupRecord setup;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    CoachedGame game;
    platform::qt::ScopedScriptedDialogs dialogs;

    explicit Watched(std::uint64_t seed, core::PerSide<std::string> control = {"", "C", "C"})
        : s(seed), game(w, *s.game, s.league, *s.era, s.dice, s.services, nullptr, &setup) {
        namespace markup = pelvane::test::markup;
        s.game->Sides.SideControl = control;
        setup.ViewComputerPlays = 1;
        setup.ShowPregameLineups = 0;
        s.team(1).City = markup::kFirst2 + " " + markup::kLast2;
        s.team(2).City = markup::kCity;
        game.setTickInterval(0);
        game.modalHook = [](QDialog&) {};
        w.resize(1300, 850);
        w.show();
        game.start();
    }
    engine::Game& g() { return *s.game; }
    // Ticks until `done` holds, at most `limit` ticks; whether it came to hold.
    bool tickUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int n = 0; n < limit && !game.gameOver(); ++n) {
            if (done()) return true;
            game.tick();
        }
        return done();
    }
    // The button stands centred across the rink, one and a half of its heights above the bottom.
    void expectPauseOnTheRink() {
        QPushButton* b = w.PauseCommand;
        EXPECT_EQ(b->parentWidget(), w.IcePicture);
        EXPECT_EQ(b->x(), w.IcePicture->width() / 2 - b->width() / 2);
        EXPECT_EQ(b->y(), w.IcePicture->height() - (3 * b->height()) / 2);
    }
};

// Before its first play a watched game waits for "Start", on a green button in the rink, and no
// play call is taken; "Start" lets it go, and from then on "Pause" stands on the rink in red.
// "Pause" holds the game at the next decision point under a green "Continue"; "Continue" goes on
// from there.
TEST(WatchedGameWindow, StartThenPauseAndContinueHoldAndReleaseTheGame) {
    Watched f(2031);
    EXPECT_EQ(f.game.runUntilHumanTurn(), CoachStep::Stopped);
    EXPECT_EQ(f.g().flow.PlayNumber, 0);
    ASSERT_TRUE(f.w.PauseCommand->isVisible());
    EXPECT_EQ(f.w.PauseCommand->text(), "Start");
    EXPECT_TRUE(f.w.PauseCommand->styleSheet().contains(kGreen))
        << f.w.PauseCommand->styleSheet().toStdString();
    f.expectPauseOnTheRink();
    // Nothing moves while "Start" waits, and neither a click nor a key is taken.
    EXPECT_EQ(f.game.runUntilHumanTurn(), CoachStep::Stopped);
    EXPECT_EQ(f.g().flow.PlayNumber, 0);
    EXPECT_EQ(f.game.click(PlayCallPanelKind::Window, gamescreen::kCpuOption), CommandResult::Paused);
    EXPECT_EQ(f.game.key('1'), CommandResult::Paused);

    f.w.PauseCommand->click();
    EXPECT_TRUE(f.g().control.StartPressed);
    EXPECT_FALSE(f.g().control.Paused);
    ASSERT_TRUE(f.tickUntil([&] { return f.g().flow.PlayNumber >= 4 && !f.game.presenting(); }));
    ASSERT_TRUE(f.w.PauseCommand->isVisible());
    EXPECT_EQ(f.w.PauseCommand->text(), "Pause");
    EXPECT_TRUE(f.w.PauseCommand->styleSheet().contains(kRed))
        << f.w.PauseCommand->styleSheet().toStdString();
    f.expectPauseOnTheRink();
    EXPECT_TRUE(f.g().control.Paused);  // the button up refuses every call

    f.w.PauseCommand->click();
    EXPECT_EQ(f.w.PauseCommand->text(), "Continue");
    EXPECT_TRUE(f.w.PauseCommand->styleSheet().contains(kGreen));
    // The play under way is shown to its end; then the game rests at its decision point.
    EXPECT_EQ(f.game.runUntilHumanTurn(), CoachStep::Stopped);
    const int held = f.g().flow.PlayNumber;
    const int clock = f.g().clock.PeriodSecondsLeft;
    const int decisions = f.g().control.DecisionsRun;
    for (int n = 0; n < 20; ++n) f.game.tick();
    EXPECT_EQ(f.g().flow.PlayNumber, held);
    EXPECT_EQ(f.g().clock.PeriodSecondsLeft, clock);
    EXPECT_EQ(f.g().control.DecisionsRun, decisions);
    EXPECT_TRUE(f.w.PauseCommand->isVisible());
    EXPECT_EQ(f.game.nextTickMs(), -1);  // the loop rests for the user

    f.w.PauseCommand->click();
    EXPECT_FALSE(f.w.PauseCommand->isVisible());
    EXPECT_FALSE(f.g().control.Paused);
    // The decision point goes on once: the next tick takes one decision.
    EXPECT_EQ(f.game.nextTickMs(), 0);
    f.game.tick();
    EXPECT_EQ(f.g().control.DecisionsRun, decisions + 1);
    ASSERT_TRUE(f.tickUntil([&] { return f.g().flow.PlayNumber > held + 2; }));
    EXPECT_EQ(f.w.PauseCommand->text(), "Pause");
    // "Start" is asked once a game: no later decision waits for it.
    EXPECT_TRUE(f.tickUntil([&] { return f.g().clock.CurrentPeriod >= 2; }, 20000));
    EXPECT_NE(f.w.PauseCommand->text(), "Start");
}

// "Start" is the opening's: a game whose first play has run, or a scenario set past the
// opening, goes on; the first period's full clock waits for it whatever has run.
TEST(WatchedGameWindow, OnlyTheOpeningWaitsForStart) {
    Watched f(2031);
    engine::Game& g = f.g();
    const int full = g.clock.PeriodSecondsLeft;
    const struct {
        const char* what;
        bool firstPlayRun;
        int period, secondsLeft;
        gamescreen::WatchedGameButton button;
    } cases[] = {{"the opening", false, 1, full, gamescreen::WatchedGameButton::Start},
                 {"a scenario in the 2nd period", true, 2, 600, gamescreen::WatchedGameButton::Pause},
                 {"a scenario at the opening clock", true, 1, full, gamescreen::WatchedGameButton::Start},
                 {"nothing run yet, 2nd period", false, 2, 600, gamescreen::WatchedGameButton::Start}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g.flow.PlayNumber = 0;
        g.control.StartPressed = false;
        g.Sides.FirstPlayRun = c.firstPlayRun;
        g.clock.CurrentPeriod = c.period;
        g.clock.PeriodSecondsLeft = c.secondsLeft;
        EXPECT_EQ(gamescreen::WatchedGameButtonAt(f.game.context()), c.button);
    }
}

// The close question holds the game while it is asked: a watched game does not play on behind
// it, and "No" finds it as it was.
TEST(WatchedGameWindow, TheCloseQuestionHoldsTheGameWhileItIsAsked) {
    struct Asking : platform::qt::ScopedScriptedDialogs {
        std::function<void()> whileAsked;
        platform::qt::Answer question(QWidget* parent, const QString& text, const QString& title,
                                      platform::qt::Icon icon) override {
            if (whileAsked) whileAsked();
            return ScriptedDialogs::question(parent, text, title, icon);
        }
    };
    Watched f(2031);
    f.game.setWatchedPassMs(0);  // no stand at each decision point: the loop runs on its own
    EXPECT_EQ(f.game.runUntilHumanTurn(), CoachStep::Stopped);
    f.w.PauseCommand->click();  // "Start"
    ASSERT_TRUE(f.tickUntil([&] { return f.g().flow.PlayNumber >= 2 && !f.game.presenting(); }));
    Asking asking;
    int during = -1;
    asking.whileAsked = [&] {
        const int before = f.g().flow.PlayNumber;
        for (int i = 0; i < 20; ++i) QTest::qWait(5);  // the program's events go on meanwhile
        during = f.g().flow.PlayNumber - before;
    };
    asking.answers = {platform::qt::Answer::No};
    const int plays = f.g().flow.PlayNumber;
    EXPECT_FALSE(f.w.close());
    ASSERT_EQ(asking.shown.size(), 1u);
    EXPECT_EQ(asking.shown[0].title.toStdString(), "End The Game In Progress?");
    EXPECT_EQ(during, 0) << "plays behind the question";
    EXPECT_EQ(f.g().flow.PlayNumber, plays);
    EXPECT_TRUE(f.tickUntil([&] { return f.g().flow.PlayNumber > plays; })) << "and goes on after No";
}

// After its first play a watched game stands at each decision point for a second and a half,
// its play shown and "Pause" up, before the computer decides: the time the user has to pause it.
// Paused then, it waits for "Continue" and decides at once on it.
TEST(WatchedGameWindow, EachDecisionPointStandsWithPauseUpBeforeTheComputerDecides) {
    Watched f(2031);
    ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::Stopped);
    f.w.PauseCommand->click();  // "Start"
    // The opening faceoff comes at once: no play has been shown yet.
    EXPECT_EQ(f.game.nextTickMs(), 0);
    f.game.tick();
    EXPECT_EQ(f.g().control.DecisionsRun, 1);
    const auto standing = [&] {
        return !f.game.presenting() && f.game.nextTickMs() == CoachedGame::kWatchedPassMs;
    };
    for (int point = 0; point < 3; ++point) {
        SCOPED_TRACE(point);
        ASSERT_TRUE(f.tickUntil(standing));
        EXPECT_TRUE(f.g().Sides.FirstPlayRun);
        EXPECT_TRUE(f.w.PauseCommand->isVisible());
        EXPECT_EQ(f.w.PauseCommand->text(), "Pause");
        const int decisions = f.g().control.DecisionsRun;
        f.game.tick();
        EXPECT_EQ(f.g().control.DecisionsRun, decisions + 1);
    }
    // "Pause" while the point stands, or while a play is still shown.
    const std::function<bool()> moments[] = {standing, [&] { return f.game.presenting(); }};
    for (const auto& moment : moments) {
        ASSERT_TRUE(f.tickUntil(moment));
        f.w.PauseCommand->click();
        ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::Stopped);
        EXPECT_EQ(f.w.PauseCommand->text(), "Continue");
        EXPECT_EQ(f.game.nextTickMs(), -1);
        const int decisions = f.g().control.DecisionsRun;
        f.w.PauseCommand->click();  // "Continue"
        EXPECT_EQ(f.game.nextTickMs(), 0);
        f.game.tick();
        EXPECT_EQ(f.g().control.DecisionsRun, decisions + 1);
    }
}

// A watched game paused at its decision point, running with "Pause" up, or waiting for "Start"
// (the game start's own among them) and handed to a user in Options > "Setup": the button goes,
// and the user's play calls are taken at once; so too when the set-up turns the watching off
// (the computer then plays on).
TEST(WatchedGameWindow, APausedGameHandedToAUserInTheSetUpTakesHisCallsAtOnce) {
    const struct {
        const char* what;
        const char* visitor;
        int viewing;
        bool armed, started, userDecides;
        bool pausedByUser = true;  // started: "Pause" pressed before the set-up, or the game running
    } cases[] = {{"the user takes the visitor", "H", 1, false, true, true},
                 {"the user takes the visitor as the game runs", "H", 1, false, true, true, false},
                 {"the user takes the visitor before the start", "H", 1, false, false, true},
                 {"the same, the start's button armed by the game start", "H", 1, true, false, true},
                 {"the watching turned off", "C", 0, false, true, false},
                 {"the watching turned off as the game runs", "C", 0, false, true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Watched f(2031);
        // The set-up window before the game arms its "Start" as the game begins.
        if (c.armed) f.game.armStartCommand("Start");
        EXPECT_EQ(f.game.runUntilHumanTurn(), CoachStep::Stopped);
        if (c.started) {
            f.w.PauseCommand->click();  // "Start"
            ASSERT_TRUE(f.tickUntil([&] { return f.g().flow.PlayNumber >= 4 && !f.game.presenting(); }));
            if (c.pausedByUser) {
                f.w.PauseCommand->click();  // "Pause"
                ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::Stopped);
            }
        }
        ASSERT_EQ(f.w.PauseCommand->text(), !c.started ? "Start" : c.pausedByUser ? "Continue" : "Pause");
        const int decisions = f.g().control.DecisionsRun;
        // What the set-up window's "Ok" leaves, then its window's closing steps.
        f.g().Sides.SideControl[1] = c.visitor;
        f.setup.ViewComputerPlays = static_cast<std::uint8_t>(c.viewing);
        f.game.optionSwitched(8);
        EXPECT_FALSE(f.w.PauseCommand->isVisible());
        EXPECT_FALSE(f.g().control.Paused);
        EXPECT_GE(f.game.nextTickMs(), 0) << "the game goes on from its decision point by itself";
        if (c.userDecides) {
            // On to the visitor's decision, which waits for the user and takes his call.
            for (int n = 0; n < 200 && f.game.runUntilHumanTurn() != CoachStep::HumanTurn; ++n)
                f.w.CPUCommand->click();
            ASSERT_EQ(f.game.lastStep(), CoachStep::HumanTurn);
            EXPECT_EQ(f.game.click(PlayCallPanelKind::Window, gamescreen::kCpuOption), CommandResult::Done);
        } else {
            f.game.runUntilHumanTurn();
            EXPECT_GT(f.g().control.DecisionsRun, decisions) << "the computer plays on, unseen";
        }
    }
}

// A zoom's stop point keeps its "Continue" through the set-up window, the game still its user's.
TEST(WatchedGameWindow, AZoomsStopKeepsItsContinueThroughTheSetUp) {
    Watched f(2031, {"", "C", "H"});
    ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::HumanTurn);
    f.w.ZoomMenu[3]->trigger();  // "End 1st Period"
    ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::Stopped);
    f.game.optionSwitched(8);
    EXPECT_TRUE(f.w.PauseCommand->isVisible());
    EXPECT_EQ(f.w.PauseCommand->text(), "Continue");
    EXPECT_EQ(f.game.runUntilHumanTurn(), CoachStep::Stopped);
}

// "Goalie" waits on the computer's decisions: it takes a click before the first play and, at a
// decision point of the computer's on the screen, only at a faceoff, in the offensive zone, with
// the period's clock still full or in a game just resumed; at the user's own decisions always.
TEST(WatchedGameWindow, GoalieTakesAClickAtTheComputersDecisionsOnlyWhereAGoalieMayChange) {
    {
        Watched f(2034);
        ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::Stopped);
        EXPECT_TRUE(f.w.PullGoalieCommand->isEnabled()) << "before the first play";
        f.w.PauseCommand->click();  // "Start"
        ASSERT_TRUE(f.tickUntil([&] { return f.g().flow.PlayNumber >= 4 && !f.game.presenting(); }));
        f.w.PauseCommand->click();  // held at the next decision point
        ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::Stopped);
        ASSERT_NE(f.g().clock.PeriodSecondsLeft, f.s.league.Rules.LeagueRules.PeriodFormat[1] * 60);
        EXPECT_FALSE(f.w.PullGoalieCommand->isEnabled()) << engine::Text(f.g().flow.PlaySituation);

        // The same decision point in other situations.
        using engine::Word;
        struct Case {
            const char* what;
            Word situation;
            std::function<void(engine::Game&)> set;
            bool human, open;
        };
        const int full = f.s.league.Rules.LeagueRules.PeriodFormat[1] * 60;
        const Case cases[] = {
            {"a faceoff", Word::FaceoffCenter1, {}, false, true},
            {"a faceoff in the defensive zone", Word::FaceoffDefense12, {}, false, true},
            {"the offensive zone", Word::OffenseZone, {}, false, true},
            {"the neutral zone", Word::NeutralZone, {}, false, false},
            {"the defensive zone", Word::DefenseZone, {}, false, false},
            {"a rush", Word::Rush, {}, false, false},
            {"the clock full", Word::DefenseZone, [&](engine::Game& g) { g.clock.PeriodSecondsLeft = full; },
             false, true},
            {"a second gone", Word::DefenseZone,
             [&](engine::Game& g) { g.clock.PeriodSecondsLeft = full - 1; }, false, false},
            {"before the first play", Word::DefenseZone,
             [](engine::Game& g) { g.Sides.FirstPlayRun = false; }, false, true},
            {"a game just resumed", Word::DefenseZone, [](engine::Game& g) { g.Sides.ResumePending = true; },
             false, true},
            {"the user's decision", Word::NeutralZone, {}, true, true},
            {"the user's decision, the game over", Word::NeutralZone,
             [](engine::Game& g) { g.flow.GameOver = true; }, true, false},
        };
        const auto kept = std::make_unique<engine::Game>(f.g());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            engine::Game& g = f.g();
            g.flow.PlaySituation = c.situation;
            if (c.set) c.set(g);
            f.w.ShowTurn(g, c.human);
            EXPECT_EQ(f.w.PullGoalieCommand->isEnabled(), c.open);
            g = *kept;
        }
    }

    // The user's decisions, wherever they stand, take the click.
    Watched user(2031, {"", "C", "H"});
    for (int n = 0; n < 12; ++n) {
        ASSERT_EQ(user.game.runUntilHumanTurn(), CoachStep::HumanTurn);
        EXPECT_TRUE(user.w.PullGoalieCommand->isEnabled()) << engine::Text(user.g().flow.PlaySituation);
        user.w.CPUCommand->click();
    }
}

// A computer game its user zooms is his at the stop point: both sides become his, and after
// "Continue" the next decision waits for his call.
TEST(WatchedGameWindow, AComputerGameZoomedIsTheUsersAtTheStop) {
    Watched f(2031);
    ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::Stopped);
    f.w.PauseCommand->click();  // "Start"
    ASSERT_TRUE(f.tickUntil([&] { return f.g().flow.PlayNumber >= 2 && !f.game.presenting(); }));
    f.w.ZoomMenu[3]->trigger();  // "End 1st Period"
    ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::Stopped);
    ASSERT_EQ(f.g().clock.CurrentPeriod, 2);
    EXPECT_EQ(f.g().Sides.SideControl[1], "H");
    EXPECT_EQ(f.g().Sides.SideControl[2], "H");
    ASSERT_EQ(f.w.PauseCommand->text(), "Continue");
    f.w.PauseCommand->click();
    EXPECT_EQ(f.game.runUntilHumanTurn(), CoachStep::HumanTurn);
}

// A game its user zooms from the start waits for the game start's "Start", set-up or not.
TEST(WatchedGameWindow, AZoomFromTheStartKeepsItsStartThroughTheSetUp) {
    Watched f(2031, {"", "C", "H"});
    f.g().modes.ZoomTarget = engine::Word::ZoomEnd1;
    f.game.armStartCommand("Start");
    ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::Stopped);
    f.game.optionSwitched(8);
    EXPECT_TRUE(f.w.PauseCommand->isVisible());
    EXPECT_EQ(f.w.PauseCommand->text(), "Start");
    EXPECT_EQ(f.game.runUntilHumanTurn(), CoachStep::Stopped);
}

// A zoom set with the game's start shows the hourglass once "Start" is pressed, until its point.
TEST(WatchedGameWindow, AZoomFromTheStartRunsUnderTheHourglassOnceStarted) {
    Watched f(2031, {"", "C", "H"});
    f.g().modes.ZoomTarget = engine::Word::ZoomEnd1;
    f.game.armStartCommand("Start");
    EXPECT_FALSE(f.w.ShowsHourglass()) << "the user is still to press Start";
    f.w.PauseCommand->click();
    EXPECT_TRUE(f.w.ShowsHourglass());
    ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::Stopped);
    EXPECT_FALSE(f.w.ShowsHourglass());
}

// The button is the watched game's only: a game a user coaches, or one nobody watches, never
// shows it, and the computer's plays go on at once.
TEST(WatchedGameWindow, NoStartOrPauseWhereNobodyWatchesOrAUserCoaches) {
    struct Case {
        const char* what;
        core::PerSide<std::string> control;
        int view;
    };
    const Case cases[] = {
        {"a user coaches the home side", {"", "C", "H"}, 1},
        {"computer games are not watched", {"", "C", "C"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Watched f(2032, c.control);
        f.setup.ViewComputerPlays = static_cast<std::uint8_t>(c.view);
        const CoachStep step = f.game.runUntilHumanTurn();
        EXPECT_NE(step, CoachStep::Stopped);
        EXPECT_FALSE(f.w.PauseCommand->isVisible());
        EXPECT_FALSE(f.g().control.Paused);
    }
}

// "Replay" lays its frame over the play-by-play panel with every line shown so far, each play
// closed by a line of 100 dashes, the newest line chosen; "Hide" and the next play put it away.
TEST(WatchedGameWindow, ReplayShowsEveryLineShownAndHideOrTheNextPlayPutsItAway) {
    Watched f(2033, {"", "C", "H"});
    // An empty history shows the empty frame.
    f.w.ReplayCommand->click();
    EXPECT_TRUE(f.w.ReplayFrame->isVisible());
    EXPECT_EQ(f.w.ReplayList->count(), 0);
    f.w.HideReplayCommand->click();
    EXPECT_FALSE(f.w.ReplayFrame->isVisible());

    // Each line the panel shows is added as it shows, in the panel's own text.
    int plays = 0;
    for (; plays < 6 && f.game.runUntilHumanTurn() == CoachStep::HumanTurn; ++plays) f.w.CPUCommand->click();
    f.game.runUntilHumanTurn();
    ASSERT_GE(plays, 6);
    QStringList replay;
    for (int i = 0; i < f.w.ReplayList->count(); ++i) replay << f.w.ReplayList->item(i)->text();
    const QString dashes(100, '-');
    ASSERT_GE(replay.count(dashes), 5);
    EXPECT_EQ(replay.back(), dashes);
    EXPECT_NE(replay.front(), dashes);
    // The log of the window's plays holds the same lines, play after play.
    QStringList logged;
    for (const QString& line : f.w.PlayByPlay->toPlainText().split('\n'))
        if (!line.trimmed().isEmpty()) logged << line.trimmed();
    QStringList replayed;
    for (const QString& line : replay) replayed << line.trimmed();
    EXPECT_EQ(replayed.join('\n').toStdString(), logged.join('\n').toStdString());
    // The names come through as the user reads them, markup as plain text.
    EXPECT_TRUE(replay.join('\n').contains(QString::fromUtf8(pelvane::test::markup::kFull2Utf8.c_str())))
        << replay.join('\n').toStdString();
    EXPECT_TRUE(replay.join('\n').contains(QString::fromUtf8(pelvane::test::markup::kCityUtf8.c_str())));

    f.w.ReplayCommand->click();
    ASSERT_TRUE(f.w.ReplayFrame->isVisible());
    const QWidget* panel = f.w.findChild<QWidget*>("PbpPanelArea");
    EXPECT_EQ(f.w.ReplayFrame->geometry(),
              QRect(panel->mapTo(f.w.ReplayFrame->parentWidget(), QPoint(0, 0)), panel->size()));
    EXPECT_EQ(f.w.ReplayList->currentRow(), f.w.ReplayList->count() - 1);
    const int W = f.w.ReplayFrame->width(), H = f.w.ReplayFrame->height();
    const int buttonH = f.w.HideReplayCommand->height();
    EXPECT_EQ(f.w.ReplayList->width(), W - platform::qt::twipsToPixels(250));
    EXPECT_EQ(f.w.ReplayList->height(), H - static_cast<int>(3.5 * buttonH));
    EXPECT_EQ(f.w.HideReplayCommand->x(), W / 2 - f.w.HideReplayCommand->width() / 2);
    EXPECT_EQ(f.w.HideReplayCommand->y(), H - buttonH - platform::qt::twipsToPixels(500));
    // The computer's next decision puts the frame away.
    f.w.CPUCommand->click();
    EXPECT_FALSE(f.w.ReplayFrame->isVisible());
}

}  // namespace
