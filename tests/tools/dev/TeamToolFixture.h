#pragma once
// A small league on disk and loaded, for the tools that work team by team: the fixture league's
// teams (Aldmoor "ALD", Brackwater "BRA", Corrin Bay "COR" ...), season 2000, the developer's
// folders beside it, and a scripted prompter.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/records/TeamFiles.h"
#include "platform/RecordFile.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/TempFolder.h"
#include "tools/dev/TeamTools.h"

namespace pelvane::test {

// A small league on disk and loaded, with the developer's folders beside it.
struct TeamToolLeague {
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    std::unique_ptr<pelvane::test::FixtureLoadContext> ctx;
    tools::ScriptedPrompter prompter;

    explicit TeamToolLeague(int teams = 2, int players = 20, int freeAgents = 1) {
        pelvane::test::FixtureOptions o;
        o.freeAgents = freeAgents;
        fx = pelvane::test::WriteFixtureLeague(tmp.path() / "League", teams, players, o);
        reload();
    }
    void reload() { ctx = pelvane::test::MakeLoadContext(&fx); }
    tools::TeamToolTarget target() {
        return {ctx->league, ctx->era, ctx->dice, tools::DevFolders::under(tmp.path()),
                tmp.path() / "Program"};
    }
    core::TeamRecord& team(int t) { return ctx->league.Teams[static_cast<std::size_t>(t)]; }
    void setReal(int t, int w, int l, int ti, int otl) {
        core::TeamRecord& r = team(t);
        r.RealWins = static_cast<std::uint8_t>(w);
        r.RealLosses = static_cast<std::uint8_t>(l);
        r.RealTies = static_cast<std::uint8_t>(ti);
        r.RealOvertimeLosses = static_cast<std::uint8_t>(otl);
    }
    void saveTeams() { core::SaveTeams(fx.folder, ctx->league.Teams); }
    platform::Bytes bytes(const char* name) const { return platform::readWholeFile(fx.folder / name); }
    void writeStats(const std::string& name, const std::string& text) {
        writeIn(tools::DevFolders::under(tmp.path()).Statistics, name, text);
    }
    static void writeIn(const std::filesystem::path& dir, const std::string& name, const std::string& text) {
        std::filesystem::create_directories(dir);
        std::ofstream(dir / name, std::ios::binary) << text;
    }
};

}  // namespace pelvane::test
