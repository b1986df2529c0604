// The opening screen's hidden ranking tables: which players and teams become rows, the cells
// panels sort by, and the standings keys.
#include <gtest/gtest.h>

#include "core/league/LeaderGrids.h"
#include "platform/RecordCodec.h"

using core::PlayerRecord;

namespace {

PlayerRecord player(std::int16_t team, int games) {
    PlayerRecord p = platform::unpackRecord<PlayerRecord>({});
    p.TeamNumber = team;
    p.FirstName = "Fir ";
    p.LastName = " Last";
    p.BaseYear = 2024;
    p.stats(2).GamesPlayed = static_cast<std::uint8_t>(games);
    return p;
}

struct Fixture {
    core::PlayerTable table;
    core::TeamTable teams = core::TeamTable(core::kTeamTableSize);
    core::EraTable era;
    Fixture() {
        teams[1].Active = 1;
        teams[1].ReplayWins = 30;
        teams[1].ReplayLosses = 10;  // 40 team games
        era.forYear(2024).ProGames = 82;
    }
    void add(const PlayerRecord& p) {
        table.Players.push_back(p);
        table.HasMergedRecord.resize(table.Players.size(), 0);
    }
    platform::Grid grid(int kind = 2) const { return core::BuildPlayerGrid(kind, table, teams, era); }
};

// The grid row of player n, or -1.
int rowOf(const platform::Grid& g, int number) {
    for (int r = 1; r < g.rows(); ++r)
        if (g.text(r, core::kPlayerGridId) == std::to_string(number)) return r;
    return -1;
}

}  // namespace

TEST(PlayerGrid, WhoIsListed) {
    Fixture f;
    f.add(player(1, 10));     // 1 listed
    f.add(player(999, 10));   // 2 free agent
    f.add(player(1001, 10));  // 3 earlier team's record
    f.add(player(777, 10));   // 4 combined totals
    f.add(player(1, 250));    // 5 a byte count at its limit
    PlayerRecord old = player(1, 10);
    old.BaseYear = 1920;
    f.add(old);             // 6
    f.add(player(1, 0));    // 7 no games of the kind
    f.add(player(1, 249));  // 8
    f.add(player(1, 5));    // 9 has combined totals
    f.table.HasMergedRecord[9] = 1;
    const platform::Grid g = f.grid();
    std::vector<int> listed;
    for (int n = 1; n <= 9; ++n)
        if (rowOf(g, n) > 0) listed.push_back(n);
    EXPECT_EQ(listed, (std::vector<int>{1, 4, 8}));
    EXPECT_EQ(g.text(rowOf(g, 1), core::kPlayerGridName), "Last,Fir");
    EXPECT_EQ(g.text(rowOf(g, 1), core::kPlayerGridTeamGames), "40");
    EXPECT_EQ(g.text(rowOf(g, 4), core::kPlayerGridTeamGames), "40");  // team 1's games
    // Real statistics take the era's season length.
    f.table.Players[1].stats(1).GamesPlayed = 3;
    EXPECT_EQ(f.grid(1).text(rowOf(f.grid(1), 1), core::kPlayerGridTeamGames), "82");
}

TEST(PlayerGrid, GoalieAndRegularCells) {
    Fixture f;
    PlayerRecord goalie = player(1, 30);
    goalie.PlaysGoal = 1;
    goalie.stats(2).Saves = 1043;
    goalie.stats(2).GoalsAgainst = 100;
    goalie.stats(2).IceSeconds = 40 * 3600;  // 2.5 against per 60 minutes
    f.add(goalie);
    PlayerRecord spare = player(1, 27);  // under 0.7 x 40
    spare.stats(2).PlusMinus = 5;
    spare.stats(2).PenaltyMinutes = 20;
    f.add(spare);
    PlayerRecord regular = player(1, 28);
    regular.stats(2).PlusMinus = -3;
    regular.stats(2).PenaltyMinutes = 35;
    f.add(regular);
    PlayerRecord backup = goalie;  // 12 games < 0.3125 x 40, with ice time
    backup.stats(2).GamesPlayed = 12;
    f.add(backup);
    const platform::Grid g = f.grid();
    struct Case {
        int player, col;
        const char* text;
    };
    for (const Case c :
         {Case{1, core::kPlayerGridSavePct, ".913"}, Case{1, core::kPlayerGridGaa, "997.5"},
          Case{2, core::kPlayerGridPlusMinus, "-9999"}, Case{2, core::kPlayerGridPimPerGame, ".000"},
          Case{2, core::kPlayerGridSavePct, "."}, Case{2, core::kPlayerGridGaa, "1."},
          Case{3, core::kPlayerGridPlusMinus, "-3"}, Case{3, core::kPlayerGridPimPerGame, "1.250"},
          Case{4, core::kPlayerGridSavePct, "."}, Case{4, core::kPlayerGridGaa, "997.5"}})
        EXPECT_EQ(g.text(rowOf(g, c.player), c.col), c.text) << "player " << c.player << " col " << c.col;
}

