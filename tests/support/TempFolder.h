#pragma once
// A fresh folder for one test, removed with everything in it afterwards.
//
// Every folder a test program makes this way is named for the program's run (the number after
// "pelvane-test-", shared with the processes it forks or starts), so when the program ends it
// looks for any of them still in the temporary folder: one left there means a test lost a
// folder (a fixture never destroyed, a process ended without its destructors, a killed child's
// folder nobody removed), and the program then fails, naming the folders, and removes them.
#include <filesystem>
#include <string>
#include <vector>

namespace pelvane::test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The folders of this run still in the temporary folder, each as "path: its first entries"
// (what the end-of-program check reports).
std::vector<std::string> LeftTempFolders();

}  // namespace pelvane::test
