/*
 * Runs FinishTeamLoad on a league, plan and roster built in memory, then reads the same records
 * back to see what the load repaired, filled or left alone. Load starts with its one-time markers
 * at their finished values, so a test puts back to 0 the markers whose repairs it wants to watch.
 * Table tests build a fresh Load for each row, since a repair changes the records in place and
 * would otherwise carry over. A slot number ties a player's record to the side tables of minutes,
 * hits and unit places, so both must be set for the same slot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/teamload/TeamLoadFinish.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tests/support/SideFixture.h"
#include "tests/support/TempFolder.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace team_load_finish_test {

namespace {

using core::PlayerRecord;

// Being above 1, the number puts the team's plan record at a non-zero offset, (9 - 1) * kLength,
// so the plan file test can tell a write to the right record from one to the first.
constexpr int kTeam = 9;

// A team loaded into side 2 by hand, its plan up to date and its players past every one-time
// repair, so each test sets up only what it looks at.
struct Load : pelvane::test::SideFixture {
    // Serves as the league folder and starts empty, so a test can tell from its content whether a
    // load wrote anything.
    pelvane::test::TempFolder folder;

    Load() : SideFixture(kTeam, 2, 99) {
        gameMonth = 2;
        league.LeagueFolder = folder.path();
        setEraGames(82);
        team().Active = 1;
        team().City = "Harbour";
        team().SeasonYear = 2008;
        team().TeamKind = "P";
        team().LineStrategyMarker = 33;
        core::GamePlanRecord& p = plan();
        // These are the values the repairs themselves leave behind: tests that set a marker to 0
        // expect the same 99, 22, 77 or 98 back afterwards.
        p.PlanVersion = 44;
        p.YankGoalieMarker = 22;
        p.ZoneEntry = 3;
        p.LineOffenceMarker = 99;
        p.FaceoffOptionMarker = 77;
        p.UnitRebuildMarker = 98;
    }

    // Fills the slot and returns the live record, so a test can chain a change onto the call and
    // read the repaired value through the same reference after finish(). Fields not assigned here
    // keep what the slot held.
    PlayerRecord& add(int slot, const std::string& positions, int offence = 50, int defence = 50) {
        PlayerRecord& p = player(slot);
        p.TeamNumber = kTeam;
        p.LastName = "Player" + std::to_string(slot);
        p.ShortName = p.LastName;
        p.BaseYear = 2008;
        p.StatsKindFlag = "P";
        // The whole year, which costs no expected games; a later start or an earlier end would
        // take some off.
        p.ActiveStartMonth = 1, p.ActiveStartDay = 1, p.ActiveEndMonth = 12, p.ActiveEndDay = 31;
        pelvane::test::SetPositions(p, positions);
        // A byte still holds the 120 and 101 that one test sets above the range of 100, but
        // anything over 255 would wrap here.
        p.OffenseRating = static_cast<std::uint8_t>(offence);
        p.DefenseRating = static_cast<std::uint8_t>(defence);
        p.stats(1).GamesPlayed = 82;
        p.GameFieldsMark = 66;
        p.SportsmanshipMarker = 88;
        p.UsageMark = 99;
        p.EnforcerMarker = 55;
        p.HittingFixMarker = 99;
        // The minutes lie in a table of side 2 beside the record, so a test that changes a
        // player's ice time has to change it here as well.
        sides->IceMinutesPerGame[1][2][slot] = 20;
        return p;
    }

    // A full roster: centres 1-5, left wings 6-10, right wings 11-15, defence 16-22, goalies 23-24.
    void addFullRoster() {
        // The rating falls by one a slot, from 89 for centre 1 to 85 for centre 5, so no two
        // forwards tie and the order of a rebuilt chart is known beforehand.
        for (int s = 1; s <= 15; ++s)
            add(s, s <= 5 ? "C" : (s <= 10 ? "L" : "R"), 90 - s, 50).PenaltyKillLevel = 1;
        // For defencemen the defence rating is the one that falls, from 74 in slot 16 to 68 in
        // slot 22.
        for (int s = 16; s <= 22; ++s) add(s, "D", 40, 90 - s).PenaltyKillLevel = 1;
        add(23, "G").GoalieRating = 80;
        add(24, "G").GoalieRating = 70;
    }

    // May be called again on the same Load; the second run then meets the markers and flags the
    // first one left.
    void finish() { core::FinishTeamLoad(load); }
    // Collects the slots with a non-zero place in the unit, from the pair table for defence and
    // from the line table otherwise. The size counts players, not places: two players on the same
    // place count as two.
    std::set<int> unitMembers(int unit, bool defence) {
        std::set<int> members;
        for (int s = 1; s <= 50; ++s)
            if ((defence ? pair(unit, s) : line(unit, s)) != 0) members.insert(s);
        return members;
    }
};

// ---------------------------------------------------------------------------------------
// Player and team repairs

TEST(TeamLoadFinishRepairs, ReplayRecordArenaAndThirdColour) {
    struct Case {
        std::array<int, 4> results;
        int goalsFor, goalsAgainst;
        std::array<int, 4> resultsAfter;
        int goalsAfter;
    };
    // One counter out of range takes the wins, the ties and the goals down together. In the third
    // row no game stands behind the 250 goals, so they go as well.
    const std::vector<Case> cases{
        {{40, 30, 150, 0}, 250, 240, {0, 0, 0, 0}, 0},
        {{100, 0, 0, 0}, 250, 240, {100, 0, 0, 0}, 250},
        {{0, 0, 0, 0}, 250, 240, {0, 0, 0, 0}, 0},
        {{10, 5, 0, 0}, 30, 20, {10, 5, 0, 0}, 30},
        // 101 in any one counter is out of range.
        {{101, 0, 0, 0}, 250, 240, {0, 0, 0, 0}, 0},
        {{10, 101, 0, 0}, 250, 240, {0, 0, 0, 0}, 0},
        {{10, 0, 101, 0}, 250, 240, {0, 0, 0, 0}, 0},
        {{10, 0, 0, 101}, 250, 240, {0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        Load t;
        core::TeamRecord& team = t.team();
        team.ReplayWins = static_cast<std::int16_t>(c.results[0]);
        team.ReplayLosses = static_cast<std::int16_t>(c.results[1]);
        team.ReplayTies = static_cast<std::int16_t>(c.results[2]);
        team.ReplayOvertimeLosses = static_cast<std::int16_t>(c.results[3]);
        team.ReplayGoalsFor() = static_cast<std::int16_t>(c.goalsFor);
        team.ReplayGoalsAgainst() = static_cast<std::int16_t>(c.goalsAgainst);
        t.finish();
        EXPECT_EQ(team.ReplayWins, c.resultsAfter[0]);
        EXPECT_EQ(team.ReplayTies, c.resultsAfter[2]);
        EXPECT_EQ(team.ReplayGoalsFor(), c.goalsAfter);
    }
    // Blanks do not count towards the length of an arena name: one letter is left of " X ", which
    // is too short, while two letters are enough.
    for (const auto& [arena, after] :
         std::vector<std::pair<std::string, std::string>>{{" X ", ""}, {"XY", "XY"}}) {
        Load t;
        t.team().Arena = arena;
        t.team().ThirdColor = 100000000;
        t.finish();
        EXPECT_EQ(t.team().Arena, after);
        EXPECT_EQ(t.team().ThirdColor, 0);
    }
    Load t;
    t.team().ThirdColor = 99999999;
    t.finish();
    EXPECT_EQ(t.team().ThirdColor, 99999999);
}

TEST(TeamLoadFinishRepairs, PlayerFieldRepairs) {
    Load t;
    // Without its blanks " Al " has two letters, too few for a short name, so the last name takes
    // its place; the three letters of "Ali" are enough.
    t.add(1, "C").ShortName = " Al ";
    t.player(1).LastName = "Alvarsson";
    t.add(2, "C").ShortName = "Ali";
    t.add(3, "C", 120, 101).stats(1).IceSeconds = 3000;  // 50 minutes in 60 games
    t.player(3).stats(1).GamesPlayed = 60;
    // 60 minutes in 60 games is exactly one a game and is kept; the 50 minutes of slot 3 fall
    // below that and are cleared.
    t.add(4, "C").stats(1).IceSeconds = 3600;
    t.player(4).stats(1).GamesPlayed = 60;
    PlayerRecord& fresh = t.add(5, "C");
    fresh.GameFieldsMark = 0;
    fresh.UsageMark = 0;
    // By its base year this record would be marked, as 2010 comes before the 2014 limit tested
    // below; the college flag is what keeps its rating and marker untouched.
    PlayerRecord& college = t.add(6, "C");
    college.StatsKindFlag = "C";
    college.BaseYear = 2010;
    college.SportsmanshipMarker = 0;
    college.SportsmanshipRating = 7;
    PlayerRecord& lastOlder = t.add(7, "C");
    lastOlder.BaseYear = 2013;
    lastOlder.SportsmanshipMarker = 0;
    PlayerRecord& later = t.add(8, "C");
    later.BaseYear = 2014;
    later.SportsmanshipMarker = 0;
    t.finish();
    EXPECT_EQ(t.player(1).ShortName, "Alvarsson");
    EXPECT_EQ(t.player(2).ShortName, "Ali");
    // The side has its own table of short names, which must show the repaired name and not the one
    // the record came with.
    EXPECT_EQ(t.sides->SlotShortNames[2][1], "Alvarsson");
    EXPECT_EQ(t.player(3).stats(1).IceSeconds, 0);
    EXPECT_EQ(t.player(4).stats(1).IceSeconds, 3600);
    EXPECT_EQ(t.player(3).OffenseRating, 100);
    EXPECT_EQ(t.player(3).DefenseRating, 100);
    EXPECT_EQ(fresh.GameFieldsMark, 66);
    EXPECT_EQ(fresh.UsageMark, 99);
    EXPECT_EQ(college.SportsmanshipMarker, 0);
    EXPECT_EQ(college.SportsmanshipRating, 7);
    EXPECT_EQ(lastOlder.SportsmanshipMarker, 88);
    EXPECT_EQ(later.SportsmanshipMarker, 0);
}

TEST(TeamLoadFinishRepairs, HittingRecentredOnDefenceOnce) {
    struct Case {
        int year;
        std::string positions;
        int hitting, defence, team, after, marker;
    };
    // A half goes to the even number, which is why 8.5 ends as 8 in the first row; rounding halves
    // up would give 9.
    const std::vector<Case> cases{
        {1975, "L", 9, 30, kTeam, 8, 99},   // 9 - 3 > 4: 7, then round(8.5) = 8
        {2008, "D", 10, 80, kTeam, 8, 99},  // round(7), plus one for a 10
        {1976, "L", 9, 30, kTeam, 9, 99},   // not a rescaled season
        {1975, "L", 9, 0, kTeam, 9, 99},    // no defence rating
        {1975, "L", 9, 30, 999, 9, 0},      // not the team's player
    };
    for (const Case& c : cases) {
        Load t;
        PlayerRecord& p = t.add(4, c.positions, 50, c.defence);
        p.BaseYear = static_cast<std::int16_t>(c.year);
        p.HittingRating = static_cast<std::uint8_t>(c.hitting);
        p.HittingFixMarker = 0;
        p.TeamNumber = static_cast<std::int16_t>(c.team);
        t.finish();
        SCOPED_TRACE(std::to_string(c.year) + " " + c.positions);
        EXPECT_EQ(p.HittingRating, c.after);
        // The marker is set even where the rating stays as it was, in the rows for 1976 and for no
        // defence rating, so those records count as done. The player of another team stays
        // unmarked.
        EXPECT_EQ(p.HittingFixMarker, c.marker);
    }
}

// ---------------------------------------------------------------------------------------
// Expected games and usage ratings

TEST(TeamLoadFinishRatings, ExpectedGamesAndDurability) {
    struct Case {
        int baseYear, startMonth, startDay, games;
        std::string kind;
        int expected, durability;
    };
    // M is a sixth of the pro season, 82 / 6 = 13.67 games. Joining on the 15th of month 4 gives
    // 82 - 27.33 - 6.61 = 48.05, so 48 games.
    const std::vector<Case> cases{
        {1899, 1, 1, 41, "P", 82, 5},   // a year outside the table reads 2008
        {2008, 4, 15, 41, "P", 48, 8},  // round(82 - 2M - 15/31 M)
        {2008, 8, 1, 20, "P", 10, 10},  // at least 10; durability capped at 10
        {2008, 1, 1, 30, "C", 35, 8},   // college season of 35 games
        {2008, 2, 15, 20, "C", 28, 7},  // the months still count sixths of the pro season
    };
    for (const Case& c : cases) {
        Load t;
        // The last row shows why both season lengths matter: 35 - 15/31 * 13.67 = 28.4 gives 28,
        // while a sixth of the 35 college games would have given 32.
        t.era.forYear(2008).CollegeGames = 35;
        t.team().TeamKind = c.kind;
        PlayerRecord& p = t.add(3, "C");
        p.BaseYear = static_cast<std::int16_t>(c.baseYear);
        p.ActiveStartMonth = static_cast<std::uint8_t>(c.startMonth);
        p.ActiveStartDay = static_cast<std::uint8_t>(c.startDay);
        p.stats(1).GamesPlayed = static_cast<std::uint8_t>(c.games);
        SCOPED_TRACE(std::to_string(c.startMonth) + "/" + std::to_string(c.startDay) + " " + c.kind);
        EXPECT_EQ(core::ExpectedGamesFor(t.load, p), c.expected);
        t.finish();
        // Durability is the tenths of the expected games played, cut and not rounded: 41 of 48 is
        // 8.54 tenths and gives 8.
        EXPECT_EQ(p.DurabilityRating, c.durability);
    }
}

// Each season month outside the player's time with the team takes a sixth of the season, the
// part month by its days (31 a month to February, 30 for March and April). A 300-game season
// (M = 50) keeps every step above the floor of 10: joining on the 15th of the month takes
// 15/31 or 15/30 of M, leaving on the 15th takes 16/31 of M.
TEST(TeamLoadFinishRatings, ExpectedGamesByTheMonthsOfJoiningAndLeaving) {
    struct Case {
        int startMonth, endMonth, expected;
    };
    // Start months 1 and 9 and end months 0, 1 and 12 cost nothing. The last row pays at both
    // ends: 50 + 24.19 for the late start and 100 + 25.81 for the early end leave 100 of the 300.
    const std::vector<Case> cases{
        {1, 0, 300}, {2, 0, 276}, {3, 0, 226}, {4, 0, 176},  {5, 0, 126}, {6, 0, 76},  {7, 0, 25},
        {8, 0, 10},  {9, 0, 300}, {1, 8, 274}, {1, 7, 224},  {1, 6, 174}, {1, 5, 124}, {1, 4, 74},
        {1, 3, 24},  {1, 2, 10},  {1, 1, 300}, {1, 12, 300}, {3, 6, 100},
    };
    for (const Case& c : cases) {
        Load t;
        t.era.forYear(2000).ProGames = 300;
        PlayerRecord& p = t.add(3, "C");
        // The player's base year picks the era record, so it must name the year given 300 games
        // above; 2008 would bring back the 82.
        p.BaseYear = 2000;
        p.ActiveStartMonth = static_cast<std::uint8_t>(c.startMonth);
        p.ActiveStartDay = 15;
        p.ActiveEndMonth = static_cast<std::uint8_t>(c.endMonth);
        p.ActiveEndDay = 15;
        EXPECT_EQ(core::ExpectedGamesFor(t.load, p), c.expected) << c.startMonth << " to " << c.endMonth;
    }
}

TEST(TeamLoadFinishRatings, ShortenedSeasonOfTwoTeams) {
    struct Case {
        std::string firstCity, city;
        int year, expected;
    };
    // Three things must come together: Chicago as the league's first team, the 1975 season, and
    // Minnesota or Ottawa as the team itself. With one of them off, the era's 80 games stand.
    const std::vector<Case> cases{{"Chicago", "Minnesota", 1975, 57},
                                  {"Chicago", "Ottawa", 1975, 41},
                                  {"Chicago", "Harbour", 1975, 80},
                                  {"Boston", "Minnesota", 1975, 80},
                                  {"Chicago", "Ottawa", 1976, 80}};
    for (const Case& c : cases) {
        Load t;
        t.era.forYear(1975).ProGames = 80;
        t.era.forYear(1976).ProGames = 80;
        t.league.Teams[1].City = c.firstCity;
        t.team().City = c.city;
        t.team().SeasonYear = static_cast<std::int16_t>(c.year);
        PlayerRecord& p = t.add(3, "C");
        p.BaseYear = static_cast<std::int16_t>(c.year);
        EXPECT_EQ(core::ExpectedGamesFor(t.load, p), c.expected) << c.firstCity << " " << c.city;
    }
}

TEST(TeamLoadFinishRatings, GoalieStartLimit) {
    struct Case {
        std::string positions;
        int games, targetStarts, limit;
    };
    // L is the games divided by R, so 60 / 8.8 = 6.82 rounds to 7. The result is held between 4
    // and 99, which is why 250 / 1 ends at 99, and a skater gets 0.
    const std::vector<Case> cases{
        {"G", 60, 60, 7},   // R = 8.8, L = 6.82
        {"G", 60, 0, 4},    // L = 1.83, raised to 4
        {"G", 60, 90, 60},  // R at least 1
        {"G", 250, 90, 99}, {"C", 60, 60, 0},
    };
    for (const Case& c : cases) {
        Load t;
        PlayerRecord& p = t.add(23, c.positions);
        p.stats(1).GamesPlayed = static_cast<std::uint8_t>(c.games);
        p.GoalieTargetStarts = static_cast<std::uint8_t>(c.targetStarts);
        // No row expects this 50, so a limit that the load failed to set would show, even for the
        // centre.
        p.ConsecutiveGoalieLimit = 50;
        t.finish();
        EXPECT_EQ(p.ConsecutiveGoalieLimit, c.limit) << c.positions << " " << c.targetStarts;
    }
}

TEST(TeamLoadFinishRatings, EnforcerOncePerRecord) {
    struct Case {
        int games, penaltyMinutes;
        double hitsPer60;
        int enforcerBefore, marker, enforcer;
    };
    // Era penalty minutes 16 a game: P = 1.6, raised to 2; 60 games of 10 minutes.
    const std::vector<Case> cases{
        {60, 51, 0, 0, 55, 1},   // 5.1 a 60 minutes: Q = 2.55
        {60, 50, 0, 1, 55, 0},   // Q = 2.5 is not above the threshold
        {60, 50, 16, 0, 55, 1},  // Q above 1.5 with many hits
        {20, 200, 0, 1, 55, 0},  // too few games to tell
        {0, 0, 0, 1, 0, 1},      // no games: left for a later load
    };
    for (const Case& c : cases) {
        Load t;
        t.era.forYear(2008).ProPimPerGame = 16;
        PlayerRecord& p = t.add(7, "R");
        p.EnforcerMarker = 0;
        p.Enforcer = static_cast<std::uint8_t>(c.enforcerBefore);
        p.stats(1).GamesPlayed = static_cast<std::uint8_t>(c.games);
        p.stats(1).PenaltyMinutes = static_cast<std::int16_t>(c.penaltyMinutes);
        // Replaces the 20 minutes from add(). With 20 a game the 51 penalty minutes would be 2.55
        // per 60 and Q just 1.275, and the first row would fail.
        t.sides->IceMinutesPerGame[1][2][7] = 10;
        t.sides->HitsPer60[1][2][7] = c.hitsPer60;
        t.finish();
        EXPECT_EQ(p.EnforcerMarker, c.marker) << c.games << " games, " << c.penaltyMinutes << " minutes";
        EXPECT_EQ(p.Enforcer, c.enforcer) << c.games << " games, " << c.penaltyMinutes << " minutes";
    }
}

// ---------------------------------------------------------------------------------------
// Game plan upgrades and autofill

TEST(TeamLoadFinishPlan, OlderPlanGetsDefaultsAndAFullAutofill) {
    Load t;
    t.addFullRoster();
    // One version behind is enough to bring the defaults. The forecheck of 7 set next is a value
    // that the plan's range check accepts, so its change to 4 has to come from them.
    t.plan().PlanVersion = 43;
    t.plan().Forecheck = 7;
    // A leftover of a traded player: his charts and places are cleared, and he is never used.
    PlayerRecord& gone = t.add(40, "C", 99, 99);
    // With 99 in both ratings he would head the centre chart if he counted, so depth 10 for slot 1
    // also shows that he was passed over.
    gone.TeamNumber = 1000 + kTeam;
    gone.CentreDepth = 10;
    gone.ExtraAttackerOrder = 15;
    t.line(1, 40) = 2;
    t.sides->AvailableFlags[2][3] = 1;  // not dressed: still used, the autofill may take anyone
    t.finish();

    EXPECT_EQ(t.plan().PlanVersion, 44);
    EXPECT_EQ(t.plan().Forecheck, 4);
    EXPECT_EQ(t.sides->AutofillUseInactive, 1);
    EXPECT_EQ(gone.CentreDepth, 0);
    EXPECT_EQ(gone.ExtraAttackerOrder, 0);
    EXPECT_EQ(t.line(1, 40), 0);
    for (int unit = 1; unit <= 4; ++unit) {
        // Place 1 is the left wing and 2 the centre; as a set, the places show that none of the
        // three is left open.
        std::set<int> places;
        for (int s : t.unitMembers(unit, false)) places.insert(t.line(unit, s));
        EXPECT_EQ(places, (std::set<int>{1, 2, 3})) << "line " << unit;
    }
    for (int unit = 1; unit <= 3; ++unit) EXPECT_EQ(t.unitMembers(unit, true).size(), 2u) << "pair " << unit;
    for (int unit : {7, 8}) {
        EXPECT_EQ(t.unitMembers(unit, false).size(), 3u) << "power play " << unit;
        EXPECT_EQ(t.unitMembers(unit, true).size(), 2u) << "power play " << unit;
    }
    for (int unit : {11, 12}) {
        EXPECT_EQ(t.unitMembers(unit, false).size(), 2u) << "penalty kill " << unit;
        EXPECT_EQ(t.unitMembers(unit, true).size(), 2u) << "penalty kill " << unit;
    }
    EXPECT_EQ(t.player(23).GoaliePriority, 10);
    EXPECT_EQ(t.player(24).GoaliePriority, 9);
    EXPECT_EQ(t.player(1).CentreDepth, 10);
    EXPECT_EQ(t.line(1, 1), 2);  // the best centre centres the first line
}

TEST(TeamLoadFinishPlan, UpToDatePlanKeepsChartsAndLines) {
    Load t;
    t.addFullRoster();
    // Slot 5 is the weakest of the five centres and a rebuilt chart would give him 6, so a 10 that
    // survives shows that no chart was refilled.
    t.player(5).CentreDepth = 10;  // the user's own choices
    t.line(1, 5) = 2;
    t.line(6, 9) = 1;
    t.pair(3, 16) = 2;
    t.player(23).GoaliePriority = 1;
    t.plan().ZoneEntry = 0;
    // The array counts from 0 and the units from 1. A short-handed unit takes at most 3 and
    // otherwise falls back to 1, so the 6 goes in unit 12 but stays in unit 10.
    t.plan().LineForecheck[11] = 6;  // unit 12
    t.plan().LineForecheck[9] = 6;   // unit 10
    t.plan().LineForecheck[12] = 4;  // unit 13: 4 is already too many short-handed
    t.plan().LineForecheck[13] = 3;  // unit 14
    t.finish();
    EXPECT_EQ(t.player(5).CentreDepth, 10);
    EXPECT_EQ(t.player(1).CentreDepth, 0);
    EXPECT_EQ(t.line(1, 5), 2);
    EXPECT_EQ(t.unitMembers(1, false).size(), 1u);
    EXPECT_EQ(t.line(6, 9), 1);
    EXPECT_EQ(t.pair(3, 16), 2);
    EXPECT_EQ(t.player(23).GoaliePriority, 1);
    EXPECT_EQ(t.plan().ZoneEntry, 3);
    EXPECT_EQ(t.plan().LineForecheck[11], 1);
    EXPECT_EQ(t.plan().LineForecheck[9], 6);
    EXPECT_EQ(t.plan().LineForecheck[12], 1);
    EXPECT_EQ(t.plan().LineForecheck[13], 3);
    // Range repairs such as the one of ZoneEntry stay in memory; they do not cause the plan to be
    // written.
    EXPECT_TRUE(std::filesystem::is_empty(t.folder.path()));
}

TEST(TeamLoadFinishPlan, OneTimeStrategyMarkers) {
    Load t;
    t.addFullRoster();
    t.plan().LineOffenceMarker = 0;
    t.plan().LineForecheck[0] = 7;
    t.plan().LineForecheck[15] = 2;  // unit 16
    t.plan().YankGoalieMarker = 0;
    t.plan().YankGoalieSettings = {1, 2, 3};
    t.team().LineStrategyMarker = 0;
    // Emptied so that the later check proves the load itself enters the team for side 2.
    t.sides->SideTeam[2] = 0;
    t.finish();
    EXPECT_EQ(t.plan().LineOffenceMarker, 99);
    EXPECT_EQ(t.plan().LineForecheck[15], 0);
    EXPECT_EQ(t.plan().YankGoalieMarker, 22);
    EXPECT_EQ(t.plan().YankGoalieSettings, (std::array<std::uint8_t, 3>{0, 0, 0}));
    EXPECT_EQ(t.team().LineStrategyMarker, 33);
    EXPECT_EQ(t.sides->SideTeam[2], kTeam);
    // Line 1 has no forwards placed: its line strategy is the incomplete unit's.
    EXPECT_EQ(t.plan().LineForecheck[0], 0);
    EXPECT_EQ(t.plan().LineUsageShares[0], 15);
}

TEST(TeamLoadFinishPlan, FaceoffOptionFromTheLeadingFaceoffMan) {
    struct Case {
        std::string positions;
        int centreDepth, firstLinePlace, faceoffs, option;
    };
    const std::vector<Case> cases{
        {"C", 10, 2, 900, 0},  // the first-line centre
        {"C", 10, 1, 900, 1},  // placed at left wing of line 1
        {"C", 9, 0, 900, 0},   // on no place of line 1
        {"C", 8, 0, 900, 1},   // low on the centre chart
        {"L", 10, 0, 900, 1},  // not a centre
        {"L", 10, 0, 99, 0},   // no regular faceoff man at all
    };
    for (const Case& c : cases) {
        Load t;
        t.plan().FaceoffOptionMarker = 0;
        t.plan().FaceoffOption = 1;
        t.add(2, "C").stats(1).FaceoffsWon = 50;  // fewer faceoffs
        t.player(2).stats(1).FaceoffsLost = 60;
        PlayerRecord& man = t.add(4, c.positions);
        man.CentreDepth = static_cast<std::uint8_t>(c.centreDepth);
        man.stats(1).FaceoffsWon = static_cast<std::int16_t>(c.faceoffs);
        // In the last row slot 2 has to drop as well: with 50 won and 60 lost he would have 110
        // and lead the 99 of slot 4. With none won he has 60.
        t.player(2).stats(1).FaceoffsWon = c.faceoffs < 100 ? 0 : 50;
        t.line(1, 4) = static_cast<std::uint8_t>(c.firstLinePlace);
        t.finish();
        EXPECT_EQ(t.plan().FaceoffOptionMarker, 77);
        EXPECT_EQ(t.plan().FaceoffOption, c.option)
            << c.positions << " depth " << c.centreDepth << " place " << c.firstLinePlace;
    }
}

TEST(TeamLoadFinishPlan, SpecialTeamsRebuildOf2023) {
    for (const std::string city : {"Carolina", "Harbour"}) {
        Load t;
        t.addFullRoster();
        t.team().SeasonYear = 2023;
        t.team().City = city;
        t.plan().UnitRebuildMarker = 0;
        t.player(5).CentreDepth = 10;  // stale charts and places
        t.line(1, 5) = 2;
        t.line(5, 9) = 1;
        t.line(7, 15) = 2;
        t.player(23).GoaliePriority = 3;
        t.finish();
        SCOPED_TRACE(city);
        // Carolina has its charts and lines cleared and built anew. The other city keeps them, and
        // gets a fresh power play and its empty places filled.
        const bool all = city == "Carolina";
        EXPECT_EQ(t.plan().UnitRebuildMarker, 98);
        // A rebuilt chart runs 10, 9, 8, 7, 6 over the five centres, so the weakest, slot 5, comes
        // out at 6.
        EXPECT_EQ(t.player(5).CentreDepth, all ? 6 : 10);
        EXPECT_EQ(t.player(1).CentreDepth, all ? 10 : 0);
        EXPECT_EQ(t.line(5, 9), all ? 0 : 1);
        EXPECT_EQ(t.line(1, 5), all ? 0 : 2);
        EXPECT_EQ(t.unitMembers(1, false).size(), 3u);  // kept places stay, empty ones are filled
        EXPECT_EQ(t.line(7, 15), 0);                    // the power play is always rebuilt
        EXPECT_EQ(t.unitMembers(7, false).size(), 3u);
        // This rebuild leaves the goalie order alone in both cities, unlike the requested one in
        // the next test, which turns the same 3 into 10.
        EXPECT_EQ(t.player(23).GoaliePriority, 3);
        EXPECT_NE(t.player(1).PowerPlayForwardDepth2, 0);
    }
}

TEST(TeamLoadFinishPlan, RequestedRebuildIsWrittenBackOnce) {
    Load t;
    t.addFullRoster();
    t.plan().DepthRebuildFlag = 1;
    t.player(23).GoaliePriority = 3;
    // Set against the ratings of 80 and 70, so the 10 and 9 expected later can come only from a
    // new ranking.
    t.player(24).GoaliePriority = 10;
    t.player(3).ExtraAttackerOrder = 13;
    t.player(4).ShootoutOrder = 12;
    t.line(9, 6) = 1;  // stale, cleared with all other places
    t.finish();
    EXPECT_EQ(t.plan().DepthRebuildFlag, 0);
    EXPECT_EQ(t.player(23).GoaliePriority, 10);
    EXPECT_EQ(t.player(24).GoaliePriority, 9);
    EXPECT_EQ(t.player(3).ExtraAttackerOrder, 13);
    EXPECT_EQ(t.player(4).ShootoutOrder, 12);
    EXPECT_EQ(t.line(9, 6), 0);
    EXPECT_EQ(t.unitMembers(1, false).size(), 3u);
    EXPECT_EQ(t.unitMembers(11, true).size(), 2u);

    // Only the plan file is written, with the flag cleared at the team's record.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(t.folder.path()))
        files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename(), "HKgameplan");
    const platform::Bytes image = platform::readWholeFile(files[0]);
    // Eight full records lie before team 9, and the file ends after the kWritten bytes of its own
    // record, whatever kLength is.
    ASSERT_EQ(image.size(), (kTeam - 1) * core::GamePlanRecord::kLength + core::GamePlanRecord::kWritten);
    const platform::Bytes record(image.begin() + (kTeam - 1) * core::GamePlanRecord::kLength, image.end());
    const auto stored = platform::unpackRecord<core::GamePlanRecord>(record);
    EXPECT_EQ(stored.DepthRebuildFlag, 0);
    EXPECT_EQ(stored.PlanVersion, 44);

    // Loaded again, the plan asks for nothing and nothing is written.
    std::filesystem::remove(files[0]);
    // The flag was cleared in memory as well as in the file, so this second run finds no request,
    // and with the file removed a new write would show.
    t.finish();
    EXPECT_TRUE(std::filesystem::is_empty(t.folder.path()));
}

TEST(TeamLoadFinishPlan, RebuildWithoutALeagueFolderIsReported) {
    Load t;
    t.addFullRoster();
    // With no folder to write to, the failure must end as one message in the load and not as an
    // exception out of finish().
    t.league.LeagueFolder.clear();
    t.plan().DepthRebuildFlag = 1;
    t.finish();
    ASSERT_EQ(t.load.messages.size(), 1u);
    EXPECT_NE(t.load.messages[0].find("could not be stored"), std::string::npos);
}

TEST(TeamLoadFinishPlan, TeamOutsideTheTableChangesNothing) {
    Load t;
    t.add(1, "C").ShortName = "A";
    // Both numbers lie outside the team table, so the load has to return before it touches a
    // record; otherwise the one-letter short name would be replaced by the last name.
    for (int team : {0, 289}) {
        t.load.CurrentTeam = team;
        t.finish();
        EXPECT_EQ(t.player(1).ShortName, "A");
    }
}

}  // namespace

}  // namespace team_load_finish_test
