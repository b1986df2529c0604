// The main window's encyclopedia commands: the bar's button and the Reports item open the one
// encyclopedia window, which keeps its state between showings; its slot choice reaches the
// league's rules and its printouts reach the report router.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include "history/ui/EncyclopediaWindow.h"
#include "platform/qt/Dialogs.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ReportOutput.h"
#include "tests/shell/MainWindowRun.h"
#include "tests/shell/ProgramFixture.h"
#include "tests/support/QtTestApp.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace encyclopedia_commands_test {

namespace {

using pelvane::test::MainWindowRun;

TEST(EncyclopediaCommands, BothEntriesOpenTheOneWindowWhoseChoicesReachTheLeagueAndTheRouter) {
    MainWindowRun run;
    shell::ScopedRecordedReportViewer viewer;
    int shown = 0;
    auto inWindow = [&](bool chooseSlotTwo) {
        auto* w = qobject_cast<history::ui::EncyclopediaWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        ++shown;
        if (chooseSlotTwo) {
            w->onEncyclopediaListClicked(1);
            w->EncTab->setCurrentIndex(2);
            w->onViewPrintClicked();
        } else {
            EXPECT_EQ(w->EncTab->currentIndex(), 2);  // kept from the first showing
        }
        w->exitButton->click();
    };
    QTimer::singleShot(0, [&] { inWindow(true); });
    run.window.Commands().RunCaption("Encyclopedia");
    QTimer::singleShot(0, [&] { inWindow(false); });
    run.window.Commands().Run(shell::MainCommandId::EncyclopediaReports);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(run.window.findChildren<history::ui::EncyclopediaWindow*>().size(), 1);
    EXPECT_EQ(run.program.session.program.Settings.SetupData.EncyclopediaSlot, 2);
    EXPECT_EQ(run.program.session.league.Rules.LeagueRules.EncyclopediaSlot, 2);
    ASSERT_EQ(viewer.shown.size(), 1u);
    EXPECT_EQ(viewer.shown[0].kind, "DATA");
    EXPECT_EQ(viewer.shown[0].lines[0].substr(0, 21), "       Skater Records");
}

}  // namespace

}  // namespace encyclopedia_commands_test