TEST(PlayerGrid, LeaderKeysRankByCountThenNumber) {
    Fixture f;
    for (int n = 1; n <= 12345; ++n) f.table.Players.push_back(player(0, 0));
    f.table.HasMergedRecord.resize(f.table.Players.size(), 0);
    f.table.Players[2] = player(1, 10);
    f.table.Players[2].stats(2).Goals = 6;
    f.table.Players[12345] = player(1, 10);
    f.table.Players[12345].stats(2).Goals = 5;
    f.table.Players[3] = player(1, 10);
    f.table.Players[3].stats(2).Goals = 5;
    platform::Grid g = f.grid();
    g.sortRows(1, g.rows() - 1, core::kPlayerGridGoalsKey, platform::SortMode::GenericDescending);
    EXPECT_EQ(g.text(1, core::kPlayerGridId), "2");  // the higher count wins whatever the number
    EXPECT_EQ(g.text(2, core::kPlayerGridId), "12345");
    EXPECT_EQ(g.text(3, core::kPlayerGridId), "3");
    EXPECT_EQ(core::LeaderKeyCount(std::stoll(g.text(2, core::kPlayerGridGoalsKey))), 5);
    // Built sorted by points ascending, equal points by number.
    platform::Grid built = f.grid();
    EXPECT_EQ(built.text(1, core::kPlayerGridId), "3");
    EXPECT_EQ(built.text(3, core::kPlayerGridId), "2");
}

