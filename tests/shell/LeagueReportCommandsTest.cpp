// The main window's league report commands on a fixture league: the command bar's "Standings",
// the standings, power rankings and all-star menus, the hidden MVP item and the quick league
// report write their reports and route them; "Compare" opens the league reports window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "reports/ui/LeadersWindow.h"
#include "reports/ui/LeagueReportsWindow.h"
#include "shell/ui/LeagueChooserDialog.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ReportOutput.h"
#include "tests/shell/ProgramFixture.h"
#include "tests/support/QtTestApp.h"

namespace {

struct ReportCommandsRun {
    pelvane::test::QtTestAppMember app;
    platform::qt::ScopedScriptedDialogs dialogs;
    pelvane::test::ProgramHome home;
    pelvane::test::StartedProgram program{home};
    shell::MainWindow window{program.session, program.state, nullptr, nullptr};
};

TEST(LeagueReportCommands, EachWritesItsReportAndRoutesIt) {
    ReportCommandsRun run;
    struct Case {
        shell::MainCommandId command;
        std::string kind;
        std::string firstLine;
    };
    const Case cases[] = {
        {shell::MainCommandId::StandingsButton, "STANDINGS", "Fixture League Standings"},
        {shell::MainCommandId::StandingsDivision, "STANDINGS", "Fixture League Standings"},
        {shell::MainCommandId::StandingsConference, "STANDINGS", "Fixture League Conference Standings"},
        {shell::MainCommandId::PowerRankings, "DATABASE", "Fixture League Power Rankings"},
        {shell::MainCommandId::AllStarTeams, "DATABASE", "    All-Star Teams"},
        {shell::MainCommandId::MvpAward, "DATABASE", "    MVP Award Standings"},
        {shell::MainCommandId::QuickLeagueReport, "QUICKLEAGUEREPORT", "Fixture League Standings"},
    };
    for (const Case& c : cases) {
        shell::ScopedRecordedReportViewer viewer;
        EXPECT_TRUE(run.window.Commands().Run(c.command)) << c.firstLine;
        ASSERT_EQ(viewer.shown.size(), 1u) << c.firstLine;
        EXPECT_EQ(viewer.shown[0].kind, c.kind) << c.firstLine;
        ASSERT_FALSE(viewer.shown[0].lines.empty()) << c.firstLine;
        EXPECT_EQ(viewer.shown[0].lines[0], c.firstLine) << c.firstLine;
    }
    // No "not available" message on the way.
    EXPECT_TRUE(run.dialogs.shown.empty());
}

// The standings and the ranking show the team records as stored, not a change in memory that was
// never saved.
TEST(LeagueReportCommands, StandingsAndRankingsShowTheStoredTeams) {
    for (const auto command :
         {shell::MainCommandId::StandingsConference, shell::MainCommandId::StandingsDivision,
          shell::MainCommandId::PowerRankings}) {
        ReportCommandsRun run;
        core::TeamRecord& first = run.program.session.league.Teams[1];
        ASSERT_EQ(first.Active, 1);
        const std::string stored = first.City;
        first.City = "Unsaved";
        shell::ScopedRecordedReportViewer viewer;
        EXPECT_TRUE(run.window.Commands().Run(command));
        ASSERT_EQ(viewer.shown.size(), 1u);
        int storedLines = 0;
        for (const std::string& line : viewer.shown[0].lines) {
            EXPECT_EQ(line.find("Unsaved"), std::string::npos) << line;
            if (line.find(platform::TrimTrailingSpaces(stored)) != std::string::npos) ++storedLines;
        }
        EXPECT_EQ(storedLines, 1) << viewer.shown[0].lines[0];
        EXPECT_EQ(run.program.session.league.Teams[1].City, stored);
    }
}

TEST(LeagueReportCommands, CompareOpensTheLeagueReportsWindowAndKeepsIt) {
    ReportCommandsRun run;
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
    run.window.Commands().Run(shell::MainCommandId::TeamCompare);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(run.window.findChildren<reports::ui::LeagueReportsWindow*>().size(), 1);
}

// The leaders window's boards are kept while it is only hidden by "Exit", and filled afresh
// once the league-folder window has been activated in between, even with no game played.
TEST(LeagueReportCommands, TheLeaderBoardsAreFilledAgainAfterTheLeagueFolderWindow) {
    ReportCommandsRun run;
    std::vector<int> leaders;
    const auto openLeaders = [&] {
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<reports::ui::LeadersWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(w->view.grids[1].hasRows());
            leaders.push_back(w->view.grids[1].rowPlayers[1]);
            w->onExitClicked();
        });
        run.window.Commands().Run(shell::MainCommandId::LeadersButton);
    };
    openLeaders();
    ASSERT_EQ(leaders.size(), 1u);
    // The leader's statistics are gone from memory: the boards still list him until refilled.
    const auto first = static_cast<std::size_t>(leaders[0]);
    core::PlayerRecord& leader = run.program.state.Players.Players.at(first);
    leader.stats(1) = core::StatBlockRecord{};
    openLeaders();
    QTimer::singleShot(0, [] {
        if (auto* w = qobject_cast<shell::LeagueChooserDialog*>(QApplication::activeModalWidget()))
            w->onCancelClicked();
    });
    run.window.Commands().OpenWindow(shell::MainWindowId::LeagueChooser, "Season");
    openLeaders();
    ASSERT_EQ(leaders.size(), 3u);
    EXPECT_EQ(leaders[1], leaders[0]);
    EXPECT_NE(leaders[2], leaders[0]);
}

}  // namespace
