#include "tests/support/TempFolder.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace pelvane::test {
namespace {
namespace fs = std::filesystem;

// Carries the run's number to the processes a test starts, so their folders are the run's too.
constexpr const char* kRunVariable = "PELVANE_TEST_FOLDER_RUN";

struct Run {
    std::string number;
    // The process that chose the number checks at its end; forked and started children do not,
    // since the folders of their parent's tests are still in use while they run.
    pid_t checker = 0;
    std::mutex mutex;
    std::vector<fs::path> temps;  // every temporary folder the run's folders were made in
};

Run& run() {
    static Run r;
    return r;
}

std::atomic<unsigned long> nextFolder{0};

void remember(const fs::path& temp) {
    Run& r = run();
    std::lock_guard lock(r.mutex);
    if (std::find(r.temps.begin(), r.temps.end(), temp) == r.temps.end()) r.temps.push_back(temp);
}

void checkAtExit() {
    Run& r = run();
    if (r.checker != ::getpid()) return;
    const std::vector<std::string> left = LeftTempFolders();
    if (left.empty()) return;
    std::fprintf(stderr,
                 "\n*** FAILED: this test program left %zu pelvane-test folder(s) behind (a fixture never "
                 "destroyed, a process ended without its destructors, or a killed child's folder nobody "
                 "removed); removing them:\n",
                 left.size());
    for (const std::string& line : left) std::fprintf(stderr, "***   %s\n", line.c_str());
    std::error_code ec;
    for (const fs::path& temp : r.temps)
        for (const auto& entry : fs::directory_iterator(temp, ec))
            if (entry.path().filename().string().rfind("pelvane-test-" + r.number + "-", 0) == 0)
                fs::remove_all(entry.path(), ec);
    std::fflush(stderr);
    std::_Exit(1);
}

// Before any static object of the program is made, so the check runs after every one of them is
// destroyed (a fixture held for the whole program removes its folder in time).
__attribute__((constructor(101))) void startRun() {
    Run& r = run();
    if (const char* inherited = std::getenv(kRunVariable); inherited != nullptr && *inherited != '\0') {
        r.number = inherited;
    } else {
        std::random_device rd;
        r.number = std::to_string((static_cast<std::uint64_t>(rd()) << 32) | rd());
        ::setenv(kRunVariable, r.number.c_str(), 1);
        r.checker = ::getpid();
    }
    std::error_code ec;
    const fs::path temp = fs::temp_directory_path(ec);
    if (!ec) remember(temp);
    std::atexit(checkAtExit);
}

}  // namespace

TempFolder::TempFolder() {
    const fs::path temp = fs::temp_directory_path();
    remember(temp);
    // A forked child counts on from its parent's count: a name taken already is passed over.
    do {
        path_ = temp / ("pelvane-test-" + run().number + "-" + std::to_string(nextFolder++));
    } while (!fs::create_directory(path_));
}

TempFolder::~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::vector<std::string> LeftTempFolders() {
    Run& r = run();
    std::vector<fs::path> temps;
    {
        std::lock_guard lock(r.mutex);
        temps = r.temps;
    }
    const std::string prefix = "pelvane-test-" + r.number + "-";
    std::vector<std::string> left;
    std::error_code ec;
    for (const fs::path& temp : temps)
        for (const auto& entry : fs::directory_iterator(temp, ec)) {
            if (entry.path().filename().string().rfind(prefix, 0) != 0) continue;
            std::string line = entry.path().string() + ":";
            int shown = 0;
            for (const auto& inside : fs::directory_iterator(entry.path(), ec)) {
                if (++shown > 3) {
                    line += " ...";
                    break;
                }
                line += " \"" + inside.path().filename().string() + "\"";
            }
            left.push_back(line);
        }
    std::sort(left.begin(), left.end());
    return left;
}

}  // namespace pelvane::test
