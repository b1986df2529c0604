#pragma once
// A fixture league on disk with its load context and a draft state, for the draft's tests.
// Team t (1..teams) holds players (t - 1) * players + 1 .. t * players; the free agents
// (team 999) follow them.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "core/records/PlayerFile.h"
#include "team/draft/DraftState.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/TempFolder.h"

namespace pelvane::test {

struct DraftLeague {
    TempFolder tmp;
    FixtureLeague fx;
    std::unique_ptr<FixtureLoadContext> ctx;
    team::draft::DraftState state;

    DraftLeague(int teams, int players, int freeAgents, FixtureOptions options = {}) {
        options.freeAgents = freeAgents;
        fx = WriteFixtureLeague(tmp.path() / "league", teams, players, options);
        ctx = MakeLoadContext(&fx);
    }
    const std::filesystem::path& folder() const { return fx.folder; }
    core::League& league() { return ctx->league; }
    core::TeamLoad& load() { return ctx->load; }
    int freeAgent(int k) const { return fx.teams * fx.playersPerTeam + k; }

    // Changes player n on disk and in the league's table alike.
    void editPlayer(int n, const std::function<void(core::PlayerRecord&)>& change) {
        core::PlayerRecord p = core::readPlayer(fx.folder, static_cast<std::size_t>(n));
        change(p);
        core::writePlayer(fx.folder, static_cast<std::size_t>(n), p);
        ctx->league.Players[static_cast<std::size_t>(n)] = p;
    }
    core::PlayerRecord onDisk(int n) const {
        return core::readPlayer(fx.folder, static_cast<std::size_t>(n));
    }

    std::string fileBytes(const std::string& name) const {
        std::ifstream in(fx.folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

}  // namespace pelvane::test
