// The main window's hidden developer commands on a fixture league: Alt+L writes and routes the
// calibration report and Alt+T opens the tools window, both only where the developer folder exists.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "gamescreen/ui/DisplayTemplateEditorWindow.h"
#include "platform/Numbers.h"
#include "platform/qt/Dialogs.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ReportOutput.h"
#include "tests/shell/MainWindowRun.h"
#include "tests/shell/ProgramFixture.h"
#include "tests/support/QtTestApp.h"
#include "tools/ui/DeveloperToolsWindow.h"

namespace {

using pelvane::test::MainWindowRun;

// The folder check is tested both ways in one run: both commands are clicked first without the
// folder, then again once it exists.
TEST(DeveloperCommands, CalibrationReportAndToolsWindowOnlyWithTheDeveloperFolder) {
    MainWindowRun run;
    int toolWindows = 0;
    // Runs from a zero timer inside the tools window's own modal loop. Its click on Exit ends that
    // loop so the opening click can return; with no tools window active it does nothing and counts
    // nothing.
    auto closeTools = [&] {
        if (auto* w = qobject_cast<tools::ui::DeveloperToolsWindow*>(QApplication::activeModalWidget())) {
            ++toolWindows;
            w->ExitCommand->click();
        }
    };
    const std::filesystem::path report = run.program.session.league.LeagueFolder / "PVN.txt";
    // A report left from earlier would defeat the check below that none was written; removing a
    // missing file is no error.
    std::filesystem::remove(report);
    {
        shell::ScopedRecordedReportViewer viewer;
        QTimer::singleShot(0, closeTools);
        run.window.calibrationReportButton->click();
        run.window.ZorinsToolsCommand->click();
        // With no modal loop started, the queued closeTools has not run yet. It must run here, or
        // the count of 0 would prove nothing and the timer would fire later.
        QApplication::processEvents();
        EXPECT_TRUE(viewer.shown.empty());
        EXPECT_FALSE(std::filesystem::exists(report));
        EXPECT_EQ(toolWindows, 0);
        EXPECT_TRUE(run.dialogs.shown.empty());
    }
    // The main window already exists, so finding the folder only while building it would not be
    // enough.
    std::filesystem::create_directories(run.home.paths.DataRoot / "VbVantrel");
    // An era edit left unsaved in memory: the report reads the era table as saved.
    core::EraRecord& era = run.program.session.program.Era.forYear(run.program.session.league.LeagueYear());
    const double savedGoals = era.ProGoalsPerGame;
    // The shift of 5 keeps the two values apart in the report: with 3.10 saved, memory holds 8.10
    // and the line must still begin with 3.10.
    era.ProGoalsPerGame = savedGoals + 5;
    shell::ScopedRecordedReportViewer viewer;
    run.window.calibrationReportButton->click();
    ASSERT_EQ(viewer.shown.size(), 1u);
    EXPECT_EQ(viewer.shown[0].kind, "DATABASE");
    const std::vector<std::string>& lines = viewer.shown[0].lines;
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[0], " ");
    const std::string goals = "      Goals/G " + platform::FormatNumber(savedGoals, "0.00") + " ";
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.rfind(goals, 0) == 0; }),
              lines.end());
    // The reference was taken before the click, so this also needs the table to be refilled in
    // place: the unsaved edit is gone from memory.
    EXPECT_EQ(era.ProGoalsPerGame, savedGoals);
    QTimer::singleShot(0, closeTools);
    run.window.ZorinsToolsCommand->click();
    EXPECT_EQ(toolWindows, 1);
}

}  // namespace

// The display test area is one window for the run: "Exit" only hides it, so a reopening finds
// the markers where they were left, with the lists back on their opening choices.
TEST(DeveloperCommands, DisplayTestAreaKeepsItsMarkersBetweenOpenings) {
    MainWindowRun run;
    std::filesystem::create_directories(run.home.paths.DataRoot / "VbVantrel");
    std::vector<gamescreen::TemplateDraft> seen;
    std::vector<std::string> choices;
    int areas = 0;
    auto inArea = [&](bool showSaved) {
        auto* area =
            qobject_cast<gamescreen::ui::DisplayTemplateEditorWindow*>(QApplication::activeModalWidget());
        if (area == nullptr) return;
        ++areas;
        // Read before any saved display is picked, so these are the choices the area opened with.
        choices.push_back(area->PlayboxList->currentItem()->text().toStdString() + " " +
                          area->IceStatusList->currentItem()->text().toStdString() + " " +
                          area->PuckGuyList->currentItem()->text().toStdString());
        if (showSaved && area->SavedDisplayList->count() > 0) {
            // The last saved display moves the markers to its places and its choices.
            area->SavedDisplayList->setCurrentRow(area->SavedDisplayList->count() - 1);
        }
        // Taken after the pick, so the first draft holds the moved markers and the second holds
        // whatever the reopening found.
        seen.push_back(area->draft());
        area->findChild<QPushButton*>("Command1")->click();
    };
    auto inTools = [&] {
        auto* tools = qobject_cast<tools::ui::DeveloperToolsWindow*>(QApplication::activeModalWidget());
        if (tools == nullptr) return;
        // Each timer is queued just before its click, because the click blocks until the area
        // closes.
        QTimer::singleShot(0, [&] { inArea(true); });
        tools->DisplayTestAreaCommand->click();
        QTimer::singleShot(0, [&] { inArea(false); });
        tools->DisplayTestAreaCommand->click();
        tools->ExitCommand->click();
    };
    QTimer::singleShot(0, inTools);
    run.window.ZorinsToolsCommand->click();
    // Guards the indexing of element 1 in both lists below.
    ASSERT_EQ(areas, 2);
    ASSERT_GT(run.program.session.program.Settings.Templates.DisplayTemplateCount, 0);
    EXPECT_EQ(choices[1], "OFFENSE 5-5 2-C");
    const core::DisplayTemplateRecord& last = run.program.session.program.Settings.Templates.at(
        run.program.session.program.Settings.Templates.DisplayTemplateCount);
    EXPECT_DOUBLE_EQ(seen[1].Left[0], last.FirstGroupX[0] * gamescreen::kEditorIceWidth);
    // Marker 9 is entry 4 of the second group, after five of the first (5 + 4); stored places are
    // scaled by the ice size.
    EXPECT_DOUBLE_EQ(seen[1].Top[9], last.SecondGroupY[4] * gamescreen::kEditorIceHeight);
    EXPECT_EQ(seen[1].Left, seen[0].Left);
    EXPECT_EQ(seen[1].Top, seen[0].Top);
}
