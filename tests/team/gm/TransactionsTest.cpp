// The transactions window's lists: player lines, position texts, sort orders and the roster
// summary.
#include <gtest/gtest.h>

#include <memory>

#include "team/gm/Transactions.h"
#include "tests/support/SideFixture.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace transactions_test {

namespace {

// The position letters may come in any order, and a letter that is absent leaves its flag false.
// Games, ice time and the inactive mark default to 0, which describes an active player who has not
// played.
core::PlayerRecord player(const std::string& last, const std::string& first, const std::string& positions,
                          int games = 0, int iceSeconds = 0, int inactive = 0) {
    core::PlayerRecord p;
    p.LastName = last;
    p.FirstName = first;
    p.PlaysLeftWing = positions.find('L') != std::string::npos;
    p.PlaysCenter = positions.find('C') != std::string::npos;
    p.PlaysRightWing = positions.find('R') != std::string::npos;
    p.PlaysDefense = positions.find('D') != std::string::npos;
    p.PlaysGoal = positions.find('G') != std::string::npos;
    p.stats(1).GamesPlayed = static_cast<std::uint8_t>(games);
    p.stats(1).IceSeconds = iceSeconds;
    p.InactiveMark = static_cast<std::uint8_t>(inactive);
    return p;
}

TEST(TransactionLines, ShowActiveMarkNamePositionsGamesAndMinutesPerGame) {
    struct Case {
        core::PlayerRecord p;
        const char* line;
    };
    // Minutes per game are seconds over games, rounded: 65 minutes in 2 games is 32.5 and shows
    // 33, and 59 seconds in one game shows 1. No games shows 0 and must not divide. The name takes
    // 26 columns after the mark, so the 24-letter surname with its comma and blank leaves no room
    // for a first name. Mark 99 blanks the leading A, and a player at all three forward places
    // shows F.
    const Case cases[] = {
        {player("Last     ", "First  ", "LC", 82, 82 * 18 * 60),
         "A Last, First               LW C      82    18"},
        {player("Ives", "Al", "LCRD", 2, 65 * 60, 99), "  Ives, Al                  F D        2    33"},
        {player("Goal", "G", "G"), "A Goal, G                   G          0     0"},
        {player("Averyveryverylongsurname", "Firstname", "R", 1, 59),
         "A Averyveryverylongsurname, RW         1     1"},
    };
    for (const Case& c : cases) EXPECT_EQ(team::TransactionPlayerLine(c.p), c.line);
}

TEST(TransactionRoster, SortsByNameCodeByCodeAndCountsActivePlayers) {
    pelvane::test::SideFixture f(4, 1);
    f.player(40) = player("Zed", "A", "C");
    f.player(3) = player("adams", "B", "C", 0, 0, 99);  // lower case sorts after every upper case
    f.player(7) = player("Baker", "C", "D");
    f.player(9) = player("Other", "Team", "D");
    // The slots are neither adjacent nor in order, so the roster has to be picked by team number;
    // slot 9 belongs to team 5 and must stay out.
    for (int s : {40, 3, 7}) f.player(s).TeamNumber = 4;
    f.player(9).TeamNumber = 5;
    const team::TransactionRoster r = team::TransactionRosterOf(*f.sides, 1, 4);
    // Comparison is by character code: B is 66, Z is 90 and a is 97, so Baker, Zed, adams gives
    // slots 7, 40, 3. The slots travel with the sorted lines, so a row can be traced back to its
    // player.
    EXPECT_EQ(r.RosterRowSlots, (std::vector<int>{7, 40, 3}));
    EXPECT_EQ(r.players, 3);
    // adams carries mark 99, so he counts among the 3 players but not among the active ones.
    EXPECT_EQ(r.active, 2);
    EXPECT_EQ(r.lines[2].substr(0, 11), "  adams, B ");
    EXPECT_EQ(team::TransactionRosterLabel("Corrin Bay   ", 3, 2),
              "  Corrin Bay       Players: 3 (2 Active)  ");
    // A team without players gives an empty list and zero counts rather than a failure.
    const team::TransactionRoster empty = team::TransactionRosterOf(*f.sides, 1, 6);
    EXPECT_TRUE(empty.lines.empty());
    EXPECT_EQ(empty.active, 0);
}

TEST(TeamsByCity, ActiveTeamsInCityOrder) {
    pelvane::test::SideFixture f(1, 1);
    for (int t = 1; t <= 4; ++t) f.league.Teams[static_cast<std::size_t>(t)].Active = 1;
    f.league.Teams[1].City = "B";
    f.league.Teams[2].City = "A";
    f.league.Teams[3].City = "a";
    f.league.Teams[4].City = "C";
    f.league.Teams[4].Active = 0;
    // The lower-case "a" comes after "B", as with the player names, and team 4 is left out as
    // inactive although its city would have sorted between them.
    EXPECT_EQ(team::TeamsByCity(f.league), (std::vector<int>{2, 1, 3}));
}

}  // namespace

}  // namespace transactions_test
