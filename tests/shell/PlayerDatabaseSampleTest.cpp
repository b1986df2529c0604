// The player database opened from the main window on the shipped sample league: looking at the
// players, however the user filters and sorts them, never writes the league's player file.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <filesystem>

#include "core/league/DataFolders.h"
#include "platform/RecordFile.h"
#include "platform/qt/Dialogs.h"
#include "reports/ui/PlayerDatabaseWindow.h"
#include "shell/StartUp.h"
#include "shell/ui/MainWindow.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Every filter, list, check box and sort of the window, as a user would try them.
void tryEverything(reports::ui::PlayerDatabaseWindow& w) {
    for (int i = 0; i < w.ReportList->count(); ++i) {
        w.ReportList->setCurrentIndex(i);
        w.onReportListClicked(i);
    }
    // Goes back to the first report, so the filters below start from a known choice and not from
    // the last one in the list.
    w.ReportList->setCurrentIndex(0);
    w.onReportListClicked(0);
    for (int z : {0, 1}) {
        w.Zlist->setCurrentIndex(z);
        w.DisplayData();
    }
    for (int i = 0; i < w.TEAMlist->count(); ++i) {
        w.TEAMlist->setCurrentIndex(i);
        w.onTeamListClicked(i);
    }
    w.TEAMlist->setCurrentIndex(0);
    w.onTeamListClicked(0);
    for (int i = 0; i < w.PositionList->count(); ++i) {
        w.PositionList->setCurrentIndex(i);
        w.DisplayData();
    }
    // toggle() flips whatever state the box has, so this works whether it starts checked or not.
    for (QCheckBox* c : {w.PositionCheck, w.AgeCheck, w.SalaryCheck, w.FreeAgentsCheck}) c->toggle();
    w.FirstNameText->setText("a");
    w.LastNameText->setText("b");
    w.FirstYearText->setText("1990");
    w.LastYearText->setText("2030");
    for (QLineEdit* box : w.Minimums) box->setText("1");
    // The texts are filled in first, so the combined search starts with criteria present. The last
    // name then changes while it is on.
    w.ComboSearchCheck->setChecked(true);
    w.LastNameText->setText("c");
    w.RefreshReport();
    w.onClearSkaterFilterClicked();
    w.onClearGoalieFilterClicked();
    w.ComboSearchCheck->setChecked(false);
    w.RefreshReport();
    // Starts at column 1 and passes both flag values for each header, after the filters have been
    // cleared.
    for (int c = 1; c < static_cast<int>(w.Rows().headers.size()); ++c) {
        w.HeaderClick(c, false);
        w.HeaderClick(c, true);
    }
}

TEST(PlayerDatabaseOnTheSampleLeague, LookingAtThePlayersLeavesThePlayerFileAsItWas) {
    // Qt needs its application object before a widget is created.
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    pelvane::test::TempFolder home;
    core::Session session;
    shell::MainMenuState state;
    std::vector<std::string> notes;
    shell::StartProgramSession(session, state,
                               core::ResolveProgramPaths(home.path().string(), nullptr, nullptr),
                               PELVANE_INSTALL_DIR, notes);
    shell::MarkSeasonInstallShown(session);  // the first start's installation offer is a modal window
    const fs::path players = fs::path(session.league.LeagueFolder) / "HKPLAYER";
    ASSERT_TRUE(fs::exists(players)) << players;
    // Read after the session has started, so anything start-up writes is not blamed on the window.
    const platform::Bytes before = platform::readWholeFile(players);

    shell::MainWindow window(session, state);
    int rows = 0;
    bool driven = false;
    // Queued before the menu action because a modal window holds up trigger() until it closes. The
    // timer fires inside that window's own event loop.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* db = qobject_cast<reports::ui::PlayerDatabaseWindow*>(modal)) {
            rows = static_cast<int>(db->Rows().rows.size());
            tryEverything(*db);
            driven = true;
        }
        // Closes whatever modal window is up, even an unexpected one. Otherwise trigger() would
        // not return and the test would hang.
        if (modal) modal->close();
    });
    window.MenuItems.at(shell::MainCommandId::Database)->trigger();
    // Without this check the file comparison would also pass if the window had not opened.
    ASSERT_TRUE(driven);
    EXPECT_GT(rows, 100) << "the sample league's players are listed";
    EXPECT_EQ(platform::readWholeFile(players), before);
}

}  // namespace
