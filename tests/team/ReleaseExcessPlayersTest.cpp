/*
 * Checks who is let go when a team is over its roster maximum, and that a release reaches both
 * memory and the player file. The Roster fixture builds a league in a temporary folder, fills side
 * 1 and writes its players to disk. A test then adjusts the fixture, calls ReleaseExcessPlayers
 * with its load and reads the outcome back. A released player carries team number 999 and leaves a
 * 0 in the team's roster.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/records/PlayerFile.h"
#include "team/strategy/ReleaseExcessPlayers.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kTeam = 4;

// A team of `count` players on side 1 of a league folder whose player file holds them.
struct Roster {
    pelvane::test::TempFolder tmp;
    std::unique_ptr<core::League> league = std::make_unique<core::League>();
    std::unique_ptr<core::EraTable> era = std::make_unique<core::EraTable>();
    core::Dice dice{11};
    std::unique_ptr<core::GameSides> sides = std::make_unique<core::GameSides>();
    int month = 1;
    int day = 1;
    // Members are initialised in declaration order, so league, era, dice, sides, month and day
    // must stay above this one, which uses them.
    core::TeamLoad load{*league, *era, dice, *sides, kTeam, 1, month, day, {}};

    explicit Roster(int count, int maximum) {
        league->LeagueFolder = tmp.path();
        league->Teams.resize(core::kTeamTableSize);
        league->Plans.resize(core::kTeamTableSize);
        league->Teams[kTeam].Active = 1;
        league->Teams[kTeam].City = "Maxton";
        league->Rules.LeagueRules.RosterLimitFull = static_cast<std::uint8_t>(maximum);
        sides->SideTeam[1] = kTeam;
        std::vector<core::PlayerToWrite> writes;
        for (int slot = 1; slot <= count; ++slot) {
            core::PlayerRecord& p = sides->SidePlayers[1][slot];
            p.PlayerNumber = static_cast<std::int16_t>(slot);
            p.TeamNumber = kTeam;
            p.PlaysCenter = 1;
            // Ice time rises with the slot, from 101000 seconds in slot 1, so the lowest slots are
            // the least used until a test changes them.
            p.stats(1).IceSeconds = 100000 + slot * 1000;
            league->Teams[kTeam].RosterPlayer(slot) = static_cast<std::int16_t>(slot);
            writes.push_back({static_cast<std::size_t>(slot), &p});
        }
        // The file gets the records as they stand now; later changes through player() or goalie()
        // alter memory alone.
        core::writePlayers(tmp.path(), writes);
    }
    core::PlayerRecord& player(int slot) { return sides->SidePlayers[1][slot]; }
    void goalie(int slot, int seconds) {
        player(slot).PlaysCenter = 0;
        player(slot).PlaysGoal = 1;
        player(slot).stats(1).IceSeconds = seconds;
    }
};

TEST(ReleaseExcessPlayers, ReleasesTheLeastUsedAndKeepsTwoGoalies) {
    Roster r(30, 26);
    r.goalie(1, 10);  // the two goalies have the least ice time of all
    r.goalie(2, 20);
    r.player(20).stats(1).IceSeconds = 0;  // no real time on ice: first to go
    r.player(7).stats(1).IceSeconds = 5000;
    r.player(9).stats(1).IceSeconds = 5000;  // equal times: the lower slot goes first
    r.player(12).stats(1).IceSeconds = 6000;
    core::GameRecord next;  // the game the team is loaded for: November 14
    // The schedule holds the calendar month, while player dates count from September as 1, so
    // November is 11 here and 3 in ActiveStartMonth below.
    next.Month = 11;
    next.Day = 14;
    next.Status = "U";
    r.league->ScheduleGames.push_back(next);
    const team::ReleaseResult result = team::ReleaseExcessPlayers(r.load);
    EXPECT_TRUE(result.ok);
    // 30 players less the maximum of 26. By ice time alone slots 20, 1, 2 and 7 would go, with 0,
    // 10, 20 and 5000 seconds; keeping two goalies moves the choice on to 9 and 12.
    EXPECT_EQ(result.released, 4);
    std::set<int> released;
    for (int slot = 1; slot <= 30; ++slot)
        if (r.player(slot).TeamNumber == 999) released.insert(slot);
    EXPECT_EQ(released, (std::set<int>{20, 7, 9, 12}));
    for (int slot : released) {
        EXPECT_EQ(r.league->Teams[kTeam].RosterPlayer(slot), 0);
        const core::PlayerRecord onFile = core::readPlayer(r.tmp.path(), static_cast<std::size_t>(slot));
        EXPECT_EQ(onFile.TeamNumber, 999);
        // In the pool from the day of the game, where the transactions report reads it.
        EXPECT_EQ(onFile.ActiveStartMonth, 3);
        EXPECT_EQ(onFile.ActiveStartDay, 14);
    }
    EXPECT_EQ(core::readPlayer(r.tmp.path(), 1).TeamNumber, kTeam);
    EXPECT_EQ(r.player(2).TeamNumber, kTeam);
}

TEST(ReleaseExcessPlayers, LargerRostersKeepMoreGoalies) {
    struct Case {
        int count, maximum, goalies;
        int goaliesReleased;
    };
    // The goalies have the least ice time. Kept: 2, one more above 21 + d3, above 27 + d3 and
    // above 32 + d3 players (the roster's size before the first release).
    const Case cases[] = {{22, 20, 3, 1}, {25, 22, 3, 0}, {31, 26, 4, 0}, {36, 31, 5, 0}};
    for (const Case& c : cases) {
        // The sizes lie outside the reach of the roll, so the seed cannot change the result: 22 is
        // never above 21 + d3, which is at least 22, while 25, 31 and 36 always exceed the highest
        // limits of 24, 30 and 35.
        for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
            Roster r(c.count, c.maximum);
            r.dice.Seed(seed);
            for (int slot = 1; slot <= c.goalies; ++slot) r.goalie(slot, slot);
            EXPECT_EQ(team::ReleaseExcessPlayers(r.load).released, c.count - c.maximum);
            int released = 0;
            for (int slot = 1; slot <= c.goalies; ++slot) released += r.player(slot).TeamNumber == 999;
            EXPECT_EQ(released, c.goaliesReleased) << c.count << " players, seed " << seed;
        }
    }
}

TEST(ReleaseExcessPlayers, NoMaximumOrAtTheMaximumReleasesNobody) {
    // A maximum of 0 means no limit, so all 30 stay; the other two rosters are exactly at the
    // maximum and below it.
    for (auto [count, maximum] : {std::pair{30, 0}, std::pair{26, 26}, std::pair{20, 26}}) {
        Roster r(count, maximum);
        EXPECT_EQ(team::ReleaseExcessPlayers(r.load).released, 0);
        for (int slot = 1; slot <= count; ++slot) EXPECT_EQ(r.player(slot).TeamNumber, kTeam);
    }
}

TEST(ReleaseExcessPlayers, AFailedWriteIsReported) {
    Roster r(12, 10);
    // Changed only after the constructor, whose own write needs the real folder. With 12 players
    // and a maximum of 10 there are releases to write, and the folder they should go to does not
    // exist.
    r.league->LeagueFolder = r.tmp.path() / "missing" / "deeper";
    const team::ReleaseResult result = team::ReleaseExcessPlayers(r.load);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(r.load.messages.empty());
}

}  // namespace