TEST(TeamGrid, PointsKeysUnderEachScoring) {
    core::TeamTable teams(core::kTeamTableSize);
    std::vector<core::GameRecord> played;
    auto win = [&](int team, int kind) {
        core::GameRecord g;
        g.VisitorTeam = static_cast<std::int16_t>(team);
        g.HomeTeam = 9;
        g.VisitorScore = 3;
        g.HomeScore = 2;
        g.OvertimeKind = static_cast<std::uint8_t>(kind);
        played.push_back(g);
    };
    teams[2].Active = 1;
    teams[2].City = "Northport ";
    teams[2].ReplayWins = 10;
    teams[2].ReplayOvertimeLosses = 2;
    teams[2].ReplayGoalsFor() = 39;
    teams[2].ReplayGoalsAgainst() = 39;  // 3.25 a game
    for (int k : {0, 1, 1, 2}) win(2, k);
    teams[3].Active = 1;
    teams[3].ReplayWins = 10;
    teams[3].ReplayTies = 4;
    core::RulesRecord rules;
    core::StandingsGroups groups;
    core::ComputeDivisionGroups(groups, teams);
    core::TeamGridInputs in{2, false, &teams, &played, &rules, {{2, 55.56}}};

    auto cell = [&](const platform::Grid& g, int team, int col) {
        for (int r = 1; r < g.rows(); ++r)
            if (g.text(r, core::kTeamGridId) == std::to_string(team)) return g.text(r, col);
        return std::string("none");
    };
    auto keyOf = [&](const platform::Grid& g, int team) { return cell(g, team, core::kTeamGridPointsKey); };
    rules.StandingsScoring = 1;  // 3-2-1-0: 3 x 10 - 3 wins after regulation + 2
    platform::Grid g = core::BuildTeamGrid(in, groups);
    EXPECT_EQ(keyOf(g, 2), std::to_string(29 * 10000 + 10000 - 2));
    EXPECT_EQ(cell(g, 2, core::kTeamGridName), "Northport");
    EXPECT_EQ(cell(g, 2, core::kTeamGridGoalsPerGame), "3.25");
    EXPECT_EQ(cell(g, 2, core::kTeamGridAgainstPerGame), "325");
    EXPECT_EQ(cell(g, 2, core::kTeamGridPowerRating), "55.6");

    rules.StandingsScoring = 0;  // 2-1-0 without the overtime-loss point
    g = core::BuildTeamGrid(in, groups);
    EXPECT_EQ(keyOf(g, 3), std::to_string(24 * 10000 + 10000 - 3));
    EXPECT_EQ(keyOf(g, 2), std::to_string(20 * 10000 + 10000 - 2));
    EXPECT_EQ(g.text(1, core::kTeamGridId), "3");  // most points first

    rules.RowInStandings = 1;  // 24 points and 10 wins, 0 in a shootout: 240 + 1.0
    EXPECT_EQ(keyOf(core::BuildTeamGrid(in, groups), 3), std::to_string(2410000 + 10000 - 3));

    // Real standings: an invalid real record counts nothing; the team table keeps its bytes.
    teams[3].StandingsMark = 198;
    teams[3].RealWins = 50;
    in.showRealStandings = true;
    EXPECT_EQ(keyOf(core::BuildTeamGrid(in, groups), 3), std::to_string(10000 - 3));
    EXPECT_EQ(teams[3].RealWins, 50);
    teams[3].StandingsMark = 199;
    EXPECT_EQ(keyOf(core::BuildTeamGrid(in, groups), 3), std::to_string(100 * 10000 + 10000 - 3));
}

TEST(TeamGrid, ConferencesCollapseWithThreePeriods) {
    core::TeamTable teams(core::kTeamTableSize);
    for (int t : {1, 13, 25, 37}) teams[static_cast<std::size_t>(t)].Active = 1;
    core::RulesRecord rules;
    rules.PeriodFormat[0] = 3;
    rules.StandingsLayout = 1;
    core::StandingsGroups groups;
    core::ComputeDivisionGroups(groups, teams);
    EXPECT_EQ(groups.ActiveDivisionCount, 4);
    EXPECT_EQ(core::ConferenceSplit(groups), 3);
    std::vector<core::GameRecord> played;
    core::BuildTeamGrid({1, false, &teams, &played, &rules, {}}, groups);
    EXPECT_EQ(groups.TeamDivisions[13], 1);
    EXPECT_EQ(groups.TeamDivisions[25], 2);
    EXPECT_EQ(groups.DivisionActive[1] + groups.DivisionActive[2] + groups.DivisionActive[3], 2);
}

// Fights and the five penalty kinds come from the counts of the kind shown; a season past the era
// table reads as 2014's; a goalie's average needs work enough and takes his ice time when he has
// any.
TEST(PlayerGrid, AGoalieWithoutIceTimeNeedsFiveSixteenthsOfTheGamesForAnAverage) {
    // 80 team games: 25 games are exactly 0.3125 of them and give 50 against in 25 games, 2.00.
    Fixture f;
    f.teams[1].ReplayWins = 40;
    f.teams[1].ReplayLosses = 40;
    for (int games : {25, 24}) {
        PlayerRecord g = player(1, games);
        g.PlaysGoal = 1;
        g.stats(2).Saves = 500;
        g.stats(2).GoalsAgainst = 50;
        f.add(g);
    }
    const platform::Grid grid = f.grid();
    EXPECT_EQ(grid.text(rowOf(grid, 1), core::kPlayerGridGaa), "998.");
    EXPECT_EQ(grid.text(rowOf(grid, 2), core::kPlayerGridGaa), "1.");
}

