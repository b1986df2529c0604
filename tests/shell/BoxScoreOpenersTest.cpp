// A played game's box score shows the same whichever list it is opened from: the headline
// names both clubs with their goals, from the stored game.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <functional>
#include <string>

#include "platform/Text.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/GridView.h"
#include "reports/ui/ReportViewerWindow.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/OpeningScreenView.h"
#include "tests/reports/BoxFixture.h"
#include "tests/shell/ProgramFixture.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/QtTestApp.h"

namespace {

// The headline of the box score the viewer shows while `open` runs; the viewer is closed at once.
QString shownHeadline(const std::function<void()>& open) {
    QString headline = QStringLiteral("(no viewer)");
    QTimer::singleShot(0, [&] {
        if (auto* viewer = qobject_cast<reports::ReportViewerWindow*>(QApplication::activeModalWidget())) {
            headline = viewer->HeadlineLabel->text();
            viewer->onExitPrintClicked();
        }
    });
    open();
    return headline;
}

TEST(BoxScoreOpeners, TheMainWindowsRecentGamesShowTheStoredGamesClubs) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    pelvane::test::FixtureOptions options;
    options.markupNames = true;
    options.playedGames = 1;
    pelvane::test::ProgramHome home(options);
    pelvane::test::StartedProgram program(home);
    core::Session& session = program.session;
    session.program.Settings.SetupData.BoxScoreOutput = 0;  // the viewer
    const std::string boxName = platform::TrimSpaces(session.league.PlayedGames.at(0).BoxFile);
    reports::test::BoxFileContents box;
    box.teams = {1, 2};
    box.goals = {2, 3};
    box.lines = {"Final", "", "Visitors", "Home"};
    reports::test::writeBoxFile(session.league.LeagueFolder / boxName, box);

    shell::MainWindow window(session, program.state);
    window.FirstShow(program.notes);
    shell::OpeningScreenView& view = *window.OpeningScreen();
    ASSERT_EQ(platform::TrimSpaces(view.RecentGamesGrid->grid().text(1, 0)), boxName);
    const QString expected = QString::fromUtf8(pelvane::test::markup::kCityUtf8) + " 2 " +
                             QString::fromStdString(platform::TrimSpaces(session.league.Teams[2].City)) +
                             " 3";
    EXPECT_EQ(shownHeadline([&] { view.onRecentGamesGridClicked(1); }).toStdString(), expected.toStdString());
    window.ExitProgram();
}

}  // namespace
