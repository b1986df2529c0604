// Dialogs open centred over their owners and in the same place every time they are shown, the
// first showing included, also under a window manager that frames them with a title bar.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QStandardPaths>
#include <QStringList>
#include <QWindow>
#include <iostream>

#include "platform/qt/WindowPlacement.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempFolder.h"

using platform::qt::CentredOver;

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace window_placement_test {

namespace {

constexpr const char* kShowerVariable = "PELVANE_TEST_PLACEMENT_SHOWER";

void waitFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Waits until the window is off the screen once hidden (its unmapping has reached the display).
void waitUntilUnmapped(const QWidget& window) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000 && window.windowHandle() && window.windowHandle()->isExposed())
        waitFor(10);
}

// Waits until the window manager has framed the window and left it in place (a wait for the
// manager, not a timing assertion).
void waitUntilFramedAndStill(const QWidget& window) {
    QElapsedTimer clock;
    clock.start();
    QRect last;
    int stillFor = 0;
    while (clock.elapsed() < 10000 && stillFor < 300) {
        waitFor(50);
        const bool framed = window.geometry().top() > window.frameGeometry().top();
        stillFor = framed && window.geometry() == last ? stillFor + 50 : 0;
        last = window.geometry();
    }
}

QString at(const QRect& r) { return QStringLiteral("%1,%2").arg(r.left()).arg(r.top()); }

}  // namespace

TEST(CentredOver, CentresOverTheOwnerAndKeepsTheFrameOnScreen) {
    const QRect screen(0, 0, 1366, 768);
    const QMargins frame(1, 20, 1, 1);
    const struct {
        QRect owner;
        QSize size;
        QPoint topLeft;
    } cases[] = {
        {{0, 20, 1366, 748}, {600, 400}, {383, 194}},    // centred over the owner
        {{900, 20, 400, 300}, {600, 400}, {765, 20}},    // the right edge and the top hold it
        {{100, 500, 300, 260}, {300, 400}, {100, 367}},  // the bottom holds it, the frame on screen
        {{0, 20, 1366, 748}, {2000, 1000}, {1, 20}},     // larger than the screen: its corner shows
    };
    for (const auto& c : cases) {
        const QRect placed = CentredOver(c.owner, c.size, frame, screen);
        EXPECT_EQ(placed.topLeft(), c.topLeft) << at(c.owner).toStdString();
        EXPECT_EQ(placed.size(), c.size);
    }
}

TEST(DialogPlacement, ADialogOpensOverItsOwnerEachTimeUnlessCodeMovedIt) {
    pelvane::test::qtTestApp();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QMainWindow owner;
    owner.resize(area.width() / 2, area.height() / 2);
    owner.move(area.topLeft() + QPoint(10, 10));
    owner.show();
    QDialog dialog(&owner);
    dialog.resize(owner.width() / 2, owner.height() / 2);
    for (const QPoint ownerAt : {QPoint(10, 10), QPoint(60, 40)}) {
        owner.move(area.topLeft() + ownerAt);
        dialog.show();
        waitFor(20);
        EXPECT_EQ(dialog.geometry().center(), owner.geometry().center());
        dialog.hide();
    }
    dialog.show();
    dialog.move(dialog.pos() + QPoint(25, 15));
    const QPoint moved = dialog.pos();
    dialog.hide();
    dialog.show();
    EXPECT_EQ(dialog.pos(), moved);
}

// Runs only as the program the test below starts on its own display: shows a dialog three times
// over a framed window and says where its client area stood each time, and where it should.
TEST(DialogPlacementShower, ShowsADialogThreeTimesAndSaysWhereItStood) {
    if (qEnvironmentVariableIsEmpty(kShowerVariable))
        GTEST_SKIP() << "runs only as the program of DialogPlacementUnderAWindowManager";
    pelvane::test::qtTestApp();
    QMainWindow owner;
    owner.resize(1000, 600);
    owner.show();
    waitUntilFramedAndStill(owner);
    QDialog dialog(&owner);
    dialog.resize(500, 300);
    for (int showing = 0; showing < 3; ++showing) {
        dialog.show();
        waitUntilFramedAndStill(dialog);
        std::cout << "stood " << at(dialog.geometry()).toStdString() << std::endl;
        dialog.hide();
        waitUntilUnmapped(dialog);
    }
    QRect centred(QPoint(0, 0), dialog.size());
    centred.moveCenter(owner.geometry().center());
    std::cout << "centred " << at(centred).toStdString() << std::endl;
}

TEST(DialogPlacementUnderAWindowManager, TheFirstShowingStandsWhereEveryReopeningStands) {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    const QString manager = QStandardPaths::findExecutable("openbox");
    if (xvfb.isEmpty() || manager.isEmpty())
        GTEST_SKIP() << "needs Xvfb and openbox (scripts/install-deps.sh)";
    pelvane::test::qtTestApp();
    // The server picks a free display and writes its number on its output.
    QProcess server;
    server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1366x768x24", "-nolisten", "tcp"});
    QByteArray number;
    while (server.state() != QProcess::NotRunning && !number.contains('\n')) {
        server.waitForReadyRead(1000);
        number += server.readAllStandardOutput();
    }
    ASSERT_TRUE(number.contains('\n')) << "Xvfb did not start";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", ":" + QString::fromLatin1(number.trimmed()));
    env.insert("QT_QPA_PLATFORM", "xcb");
    // The manager touches a file once it frames windows; the dialogs are shown only then.
    pelvane::test::TempFolder folder;
    const QString ready = QString::fromStdString((folder.path() / "managing").string());
    QProcess framing;
    framing.setProcessEnvironment(env);
    framing.start(manager, {"--sm-disable", "--startup", "touch " + ready});
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(ready) && framing.state() != QProcess::NotRunning && clock.elapsed() < 30000)
        framing.waitForFinished(100);
    ASSERT_TRUE(QFileInfo::exists(ready)) << "openbox did not start";

    env.insert(kShowerVariable, "1");
    QProcess shower;
    shower.setProcessEnvironment(env);
    shower.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=DialogPlacementShower.ShowsADialogThreeTimesAndSaysWhereItStood"});
    shower.waitForFinished(120000);
    const QStringList said = QString::fromLocal8Bit(shower.readAllStandardOutput()).split('\n');
    framing.kill();
    server.kill();
    framing.waitForFinished();
    server.waitForFinished();

    QStringList stood;
    QString centred;
    for (const QString& line : said) {
        if (line.startsWith("stood ")) stood << line.mid(6);
        if (line.startsWith("centred ")) centred = line.mid(8);
    }
    ASSERT_EQ(stood.size(), 3) << said.join('\n').toStdString();
    EXPECT_EQ(stood[0], centred) << "first showing";
    EXPECT_EQ(stood[1], centred) << "second showing";
    EXPECT_EQ(stood[2], centred) << "third showing";
}

}  // namespace window_placement_test
