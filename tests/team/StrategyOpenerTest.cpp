// The strategy window opened from the main window and from the roster window's menus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

#include "core/Session.h"
#include "core/records/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "support/QtTestApp.h"
#include "support/TempFolder.h"
#include "team/ui/RosterWindow.h"
#include "team/ui/StrategyOpener.h"
#include "tests/support/BuildPaths.h"

namespace {

// Acts on the strategy window once it is shown.
void whenShown(std::function<void(team::ui::TeamStrategyWindow&)> act) {
    // The opening call runs an event loop until the window closes, so whenShown must be called
    // before it: the timer then fires inside that loop. act is copied into the timer because
    // whenShown has returned by then, while the test's locals it refers to are still alive. A
    // strategy window that is not visible at that moment is passed over.
    QTimer::singleShot(0, [act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<team::ui::TeamStrategyWindow*>(w); s && s->isVisible()) act(*s);
    });
}

// A session whose home is a temporary folder. The destructor body closes the session before the
// members are destroyed, and home, declared first, goes last, so the folder outlasts the session.
struct Program {
    pelvane::test::TempFolder home;
    core::Session session;
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();
    Program() {
        pelvane::test::qtTestApp();
        std::vector<std::string> messages;
        core::StartSession(session, core::ResolveProgramPaths(home.path().string(), nullptr, nullptr),
                           PELVANE_INSTALL_DIR, messages);
    }
    ~Program() { core::CloseSession(session); }
    // Opens the file again and reads the record numbered by the team, so a test sees what was
    // saved and not the plan in memory.
    core::GamePlanRecord planOnDisk(int team) {
        const auto path = platform::findInFolder(session.league.LeagueFolder, core::kGamePlanFileName);
        platform::RecordFile file = platform::RecordFile::open(path, core::GamePlanRecord::kLength, false);
        return platform::unpackRecord<core::GamePlanRecord>(file.read(static_cast<std::size_t>(team)));
    }
};

TEST(StrategyOpener, MainWindowPathSavesTheTeamWhenTheWindowCloses) {
    Program p;
    int forecheck = 0;
    whenShown([&](team::ui::TeamStrategyWindow& w) {
        // Picks a value other than the present one, 6 in place of 7 and 7 in place of the rest, so
        // the check on disk cannot pass without a save.
        forecheck = w.ForecheckScroll->value() == 7 ? 6 : 7;
        w.ForecheckScroll->setValue(forecheck);
        w.onSaveClicked();
    });
    ASSERT_TRUE(team::ui::OpenStrategyWindow(p.session, *p.game, {}, nullptr, 2));
    EXPECT_EQ(p.planOnDisk(2).Forecheck, forecheck);
    // With a game in progress the window is refused, so no action is queued for this call.
    p.game->Sides.GameInProgress = true;
    EXPECT_FALSE(team::ui::OpenStrategyWindow(p.session, *p.game, {}, nullptr, 2));
}

TEST(StrategyOpener, RosterMenusOpenOnTheRostersTeam) {
    Program p;
    p.game->Sides.SideTeam[1] = 3;
    core::TeamLoad load{p.session.league,
                        p.session.program.Era,
                        p.session.dice,
                        p.game->Sides,
                        3,
                        1,
                        p.game->start.GameMonth,
                        p.game->start.GameDay,
                        {}};
    core::LoadTeam(load);
    team::ui::RosterWindow roster(load, p.session.program.Settings, p.session.program.SeasonMonthNames,
                                  [] {});
    roster.onActivated();
    // The empty title and tab -1 are values the checks below reject, so the test fails if the
    // action did not run.
    std::string title;
    int tab = -1;
    whenShown([&](team::ui::TeamStrategyWindow& w) {
        title = w.windowTitle().toStdString();
        tab = w.Tabs->currentIndex();
        w.onCancelClicked();
    });
    roster.onDailyDressedListsMENUClicked();
    EXPECT_EQ(title, platform::TrimSpaces(p.session.league.Teams[3].City) + " - Strategy");
    EXPECT_EQ(tab, 2);
    EXPECT_EQ(load.CurrentTeam, 3);
    EXPECT_EQ(load.CurrentSide, 1);
}

}  // namespace
