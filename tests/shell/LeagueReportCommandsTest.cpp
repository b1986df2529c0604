// The main window's league report commands on a fixture league: the command bar's "Standings",
// the standings, power rankings and all-star menus, the hidden MVP item and the quick league
// report write their reports and route them; "Compare" opens the league reports window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "reports/ui/LeagueReportsWindow.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ReportOutput.h"
#include "tests/shell/ProgramFixture.h"
#include "tests/support/QtTestApp.h"

namespace {

struct MainWindowRun {
    pelvane::test::QtTestAppMember app;
    platform::qt::ScopedScriptedDialogs dialogs;
    pelvane::test::ProgramHome home;
    pelvane::test::StartedProgram program{home};
    shell::MainWindow window{program.session, program.state, nullptr, nullptr};
};

TEST(LeagueReportCommands, EachWritesItsReportAndRoutesIt) {
    MainWindowRun run;
    struct Case {
        std::string control;
        std::string kind;
        std::string firstLine;
    };
    const Case cases[] = {
        {shell::MainCommands::BarCommand("Standings"), "STANDINGS", "Fixture League Standings"},
        {"STANDINGSMENU", "STANDINGS", "Fixture League Standings"},
        {"StandingsConferenceMenu", "STANDINGS", "Fixture League Conference Standings"},
        {"POWERRANKINGSMENU", "DATABASE", "Fixture League Power Rankings"},
        {"AllStarTeamsMenu", "DATABASE", "    All-Star Teams"},
        {"MvpAwardMenu", "DATABASE", "    MVP Award Standings"},
        {"QuickLeagueReportMenu", "QUICKLEAGUEREPORT", "Fixture League Standings"},
    };
    for (const Case& c : cases) {
        shell::ScopedRecordedReportViewer viewer;
        EXPECT_TRUE(run.window.Commands().Run(c.control)) << c.control;
        ASSERT_EQ(viewer.shown.size(), 1u) << c.control;
        EXPECT_EQ(viewer.shown[0].kind, c.kind) << c.control;
        ASSERT_FALSE(viewer.shown[0].lines.empty()) << c.control;
        EXPECT_EQ(viewer.shown[0].lines[0], c.firstLine) << c.control;
    }
    // No "not available" message on the way.
    EXPECT_TRUE(run.dialogs.shown.empty());
}

TEST(LeagueReportCommands, CompareOpensTheLeagueReportsWindowAndKeepsIt) {
    MainWindowRun run;
    int shown = 0;
    auto closeIt = [&] {
        if (auto* w = qobject_cast<reports::ui::LeagueReportsWindow*>(QApplication::activeModalWidget())) {
            ++shown;
            EXPECT_GT(w->Grid->grid().rows(), 1);
            w->onCancelClicked();
        }
    };
    QTimer::singleShot(0, closeIt);
    run.window.Commands().RunCaption("Compare");
    QTimer::singleShot(0, closeIt);
    run.window.Commands().Run("TEAMCOMPAREMENU");
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(run.window.findChildren<reports::ui::LeagueReportsWindow*>().size(), 1);
}

}  // namespace
