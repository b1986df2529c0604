// The main window's Rosters command opens the roster window on a loaded team.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "core/Session.h"
#include "platform/Text.h"
#include "support/QtTestApp.h"
#include "support/TempFolder.h"
#include "team/ui/RosterOpener.h"
#include "team/ui/RosterWindow.h"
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

}  // namespace
