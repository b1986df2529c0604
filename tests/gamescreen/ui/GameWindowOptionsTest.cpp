#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "gamescreen/ui/GameWindow.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"

namespace {

using gamescreen::ui::GameWindow;

struct OptionsWindow {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    core::SetupRecord setup;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    std::vector<int> chosen;
    OptionsWindow() {
        w.resize(1300, 850);
        w.show();
        QObject::connect(&w, &GameWindow::optionChosen, [this](int item) { chosen.push_back(item); });
        w.RefreshGameScreen(*s.game);
    }
    std::vector<int> choose(std::initializer_list<int> items) {
        chosen.clear();
        for (int i : items) w.OptionMenu[static_cast<std::size_t>(i)]->trigger();
        return chosen;
    }
};

// In a network game the rink switch and the strategy wait while the other machine decides;
// the strategy also waits under the watched game's button. The other entries go through.
TEST(GameWindowOptions, TheRinkSwitchAndTheStrategyWaitForTheOtherMachineAndThePauseButton) {
    OptionsWindow f;
    f.s.game->start.NetLocalSide = 1;
    f.w.ShowTurn(*f.s.game, false);  // the turn indicator is red
    EXPECT_EQ(f.choose({0, 4, 6, 7}), (std::vector<int>{6, 7}));
    f.w.ShowTurn(*f.s.game, true);
    EXPECT_EQ(f.choose({0, 4}), (std::vector<int>{0, 4}));
    f.w.ShowContinueCommand();
    EXPECT_EQ(f.choose({0, 4, 7}), (std::vector<int>{0, 7}));
    // Outside a network game a red indicator is only the computer's turn.
    f.w.PauseCommand->hide();
    f.s.game->start.NetLocalSide = 0;
    f.w.ShowTurn(*f.s.game, false);
    EXPECT_EQ(f.choose({0, 4}), (std::vector<int>{0, 4}));
    // The preferences wait for the other machine and under a running watched game's "Pause",
    // not under a zoom's "Continue".
    f.s.game->start.NetLocalSide = 1;
    EXPECT_EQ(f.choose({8}), std::vector<int>{});
    f.w.ShowTurn(*f.s.game, true);
    EXPECT_EQ(f.choose({8}), std::vector<int>{8});
    f.w.PauseCommand->setText("Pause");
    f.w.PauseCommand->show();
    EXPECT_EQ(f.choose({8}), std::vector<int>{});
    f.w.PauseCommand->setText("Continue");
    EXPECT_EQ(f.choose({8}), std::vector<int>{8});
}

// Reports > "Play-By-Play" waits for the other machine and under the watched game's or the
// zoom's button.
TEST(GameWindowOptions, ThePlayByPlayReportWaitsAsTheRosterDoes) {
    OptionsWindow f;
    int asked = 0;
    QObject::connect(&f.w, &GameWindow::playByPlayReportChosen, [&asked] { ++asked; });
    f.w.ShowTurn(*f.s.game, false);
    f.w.PlayByPlayMenu->trigger();
    EXPECT_EQ(asked, 1);
    f.s.game->start.NetLocalSide = 1;
    f.w.PlayByPlayMenu->trigger();
    EXPECT_EQ(asked, 1);
    f.w.ShowTurn(*f.s.game, true);
    f.w.ShowContinueCommand();
    f.w.PlayByPlayMenu->trigger();
    EXPECT_EQ(asked, 1);
}

TEST(GameWindowOptions, ARightPressOnTheRinkBringsUpTheOptionsMenu) {
    OptionsWindow f;
    auto* options = qobject_cast<QMenu*>(f.w.OptionMenu[0]->parent());
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->isVisible());
    QTest::mousePress(f.w.IcePicture, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(options->isVisible());
    EXPECT_EQ(options->title(), "Options");
    options->hide();
}

}  // namespace
