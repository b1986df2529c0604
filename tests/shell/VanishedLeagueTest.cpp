// The active league's folder removed while a window of the program is open (another program, a
// disk taken away): coming back to the main window says so once, and puts nothing where the
// league was.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "core/league/DataFolders.h"
#include "core/league/LeagueSwitch.h"
#include "platform/qt/Dialogs.h"
#include "season/ui/AutoplayWindow.h"
#include "shell/ui/MainWindow.h"
#include "tests/shell/ProgramFixture.h"
#include "tests/support/QtTestApp.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> shownFrom(const platform::qt::ScriptedDialogs& dialogs, std::size_t from) {
    std::vector<std::string> shown;
    for (std::size_t i = from; i < dialogs.shown.size(); ++i)
        shown.push_back(dialogs.shown[i].text.toStdString());
    return shown;
}

// The first start of a new home: the program installs its sample league and opens it.
TEST(VanishedLeagueFolder, TheMainWindowSaysOnceThatTheLeagueIsGoneAndMakesNothingInItsPlace) {
    pelvane::test::QtTestAppMember app;
    platform::qt::ScopedScriptedDialogs dialogs;
    dialogs.answers = {platform::qt::Answer::No};
    pelvane::test::TempFolder home;
    const core::ProgramPaths paths = core::ResolveProgramPaths(home.path().string(), nullptr, nullptr);
    core::Session session;
    shell::MainMenuState state;
    std::vector<std::string> notes;
    shell::StartProgramSession(session, state, paths, PELVANE_INSTALL_DIR, notes);
    shell::MarkSeasonInstallShown(session);
    shell::MainWindow window(session, state, nullptr, nullptr);
    window.FirstShow(notes);
    const fs::path folder = session.league.LeagueFolder;
    ASSERT_TRUE(fs::exists(folder / "HKTEAMS")) << folder;
    const std::size_t before = dialogs.shown.size();

    // "Scheduled League Game": the folder goes while the autoplay window is open, and the user
    // leaves it by Exit.
    bool exited = false;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* w = qobject_cast<season::ui::AutoplayWindow*>(QApplication::activeModalWidget())) {
            closer.stop();
            fs::remove_all(folder);
            w->exitButton->click();
            exited = true;
        }
    });
    closer.start();
    window.MenuItems.at(shell::MainCommandId::ScheduledLeagueGame)->trigger();
    ASSERT_TRUE(exited);
    // And comes back to the main window again when the next window closes.
    window.onActivated();
    const std::vector<std::string> shown = shownFrom(dialogs, before);
    ASSERT_EQ(shown.size(), 2u) << ::testing::PrintToString(shown);
    EXPECT_NE(shown[0].find("Sked.skd"), std::string::npos) << shown[0];
    EXPECT_NE(shown[1].find(folder.string()), std::string::npos) << shown[1];
    EXPECT_NE(shown[1].find("not available"), std::string::npos) << shown[1];
    EXPECT_FALSE(fs::exists(folder)) << "nothing is made where the league was";
}

}  // namespace
