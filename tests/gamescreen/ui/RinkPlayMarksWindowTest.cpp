// The game window's rink draws what the play resolution left behind it: the defencemen back
// against a rush, the defender who blocks the shot, and the carrier a goalie's outlet pass kept.
#include <gtest/gtest.h>

#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/RinkView.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace rink_play_marks_window_test {

namespace {

using engine::Word;
using gamescreen::RinkModel;

struct PlayMarksWindow {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    core::SetupRecord setup;
    gamescreen::ui::GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};

    explicit PlayMarksWindow(int orientation) {
        setup.ScreenLayout = static_cast<std::uint8_t>(orientation);
        setup.SkaterMoveStyle = 2;  // no glide timer: the markers stand at their places at once
        w.resize(1300, 850);
        w.show();
    }
    engine::Game& g() { return *s.game; }
    // The window's refresh of a new play in `situation`, the visitors with the puck.
    const RinkModel& draw(Word situation) {
        engine::Game& game = g();
        game.flow.PlaySituation = situation;
        game.flow.PuckSide = 1;
        game.flow.DefendingSide = 2;
        ++game.flow.PlayNumber;
        w.RefreshGameScreen(game);
        return w.IcePicture->model();
    }
    double y(int side, int position) {
        return w.IcePicture->model().MarkerY[RinkModel::Frac(side, position)];
    }
    double x(int side, int position) {
        return w.IcePicture->model().MarkerX[RinkModel::Frac(side, position)];
    }
};

TEST(RinkPlayMarksWindow, ABreakawayShowsOnlyTheDefencemenTheRushLeftBack) {
    // A centre alone; each defenceman back or caught up ice by the play's own marks.
    struct Case {
        std::array<int, 2> back;
    };
    for (const Case c : {Case{{0, 0}}, Case{{1, 0}}, Case{{0, 1}}, Case{{1, 1}}}) {
        SCOPED_TRACE(std::to_string(c.back[0]) + std::to_string(c.back[1]));
        PlayMarksWindow vertical(1), horizontal(0);
        for (PlayMarksWindow* f : {&vertical, &horizontal}) {
            f->g().marks.RushJoiners = {0, 0, 1, 0, 0, 0, 0};
            f->g().resolution.RushDefenders = c.back;
        }
        const RinkModel& up = vertical.draw(Word::Rush);
        horizontal.draw(Word::Rush);
        for (int p = 4; p <= 5; ++p) {
            const bool back = c.back[static_cast<std::size_t>(p - 4)] == 1;
            // Upright, a defenceman caught up ice is off the picture; lying, he trails the rush.
            EXPECT_EQ(up.label(RinkModel::Marker(2, p)).Visible, back) << p;
            EXPECT_NEAR(horizontal.y(2, p), back ? 0.35 : 0.95, 0.0701) << p;
        }
    }
}

TEST(RinkPlayMarksWindow, TheShotBlockerStepsInFrontOfHisNet) {
    // The same window's dice draw the same template with and without a blocker: only the
    // blocker's fractions differ, in the box before his net.
    PlayMarksWindow plain(0), blocked(0);
    plain.g().driver.BlockerPosition = 0;
    blocked.g().driver.BlockerPosition = 3;
    plain.draw(Word::OffenseZone);
    blocked.draw(Word::OffenseZone);
    EXPECT_GE(blocked.y(2, 3), 0.15);
    EXPECT_LE(blocked.y(2, 3), 0.25);
    EXPECT_GE(blocked.x(2, 3), 0.25);
    EXPECT_LE(blocked.x(2, 3), 0.55);
    EXPECT_NE(blocked.y(2, 3), plain.y(2, 3));
    for (int p : {1, 2, 4, 5}) EXPECT_DOUBLE_EQ(blocked.y(2, p), plain.y(2, p)) << p;
}

TEST(RinkPlayMarksWindow, AGoaliesOutletAfterASaveKeepsTheCarrier) {
    // Without the outlet each defensive-zone play takes the template's carrier; after a save the
    // goalie passed out of, the carrier the play chose stays.
    for (const bool outlet : {false, true}) {
        SCOPED_TRACE(outlet);
        PlayMarksWindow f(0);
        bool allKept = true;
        for (int play = 0; play < 12; ++play) {
            f.g().ice.ChosenSlot = 1;
            f.g().flow.PreviousResult = Word::Save;
            f.g().marks.SaveFollowUp = outlet ? Word::GoaliePass : Word::Freeze;
            allKept = allKept && f.draw(Word::DefenseZone).ChosenSlot == 1;
        }
        EXPECT_EQ(allKept, outlet);
    }
}

}  // namespace

}  // namespace rink_play_marks_window_test
