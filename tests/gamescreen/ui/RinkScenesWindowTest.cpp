// The scenes around a play on the game window's horizontal rink, as a watched game shows its
// plays: the faceoff draw, the scorer's mates gathering, the walk to the penalty box, each with
// its preference on, and none of them with it off.
#include <gtest/gtest.h>

#include <QPushButton>
#include <memory>

#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "gamescreen/ui/RinkView.h"
#include "platform/qt/Dialogs.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"

namespace rink_scenes_window_test {
namespace {

using gamescreen::ui::CoachedGame;
using gamescreen::ui::GameWindow;

enum Scene { kNone = 0, kFaceoff = 1, kCelebration = 2, kPenaltyWalk = 4, kFights = 8 };

struct Watched {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    core::SetupRecord setup;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    std::unique_ptr<CoachedGame> game;
    platform::qt::ScopedScriptedDialogs dialogs;
    int pictures = 0;  // pictures the scenes painted through the rink's pacer
    int goals = 0, penalties = 0;

    Watched(std::uint64_t seed, int scenes) : s(seed) {
        engine::Game& g = *s.game;
        g.Sides.SideControl = {"", "C", "C"};
        g.modes.WatchingComputerGame = true;
        setup.ViewComputerPlays = 1;
        setup.ShowPregameLineups = 0;
        setup.ShowShotVideo = 0;  // no shot flies: only the shots' scenes and the scenes paint
        setup.ScreenLayout = 0;
        setup.FaceoffDisplays = scenes & kFaceoff ? 1 : 0;
        setup.GoalCelebration = scenes & kCelebration ? 1 : 0;
        setup.PenaltyLeavingIce = scenes & kPenaltyWalk ? 1 : 0;
        setup.FightDisplays = scenes & kFights ? 1 : 0;
        w.IcePicture->setVideoSleeps(false);
        // A shot's scene stands on the ice without its flight; its pictures are not counted.
        QObject::connect(w.IcePicture, &gamescreen::ui::RinkView::videoPictureShown, [this] {
            if (!w.IcePicture->drawingShotScene()) ++pictures;
        });
        game = std::make_unique<CoachedGame>(w, g, s.league, *s.era, s.dice, s.services, nullptr, &setup);
        game->setTickInterval(0);
        game->modalHook = [](QDialog&) {};
        w.resize(1300, 850);
        w.show();
        game->start();
    }
    // The watched game's loop for `moves` steps, counting the plays that ended in a goal or in a
    // penalty that was not delayed; with `untilBoth`, it stops once a play of each kind has been
    // shown. The steps taken.
    int play(int moves, bool untilBoth = false) {
        engine::Game& g = *s.game;
        bool wasPresenting = false;
        int n = 0;
        for (; n < moves && !game->gameOver(); ++n) {
            if (untilBoth && goals > 0 && penalties > 0 && !game->presenting()) break;
            if (game->nextTickMs() >= 0 || game->presenting())
                game->tick();
            else if (w.PauseCommand->isVisible() && w.PauseCommand->text() == "Start")
                w.PauseCommand->click();
            else
                w.CPUCommand->click();
            const bool presenting = game->presenting();
            if (presenting && !wasPresenting) {
                goals += g.flow.PlayResult == engine::Word::Goal ? 1 : 0;
                penalties +=
                    g.flow.PlayResult == engine::Word::Penalty && g.box.DelayedPenaltyState == 0 ? 1 : 0;
            }
            wasPresenting = presenting;
        }
        return n;
    }
};

constexpr std::uint64_t kSeed = 2065;

TEST(RinkScenesWindow, EachSceneIsShownWithItsPreferenceOnAndNoneWithItOff) {
    Watched off(kSeed, kNone);
    const int moves = off.play(40000, true);
    ASSERT_GE(off.goals, 1) << "the stretch of game holds a goal";
    ASSERT_GE(off.penalties, 1) << "and a penalty";
    // The same game with one preference on: the same plays, and the rink shows more.
    for (int scene : {kFaceoff, kCelebration, kPenaltyWalk}) {
        SCOPED_TRACE(scene);
        Watched on(kSeed, scene);
        on.play(moves);
        EXPECT_EQ(on.goals, off.goals);
        EXPECT_EQ(on.penalties, off.penalties);
        // A scene paints a dozen pictures at the least (a faceoff draw of one crowding step).
        EXPECT_GE(on.pictures, off.pictures + 10) << on.pictures << " against " << off.pictures;
    }
}

}  // namespace
}  // namespace rink_scenes_window_test
