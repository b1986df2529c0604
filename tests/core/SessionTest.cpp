#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/Session.h"
#include "platform/RecordFile.h"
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
