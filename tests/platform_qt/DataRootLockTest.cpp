// One program per data root: a second program is told the data folder is in use and ends
// having written nothing; the lock of a killed program is taken over.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "platform/RecordFile.h"
#include "platform/qt/DataRootLock.h"
#include "platform/qt/Dialogs.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using platform::qt::DataRootLock;

namespace {

constexpr const char* kHolderRootVariable = "PELVANE_TEST_LOCK_HOLDER_ROOT";

// Every file under a folder with its bytes.
std::map<std::string, platform::Bytes> tree(const fs::path& folder) {
    std::map<std::string, platform::Bytes> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path().string()] = platform::readWholeFile(entry.path());
    return files;
}

// The first program, in a process of its own: this test binary running only the holder below.
class OtherProgram {
public:
    explicit OtherProgram(const fs::path& root) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kHolderRootVariable, QString::fromStdString(root.string()));
        process_.setProcessEnvironment(env);
        process_.start(QCoreApplication::applicationFilePath(),
                       {"--gtest_filter=DataRootLockHolder.HoldsTheDataRootUntilItsInputEnds"});
        // Waits for the holder to report its lock (a start-up wait, not a timing assertion).
        QByteArray said;
        while (process_.state() != QProcess::NotRunning && !said.contains("held\n")) {
            process_.waitForReadyRead(1000);
            said += process_.readAllStandardOutput();
        }
    }
    bool running() const { return process_.state() == QProcess::Running; }
    void kill() {
        process_.kill();
        process_.waitForFinished(-1);
    }
    ~OtherProgram() {
        if (running()) kill();
    }

private:
    QProcess process_;
};

}  // namespace

// Runs only as the other program of the tests below (its variable names the data root).
TEST(DataRootLockHolder, HoldsTheDataRootUntilItsInputEnds) {
    const QString root = qEnvironmentVariable(kHolderRootVariable);
    if (root.isEmpty()) GTEST_SKIP() << "runs only as the other program of DataRootLock tests";
    DataRootLock lock(root.toStdString());
    ASSERT_EQ(lock.acquire(), DataRootLock::Outcome::Held);
    std::cout << "held" << std::endl;
    for (int c = std::getchar(); c != EOF; c = std::getchar()) {
    }
}

TEST(DataRootLock, ASecondProgramIsToldTheFolderIsInUseAndWritesNothing) {
    pelvane::test::qtTestApp();
    pelvane::test::TempFolder root;
    platform::writeFileAtomic(root.path() / "Hockey-Status", std::string("\"Open\"\r\n"));
    OtherProgram first(root.path());
    ASSERT_TRUE(first.running());
    const auto before = tree(root.path());

    platform::qt::ScopedScriptedDialogs dialogs;
    DataRootLock second(root.path());
    std::vector<QString> notes;
    EXPECT_FALSE(platform::qt::TakeDataRoot(second, notes));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.contains("in use by another Pelvane Hockey program"));
    EXPECT_TRUE(dialogs.shown[0].text.contains(QString::fromStdString(root.path().string())));
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(tree(root.path()), before);

    // Killed, the other program leaves its lock file behind: the next program takes it over.
    first.kill();
    DataRootLock next(root.path());
    EXPECT_TRUE(platform::qt::TakeDataRoot(next, notes));
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST(DataRootLock, OneProgramHoldsTheRootUntilItEnds) {
    pelvane::test::TempFolder home;
    const fs::path root = home.path() / "new root";  // made by the first program
    auto first = std::make_unique<DataRootLock>(root);
    EXPECT_EQ(first->acquire(), DataRootLock::Outcome::Held);
    EXPECT_EQ(first->acquire(), DataRootLock::Outcome::Held);  // asking again changes nothing
    DataRootLock second(root);
    EXPECT_EQ(second.acquire(), DataRootLock::Outcome::InUse);
    first.reset();  // the orderly exit releases it
    EXPECT_EQ(second.acquire(), DataRootLock::Outcome::Held);
}
