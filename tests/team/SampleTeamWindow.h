#pragma once
// A team window's test on a copy of the sample league, with team 1 as side 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/settings/PhraseTable.h"
#include "core/settings/Setup.h"
#include "core/teamload/TeamLoad.h"
#include "support/FixtureLeague.h"
#include "support/QtTestApp.h"
#include "support/TempFolder.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/SampleLeagueCopy.h"
#include "tests/support/SeasonMonths.h"

namespace pelvane::test {

struct SampleTeamWindow : ::testing::Test {
    QtTestAppMember app;
    TempFolder tmp;
    std::unique_ptr<FixtureLoadContext> ctx;
    core::ProgramSettings settings;
    core::SeasonMonthNameList months = pelvane::test::SeasonMonthNames();
    int setupSaves = 0;

    // Copies the sample league into the temporary folder and opens a load context on it.
    void openSampleLeague() {
        namespace fs = std::filesystem;
        CopySampleLeague(tmp.path() / "league");
        FixtureLeague fx;
        fx.folder = tmp.path() / "league";
        ctx = MakeLoadContext(&fx);
    }
    void loadFirstTeam() {
        ctx->load.CurrentTeam = 1;
        ctx->load.CurrentSide = 1;
        ctx->sides->SideTeam[1] = 1;
        core::LoadTeam(ctx->load);
    }
};

}  // namespace pelvane::test
