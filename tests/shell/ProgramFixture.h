#pragma once
// A program home in a temporary folder with a small league as its active league, and a session
// started on it as the program starts one.
#include <filesystem>
#include <string>
#include <vector>

#include "core/Session.h"
#include "core/league/DataFolders.h"
#include "platform/RecordFile.h"
#include "shell/StartUp.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/TempFolder.h"

namespace pelvane::test {

struct ProgramHome {
    TempFolder home;
    core::ProgramPaths paths = core::ResolveProgramPaths(home.path().string(), nullptr, nullptr);
    FixtureLeague league;

    explicit ProgramHome(const FixtureOptions& options = {}, int teams = 4, int playersPerTeam = 22) {
        // The default league folder, where a first start looks for the active league.
        league = WriteFixtureLeague(paths.DataRoot / "vossfield-data" / "Hockey" / "Seasons", teams,
                                    playersPerTeam, options);
    }

    std::string status() const {
        const platform::Bytes bytes = platform::readWholeFile(paths.DataRoot / "Hockey-Status");
        return std::string(bytes.begin(), bytes.end());
    }
    std::filesystem::path setupFile() const { return paths.ProgramFolder / "HockeySetup2025.dat"; }
    std::uint8_t setupByte(std::size_t offset) const {
        return platform::readWholeFile(setupFile()).at(offset);
    }
};

// A session started on the home the way the program starts one. The first start's season
// installation offer (a modal window) counts as already shown unless a test asks for it.
struct StartedProgram {
    core::Session session;
    shell::MainMenuState state;
    std::vector<std::string> notes;

    explicit StartedProgram(const ProgramHome& home, bool offerSeasonInstall = false) {
        shell::StartProgramSession(session, state, home.paths, PELVANE_INSTALL_DIR, notes);
        if (!offerSeasonInstall) shell::MarkSeasonInstallShown(session);
    }
};

}  // namespace pelvane::test
