#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>

#include "core/Session.h"
#include "core/league/LeagueSwitch.h"
#include "platform/RecordFile.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {
std::map<std::string, platform::Bytes> snapshot(const fs::path& root) {
    std::map<std::string, platform::Bytes> files;
    for (auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && e.path().filename() != "Hockey-Status")
            files[e.path().string()] = platform::readWholeFile(e.path());
    return files;
}
}  // namespace

TEST(Session, AFreshHomeStartsAndASecondStartChangesNoFile) {
    pelvane::test::TempFolder home, install;
    const core::ProgramPaths paths = core::ResolveProgramPaths(home.path().string(), nullptr, nullptr);
    std::vector<std::string> messages;
    {
        core::Session session;
        core::StartSession(session, paths, install.path(), messages);
        EXPECT_EQ(platform::readWholeFile(paths.DataRoot / "Hockey-Status"),
                  (platform::Bytes{'"', 'O', 'p', 'e', 'n', '"', '\r', '\n'}));
        EXPECT_EQ(session.program.Phrases.get(64, 11), "passes it to");
        core::CloseSession(session);
    }
    EXPECT_EQ(fs::file_size(paths.ProgramFolder / "HockeySetup2025.dat"), 23023u);
    EXPECT_EQ(fs::file_size(paths.ProgramFolder / "HCKYpbp"), 200000u);
    const auto first = snapshot(home.path());

    core::Session again;
    core::StartSession(again, paths, install.path(), messages);
    core::CloseSession(again);
    EXPECT_EQ(snapshot(home.path()), first);
    EXPECT_EQ(platform::readWholeFile(paths.DataRoot / "Hockey-Status"),
              (platform::Bytes{'"', 'C', 'l', 'o', 's', 'e', 'd', '"', '\r', '\n'}));
}

namespace {

constexpr const char* kHolderHomeVariable = "PELVANE_TEST_LEAGUE_HOLDER_HOME";

bool saidAny(const std::vector<std::string>& messages, const std::string& part) {
    for (const std::string& m : messages)
        if (m.find(part) != std::string::npos) return true;
    return false;
}

// Every file under a folder with its bytes, read from the disk.
std::map<std::string, platform::Bytes> diskTree(const fs::path& root) {
    std::map<std::string, platform::Bytes> files;
    for (auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files[e.path().string()] = platform::readDiskFile(e.path());
    return files;
}

// The first program, a process of its own: this test binary running only the holder below,
// with the home in its environment. It reports its start on its output and ends when its input
// closes.
class OtherProgram {
public:
    explicit OtherProgram(const fs::path& home) {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            ::close(in[1]);
            ::close(out[0]);
            ::setenv(kHolderHomeVariable, home.c_str(), 1);
            // Run in shards, this program would hand its shard to the holder, whose one test
            // then falls in another shard and never starts.
            ::unsetenv("GTEST_TOTAL_SHARDS");
            ::unsetenv("GTEST_SHARD_INDEX");
            ::unsetenv("GTEST_SHARD_STATUS_FILE");
            ::execl("/proc/self/exe", "core_tests", "--gtest_filter=LeagueLockHolder.*", nullptr);
            _exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        input_ = in[1];
        // Waits for the holder to say it has opened its league (a start-up wait, not a timing).
        std::string said;
        char c = 0;
        while (said.find("held\n") == std::string::npos && ::read(out[0], &c, 1) == 1) said += c;
        running_ = said.find("held\n") != std::string::npos;
        ::close(out[0]);
    }
    bool running() const { return running_; }
    ~OtherProgram() {
        if (input_ >= 0) ::close(input_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    bool running_ = false;
};

}  // namespace

// Runs only as the other program of the test below (its variable names the home).
TEST(LeagueLockHolder, HoldsItsLeagueUntilItsInputEnds) {
    const char* home = std::getenv(kHolderHomeVariable);
    if (!home) GTEST_SKIP() << "runs only as the other program of the league lock test";
    const core::ProgramPaths paths = core::ResolveProgramPaths(home, nullptr, nullptr);
    std::vector<std::string> messages;
    core::Session session;
    core::StartSession(session, paths, PELVANE_INSTALL_DIR, messages);
    ASSERT_TRUE(session.LeagueLock.held());
    std::cout << "held" << std::endl;
    for (int c = std::getchar(); c != EOF; c = std::getchar()) {
    }
}

TEST(Session, ALeagueAnotherProgramHoldsIsNotOpenedAndTheMessageNamesItsFolder) {
    pelvane::test::TempFolder first, second, install;
    // The first program's league: the sample league its first start sets up.
    std::string league;
    {
        core::Session session;
        std::vector<std::string> messages;
        core::StartSession(session, core::ResolveProgramPaths(first.path().string(), nullptr, nullptr),
                           PELVANE_INSTALL_DIR, messages);
        league = session.program.Folders.LeagueFolder;
        ASSERT_FALSE(league.empty());
    }
    OtherProgram other(first.path());
    ASSERT_TRUE(other.running());
    const auto before = diskTree(league);

    // A second home whose recent list names the same league folder.
    const core::ProgramPaths paths = core::ResolveProgramPaths(second.path().string(), nullptr, nullptr);
    {
        core::Session session;
        std::vector<std::string> messages;
        core::StartSession(session, paths, install.path(), messages);
        // Its own league folder holds nothing: nothing is opened there either.
        EXPECT_TRUE(session.program.Folders.LeagueFolder.empty());
        session.program.Folders.RecentLeagues[0] = league;
        core::SaveRecentLeagues(session.program.Folders, 0);
        // Switching to it is refused too, and the league stays closed.
        const core::LeagueSwitchResult result = core::MakeActiveLeague(session, league);
        EXPECT_TRUE(saidAny(result.messages, "The league folder " + league + " is in use by another"));
        EXPECT_FALSE(session.LeagueLock.held());
    }
    core::Session session;
    std::vector<std::string> messages;
    core::StartSession(session, paths, install.path(), messages);
    EXPECT_TRUE(
        saidAny(messages, "The league folder " + league + " is in use by another Pelvane Hockey program"));
    EXPECT_TRUE(session.program.Folders.LeagueFolder.empty());
    EXPECT_TRUE(session.league.Teams.empty() || session.league.LeagueFolder.empty());
    EXPECT_EQ(diskTree(league), before);
}

TEST(Session, AFirstStartWithoutASampleLeagueMakesNoLeagueFilesAndSaysWhatIsMissing) {
    pelvane::test::TempFolder home, install;
    const core::ProgramPaths paths = core::ResolveProgramPaths(home.path().string(), nullptr, nullptr);
    for (int start = 1; start <= 2; ++start) {
        core::Session session;
        std::vector<std::string> messages;
        core::StartSession(session, paths, install.path(), messages);
        core::CloseSession(session);
        EXPECT_TRUE(saidAny(messages, "No league is open")) << "start " << start;
        EXPECT_TRUE(saidAny(messages, "has no sample league \"Pelvane Sample League\"")) << "start " << start;
        EXPECT_FALSE(saidAny(messages, "does not hold a league")) << "start " << start;
        for (auto& e : fs::recursive_directory_iterator(home.path()))
            EXPECT_FALSE(e.is_regular_file() && e.path().string().find("/Seasons/") != std::string::npos)
                << e.path();
    }
}
