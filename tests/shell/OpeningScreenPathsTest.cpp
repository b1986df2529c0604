// The opening screen's paths offscreen, through the main window as a run meets them: the window
// chosen for the start of a run, opened after the splash.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <string>
#include <vector>

#include "platform/qt/Dialogs.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/OpeningScreenView.h"
#include "shell/ui/Splash.h"
#include "tests/shell/ProgramFixture.h"
#include "tests/support/QtTestApp.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace opening_screen_paths_test {

// The player database chosen for the start of a run opens on a main window whose splash has
// gone, once it has shown for its second.
TEST(OpeningScreenPaths, TheStartOfRunWindowOpensAfterTheSplash) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    dialogs.answers = {platform::qt::Answer::No, platform::qt::Answer::No};
    pelvane::test::ProgramHome home;
    pelvane::test::StartedProgram program(home);
    program.session.program.Settings.SetupData.OpeningScreenChoice = 3;
    shell::SaveSessionSetup(program.session);
    shell::MainWindow window(program.session, program.state);
    ASSERT_TRUE(window.SplashPicture != nullptr);
    std::vector<std::string> opened;
    std::vector<bool> splashShown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
                opened.push_back(d->objectName().toStdString());
                splashShown.push_back(window.SplashPicture->isVisible());
                d->reject();
                d->hide();
            }
    });
    closer.start(20);
    window.FirstShow(program.notes);
    QApplication::processEvents();
    closer.stop();
    EXPECT_EQ(opened, std::vector<std::string>{"HKVIEWDATAPLAYER"});
    EXPECT_EQ(splashShown, std::vector<bool>{false});
    window.ExitProgram();
}

}  // namespace opening_screen_paths_test
