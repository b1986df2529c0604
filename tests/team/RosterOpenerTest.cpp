// The main window's Rosters command opens the roster window on a loaded team.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "core/Session.h"
#include "core/league/League.h"
#include "core/teamload/TeamLoad.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "support/QtTestApp.h"
#include "support/TempFolder.h"
#include "team/strategy/TeamStrategy.h"
#include "team/ui/RosterOpener.h"
#include "team/ui/RosterWindow.h"
#include "team/ui/TeamStrategyWindow.h"
#include "tests/support/BuildPaths.h"

namespace {

TEST(RosterOpener, OpensOnTheFirstActiveTeamOfTheSampleLeague) {
    pelvane::test::qtTestApp();
    pelvane::test::TempFolder home;
    core::Session session;
    std::vector<std::string> messages;
    core::StartSession(session, core::ResolveProgramPaths(home.path().string(), nullptr, nullptr),
                       PELVANE_INSTALL_DIR, messages);
    auto game = std::make_unique<engine::Game>();
    std::string caption;
    int rows = 0;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* roster = qobject_cast<team::ui::RosterWindow*>(w); roster && roster->isVisible()) {
                caption = roster->windowTitle().toStdString();
                rows = roster->screen().ListedSlotCount;
                roster->onOkClicked();
            }
    });
    int saves = 0;
    ASSERT_TRUE(team::ui::OpenRosterWindow(
        session, *game, [&] { ++saves; }, nullptr));
    EXPECT_EQ(game->Sides.SideTeam[1], 1);
    EXPECT_EQ(caption, platform::TrimSpaces(session.league.Teams[1].City) + " Roster");
    EXPECT_GT(rows, 0);
    // During a game the main window's opener refuses.
    game->Sides.GameInProgress = true;
    EXPECT_FALSE(team::ui::OpenRosterWindow(session, *game, {}, nullptr));
    core::CloseSession(session);
}

// During a game the strategy window opened from the roster shows the game's own units (an
// injury may have moved players since the lines were stored), not the stored line tables.
TEST(RosterOpener, StrategyFromTheGameSideRosterShowsTheGamesUnits) {
    pelvane::test::qtTestApp();
    pelvane::test::TempFolder home;
    core::Session session;
    std::vector<std::string> messages;
    core::StartSession(session, core::ResolveProgramPaths(home.path().string(), nullptr, nullptr),
                       PELVANE_INSTALL_DIR, messages);
    auto game = std::make_unique<engine::Game>();
    game->Sides.SideTeam[1] = 1;
    core::TeamLoad load{session.league,
                        session.program.Era,
                        session.dice,
                        game->Sides,
                        1,
                        1,
                        game->start.GameMonth,
                        game->start.GameDay,
                        {}};
    core::LoadTeam(load);
    game->Sides.GameInProgress = true;
    game->units.LineSlots[1][1] = {0, 20, 19, 18};
    std::string shown, wanted = game->Sides.SidePlayers[1][20].ShortName;
    wanted.resize(15, ' ');
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* roster = qobject_cast<team::ui::RosterWindow*>(w); roster && roster->isVisible()) {
                QTimer::singleShot(0, [&] {
                    for (QWidget* s : QApplication::topLevelWidgets())
                        if (auto* strategy = qobject_cast<team::ui::TeamStrategyWindow*>(s);
                            strategy && strategy->isVisible()) {
                            shown = strategy->LinesGrid->grid().text(1, 1);
                            strategy->onSaveClicked();
                        }
                });
                roster->onGamePlanMENUClicked();
                roster->onOkClicked();
            }
    });
    // The tactics saved there reach the game's side at once.
    const core::GamePlanRecord* plan = core::PlanOf(session.league, 1);
    ASSERT_NE(plan, nullptr);
    const int forecheck = team::SideStrategyValuesOf(*plan).Forecheck;
    game->tactics.SideForecheck[1] = forecheck + 7;
    ASSERT_TRUE(team::ui::OpenGameSideRosterWindow(session, *game, {}, nullptr, 1));
    EXPECT_FALSE(wanted.empty());
    EXPECT_EQ(shown, wanted);
    EXPECT_EQ(game->tactics.SideForecheck[1], forecheck);
    game->Sides.GameInProgress = false;
    core::CloseSession(session);
}

