#pragma once
// A copy of the shipped sample league for a test to work on: loading a team may write its game
// plan back, and posting writes a dozen league files, so no test opens the shipped folder itself.
#include <filesystem>

#include "core/league/SampleLeagueInstall.h"
#include "tests/support/BuildPaths.h"

namespace pelvane::test {

// Copies the sample league to `to` (its parent folders made as needed) and returns `to`.
inline std::filesystem::path CopySampleLeague(const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    if (to.has_parent_path()) fs::create_directories(to.parent_path());
    fs::copy(fs::path(PELVANE_INSTALL_DIR) / core::kSampleLeagueFolderName, to, fs::copy_options::recursive);
    return to;
}

}  // namespace pelvane::test
