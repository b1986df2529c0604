#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/teamload/SideSetup.h"
#include "tests/support/SideFixture.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace side_setup_test {

namespace {

using core::PlayerDataFix;
using core::PlayerRecord;

// Team `team` loaded on side 1, built by hand.
struct Side : pelvane::test::SideFixture {
    explicit Side(int team = 1) : SideFixture(team, 1, 99) {}
    PlayerRecord& player(int slot, const std::string& last = "", bool defence = false) {
        PlayerRecord& p = SideFixture::player(slot);
        p.PlayerNumber = static_cast<std::int16_t>(slot);
        p.TeamNumber = static_cast<std::int16_t>(load.CurrentTeam);
        p.LastName = last;
        p.PlaysDefense = defence;
        p.PlaysCenter = !defence;
        return p;
    }
};

// ---------------------------------------------------------------------------- time zone

TEST(SideSetupTimeZone, NamesConferencesAndRegionWords) {
    struct Case {
        const char* name;
        bool college;
        const char* division;
        int zone;
    } cases[] = {
        {"Nowhere", false, "", 0},
        {"Minnesota", false, "", 1},
        {"Kansas City", false, "", 1},
        {"Kansas Plains", false, "", 1},
        {"East Kansas", false, "", 1},
        {"Arizona State", true, "", 2},
        {"Cal Poly", true, "", 3},
        {"UC Davis", true, "", 3},
        {"UCLA", true, "", 3},
        {"UCx", true, "", 0},  // "UC " needs its space
        {"North Dakota", true, "", 2},
        {"Dakota St", true, "", 2},
        {"Big Dakota Falls", false, "", 0},  // only start or end count
        {"Seattle", false, "", 3},
        {"  Denver  ", false, "", 2},  // trimmed first
        {"Calgary", false, "", 2},     // a listed city keeps its zone over the "Cal" start word
        // Every region word, at the start or at the end of a name the lists do not hold.
        {"North Carolina", true, "", 2},
        {"Georgia Tech", true, "", 0},
        {"Florida State", true, "", 0},
        {"Oregon State", true, "", 3},
        {"Texas Tech", true, "", 1},
        {"Iowa State", true, "", 1},
        {"Boise Broncos", true, "", 2},
        {"Colorado College", true, "", 2},
        {"New Mexico State", true, "", 2},
        {"Utah Valley", true, "", 2},
        {"Tennessee Tech", true, "", 1},
        {"Arkansas State", true, "", 1},
        {"Missouri State", true, "", 1},
        {"Western Michigan", true, "", 1},
        {"Illinois State", true, "", 1},
        {"Indiana State", true, "", 1},
        {"Oklahoma State", true, "", 1},
        {"Chicago State", true, "", 1},
        {"Nevada Reno", true, "", 2},
        {"Los Angeles Pierce", true, "", 3},
        {"New York Tech", true, "", 0},
        {"Fighting Dakota", true, "", 2},
        {"Nowhere", true, "SEC", 1},
        {"Nowhere", false, "SEC", 0},  // conferences are for college teams only
        {"Nowhere", true, " WCC ", 3},
        {"Florida Tech", true, "SEC", 0},  // a later step wins
        {"Los Angeles Blades", false, "", 3},
        {"Blades of Los Angeles", false, "", 0},  // "Los Angeles" counts at the start only
        {"New York", false, "", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::TimeZoneFor(c.name, c.college, c.division), c.zone) << c.name << "/" << c.division;
}

// Twelve teams to a division: team 12 is the last of the first, team 24 of the second.
TEST(SideSetupTimeZone, DivisionOfTheLastTeamOfATwelve) {
    for (int teamNumber : {12, 24}) {
        Side s(teamNumber);
        core::TeamRecord& team = s.league.Teams[static_cast<std::size_t>(teamNumber)];
        team.City = "Nowhere";
        team.TeamKind = "C";
        for (std::string& name : s.league.Rules.LeagueRules.DivisionNames) name = "Atlantic";
        s.league.Rules.LeagueRules.DivisionNames[static_cast<std::size_t>(teamNumber / 12 - 1)] = "WCC";
        core::SetTeamTimeZone(s.load);
        EXPECT_EQ(team.TimeZone, 3) << teamNumber;
    }
}

TEST(SideSetupTimeZone, StoredInTheTeamRecordFromItsDivision) {
    Side s(13);  // division 2
    core::TeamRecord& team = s.league.Teams[13];
    team.City = "Nowhere";
    team.TeamKind = "C";
    team.TimeZone = 3;
    s.league.Rules.LeagueRules.DivisionNames[1] = "Pac-12";
    core::SetTeamTimeZone(s.load);
    EXPECT_EQ(team.TimeZone, 3);
    s.league.Rules.LeagueRules.DivisionNames[1] = "Atlantic";
    core::SetTeamTimeZone(s.load);
    EXPECT_EQ(team.TimeZone, 0);
}

// ---------------------------------------------------------------------- power-play pruning

TEST(SideSetupPruning, DepthValuesArePackedToEndAtTen) {
    Side s;
    const int values[] = {1, 3, 4, 0, 12};
    for (int i = 0; i < 5; ++i) {
        PlayerRecord& p = s.player(i + 1);
        p.Stats[0].GamesPlayed = 80;
        p.Stats[0].PowerPlaySeconds = 80 * 180;  // 3 minutes a game: nobody is pruned
        p.PowerPlayForwardDepth2 = static_cast<std::uint8_t>(values[i]);
    }
    core::PrunePowerPlayUnits(s.load);
    const int packed[] = {8, 9, 10, 0, 12};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(s.sides->SidePlayers[1][i + 1].PowerPlayForwardDepth2, packed[i]) << i;
}

// Forwards need a minute of real power play a game, defencemen three quarters, and a defenceman
// high on the defence chart (above 4) a minute and a quarter.
TEST(SideSetupPruning, ThresholdsByPositionAndChart) {
    struct Case {
        bool defence;
        double minutes;
        int defenceDepth;
        bool pruned;
    } cases[] = {{false, 0.98, 0, true}, {false, 1.02, 0, false}, {true, 0.72, 3, true},
                 {true, 0.78, 3, false}, {true, 1.2, 5, true},    {true, 1.3, 5, false},
                 {true, 1.2, 4, false}};
    for (const Case& c : cases) {
        Side s;
        PlayerRecord& p = s.player(1, "", c.defence);
        p.Stats[0].GamesPlayed = 10;
        p.Stats[0].PowerPlaySeconds = static_cast<std::int32_t>(c.minutes * 60 * 10.1 + 0.5);
        p.PowerPlayDefenceDepth = static_cast<std::uint8_t>(c.defenceDepth);
        p.SavedForwardPlaces[PlayerRecord::unitIndex(7)] = 2;
        core::PrunePowerPlayUnits(s.load);
        EXPECT_EQ(p.SavedForwardPlaces[PlayerRecord::unitIndex(7)], c.pruned ? 0 : 2)
            << (c.defence ? "defenceman " : "forward ") << c.minutes << " depth " << c.defenceDepth;
    }
}

// A pruned defenceman leaves the defence chart, and keeps its last place when he plays more
// than half a minute of power play a game.
TEST(SideSetupPruning, PrunedDefencemanKeepsTheLastPlaceAboveHalfAMinute) {
    struct Case {
        double minutes;
        int depth;
    } cases[] = {{0.55, 1}, {0.45, 0}};
    for (const Case& c : cases) {
        Side s;
        PlayerRecord& p = s.player(1, "", true);
        p.Stats[0].GamesPlayed = 10;
        p.Stats[0].PowerPlaySeconds = static_cast<std::int32_t>(c.minutes * 60 * 10.1 + 0.5);
        p.PowerPlayDefenceDepth = 6;
        core::PrunePowerPlayUnits(s.load);
        EXPECT_EQ(p.PowerPlayDefenceDepth, c.depth == 0 ? 0 : 10) << c.minutes;  // 1, packed to 10
    }
}

TEST(SideSetupPruning, LightPowerPlayPlayersLeaveTheUnits) {
    Side s;
    auto setUp = [&](int slot, bool defence, double minutesPerGame) -> PlayerRecord& {
        PlayerRecord& p = s.player(slot, "", defence);
        p.Stats[0].GamesPlayed = 10;
        p.Stats[0].PowerPlaySeconds = static_cast<std::int32_t>(minutesPerGame * 60 * 10.1 + 0.5);
        for (int unit : {7, 10, 17, 19, 3}) {
            p.SavedForwardPlaces[PlayerRecord::unitIndex(unit)] = 2;
            s.sides->LineMembership[unit][1][slot] = 2;
            p.SavedDefencePlaces[PlayerRecord::unitIndex(unit)] = 1;
            s.sides->PairMembership[unit][1][slot] = 1;
        }
        return p;
    };
    PlayerRecord& forward = setUp(1, false, 0.9);
    PlayerRecord& keeper = setUp(2, true, 1.0);
    for (int unit : {7, 10, 17, 19}) {
        const auto u = PlayerRecord::unitIndex(unit);
        EXPECT_EQ(forward.SavedForwardPlaces[u], 2);
        EXPECT_EQ(forward.SavedDefencePlaces[u], 1);
    }
    // (The lines are rebuilt afterwards, so only the stored places are checked here.)
    core::PrunePowerPlayUnits(s.load);
    for (int unit : {7, 10, 17, 19}) {
        const auto u = PlayerRecord::unitIndex(unit);
        EXPECT_EQ(forward.SavedForwardPlaces[u], 0) << unit;
        EXPECT_EQ(forward.SavedDefencePlaces[u], 0) << unit;
        EXPECT_EQ(keeper.SavedForwardPlaces[u], 2) << unit;
        EXPECT_EQ(keeper.SavedDefencePlaces[u], 1) << unit;
    }
    // Unit 3 is not a power-play unit.
    EXPECT_EQ(forward.SavedForwardPlaces[PlayerRecord::unitIndex(3)], 2);
}

TEST(SideSetupPruning, TheRebuildAfterAPruneMayUsePlayersWhoAreNotDressed) {
    // An earlier load left the flag off; the rebuild after a prune turns it on, so the best
    // centre fills the first line although he is not dressed. Without a prune nothing is rebuilt.
    for (const bool prune : {true, false}) {
        Side s;
        s.sides->AutofillUseInactive = 0;
        PlayerRecord& light = s.player(1);
        light.Stats[0].GamesPlayed = 10;
        light.Stats[0].PowerPlaySeconds = prune ? 0 : 10 * 180;
        light.SavedForwardPlaces[PlayerRecord::unitIndex(7)] = 2;
        PlayerRecord& best = s.player(2);
        best.Stats[0].GamesPlayed = 10;
        best.Stats[0].PowerPlaySeconds = 10 * 180;
        best.CentreDepth = 10;
        s.available(2) = 1;  // not dressed
        core::PrunePowerPlayUnits(s.load);
        EXPECT_EQ(s.sides->AutofillUseInactive, prune ? 1 : 0) << prune;
        EXPECT_EQ(s.line(1, 2), prune ? 2 : 0) << prune;
    }
}

TEST(SideSetupPruning, PrunedDefencemanLeavesTheChartAndTheOthersCloseTheGap) {
    // A defenceman in 5th place with too little power-play time drops out and everyone below
    // him moves up one place (so the one at 1 no longer ties with him); with 0.6 minutes he
    // keeps the last place, with 0.4 none. Then the chart is packed to end at 10.
    struct Case {
        double minutes;
        int pruned, fourth, third, first;
    } cases[] = {{0.6, 7, 10, 9, 8}, {0.4, 0, 10, 9, 8}};
    for (const Case& c : cases) {
        Side s;
        PlayerRecord& a = s.player(1, "", true);
        a.Stats[0].GamesPlayed = 10;
        a.Stats[0].PowerPlaySeconds = static_cast<std::int32_t>(c.minutes * 60 * 10.1 + 0.5);
        a.PowerPlayDefenceDepth = 5;
        const int depth[] = {0, 0, 4, 3, 1};
        for (int slot : {2, 3, 4}) {
            PlayerRecord& p = s.player(slot, "", true);
            p.Stats[0].GamesPlayed = 10;
            p.Stats[0].PowerPlaySeconds = 10 * 180;
            p.PowerPlayDefenceDepth = static_cast<std::uint8_t>(depth[slot]);
        }
        core::PrunePowerPlayUnits(s.load);
        const auto& players = s.sides->SidePlayers[1];
        EXPECT_EQ(a.PowerPlayDefenceDepth, c.pruned) << c.minutes;
        EXPECT_EQ(players[2].PowerPlayDefenceDepth, c.fourth) << c.minutes;
        EXPECT_EQ(players[3].PowerPlayDefenceDepth, c.third) << c.minutes;
        EXPECT_EQ(players[4].PowerPlayDefenceDepth, c.first) << c.minutes;
    }
}

// ------------------------------------------------------------------ per-player game set-up

TEST(SideSetupPlayerFields, ResetGivesHeavyMinutesAndGoalieTargets) {
    Side s;
    PlayerRecord& d = s.player(1, "", true);
    d.PullWhenFatigueBelow = 55;
    d.NeverUseOnFaceoffs = 1;
    d.PreferredSide = 2;
    s.sides->IceMinutesPerGame[1][1][1] = 23.5;
    PlayerRecord& f = s.player(2);
    s.sides->IceMinutesPerGame[1][1][2] = 20;
    PlayerRecord& g = s.player(3);
    g.PlaysCenter = 0;
    g.PlaysGoal = 1;
    g.Stats[0].GamesPlayed = 61;
    g.GoaliePullAfterGoals = 4;
    for (int slot = 1; slot <= 3; ++slot) core::ResetPlayerGameFields(s.load, slot);
    EXPECT_EQ(d.PullWhenFatigueBelow, 80);
    EXPECT_EQ(d.HeavyMinutesDefense, 1);
    EXPECT_EQ(d.NeverUseOnFaceoffs, 0);
    EXPECT_EQ(d.PreferredSide, 0);
    EXPECT_EQ(f.HeavyMinutesForward, 1);
    EXPECT_EQ(f.HeavyMinutesDefense, 0);
    EXPECT_EQ(g.GoalieTargetStarts, 61);
    EXPECT_EQ(g.GoaliePullAfterGoals, 0);
    EXPECT_EQ(g.HeavyMinutesForward, 0);

    PlayerRecord& u = s.player(4);
    u.ShotAggressiveness = 5;
    u.UsageSpare4 = 1;
    core::SetDefaultPlayerUsage(s.load, 4);
    for (int v : {u.ShotAggressiveness, u.PenetrateUsage, u.DeflectUsage, u.RushUsage, u.UsageSpare1,
                  u.UsageSpare2, u.UsageSpare3, u.UsageSpare4})
        EXPECT_EQ(v, 3);
}

// Heavy minutes start at 22 real minutes a game for a defenceman and 20 for a forward.
TEST(SideSetupPlayerFields, HeavyMinutesThresholds) {
    struct Case {
        bool defence;
        double minutes;
        int heavy;
    } cases[] = {{true, 22.0, 1}, {true, 21.9, 0}, {false, 20.0, 1}, {false, 19.9, 0}};
    for (const Case& c : cases) {
        Side s;
        PlayerRecord& p = s.player(1, "", c.defence);
        s.sides->IceMinutesPerGame[1][1][1] = c.minutes;
        core::ResetPlayerGameFields(s.load, 1);
        EXPECT_EQ(c.defence ? p.HeavyMinutesDefense : p.HeavyMinutesForward, c.heavy) << c.minutes;
    }
}

TEST(SideSetupPlayerFields, DisplayNamesTellNamesakesApart) {
    Side s;
    s.player(1, "Tarrow ").FirstName = "Bo";
    s.player(2, "Tarrow").FirstName = "Ike";
    s.player(3, "Quell").FirstName = "Al";
    PlayerRecord& other = s.player(4, " Quell");  // any team counts
    other.TeamNumber = 77;
    other.FirstName = "Ned";
    s.player(5, "Vasko").FirstName = "Lin";
    core::BuildPlayerDisplayNames(s.load);
    const auto& names = s.sides->SlotNames[1];
    EXPECT_EQ(names[1], "Bo Tarrow");
    EXPECT_EQ(names[2], "Ike Tarrow");
    EXPECT_EQ(names[3], "Al Quell");
    EXPECT_EQ(names[4], "Ned Quell");
    EXPECT_EQ(names[5], "Vasko");
    EXPECT_EQ(names[6], " ");  // empty slots share the empty name
    EXPECT_EQ(names[50], " ");
}

TEST(SideSetupPlayerFields, TeamFontFallsBackToArial) {
    Side s;
    s.league.Plans[4].TeamFont = "Fancy Serif ";
    auto installed = [](const std::string& f) { return f == "Fancy Serif"; };
    EXPECT_EQ(core::ApplyTeamFont(s.league, 4, installed), "Fancy Serif");
    EXPECT_EQ(core::ApplyTeamFont(s.league, 4, [](const std::string&) { return false; }), "Arial");
    EXPECT_EQ(s.league.Plans[4].TeamFont, "Arial");
    EXPECT_EQ(core::ApplyTeamFont(s.league, 289, installed), "");
}

// ------------------------------------------------------------------------ data corrections

TEST(SideSetupDataFixes, PlayersWithoutAPositionBecomeCentres) {
    Side s;
    EXPECT_TRUE(core::BuiltInPlayerDataFixes().empty());
    PlayerRecord& none = s.player(1);
    none.PlaysCenter = 0;
    PlayerRecord& wing = s.player(2);
    wing.PlaysCenter = 0;
    wing.PlaysRightWing = 1;
    core::ApplyPlayerDataFixes(s.load, 1);
    core::ApplyPlayerDataFixes(s.load, 2);
    EXPECT_EQ(none.PlaysCenter, 1);
    EXPECT_EQ(wing.PlaysCenter, 0);
}

TEST(SideSetupDataFixes, CorrectionsMatchByNameSeasonAndShippedValue) {
    // Made-up rows: a spelling fix that a later row keys on, a position change, and an
    // ice-time fix for one of two records of the same name.
    using F = PlayerDataFix::Field;
    std::vector<PlayerDataFix> fixes(4);
    fixes[0].Season = 1988;
    fixes[0].Key = "Jon Fixturo";
    fixes[0].Target = F::FirstName;
    fixes[0].FromText = "Jon";
    fixes[0].ToText = "John";
    fixes[1].Season = 1988;
    fixes[1].Key = "John Fixturo";
    fixes[1].Target = F::PlaysGoal;
    fixes[1].FromNumber = 0;
    fixes[1].ToNumber = 1;
    fixes[2].Season = 1988;
    fixes[2].Key = "Fixturo";
    fixes[2].ByLastName = true;
    fixes[2].RealGamesEqual = 12;
    fixes[2].Target = F::RealIceSeconds;
    fixes[2].FromNumber = 0;
    fixes[2].ToNumber = 700 * 60;
    fixes[3] = fixes[2];
    fixes[3].TeamCity = "Elsewhere";  // only while loaded with that team
    fixes[3].Target = F::RealWins;
    fixes[3].ToNumber = 9;

    PlayerRecord p;
    p.FirstName = "Jon";
    p.LastName = "Fixturo";
    p.BaseYear = 1988;
    p.PlaysCenter = 1;
    p.Stats[0].GamesPlayed = 12;
    core::ApplyPlayerDataFixes(p, "Hometown", fixes);
    EXPECT_EQ(p.FirstName, "John");
    EXPECT_EQ(p.PlaysGoal, 1);
    EXPECT_EQ(p.Stats[0].IceSeconds, 700 * 60);
    EXPECT_EQ(p.Stats[0].Wins, 0);
    PlayerRecord away = p;
    core::ApplyPlayerDataFixes(away, " Elsewhere", fixes);
    EXPECT_EQ(away.Stats[0].Wins, 9);

    // Values the user has edited since stay at every later load.
    p.FirstName = "Jonny";
    p.Stats[0].IceSeconds = 1234;
    core::ApplyPlayerDataFixes(p, "Hometown", fixes);
    EXPECT_EQ(p.FirstName, "Jonny");
    EXPECT_EQ(p.Stats[0].IceSeconds, 1234);

    // Another season, or another games count, is not matched.
    PlayerRecord later;
    later.FirstName = "Jon";
    later.LastName = "Fixturo";
    later.BaseYear = 1989;
    later.PlaysCenter = 1;
    core::ApplyPlayerDataFixes(later, "Hometown", fixes);
    EXPECT_EQ(later.FirstName, "Jon");
    PlayerRecord twoTeams;
    twoTeams.FirstName = "John";
    twoTeams.LastName = "Fixturo";
    twoTeams.BaseYear = 1988;
    twoTeams.PlaysGoal = 1;
    twoTeams.Stats[0].GamesPlayed = 30;
    core::ApplyPlayerDataFixes(twoTeams, "Hometown", fixes);
    EXPECT_EQ(twoTeams.Stats[0].IceSeconds, 0);
}

}  // namespace

}  // namespace side_setup_test
