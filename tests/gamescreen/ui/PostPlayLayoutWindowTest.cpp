// The skaters' formations in the game window, offscreen: a shown line's layout puts the rink's
// markers exactly where the plan does, and the plays a coached game shows leave the markers
// at the end of their last layout, drawn with the screen's dice.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>

#include "gamescreen/presenter/PostPlayLayout.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/RinkView.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/WindowPictures.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace post_play_layout_window_test {

namespace {

using gamescreen::RinkModel;
using gamescreen::ui::GameWindow;

struct Window {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    core::SetupRecord setup;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};

    explicit Window(int orientation = 0) {
        setup.ScreenLayout = static_cast<std::uint8_t>(orientation);
        setup.SkaterMoveStyle = 2;  // the markers stand at their places at once: no glide timer
        setup.PbpPause = 2;
        w.resize(1300, 850);
        w.show();
    }
    const RinkModel& rink() { return w.IcePicture->model(); }
};

TEST(PostPlayLayoutWindow, AShownLinesLayoutPutsTheMarkersWhereThePlanDoes) {
    for (int orientation : {0, 1}) {
        SCOPED_TRACE(orientation);
        Window f(orientation);
        engine::Game& g = *f.s.game;
        f.w.RefreshGameScreen(g);
        gamescreen::PresentedLine line;
        line.move = {2, 'N'};
        RinkModel plan = f.rink();
        gamescreen::BeginPostPlayLayouts(plan);
        core::Dice planDice(41), screenDice(41);
        // The plan moves its own copy of the window's photos, bounded by the window's height.
        gamescreen::RinkPhotos photos = f.w.photos();
        gamescreen::PostPlayDisplay display;
        display.photos = &photos;
        display.windowHeight = f.w.height() * gamescreen::kTwipsPerPixel;
        // A tired home skater is marked in the lineup the layout rewrites.
        g.energy.PlayerEnergy[2][static_cast<std::size_t>(f.s.slotAt(2, 1))] = 70;
        const int planPause = gamescreen::ShowPostPlayLayout(plan, {g, &f.s.league, {}},
                                                             gamescreen::PostPlayFactsOf(g, &f.s.league),
                                                             line.move, 2, planDice, &display);
        ASSERT_EQ(planPause, 700);
        EXPECT_EQ(f.w.ShowPostPlayLayout(g, line, true, screenDice), planPause);
        pelvane::test::SaveWindowPicture(f.w, "post-play-layout-" + std::to_string(orientation));
        for (int k = 1; k <= gamescreen::kMarkers; ++k) {
            EXPECT_DOUBLE_EQ(f.rink().label(k).Left, plan.label(k).Left) << k;
            EXPECT_DOUBLE_EQ(f.rink().label(k).Top, plan.label(k).Top) << k;
            EXPECT_EQ(f.rink().label(k).Visible, plan.label(k).Visible) << k;
            EXPECT_EQ(f.rink().label(k).Caption, plan.label(k).Caption) << k;
            EXPECT_EQ(f.w.photos().onIce[static_cast<std::size_t>(k)].left,
                      photos.onIce[static_cast<std::size_t>(k)].left)
                << k;
        }
        EXPECT_EQ(f.w.TeamGrid[2]->item(1, 2)->text(), "70*");
        // The home forwards stand in the neutral zone with the puck.
        if (orientation == 0) {
            EXPECT_LT(f.rink().label(8).Left, 0.5 * f.rink().PictureWidth);
        }
        // The next line in the same zone leaves them; a line without a move changes nothing.
        EXPECT_EQ(f.w.ShowPostPlayLayout(g, line, false, screenDice), -1);
        EXPECT_EQ(f.w.ShowPostPlayLayout(g, gamescreen::PresentedLine{}, false, screenDice), -1);
        EXPECT_DOUBLE_EQ(f.rink().label(8).Left, plan.label(8).Left);
        // The refresh's own rink is untouched: the next refresh starts from the game.
        EXPECT_TRUE(f.w.rink().model.LastDrawnZone.empty() || f.w.rink().model.LastDrawnZone == "N");
    }
}

TEST(PostPlayLayoutWindow, ACoachedGameShowsLayoutsAtItsLinesAndEndsEachAtItsPlannedPlaces) {
    Window f;
    f.s.game->Sides.SideControl = {"", "C", "H"};
    gamescreen::ui::CoachedGame game(f.w, *f.s.game, f.s.league, *f.s.era, f.s.dice, f.s.services, nullptr,
                                     &f.setup);
    game.setTickInterval(0);
    // A refresh never records an attacking or defensive zone: a model that does comes from a
    // layout drawn at a shown line.
    int laidOut = 0;
    QObject::connect(f.w.IcePicture, &gamescreen::ui::RinkView::modelShown, [&] {
        const RinkModel& m = f.rink();
        if (m.LastDrawnZone != "O" && m.LastDrawnZone != "D") return;
        ++laidOut;
        const double W = m.PictureWidth;
        for (int k = 1; k <= gamescreen::kMarkers; ++k) {
            EXPECT_DOUBLE_EQ(m.label(k).Left, m.MarkerToLeft[static_cast<std::size_t>(k)]) << k;
            EXPECT_DOUBLE_EQ(m.label(k).Top, m.MarkerToTop[static_cast<std::size_t>(k)]) << k;
        }
        // The attacking centre has moved into the end he attacks.
        const bool visitorsHaveIt = m.label(2).Left > 0.45 * W;
        const bool homeHasIt = m.label(8).Left < 0.55 * W;
        EXPECT_TRUE(visitorsHaveIt || homeHasIt);
    });
    game.start();
    for (int turn = 0; turn < 300 && !game.gameOver() && laidOut < 3; ++turn) {
        game.runUntilHumanTurn();
        if (game.gameOver()) break;
        f.w.CPUCommand->click();
    }
    EXPECT_GT(laidOut, 0);
}

}  // namespace

}  // namespace post_play_layout_window_test
