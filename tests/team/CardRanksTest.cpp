// The player card's league rank line over a small ranking table.
#include <gtest/gtest.h>

#include "core/league/LeaderGrids.h"
#include "team/card/CardRanks.h"

namespace {

struct RankRow {
    int id;
    const char* name;  // "Last,First" as the table writes it
    int team, teamGames, games, goals, assists, pim;
    double gaaKey;  // 1000 less the average; low for a skater
    int fights;
    bool goalie;
};

struct CardRanks : ::testing::Test {
    core::WordTables words;
    core::PlayerTable players;
    platform::Grid grid;

    CardRanks() {
        core::LoadStatCategoryLabels(words);
        const RankRow rows[] = {
            {1, "Ames,Al", 1, 10, 10, 5, 2, 0, 0, 0, false},
            {2, "Bell,Bo", 777, 10, 10, 2, 6, 4, 0, 3, false},  // traded: his combined row
            {3, "Cole,Cy", 1, 10, 8, 0, 0, 0, 997.5, 0, true},
            {4, "Dunn,Di", 2, 10, 5, 0, 0, 0, 998, 0, true},  // best average, too few games
            {5, "Eli,Ed", 2, 10, 7, 0, 1, 0, 997, 0, true},
        };
        grid.setCols(core::kLeaderGridColumns);
        grid.setRows(1);
        players.Players.resize(6);
        for (const RankRow& r : rows) add(r);
    }
    void add(const RankRow& r) {
        if (players.Players.size() <= static_cast<std::size_t>(r.id))
            players.Players.resize(static_cast<std::size_t>(r.id) + 1);
        const int at = grid.rows();
        grid.setRows(at + 1);
        const auto key = [&](int count) { return std::to_string(core::LeaderKey(count, r.id)); };
        grid.setText(at, core::kPlayerGridId, std::to_string(r.id));
        grid.setText(at, core::kPlayerGridName, r.name);
        grid.setText(at, core::kPlayerGridTeam, std::to_string(r.team));
        grid.setText(at, core::kPlayerGridTeamGames, std::to_string(r.teamGames));
        grid.setText(at, core::kPlayerGridGames, std::to_string(r.games));
        grid.setText(at, core::kPlayerGridGoalsKey, key(r.goals));
        grid.setText(at, core::kPlayerGridAssistsKey, key(r.assists));
        grid.setText(at, core::kPlayerGridPimKey, key(r.pim));
        grid.setText(at, core::kPlayerGridPointsKey, key(r.goals + r.assists));
        grid.setText(at, core::kPlayerGridGaa, std::to_string(r.gaaKey));
        grid.setText(at, core::kPlayerGridFights, std::to_string(r.fights));
        core::PlayerRecord& p = players.Players[static_cast<std::size_t>(r.id)];
        p.PlayerNumber = static_cast<std::int16_t>(r.id);
        const std::string name = r.name;
        p.LastName = name.substr(0, name.find(','));
        p.FirstName = name.substr(name.find(',') + 1);
        p.PlaysGoal = r.goalie ? 1 : 0;
        p.stats(2).Goals = static_cast<std::int16_t>(r.goals);
        p.stats(2).Assists = static_cast<std::int16_t>(r.assists);
        p.stats(2).PenaltyMinutes = static_cast<std::int16_t>(r.pim);
        p.ReplayFights = static_cast<std::uint8_t>(r.fights);
    }
    std::string line(const core::PlayerRecord& p) {
        return team::CardLeagueRankLine(p, {&grid, &players, 2}, words);
    }
};

TEST_F(CardRanks, LineByCategory) {
    struct Case {
        int id;
        std::string want;
    };
    const Case cases[] = {
        // No PIM or fights of his own: those categories are left out though his row is listed.
        {1, "   Points 2nd     Goals 1st     Assists 2nd   "},
        {2, "   Points 1st     Goals 2nd     Assists 1st     PIM 1st     Fights 1st   "},
        // Only goalies with enough games count towards an average's rank.
        {3, "   GAA 1st   "},
        {4, ""},
        {5, "   Points 3rd     Assists 3rd     GAA 2nd   "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(line(players.Players[static_cast<std::size_t>(c.id)]), c.want) << c.id;
    // The opener's table keeps its order.
    EXPECT_EQ(grid.text(1, core::kPlayerGridId), "1");
}

TEST_F(CardRanks, OnlyTheTopHundredRowsAreRanked) {
    // Ames (5 goals) falls to row 100 of the goals table behind 99 scorers of 10, then to 101.
    for (int id = 6; id <= 104; ++id) add({id, "Zed,Zo", 3, 10, 10, 10, 0, 0, 0, 0, false});
    EXPECT_EQ(line(players.Players[1]), "   Goals 100th     Assists 2nd   ");
    add({105, "Zed,Zo", 3, 10, 10, 10, 0, 0, 0, 0, false});
    EXPECT_EQ(line(players.Players[1]), "   Assists 2nd   ");
}

TEST_F(CardRanks, OtherRecordsOfThePlayer) {
    // A record numbered apart from the table (a side's copy) is found by name only on a
    // combined-totals row.
    core::PlayerRecord traded = players.Players[2];
    traded.PlayerNumber = 42;
    EXPECT_EQ(line(traded), "   Points 1st     Goals 2nd     Assists 1st     PIM 1st     Fights 1st   ");
    core::PlayerRecord other = players.Players[1];
    other.PlayerNumber = 42;
    EXPECT_EQ(line(other), "");
    // His counts of the ranked kind decide: a season with no goals has no goals rank.
    core::PlayerRecord ames = players.Players[1];
    ames.stats(2).Goals = 0;
    EXPECT_EQ(line(ames), "   Points 2nd     Assists 2nd   ");
    EXPECT_EQ(team::CardLeagueRankLine(ames, {}, words), "");
}

}  // namespace
