#pragma once
// A session started in a fresh home, with league folders under its seasons folder: the league
// folder commands run against it and never reach outside the temporary home.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/Session.h"
#include "core/league/LeagueSwitch.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/TempFolder.h"
#include "tools/folders/NewLeagueFolder.h"

namespace folders_test {

// What a command asked and said, with scripted answers to its questions.
struct Dialogs {
    std::vector<std::pair<std::string, std::string>> messages;  // text, title
    std::vector<std::string> questions;
    std::vector<bool> answers;  // given in turn; No once they run out

    bool answer(const std::string& text) {
        questions.push_back(text);
        const std::size_t k = questions.size() - 1;
        return k < answers.size() && answers[k];
    }
};

class FolderSessionTest : public ::testing::Test {
protected:
    pelvane::test::TempFolder home, install;
    core::ProgramPaths paths = core::ResolveProgramPaths(home.path().string(), nullptr, nullptr);
    core::Session session;

    void SetUp() override {
        std::vector<std::string> messages;
        core::StartSession(session, paths, install.path(), messages);
        session.dice.Seed(5);
    }
    void TearDown() override { core::CloseSession(session); }

    std::filesystem::path seasons() const { return tools::folders::SeasonsFolder(session); }

    // A fixture league in the seasons folder, made the active league.
    pelvane::test::FixtureLeague activeFixture(const std::string& name, int teams, int players,
                                               const pelvane::test::FixtureOptions& options = {}) {
        auto fx = pelvane::test::WriteFixtureLeague(seasons() / name, teams, players, options);
        const core::LeagueSwitchResult r = core::SwitchActiveLeague(session, fx.folder.string());
        EXPECT_TRUE(r.FolderFound);
        return fx;
    }
};

}  // namespace folders_test
