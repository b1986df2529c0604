// The tests' temporary folders: each fresh, gone with its owner, and a test program that loses
// one (a fixture never destroyed, a forked child's folder nobody removed) fails at its end and
// leaves none behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace temp_folder_test {
namespace {

namespace fs = std::filesystem;
using pelvane::test::LeftTempFolders;
using pelvane::test::TempFolder;

constexpr const char* kChildVariable = "PELVANE_TEST_FOLDER_CHILD";

bool listed(const std::vector<std::string>& left, const fs::path& folder) {
    for (const std::string& line : left)
        if (line.rfind(folder.string() + ":", 0) == 0) return true;
    return false;
}

TEST(TempFolder, IsFreshAndEmptyAndGoesWithItsOwner) {
    fs::path kept;
    {
        TempFolder one;
        TempFolder two;
        EXPECT_NE(one.path(), two.path());
        EXPECT_TRUE(fs::is_directory(one.path()));
        EXPECT_TRUE(fs::is_empty(one.path()));
        EXPECT_EQ(one.path().parent_path(), fs::temp_directory_path());
        std::ofstream(one.path() / "Åldervoss, Nørd.txt") << "x";
        EXPECT_TRUE(listed(LeftTempFolders(), one.path()));
        kept = one.path();
    }
    EXPECT_FALSE(fs::exists(kept));
    EXPECT_FALSE(listed(LeftTempFolders(), kept));
}

// A forked child that loses its folder leaves the check to its parent, whose tests' folders it
// would otherwise take for lost; the folder is the run's, so the parent's end-of-program check sees
// it, and the parent's next folder is a fresh one though the child counted on from it.
TEST(TempFolder, AForkedChildsLostFolderIsOneOfTheRunsAndTakesNoNameOfTheParents) {
    const std::vector<std::string> before = LeftTempFolders();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alignas(TempFolder) static unsigned char held[sizeof(TempFolder)];
        auto* lost = new (held) TempFolder;
        std::ofstream(lost->path() / "lost") << "x";
        std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::vector<std::string> after = LeftTempFolders();
    ASSERT_EQ(after.size(), before.size() + 1);
    fs::path lost;
    for (const std::string& line : after)
        if (std::find(before.begin(), before.end(), line) == before.end())
            lost = line.substr(0, line.find(':'));
    EXPECT_TRUE(fs::exists(lost / "lost"));
    {
        TempFolder next;
        EXPECT_NE(next.path(), lost);
        EXPECT_TRUE(fs::is_empty(next.path()));
    }
    fs::remove_all(lost);
    EXPECT_EQ(LeftTempFolders(), before);
}

// Runs only as the child program of the test below, which names what it holds.
TEST(TempFolderChild, HoldsAFolderAsItsVariableSays) {
    const char* how = std::getenv(kChildVariable);
    if (how == nullptr) GTEST_SKIP() << "runs only as the child program of TempFolderGuard";
    const TempFolder* folder = nullptr;
    if (std::string(how) == "static") {
        static TempFolder heldToTheEnd;
        folder = &heldToTheEnd;
    } else {
        alignas(TempFolder) static unsigned char held[sizeof(TempFolder)];
        folder = new (held) TempFolder;  // never destroyed
    }
    std::cout << "folder=" << folder->path().string() << std::endl;
}

struct ChildRun {
    int status = -1;
    std::string output;
    fs::path folder;
};

// This test program run again with only the child test above: as a run of its own, or as a
// process this run starts.
ChildRun runChild(const std::string& how, const fs::path& outputFile, bool ofThisRun = false) {
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const std::string command = std::string(ofThisRun ? "env " : "env -u PELVANE_TEST_FOLDER_RUN ") +
                                kChildVariable + "=" + how + " '" + self +
                                "' --gtest_filter=TempFolderChild.* >'" + outputFile.string() + "' 2>&1";
    ChildRun run;
    const int waited = std::system(command.c_str());
    run.status = WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
    std::ifstream in(outputFile);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    const auto at = run.output.find("folder=");
    if (at != std::string::npos) run.folder = run.output.substr(at + 7, run.output.find('\n', at) - at - 7);
    return run;
}

TEST(TempFolderGuard, AProgramFailsWhenAFolderOutlivesItAndRemovesIt) {
    TempFolder tmp;
    const ChildRun held = runChild("static", tmp.path() / "static.txt");
    EXPECT_EQ(held.status, 0) << held.output;
    ASSERT_FALSE(held.folder.empty()) << held.output;
    EXPECT_FALSE(fs::exists(held.folder));
    EXPECT_EQ(held.output.find("left"), std::string::npos) << held.output;

    const ChildRun lost = runChild("lost", tmp.path() / "lost.txt");
    EXPECT_EQ(lost.status, 1) << lost.output;
    ASSERT_FALSE(lost.folder.empty()) << lost.output;
    EXPECT_FALSE(fs::exists(lost.folder));
    EXPECT_NE(lost.output.find("left 1 pelvane-test folder(s) behind"), std::string::npos) << lost.output;
    EXPECT_NE(lost.output.find(lost.folder.string() + ":"), std::string::npos) << lost.output;

    // Started by this run, the child leaves the check to it: the folder it lost is this run's.
    const ChildRun started = runChild("lost", tmp.path() / "started.txt", true);
    EXPECT_EQ(started.status, 0) << started.output;
    ASSERT_FALSE(started.folder.empty()) << started.output;
    EXPECT_TRUE(listed(LeftTempFolders(), started.folder));
    fs::remove_all(started.folder);
}

}  // namespace
}  // namespace temp_folder_test
