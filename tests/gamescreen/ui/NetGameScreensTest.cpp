// What the two game windows of a network game show while a play travels between them: the
// client's board waits for the play it follows, as the host's does.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <string>

#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/NetClientScreen.h"
#include "platform/qt/Dialogs.h"
#include "tests/gamescreen/NetWindows.h"

namespace {

using pelvane::test::NetWindows;

// The score and shots a window's board shows, as one text.
std::string boardOf(const gamescreen::ui::GameWindow& w) {
    return (w.ScoreLabel[1]->text() + "-" + w.ScoreLabel[2]->text() + " " + w.ShotsLabel[1]->text() + "/" +
            w.ShotsLabel[2]->text())
        .toStdString();
}

// The host's update reaches the client before the play it follows: the client's board keeps the
// score and shots of its decision point through the play's lines, and shows the play's goal or
// save only once the play's result is under its lines.
TEST(NetGameScreens, TheClientsBoardShowsAGoalOnlyOnceItsPlayHasBeenShown) {
    NetWindows t(2027);
    platform::qt::ScopedScriptedDialogs dialogs;
    ASSERT_NE(t.screen->window(), nullptr);
    gamescreen::ui::GameWindow& cw = *t.screen->window();
    t.clientSetup.PbpSpeed = 3;  // every line stands for a pause, where the board is read
    std::string rest = boardOf(cw);
    const auto decision = t.client->playBoxArrived;
    t.client->playBoxArrived = [&] {
        decision();
        rest = boardOf(cw);
    };
    int plays = 0, changed = 0;
    const auto present = t.client->presentPlay;
    t.client->presentPlay = [&] {
        ++plays;
        EXPECT_EQ(boardOf(cw), rest) << "play " << plays << " before its first line";
        present();
        if (boardOf(cw) != rest) ++changed;
    };
    // While the play's lines are shown; shots and goals come with a result word under them.
    t.screen->pauseHook = [&](int) {
        if (!cw.PbpStatLabel->isVisible()) {
            EXPECT_EQ(boardOf(cw), rest) << "play " << plays;
        }
    };
    for (int rounds = 0;
         !t.game->gameOver() && t.cg().score.SideScores[1] + t.cg().score.SideScores[2] < 2;) {
        ASSERT_LT(++rounds, 4000) << "no goals came";
        t.game->runUntilHumanTurn();
        t.link.Flush();
        if (t.game->gameOver()) break;
        cw.CPUCommand->click();
        t.link.Flush();
    }
    EXPECT_GE(t.cg().score.SideScores[1] + t.cg().score.SideScores[2], 2);
    EXPECT_GT(changed, 5);
    t.client->presentPlay = present;
    t.client->playBoxArrived = decision;
}

}  // namespace
