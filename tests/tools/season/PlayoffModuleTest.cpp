/*
 * Checks how a playoff module is made: a folder beside the league that starts as a copy of it,
 * with the season's results taken out. The first test runs the naming, filtering and schedule
 * helpers on plain values. The others use SeasonOver to write a finished season to disk, hand its
 * folder and rules to CreatePlayoffModuleFiles and read both folders back. The rules have to be
 * read before that call, since it changes the flags stored with the league.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/league/League.h"
#include "core/records/PlayerFile.h"
#include "core/records/ScheduleFiles.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/TempFolder.h"
#include "tools/season/PlayoffModule.h"

namespace {

namespace fs = std::filesystem;
using pelvane::test::FixtureLeague;
using pelvane::test::TempFolder;

// Both directions take a folder with or without its closing slash and give one back with it. The
// slash counts here, because fs::path holds "a" and "a/" to be different.
TEST(PlayoffModule, TheModuleLiesBesideTheLeagueAndLeadsBackToIt) {
    EXPECT_EQ(tools::PlayoffModuleFolder("/s/Pro 2024/"), fs::path("/s/Pro 2024-Playoffs/"));
    EXPECT_EQ(tools::PlayoffModuleFolder("/s/Pro 2024"), fs::path("/s/Pro 2024-Playoffs/"));
    EXPECT_EQ(tools::PlayoffParentFolder("/s/Pro 2024-Playoffs/"), fs::path("/s/Pro 2024/"));
    EXPECT_EQ(tools::PlayoffParentFolder("/s/Pro 2024-Playoffs"), fs::path("/s/Pro 2024/"));

    struct Case {
        const char* name;
        bool leftOut;
    };
    // The whole extension has to match: .boxes only begins like .box and stays, and BOX has no
    // extension at all.
    for (const Case& c : {Case{"BOX12.box", true}, Case{"Game1.Hal", true}, Case{"Final.flm", true},
                          Case{"Notes.boxes", false}, Case{"HKPLAYER", false}, Case{"BOX", false}})
        EXPECT_EQ(tools::LeftOutOfModule(c.name), c.leftOut) << c.name;

    std::vector<core::GameRecord> schedule(3);
    // With P, P, P and then P, N, P nothing counts as unplayed; a single U in the last place turns
    // the answer.
    for (auto& g : schedule) g.Status = "P";
    EXPECT_FALSE(tools::HasUnplayedGames(schedule));
    schedule[1].Status = "N";  // chosen for autoplay: not asked about
    EXPECT_FALSE(tools::HasUnplayedGames(schedule));
    schedule[2].Status = "U";
    EXPECT_TRUE(tools::HasUnplayedGames(schedule));
}

struct SeasonOver {
    TempFolder tmp;
    FixtureLeague fx;
    fs::path module;
    SeasonOver() {
        pelvane::test::FixtureOptions o;
        o.playedGames = 100;
        fx = pelvane::test::WriteFixtureLeague(tmp.path() / "Pro 2024", 2, 3, o);
        module = tmp.path() / "Pro 2024-Playoffs";
        core::LeaguePlayers players = core::readLeaguePlayers(fx.folder);
        // Players count from 1. Places 0 and 99 of the missed dates are both filled, so a clearing
        // that stops early would show.
        for (std::size_t n = 1; n < players.size(); ++n) {
            players[n].MissedGameDates[0] = 1014;
            players[n].MissedGameDates[99] = 305;
            players[n].stats(2).Goals = 9;
        }
        // The module is made from the files, so the changed players must be on disk before a test
        // begins.
        core::saveLeaguePlayers(fx.folder, players);
        // Three of these names are left out of a module, Notes.boxes is copied, and HkLeaders
        // arrives empty. The text in them makes a size of zero mean something.
        for (const char* name : {"BOX12.box", "Game1.Hal", "Final.flm", "Notes.boxes", "HkLeaders"})
            std::ofstream(fx.folder / name) << "season";
    }
    core::RulesRecord rules() const { return tools::ReadRulesRecord(fx.folder); }
};

TEST(PlayoffModule, ANewModuleHoldsTheLeagueWithoutGamesFilmsOrStatistics) {
    SeasonOver s;
    // A folder from an earlier module is already there; Stale.txt shows whether it is emptied or
    // merely copied over.
    fs::create_directories(s.module);
    std::ofstream(s.module / "Stale.txt") << "an older module";
    std::vector<std::string> shown;
    // The added "" gives the folder a closing separator, the form in which the module's rules are
    // later expected to name their parent.
    const tools::ModuleOutcome out = tools::CreatePlayoffModuleFiles(
        s.fx.folder / "", s.rules(), [&](const std::string& t) { shown.push_back(t); });
    ASSERT_TRUE(out.Created) << out.Error;
    EXPECT_EQ(shown.front(), "Creating Playoffs..");
    EXPECT_EQ(shown.back(), "Creating Playoffs....");

    for (const char* gone : {"BOX12.box", "Game1.Hal", "Final.flm", "Stale.txt", "SCORES"})
        EXPECT_FALSE(fs::exists(s.module / gone)) << gone;
    EXPECT_TRUE(fs::exists(s.module / "Notes.boxes"));
    // Emptied files must still exist with no bytes in them, unlike SCORES, which must be absent.
    EXPECT_EQ(fs::file_size(s.module / "HkLeaders"), 0u);
    EXPECT_EQ(fs::file_size(s.module / "SKED"), 0u);

    const core::LeaguePlayers league = core::readLeaguePlayers(s.fx.folder);
    const core::LeaguePlayers playoffs = core::readLeaguePlayers(s.module);
    // The loop below indexes both lists by one count, so a difference in size has to end the test
    // here.
    ASSERT_EQ(playoffs.size(), league.size());
    for (std::size_t n = 1; n < playoffs.size(); ++n) {
        EXPECT_EQ(playoffs[n].MissedGameDates[0], 0) << n;
        EXPECT_EQ(playoffs[n].MissedGameDates[99], 0) << n;
        EXPECT_EQ(playoffs[n].stats(2).Goals, 0) << n;
        EXPECT_EQ(league[n].MissedGameDates[0], 1014) << n;  // the season's own folder is untouched
        EXPECT_EQ(league[n].stats(2).Goals, 9) << n;
    }

    core::League loaded;
    core::LoadLeague(loaded, s.module, pelvane::test::FixtureEraTable());
    // Without this the loop over the games would pass on an empty schedule.
    ASSERT_FALSE(loaded.ScheduleGames.empty());
    for (const core::GameRecord& g : loaded.ScheduleGames) EXPECT_EQ(g.Status, "U");
    const core::RulesRecord moduleRules = tools::ReadRulesRecord(s.module);
    // The module carries both flags; the league only learns that a module exists and does not
    // become a playoff league itself.
    EXPECT_EQ(moduleRules.PlayoffLeagueFlag, 1);
    EXPECT_EQ(moduleRules.PlayoffModuleExists, 1);
    EXPECT_EQ(moduleRules.ParentLeagueFolder, (s.fx.folder / "").string());
    EXPECT_EQ(tools::ReadRulesRecord(s.fx.folder).PlayoffModuleExists, 1);
    EXPECT_EQ(tools::ReadRulesRecord(s.fx.folder).PlayoffLeagueFlag, 0);
}

TEST(PlayoffModule, AModuleThatCannotBeMadeLeavesTheLeagueWithoutAModule) {
    SeasonOver s;
    // A plain file already holds the module's name, so no folder can be made there. The league's
    // flag must then stay 0, or it would point to a module that is not there.
    std::ofstream(s.module) << "a file where the folder would go";
    const tools::ModuleOutcome out = tools::CreatePlayoffModuleFiles(s.fx.folder, s.rules());
    EXPECT_FALSE(out.Created);
    EXPECT_NE(out.Error.find("could not be created"), std::string::npos) << out.Error;
    EXPECT_EQ(tools::ReadRulesRecord(s.fx.folder).PlayoffModuleExists, 0);
}

}  // namespace
