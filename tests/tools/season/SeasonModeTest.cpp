/*
 * Runs the menu command that makes a playoff module, and the switch between season and playoffs,
 * on a real session. start opens the session, writes a league and makes it the active one, then
 * sets hooks that note each text in shown and take replies from answers. The tests judge the
 * outcome by the active folder, the rules loaded in the session and the files on disk. start has
 * to come first in a test, because fx and the hooks are empty until then.
 */
#include <gtest/gtest.h>

#include <deque>
#include <fstream>

#include "core/Session.h"
#include "core/league/LeagueSwitch.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/TempFolder.h"
#include "tools/season/PlayoffModule.h"
#include "tools/season/SeasonMode.h"

namespace {

namespace fs = std::filesystem;

// A session started in a fresh home on a league whose season is over unless told otherwise.
class SeasonModeTest : public ::testing::Test {
protected:
    // The order of these members matters: paths is initialized from home, and the session is
    // destroyed before the folders it was started on.
    pelvane::test::TempFolder home, install;
    core::ProgramPaths paths = core::ResolveProgramPaths(home.path().string(), nullptr, nullptr);
    core::Session session;
    pelvane::test::FixtureLeague fx;
    std::deque<bool> answers;  // Yes when empty
    std::vector<std::string> shown;
    tools::SeasonModeHooks hooks;

    // Returns void because ASSERT_TRUE can only be used in a function that does. With the default
    // count no game is left to play; with 1 some are.
    void start(int playedGames = 100) {
        std::vector<std::string> messages;
        core::StartSession(session, paths, install.path(), messages);
        pelvane::test::FixtureOptions o;
        o.playedGames = playedGames;
        fx = pelvane::test::WriteFixtureLeague(core::HockeyFolder(paths.DataRoot) / "Seasons" / "Pro", 2, 3,
                                               o);
        ASSERT_TRUE(core::SwitchActiveLeague(session, fx.folder.string()).FolderFound);
        // The text is noted before the reply is chosen, so a refused question is in shown too.
        // With answers {true, false} the first question gets Yes, the second No and a third Yes
        // again.
        hooks.AskStop = [this](const std::string& text) {
            shown.push_back(text);
            if (answers.empty()) return true;
            const bool yes = answers.front();
            answers.pop_front();
            return yes;
        };
        // Messages share the list with the questions, so shown.back() is the last text of either
        // kind.
        hooks.Message = [this](const std::string& text) { shown.push_back(text); };
    }
    void TearDown() override { core::CloseSession(session); }
    fs::path module() const { return fx.folder.parent_path() / "Pro-Playoffs"; }
    std::string active() const { return session.league.LeagueFolder.string(); }
};

TEST_F(SeasonModeTest, TheMenuMakesTheModuleAndTheSwitchGoesBackAndForth) {
    start();
    ASSERT_TRUE(tools::CreatePlayoffFolderMenu(session, hooks));
    EXPECT_TRUE(shown.empty());  // nothing left to play: no question
    // Both paths are normalized and the expected one gets a closing separator, so that spelling
    // alone cannot make them differ.
    EXPECT_EQ(fs::path(active()).lexically_normal(), (module() / "").lexically_normal());
    EXPECT_EQ(session.league.Rules.LeagueRules.PlayoffLeagueFlag, 1);

    // Two different refusals are tried: here the active league is itself a module, further down it
    // is a season that already has one.
    EXPECT_FALSE(tools::CreatePlayoffFolderMenu(session, hooks));
    EXPECT_EQ(shown.back(), "This is a playoff module!");

    ASSERT_TRUE(tools::SeasonSwitch(session, hooks));  // back to the season
    EXPECT_EQ(fs::path(active()).lexically_normal(), (fx.folder / "").lexically_normal());
    EXPECT_EQ(session.league.Rules.LeagueRules.PlayoffModuleExists, 1);
    EXPECT_FALSE(tools::CreatePlayoffFolderMenu(session, hooks));
    EXPECT_EQ(shown.back(), "A playoff module already exists for this league!");

    // Making a module empties its folder, so the marker survives only if the switch opens the
    // module that is there.
    std::ofstream(module() / "Marker") << "the module as it was";
    ASSERT_TRUE(tools::SeasonSwitch(session, hooks));  // to the existing module, not a new one
    EXPECT_TRUE(fs::exists(module() / "Marker"));
    EXPECT_EQ(session.league.Rules.LeagueRules.PlayoffLeagueFlag, 1);
}

TEST_F(SeasonModeTest, UnplayedGamesAndAnOccupiedFolderAreAskedAbout) {
    start(1);
    // No to the first question must end the command before any folder is made.
    answers = {false};
    EXPECT_FALSE(tools::CreatePlayoffFolderMenu(session, hooks));
    EXPECT_EQ(shown.back(), "There are unplayed games on the schedule. Continue?");
    EXPECT_FALSE(fs::exists(module()));

    // The folder is occupied though the league's rules know of no module, which is what brings up
    // the questions about the folder.
    fs::create_directories(module());
    std::ofstream(module() / "Other league") << "x";
    answers = {true, true, false};  // unplayed games: go on; the folder: first yes, then no
    EXPECT_FALSE(tools::CreatePlayoffFolderMenu(session, hooks));
    EXPECT_TRUE(fs::exists(module() / "Other league"));
    // The flag is still 0, so the next attempt is not turned away with the message that a module
    // already exists.
    EXPECT_EQ(session.league.Rules.LeagueRules.PlayoffModuleExists, 0);

    answers = {true, true, true};
    ASSERT_TRUE(tools::CreatePlayoffFolderMenu(session, hooks));
    EXPECT_FALSE(fs::exists(module() / "Other league"));

    // Switching from the season when the module has gone: said, and nothing is created.
    ASSERT_TRUE(tools::SeasonSwitch(session, hooks));
    // The season's rules still say that a module exists, so the switch looks for it and does not
    // offer to make one.
    fs::remove_all(module());
    // Emptied so that the text checked below can only come from this call; the ASSERT then guards
    // back() on an empty list.
    shown.clear();
    EXPECT_FALSE(tools::SeasonSwitch(session, hooks));
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown.back().find("is not available!"), std::string::npos) << shown.back();
    EXPECT_FALSE(fs::exists(module()));
    EXPECT_EQ(fs::path(active()).lexically_normal(), (fx.folder / "").lexically_normal());
}

TEST_F(SeasonModeTest, TheSwitchOffersToMakeAMissingModule) {
    start();
    answers = {false};
    EXPECT_FALSE(tools::SeasonSwitch(session, hooks));
    EXPECT_EQ(shown.back(), "A playoff module does not exist for this league. Create it now?");
    EXPECT_FALSE(fs::exists(module()));
    // The single No has been used up, so this offer gets the default Yes. The season is over, so
    // the module is made and opened in one call.
    EXPECT_TRUE(tools::SeasonSwitch(session, hooks));
    EXPECT_EQ(session.league.Rules.LeagueRules.PlayoffLeagueFlag, 1);
}

}  // namespace
