#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/league/League.h"
#include "core/records/PlayerFile.h"
#include "core/records/TeamFiles.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/TempFolder.h"
#include "tools/dev/CalibrationReport.h"

namespace {

using tools::CalibrationReport;

constexpr int kYear = 2024;

core::EraTable EraWith(double goals, double savePct, int games = 82) {
    core::EraTable era;
    core::EraRecord& e = era.forYear(kYear);
    e.ProGoalsPerGame = goals;
    e.ProSavePct = savePct;
    e.ProGames = static_cast<std::int16_t>(games);
    e.ProAssistsPerGoal = 1.7;
    return era;
}

// The first line that starts with `label`; "" when there is none.
std::string LineOf(const std::vector<std::string>& lines, const std::string& label) {
    for (const std::string& l : lines)
        if (l.rfind(label, 0) == 0) return l;
    return {};
}

struct OneTeam {
    core::TeamRecord team;
    std::unique_ptr<CalibrationReport::Slots> slots = std::make_unique<CalibrationReport::Slots>();
    CalibrationReport::SlotUsage minutes{};
    OneTeam() {
        team.Active = 1;
        team.SeasonYear = kYear;
    }
    core::PlayerRecord& player(int slot, int teamNumber = 1) {
        core::PlayerRecord& p = (*slots)[static_cast<std::size_t>(slot)];
        p.TeamNumber = static_cast<std::int16_t>(teamNumber);
        p.BaseYear = kYear;
        return p;
    }
};

TEST(CalibrationReport, EraFiguresAndANoReplayLeague) {
    const core::EraTable era = EraWith(3.00, 90.6);
    CalibrationReport report(era, kYear, 0);
    OneTeam t;
    auto& p = t.player(1);
    p.PlaysCenter = 1;
    p.Stats[0].Goals = 20;
    p.Stats[0].ShotsOnGoal = 150;
    report.addTeam(1, t.team, *t.slots, t.minutes);
    const auto lines = report.lines();

    EXPECT_EQ(lines.at(0), " ");
    EXPECT_EQ(lines.at(1), "");  // no shifts: no shift-average lines
    EXPECT_EQ(lines.at(2), "Alt-L Uses era data!");
    // The replay's shots start at one, so its shots per game read 1.00.
    EXPECT_EQ(LineOf(lines, "        SOG/G "), "        SOG/G 31.91  1.00   Real SOG is from HKERA");
    EXPECT_EQ(LineOf(lines, " Shooting% "), " Shooting% .09 .00");
    // No forward has a real game: the real shots per game read 0, not a quotient by zero; the
    // replay's empty positions hold one shot each over the one game the left wing is given.
    EXPECT_EQ(LineOf(lines, "SOG/G Forwards: "), "SOG/G Forwards: 0.00  3.00");
    // Without a replayed game the replay divides by one team game, one shot and one goal.
    EXPECT_EQ(LineOf(lines, "    Games "), "    Games  82   1 ");
    EXPECT_EQ(LineOf(lines, "    Goals "), "    Goals  20   1 ");
    EXPECT_EQ(LineOf(lines, "      SOG "), "      SOG  151   1 ");
    EXPECT_EQ(LineOf(lines, "Shooting% "), "Shooting% .132 1.000");
    EXPECT_EQ(LineOf(lines, "Replay Power Plays "), "Replay Power Plays  1  0.0%");
    EXPECT_EQ(LineOf(lines, "Hits/Forward "), "Hits/Forward .0 1.0");
    // Empty bands print 0 and 0.0.
    EXPECT_EQ(LineOf(lines, "50-69 G Skaters:"), "50-69 G Skaters:0.0 0.0");
    EXPECT_EQ(LineOf(lines, "League Ties (2011-12 = 12%, 67-68 =18%) "),
              "League Ties (2011-12 = 12%, 67-68 =18%)  0 0.0");
    EXPECT_EQ(LineOf(lines, "Major           "), "Major           0.00 1.00  Tot: 1");
    EXPECT_EQ(LineOf(lines, "Non-Fight Major "), "Non-Fight Major 1.00  Total: 1 ");
}

TEST(CalibrationReport, OnlyCountedPlayersOfTeamsUpToTheirOwnAddAndEstimatesFillRealIceTime) {
    const core::EraTable era = EraWith(3.00, 90.6);
    CalibrationReport report(era, kYear, 0);
    OneTeam t;
    auto& both = t.player(1);  // left wing and centre: once in the totals, twice in positions
    both.PlaysLeftWing = 1;
    both.PlaysCenter = 1;
    both.Stats[0].GamesPlayed = 10;
    both.Stats[0].Goals = 4;
    both.Stats[0].Assists = 6;
    both.OffenseRating = 50;
    t.minutes.Estimated[1][1] = 15.5;
    auto& elsewhere = t.player(2, 7);  // his record names another team
    elsewhere.Stats[0].Goals = 99;
    auto& goalie = t.player(3);
    goalie.PlaysGoal = 1;
    goalie.Stats[0].GamesPlayed = 75;
    goalie.Stats[0].IceSeconds = 1;
    goalie.Stats[1].GamesPlayed = 40;
    report.addTeam(1, t.team, *t.slots, t.minutes);
    EXPECT_EQ((*t.slots)[1].Stats[0].IceSeconds, 9300);  // 10 games x 15.5 minutes, kept in the slot
    const auto lines = report.lines();
    EXPECT_EQ(LineOf(lines, "    Goals "), "    Goals  4   1 ");
    EXPECT_EQ(LineOf(lines, "      Ast "), "      Ast  6   0 ");
    // Forward points per 60: (4 + 6 x 1.7 / 1.7) over 9300 seconds.
    EXPECT_EQ(LineOf(lines, "Points/60-Forward:"), "Points/60-Forward:3.9");
    EXPECT_EQ(LineOf(lines, "Offense-Forward:"), "Offense-Forward:5.0");
    EXPECT_EQ(LineOf(lines, "LW"), "LW  0.07  0.00");
    EXPECT_EQ(LineOf(lines, "C "), "C   0.07  0.00");
    // Alone in band 70, the goalie divides by 1.1.
    EXPECT_EQ(LineOf(lines, "70+ G Goalies:"), "70+ G Goalies:68.2 36.4");
    EXPECT_EQ(LineOf(lines, "Player Games "), "Player Games  85   40 ");
}

TEST(CalibrationReport, ShiftAveragesNeedBothForwardAndDefenceShifts) {
    const core::EraTable era = EraWith(3.00, 90.6);
    for (const bool withDefence : {false, true}) {
        CalibrationReport report(era, kYear, 0);
        OneTeam t;
        auto& f = t.player(1);
        f.Stats[1].Shifts = 20;
        f.Stats[1].IceSeconds = 900;  // 45 seconds a shift
        if (withDefence) {
            auto& d = t.player(2);
            d.PlaysDefense = 1;
            d.Stats[1].Shifts = 10;
            d.Stats[1].IceSeconds = 500;
        }
        report.addTeam(1, t.team, *t.slots, t.minutes);
        const auto lines = report.lines();
        if (withDefence) {
            EXPECT_EQ(lines.at(1), "Forward Shift Average Time :45");
            EXPECT_EQ(lines.at(2), "Defense Shift Average Time :50");
        } else {
            EXPECT_EQ(lines.at(1), "");
        }
    }
}

TEST(CalibrationReport, GameEraSettingChoosesTheEraYear) {
    core::EraTable era = EraWith(3.00, 90.6);
    era.forYear(1995).ProGoalsPerGame = 4.00;
    era.forYear(1995).ProSavePct = 90.0;
    const struct {
        int gameEra;
        const char* line;
    } cases[] = {{0, "        SOG/G 31.91  1.00   Real SOG is from HKERA"},
                 {77, "        SOG/G 40.00  1.00   Real SOG is from HKERA"}};
    // The fights line keeps team 1's own year whatever the era setting.
    era.forYear(kYear).FightsPerGame = 0.5;
    era.forYear(1995).FightsPerGame = 0.9;
    for (const auto& c : cases) {
        CalibrationReport report(era, kYear, c.gameEra);
        const std::vector<std::string> lines = report.lines();
        EXPECT_EQ(LineOf(lines, "        SOG/G "), c.line) << c.gameEra;
        EXPECT_EQ(LineOf(lines, "Fights/game/team "), "Fights/game/team .50 .00 ---------------")
            << c.gameEra;
    }
}

TEST(CalibrationReport, PowerPlayAndShortHandedGoalsPerTeamGameOfEachPass) {
    const core::EraTable era = EraWith(3.00, 90.6);
    CalibrationReport report(era, kYear, 0);
    OneTeam t;
    t.team.ReplayWins = 20;
    t.team.ReplayLosses = 20;  // 40 replayed games against the era's 82
    auto& forward = t.player(1);
    forward.PlaysLeftWing = 1;
    forward.Stats[0].PowerPlayGoals = 10;
    forward.Stats[1].PowerPlayGoals = 4;
    forward.Stats[0].ShortHandedGoals = 3;
    forward.Stats[1].ShortHandedGoals = 1;
    auto& defence = t.player(2);
    defence.PlaysDefense = 1;
    defence.Stats[0].PowerPlayGoals = 2;
    defence.Stats[1].PowerPlayGoals = 2;
    report.addTeam(1, t.team, *t.slots, t.minutes);
    const auto lines = report.lines();
    EXPECT_EQ(LineOf(lines, "  Power Play Goals-Forwards "), "  Power Play Goals-Forwards 0.12 0.10");
    EXPECT_EQ(LineOf(lines, "Power Play Goals-Defensemen "), "Power Play Goals-Defensemen 0.02 0.05");
    EXPECT_EQ(LineOf(lines, "Short Hand/G "), "Short Hand/G 0.037 0.025 Tot SH Goals: 1");
    EXPECT_EQ(LineOf(lines, "TeamPPG:"), "TeamPPG: 0  PlayerPPG: 6");
}

TEST(CalibrationReport, PenaltyShareAndTheProgramsDeflections) {
    const core::EraTable era = EraWith(3.00, 90.6);
    tools::ProgramGameCounters counters;
    counters.Deflections = 100;
    counters.DeflectionGoals = 20;
    CalibrationReport report(era, kYear, 0, counters);
    OneTeam t;
    t.team.ReplayWins = 20;
    t.team.ReplayLosses = 20;
    auto& p = t.player(1);
    p.ReplayMajors = 2;
    p.ReplayMinors = 6;
    p.ReplayMatchPenalties = 2;  // match penalties count in the total, game misconducts do not
    p.ReplayGameMisconducts = 5;
    report.addTeam(1, t.team, *t.slots, t.minutes);
    const auto lines = report.lines();
    EXPECT_EQ(LineOf(lines, "Replay Majors(11% of total) "), "Replay Majors(11% of total) 20.00");
    // Both counters are halved per team game: 100 / 40 / 2 and 20 / 40 / 2.
    EXPECT_EQ(LineOf(lines, "Deflected Shots"),
              "Deflected Shots(1.23/game)  1.25/G   Goals:(20%/.24)  .25/G");
}

TEST(CalibrationReport, IceTimeTableBandsForwardsByThreesAndDefenceUpToThirty) {
    const core::EraTable era = EraWith(3.00, 90.6);
    CalibrationReport report(era, kYear, 0);
    OneTeam t;
    // Real averages over (games + 1): 31, 32 and 40 minutes, and 10 minutes from the estimate.
    const struct {
        int slot, defence, games, minutesPerGamePlusOne;
    } players[] = {{1, 0, 9, 31}, {2, 0, 9, 32}, {3, 1, 9, 40}};
    for (const auto& p : players) {
        auto& r = t.player(p.slot);
        r.PlaysLeftWing = static_cast<std::uint8_t>(1 - p.defence);
        r.PlaysDefense = static_cast<std::uint8_t>(p.defence);
        r.Stats[0].GamesPlayed = static_cast<std::uint8_t>(p.games);
        r.Stats[0].IceSeconds = (p.games + 1) * p.minutesPerGamePlusOne * 60;
    }
    auto& estimated = t.player(4);
    estimated.PlaysCenter = 1;
    estimated.Stats[0].GamesPlayed = 10;
    t.minutes.Estimated[1][4] = 12.5;  // 7500 seconds over 11: the 10+ band
    report.addTeam(1, t.team, *t.slots, t.minutes);
    const auto lines = report.lines();
    EXPECT_EQ(LineOf(lines, "30 "), "30        310  34.4    0.0            400  44.4    0.0");
    EXPECT_EQ(LineOf(lines, "27 "),
              "27          0   0.0    0.0              0   0.0    0.0");  // an empty band
    EXPECT_EQ(LineOf(lines, "12 "), "12        125  12.5    0.0              0   0.0    0.0");
    const auto tenPlus = std::find(lines.begin(), lines.end(), " 10+ Min");
    ASSERT_NE(tenPlus, lines.end());
    EXPECT_EQ(*(tenPlus + 2), "C   12.50 0.00");
}

TEST(CalibrationReport, UsageBandsStartAt600900And1200RealSecondsPerGamePlusOne) {
    const core::EraTable era = EraWith(3.00, 90.6);
    CalibrationReport report(era, kYear, 0);
    OneTeam t;
    // Nine real games, so ten times the average is the real time on ice.
    const struct {
        int slot, position;
        bool goalie;
        int averageTimesTen;
    } players[] = {
        {1, 1, false, 12000},  // 1200: 20+
        {2, 2, false, 9000},   // 900: 15+
        {3, 3, false, 8995},   // 899.5: 10+
        {4, 4, false, 6000},   // 600: 10+
        {5, 1, false, 5990},   // 599: no band
        {6, 1, true, 10000},   // a goalkeeper flagged at left wing: no band
    };
    for (const auto& p : players) {
        auto& r = t.player(p.slot);
        r.PlaysLeftWing = p.position == 1;
        r.PlaysCenter = p.position == 2;
        r.PlaysRightWing = p.position == 3;
        r.PlaysDefense = p.position == 4;
        r.PlaysGoal = p.goalie;
        r.Stats[0].GamesPlayed = 9;
        r.Stats[0].IceSeconds = p.averageTimesTen;
    }
    report.addTeam(1, t.team, *t.slots, t.minutes);
    const auto lines = report.lines();
    const auto first = std::find(lines.begin(), lines.end(), " 20+ Min");
    ASSERT_GE(std::distance(first, lines.end()), 17);
    EXPECT_EQ(std::vector<std::string>(first, first + 17),
              (std::vector<std::string>{" 20+ Min", "LW  22.22 0.00", "C   0.00 0.00", "RW  0.00 0.00",
                                        "LD  0.00 0.00", "", " 15+ Min", "LW  0.00 0.00", "C   16.67 0.00",
                                        "RW  0.00 0.00", "LD  0.00 0.00", "", " 10+ Min", "LW  0.00 0.00",
                                        "C   0.00 0.00", "RW  16.66 0.00", "LD  11.11 0.00"}));
}

// Each of the three minute kinds is the slot's own per-game figure times the player's games, for
// forwards together and for defencemen; a replay without games divides by one.
TEST(CalibrationReport, EvenPowerPlayAndPenaltyKillMinutesPerGameOfForwardsAndDefence) {
    const core::EraTable era = EraWith(3.00, 90.6);
    CalibrationReport report(era, kYear, 0);
    OneTeam t;
    const struct {
        int slot, position, realGames, replayGames, even, powerPlay, penaltyKill;
    } players[] = {{1, 1, 10, 4, 15, 3, 1}, {2, 2, 30, 0, 13, 4, 2}, {3, 4, 20, 0, 21, 5, 6}};
    for (const auto& c : players) {
        auto& r = t.player(c.slot);
        r.PlaysLeftWing = c.position == 1;
        r.PlaysCenter = c.position == 2;
        r.PlaysDefense = c.position == 4;
        r.Stats[0].GamesPlayed = static_cast<std::uint8_t>(c.realGames);
        r.Stats[0].IceSeconds = c.realGames * 900;
        r.Stats[1].GamesPlayed = static_cast<std::uint8_t>(c.replayGames);
        const auto s = static_cast<std::size_t>(c.slot);
        for (std::size_t k = 1; k <= 2; ++k) {
            t.minutes.EvenStrength[k][s] = static_cast<std::int16_t>(c.even + static_cast<int>(k) - 1);
            t.minutes.PowerPlay[k][s] = static_cast<std::int16_t>(c.powerPlay);
            t.minutes.PenaltyKill[k][s] = static_cast<std::int16_t>(c.penaltyKill);
        }
    }
    report.addTeam(1, t.team, *t.slots, t.minutes);
    const auto lines = report.lines();
    const auto even = std::find(lines.begin(), lines.end(), "Even Toi - Forward 13.5 16.0");
    ASSERT_NE(even, lines.end());
    EXPECT_EQ(std::vector<std::string>(even, even + 8),
              (std::vector<std::string>{"Even Toi - Forward 13.5 16.0", "           Defense 21.0 0.0", "",
                                        "  PP Toi - Forward 3.8 3.0", "           Defense 5.0 0.0", "",
                                        "  PK Toi - Forward 1.8 1.0", "           Defense 6.0 0.0"}));
}

TEST(CalibrationReport, RateTablesShotKindsAndSportsmanship) {
    const core::EraTable era = EraWith(3.00, 90.6);
    CalibrationReport report(era, kYear, 0);
    OneTeam t;
    auto& shooter = t.player(1);  // 2.6 % shooting and 3 shots per 100 minutes: both band 3
    shooter.PlaysLeftWing = 1;
    shooter.Stats[0].ShotsOnGoal = 500;
    shooter.Stats[0].Goals = 13;
    shooter.Stats[0].IceSeconds = 1000000;
    shooter.Stats[1].ShotsOnGoal = 20;
    shooter.Stats[1].Goals = 2;
    shooter.Stats[1].IceSeconds = 6000;
    shooter.SportsmanshipRating = 4;
    shooter.ReplayFights = 1;
    shooter.ShotsByZone[core::PlayerRecord::zoneIndex(2, 1)] = 10;  // inside: 10 attempts, no goal
    auto& light = t.player(2);  // exactly 100 real minutes: in no rate table
    light.PlaysRightWing = 1;
    light.Stats[0].IceSeconds = 100 * 60;
    light.Stats[0].ShotsOnGoal = 50;
    light.Stats[0].Goals = 10;
    auto& goalie = t.player(3);  // .920: save band 92
    goalie.PlaysGoal = 1;
    goalie.Stats[0].Saves = 920;
    goalie.Stats[0].GoalsAgainst = 80;
    goalie.Stats[1].Saves = 450;
    goalie.Stats[1].GoalsAgainst = 50;
    auto& wall = t.player(4);  // .960: save band 95, which no row prints
    wall.PlaysGoal = 1;
    wall.Stats[0].Saves = 960;
    wall.Stats[0].GoalsAgainst = 40;
    wall.Stats[1].Saves = 100;
    report.addTeam(1, t.team, *t.slots, t.minutes);
    const auto lines = report.lines();
    EXPECT_EQ(LineOf(lines, "Shooting% 3.0"), "Shooting% 3.0   2.6    9.5");
    EXPECT_EQ(LineOf(lines, "Sog/Toi 3.0"), "Sog/Toi 3.0+   3.0  20.0");
    EXPECT_EQ(LineOf(lines, "Shooting% 18.0"),
              "Shooting% 18.0   .0    .0");  // the 100-minute skater is not here
    EXPECT_EQ(LineOf(lines, "Goalie Save% 92.0"), "Goalie Save% 92.0   92.0    90.0");
    EXPECT_EQ(LineOf(lines, "Goalie Save% 94.0"), "Goalie Save% 94.0   .0    .0");
    EXPECT_EQ(LineOf(lines, " Inside"), " Inside    10 0.0");
    const auto forwards = std::find(lines.begin(), lines.end(), "     Forwards Shooting ");
    ASSERT_NE(forwards, lines.end());
    EXPECT_EQ(*(forwards + 1), " Inside  90.9%     0.0    Goals  0     Att  10 ");
    EXPECT_EQ(LineOf(lines, " 4"), " 4   9.9");  // 1 fight in 100 minutes
    EXPECT_EQ(LineOf(lines, " 5"), " 5---");
    EXPECT_EQ(LineOf(lines, " 0+ Minutes "), " 0+ Minutes .042 .100");
}

TEST(CalibrationReport, AShootingBandNeedsMoreThanNineRealShots) {
    // One goal in ten real shots is band 9; in nine shots the skater is in no shooting band.
    const core::EraTable era = EraWith(3.00, 90.6);
    const std::pair<int, const char*> cases[] = {{10, "Shooting% 9.0   9.1    9.8"},
                                                 {9, "Shooting% 9.0   .0    .0"}};
    for (const auto& [shots, line] : cases) {
        CalibrationReport report(era, kYear, 0);
        OneTeam t;
        auto& shooter = t.player(1);
        shooter.PlaysLeftWing = 1;
        shooter.Stats[0].ShotsOnGoal = static_cast<std::int16_t>(shots);
        shooter.Stats[0].Goals = shots == 10 ? 1 : 0;
        shooter.Stats[0].IceSeconds = 200 * 60;
        shooter.Stats[1].ShotsOnGoal = 40;
        shooter.Stats[1].Goals = 4;
        report.addTeam(1, t.team, *t.slots, t.minutes);
        EXPECT_EQ(LineOf(report.lines(), "Shooting% 9.0"), line) << shots << " shots";
    }
}

TEST(CalibrationReport, RealGamesBands) {
    const struct {
        int games, band;
    } cases[] = {{0, -1}, {1, 4},  {9, 4},  {10, 3}, {29, 3}, {30, 2},
                 {49, 2}, {50, 1}, {69, 1}, {70, 0}, {255, 0}};
    for (const auto& c : cases) EXPECT_EQ(tools::RealGamesBand(c.games), c.band) << c.games;
}

// A two-team league with a replayed season: every player's replay is half his real season, and
// each team has played 41 games.
TEST(CalibrationReport, GoldenReportOfATwoTeamLeague) {
    pelvane::test::TempFolder tmp;
    const auto fx = pelvane::test::WriteFixtureLeague(tmp.path(), 2, 22);
    core::LeaguePlayers players = core::readLeaguePlayers(fx.folder);
    for (std::size_t i = 1; i < players.size(); ++i) {
        auto& real = players[i].Stats[0];
        auto& replay = players[i].Stats[1];
        replay.GamesPlayed = static_cast<std::uint8_t>(real.GamesPlayed / 2);
        replay.Goals = static_cast<std::uint8_t>(real.Goals / 2);
        replay.Assists = static_cast<std::int16_t>(real.Assists / 2);
        replay.ShotsOnGoal = static_cast<std::int16_t>(real.ShotsOnGoal / 2);
        replay.PenaltyMinutes = static_cast<std::int16_t>(real.PenaltyMinutes / 2);
        replay.Shifts = static_cast<std::int16_t>(replay.GamesPlayed * 20);
        replay.IceSeconds = real.IceSeconds / 2;
        replay.Hits = static_cast<std::int16_t>(i % 7);
        players[i].ReplayMinors = static_cast<std::int16_t>(replay.PenaltyMinutes / 2);
        // Small counts spread over the players, so that no figure of the report is only zeros.
        const bool goalie = players[i].PlaysGoal == 1;
        const auto n = static_cast<int>(i);
        replay.MissedShots = static_cast<std::int16_t>(n % 4);
        real.MissedShots = static_cast<std::int16_t>(n % 5);
        replay.PowerPlayGoals = static_cast<std::uint8_t>(n % 3 == 0);
        replay.PenaltyShotAttempts = static_cast<std::uint8_t>(n % 12 == 0);
        replay.PenaltyShotGoals = static_cast<std::uint8_t>(n == 24);
        real.PenaltyShotGoals = static_cast<std::uint8_t>(n == 14);
        replay.EmptyNetGoals = static_cast<std::uint8_t>(n % 7 == 0 && !goalie);
        if (goalie) replay.PenaltyMinutes = static_cast<std::int16_t>(2 + 2 * (n % 2));
        players[i].PowerPlayShots[core::PlayerRecord::pairIndex(2)] = static_cast<std::int16_t>(n % 5);
        players[i].SeasonFightCount = static_cast<std::uint8_t>(n % 6 == 0);
        players[i].ReplaySuspensions = static_cast<std::int16_t>(n % 13 == 0 ? 2 : 0);
        players[i].RealMisconducts = static_cast<std::uint8_t>(n % 10 == 0);
        for (int kind = 1; kind <= 5; ++kind) {
            players[i].ShotsByZone[core::PlayerRecord::zoneIndex(2, kind)] =
                static_cast<std::int16_t>((n + kind) % 4);
            players[i].GoalsByZone[core::PlayerRecord::zoneIndex(2, kind)] =
                static_cast<std::uint8_t>((n + kind) % 9 == 0);
        }
    }
    core::saveLeaguePlayers(fx.folder, players);
    const core::EraTable era = pelvane::test::FixtureEraTable();
    core::Session session;
    session.program.Era = era;
    core::LoadLeague(session.league, fx.folder, era);
    for (int t = 1; t <= 2; ++t) {
        core::TeamRecord& team = session.league.Teams[static_cast<std::size_t>(t)];
        team.ReplayWins = static_cast<std::int16_t>(20 + t);
        team.ReplayLosses = static_cast<std::int16_t>(18 - t);
        team.ReplayOvertimeLosses = 2;
        team.ShootoutWins = static_cast<std::uint8_t>(t);
        core::SaveTeamRecord(fx.folder, t, team);
    }
    // The games posted earlier in the run: the fights, too-many-men, penalty-shot and deflection
    // lines print the run's tally.
    session.program.GameEvents = {.Fights = 24,
                                  .PostWhistleFights = 6,
                                  .TooManyMen = 3,
                                  .PenaltyShots = 5,
                                  .Deflections = 101,
                                  .DeflectionGoals = 19};

    std::string text;
    for (const std::string& line : tools::BuildCalibrationReport(session)) text += line + "\n";
    const std::string golden = std::string(PELVANE_SOURCE_DIR) + "/tests/tools/dev/golden/PVN.txt";
    if (const char* write = std::getenv("PELVANE_WRITE_GOLDEN"); write != nullptr && *write == '1')
        std::ofstream(golden, std::ios::binary) << text;
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in) << "no stored report at " << golden;
    std::stringstream stored;
    stored << in.rdbuf();
    EXPECT_EQ(text, stored.str());
}

