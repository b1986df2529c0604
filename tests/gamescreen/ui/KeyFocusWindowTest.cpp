// The game window's keyboard focus: the hidden key list holds it at a decision, a coaching list
// takes it while the user chooses from it (the crowd ambience waits meanwhile) and gives it
// back once the choice is stored, the ambience timer comes round or the rink is clicked.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "gamescreen/sound/GameMedia.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "platform/qt/Dialogs.h"
#include "tests/gamescreen/RinkMarkerPress.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/RecordingMedia.h"

namespace {

using gamescreen::CoachStep;
using gamescreen::ui::CoachedGame;
using gamescreen::ui::GameWindow;

// A sample-league game in the shown, active window, the home side the user's, with its sounds
// and crowd on (players that only record), resting at the user's first decision.
struct Focused {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s{17};
    core::SetupRecord setup = [] {
        core::SetupRecord r;
        r.SoundOn = 1;
        r.CrowdVolume = 50;
        return r;
    }();
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    core::ProgramSoundsRecord table;
    core::NarratorTranslations translations;
    pelvane::test::RecordingPlayer action, crowd, anthem, stoppage, ambient0, ambient1, stadium;
    gamescreen::GameMedia media{{&action, &crowd, &anthem, &stoppage, &ambient0, &ambient1, &stadium},
                                nullptr,
                                {setup, table, s.league, translations, s.tmp.path()}};
    CoachedGame game{w, *s.game, s.league, *s.era, s.dice, s.services, nullptr, &setup};

    Focused() {
        s.game->Sides.SideControl = {"", "C", "H"};
        game.setTickInterval(0);
        game.setMedia(&media);
        w.resize(1300, 850);
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        game.start();
    }
    engine::Game& g() { return *s.game; }
    QWidget* focus() const { return QApplication::focusWidget(); }
};

// Each coaching list, chosen from as the user does: it holds the focus while he chooses, with
// the crowd ambience stopped, and once the choice is stored the key list has the focus again,
// the ambience runs, and a number key typed there reaches the game's play calls.
TEST(KeyFocusWindow, AChoiceFromACoachingListGivesTheKeysBackToThePlayCalls) {
    enum class List { OffenseSystem, ShadowTarget1, ShadowTarget2, ShadowPlayer1, ShadowPlayer2 };
    for (const List list : {List::OffenseSystem, List::ShadowTarget1, List::ShadowTarget2,
                            List::ShadowPlayer1, List::ShadowPlayer2}) {
        SCOPED_TRACE(static_cast<int>(list));
        Focused f;
        engine::Game& g = f.g();
        ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::HumanTurn);
        ASSERT_EQ(g.flow.PuckSide, 2);
        EXPECT_EQ(f.focus(), f.w.KeyPressList) << "the decision's keys go to the key list";
        ASSERT_TRUE(f.game.ambienceRunning());
        if (list == List::OffenseSystem) {
            QListWidget* systems = f.w.OffenseSystemList;
            const int shown = systems->currentRow();
            ASSERT_EQ(shown, g.tactics.SideOffensiveSystem[2]);
            // A click on the system already chosen is a choice too: the keys come back.
            systems->setFocus(Qt::MouseFocusReason);
            EXPECT_FALSE(f.game.ambienceRunning()) << "no crowd changes while the user chooses";
            QTest::mouseClick(systems->viewport(), Qt::LeftButton, {},
                              systems->visualItemRect(systems->item(shown)).center());
            EXPECT_EQ(f.focus(), f.w.KeyPressList);
            EXPECT_TRUE(f.game.ambienceRunning());
            EXPECT_EQ(g.tactics.SideOffensiveSystem[2], shown);
            systems->setFocus(Qt::MouseFocusReason);
            const int row = shown == 2 ? 3 : 2;
            QTest::mouseClick(systems->viewport(), Qt::LeftButton, {},
                              systems->visualItemRect(systems->item(row)).center());
            EXPECT_EQ(g.tactics.SideOffensiveSystem[2], row);
        } else {
            const int pair = list == List::ShadowTarget1 || list == List::ShadowPlayer1 ? 1 : 2;
            const bool target = list == List::ShadowTarget1 || list == List::ShadowTarget2;
            QComboBox* box = target ? f.w.ShadowOffenseList[static_cast<std::size_t>(pair)]
                                    : f.w.ShadowDefenseList[static_cast<std::size_t>(pair)];
            ASSERT_GE(box->count(), 2);
            box->setFocus(Qt::MouseFocusReason);  // as the click that drops the list down
            EXPECT_EQ(f.focus(), box);
            EXPECT_FALSE(f.game.ambienceRunning());
            emit box->activated(1);
            const auto& stored = target ? g.marks.ShadowTargets : g.marks.ShadowPlayers;
            EXPECT_GT(stored[static_cast<std::size_t>(pair)][2], 0);
        }
        EXPECT_EQ(f.focus(), f.w.KeyPressList);
        EXPECT_TRUE(f.game.ambienceRunning()) << "the crowd goes on once the list is left";
        const int plays = g.flow.PlayNumber;
        QTest::keyClick(f.focus(), Qt::Key_1);
        EXPECT_TRUE(f.game.presenting() || g.flow.PlayNumber > plays) << "the key ran the play call";
    }
}

