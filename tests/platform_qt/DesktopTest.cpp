#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempFolder.h"

using namespace platform::qt;

TEST(Desktop, OpensFilesAndPagesThroughTheDesktop) {
    pelvane::test::qtTestApp();
    ScopedScriptedDialogs dialogs;
    ScopedRecordedUrls urls;

    EXPECT_TRUE(openFile(nullptr, "/tmp/league/Report.html"));
    EXPECT_TRUE(openWebPage(nullptr, "  www.example.org/news  "));
    EXPECT_TRUE(openWebPage(nullptr, "https://example.org/a b"));
    urls.answer = false;
    EXPECT_FALSE(openWebPage(nullptr, "example.org"));  // the desktop's refusal comes back

    ASSERT_EQ(urls.opened.size(), 4u);
    EXPECT_TRUE(urls.opened[0].isLocalFile());
    EXPECT_EQ(urls.opened[0].toLocalFile(), "/tmp/league/Report.html");
    EXPECT_EQ(urls.opened[1].scheme(), "http");
    EXPECT_EQ(urls.opened[1].host(), "www.example.org");
    EXPECT_EQ(urls.opened[2].path(), "/a b");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(Desktop, AnEmptyAddressSaysItIsNotSet) {
    pelvane::test::qtTestApp();
    ScopedScriptedDialogs dialogs;
    ScopedRecordedUrls urls;

    EXPECT_FALSE(openWebPage(nullptr, "   "));
    EXPECT_FALSE(openWebPage(nullptr, "", "The league web address"));
    EXPECT_FALSE(openFile(nullptr, {}));

    EXPECT_TRUE(urls.opened.empty());
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[0].text, "The web address is not set.");
    EXPECT_EQ(dialogs.shown[1].text, "The league web address is not set.");
    EXPECT_EQ(dialogs.shown[2].text, "The file is not set.");
}

TEST(Desktop, WaitCursorLastsForItsScope) {
    pelvane::test::qtTestApp();
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        WaitCursor outer;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        { WaitCursor inner; }
        EXPECT_NE(QApplication::overrideCursor(), nullptr);  // nested guards unwind in turn
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Desktop, RunModalActivatesTheParentAfterTheChildCloses) {
    pelvane::test::qtTestApp();
    QWidget parent;
    QDialog child(&parent);
    std::vector<std::string> events;
    QTimer::singleShot(0, &child, [&] {
        events.push_back(child.isVisible() ? "child shown" : "child hidden");
        child.accept();
    });
    const int result =
        runModal(child, [&] { events.push_back(child.isVisible() ? "activate, child open" : "activate"); });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(events, (std::vector<std::string>{"child shown", "activate"}));

    QTimer::singleShot(0, &child, [&] { child.reject(); });
    EXPECT_EQ(runModal(child, nullptr), QDialog::Rejected);  // no activation routine: fine
}

// The desktop's opener starts and then fails (no program for the file, a browser that will not
// run): the failure comes back, so the caller can show the file another way. Driven with stand-in
// openers on the search path.
TEST(Desktop, AnOpenerThatFailsAfterStartingIsAFailure) {
    pelvane::test::qtTestApp();
    ScopedScriptedDialogs dialogs;
    pelvane::test::TempFolder tmp;
    const std::string oldPath = qEnvironmentVariable("PATH").toStdString();
    // The desktop's own opener, here a script of the test's, instead of the tests' refusal; the
    // refusal is back at the end of the scope.
    ScopedRecordedUrls keptRefusal;
    setUrlOpener(nullptr);
    struct Case {
        const char* script;
        bool shown;
    };
    const Case cases[] = {{"exit 0", true}, {"exit 3", false}, {"exit 4", false}, {"kill -9 $$", false}};
    const auto file = tmp.path() / "\xC3\x85ldervoss.txt";
    std::ofstream(file) << "report";
    for (const Case& c : cases) {
        const auto bin = tmp.path() / "bin";
        std::filesystem::create_directories(bin);
        {
            std::ofstream script(bin / "xdg-open");
            script << "#!/bin/sh\n"
                   << "[ -f \"$1\" ] || exit 2\n"  // the file must arrive by its own name
                   << c.script << "\n";
        }
        std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
        qputenv("PATH", QByteArray::fromStdString(bin.string() + ":" + oldPath));
        EXPECT_EQ(openFile(nullptr, file), c.shown) << c.script;
    }
    qputenv("PATH", QByteArray::fromStdString(oldPath));
    EXPECT_TRUE(dialogs.shown.empty());
}

// A test that opens a file or page starts no program of the machine it runs on: the open is
// refused, as on a desktop without a program for it.
TEST(Desktop, UnderTestNoProgramOfTheDesktopIsStarted) {
    pelvane::test::qtTestApp();
    pelvane::test::TempFolder tmp;
    const std::string oldPath = qEnvironmentVariable("PATH").toStdString();
    const auto bin = tmp.path() / "bin";
    std::filesystem::create_directories(bin);
    const auto started = tmp.path() / "started";
    {
        std::ofstream script(bin / "xdg-open");
        script << "#!/bin/sh\ntouch \"" << started.string() << "\"\n";
    }
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    qputenv("PATH", QByteArray::fromStdString(bin.string() + ":" + oldPath));
    const auto file = tmp.path() / "Report.txt";
    std::ofstream(file) << "report";
    EXPECT_FALSE(openFile(nullptr, file));
    EXPECT_FALSE(openWebPage(nullptr, "example.org"));
    qputenv("PATH", QByteArray::fromStdString(oldPath));
    EXPECT_FALSE(std::filesystem::exists(started));
}
