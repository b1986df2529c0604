#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/teamload/SideRatings.h"
#include "tests/support/SideFixture.h"

namespace {

using core::PlayerRecord;

// One loaded side of team 1 on side 1, built by hand: a flat era (82 games, 3 goals and 1.7
// assists a goal per game, 90 % saves) and a seeded die.
struct RatingsSide : pelvane::test::SideFixture {
    explicit RatingsSide(int seasonYear = 2010) : SideFixture(1, 1, 12345) {
        team().Active = 1;
        team().SeasonYear = static_cast<std::int16_t>(seasonYear);
        team().TeamKind = "P";
        for (int y = core::EraTable::kFirstYear; y <= core::EraTable::kLastFileYear; ++y) {
            core::EraRecord& e = era.forYear(y);
            e.ProGames = 82;
            e.ProGoalsPerGame = 3.0;
            e.ProAssistsPerGoal = 1.7;
            e.ProSavePct = 90.0;
            e.CollegeGames = 30;
            e.CollegeGoalsPerGame = 3.5;
            e.CollegeAssistsPerGoal = 1.6;
            e.CollegeSavePct = 89.0;
        }
    }
    // A player of team 1 in `slot` with the given position ('F' left wing, 'D', 'G').
    PlayerRecord& player(int slot, char position = 'F', int year = 2010) {
        PlayerRecord& p = SideFixture::player(slot);
        p = PlayerRecord{};
        p.PlayerNumber = static_cast<std::int16_t>(slot);
        p.TeamNumber = 1;
        p.BaseYear = static_cast<std::int16_t>(year);
        p.StatsKindFlag = "P";
        p.PlaysLeftWing = position == 'F';
        p.PlaysDefense = position == 'D';
        p.PlaysGoal = position == 'G';
        p.SportsmanshipRating = 10;
        p.ShotAggressiveness = p.RushUsage = p.DeflectUsage = 3;
        return p;
    }
    double& ice(int kind, int slot) { return sides->IceMinutesPerGame[kind][1][slot]; }
    double fight(int kind, int slot) const { return sides->FightTendency[kind][1][slot]; }
};

constexpr double kEraPoints = 2 * 3.0 * 1.7 + 2 * 3.0;  // 16.2
constexpr double kLevelA = kEraPoints / 37.46;

// ---------------------------------------------------------------- ice time and scoring rates

TEST(SideRatingsIceTime, EstimatedForwardOf1966GetsTheOldEraBoostAndTheCap) {
    // 45 goals, 35 assists in an 82-game season: the estimate, the 40-goal bonus, no cap.
    RatingsSide s(1966);
    PlayerRecord& p = s.player(1, 'F', 1966);
    p.Stats[0].GamesPlayed = 82;
    p.Stats[0].Goals = 45;
    p.Stats[0].Assists = 35;
    p.Stats[0].ShotsOnGoal = 250;
    core::ComputeEraRatings(s.load);
    EXPECT_NEAR(s.ice(1, 1), (16 + 3 * (80.0 / 82 - kLevelA)) * 1.15 + 1.5, 1e-9);

    // 165 points: the points bonus comes again in the replay pass, and the cap holds at 28.
    RatingsSide big(1966);
    PlayerRecord& star = big.player(1, 'F', 1966);
    star.Stats[0].GamesPlayed = 82;
    star.Stats[0].Goals = 45;
    star.Stats[0].Assists = 120;
    core::ComputeEraRatings(big.load);
    EXPECT_DOUBLE_EQ(big.ice(1, 1), 28.0);
}

TEST(SideRatingsIceTime, DefencemanEstimateIsAtLeastFifteenMinutes) {
    RatingsSide s;
    core::EraRecord& high = s.era.forYear(1990);  // a high-scoring era: 14.7 estimated minutes
    high.ProGoalsPerGame = 10;
    high.ProAssistsPerGoal = 5;
    PlayerRecord& p = s.player(2, 'D', 1990);
    p.Stats[0].GamesPlayed = 82;
    core::ComputeEraRatings(s.load);
    EXPECT_DOUBLE_EQ(s.ice(1, 2), 15.0);
    EXPECT_EQ(s.sides->EvenMinutesPerGame[1][1][2], 12);
    EXPECT_EQ(s.sides->PowerPlayMinutesPerGame[1][1][2], 1);    // 1.35
    EXPECT_EQ(s.sides->ShortHandedMinutesPerGame[1][1][2], 2);  // 1.65
}

TEST(SideRatingsIceTime, RecordedIceTimeDividesByAtLeastOneGameAndStopsAtSixty) {
    RatingsSide s;
    PlayerRecord& none = s.player(1);
    none.Stats[0].IceSeconds = 1200;  // no games: 20 minutes over one game
    none.Stats[0].PowerPlaySeconds = 150;
    PlayerRecord& heavy = s.player(2);
    heavy.Stats[0].GamesPlayed = 82;
    heavy.Stats[0].IceSeconds = 82 * 70 * 60;
    heavy.Stats[1].GamesPlayed = 10;  // with replay ice time, so no estimate caps the real value
    heavy.Stats[1].IceSeconds = 10 * 70 * 60;
    core::ComputeEraRatings(s.load);
    EXPECT_DOUBLE_EQ(s.ice(1, 1), 20.0);
    EXPECT_EQ(s.sides->EvenMinutesPerGame[1][1][1], 18);      // 17.5, halves to even
    EXPECT_EQ(s.sides->PowerPlayMinutesPerGame[1][1][1], 2);  // 2.5, halves to even
    EXPECT_DOUBLE_EQ(s.ice(1, 2), 60.0);
    EXPECT_DOUBLE_EQ(s.ice(2, 2), 60.0);
}

TEST(SideRatingsIceTime, EraYearsOutsideTheTableReadTheNearestSeason) {
    // A season year far past the era file reads the last year of data, not an empty record
    // (which would give no points per game at all).
    RatingsSide s;
    PlayerRecord& p = s.player(1, 'F', 2300);
    p.Stats[0].GamesPlayed = 10;
    p.Stats[0].Goals = 5;
    p.Stats[0].Assists = 5;
    core::ComputeEraRatings(s.load);
    EXPECT_NEAR(s.ice(1, 1), 16 + 3 * (1.0 - kLevelA), 1e-9);
}

TEST(SideRatingsIceTime, OnlyTheLoadedTeamsPlayersAreRated) {
    RatingsSide s(2004);
    PlayerRecord& own = s.player(1, 'F', 0);
    own.Stats[0].GamesPlayed = 10;
    PlayerRecord& traded = s.player(2, 'F', 0);
    traded.TeamNumber = 1001;
    s.ice(1, 2) = 99;
    s.sides->ShootingPct[1][2] = 0.5;
    core::ComputeEraRatings(s.load);
    EXPECT_EQ(own.BaseYear, 2004);  // takes the team's year
    EXPECT_EQ(traded.BaseYear, 0);
    EXPECT_EQ(s.ice(1, 2), 99);
    EXPECT_EQ(s.sides->ShootingPct[1][2], 0.5);

    // Team 0 does nothing at all.
    s.load.CurrentTeam = 0;
    s.ice(1, 1) = -1;
    core::ComputeEraRatings(s.load);
    EXPECT_EQ(s.ice(1, 1), -1);
}

TEST(SideRatingsShooting, PercentageCapsFloorAndUsage) {
    RatingsSide s;
    PlayerRecord& fewShots = s.player(1);  // 5 shots in a season: at most 6 %
    fewShots.Stats[0].GamesPlayed = 82;
    fewShots.Stats[0].Goals = 2;
    fewShots.Stats[0].ShotsOnGoal = 5;
    fewShots.Stats[0].IceSeconds = 82 * 12 * 60;
    s.player(2, 'G');  // no shot data: 0, then the floor
    PlayerRecord& shooter = s.player(3);
    shooter.Stats[0].GamesPlayed = 80;
    shooter.Stats[0].Goals = 20;
    shooter.Stats[0].ShotsOnGoal = 200;
    shooter.Stats[0].IceSeconds = 80 * 15 * 60;
    PlayerRecord& eager = s.player(4);
    eager.Stats[0] = shooter.Stats[0];
    eager.ShotAggressiveness = 5;
    core::ComputeEraRatings(s.load);

    EXPECT_DOUBLE_EQ(s.sides->ShootingPct[1][1], 0.06);
    EXPECT_DOUBLE_EQ(s.sides->ShootingPct[1][2], 0.001);
    EXPECT_DOUBLE_EQ(s.sides->ShootingPct[1][3], 0.1);
    // Default usage leaves the shot rate alone and the factor at exactly 1.
    EXPECT_EQ(s.sides->ShotPctFactor[1][3], 1.0);
    EXPECT_DOUBLE_EQ(s.sides->ShotsPer60[1][1][3], 200 / (80 * 15 + 0.1) * 60);
    const double volume = 1 + 0.4 * 0.922;
    EXPECT_DOUBLE_EQ(s.sides->ShotsPer60[1][1][4], 200 / (80 * 15 + 0.1) * 60 * volume);
    EXPECT_DOUBLE_EQ(s.sides->ShotPctFactor[1][4], std::pow(1 / volume, 1.15));
}

// ------------------------------------------------------------------------- fight tendency

TEST(SideRatingsFights, TendencyFromSportsmanshipAndRealFights) {
    RatingsSide s;
    PlayerRecord& clean = s.player(1);  // sportsmanship 10: never fights
    clean.Stats[0].GamesPlayed = 80;
    clean.Stats[0].IceSeconds = 80 * 15 * 60;
    clean.Stats[0].PenaltyMinutes = 40;
    PlayerRecord& enforcer = s.player(2);
    enforcer.SportsmanshipRating = 0;
    enforcer.Enforcer = 1;
    enforcer.Stats[0].GamesPlayed = 80;
    enforcer.Stats[0].IceSeconds = 80 * 15 * 60;
    enforcer.Stats[0].PenaltyMinutes = 10;
    PlayerRecord& fighter = s.player(3);  // two real fights decide, whatever his rating
    fighter.SportsmanshipRating = 3;
    fighter.RealFights = 2;
    fighter.Stats[0].GamesPlayed = 80;
    fighter.Stats[0].IceSeconds = 80 * 15 * 60;
    core::ComputeEraRatings(s.load);

    EXPECT_EQ(s.fight(1, 1), 0.0);
    const double cleanPim = 40 / (80 * 15 + 0.1) * 60;
    EXPECT_DOUBLE_EQ(s.sides->NonFightPimPer60[1][1][1], cleanPim);
    EXPECT_DOUBLE_EQ(s.fight(1, 2), 35.0);
    // His fights would take more than all his penalty minutes: the floor of 35 % holds.
    EXPECT_DOUBLE_EQ(s.sides->NonFightPimPer60[1][1][2], 0.35 * (10 / (80 * 15 + 0.1) * 60));
    EXPECT_NEAR(s.fight(1, 3), 2.0 / 1201 * 1000, 1e-12);

    // With the league's fight data in use, a clean player without fights gets 0.1.
    RatingsSide data;
    data.sides->RealFightDataFlag = 1;
    data.player(1).Stats[0].GamesPlayed = 10;
    core::ComputeEraRatings(data.load);
    EXPECT_NEAR(data.fight(1, 1), 0.1, 1e-12);
}

// An enforcer of sportsmanship 1 starts at 20, takes 5 more and is raised to 35; one of 0 starts
// at 30 and reaches 35 by the 5 alone.
TEST(SideRatingsFights, EnforcersOfTheLowestSportsmanshipStartAt35) {
    for (int sportsmanship : {0, 1}) {
        RatingsSide s;
        PlayerRecord& p = s.player(1);
        p.SportsmanshipRating = static_cast<std::uint8_t>(sportsmanship);
        p.Enforcer = 1;
        p.Stats[0].GamesPlayed = 80;
        p.Stats[0].IceSeconds = 80 * 15 * 60;
        p.Stats[0].PenaltyMinutes = 10;
        core::ComputeEraRatings(s.load);
        EXPECT_DOUBLE_EQ(s.fight(1, 1), 35.0) << sportsmanship;
    }
}

// A player of sportsmanship 0 adds 100 per penalty minute a minute above 0.2 (here 0.5: 30 + 30)
// and is held at 45. A player of 7 fights once per 1000 minutes, and each fight takes 5.1
// minutes a fight from his penalty rate (5.6 for an enforcer).
TEST(SideRatingsFights, HeavyPenaltiesCapAndTheMinutesAFightTakes) {
    RatingsSide s;
    PlayerRecord& heavy = s.player(1);
    heavy.SportsmanshipRating = 0;
    heavy.Stats[0].GamesPlayed = 80;
    heavy.Stats[0].IceSeconds = 80 * 15 * 60;
    heavy.Stats[0].PenaltyMinutes = 600;  // 600 / 1201 a minute
    PlayerRecord& steady = s.player(2);
    steady.SportsmanshipRating = 7;
    steady.Stats[0].GamesPlayed = 80;
    steady.Stats[0].IceSeconds = 80 * 15 * 60;
    steady.Stats[0].PenaltyMinutes = 40;
    core::ComputeEraRatings(s.load);
    EXPECT_DOUBLE_EQ(s.fight(1, 1), 45.0);
    EXPECT_DOUBLE_EQ(s.fight(1, 2), 1.0);
    EXPECT_NEAR(s.sides->NonFightPimPer60[1][1][2], 40 / (80 * 15 + 0.1) * 60 - 5.1 * 1.0 * 60 / 1000, 1e-12);
}

TEST(SideRatingsFights, ReplaySteersTheRealTendencyOnlyInRegularSeasonGames) {
    // Real: 2 fights in 80 games of 15 minutes. Replay: 3 fights in 5 games (40 per 1000
    // minutes): far above, so 0.4, and all three brakes (0.6 fights a game) apply.
    const double real = 2.0 / 1201 * 1000;
    struct Case {
        std::string gameKind;
        bool playoff;
        int replayGames;
        double expected;
    } cases[] = {
        {"L", false, 5, real * 0.4 * 0.4 * 0.4 * 0.4},
        {"E", false, 5, real},
        {"L", true, 5, real},
        {"L", false, 2, real},  // too few replay games
    };
    for (const Case& c : cases) {
        RatingsSide s;
        s.sides->GameKind = c.gameKind;
        s.sides->PlayoffGame = c.playoff;
        PlayerRecord& p = s.player(1);
        p.SportsmanshipRating = 5;
        p.RealFights = 2;
        p.ReplayFights = 3;
        p.Stats[0].GamesPlayed = 80;
        p.Stats[0].IceSeconds = 80 * 15 * 60;
        p.Stats[1].GamesPlayed = static_cast<std::uint8_t>(c.replayGames);
        p.Stats[1].IceSeconds = 5 * 15 * 60;
        core::ComputeEraRatings(s.load);
        EXPECT_NEAR(s.fight(1, 1), c.expected, 1e-12) << c.gameKind << c.playoff << c.replayGames;
        EXPECT_DOUBLE_EQ(s.fight(2, 1), 40.0);
        // The replay's non-fight rate has no floor.
        EXPECT_LT(s.sides->NonFightPimPer60[2][1][1], 0.0);
    }
}

// ------------------------------------------------------------------------------- stamina

TEST(SideRatingsStamina, WorkedValues) {
    struct Case {
        const char* what;
        char position;
        int year;
        double minutes;
        double stamina;
    } cases[] = {
        {"forward of 2005 at 12 minutes", 'F', 2005, 12, 95},
        {"defenceman of 1975 at 24 minutes, 16 skaters, few defence games", 'D', 1975, 24, 153},
        {"forward of 1940", 'F', 1940, 12, 115},
        {"forward of 1960: 95 + 7.5, halves to even", 'F', 1960, 12, 102},
        {"forward of 2005 at 6 minutes", 'F', 2005, 6, 86},
        // The second thresholds alone (a modern season, no other step): a defenceman from 22
        // minutes, a forward from 20, each adding the minutes above it once more.
        {"defenceman of 2005 at 21.6 minutes: 102 + 6.6", 'D', 2005, 21.6, 109},
        {"defenceman of 2005 at 22 minutes: nothing more", 'D', 2005, 22, 109},
        {"defenceman of 2005 at 21.4 minutes: 102 + 6.4, no second step", 'D', 2005, 21.4, 108},
        {"forward of 2005 at 19.4 minutes: 95 + 4.4, no second step", 'F', 2005, 19.4, 99},
        {"defenceman of 2005 at 24 minutes: 102 + 9 + 2", 'D', 2005, 24, 113},
        {"forward of 2005 at 19.6 minutes: 95 + 4.6", 'F', 2005, 19.6, 100},
        {"forward of 2005 at 20 minutes: nothing more", 'F', 2005, 20, 100},
        {"forward of 2005 at 22 minutes: 95 + 7 + 2", 'F', 2005, 22, 104},
    };
    for (const Case& c : cases) {
        RatingsSide s;
        s.sides->DressedSkaterLimit[1] = 16;
        PlayerRecord& p = s.player(1, c.position, c.year);
        p.Stats[0].GamesPlayed = 80;
        s.ice(1, 1) = c.minutes;
        core::ComputeStaminaRatings(s.load);
        EXPECT_EQ(s.sides->Stamina[1][1], c.stamina) << c.what;
        EXPECT_EQ(s.sides->RestedEnergy[1][1], 100) << c.what;
    }
}

TEST(SideRatingsStamina, ReplayOveruseTiresAndPlayoffsRestMore) {
    // 20 real minutes a game, 30 in the replay: all four "more than real" steps (-20), and
    // the rested energy drops to its floor of 95; a playoff game lifts that to 98.
    struct Case {
        std::string gameKind;
        bool playoff;
        double stamina;
        double rested;
    } cases[] = {{"L", false, 65, 95}, {"L", true, 65, 98}, {"E", false, 100, 100}};
    for (const Case& c : cases) {
        RatingsSide s;
        s.sides->GameKind = c.gameKind;
        s.sides->PlayoffGame = c.playoff;
        s.league.Teams[1].ReplayWins = 40;
        PlayerRecord& p = s.player(1);
        p.Stats[0].GamesPlayed = 80;
        p.Stats[0].IceSeconds = 96000;
        p.Stats[1].GamesPlayed = 40;
        p.Stats[1].IceSeconds = 72000;
        s.ice(1, 1) = 20;
        core::ComputeStaminaRatings(s.load);
        EXPECT_EQ(s.sides->Stamina[1][1], c.stamina) << c.gameKind << c.playoff;
        EXPECT_EQ(s.sides->RestedEnergy[1][1], c.rested) << c.gameKind << c.playoff;
    }
}

TEST(SideRatingsStamina, GoaliesOfAnyTeamGetTheGoalieValue) {
    RatingsSide s;
    s.player(1, 'G');
    PlayerRecord& other = s.player(2, 'G');
    other.TeamNumber = 7;
    core::ComputeStaminaRatings(s.load);
    EXPECT_EQ(s.sides->Stamina[1][1], 360000);
    EXPECT_EQ(s.sides->Stamina[1][2], 360000);
    EXPECT_EQ(s.sides->RestedEnergy[1][2], 100);
}

// --------------------------------------------------------------------------------- salary

TEST(SideRatingsSalary, WorkedValues) {
    struct Case {
        const char* what;
        char position;
        int year;
        int games;
        int goalieRating;
        int defenseRating;
        int fullSeason2020;
        double value;
    } cases[] = {
        {"goalie rated 80 over a whole season", 'G', 2010, 82, 80, 0, 0, 5839},
        {"skater at 160 + 20 is compressed to 170", 'D', 2010, 82, 50, 100, 0, 12474},
        {"41 games of the 56-game 2020 season: no 400 floor", 'F', 2020, 41, 0, 0, 0, 250},
        {"41 games of a full 2020 season: 400 floor", 'F', 2020, 41, 0, 0, 1, 400},
        {"33 games", 'F', 2010, 33, 0, 0, 0, 300},
    };
    for (const Case& c : cases) {
        RatingsSide s;
        s.sides->FullSeason2020Flag = c.fullSeason2020;
        PlayerRecord& p = s.player(1, c.position, c.year);
        p.Stats[0].GamesPlayed = static_cast<std::uint8_t>(c.games);
        p.GoalieRating = static_cast<std::uint8_t>(c.goalieRating);
        p.DefenseRating = static_cast<std::uint8_t>(c.defenseRating);
        EXPECT_EQ(core::ComputePlayerValue(s.load, 1), c.value) << c.what;
    }
}

// Assists per 60 minutes weigh 22 and goals 37: a skater with one assist per 60 is worth the
// same as one with 22/37 of a goal (1,548 at a defence rating of 50, a whole season).
TEST(SideRatingsSalary, AssistsAndGoalsWeighTwentyTwoAndThirtySeven) {
    RatingsSide s;
    for (int slot : {1, 2}) {
        PlayerRecord& p = s.player(slot, 'F', 2010);
        p.Stats[0].GamesPlayed = 82;
        p.DefenseRating = 50;
    }
    s.sides->AssistsPer60[1][1][1] = 1.0;
    s.sides->GoalsPer60[1][1][2] = 22.0 / 37.0;
    const double assists = core::ComputePlayerValue(s.load, 1);
    EXPECT_EQ(assists, 1548);
    EXPECT_EQ(core::ComputePlayerValue(s.load, 2), assists);
}

TEST(SideRatingsSalary, EmptySlotsMissingErasAndOtherTeams) {
    RatingsSide s;
    EXPECT_EQ(core::ComputePlayerValue(s.load, 5), 250);  // empty slot

    s.era.forYear(2030).ProGames = 0;  // no season length for 2030: the record takes 2009
    PlayerRecord& p = s.player(1, 'F', 2030);
    p.Stats[0].GamesPlayed = 50;
    EXPECT_EQ(core::ComputePlayerValue(s.load, 1), 400);
    EXPECT_EQ(p.BaseYear, 2009);

    // No season length at all: a defined value, not a division by zero.
    s.era.forYear(2009).ProGames = 0;
    PlayerRecord& q = s.player(2, 'G', 2030);
    q.GoalieRating = 50;
    const double v = core::ComputePlayerValue(s.load, 2);
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(v, std::floor(90.0 * (90.0 / 160) * (90.0 / 160) * 65));

    // Another team's player keeps his salary: the side's rates of his slot are not his.
    PlayerRecord& traded = s.player(3, 'F', 2010);
    traded.TeamNumber = 1001;
    traded.Salary = 1234;
    s.sides->GoalsPer60[1][1][3] = 50;
    EXPECT_EQ(core::ComputePlayerValue(s.load, 3), 1234);
}

TEST(SideRatingsLeagueFlags, FightDataAndFullSeason2020) {
    core::LeaguePlayers players(1);
    auto add = [&](int team, int fights, int year, int games) {
        PlayerRecord& p = players.emplace_back();
        p.TeamNumber = static_cast<std::int16_t>(team);
        p.RealFights = static_cast<std::uint8_t>(fights);
        p.BaseYear = static_cast<std::int16_t>(year);
        p.Stats[0].GamesPlayed = static_cast<std::uint8_t>(games);
    };
    add(1, 30, 2020, 57);
    add(999, 30, 2020, 57);  // a free agent's fights do not count
    EXPECT_EQ(core::RealFightDataFlagOf(players), 0);
    add(288, 20, 2020, 56);
    EXPECT_EQ(core::RealFightDataFlagOf(players), 1);

    EXPECT_EQ(core::FullSeason2020FlagOf(players), 0);
    for (int i = 0; i < 198; ++i) add(2, 0, 2020, 60);
    EXPECT_EQ(core::FullSeason2020FlagOf(players), 0);  // 200 players over 56 games
    add(2, 0, 2019, 60);
    add(0, 0, 2020, 60);  // a dropped record is no player
    EXPECT_EQ(core::FullSeason2020FlagOf(players), 0);
    add(2, 0, 2020, 60);
    EXPECT_EQ(core::FullSeason2020FlagOf(players), 1);
}

// A season projection's fight counts are not its season's: its games never read them, whatever
// the letter case of its folder's name.
TEST(SideRatingsLeagueFlags, AProjectionFolderHasNoFightData) {
    core::League league;
    league.Players.resize(1);
    PlayerRecord& fighter = league.Players.emplace_back();
    fighter.TeamNumber = 3;
    fighter.RealFights = 50;
    const struct {
        const char* folder;
        int flag;
    } cases[] = {{"/data/seasons/HK2025Projection/", 0},
                 {"/data/seasons/hk2025projection", 0},
                 {"/data/seasons/HK2025PROJECTION/", 0},
                 {"/data/seasons/Projection League/", 1},
                 {"/data/seasons/HK2025/", 1}};
    for (const auto& c : cases) {
        league.LeagueFolder = c.folder;
        EXPECT_EQ(core::RealFightDataFlagOf(league), c.flag) << c.folder;
    }
}

}  // namespace
