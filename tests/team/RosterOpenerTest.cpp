// The main window's Rosters command opens the roster window on a loaded team.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "core/Session.h"
#include "core/teamload/TeamLoad.h"
#include "platform/Text.h"
#include "platform/qt/GridView.h"
#include "support/QtTestApp.h"
#include "support/TempFolder.h"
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
                            strategy->onCancelClicked();
                        }
                });
                roster->onGamePlanMENUClicked();
                roster->onOkClicked();
            }
    });
    ASSERT_TRUE(team::ui::OpenGameSideRosterWindow(session, *game, {}, nullptr, 1));
    EXPECT_FALSE(wanted.empty());
    EXPECT_EQ(shown, wanted);
    game->Sides.GameInProgress = false;
    core::CloseSession(session);
}

}  // namespace
