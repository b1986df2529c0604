#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "platform/qt/Dialogs.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"

namespace {

using gamescreen::ui::CoachedGame;
using gamescreen::ui::GameWindow;

// A sample-league game in the window, the visitor coached by the computer and the home side by
// a user who lets the computer decide for him: every play runs through the window's own loop.
struct PowerPlayWatch {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    core::SetupRecord setup;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    CoachedGame game;

    explicit PowerPlayWatch(std::uint64_t seed)
        : s(seed), game(w, *s.game, s.league, *s.era, s.dice, s.services, nullptr, &setup) {
        s.game->Sides.SideControl = {"", "C", "H"};
        game.setTickInterval(0);
        w.resize(1300, 850);
        w.show();
        game.start();
    }
};

// The scoreboard's power-play strip counts the shots on goal the side with more skaters has taken
// in the power play under way, as the shot narration counts them, and starts again at 0 with the
// next one.
TEST(PowerPlayShotsWindow, TheStripCountsThePowerPlaysShotsOnGoal) {
    PowerPlayWatch f(2028);
    engine::Game& g = *f.s.game;
    f.game.modalHook = [](QDialog&) {};
    platform::qt::ScopedScriptedDialogs dialogs;
    int shownWithShots = 0, shownAtNone = 0;
    for (int decisions = 0; !f.game.gameOver(); ++decisions) {
        ASSERT_LT(decisions, 6000) << "the game does not end";
        f.game.runUntilHumanTurn();
        if (f.game.gameOver()) break;
        if (g.ice.SkatersOnIce[1] != g.ice.SkatersOnIce[2] && f.w.PowerPlayShotsLabel->isVisible()) {
            const int shots = g.narration.PowerPlayShotCount;
            EXPECT_EQ(f.w.PowerPlayShotsLabel->text().toStdString(), " Shots: " + std::to_string(shots) + " ")
                << "play " << g.flow.PlayNumber;
            ++(shots > 0 ? shownWithShots : shownAtNone);
        }
        f.w.CPUCommand->click();
    }
    // The game has power plays both before and after their first shot on goal.
    EXPECT_GT(shownWithShots, 0);
    EXPECT_GT(shownAtNone, 0);
}

}  // namespace
