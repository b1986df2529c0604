// The draft room's bookkeeping: reading the players without writing, the team order, deleting a
// player and the partial-season records, the opening-screen choice.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/records/PlayerFile.h"
#include "platform/RecordCodec.h"
#include "support/FileText.h"
#include "support/FixtureLeague.h"
#include "support/TempFolder.h"
#include "team/draft/DraftRoom.h"
#include "team/draft/DraftState.h"

namespace {

TEST(DraftRoomAgents, LoadingRepairsInMemoryOnly) {
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureOptions options;
    options.freeAgents = 4;
    const auto fx = pelvane::test::WriteFixtureLeague(tmp.path() / "L", 2, 10, options);
    const std::filesystem::path file = fx.folder / core::kPlayerFileName;
    const std::string before = pelvane::test::fileText(file);
    core::LeaguePlayers players;
    team::draft::LoadAgents(players, fx.folder, [](int, core::PlayerRecord& p) { p.BaseYear = 2008; });
    ASSERT_EQ(players.size(), static_cast<std::size_t>(fx.playerCount) + 1);
    for (std::size_t n = 1; n < players.size(); ++n) EXPECT_EQ(players[n].BaseYear, 2008);
    EXPECT_EQ(pelvane::test::fileText(file), before);
}

TEST(DraftRoomAgents, DeleteWritesTheOnePlayer) {
    pelvane::test::TempFolder tmp;
    const auto fx = pelvane::test::WriteFixtureLeague(tmp.path() / "L", 2, 5);
    core::LeaguePlayers players = core::readLeaguePlayers(fx.folder);
    team::draft::DeleteAgent(players, fx.folder, 3);
    team::draft::DeleteAgent(players, fx.folder, 0);    // nobody selected: nothing
    team::draft::DeleteAgent(players, fx.folder, 999);  // past the table: nothing
    const core::LeaguePlayers reread = core::readLeaguePlayers(fx.folder);
    ASSERT_EQ(reread.size(), players.size());
    EXPECT_EQ(reread[3].TeamNumber, 0);
    EXPECT_EQ(reread[2].TeamNumber, players[2].TeamNumber);
    EXPECT_NE(reread[2].TeamNumber, 0);
}

TEST(DraftRoomAgents, PartialRecordsKeepEveryRecordWithTheMostGames) {
    core::LeaguePlayers players(1, platform::unpackRecord<core::PlayerRecord>({}));
    const auto add = [&players](const char* first, const char* last, int age, int games) {
        core::PlayerRecord p = platform::unpackRecord<core::PlayerRecord>({});
        p.FirstName = first;
        p.LastName = last;
        p.Age = static_cast<std::uint8_t>(age);
        p.TeamNumber = 5;
        p.stats(1).GamesPlayed = static_cast<std::uint8_t>(games);
        players.push_back(p);
    };
    add("Ann", "Lee", 25, 30);  // 1: partial
    add("Ann", "Lee", 25, 50);  // 2: most
    add("Ann", "Lee", 25, 50);  // 3: tie with the most, kept
    add("Ann", "Lee", 26, 10);  // 4: another age, another player
    add("Bo", "Lee", 25, 5);    // 5: another name
    add("Ann", "Lee", 25, 49);  // 6: partial
    EXPECT_EQ(team::draft::PartialPlayerRecords(players), (std::vector<int>{1, 6}));

    pelvane::test::TempFolder tmp;
    team::draft::DeletePartialPlayers(players, tmp.path(), {1, 6});
    EXPECT_EQ(players[1].TeamNumber, 0);
    EXPECT_EQ(players[2].TeamNumber, 5);
    EXPECT_EQ(core::readPlayer(tmp.path(), 6).TeamNumber, 0);
    EXPECT_EQ(core::readPlayer(tmp.path(), 2).TeamNumber, 0);  // never written: past the file's end
}

TEST(DraftRoomTeams, ActiveTeamsByName) {
    pelvane::test::TempFolder tmp;
    const auto fx = pelvane::test::WriteFixtureLeague(tmp.path() / "L", 4, 2);
    auto ctx = pelvane::test::MakeLoadContext(&fx);
    core::League& league = ctx->league;
    league.Teams[1].City = "Zeta";
    league.Teams[2].City = "Alpha";
    league.Teams[3].City = "Mid";
    league.Teams[4].City = "Beta";
    league.Teams[3].Active = 0;
    EXPECT_EQ(team::draft::DraftTeamsOf(league), (std::vector<int>{2, 4, 1}));
    // Equal names end where the exchange sort leaves them ("\xD8rsta" reads with its "O", after
    // "B"): in B B A the first B moves last, and B B A A keeps each pair in order.
    league.Teams[1].City = league.Teams[2].City = "\xD8rsta";
    league.Teams[3].Active = 1;
    league.Teams[3].City = "Bay";
    league.Teams[4].Active = 0;
    EXPECT_EQ(team::draft::DraftTeamsOf(league), (std::vector<int>{3, 2, 1}));
    league.Teams[4].Active = 1;
    league.Teams[4].City = "Bay";
    EXPECT_EQ(team::draft::DraftTeamsOf(league), (std::vector<int>{3, 4, 1, 2}));
    league.Teams[2].City = "\xC5ldervoss";  // with its "A", before "Bay"; by its code, last
    EXPECT_EQ(team::draft::DraftTeamsOf(league), (std::vector<int>{2, 3, 4, 1}));
    for (auto& t : league.Teams) t.Active = 0;
    EXPECT_TRUE(team::draft::DraftTeamsOf(league).empty());
}

TEST(DraftRoomStartup, OpeningScreenChoice) {
    struct Case {
        int current;
        bool ticked;
        int after;
    };
    const std::vector<Case> cases{{0, true, 5}, {3, true, 5}, {5, true, 5}, {5, false, 0}, {3, false, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(team::draft::StartupChoiceAfter(c.current, c.ticked), c.after) << c.current << c.ticked;
}

}  // namespace
