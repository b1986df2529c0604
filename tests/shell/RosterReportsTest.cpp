// The roster window's services: a box score opened from its list of a club's games comes up in
// the report viewer with arrows that step through that list, and the list learns where they
// stopped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/league/DataFolders.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/LabelCanvas.h"
#include "reports/ReportFile.h"
#include "reports/ui/ReportViewerWindow.h"
#include "shell/StartUp.h"
#include "shell/ui/RosterReports.h"
#include "tests/reports/BoxFixture.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(RosterReports, BoxScoreFromTheGameListStepsThroughTheClubsGames) {
    pelvane::test::qtTestApp();
    pelvane::test::TempFolder tmp;
    platform::qt::ScopedScriptedDialogs dialogs;
    core::Session session;
    pelvane::test::WriteFixtureLeague(tmp.path(), 3, 20, {.gamesPerPair = 0});
    core::LoadLeague(session.league, tmp.path(), pelvane::test::FixtureEraTable());
    auto& setup = session.program.Settings.SetupData;
    setup.BoxScoreOutput = 0;  // the viewer
    setup.TipEditionShown = core::EditionYear;
    session.league.PlayedGames.clear();
    for (int n = 1; n <= 3; ++n) {
        core::GameRecord g;
        g.VisitorTeam = static_cast<std::int16_t>(n == 2 ? 2 : 1);
        g.HomeTeam = static_cast<std::int16_t>(n == 2 ? 3 : 2);
        g.BoxFile = "BOX" + std::to_string(n) + ".BOX";
        session.league.PlayedGames.push_back(g);
        reports::test::BoxFileContents box;
        box.teams = {g.VisitorTeam, g.HomeTeam};
        box.lines = {"Final score, game " + std::to_string(n), "", "Visitors", "Home", "  TOTAL  4  5"};
        reports::test::writeBoxFile(tmp.path() / g.BoxFile, box);
    }
    shell::MainMenuState state;
    const team::ui::RosterReportHooks hooks = shell::RosterReportHooksFor(session, state);
    // Club 1's list: games 1 and 3 (game 2 is between the other two clubs).
    team::ui::RosterGameList list{{1, 3}, 0, 1};

    bool arrowsShown = false;
    std::string shownFirst, shownAfterStep;
    QTimer::singleShot(0, [&] {
        auto* viewer = qobject_cast<reports::ReportViewerWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(viewer, nullptr);
        auto title = [viewer] {
            const auto& items = viewer->BoxPicture->items();
            return items.empty() ? std::string() : items.front().text;
        };
        arrowsShown = viewer->ArrowCommand[1]->isVisibleTo(viewer);
        shownFirst = title();
        viewer->onArrowClicked(1);
        shownAfterStep = title();
        viewer->onArrowClicked(1);  // past the end: a beep, the game stays
        viewer->onExitPrintClicked();
    });
    hooks.ShowBoxScore(nullptr, "BOX1.BOX", list);
    EXPECT_TRUE(arrowsShown);
    EXPECT_EQ(shownFirst, "Final score, game 1");
    EXPECT_EQ(shownAfterStep, "Final score, game 3");
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(list.selectedRow, 1);
    EXPECT_EQ(reports::ReadReportFile(tmp.path()).front(), "Final score, game 3");
}

}  // namespace
