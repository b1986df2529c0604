/*
 * Checks how a projection season is started from the three combined seasons before it. The fixture
 * copies its own league into the season folders, so a test has to change and save the league
 * before it calls writeSources. The tool asks first, looks for its sources next and writes only to
 * the projection folder. The tests then load that folder and follow each player from his source
 * record to his new number and his place on the roster.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/records/PlayerFile.h"
#include "core/records/TeamFiles.h"
#include "platform/RecordFile.h"
#include "tests/tools/dev/TeamToolFixture.h"
#include "tools/dev/Projection.h"
#include "tools/dev/ProjectionStarter.h"

namespace {

using pelvane::test::TeamToolLeague;

struct ProjectionStarterTest : ::testing::Test {
    TeamToolLeague l{2, 20, 0};
    // Lies inside the league's temporary folder, so the league has to be declared first.
    tools::DevFolders folders = tools::DevFolders::under(l.tmp.path());

    // The three combined seasons before 2001: 2000 is the fixture league's own files.
    void writeSources(bool withOldest = true) {
        // All three seasons get the same files, so a player without games in one has none in the
        // others. Leaving out 1998 makes a source that is missing.
        for (int year : {2000, 1999, 1998}) {
            if (year == 1998 && !withOldest) continue;
            const std::filesystem::path to = tools::CombinedSeasonFolder(folders, year);
            std::filesystem::create_directories(to);
            for (const auto& e : std::filesystem::directory_iterator(l.fx.folder))
                if (e.is_regular_file())
                    std::filesystem::copy_file(e.path(), to / e.path().filename(),
                                               std::filesystem::copy_options::overwrite_existing);
        }
    }
    std::filesystem::path projection() const { return tools::ProjectionFolder(folders, 2001); }
};

TEST_F(ProjectionStarterTest, NoOrAMissingSourceWritesNothing) {
    writeSources(false);
    // The answer is no while a source is missing as well. No message may come, which shows that
    // the question stands before the search for the folders.
    l.prompter.answers = {false};
    EXPECT_FALSE(tools::CreateProjectionStarter(l.target(), l.prompter, 2001).Written);
    EXPECT_TRUE(l.prompter.messages.empty());
    EXPECT_EQ(l.prompter.questions, std::vector<std::string>{"Create Projection?"});
    // With no answer prepared the tool goes past the question, so this time it reaches the missing
    // folder and names it.
    l.prompter = {};
    tools::CreateProjectionStarter(l.target(), l.prompter, 2001);
    ASSERT_EQ(l.prompter.messages.size(), 1u);
    EXPECT_EQ(l.prompter.messages[0].rfind("Season folder not found: ", 0), 0u);
    EXPECT_NE(l.prompter.messages[0].find("HK1998-Combined"), std::string::npos);
    EXPECT_EQ(l.prompter.waitDepth, 0);
    EXPECT_FALSE(std::filesystem::exists(projection()));
}

TEST_F(ProjectionStarterTest, CandidatesAreNumberedInOrderAndRosteredOnTheirTeams) {
    core::LeaguePlayers players = core::readLeaguePlayers(l.fx.folder);
    players[3].Stats[core::PlayerRecord::kindIndex(1)].GamesPlayed = 0;  // no number
    players[5].TeamNumber = 999;                                         // a number, no record
    // Games are what earns a number, in record order. Record 3 gets none, so 4 becomes 3, and the
    // free agent in 5 uses up number 4 although his record stays empty. From there on each player
    // moves down by one: 6 becomes 5 and 40 becomes 39.
    for (std::size_t n = 1; n < players.size(); ++n)
        if (n != 3)
            players[n].Stats[core::PlayerRecord::kindIndex(1)].GamesPlayed =
                n == 8 ? 1 : 60;  // one game is enough
    const std::string movedName = players[6].LastName;
    core::saveLeaguePlayers(l.fx.folder, players);
    // Nonzero results, so that the sum of 0 checked in the projection shows that they were
    // cleared.
    l.setReal(1, 40, 30, 5, 7);
    l.saveTeams();
    writeSources();
    // Taken after the last save to the league and before the run, so that a difference could only
    // come from the tool.
    const platform::Bytes leaguePlayers = l.bytes("HKPLAYER");
    const platform::Bytes leagueTeams = l.bytes("HKTEAMS");

    l.prompter = {};
    tools::CreateProjectionStarter(l.target(), l.prompter, 2001);
    EXPECT_EQ(l.prompter.messages, std::vector<std::string>{"Complete!"});
    EXPECT_EQ(l.prompter.waitDepth, 0);
    // The active league is only read.
    EXPECT_EQ(l.bytes("HKPLAYER"), leaguePlayers);
    EXPECT_EQ(l.bytes("HKTEAMS"), leagueTeams);

    const core::LeaguePlayers p = core::readLeaguePlayers(projection());
    ASSERT_EQ(p.size(), 40u);  // 39 numbers: record 4 (the free agent's) left empty
    EXPECT_EQ(p[4].TeamNumber, 0);
    EXPECT_EQ(p[5].LastName, movedName);  // record 6 of the source, after the two skipped
    EXPECT_EQ(p[5].PlayerNumber, 5);
    EXPECT_EQ(p[5].BaseYear, 2001);
    EXPECT_EQ(p[39].TeamNumber, 2);

    core::TeamTable teams;
    core::GamePlans plans;
    core::TeamDerivedTables tables;
    core::LoadTeamsAndGamePlans(projection(), teams, plans, tables, {});
    EXPECT_EQ(teams[1].SeasonYear, 2001);
    EXPECT_EQ(teams[1].RealWins + teams[1].RealLosses + teams[1].RealTies + teams[1].RealOvertimeLosses, 0);
    // Number 4 is missing because the free agent is on no team. The roster closes the gap, so slot
    // 4 holds player 5.
    const std::vector<int> first = {1, 2, 3, 5, 6, 7};
    for (std::size_t s = 0; s < first.size(); ++s)
        EXPECT_EQ(teams[1].RosterPlayer(static_cast<int>(s) + 1), first[s]);
    // Of the team's 20 records, 3 and 5 fall away. 18 slots are filled, the last with source
    // record 20, now number 19, and slot 19 is empty.
    EXPECT_EQ(teams[1].RosterPlayer(18), 19);
    EXPECT_EQ(teams[1].RosterPlayer(19), 0);
    EXPECT_EQ(teams[2].RosterPlayer(1), 20);
    EXPECT_EQ(teams[2].RosterPlayer(20), 39);
}

TEST_F(ProjectionStarterTest, ATeamOfFiftyOneKeepsTheLastOneOffItsRoster) {
    core::LeaguePlayers players = core::readLeaguePlayers(l.fx.folder);
    // With games for everyone no number is skipped, so here the projection's numbers equal the
    // source records.
    for (std::size_t n = 1; n < players.size(); ++n)
        players[n].Stats[core::PlayerRecord::kindIndex(1)].GamesPlayed = 60;
    players[1].OffenseRating = 120;  // over the loader's cap of 100, as are the copies below
    for (int i = 0; i < 31; ++i) {   // records 41 to 71, all on team 1
        core::PlayerRecord extra = players[1];
        extra.LastName = "Nordé & <i>" + std::to_string(i);
        // Read before push_back, when the size is still the index the copy will get: 41 for the
        // first one and 71 for the last.
        extra.PlayerNumber = static_cast<std::int16_t>(players.size());
        players.push_back(extra);
    }
    core::saveLeaguePlayers(l.fx.folder, players);
    writeSources();
    tools::CreateProjectionStarter(l.target(), l.prompter, 2001);
    core::TeamTable teams;
    core::GamePlans plans;
    core::TeamDerivedTables tables;
    core::LoadTeamsAndGamePlans(projection(), teams, plans, tables, {});
    // The team's own 20 players fill slots 1 to 20 and the copies follow from slot 21. 30 of the
    // 31 fit, because the roster ends at 50.
    EXPECT_EQ(teams[1].RosterPlayer(20), 20);
    EXPECT_EQ(teams[1].RosterPlayer(21), 41);
    EXPECT_EQ(teams[1].RosterPlayer(50), 70);  // record 71 stays on team 1, off the roster
    const core::LeaguePlayers p = core::readLeaguePlayers(projection());
    EXPECT_EQ(p[71].TeamNumber, 1);
    // The rostered players went through the team loader and saver; the one off the roster did not.
    EXPECT_EQ(p[1].OffenseRating, 100);
    EXPECT_EQ(p[70].OffenseRating, 100);
    EXPECT_EQ(p[71].OffenseRating, 120);
}

}  // namespace