// A wheel turned over a shadow list the user has not opened scrolls the coach page past it: it
// picks no pair and takes no keys.
TEST(KeyFocusWindow, AWheelOverAShadowListNotOpenedPicksNothing) {
    Focused f;
    engine::Game& g = f.g();
    ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::HumanTurn);
    auto* page = f.w.findChild<QScrollArea*>("CoachPageScroll");
    ASSERT_NE(page, nullptr);
    f.w.resize(1300, 500);  // short enough for the coach page to scroll
    QApplication::processEvents();
    ASSERT_GT(page->verticalScrollBar()->maximum(), 0);
    for (QComboBox* box : {f.w.ShadowDefenseList[1], f.w.ShadowOffenseList[2]}) {
        SCOPED_TRACE(box->objectName().toStdString());
        ASSERT_GE(box->count(), 2);
        const int shown = box->currentIndex();
        const auto players = g.marks.ShadowPlayers, targets = g.marks.ShadowTargets;
        page->verticalScrollBar()->setValue(0);
        const QPointF at = QRectF(box->rect()).center();
        QWheelEvent wheel(at, box->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
        EXPECT_GT(page->verticalScrollBar()->value(), 0);
        EXPECT_EQ(box->currentIndex(), shown);
        EXPECT_EQ(g.marks.ShadowPlayers, players);
        EXPECT_EQ(g.marks.ShadowTargets, targets);
        EXPECT_EQ(f.focus(), f.w.KeyPressList);
    }
}

// The ambience timer's tick, and a replay of the last shot, take the keys back from a list left
// with the focus (a choice refused or not made) once the game's first play has run; the tick
// only where a user coaches a side. Before the first play both leave them where they are.
TEST(KeyFocusWindow, TheAmbienceTickAndAShotReplayGiveTheKeysBackOnceTheGameIsUnderWay) {
    const struct {
        const char* what;
        bool replay, firstPlayRun;
        const char* home;
        bool back;
    } cases[] = {{"a tick, under way", false, true, "H", true},
                 {"a tick before the first play", false, false, "H", false},
                 {"a tick, the computer on both sides", false, true, "C", false},
                 {"a replay, under way", true, true, "H", true},
                 {"a replay before the first play", true, false, "H", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Focused f;
        engine::Game& g = f.g();
        ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::HumanTurn);
        f.w.ShadowDefenseList[1]->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(f.focus(), f.w.ShadowDefenseList[1]);
        ASSERT_FALSE(f.game.ambienceRunning());
        g.Sides.FirstPlayRun = c.firstPlayRun;
        g.Sides.SideControl[2] = c.home;
        if (c.replay)
            f.w.OptionMenu[9]->trigger();  // "Shot Video Replay (R)"
        else
            f.game.onAmbienceTimerTimeout();
        EXPECT_EQ(f.focus() == f.w.KeyPressList, c.back);
        EXPECT_EQ(f.game.ambienceRunning(), c.back) << "the crowd comes back with the keys";
    }
}