// A position the replay has not played yet (its defenceman has no replayed game) divides its
// shots by one game, in its row and in the defence's line after the table: both read 1.00, the
// one shot an empty total starts at.
TEST(CalibrationReport, APositionWithoutReplayedGamesDividesItsShotsByOneGame) {
    const core::EraTable era = EraWith(3.00, 90.6);
    CalibrationReport report(era, kYear, 0);
    OneTeam t;
    auto& centre = t.player(1);
    centre.PlaysCenter = 1;
    centre.Stats[0].GamesPlayed = 80;
    centre.Stats[0].ShotsOnGoal = 160;
    centre.Stats[1].GamesPlayed = 10;
    centre.Stats[1].ShotsOnGoal = 25;
    auto& defenceman = t.player(2);
    defenceman.PlaysDefense = 1;
    defenceman.Stats[0].GamesPlayed = 50;
    defenceman.Stats[0].ShotsOnGoal = 100;
    auto& rightWing = t.player(3);  // ten real games without a shot: his position's shots are 1
    rightWing.PlaysRightWing = 1;
    rightWing.Stats[0].GamesPlayed = 10;
    report.addTeam(1, t.team, *t.slots, t.minutes);
    const auto lines = report.lines();
    const auto table = std::find(lines.begin(), lines.end(), " SOG by Pos/G");
    ASSERT_GE(lines.end() - table, 8);
    EXPECT_EQ(table[2], "C   2.00  2.50");
    EXPECT_EQ(table[3], "RW  0.10  1.00");
    EXPECT_EQ(table[4], "LD  2.00  1.00");
    EXPECT_EQ(table[7], " SOG/G Defense: 2.00  1.00");
    // The scoring section's defence line comes first and divides by the replayed games plus 0.1.
    EXPECT_EQ(LineOf(lines, " SOG/G Defense: "), " SOG/G Defense: 2.00  10.00");
}

