/*
 * Checks two tools that change free agents in the player file: one gives a free agent the penalty
 * counts summed from his team records, the other takes over records that a longer backup holds
 * past the end of the player file. Both tests write HKPLAYER into a temporary league, run the tool
 * on the fixture's target and read the file back from disk. Expectations go by record number, so
 * the order in which records are appended decides which player a case belongs to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/records/PlayerFile.h"
#include "platform/RecordFile.h"
#include "tests/tools/dev/TeamToolFixture.h"
#include "tools/dev/FreeAgentRecords.h"

namespace {

using pelvane::test::TeamToolLeague;

// The fixed 1 misconduct and 2 game misconducts show how many records went into a sum: two records
// give 2 and 4. The name stays Ann Bee unless a test changes it, so team, age and games decide the
// match.
core::PlayerRecord penaltyRecord(int team, int age, int games, int minors, int majors) {
    core::PlayerRecord p;
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.FirstName = "Ann";
    p.LastName = "Bee";
    p.Age = static_cast<std::uint8_t>(age);
    p.Stats[core::PlayerRecord::kindIndex(1)].GamesPlayed = static_cast<std::uint8_t>(games);
    p.RealMinors = static_cast<std::uint8_t>(minors);
    p.RealMajors = static_cast<std::uint8_t>(majors);
    p.RealMisconducts = 1;
    p.RealGameMisconducts = 2;
    return p;
}

TEST(FreeAgentPenalties, AFreeAgentGetsTheSumsOfHisTeamRecords) {
    TeamToolLeague l{2, 20, 0};
    core::LeaguePlayers players = core::readLeaguePlayers(l.fx.folder);
    // Offsets from here pick the cases below: first + 7 is the idle free agent, first + 9 the one
    // whose sums overflow.
    const std::size_t first = players.size();
    players.push_back(penaltyRecord(999, 25, 30, 6, 1));  // his own counts are replaced
    players.push_back(penaltyRecord(1, 25, 20, 4, 0));
    players.push_back(penaltyRecord(2, 25, 10, 3, 1));
    players.push_back(penaltyRecord(2, 26, 10, 50, 50));    // another age
    players.push_back(penaltyRecord(1, 25, 0, 50, 50));     // no real games
    players.push_back(penaltyRecord(1005, 25, 9, 50, 50));  // an earlier team's record
    core::PlayerRecord lowerCase = penaltyRecord(1, 25, 10, 50, 50);
    // Names must agree in letter case too, so the 50s of this record stay out of the sums.
    lowerCase.LastName = "BEE";
    players.push_back(lowerCase);
    // A free agent without games gets nothing, even with team records.
    core::PlayerRecord idle = penaltyRecord(999, 25, 0, 9, 9);
    idle.FirstName = "Cid";
    players.push_back(idle);
    core::PlayerRecord idleTeam = penaltyRecord(1, 25, 30, 9, 9);
    idleTeam.FirstName = "Cid";
    players.push_back(idleTeam);
    // Sums past a byte stay at 255.
    core::PlayerRecord busy = penaltyRecord(999, 30, 60, 0, 0);
    busy.FirstName = "Dax";
    players.push_back(busy);
    for (int team : {1, 2}) {
        core::PlayerRecord r = penaltyRecord(team, 30, 40, 200, 200);
        r.FirstName = "Dax";
        players.push_back(r);
    }
    core::saveLeaguePlayers(l.fx.folder, players);
    l.reload();

    EXPECT_TRUE(tools::AddPartialPenaltiesForFreeAgents(l.target(), l.prompter).Written);
    // The count equals the three 999 records added here, the idle one among them.
    EXPECT_EQ(l.prompter.messages, std::vector<std::string>{"3"});
    const core::LeaguePlayers after = core::readLeaguePlayers(l.fx.folder);
    const struct {
        std::size_t record;
        int minors, majors, misconducts, gameMisconducts;
    } cases[] = {
        {first, 7, 1, 2, 4}, {first + 7, 0, 0, 0, 0}, {first + 9, 255, 255, 2, 4}, {first + 1, 4, 0, 1, 2}};
    // Ann's sums are 4 + 3 minors and 0 + 1 majors. The last case, first + 1, is a team record
    // that went into them and must itself stay as it was.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record - first);
        const core::PlayerRecord& p = after[c.record];
        EXPECT_EQ(p.RealMinors, c.minors);
        EXPECT_EQ(p.RealMajors, c.majors);
        EXPECT_EQ(p.RealMisconducts, c.misconducts);
        EXPECT_EQ(p.RealGameMisconducts, c.gameMisconducts);
    }
}

TEST(RestoreExtraPlayers, BackupRecordsPastTheEndComeBackAsFreeAgents) {
    TeamToolLeague l{2, 20, 0};
    const core::LeaguePlayers players = core::readLeaguePlayers(l.fx.folder);
    // Record 0 is a placeholder, so this is also the number of the last player.
    const std::size_t count = players.size() - 1;
    const platform::Bytes original = l.bytes("HKPLAYER");

    // A backup no longer than the player file adds nothing.
    std::filesystem::copy_file(l.fx.folder / "HKPLAYER", l.fx.folder / tools::kPlayerBackupFileName);
    EXPECT_TRUE(tools::RestoreExtraPlayersAsFreeAgents(l.target(), l.prompter).Written);
    EXPECT_EQ(l.prompter.messages, std::vector<std::string>{"DONE!"});
    EXPECT_EQ(l.bytes("HKPLAYER"), original);

    // A longer backup: its first records differ, but only those past the end are taken.
    core::LeaguePlayers backup = players;
    // This name would show up in after[1] if the tool copied the backup's front part as well.
    backup[1].LastName = "Changed";
    for (int team : {1, 0, 1005}) {
        core::PlayerRecord r;
        r.TeamNumber = static_cast<std::int16_t>(team);
        r.LastName = "Extra" + std::to_string(team);
        backup.push_back(r);
    }
    // saveLeaguePlayers writes under the name HKPLAYER, so the longer backup is made in a folder
    // of its own and then copied over the first backup, which needs overwrite_existing.
    const std::filesystem::path other = l.tmp.path() / "Backup";
    std::filesystem::create_directories(other);
    core::saveLeaguePlayers(other, backup);
    std::filesystem::copy_file(other / "HKPLAYER", l.fx.folder / tools::kPlayerBackupFileName,
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(tools::RestoreExtraPlayersAsFreeAgents(l.target(), l.prompter).Written);
    const core::LeaguePlayers after = core::readLeaguePlayers(l.fx.folder);
    ASSERT_EQ(after.size(), count + 4);
    EXPECT_EQ(after[1].LastName, players[1].LastName);
    EXPECT_EQ(after[count + 1].TeamNumber, 999);
    EXPECT_EQ(after[count + 1].LastName, "Extra1");
    EXPECT_EQ(after[count + 2].TeamNumber, 0);  // skipped: left empty
    EXPECT_EQ(after[count + 2].LastName, "");
    EXPECT_EQ(after[count + 3].TeamNumber, 999);
    EXPECT_EQ(after[count + 3].LastName, "Extra1005");
    const platform::Bytes now = l.bytes("HKPLAYER");
    EXPECT_TRUE(std::equal(original.begin(), original.end(), now.begin()));
}

}  // namespace