// Before the first play the game side's roster shows the "Starting Goalie" box in the depth
// charts' place; the goalie picked there is the game's goalie when the window closes.
TEST(RosterOpener, GameSideRosterPicksTheStartingGoalieAndKnowsItsNetworkSide) {
    pelvane::test::qtTestApp();
    pelvane::test::TempFolder home;
    core::Session session;
    std::vector<std::string> messages;
    core::StartSession(session, core::ResolveProgramPaths(home.path().string(), nullptr, nullptr),
                       PELVANE_INSTALL_DIR, messages);
    auto game = std::make_unique<engine::Game>();
    game->Sides.SideTeam[1] = 1;
    core::TeamLoad load{session.league,
                        session.program.Era,
                        session.dice,
                        game->Sides,
                        1,
                        1,
                        game->start.GameMonth,
                        game->start.GameDay,
                        {}};
    core::LoadTeam(load);
    std::vector<int> goalies;
    for (int slot = 1; slot <= core::kSideSlots; ++slot)
        if (game->Sides.SidePlayers[1][slot].TeamNumber == 1 &&
            game->Sides.SidePlayers[1][slot].PlaysGoal == 1 && game->Sides.AvailableFlags[1][slot] == 0)
            goalies.push_back(slot);
    ASSERT_GE(goalies.size(), 2u);
    core::PlayerRecord& second = game->Sides.SidePlayers[1][goalies[1]];
    second.FirstName = "<b>Al";
    second.LastName = "Nord\xe9 & <i>";  // record text: Windows-1252
    second.GoalieRating = 85;
    game->Sides.GameInProgress = true;
    game->Sides.FirstPlayRun = false;
    game->Sides.SideAvailabilityRefreshed[1] = 1;
    game->ice.OnIceSlots[1][6] = goalies[0];
    bool shown = false, depthHidden = false, hiddenByOk = false;
    QString item, textBefore, textAfter;
    QVariant generic;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* roster = qobject_cast<team::ui::RosterWindow*>(w); roster && roster->isVisible()) {
                shown = roster->StartingGoalieFrame->isVisible();
                depthHidden = !roster->DepthTab->isVisible();
                item = roster->StartingGoalieList->itemText(1);
                textBefore = roster->StartingGoalieList->currentText();
                roster->onStartingGoalieListClicked(1);
                textAfter = roster->StartingGoalieList->currentText();
                generic = roster->GoalieImage->property("genericPhoto");
                roster->onOkHideStartingGoalieClicked();
                hiddenByOk = !roster->StartingGoalieFrame->isVisible() && roster->DepthTab->isVisible();
                roster->onOkClicked();
            }
    });
    ASSERT_TRUE(team::ui::OpenGameSideRosterWindow(session, *game, {}, nullptr, 1));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(depthHidden);
    EXPECT_EQ(item, QString::fromUtf8(" <b>Al Nord\u00e9 & <i> 8.5"));
    const core::PlayerRecord& first = game->Sides.SidePlayers[1][goalies[0]];
    EXPECT_EQ(textBefore.toStdString(), "  " + platform::TrimSpaces(first.FirstName) + " " +
                                            platform::TrimSpaces(first.LastName) + " " +
                                            platform::FormatNumber(first.GoalieRating / 10.0, "#0.0"));
    EXPECT_EQ(textAfter, QString::fromUtf8("<b>Al Nord\u00e9 & <i> 8.5"));
    EXPECT_EQ(generic.toInt(), 5);  // no photo: the goalie's generic picture
    EXPECT_TRUE(hiddenByOk);
    EXPECT_EQ(game->ice.OnIceSlots[1][6], goalies[1]);
    // On a network client coaching side 2, side 1's Coach button only beeps.
    game->start.NetClient = true;
    game->start.NetLocalSide = 2;
    int beeps = -1;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* roster = qobject_cast<team::ui::RosterWindow*>(w); roster && roster->isVisible()) {
                platform::qt::ScopedScriptedDialogs dialogs;
                // Were the game plan to open, it is closed rather than left waiting.
                QTimer::singleShot(0, [] {
                    for (QWidget* s : QApplication::topLevelWidgets())
                        if (auto* strategy = qobject_cast<team::ui::TeamStrategyWindow*>(s);
                            strategy && strategy->isVisible())
                            strategy->done(0);
                });
                roster->CoachCommand->click();
                beeps = dialogs.beeps;
                roster->onOkClicked();
            }
    });
    ASSERT_TRUE(team::ui::OpenGameSideRosterWindow(session, *game, {}, nullptr, 1));
    EXPECT_EQ(beeps, 1);
    game->start.NetClient = false;
    // Once the first play has run the box is not offered.
    game->Sides.FirstPlayRun = true;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* roster = qobject_cast<team::ui::RosterWindow*>(w); roster && roster->isVisible()) {
                shown = roster->StartingGoalieFrame->isVisible();
                roster->onOkClicked();
            }
    });
    ASSERT_TRUE(team::ui::OpenGameSideRosterWindow(session, *game, {}, nullptr, 1));
    EXPECT_FALSE(shown);
    game->Sides.GameInProgress = false;
    core::CloseSession(session);
}

}  // namespace
