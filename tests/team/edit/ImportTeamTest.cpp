// Importing a team from another league: new player numbers after the active league's, the
// source folder only read, and nothing written when the numbers would not fit.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "core/records/PlayerFile.h"
#include "core/records/TeamFiles.h"
#include "core/teamload/TeamLoad.h"
#include "platform/Text.h"
#include "support/FixtureLeague.h"
#include "support/TempFolder.h"
#include "team/edit/ImportTeam.h"

namespace {

std::map<std::string, std::string> folderBytes(const std::filesystem::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(e.path(), std::ios::binary);
        out[e.path().filename().string()] = {std::istreambuf_iterator<char>(in),
                                             std::istreambuf_iterator<char>()};
    }
    return out;
}

struct ImportFixture {
    pelvane::test::TempFolder dir;
    pelvane::test::FixtureLeague source, active;
    core::League league;
    ImportFixture() {
        source = pelvane::test::WriteFixtureLeague(dir.path() / "source", 2, 5);
        // Team 2 of the source keeps players in roster slots 1, 2, 4 and 5 only, and the one of
        // slot 4 is an earlier-team record (team number 1002), not the team's own.
        core::League src;
        core::LoadLeague(src, source.folder, pelvane::test::FixtureEraTable());
        src.Teams[2].RosterPlayers[2] = 0;
        core::SaveTeams(source.folder, src.Teams);
        core::PlayerRecord earlier =
            core::readPlayer(source.folder, static_cast<std::size_t>(src.Teams[2].RosterPlayers[3]));
        earlier.TeamNumber = 1002;
        core::writePlayers(source.folder,
                           {{static_cast<std::size_t>(src.Teams[2].RosterPlayers[3]), &earlier}});
        active = pelvane::test::WriteFixtureLeague(dir.path() / "active", 3, 3);
        core::LoadLeague(league, active.folder, pelvane::test::FixtureEraTable());
    }
};

TEST(ImportTeam, ListsTheSourceTeamsAndNumbersPlayersAfterTheLeague) {
    ImportFixture f;
    const std::vector<team::ImportableTeam> listed = team::ImportableTeams(f.source.folder);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[1].number, 2);
    EXPECT_TRUE(team::ImportableTeams(f.dir.path()).empty());         // no league files there
    EXPECT_FALSE(std::filesystem::exists(f.dir.path() / "HKTEAMS"));  // and none created

    const auto sourceBefore = folderBytes(f.source.folder);
    const int count = f.active.playerCount;
    ASSERT_EQ(team::ImportTeam(f.league, f.source.folder, 2, 10, count), team::ImportTeamResult::Imported);
    EXPECT_TRUE(folderBytes(f.source.folder) == sourceBefore);

    core::League again;
    core::LoadLeague(again, f.active.folder, pelvane::test::FixtureEraTable());
    const core::TeamRecord& t = again.Teams[10];
    EXPECT_EQ(t.Active, 1);
    EXPECT_EQ(t.City, listed[1].city);
    // The team's own players follow the league's last record one after another.
    const std::array<int, 5> want = {count + 1, count + 2, 0, 0, count + 3};
    for (std::size_t s = 0; s < want.size(); ++s) EXPECT_EQ(t.RosterPlayers[s], want[s]) << s;
    const std::array<int, 3> fromSlot = {1, 2, 5};
    for (int k = 1; k <= 3; ++k) {
        const core::PlayerRecord p = core::readPlayer(f.active.folder, static_cast<std::size_t>(count + k));
        EXPECT_EQ(p.PlayerNumber, count + k);
        EXPECT_EQ(p.TeamNumber, 10);
        const core::PlayerRecord from = core::readPlayer(
            f.source.folder,
            static_cast<std::size_t>(f.source.rosterPlayer(2, fromSlot[static_cast<std::size_t>(k - 1)])));
        EXPECT_EQ(p.LastName, from.LastName) << k;
    }
    EXPECT_EQ(core::readPlayer(f.active.folder, static_cast<std::size_t>(count + 4)).PlayerNumber, 0);
    const core::GamePlanRecord plan = again.Plans[10];
    EXPECT_EQ(plan.PlanVersion, 44);
    EXPECT_EQ(plan.ShotRateMarker, 133);
    // The stamps are in the file itself, not only set again by the loader that read it back.
    const auto stored = folderBytes(f.active.folder).at(core::kGamePlanFileName);
    const std::size_t record = 9 * core::GamePlanRecord::kLength;
    ASSERT_GT(stored.size(), record + 31168);
    EXPECT_EQ(static_cast<unsigned char>(stored[record + 2]), 44);
    EXPECT_EQ(static_cast<unsigned char>(stored[record + 31168]), 133);
    EXPECT_EQ(f.league.Teams[10].Active, 1);  // memory follows the files
}

// A plan the other league never set up is set up by the active league's loading, as a team load
// in its own league would have set it up, instead of being taken as it stands.
TEST(ImportTeam, APlanNeverSetUpGetsTheDefaultsAndEraValuesOfAFirstLoad) {
    ImportFixture f;
    core::League src;
    core::LoadLeague(src, f.source.folder, pelvane::test::FixtureEraTable());
    core::GamePlanRecord unset = src.Plans[2];
    unset.PlanVersion = 0;
    unset.Forecheck = 0;
    unset.DzDepth = 0;
    unset.ShotRateMarker = 0;
    unset.ShotRateTargets = {0, 0};
    core::SaveGamePlan(f.source.folder, 2, unset);
    ASSERT_EQ(team::ImportTeam(f.league, f.source.folder, 2, 10, f.active.playerCount),
              team::ImportTeamResult::Imported);

    const auto ctx = pelvane::test::MakeLoadContext(&f.active);
    const core::GamePlanRecord& loaded = ctx->league.Plans[10];
    EXPECT_EQ(loaded.ShotRateMarker, 133);
    EXPECT_GT(loaded.ShotRateTargets[0], 0);
    ctx->load.CurrentTeam = 10;
    ctx->load.CurrentSide = 1;
    core::LoadTeam(ctx->load);
    EXPECT_EQ(loaded.PlanVersion, 44);
    EXPECT_EQ(loaded.Forecheck, 4);
    EXPECT_EQ(loaded.DzDepth, 3);
}

TEST(ImportTeam, RefusalsChangeNoFile) {
    ImportFixture f;
    const auto before = folderBytes(f.active.folder);
    struct Case {
        int sourceTeam, target, count;
        team::ImportTeamResult want;
    };
    const Case cases[] = {
        {0, 10, 9, team::ImportTeamResult::NoTeamSelected},
        {7, 10, 9, team::ImportTeamResult::NoTeamSelected},  // no team in that slot of the source
        {1, 2, 9, team::ImportTeamResult::SpotNotAvailable},
        {2, 10, 32767 - 2, team::ImportTeamResult::DatabaseFull},  // the third player would pass 32767
    };
    for (const Case& c : cases)
        EXPECT_EQ(team::ImportTeam(f.league, f.source.folder, c.sourceTeam, c.target, c.count), c.want)
            << c.sourceTeam << " " << c.target;
    EXPECT_TRUE(folderBytes(f.active.folder) == before);
}

}  // namespace
