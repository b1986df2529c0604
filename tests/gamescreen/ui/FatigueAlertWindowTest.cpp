// The fatigue alert on the rink: when it is due, and its blinking in the window.
#include <gtest/gtest.h>

#include <QLabel>

#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/FatigueAlert.h"
#include "gamescreen/ui/GameWindow.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"

namespace {

using gamescreen::ui::FatigueAlertDue;

// Runs a table of single cases first, then changes side, place and mode one at a time on the same
// game, so the later checks depend on the state left by the earlier ones.
TEST(FatigueAlert, IsDueForAPlayerOnTheIceBelowTheLevel) {
    pelvane::test::SampleGame s(2025);
    engine::Game& g = *s.game;
    g.Sides.GameInProgress = true;
    g.modes.FastMode = false;
    g.control.LinesPanelSide = 2;
    // Everyone starts fully rested, so an alert can come only from the player a case tires.
    for (auto& side : g.energy.PlayerEnergy) side.fill(100.0);
    // OnIceSlots is read by side and then position, and gives the player's slot; position 6 is the
    // goalie.
    const int skater = g.ice.OnIceSlots[2][1], goalie = g.ice.OnIceSlots[2][6];
    ASSERT_GT(skater, 0);
    ASSERT_GT(goalie, 0);
    struct Case {
        const char* what;
        int slot;
        double energy;
        int level;
        bool presenting, card, due;
    };
    // The energy is rounded before it is compared, and only a figure below the level counts: 79.6
    // becomes 80 and is not under 80, while 79 is. Level 0 turns the alert off even at an energy
    // of 10.
    const Case cases[] = {
        {"at the level", skater, 80, 80, false, false, false},
        {"one below", skater, 79, 80, false, false, true},
        {"rounded up to the level", skater, 79.6, 80, false, false, false},
        {"a tired goalie", goalie, 10, 80, false, false, true},
        {"level Never", skater, 10, 0, false, false, false},
        {"a play being shown", skater, 10, 80, true, false, false},
        {"a spotlight card up", skater, 10, 80, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.energy.PlayerEnergy[2][static_cast<std::size_t>(c.slot)] = c.energy;
        EXPECT_EQ(FatigueAlertDue(g, c.level, c.presenting, c.card), c.due);
        // Rested again, or his low energy would raise the alert in the next case too.
        g.energy.PlayerEnergy[2][static_cast<std::size_t>(c.slot)] = 100;
    }
    // A tired player of the other side, or one off the ice, or an empty place, raises nothing.
    g.energy.PlayerEnergy[1][static_cast<std::size_t>(g.ice.OnIceSlots[1][1])] = 10;
    // Slot 0 means an empty place. Its energy is set low so that the empty position 2 made below
    // would raise the alert if slot 0 were taken for a player.
    g.energy.PlayerEnergy[2][0] = 10;
    g.ice.OnIceSlots[2][2] = 0;
    EXPECT_FALSE(FatigueAlertDue(g, 80, false, false));
    g.control.LinesPanelSide = 1;  // his lines up: he raises it
    EXPECT_TRUE(FatigueAlertDue(g, 80, false, false));
    g.control.LinesPanelSide = 2;
    // Nor outside a game or in fast mode.
    g.energy.PlayerEnergy[2][static_cast<std::size_t>(skater)] = 10;
    // Due first, so that each refusal after it comes from the one flag just changed.
    EXPECT_TRUE(FatigueAlertDue(g, 80, false, false));
    g.modes.FastMode = true;
    EXPECT_FALSE(FatigueAlertDue(g, 80, false, false));
    g.modes.FastMode = false;
    g.Sides.GameInProgress = false;
    EXPECT_FALSE(FatigueAlertDue(g, 80, false, false));
}

// Due, the label blinks low in the middle of the rink; not due, it stays hidden.
TEST(FatigueAlert, BlinksOnTheRinkWhileDue) {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s(2025);
    core::SetupRecord setup;
    setup.FatigueAlert = 80;
    gamescreen::ui::GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    // The game gets the address of the setup record, not just its level, so a level changed later
    // in the test can take effect while the game runs.
    gamescreen::ui::CoachedGame game(w, *s.game, s.league, *s.era, s.dice, s.services, nullptr, &setup);
    s.game->Sides.SideControl = {"", "C", "H"};
    game.setTickInterval(0);
    w.resize(1300, 850);
    w.show();
    game.start();
    ASSERT_EQ(game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    engine::Game& g = *s.game;
    auto* label = w.findChild<QLabel*>("FatigueAlertLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Fatigue Alert!");
    // Play up to the coach's turn may have tired someone; filling the energies makes the first
    // tick one with nothing due.
    for (auto& side : g.energy.PlayerEnergy) side.fill(100.0);
    // The ticks are called by hand, so each call is one step of the blinking and no check waits on
    // a clock.
    gamescreen::ui::FatigueAlert* alert = &game.fatigueAlert();
    alert->onTimer();
    EXPECT_TRUE(label->isHidden());
    const int side = g.control.LinesPanelSide;
    // 50 is under the level of 80, and the player is on the ice for the side whose lines are up,
    // as the alert requires.
    g.energy
        .PlayerEnergy[static_cast<std::size_t>(side)][static_cast<std::size_t>(g.ice.OnIceSlots[side][3])] =
        50;
    alert->onTimer();
    EXPECT_FALSE(label->isHidden());
    const QWidget* ice = label->parentWidget();
    EXPECT_EQ(label->x(), ice->width() / 2 - label->width() / 2);
    // The cast drops the fraction before the subtraction: with an ice 600 high and a label 25
    // high, 52.5 becomes 52 and the label's top is at 548.
    EXPECT_EQ(label->y(), ice->height() - static_cast<int>(2.1 * label->height()));
    alert->onTimer();
    EXPECT_TRUE(label->isHidden());
    alert->onTimer();
    EXPECT_FALSE(label->isHidden());
    setup.FatigueAlert = 0;
    alert->onTimer();
    EXPECT_TRUE(label->isHidden());
}

}  // namespace
