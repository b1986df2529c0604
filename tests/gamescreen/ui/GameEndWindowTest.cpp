// The game window once a game is over: what it shows of the game's end, whoever finished it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <memory>
#include <string>

#include "gamescreen/GameScreenModel.h"
#include "gamescreen/control/GameCoach.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/PlayerCardView.h"
#include "platform/qt/Dialogs.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"

namespace {

using gamescreen::ui::CoachedGame;
using gamescreen::ui::GameWindow;

// A sample-league game of two-minute periods in the window, the visitor the user's, the home side
// the computer's; computer games are not watched, and the play's cards stay until clicked.
struct Ending {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    core::SetupRecord setup;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    std::unique_ptr<CoachedGame> game;
    platform::qt::ScopedScriptedDialogs dialogs;

    explicit Ending(std::uint64_t seed) : s(seed) {
        engine::Game& g = *s.game;
        g.Sides.SideControl = {"", "H", "C"};
        s.league.Rules.LeagueRules.PeriodFormat[1] = 2;
        g.clock.PeriodSecondsLeft = 120;
        setup.ViewComputerPlays = 0;
        setup.ShowPregameLineups = 0;
        setup.PostPlayPopups.fill(1);
        setup.PostPlayPopupClose = 0;  // "Click To Close"
        setup.CardTipShown = 99;
        game = std::make_unique<CoachedGame>(w, g, s.league, *s.era, s.dice, s.services, nullptr, &setup);
        game->setTickInterval(0);
        game->modalHook = [](QDialog&) {};
        w.resize(1300, 850);
        w.show();
        game->start();
    }
    engine::Game& g() { return *s.game; }
    bool cardShown() const {
        for (std::size_t k = 1; k <= 3; ++k)
            if (w.CardPicture[k] != nullptr && w.CardPicture[k]->isVisible()) return true;
        return false;
    }
    bool panelShown() const {
        for (const QLabel* row : w.PbpLabel)
            if (row->isVisible()) return true;
        return false;
    }
};

// The user coaches a while, a play's card standing over the rink, then hands his side to the
// computer, which plays the game to its end unseen (through a shootout): the finished window shows
// the end, not the user's last play. No play-by-play rows, result or card of that play are left,
// no shooter's panel stands on the rink, and the board and the final score under the play box
// give the same score, the shootout's winner his deciding goal.
TEST(GameEndWindow, AGameTheComputerFinishesUnseenShowsItsEndNotTheLastPlayShown) {
    Ending f(2);
    for (int n = 0; !(f.cardShown() && f.panelShown()); ++n) {
        ASSERT_LT(n, 400) << "no play's card came up";
        ASSERT_EQ(f.game->runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
        f.w.CPUCommand->click();
        while (f.game->presenting()) f.game->tick();
    }
    f.g().Sides.SideControl[1] = "C";
    f.game->optionSwitched(8);  // the set-up window's "Ok"
    for (int n = 0; !f.game->gameOver(); ++n) {
        ASSERT_LT(n, 20000);
        f.game->tick();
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

}  // namespace
