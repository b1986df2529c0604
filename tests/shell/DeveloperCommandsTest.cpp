// The main window's hidden developer commands on a fixture league: Alt+L writes and routes the
// calibration report and Alt+T opens the tools window, both only where the developer folder exists.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "platform/qt/Dialogs.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ReportOutput.h"
#include "tests/shell/MainWindowRun.h"
#include "tests/shell/ProgramFixture.h"
#include "tests/support/QtTestApp.h"
#include "tools/ui/DeveloperToolsWindow.h"

namespace {

using pelvane::test::MainWindowRun;

TEST(DeveloperCommands, CalibrationReportAndToolsWindowOnlyWithTheDeveloperFolder) {
    MainWindowRun run;
    int toolWindows = 0;
    auto closeTools = [&] {
        if (auto* w = qobject_cast<tools::ui::DeveloperToolsWindow*>(QApplication::activeModalWidget())) {
            ++toolWindows;
            w->ExitCommand->click();
        }
    };
    const std::filesystem::path report = run.program.session.league.LeagueFolder / "PVN.txt";
    std::filesystem::remove(report);
    {
        shell::ScopedRecordedReportViewer viewer;
        QTimer::singleShot(0, closeTools);
        run.window.calibrationReportButton->click();
        run.window.ZorinsToolsCommand->click();
        QApplication::processEvents();
        EXPECT_TRUE(viewer.shown.empty());
        EXPECT_FALSE(std::filesystem::exists(report));
        EXPECT_EQ(toolWindows, 0);
        EXPECT_TRUE(run.dialogs.shown.empty());
    }
    std::filesystem::create_directories(run.home.paths.DataRoot / "VbVantrel");
    shell::ScopedRecordedReportViewer viewer;
    run.window.calibrationReportButton->click();
    ASSERT_EQ(viewer.shown.size(), 1u);
    EXPECT_EQ(viewer.shown[0].kind, "DATABASE");
    ASSERT_GT(viewer.shown[0].lines.size(), 3u);
    EXPECT_EQ(viewer.shown[0].lines[0], " ");
    QTimer::singleShot(0, closeTools);
    run.window.ZorinsToolsCommand->click();
    EXPECT_EQ(toolWindows, 1);
}

}  // namespace
