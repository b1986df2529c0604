// The leader board's lists on players built in memory: the exchange order of equal keys (literal
// and fast forms, on fixed cases and on random data with many ties), the main and secondary
// lines with their fields, the team selection, and the leaders report's layout.
#include <gtest/gtest.h>

#include <numeric>

#include "core/Dice.h"
#include "reports/LeaderLists.h"

namespace {

using reports::LeaderBoardState;

std::vector<std::int32_t> identity(std::size_t n) {
    std::vector<std::int32_t> order(n + 1);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// Keys by player 1..n (element 0 unused); returns the order both forms give, checking they agree.
std::vector<std::int32_t> sortedBoth(const std::vector<double>& keysFrom1) {
    std::vector<double> key{0};
    key.insert(key.end(), keysFrom1.begin(), keysFrom1.end());
    auto literal = identity(keysFrom1.size());
    auto fast = literal;
    reports::LeaderExchangeSortLiteral(literal, key);
    reports::LeaderExchangeSort(fast, key);
    EXPECT_EQ(fast, literal);
    return std::vector<std::int32_t>(literal.begin() + 1, literal.end());
}

TEST(LeaderExchangeSort, EqualKeysEndInTheProcedureOrder) {
    struct Case {
        std::vector<double> keys;
        std::vector<std::int32_t> order;
    };
    const Case cases[] = {
        {{5, 3, 5, 3, 5}, {1, 3, 5, 4, 2}}, {{3, 5, 3, 5}, {2, 4, 3, 1}},  // A B C D -> B D C A
        {{2, 2, 2, 7}, {4, 2, 3, 1}},                                      // D B C A
        {{5, 3, 3, 4}, {1, 4, 3, 2}},                                      // A D C B
        {{4, 4, 4, 4}, {1, 2, 3, 4}},       {{1}, {1}},
    };
    for (const auto& c : cases) EXPECT_EQ(sortedBoth(c.keys), c.order);
}

TEST(LeaderExchangeSort, FastFormEqualsTheLiteralOneOnRandomOrdersWithManyTies) {
    core::Dice dice(20261218);
    for (int trial = 0; trial < 300; ++trial) {
        const int n = dice.RollDie(120);
        // Few distinct keys in most trials (long runs of ties), all distinct in some.
        const int spread = trial % 5 == 4 ? 1000000 : dice.RollDie(6);
        std::vector<double> key(static_cast<std::size_t>(n) + 1, 0);
        for (int p = 1; p <= n; ++p) key[static_cast<std::size_t>(p)] = dice.RollDie(spread) * 0.5;
        auto literal = identity(static_cast<std::size_t>(n));
        // A random starting order, as a secondary list starts from what the last sort left.
        for (int i = n; i > 1; --i)
            std::swap(literal[static_cast<std::size_t>(i)],
                      literal[static_cast<std::size_t>(dice.RollDie(i))]);
        auto fast = literal;
        reports::LeaderExchangeSortLiteral(literal, key);
        reports::LeaderExchangeSort(fast, key);
        ASSERT_EQ(fast, literal) << "trial " << trial << " n " << n << " spread " << spread;
    }
}

// A small league: team 3 "HAR" in division 1, team 14 "MIL" in division 2.
struct Board {
    core::PlayerTable table;
    LeaderBoardState state;
    Board() { state.LoopControl = 2; }
    core::PlayerRecord& add(int team, const char* name, bool goalie = false) {
        core::PlayerRecord& p = table.Players.emplace_back();
        p.TeamNumber = static_cast<std::int16_t>(team);
        p.PlaysGoal = goalie ? 1 : 0;
        std::string caption = name;
        caption.resize(12, ' ');
        const char* abbr = team == 3 ? "HAR" : team == 14 ? "MIL" : team == 999 ? "FA " : "XXX";
        table.LeaderRowCaptions.resize(table.Players.size());
        table.LeaderRowCaptions.back() = caption + " " + abbr;
        table.LeaderQualified.resize(table.Players.size(), {1, 1});
        table.Per60Factors.resize(table.Players.size(), {0, 0});
        table.FaceoffShares.resize(table.Players.size(), {0, 0});
        return p;
    }
    std::vector<std::string> main(const char* tab) {
        reports::SortOptionMain(state, table, tab);
        return state.List1;
    }
    std::vector<std::string> sec(const char* category) {
        reports::SortOptionSec(state, table, category);
        return state.List2;
    }
};

TEST(LeaderLists, MainLinesRankNamesAndValueColumnsByTab) {
    Board b;
    auto& a = b.add(3, "Ames");
    a.stats(2).GamesPlayed = 10;
    a.stats(2).Goals = 4;
    a.stats(2).Assists = 7;
    auto& fa = b.add(999, "Free");
    fa.stats(2).Goals = 9;
    auto& g = b.add(14, "Keeper", true);
    g.stats(2).GamesPlayed = 2;
    g.stats(2).IceSeconds = 7200;
    g.stats(2).GoalsAgainst = 5;
    g.stats(2).Saves = 54;  // 54 / 59 = .915
    b.add(1003, "Earlier").stats(2).Goals = 20;

    // A free agent is not on "Scoring" but is on "Goals"; an earlier team's record never.
    EXPECT_EQ(b.main("Scoring"), (std::vector<std::string>{"   1 Ames         HAR  10   4   7  11",
                                                           "   2 Keeper       MIL   2   0   0   0"}));
    EXPECT_EQ(b.state.Label4, "GP   G Ast Pts");
    EXPECT_EQ(b.main("Goals").front(), "   1 Free         FA    0   9   0   9");
    EXPECT_EQ(b.main("Goalies"), std::vector<std::string>{"   1 Keeper       MIL   2 2.50  .915"});
    EXPECT_TRUE(b.main("Time").empty());  // the goalie has ice time but is left out
    b.state.division = 2;
    EXPECT_EQ(b.main("Goals").size(), 2u);  // the free agent and division 2's goalie
    b.main("Nothing");
    EXPECT_TRUE(b.state.List3.empty());
    EXPECT_EQ(b.state.Label4, "");
}

// A player's combined totals (777) are on "Scoring" whatever division is chosen; a free agent
// is not.
TEST(LeaderLists, CombinedTotalsAreOnScoringInEveryDivision) {
    Board b;
    b.add(3, "Ames").stats(2).Goals = 2;
    b.add(777, "<b>Al Nord\xE9 & <i>").stats(2).Goals = 5;
    b.add(999, "Free").stats(2).Goals = 9;
    b.state.division = 2;
    EXPECT_EQ(b.main("Scoring"), std::vector<std::string>{"   1 <b>Al Nord\xE9  XXX   0   5   0   5"});
}

// "Time" shows games in 4, minutes a game in 5 and minutes in 5; "Goalies" leaves out a goalie
// who does not qualify.
TEST(LeaderLists, TimeColumnsAndOnlyQualifiedGoalies) {
    Board b;
    auto& a = b.add(3, "Ames");
    a.stats(2).GamesPlayed = 10;
    a.stats(2).IceSeconds = 10 * (18 * 60 + 30);
    auto& keeper = b.add(14, "Keeper", true);
    keeper.stats(2).GamesPlayed = 2;
    keeper.stats(2).Saves = 54;
    keeper.stats(2).GoalsAgainst = 5;
    auto& backup = b.add(14, "Backup", true);
    backup.stats(2).GamesPlayed = 1;
    backup.stats(2).Saves = 30;
    b.table.LeaderQualified.back() = {0, 0};
    EXPECT_EQ(b.main("Time"), std::vector<std::string>{"   1 Ames         HAR  10 18.5  185"});
    EXPECT_EQ(b.main("Goalies"), std::vector<std::string>{"   1 Keeper       MIL   2 0.00  .915"});
}

TEST(LeaderLists, SecondaryCategoriesDependOnTheKind) {
    Board b;
    b.add(3, "Ames");
    b.main("Scoring");
    EXPECT_EQ(b.state.List3.size(), 6u);
    EXPECT_EQ(b.state.List3.back(), "Hat Tricks");
    b.state.LoopControl = 1;
    b.main("Scoring");
    EXPECT_EQ(b.state.List3.size(), 5u);
    b.main("Misc");
    EXPECT_EQ(b.state.List3, std::vector<std::string>{"Star Points"});
}

TEST(LeaderLists, SecondaryValueFieldsAndRankWidths) {
    Board b;
    auto& s = b.add(3, "Shooter");
    s.stats(2).ShotsOnGoal = 5;
    s.stats(2).PlusMinus = -3;
    s.stats(2).PowerPlaySeconds = 1234;
    b.table.FaceoffShares.back() = {0, 0.052};
    auto& g = b.add(14, "Keeper", true);
    g.stats(2).Saves = 54;
    g.stats(2).GoalsAgainst = 5;
    g.stats(2).Wins = 7;
    b.main("Misc Off");
    struct Case {
        const char* category;
        std::string line;
    };
    const Case cases[] = {
        {"SOG", "    1 Shooter      HAR    5"},     {"fo%", "    1 Shooter      HAR  05.2"},
        {"Save%", "    1 Keeper       MIL  .915"},  {"WINS", "    1 Keeper       MIL     7"},
        {"TOI-PP", "    1 Shooter      HAR    21"}, {"+/-", "   1 Keeper       MIL     0"},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(b.sec(c.category).empty()) << c.category;
        EXPECT_EQ(b.state.List2.front(), c.line) << c.category;
    }
    // Below zero sorts after zero and keeps its sign.
    EXPECT_EQ(b.sec("+/-").back(), "   2 Shooter      HAR    -3");
    EXPECT_TRUE(b.sec("Save Streak").empty());
    EXPECT_TRUE(b.sec("").empty());
}

// Who each rate and time category lists and in what order: goaltenders only under "GAA", after
// the skaters under "TOI-PK", never under "TOI"; an unqualified goaltender after the qualified
// one; a skater without a per-60 factor under "ASSISTS/60" with 0.00 but not under "GOALS/60".
TEST(LeaderLists, RateAndTimeCategoriesListWhoTheirConditionsAdmitInKeyOrder) {
    Board b;
    auto& a = b.add(3, "\xC5ldervoss, N\xF8rd");  // no per-60 factor: below the games minimum
    a.stats(2).IceSeconds = 1234;
    a.stats(2).ShortHandedSeconds = 120;
    a.stats(2).Assists = 2;
    a.stats(2).Goals = 1;
    auto& z = b.add(14, "Zo\xEB O'Brien, \"Jr\"");
    z.stats(2).IceSeconds = 89;
    z.stats(2).Assists = 1;
    z.stats(2).Goals = 1;
    b.table.Per60Factors.back() = {0, 3600.0 / 89};
    auto& keeper = b.add(14, "Keeper", true);
    keeper.stats(2).IceSeconds = 3600;
    keeper.stats(2).ShortHandedSeconds = 300;
    keeper.stats(2).GoalsAgainst = 3;
    keeper.stats(2).Saves = 27;
    auto& backup = b.add(3, "Backup", true);  // better figures, but he does not qualify
    backup.stats(2).IceSeconds = 1800;
    backup.stats(2).GoalsAgainst = 1;
    backup.stats(2).Saves = 29;
    b.table.LeaderQualified.back() = {0, 0};
    b.main("Time");
    const std::string aName = "\xC5ldervoss, N HAR", zName = "Zo\xEB O'Brien, MIL";
    const struct {
        const char* category;
        std::vector<std::string> lines;
    } cases[] = {
        {"TOI", {"   1 " + aName + "    21", "   2 " + zName + "    1"}},
        {"GAA", {"    1 Keeper       MIL  3.00", "    2 Backup       HAR  2.00"}},
        {"SAVE%", {"    1 Keeper       MIL  .900", "    2 Backup       HAR  .967"}},
        {"TOI-PK", {"    1 " + aName + "    2", "    2 Keeper       MIL    5"}},
        {"ASSISTS/60", {"    1 " + zName + " 40.45", "    2 " + aName + "  0.00"}},
        {"GOALS/60", {"    1 " + zName + " 40.45"}},
    };
    for (const auto& c : cases) EXPECT_EQ(b.sec(c.category), c.lines) << c.category;
}

TEST(LeaderLists, PerKindCountsOfPenaltiesAndTheCurrentGameKind) {
    Board b;
    auto& p = b.add(3, "Rough");
    p.RealMinors = 4;
    p.ReplayMinors = 9;
    b.main("Penalties");
    EXPECT_EQ(b.sec("Minor"), std::vector<std::string>{"    1 Rough        HAR     9"});
    b.state.LoopControl = 1;
    EXPECT_EQ(b.sec("Minor"), std::vector<std::string>{"    1 Rough        HAR     4"});
    b.state.LoopControl = 3;
    EXPECT_EQ(b.sec("Minor"), std::vector<std::string>{"    1 Rough        HAR     9"});
    EXPECT_EQ(b.state.LoopControl, 2);
}

TEST(LeaderLists, SaveStreaksOnlyForTheReplayAndHatTricksOnlyForSkaters) {
    Board b;
    auto& keeper = b.add(14, "Keeper", true);
    keeper.SavesInARow = 41;
    keeper.HatTricks = 1;  // a damaged count: a goalie is never listed for hat tricks
    b.add(3, "Sniper").HatTricks = 2;
    b.main("Goalies");
    EXPECT_EQ(b.sec("Save Streak"), std::vector<std::string>{"    1 Keeper       MIL    41"});
    b.state.LoopControl = 1;
    EXPECT_TRUE(b.sec("Save Streak").empty());
    b.state.LoopControl = 2;
    EXPECT_EQ(b.sec("Hat Tricks"), std::vector<std::string>{"   1 Sniper       HAR     2"});
}

TEST(LeaderLists, ReportGroupsRowsInTwoColumnsAndCategoryBlocks) {
    Board b;
    const char* names[] = {"P1", "P2", "P3", "P4", "P5", "P6"};
    for (int i = 0; i < 6; ++i) b.add(3, names[i]).stats(2).Goals = static_cast<std::uint8_t>(10 - i);
    std::array<bool, reports::kLeaderBoardTabs> checked{};
    checked[0] = true;  // Scoring
    const auto lines = reports::ViewCommandRoutine(b.state, b.table, "Test League    ", checked, 0, 1);
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[0], "  League Leaders: Test League ");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "     Scoring           GP   G Ast Pts                        GP   G Ast Pts");
    const std::string p[] = {"",
                             "   1 P1           HAR   0  10   0  10",
                             "   2 P2           HAR   0   9   0   9",
                             "   3 P3           HAR   0   8   0   8",
                             "   4 P4           HAR   0   7   0   7",
                             "   5 P5           HAR   0   6   0   6"};
    EXPECT_EQ(lines[3], p[1] + " " + p[4]);
    EXPECT_EQ(lines[4], p[2] + " " + p[5]);
    EXPECT_EQ(lines[5], p[3] + " ");
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], "      Goals");
    EXPECT_EQ(lines[8], "   1 P1           HAR    10");
    EXPECT_EQ(lines[13], "");  // five lines per category with "Top 5"

    // No box checked: the title alone; "None" as secondary: no category parts.
    EXPECT_EQ(reports::ViewCommandRoutine(b.state, b.table, "L", {}, 0, 1).size(), 2u);
    EXPECT_EQ(reports::ViewCommandRoutine(b.state, b.table, "L", checked, 0, 0).size(), 2u + 1 + 3 + 1);
}

TEST(LeaderLists, ListCountsOfTheStoredEntries) {
    EXPECT_EQ(reports::PrimaryCountOf(0), 5);
    EXPECT_EQ(reports::PrimaryCountOf(9), 50);
    EXPECT_EQ(reports::PrimaryCountOf(10), 999);
    EXPECT_EQ(reports::SecondaryCountOf(0), 0);
    EXPECT_EQ(reports::SecondaryCountOf(10), 50);
    EXPECT_EQ(reports::SecondaryCountOf(11), 999);
}

}  // namespace
