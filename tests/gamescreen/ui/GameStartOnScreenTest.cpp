// The user's first call of a game on the screen refused for a lineup left short.
#include <gtest/gtest.h>

#include <string>

#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "platform/qt/Dialogs.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"

namespace {

using gamescreen::PlayCallPanelKind;
using gamescreen::ui::CoachedGame;
using gamescreen::ui::GameWindow;

// A sample-league game in the window, not yet started, its sides coached as given.
struct Screen {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    core::SetupRecord setup;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    CoachedGame game;

    explicit Screen(core::PerSide<std::string> control)
        : s(2025), game(w, *s.game, s.league, *s.era, s.dice, s.services, nullptr, &setup) {
        s.game->Sides.SideControl = std::move(control);
        game.setTickInterval(0);
        w.resize(1300, 850);
        w.show();
    }
};

// A call refused for a place left empty tells the user which one, and plays nothing.
TEST(GameStartOnScreen, ACallWithAPlaceLeftEmptyIsToldAndNotPlayed) {
    platform::qt::ScopedScriptedDialogs dialogs;
    Screen f({"", "C", "H"});
    f.game.start();
    engine::Game& g = *f.s.game;
    ASSERT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    const int side = g.flow.PuckSide;
    const engine::Word situation = g.flow.PlaySituation;
    const int kept = g.ice.OnIceSlots[side][5];
    g.ice.OnIceSlots[side][5] = 0;
    f.game.click(PlayCallPanelKind::Balanced, 1);
    EXPECT_EQ(f.game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    EXPECT_EQ(g.flow.PlaySituation, situation);
    EXPECT_EQ(g.flow.PuckSide, side);
    std::string city = f.s.league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[side])].City;
    city.erase(city.find_last_not_of(' ') + 1);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), city + " lineup is invalid!\n\nRight Defenseman");
    EXPECT_EQ(dialogs.shown[0].title.toStdString(), city + " Lineup Is Invalid!");
    EXPECT_EQ(dialogs.shown[0].icon, platform::qt::Icon::Critical);
    // Mended, the same press goes on.
    g.ice.OnIceSlots[side][5] = kept;
    f.game.click(PlayCallPanelKind::Balanced, 1);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(g.flow.PlaySituation != situation || g.flow.PuckSide != side) << "the decision was made";
}

}  // namespace
