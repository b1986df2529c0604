#pragma once
// Games between teams of the shipped sample league, for the headless-game tests and the game
// benchmark. The league is copied from the install folder into a temporary folder (a team load
// may write a game plan back) and loaded once; each game loads its two teams into fresh sides,
// is prepared and opened, and is then ready for PlayGameHeadless.
//
//     pelvane::test::SampleLeague league(PELVANE_INSTALL_DIR);
//     pelvane::test::SampleGame game(league, 7);
//     game.start(1, 2);
//     engine::PlayGameHeadless(game.ctx);
#include <cstdint>
#include <filesystem>
#include <memory>

#include "core/Dice.h"
#include "core/league/League.h"
#include "core/settings/EraTable.h"
#include "engine/game/GameContext.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/EngineStandIns.h"
#include "tests/support/TempFolder.h"

namespace pelvane::test {

class SampleLeague {
public:
    explicit SampleLeague(const std::filesystem::path& installFolder);
    SampleLeague(const SampleLeague&) = delete;
    SampleLeague& operator=(const SampleLeague&) = delete;

    core::League league;
    std::unique_ptr<core::EraTable> era;
    // The active teams' numbers, in team order.
    std::vector<int> teams;

private:
    TempFolder folder_;
};

class SampleGame {
public:
    // `standIns`: the lines and the resolution of EngineStandIns.h in place of the engine's own.
    SampleGame(SampleLeague& league, std::uint64_t seed, bool standIns = kUseEngineStandIns,
               const core::SetupRecord* setup = nullptr);
    SampleGame(const SampleGame&) = delete;
    SampleGame& operator=(const SampleGame&) = delete;

    // A league game of `visitor` at `home` (team numbers), both computer-coached, prepared
    // and opened.
    void start(int visitor, int home);

    SampleLeague& sample;
    core::Dice dice;
    StandInLines standInLines;
    StandInResolution standInResolution;
    engine::PlayServices services;

private:
    bool wired_;

public:
    engine::NullGameView view;
    engine::NoWaitService wait;
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();
    engine::GameContext ctx;
};

}  // namespace pelvane::test
