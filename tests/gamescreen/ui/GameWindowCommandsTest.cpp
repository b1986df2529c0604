#include <gtest/gtest.h>

#include <QFontInfo>
#include <QListWidget>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include "engine/participants/Participants.h"
#include "gamescreen/ui/CoachedGame.h"
#include "gamescreen/ui/GameWindow.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RecordText.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/QtTestApp.h"

namespace {

using gamescreen::ui::CoachedGame;
using gamescreen::ui::GameWindow;

// Choosing a tab redraws the window for that tab and leaves the decision's play-call pictures
// as they were: the one the window chose for the zone stays up, and a picture the computer's
// turn put away stays away.
TEST(GameWindowCommands, ChoosingATabLeavesThePlayCallPicturesAsTheyWere) {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    core::SetupRecord setup;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    CoachedGame game(w, *s.game, s.league, *s.era, s.dice, s.services, nullptr, &setup);
    platform::qt::ScopedScriptedDialogs dialogs;
    engine::Game& g = *s.game;
    g.Sides.SideControl = {"", "C", "H"};
    game.setTickInterval(0);
    w.resize(1300, 850);
    w.show();
    game.start();
    ASSERT_EQ(game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    // A game hosted for no other machine has no other screen to reset.
    EXPECT_FALSE(w.InternetResetGameScreenMenu->isEnabled());

    g.flow.PlaySituation = engine::Word::OffenseZone;
    g.flow.DefendingSide = 1;
    w.RefreshGameScreen(g);
    w.ShowTurn(g, true);
    ASSERT_TRUE(w.OffensePlayCallPicture->isVisible());
    // The markers and the puck stand where they were.
    const auto places = [&w] {
        const gamescreen::RinkModel& m = w.IcePicture->model();
        std::vector<double> at = {m.Puck.Left, m.Puck.Top};
        for (const auto& label : m.Labels) at.insert(at.end(), {label.Left, label.Top});
        for (const auto& shape : m.Shapes) at.insert(at.end(), {shape.Left, shape.Top});
        return at;
    };
    const std::vector<double> before = places();
    for (int tab : {1, 2, 0}) {
        w.LineupTab->setCurrentIndex(tab);
        EXPECT_TRUE(w.OffensePlayCallPicture->isVisible()) << tab;
        EXPECT_FALSE(w.BalancedPlayCallPicture->isVisible()) << tab;
        EXPECT_EQ(places(), before) << tab;
    }
    // A puck parked by the left boards goes out of sight.
    gamescreen::RinkModel parked = w.IcePicture->model();
    parked.Puck.Left = 60;
    w.IcePicture->setModel(parked);
    w.LineupTab->setCurrentIndex(1);
    EXPECT_EQ(w.IcePicture->model().Puck.Left, -100);
    EXPECT_EQ(w.IcePicture->model().Puck.Top, before[1]);
    w.LineupTab->setCurrentIndex(0);

    // At a faceoff the computer decides for the visitor: the balanced picture is away.
    g.flow.PlaySituation = engine::Word::FaceoffCenter1;
    g.flow.PuckSide = 1;
    w.RefreshGameScreen(g);
    w.ShowTurn(g, false);
    ASSERT_FALSE(w.BalancedPlayCallPicture->isVisible());
    w.LineupTab->setCurrentIndex(1);
    EXPECT_FALSE(w.BalancedPlayCallPicture->isVisible());
    EXPECT_EQ(w.LineupTab->currentIndex(), 1);
}

// The offensive-zone list shows the rows the engine built for the decision, in a fixed-width
// font so their columns line up, a row of dashes where the manpower leaves a position out, and
// the puck holder's row selected; a double-click on a row names its position.
TEST(GameWindowCommands, TheZoneListShowsTheEnginesRowsWithThePuckHoldersSelected) {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    core::SetupRecord setup;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    CoachedGame game(w, *s.game, s.league, *s.era, s.dice, s.services, nullptr, &setup);
    platform::qt::ScopedScriptedDialogs dialogs;
    engine::Game& g = *s.game;
    g.Sides.SideControl = {"", "H", "C"};
    game.setTickInterval(0);
    w.show();
    game.start();
    ASSERT_EQ(game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    g.flow.PlaySituation = engine::Word::OffenseZone;
    g.flow.PuckSide = 1;
    g.flow.DefendingSide = 2;
    g.ice.SkatersOnIce = {0, 4, 4};  // four skaters: the centre is out of the choice
    g.ice.ChosenSlot = 3;
    g.Sides.SidePlayers[1][g.ice.OnIceSlots[1][1]].ShortName = "Zo\xeb O'Brie";
    engine::GameContext ctx = s.ctx();
    engine::FillPlayCallList(ctx);
    w.RefreshGameScreen(g);
    w.ShowTurn(g, true);
    ASSERT_TRUE(w.OffensePlayCallPicture->isVisible());
    ASSERT_EQ(w.PlayCallList->count(), 5);
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(w.PlayCallList->item(row)->text().toStdString(),
                  platform::qt::fromRecordText(g.participants.PlayCallLines[static_cast<std::size_t>(row)])
                      .toStdString())
            << row;
    EXPECT_TRUE(w.PlayCallList->item(0)->text().startsWith(QString::fromUtf8("1 LW Zoë O'Brie ")));
    EXPECT_EQ(w.PlayCallList->item(1)->text(), "2 " + QString(99, '-'));
    EXPECT_EQ(w.PlayCallList->currentRow(), 2);
    EXPECT_EQ(w.PlayCallList->item(2)->data(Qt::UserRole).toInt(), 3);
    EXPECT_TRUE(QFontInfo(w.PlayCallList->font()).fixedPitch());
    // A row is chosen by its double-click alone: a single click or the Return key only select.
    QSignalSpy calls(&w, &gamescreen::ui::GameWindow::playCallClicked);
    QListWidget& list = *w.PlayCallList;
    const QPoint at = list.visualItemRect(list.item(2)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(calls.count(), 0);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(calls.count(), 1);
    EXPECT_EQ(calls.at(0).at(1).toInt(), 3);
}

// Rosters > "Home" opens the home side's roster, except under the watched game's or the zoom's
// button.
TEST(GameWindowCommands, TheRostersHomeEntryOpensTheHomeSidesRoster) {
    pelvane::test::QtTestAppMember app;
    pelvane::test::SampleGame s;
    core::SetupRecord setup;
    GameWindow w{{s.league, &setup, &s.words, &s.monthNames, s.tmp.path(), s.tmp.path()}};
    CoachedGame game(w, *s.game, s.league, *s.era, s.dice, s.services, nullptr, &setup);
    platform::qt::ScopedScriptedDialogs dialogs;
    s.game->Sides.SideControl = {"", "H", "C"};
    game.setTickInterval(0);
    w.show();
    std::vector<int> opened;
    game.start();
    ASSERT_EQ(game.runUntilHumanTurn(), gamescreen::CoachStep::HumanTurn);
    game.showRoster = [&](int side) { opened.push_back(side); };
    w.HomeMenu->trigger();
    EXPECT_EQ(opened, std::vector<int>{2});
    w.ShowContinueCommand();
    w.HomeMenu->trigger();
    EXPECT_EQ(opened, std::vector<int>{2});
}

}  // namespace