TEST(PlayerGrid, CountsOfTheKindShownAndAverages) {
    Fixture f;
    f.era.forYear(2014).ProGames = 70;
    f.era.forYear(2015).ProGames = 60;
    PlayerRecord brawler = player(1, 30);
    brawler.LastName = "<b>Al Nord\xE9 & <i>";  // record text is Windows-1252
    brawler.stats(1).GamesPlayed = 30;
    brawler.RealFights = 4;
    brawler.ReplayFights = 7;
    brawler.RealMinors = 1, brawler.RealMajors = 2, brawler.RealMisconducts = 4;
    brawler.RealGameMisconducts = 8, brawler.RealMatchPenalties = 16;
    brawler.ReplayMinors = 32, brawler.ReplayMajors = 64, brawler.ReplayMisconducts = 1;
    brawler.ReplayGameMisconducts = 2, brawler.ReplayMatchPenalties = 4;
    brawler.BaseYear = 2060;
    f.add(brawler);
    auto goalie = [](int games, int saves, int against, int ice) {
        PlayerRecord g = player(1, games);
        g.PlaysGoal = 1;
        g.stats(2).Saves = static_cast<std::int16_t>(saves);
        g.stats(2).GoalsAgainst = static_cast<std::int16_t>(against);
        g.stats(2).IceSeconds = ice;
        return g;
    };
    f.add(goalie(20, 290, 9, 0));   // 2: 14.4 saves a game and 9 against: too little work
    f.add(goalie(20, 300, 9, 0));   // 3: 14.9 saves a game is still too little
    f.add(goalie(20, 310, 9, 0));   // 4: 15.4 a game: 9 in 20 games
    f.add(goalie(20, 310, 9, 60));  // 5: a minute on the ice: 9 against an hour
    const platform::Grid real = f.grid(1), replay = f.grid(2);
    const int r = rowOf(real, 1), p = rowOf(replay, 1);
    EXPECT_EQ(real.text(r, core::kPlayerGridFights), "4");
    EXPECT_EQ(replay.text(p, core::kPlayerGridFights), "7");
    EXPECT_EQ(real.text(r, core::kPlayerGridTotalPenalties), "31");
    EXPECT_EQ(replay.text(p, core::kPlayerGridTotalPenalties), "103");
    EXPECT_EQ(real.text(r, core::kPlayerGridTeamGames), "70");
    EXPECT_EQ(real.text(r, core::kPlayerGridName), "<b>Al Nord\xE9 & <i>,Fir");
    const std::vector<std::pair<int, const char*>> averages = {
        {2, "1."}, {3, "1."}, {4, "999.55"}, {5, "460."}};
    for (auto [n, text] : averages) EXPECT_EQ(replay.text(rowOf(replay, n), core::kPlayerGridGaa), text) << n;
}

// A team with no results counts one game for its per-game figures; shootout wins are taken off
// the wins that break ties of points.
TEST(TeamGrid, NoResultsAndShootoutWins) {
    core::TeamTable teams(core::kTeamTableSize);
    teams[4].Active = 1;
    teams[4].City = " Zo\xEB O'Brien ";
    teams[4].ReplayGoalsFor() = 7;
    teams[5].Active = 1;
    teams[5].ReplayWins = 10;
    teams[5].ReplayTies = 4;
    teams[5].ShootoutWins = 2;
    core::RulesRecord rules;
    rules.RowInStandings = 1;
    core::StandingsGroups groups;
    core::ComputeDivisionGroups(groups, teams);
    std::vector<core::GameRecord> played;
    const platform::Grid g = core::BuildTeamGrid({2, false, &teams, &played, &rules, {}}, groups);
    ASSERT_EQ(g.rows(), 3);
    EXPECT_EQ(g.text(1, core::kTeamGridId), "5");
    EXPECT_EQ(g.text(1, core::kTeamGridPointsKey), std::to_string(2408000 + 10000 - 5));  // 240 + 0.8
    EXPECT_EQ(g.text(2, core::kTeamGridName), "Zo\xEB O'Brien");
    EXPECT_EQ(g.text(2, core::kTeamGridPointsKey), std::to_string(10000 - 4));
    EXPECT_EQ(g.text(2, core::kTeamGridGoalsPerGame), "7.00");
}
