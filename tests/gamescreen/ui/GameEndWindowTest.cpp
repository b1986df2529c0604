// The game window once a game is over: what it shows of the game's end, whoever finished it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>
#include <string>

#include "gamescreen/GameScreenModel.h"
#include "gamescreen/control/GameCoach.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/PlayerCardView.h"
#include "platform/qt/Dialogs.h"
#include "tests/gamescreen/CardsUpGame.h"
#include "tests/support/QtTestApp.h"

namespace {

// Two-minute periods, the visitor the user's, the home side the computer's; computer games are
// not watched.
struct Ending : pelvane::test::CardsUpGame {
    explicit Ending(std::uint64_t seed) : CardsUpGame(seed, {"", "H", "C"}, 2, 0) {}
};

// The user coaches a while, a play's card standing over the rink, then hands his side to the
// computer, which plays the game to its end unseen (through a shootout): the finished window shows
// the end, not the user's last play. No play-by-play rows, result or card of that play are left,
// no shooter's panel stands on the rink, and the board and the final score under the play box
// give the same score, the shootout's winner his deciding goal.
TEST(GameEndWindow, AGameTheComputerFinishesUnseenShowsItsEndNotTheLastPlayShown) {
    Ending f(56);
    f.playUntil([&] { return f.cardShown() && f.panelShown(); }, 400);
    f.g().Sides.SideControl[1] = "C";
    f.game.optionSwitched(8);  // the set-up window's "Ok"
    for (int n = 0; !f.game.gameOver(); ++n) {
        ASSERT_LT(n, 20000);
        f.game.tick();
    }
    ASSERT_TRUE(f.g().modes.FastMode == 0);
    EXPECT_GE(f.g().flow.ShootoutRound, 2);
    EXPECT_FALSE(f.panelShown());
    EXPECT_FALSE(f.w.PbpStatLabel->isVisible());
    EXPECT_TRUE(f.w.PbpHeader->text().isEmpty()) << f.w.PbpHeader->text().toStdString();
    EXPECT_FALSE(f.cardShown());
    EXPECT_FALSE(f.w.PlayerShootPicture->isVisible());
    const auto& goals = f.g().score.SideScores;
    const auto& shootout = f.g().flow.ShootoutGoals;
    ASSERT_EQ(goals[1], goals[2]);
    ASSERT_NE(shootout[1], shootout[2]);
    const std::size_t winner = shootout[1] > shootout[2] ? 1 : 2;
    EXPECT_EQ(f.w.ScoreLabel[winner]->text().toInt(), goals[winner] + 1);
    EXPECT_EQ(f.w.ScoreLabel[3 - winner]->text().toInt(), goals[3 - winner]);
    EXPECT_EQ(f.w.FinalScoreLabel->text().toStdString(), gamescreen::FinalScoreText(f.g(), f.s.league));
    EXPECT_TRUE(f.w.FinalScoreLabel->text().endsWith(" " + f.w.ScoreLabel[2]->text()));
}

// The user hands his side to the computer, which plays the game to its end unseen: the log
// under the lines grid keeps none of the lines of the play shown at the hand-over, as if it were
// how the game ended.
TEST(GameEndWindow, TheLogKeepsNoLineOfThePlayShownWhenTheGameWasHandedToTheComputer) {
    Ending f(2);
    f.playUntil([&] { return f.panelShown(); }, 400);
    const QString atHandOver = f.w.PlayByPlay->toPlainText();
    ASSERT_FALSE(atHandOver.trimmed().isEmpty());
    f.g().Sides.SideControl[1] = "C";
    f.game.optionSwitched(8);  // the set-up window's "Ok"
    for (int n = 0; !f.game.gameOver(); ++n) {
        ASSERT_LT(n, 20000);
        f.game.tick();
    }
    EXPECT_TRUE(f.w.PlayByPlay->toPlainText().trimmed().isEmpty())
        << f.w.PlayByPlay->toPlainText().toStdString();
}

}  // namespace
