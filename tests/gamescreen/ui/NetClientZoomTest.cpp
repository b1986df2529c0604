// A network client's "Zoom" menu: its side's calls are the computer's up to the chosen point,
// where its window waits at "Continue"; the host's side stays its own machine's. And the client's
// calls as the host runs them.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <memory>
#include <string>

#include "gamescreen/rink/ZoomChoice.h"
#include "platform/qt/Dialogs.h"
#include "tests/gamescreen/NetWindows.h"

namespace net_client_zoom_test {

using pelvane::test::NetWindows;

// Plays on, the host's user and the client's user pressing "CPU" at their turns, until the
// client decides after the game's first play.
void untilTheClientsTurnAfterTheFirstPlay(NetWindows& t) {
    for (int rounds = 0;; ++rounds) {
        ASSERT_LT(rounds, 600);
        t.game->runUntilHumanTurn();
        t.link.Flush();
        ASSERT_FALSE(t.game->gameOver());
        if (t.screen->ourTurn() && t.cg().Sides.FirstPlayRun) return;
        (t.screen->ourTurn() ? *t.screen->window() : t.w).CPUCommand->click();
        t.link.Flush();
    }
}

// The client picks "1st Period - 5 Minutes": every call of its side until then goes by itself,
// the host's user still calling his own; at its first decision past 5:00 the client waits at
// "Continue", its calls refused, and the button gives the decision back. A point the clock has
// passed, or a pick while the host's side decides, starts nothing.
TEST(NetClientZoom, TheClientsSidePlaysOnToThePointAndWaitsAtContinue) {
    NetWindows t(2027, 1, true);
    platform::qt::ScopedScriptedDialogs dialogs;
    untilTheClientsTurnAfterTheFirstPlay(t);
    gamescreen::ui::GameWindow& cw = *t.screen->window();
    ASSERT_EQ(t.cg().clock.CurrentPeriod, 1);
    ASSERT_GE(t.cg().clock.PeriodSecondsLeft, 600);

    const int sentBefore = t.screen->callsSent;
    cw.ZoomMenu[1]->trigger();  // "1st Period - 5 Minutes"
    ASSERT_TRUE(t.screen->zooming());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(t.screen->ourTurn()) << "the zoom's first call has gone";
    int hostCalls = 0;
    for (int rounds = 0; t.screen->zooming(); ++rounds) {
        ASSERT_LT(rounds, 600) << "the zoom never reached its point";
        t.game->runUntilHumanTurn();
        t.link.Flush();
        ASSERT_FALSE(t.game->gameOver());
        if (!t.screen->zooming()) break;
        // The client's decisions go by themselves: only the host's reach a user.
        ASSERT_FALSE(t.screen->ourTurn());
        // The host's own zoom menu stays the host's: the client's side is not decided there.
        EXPECT_EQ(t.hg().modes.ZoomTarget, engine::Word::None);
        t.w.CPUCommand->click();
        ++hostCalls;
        t.link.Flush();
    }
    EXPECT_GT(hostCalls, 0);
    // Each of the client's decisions was answered once, in its turn: the host refused nothing.
    EXPECT_TRUE(t.hostSession.told.empty()) << t.hostSession.told.front();
    EXPECT_GT(t.screen->callsSent, sentBefore + 1) << "the client's calls went by themselves";
    // The point has come: the clock stands under 5:00 of the first period.
    EXPECT_EQ(t.cg().clock.CurrentPeriod, 1);
    EXPECT_LT(t.cg().clock.PeriodSecondsLeft, 300);
    ASSERT_TRUE(cw.PauseCommand->isVisible());
    EXPECT_EQ(cw.PauseCommand->text().toStdString(), "Continue");
    EXPECT_FALSE(t.screen->ourTurn());
    const int sentAtStop = t.screen->callsSent;
    EXPECT_FALSE(pelvane::test::clickFirstButton(cw)) << "no play-call panel while it waits";
    cw.CPUCommand->click();
    EXPECT_NE(t.screen->key('1'), engine::CommandResult::Done);
    EXPECT_EQ(t.screen->callsSent, sentAtStop);

    cw.PauseCommand->click();
    EXPECT_FALSE(cw.PauseCommand->isVisible());
    EXPECT_TRUE(t.screen->ourTurn());
    EXPECT_TRUE(pelvane::test::clickFirstButton(cw)) << "the decision is the user's again";
    EXPECT_EQ(t.screen->callsSent, sentAtStop + 1);
    t.link.Flush();

    // A point behind the clock is refused as on one machine; at the host's turn nothing starts.
    for (int rounds = 0; !t.screen->ourTurn(); ++rounds) {
        ASSERT_LT(rounds, 600);
        t.game->runUntilHumanTurn();
        t.link.Flush();
        if (!t.screen->ourTurn()) {
            cw.ZoomMenu[3]->trigger();  // "End 1st Period", picked while the host decides
            EXPECT_FALSE(t.screen->zooming());
            t.w.CPUCommand->click();
            t.link.Flush();
        }
    }
    EXPECT_TRUE(dialogs.shown.empty());
    // "1st Period - 10 Minutes", long past: the menu greys it, and its handler refuses it.
    EXPECT_FALSE(cw.ZoomMenu[0]->isEnabled());
    t.screen->zoom(0);
    EXPECT_FALSE(t.screen->zooming());
    ASSERT_EQ(dialogs.shown.size(), 1U);
    EXPECT_EQ(dialogs.shown[0].text, gamescreen::kInvalidZoomMessage);
    EXPECT_EQ(dialogs.shown[0].title, gamescreen::kInvalidZoomMessage);
    EXPECT_TRUE(t.screen->ourTurn());
}

// The client's "3-Clear" against an empty net is the empty-net panel's clear on the host, whatever
// option the client's user pressed at an earlier decision.
TEST(NetClientCalls, AnEmptyNetClearIsAClearWhateverOptionCameBefore) {
    NetWindows t(2027, 1, true);
    platform::qt::ScopedScriptedDialogs dialogs;
    gamescreen::ui::GameWindow& cw = *t.screen->window();
    for (int rounds = 0;; ++rounds) {
        ASSERT_LT(rounds, 600) << "no even-strength decision of the client's in its own half";
        t.game->runUntilHumanTurn();
        t.link.Flush();
        ASSERT_FALSE(t.game->gameOver());
        const engine::Game& g = t.cg();
        if (t.screen->ourTurn() && g.flow.PlaySituation == engine::Word::DefenseZone &&
            g.ice.SkatersOnIce[1] == 5 && g.ice.SkatersOnIce[2] == 5)
            break;
        (t.screen->ourTurn() ? cw : t.w).CPUCommand->click();
        t.link.Flush();
    }
    // "2-Aggressive" pressed at an earlier decision; now the host's side has pulled its goalie.
    t.cg().control.PlayCallOption = 2;
    for (engine::Game* g : {&t.hg(), &t.cg()}) g->ice.ExtraAttacker[2] = 1;
    cw.RefreshGameScreen(t.cg());
    cw.ShowTurn(t.cg(), true);
    ASSERT_TRUE(cw.EmptyNetPlayCallPicture->isVisible());
    ASSERT_TRUE(cw.EmptyNetCommand[3]->isEnabled());
    const int sent = t.screen->callsSent;
    cw.EmptyNetCommand[3]->click();
    ASSERT_EQ(t.screen->callsSent, sent + 1);
    t.link.Flush();
    t.game->runUntilHumanTurn();  // the host's loop takes the call when it next rests
    t.link.Flush();
    EXPECT_EQ(t.net.lastCallRun, "EmptyNetClearCommandCalled");
    EXPECT_TRUE(t.hostSession.told.empty()) << t.hostSession.told.front();
}

// The client's "9-Dump" in the offensive zone goes as the dump, not as the option the client's
// user pressed at an earlier decision.
TEST(NetClientCalls, AZoneDumpIsADumpWhateverOptionCameBefore) {
    NetWindows t(2027, 1, true);
    platform::qt::ScopedScriptedDialogs dialogs;
    gamescreen::ui::GameWindow& cw = *t.screen->window();
    for (int rounds = 0;; ++rounds) {
        ASSERT_LT(rounds, 600) << "no offensive-zone decision of the client's";
        t.game->runUntilHumanTurn();
        t.link.Flush();
        ASSERT_FALSE(t.game->gameOver());
        if (t.screen->ourTurn() && t.cg().flow.PlaySituation == engine::Word::OffenseZone &&
            cw.OffensePlayCallPicture->isVisible() && cw.OffenseZoneCommand[9]->isEnabled())
            break;
        (t.screen->ourTurn() ? cw : t.w).CPUCommand->click();
        t.link.Flush();
    }
    t.cg().control.PlayCallOption = 2;  // "2-Aggressive" at an earlier decision
    cw.OffenseZoneCommand[9]->click();
    t.link.Flush();
    t.game->runUntilHumanTurn();
    t.link.Flush();
    EXPECT_EQ(t.net.lastCallRun, "OffenseCommandClicked");
    EXPECT_EQ(t.hg().flow.LastPlayCall, engine::Word::Clear) << engine::Text(t.hg().flow.LastPlayCall);
}

// The clock's stop points as a machine that sees the clock only at its own decisions reads them.
TEST(NetClientZoom, APointIsPassedOnceTheClockStandsAtOrBeyondIt) {
    struct Row {
        int item, period, left;
        bool passed;
    };
    const Row rows[] = {
        {1, 1, 300, false}, {1, 1, 299, true}, {1, 2, 1200, true}, {3, 1, 1, false},  {3, 1, 0, true},
        {3, 2, 1200, true}, {7, 1, 0, false},  {11, 3, 60, false}, {11, 3, 59, true}, {12, 4, 300, true},
        {12, 3, 5, false},  {4, 2, 599, true}, {-1, 3, 0, false},  {13, 4, 0, false},
    };
    const auto game = std::make_unique<engine::Game>();
    engine::Game& g = *game;
    for (const Row& r : rows) {
        g.clock.CurrentPeriod = r.period;
        g.clock.PeriodSecondsLeft = r.left;
        EXPECT_EQ(gamescreen::ZoomItemPassed(g, r.item), r.passed)
            << "item " << r.item << " period " << r.period << " left " << r.left;
    }
}

}  // namespace net_client_zoom_test
