#include <gtest/gtest.h>

#include <QAction>
#include <QColor>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "gamescreen/ui/GameWindow.h"
#include "tests/gamescreen/RinkMarkerPress.h"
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

// In a network game the rink switch, the strategy and the box score wait while the other
// machine decides; the strategy and the box score also wait under the watched game's button.
// The other entries go through.
TEST(GameWindowOptions, TheRinkSwitchTheStrategyAndTheBoxWaitForTheOtherMachineAndThePauseButton) {
    OptionsWindow f;
    f.s.game->start.NetLocalSide = 1;
    f.w.ShowTurn(*f.s.game, false);  // the turn indicator is red
    EXPECT_EQ(f.choose({0, 4, 6, 7}), (std::vector<int>{6}));
    f.w.ShowTurn(*f.s.game, true);
    EXPECT_EQ(f.choose({0, 4}), (std::vector<int>{0, 4}));
    f.w.ShowContinueCommand();
    EXPECT_EQ(f.choose({0, 4, 7}), (std::vector<int>{0}));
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

// "Strategy", "PBP" and "Box" beside "Replay", Reports > "Summary" and both menus' "Box": each
// asks for its own window or report, and none while the other machine decides or the watched
// game's or the zoom's button is up. "PBP" asks for the same summary as Reports > "Play-By-Play";
// the two menus' "Box" for the same box score view.
TEST(GameWindowOptions, StrategyPbpAndSummaryAskForTheirOwnAndWaitAsThePlayCallsDo) {
    OptionsWindow f;
    std::string asked;
    QObject::connect(&f.w, &GameWindow::playByPlayReportChosen, [&asked] { asked += "summary;"; });
    QObject::connect(&f.w, &GameWindow::summaryReportChosen, [&asked] { asked += "play-by-play;"; });
    QObject::connect(&f.w, &GameWindow::strategyCommandClicked, [&asked] { asked += "strategy;"; });
    QObject::connect(&f.w, &GameWindow::boxCommandClicked, [&asked] { asked += "box;"; });
    QObject::connect(&f.w, &GameWindow::boxReportChosen, [&asked] { asked += "box report;"; });
    QObject::connect(&f.w, &GameWindow::optionChosen,
                     [&asked](int item) { asked += std::to_string(item) + ";"; });
    EXPECT_EQ(f.w.StrategyCommand->text(), "Strategy");
    EXPECT_EQ(f.w.SummaryCommand->text(), "PBP");
    EXPECT_EQ(f.w.SummaryMenu->text(), "Summary");
    EXPECT_EQ(f.w.BoxCommand->text(), "Box");
    EXPECT_EQ(f.w.BoxCommand->objectName(), "BoxCommand");
    EXPECT_EQ(f.w.SummaryMenu->parent(), f.w.PlayByPlayMenu->parent());
    // They stand together with "Replay", in reach in a watched game too.
    EXPECT_EQ(f.w.StrategyCommand->parentWidget(), f.w.ReplayCommand->parentWidget());
    EXPECT_EQ(f.w.SummaryCommand->parentWidget(), f.w.ReplayCommand->parentWidget());
    EXPECT_EQ(f.w.BoxCommand->parentWidget(), f.w.ReplayCommand->parentWidget());
    struct Case {
        const char* name;
        std::function<void()> press;
        const char* asks;
    };
    const std::vector<Case> cases = {
        {"Strategy", [&f] { f.w.StrategyCommand->click(); }, "strategy;"},
        {"PBP", [&f] { f.w.SummaryCommand->click(); }, "summary;"},
        {"Summary", [&f] { f.w.SummaryMenu->trigger(); }, "play-by-play;"},
        {"Box", [&f] { f.w.BoxCommand->click(); }, "box;"},
        {"Options Box", [&f] { f.w.OptionMenu[7]->trigger(); }, "7;"},
        {"Reports Box", [&f] { f.w.BoxMenu->trigger(); }, "box report;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.w.PauseCommand->hide();
        f.s.game->start.NetLocalSide = 0;
        f.w.ShowTurn(*f.s.game, false);
        asked.clear();
        c.press();
        EXPECT_EQ(asked, c.asks);
        // The other machine decides.
        f.s.game->start.NetLocalSide = 1;
        asked.clear();
        c.press();
        EXPECT_EQ(asked, "");
        f.w.ShowTurn(*f.s.game, true);
        c.press();
        EXPECT_EQ(asked, c.asks);
        // The zoom's "Continue", then a watched game's "Pause".
        f.w.ShowContinueCommand();
        asked.clear();
        c.press();
        f.w.PauseCommand->setText("Pause");
        c.press();
        EXPECT_EQ(asked, "");
    }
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
    // On a player's marker a right press brings up nothing and clicks no marker.
    f.w.RefreshGameScreen(*f.s.game);
    int marker = 0;
    for (int k = 1; k <= 12 && marker == 0; ++k)
        if (f.w.IcePicture->model().shape(k).Visible) marker = k;
    ASSERT_GT(marker, 0);
    int clicked = 0;
    QObject::connect(f.w.IcePicture, &gamescreen::ui::RinkView::markerClicked,
                     [&clicked](int) { ++clicked; });
    const QPoint on = pelvane::test::MarkerCentre(*f.w.IcePicture, marker).toPoint();
    QTest::mousePress(f.w.IcePicture, Qt::RightButton, {}, on);
    EXPECT_FALSE(options->isVisible());
    EXPECT_EQ(clicked, 0);
    QTest::mousePress(f.w.IcePicture, Qt::LeftButton, {}, on);
    EXPECT_EQ(clicked, 1);
}

}  // namespace

namespace {

// The turn indicator is pure green on the machine whose side decides and pure red on the other,
// as drawn on the screen; a game on one machine does not show it.
TEST(GameWindowOptions, TheTurnIndicatorIsGreenOnTheDecidingMachineAndRedOnTheOther) {
    OptionsWindow f;
    f.w.ShowTurn(*f.s.game, true);
    EXPECT_FALSE(f.w.ControlShape->isVisible());
    f.s.game->start.NetLocalSide = 1;
    auto shown = [&f](bool ours) {
        f.w.ShowTurn(*f.s.game, ours);
        const QImage picture = f.w.ControlShape->grab().toImage();
        return picture.pixelColor(picture.width() / 2, picture.height() / 2);
    };
    EXPECT_EQ(shown(true), QColor(0, 255, 0));
    EXPECT_EQ(shown(false), QColor(255, 0, 0));
    EXPECT_TRUE(f.w.ControlShape->isVisible());
    EXPECT_TRUE(f.w.OtherMachineDecides());
}

}  // namespace
