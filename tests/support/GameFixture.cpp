#include "tests/support/GameFixture.h"

#include <vector>

namespace pelvane::test {

namespace {

// Leagues given back on this thread; a game played on a worker thread takes its own.
std::vector<std::unique_ptr<core::League>>& freeLeagues() {
    thread_local std::vector<std::unique_ptr<core::League>> leagues;
    return leagues;
}

const core::League& builtLeague() {
    static const core::League league;
    return league;
}

}  // namespace

GameLeague::GameLeague() {
    auto& leagues = freeLeagues();
    if (leagues.empty()) {
        league_ = std::make_unique<core::League>();
        return;
    }
    league_ = std::move(leagues.back());
    leagues.pop_back();
    *league_ = builtLeague();
}

GameLeague::~GameLeague() { freeLeagues().push_back(std::move(league_)); }

}  // namespace pelvane::test
