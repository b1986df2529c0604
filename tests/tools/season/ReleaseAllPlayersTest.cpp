#include <gtest/gtest.h>

#include "core/league/League.h"
#include "core/records/DraftFiles.h"
#include "core/records/PlayerFile.h"
#include "core/records/TeamRecord.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/TempFolder.h"
#include "tools/season/ReleaseAllPlayers.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace release_all_players_test {

namespace {

using pelvane::test::FixtureLeague;
using pelvane::test::TempFolder;

core::TeamRecord readTeam(const std::filesystem::path& folder, int t) {
    const auto file = platform::RecordFile::open(folder / "HKTEAMS", core::TeamRecord::kLength, false);
    return platform::unpackRecord<core::TeamRecord>(file.read(static_cast<std::size_t>(t)));
}

TEST(ReleaseAllPlayers, FreesEveryTeamedPlayerEmptiesRostersInUseAndClearsTheDraftTables) {
    TempFolder tmp;
    pelvane::test::FixtureOptions o;
    o.freeAgents = 1;
    const FixtureLeague fx = pelvane::test::WriteFixtureLeague(tmp.path() / "L", 2, 3, o);
    // Player 4 on team 2, player 3 on a team slot no longer in use, player 5 a traded copy.
    core::PlayerRecord p = core::readPlayer(fx.folder, 3);
    p.TeamNumber = 40;
    core::writePlayer(fx.folder, 3, p);
    p = core::readPlayer(fx.folder, 5);
    p.TeamNumber = 1002;
    core::writePlayer(fx.folder, 5, p);
    // A team not in use keeps its roster list; the draft tables hold entries.
    core::TeamRecord idle = readTeam(fx.folder, 40);
    idle.RosterPlayer(1) = 3;
    platform::RecordFile teams = platform::RecordFile::open(fx.folder / "HKTEAMS", core::TeamRecord::kLength);
    teams.write(40, platform::packRecord(idle));
    teams.save();
    core::DraftFiles draft = core::LoadDraftFiles(fx.folder);
    draft.DraftRegister.RegisterTeamEntry(35, 288) = 7;
    draft.DraftRegister.RegisterTeamEntry(1, 1) = 9;
    draft.DraftRegister.RegisterByte(1, 1) = 5;
    draft.DraftLogPicks.ManualPickTeam[0] = 2;
    draft.DraftLogPicks.ManualPickPlayer[7999] = 4;
    draft.DraftLogHeader.RoundCount = 6;
    core::SaveDraftFiles(fx.folder, draft);

    core::League league;
    core::LoadLeague(league, fx.folder, pelvane::test::FixtureEraTable());
    core::Dice dice(1);
    std::string error;
    ASSERT_TRUE(tools::ReleaseAllPlayers(league, pelvane::test::FixtureEraTable(), dice, error)) << error;

    const core::LeaguePlayers after = core::readLeaguePlayers(fx.folder);
    ASSERT_EQ(after.size(), 8u);  // 6 rostered players, a free agent, entry 0
    const std::vector<int> expected = {999, 999, 999, 999, 1002, 999, 999};
    for (std::size_t n = 1; n < after.size(); ++n) EXPECT_EQ(after[n].TeamNumber, expected[n - 1]) << n;
    EXPECT_EQ(after[1].FirstName, core::readPlayer(fx.folder, 1).FirstName);
    for (int t = 1; t <= 2; ++t)
        for (int s = 1; s <= core::kRosterSlots; ++s) EXPECT_EQ(readTeam(fx.folder, t).RosterPlayer(s), 0);
    EXPECT_EQ(readTeam(fx.folder, 1).City, "Aldmoor");
    EXPECT_EQ(readTeam(fx.folder, 40).RosterPlayer(1), 3);

    const core::DraftFiles cleared = core::LoadDraftFiles(fx.folder);
    EXPECT_EQ(cleared.DraftRegister.RegisterTeamEntry(35, 288), 0);
    EXPECT_EQ(cleared.DraftRegister.RegisterTeamEntry(1, 1), 0);
    EXPECT_EQ(cleared.DraftRegister.RegisterByte(1, 1), 5);  // only the team table is cleared
    EXPECT_EQ(cleared.DraftLogPicks.ManualPickTeam[0], 0);
    EXPECT_EQ(cleared.DraftLogPicks.ManualPickPlayer[7999], 0);
    EXPECT_EQ(cleared.DraftLogHeader.RoundCount, 6);
}

// A team file that cannot be read, or a draft file that fails once the players were freed and
// every roster emptied: no file changes, the teams in memory keep their rosters.
TEST(ReleaseAllPlayers, AFailingTeamFileChangesNothingAndSaysWhy) {
    for (const char* failing : {"HKTEAMS", "DraftLog"}) {
        TempFolder tmp;
        const FixtureLeague fx = pelvane::test::WriteFixtureLeague(tmp.path() / "L", 2, 3);
        core::League league;
        core::LoadLeague(league, fx.folder, pelvane::test::FixtureEraTable());
        const int rostered = league.Teams[1].RosterPlayer(1);
        ASSERT_NE(rostered, 0);
        core::Dice dice(1);
        std::filesystem::remove(fx.folder / failing);
        std::filesystem::create_directory(fx.folder / failing);  // not a file
        std::string error;
        EXPECT_FALSE(tools::ReleaseAllPlayers(league, pelvane::test::FixtureEraTable(), dice, error))
            << failing;
        EXPECT_NE(error.find(failing), std::string::npos) << error;
        EXPECT_EQ(core::readPlayer(fx.folder, 1).TeamNumber, 1) << failing;
        EXPECT_EQ(league.Teams[1].RosterPlayer(1), rostered) << failing;
        if (std::string(failing) != "HKTEAMS") {
            EXPECT_EQ(readTeam(fx.folder, 1).RosterPlayer(1), rostered);
        }
    }
}

}  // namespace

}  // namespace release_all_players_test
