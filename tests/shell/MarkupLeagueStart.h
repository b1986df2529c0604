#pragma once
// The four-team fixture league with team 1 and its first players under markup names, loaded
// into a session beside the main window's state and flags, for the tests of a game's start. The
// game set-up window saves the preferences in a folder of their own, apart from the league's.
#include <gtest/gtest.h>

#include "core/Session.h"
#include "core/league/League.h"
#include "engine/game/Game.h"
#include "shell/GameStartCommands.h"
#include "shell/StartUp.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace pelvane::test {

class MarkupLeagueStartTest : public ::testing::Test {
protected:
    TempFolder tmp;
    TempFolder programFolder;
    FixtureLeague fx;
    core::Session session;
    shell::MainMenuState state;
    shell::GameStartFlags flags;

    void SetUp() override {
        qtTestApp();
        FixtureOptions options;
        options.markupNames = true;
        fx = WriteFixtureLeague(tmp.path() / "League", 4, 22, options);
        session.program.Era = FixtureEraTable();
        core::LoadLeague(session.league, fx.folder, session.program.Era);
        session.dice = core::Dice(20250101);
        session.program.Folders.ProgramFolder = programFolder.path();
        session.program.Folders.SoundsFolder = programFolder.path();
    }
    engine::Game& game() { return *state.game; }
};

}  // namespace pelvane::test
