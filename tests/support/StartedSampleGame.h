#pragma once
// A game of the installed sample league started between two of its clubs (the third and the
// sixth), for the engine's decision tests; the league is read once for the test program.
#include <cstdint>

#include "tests/support/BuildPaths.h"
#include "tests/support/SampleGame.h"

namespace pelvane::test {

inline SampleLeague& installedSampleLeague() {
    static SampleLeague league(PELVANE_INSTALL_DIR);
    return league;
}

struct StartedSampleGame : SampleGame {
    explicit StartedSampleGame(std::uint64_t seed = 3) : SampleGame(installedSampleLeague(), seed) {
        start(installedSampleLeague().teams[2], installedSampleLeague().teams[5]);
    }
    engine::Game& g() { return *game; }
};

}  // namespace pelvane::test
