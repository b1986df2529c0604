#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/records/PlayerFile.h"
#include "tests/tools/dev/TeamToolFixture.h"
#include "tools/dev/CombinedFreeAgents.h"

namespace {

using core::PlayerRecord;
using pelvane::test::TeamToolLeague;

PlayerRecord skater(int team, const char* first, const char* last, int games, int offence, int weight = 190) {
    PlayerRecord p;
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.FirstName = first;
    p.LastName = last;
    p.Age = 25;
    p.BodyWeight = static_cast<std::int16_t>(weight);
    p.BaseYear = 2000;
    p.Stats[0].GamesPlayed = static_cast<std::uint8_t>(games);
    p.Stats[0].Goals = static_cast<std::uint8_t>(games / 6);
    p.OffenseRating = static_cast<std::uint8_t>(offence);
    return p;
}

TEST(CombinedFreeAgents, TradedPlayersGetOneRecordOfTheirSeasonTotals) {
    TeamToolLeague l(2, 20, 0);
    l.ctx->era.forYear(2000).ProGames = 82;
    core::LeaguePlayers players(1);
    players.push_back(skater(1, "Ivo", "Marsh", 30, 60));        // 1
    players.push_back(skater(1, "Alder", "Stay", 80, 50));       // 2: one team only
    players.push_back(skater(2, "IVO", "marsh", 40, 80));        // 3: Ivo's second team
    players.push_back(skater(999, "Old", "Agent", 70, 50));      // 4: dropped by the clean-up
    players.push_back(skater(1, "Cole", "Brand", 30, 50));       // 5
    players.push_back(skater(2, "Cole", "Brand", 30, 50, 200));  // 6: another weight, another man
    players.push_back(skater(1, "Dane", "Holt", 20, 50));        // 7
    players.push_back(skater(2, "Dane", "Holt", 82, 50));        // 8: a full season elsewhere
    players[1].PlaysCenter = 1;
    players[3].PlaysLeftWing = 1;
    // The unnamed rating byte between takeaways and the penalty-kill grade averages like the rest.
    for (auto [record, rating] : {std::pair{1, 61}, std::pair{3, 81}}) {
        players[record].raw.assign(PlayerRecord::kLength, 0);
        players[record].raw[123] = static_cast<std::uint8_t>(rating);
        players[record].raw[697] = 4;  // the team record's own usage byte, not the free agent's
    }
    players[1].RealMinors = 200;
    players[3].RealMinors = 100;  // 300 does not fit a byte
    std::filesystem::remove(l.fx.folder / "HKPLAYER");
    core::saveLeaguePlayers(l.fx.folder, players);

    l.prompter.answers = {false};
    EXPECT_FALSE(tools::CreateCombinedFreeAgents(l.target(), l.prompter).Written);
    ASSERT_TRUE(tools::CreateCombinedFreeAgents(l.target(), l.prompter).Written);
    EXPECT_EQ(l.prompter.progressTexts, std::vector<std::string>{"Creating FREE AGENTS..."});
    // Ivo, and Dane from his second record (given up at his first, over 90 games at his second).
    EXPECT_EQ(l.prompter.messages, std::vector<std::string>{"Created 2 Free Agents!"});
    const core::LeaguePlayers after = core::readLeaguePlayers(l.fx.folder);
    ASSERT_EQ(after.size(), 10u);
    EXPECT_EQ(after[4].TeamNumber, 0);  // the old free agent's place stays empty
    const PlayerRecord& n = after[9];
    EXPECT_EQ(n.TeamNumber, 999);
    EXPECT_EQ(n.PlayerNumber, 9);
    EXPECT_EQ(n.FirstName, "Ivo");
    EXPECT_EQ(n.OriginalTeam, "FA");
    EXPECT_EQ(n.OriginalTeamMarker, 22);
    EXPECT_EQ(n.Stats[0].GamesPlayed, 70);
    EXPECT_EQ(n.Stats[0].Goals, 5 + 6);
    EXPECT_EQ(n.RealMinors, 255);
    EXPECT_EQ(n.OffenseRating, 71);  // (30 x 60 + 40 x 80) / 70 = 71.4
    EXPECT_EQ(n.raw.at(123), 72);    // (30 x 61 + 40 x 81) / 70 = 72.4
    EXPECT_EQ(n.raw.at(697), 0);
    EXPECT_EQ(after[1].raw.at(697), 4);
    EXPECT_EQ(n.PlaysCenter + n.PlaysLeftWing, 2);

    // A second run rebuilds the same file.
    const platform::Bytes first = l.bytes("HKPLAYER");
    tools::CreateCombinedFreeAgents(l.target(), l.prompter);
    EXPECT_EQ(l.bytes("HKPLAYER"), first);
}

TEST(CombinedFreeAgents, APlayerOnThreeTeamsBeginsOneCombinedRecord) {
    TeamToolLeague l(2, 20, 0);
    l.ctx->era.forYear(2000).ProGames = 82;
    core::LeaguePlayers players(1);
    for (int team : {1, 2, 3}) players.push_back(skater(team, "Zoë", "O'Brien, \"Jr\"", 20, 50 + team));
    std::filesystem::remove(l.fx.folder / "HKPLAYER");
    core::saveLeaguePlayers(l.fx.folder, players);
    ASSERT_TRUE(tools::CreateCombinedFreeAgents(l.target(), l.prompter).Written);
    EXPECT_EQ(l.prompter.messages, std::vector<std::string>{"Created 1 Free Agents!"});
    const core::LeaguePlayers after = core::readLeaguePlayers(l.fx.folder);
    ASSERT_EQ(after.size(), 5u);
    EXPECT_EQ(after[4].PlayerNumber, 4);
    EXPECT_EQ(after[4].Stats[0].GamesPlayed, 60);
    EXPECT_EQ(after[4].OffenseRating, 52);  // (20 x 51 + 20 x 52 + 20 x 53) / 60

    // A half goes up: 145 over 2 games gives 73.
    players.resize(1);
    players.push_back(skater(1, "Åldervoss", "Nørd", 1, 72));
    players.push_back(skater(2, "Åldervoss", "Nørd", 1, 73));
    core::saveLeaguePlayers(l.fx.folder, players);
    ASSERT_TRUE(tools::CreateCombinedFreeAgents(l.target(), l.prompter).Written);
    EXPECT_EQ(core::readLeaguePlayers(l.fx.folder).at(3).OffenseRating, 73);
}

}  // namespace
