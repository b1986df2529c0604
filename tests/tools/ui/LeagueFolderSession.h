#pragma once
// A session started in a fresh home whose active league is a small fixture league "Alpha" in the
// seasons folder, for the league-folder windows.
#include <filesystem>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/league/LeagueSwitch.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempFolder.h"
#include "tools/folders/LeagueFolderFiles.h"

namespace pelvane::test {

struct LeagueFolderSession {
    QtTestAppMember app;
    TempFolder home, install;
    core::ProgramPaths paths = core::ResolveProgramPaths(home.path().string(), nullptr, nullptr);
    core::Session session;
    FixtureLeague alpha;

    LeagueFolderSession() {
        std::vector<std::string> messages;
        core::StartSession(session, paths, install.path(), messages);
        alpha = WriteFixtureLeague(seasons() / "Alpha", 2, 20);
        core::SwitchActiveLeague(session, alpha.folder.string());
    }
    ~LeagueFolderSession() { core::CloseSession(session); }

    std::filesystem::path seasons() const { return tools::SeasonsFolder(session.program.Folders); }
    static std::string folderText(const std::filesystem::path& p) { return tools::LeagueFolderText(p); }
};

}  // namespace pelvane::test
