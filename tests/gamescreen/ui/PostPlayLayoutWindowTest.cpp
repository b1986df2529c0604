// The skaters' formations in the game window, offscreen: a shown line's layout puts the rink's
// markers exactly where the plan does, and the plays a coached game shows leave the markers
// at the end of their last layout, drawn with the screen's dice.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <array>
#include <cstdlib>
#include <vector>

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

// The pending change over the rink: the players the side with the puck has just put on in its
// own end, in position order, in the team's scoreboard colours.
TEST(PostPlayLayoutWindow, APendingLineChangeNamesItsNewPlayers) {
    struct Case {
        const char* what;
        engine::Word situation;
        int puck, pendingSide;
        std::vector<int> changed;  // positions given a new player
        int emptyBefore;           // a position empty before the change, 0 none
        const char* text;          // "" hidden
    };
    const Case cases[] = {
        {"wing and defenceman",
         engine::Word::DefenseZone,
         2,
         2,
         {1, 4},
         0,
         " * Line Change Pending: <b>Al Nord\xE9 & <i>-Zo\xEB O'Brien, \"Jr\" "},
        {"a place empty before never counts",
         engine::Word::DefenseZone,
         2,
         2,
         {1, 4},
         1,
         " * Line Change Pending: Zo\xEB O'Brien, \"Jr\" "},
        {"a goalie change never counts", engine::Word::DefenseZone, 2, 2, {6}, 0, ""},
        {"a one-letter name keeps its dash",
         engine::Word::DefenseZone,
         2,
         2,
         {2},
         0,
         " * Line Change Pending: Q- "},
        {"a two-letter name loses its dash",
         engine::Word::DefenseZone,
         2,
         2,
         {3},
         0,
         " * Line Change Pending: Al "},
        {"outside the own end", engine::Word::NeutralZone, 2, 2, {1, 4}, 0, ""},
        {"the side without the puck", engine::Word::DefenseZone, 1, 2, {1, 4}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pelvane::test::SampleGame s;
        engine::Game& g = *s.game;
        g.flow.PlaySituation = c.situation;
        g.flow.PuckSide = c.puck;
        g.marks.LineChangeUnderway = {1, c.pendingSide};
        g.marks.PendingLabelHidden = false;  // the change as the side's line change worked it out
        auto& players = g.Sides.SidePlayers[2];
        const std::array<const char*, 7> names = {
            "", "<b>Al Nord\xE9 & <i>  ", "Q", "Al", "Zo\xEB O'Brien, \"Jr\"", "", "\xC5ldervoss"};
        g.marks.PreviousOnIce[2] = g.ice.OnIceSlots[2];
        g.marks.PreviousOnIce[2][static_cast<std::size_t>(c.emptyBefore)] = 0;
        for (int pos : c.changed) {
            // The new player comes from the bench: a slot no one on the ice holds.
            const int slot = 40 + pos;
            players[static_cast<std::size_t>(slot)].ShortName = names[static_cast<std::size_t>(pos)];
            g.ice.OnIceSlots[2][static_cast<std::size_t>(pos)] = slot;
        }
        const gamescreen::ColouredText pending = s.model().lineChangePending;
        EXPECT_EQ(pending.text, c.text);
        if (!pending.text.empty()) {
            const gamescreen::ColouredText& team = s.model().scoreboard.teams[2];
            EXPECT_EQ(pending.fore, team.fore);
            EXPECT_EQ(pending.back, team.back);
        }
    }
}

// A pending line change stands over the rink in the side's scoreboard colours, centred, at the
// rink's bottom (its top on the upright rink), until the skaters move after a play.
TEST(PostPlayLayoutWindow, APendingLineChangeStandsOverTheRinkUntilTheSkatersMove) {
    // Its colours are the team name's on the scoreboard, the black-and-white board's too.
    for (int orientation : {0, 1}) {
        SCOPED_TRACE(orientation);
        Window f(orientation);
        f.setup.ScoreboardType = static_cast<std::uint8_t>(orientation == 0 ? 0 : 3);
        engine::Game& g = *f.s.game;
        g.flow.PlaySituation = engine::Word::DefenseZone;
        g.flow.PuckSide = 2;
        g.marks.LineChangeUnderway = {1, 2};
        g.marks.PendingLabelHidden = false;
        g.marks.PreviousOnIce[2] = g.ice.OnIceSlots[2];
        g.Sides.SidePlayers[2][45].ShortName = "<b>Al Nord\xE9 & <i>";
        g.ice.OnIceSlots[2][5] = 45;
        f.w.RefreshGameScreen(g);
        QLabel* label = f.w.LineChangePendingLabel;
        ASSERT_TRUE(label->isVisible());
        EXPECT_EQ(label->text().toStdString(), " * Line Change Pending: <b>Al Nord\xC3\xA9 & <i> ");
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->styleSheet(), f.w.TeamLabel[2]->styleSheet());
        const QRect rink = f.w.IcePicture->rect(), at = label->geometry();
        EXPECT_LE(std::abs(at.center().x() - rink.center().x()), 1);
        if (orientation == 0) {
            EXPECT_LE(at.bottom(), rink.bottom());
            EXPECT_GT(at.bottom(), rink.bottom() - 4);
        } else {
            EXPECT_EQ(at.top(), 0);
        }
        gamescreen::PresentedLine line;
        line.move = {2, 'N'};
        core::Dice dice(41);
        ASSERT_GE(f.w.ShowPostPlayLayout(g, line, true, dice), 0);
        EXPECT_FALSE(label->isVisible());
    }
}

// A zoom plays on without drawing the rink: the change it showed as pending is not left standing
// over a picture that no longer follows the game; the zoom's stop draws it again.
TEST(PostPlayLayoutWindow, AZoomPutsThePendingLineChangeAway) {
    Window f;
    engine::Game& g = *f.s.game;
    g.flow.PlaySituation = engine::Word::DefenseZone;
    g.flow.PuckSide = 2;
    g.marks.LineChangeUnderway = {1, 2};
    g.marks.PendingLabelHidden = false;
    g.marks.PreviousOnIce[2] = g.ice.OnIceSlots[2];
    g.Sides.SidePlayers[2][45].ShortName = "Zo\xEB O'Brien, \"Jr\"";
    g.ice.OnIceSlots[2][5] = 45;
    g.Sides.FirstPlayRun = true;
    f.w.RefreshGameScreen(g);
    QLabel* label = f.w.LineChangePendingLabel;
    ASSERT_TRUE(label->isVisible());
    g.modes.ZoomTarget = engine::Word::ZoomEnd1;
    f.w.RefreshGameScreen(g);
    EXPECT_FALSE(label->isVisible());
    g.modes.ZoomTarget = engine::Word::None;
    f.w.RefreshGameScreen(g);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text().toStdString(), " * Line Change Pending: Zo\xC3\xAB O'Brien, \"Jr\" ");
    // A later line change put the label away: the change still stands, unshown.
    g.marks.PendingLabelHidden = true;
    f.w.RefreshGameScreen(g);
    EXPECT_FALSE(label->isVisible());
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
