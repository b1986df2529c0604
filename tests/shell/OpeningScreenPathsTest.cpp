// The opening screen's paths offscreen, through the main window as a run meets them: the window
// chosen for the start of a run, opened after the splash.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMouseEvent>
#include <QTimer>
#include <string>
#include <vector>

#include "platform/qt/Dialogs.h"
#include "platform/qt/LabelCanvas.h"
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

// A click on the leader panel off its lines paints the screen again: a panel chosen meanwhile
// shows; a click on one of its lines is that line's and paints nothing.
TEST(OpeningScreenPaths, AClickOnTheLeaderPanelOffItsLinesPaintsItAgain) {
    pelvane::test::qtTestApp();
    platform::qt::ScopedScriptedDialogs dialogs;
    dialogs.answers = {platform::qt::Answer::No, platform::qt::Answer::No};
    pelvane::test::ProgramHome home;
    pelvane::test::StartedProgram program(home);
    shell::MainWindow window(program.session, program.state);
    window.FirstShow(program.notes);
    shell::OpeningScreenView& view = *window.OpeningScreen();
    ASSERT_EQ(view.LeaderPictureList->currentIndex(), 0);
    QPoint off(-1, -1), on(-1, -1);
    for (int y = 0; y < view.Llab->height() && (off.x() < 0 || on.x() < 0); y += 4)
        for (int x = 0; x < view.Llab->width(); x += 4) {
            const QPoint p(x, y);
            // Only where the lines' canvas is uppermost: not under the chooser or a photo.
            if (window.LeaderPicture->childAt(view.Llab->mapToParent(p)) != view.Llab) continue;
            const int i = view.Llab->itemAt(p);
            if (i < 0 && off.x() < 0) off = p;
            // A line that opens nothing: a heading.
            if (i >= 0 && on.x() < 0) {
                const int id = view.panel().Items[static_cast<std::size_t>(i)].id;
                if (id >= 0 && static_cast<std::size_t>(id) < view.panel().Links.size() &&
                    view.panel().Links[static_cast<std::size_t>(id)].kind == shell::LinkKind::None)
                    on = p;
            }
        }
    ASSERT_GE(off.x(), 0);
    ASSERT_GE(on.x(), 0);
    program.session.program.Settings.SetupData.LeaderPictureChoice = 1;  // "Scoring"
    const auto click = [&](const QPoint& p) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(p), view.Llab->mapToGlobal(QPointF(p)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view.Llab, &release);
    };
    click(on);
    EXPECT_EQ(view.LeaderPictureList->currentIndex(), 0);
    click(off);
    EXPECT_EQ(view.LeaderPictureList->currentIndex(), 1);
    EXPECT_EQ(view.LeaderPictureList->currentText(), "Scoring");
    window.ExitProgram();
}

}  // namespace opening_screen_paths_test