// Who adds to which total: the offence figures take a player's own era year and skip years up
// to 1900; empty-net goals split by the defence flag; a goalie's shot kinds count for all
// players only; the team's replayed power plays once per team; playing time by each pass's own
// minutes per game.
TEST(CalibrationReport, ClassesYearsAndTeamFiguresReachTheirOwnTotals) {
    core::EraTable era = EraWith(3.00, 90.6);
    era.forYear(2010).ProAssistsPerGoal = 1.36;
    CalibrationReport report(era, kYear, 0);
    OneTeam t;
    t.team.SeasonCounters737[0] = 40;
    t.team.ReplayTies = 1;  // one overtime game: half a tie a team, written without its zero
    auto& d2010 = t.player(1);
    d2010.PlaysDefense = 1;
    d2010.BaseYear = 2010;
    d2010.OffenseRating = 60;
    d2010.Stats[0].Goals = 10;
    d2010.Stats[0].Assists = 20;  // 20 x 1.36 / 1.7 = 16
    d2010.Stats[0].IceSeconds = 36000;
    d2010.Stats[1].EmptyNetGoals = 2;
    auto& d1900 = t.player(2);
    d1900.PlaysDefense = 1;
    d1900.BaseYear = 1900;
    d1900.OffenseRating = 99;
    d1900.Stats[0].Goals = 50;
    d1900.Stats[0].IceSeconds = 36000;
    auto& forward = t.player(3);
    forward.PlaysLeftWing = 1;
    forward.Stats[1].Goals = 1;
    forward.Stats[1].ShotsOnGoal = 1;
    forward.Stats[1].EmptyNetGoals = 3;
    t.minutes.Estimated[1][3] = 5;
    t.minutes.Estimated[2][3] = 20;
    auto& goalie = t.player(4);  // exactly 100 real saves: in the save bands
    goalie.PlaysGoal = 1;
    goalie.Stats[0].Saves = 100;
    goalie.Stats[0].GoalsAgainst = 10;
    goalie.Stats[1].Saves = 50;
    goalie.Stats[1].GoalsAgainst = 5;
    goalie.ShotsByZone[core::PlayerRecord::zoneIndex(2, 3)] = 4;
    report.addTeam(1, t.team, *t.slots, t.minutes);
    const auto lines = report.lines();
    EXPECT_EQ(LineOf(lines, "Offense-Defense:"), "Offense-Defense:6.0");
    EXPECT_EQ(LineOf(lines, "Points/60-Defense:"), "Points/60-Defense:2.6");
    EXPECT_EQ(LineOf(lines, "Empty Net Goals"),
              "Empty Net Goals (Mostly Forwards): Forwards: 3  Defensemen: 2");
    EXPECT_EQ(LineOf(lines, "Replay Power Plays "), "Replay Power Plays  40  0.0%");
    EXPECT_EQ(LineOf(lines, "League Ties"), "League Ties (2011-12 = 12%, 67-68 =18%)  .5 100.0");
    EXPECT_EQ(LineOf(lines, "  Forwards "), "  Forwards .00 .91");
    EXPECT_EQ(LineOf(lines, "20+ Minutes "), "20+ Minutes .000 .909");
    EXPECT_EQ(LineOf(lines, "Goalie Save% 91.0"), "Goalie Save% 91.0   90.8    90.7");
    EXPECT_EQ(LineOf(lines, "Outside "), "Outside     4 0.0");
    const auto forwards = std::find(lines.begin(), lines.end(), "     Forwards Shooting ");
    ASSERT_NE(forwards, lines.end());
    EXPECT_EQ(forwards[3], "Outside   0.0%     0.0    Goals  0     Att  0 ");
}

}  // namespace

namespace {

// Teams 1..80 are read and only the active ones: in an 81-team league with team 2 inactive, the
// real team games are the era's 82 for 79 teams.
TEST(CalibrationReport, ReadsOnlyActiveTeamsUpToEighty) {
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureOptions options;
    options.gamesPerPair = 0;
    const auto fx = pelvane::test::WriteFixtureLeague(tmp.path(), 81, 1, options);
    core::Session session;
    session.program.Era = pelvane::test::FixtureEraTable();
    core::LoadLeague(session.league, fx.folder, session.program.Era);
    session.league.Teams[2].Active = 0;
    const int games = session.program.Era.forYear(session.league.LeagueYear()).ProGames;
    const auto lines = tools::BuildCalibrationReport(session);
    EXPECT_EQ(LineOf(lines, "    Games "), "    Games  " + std::to_string(79 * games) + "   1 ");
}

}  // namespace