// A click on the rink, here on a marker of the side not deciding (which only beeps), takes the
// keys back from a coaching list that kept them.
TEST(KeyFocusWindow, AClickOnTheRinkGivesTheKeysBack) {
    Focused f;
    platform::qt::ScopedScriptedDialogs dialogs;
    ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::HumanTurn);
    ASSERT_EQ(f.g().flow.PuckSide, 2);
    f.w.ShadowDefenseList[1]->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(f.focus(), f.w.ShadowDefenseList[1]);
    QTest::mouseClick(f.w.IcePicture, Qt::LeftButton, {},
                      pelvane::test::MarkerCentre(*f.w.IcePicture, 1).toPoint());
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(f.focus(), f.w.KeyPressList);
}

// The key list, out of sight with its one line chosen, takes the focus while the game runs; a
// game over leaves the focus where it is.
TEST(KeyFocusWindow, TheKeyListTakesNoFocusOnceTheGameIsOver) {
    Focused f;
    ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::HumanTurn);
    f.w.OffenseSystemList->setFocus(Qt::MouseFocusReason);
    f.g().flow.GameOver = true;
    f.w.FocusKeyPressList();
    EXPECT_EQ(f.focus(), f.w.OffenseSystemList);
    f.g().flow.GameOver = false;
    f.w.FocusKeyPressList();
    EXPECT_EQ(f.focus(), f.w.KeyPressList);
    EXPECT_EQ(f.w.KeyPressList->currentRow(), 0);
    EXPECT_FALSE(f.w.KeyPressList->isVisibleTo(&f.w) &&
                 f.w.KeyPressList->geometry().intersects(f.w.centralWidget()->rect()))
        << "the key list stands out of sight";
}

// The preferences window or the game teams window over the game turns the key list off, the
// game running or not; gone again, the next call gives the list back its keys. A game over
// leaves the list as it was.
TEST(KeyFocusWindow, AWindowOverTheGameTurnsTheKeyListOff) {
    Focused f;
    ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::HumanTurn);
    for (const char* name : {"HKGAMEsetup", "HKGameTeams2008"}) {
        SCOPED_TRACE(name);
        QDialog over(&f.w);
        over.setObjectName(name);
        over.show();
        f.w.FocusKeyPressList();
        EXPECT_FALSE(f.w.KeyPressList->isEnabled());
        over.hide();
        f.g().flow.GameOver = true;
        f.w.FocusKeyPressList();
        EXPECT_FALSE(f.w.KeyPressList->isEnabled());
        f.g().flow.GameOver = false;
        f.w.FocusKeyPressList();
        EXPECT_TRUE(f.w.KeyPressList->isEnabled());
        EXPECT_EQ(f.focus(), f.w.KeyPressList);
    }
    // Any other window over it leaves the keys with the game.
    QDialog other(&f.w);
    other.setObjectName("HkRoster");
    other.show();
    f.w.FocusKeyPressList();
    EXPECT_TRUE(f.w.KeyPressList->isEnabled());
    other.hide();
}

// The goal song's seconds are not counted while the roster or the starting-lineups window is up,
// nor while a box of its own stands over it; any other window leaves the count going.
TEST(KeyFocusWindow, TheGoalSongsClockWaitsUnderTheRosterAndTheLineups) {
    Focused f;
    ASSERT_EQ(f.game.runUntilHumanTurn(), CoachStep::HumanTurn);
    ASSERT_TRUE(f.w.GoalSongClockRuns());
    for (const char* name : {"HkRoster", "HkStartingLineups"}) {
        SCOPED_TRACE(name);
        QDialog over(&f.w);
        over.setObjectName(name);
        over.setWindowModality(Qt::ApplicationModal);
        over.show();
        EXPECT_FALSE(f.w.GoalSongClockRuns());
        QDialog box(&over);  // a question the window asks
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        EXPECT_FALSE(f.w.GoalSongClockRuns());
        box.hide();
        over.hide();
        EXPECT_TRUE(f.w.GoalSongClockRuns());
    }
    QDialog other(&f.w);
    other.setObjectName("HKGAMEsetup");
    other.setWindowModality(Qt::ApplicationModal);
    other.show();
    EXPECT_TRUE(f.w.GoalSongClockRuns());
    other.hide();
}

}  // namespace
