// The standings on a date: which played games count, the results replayed into a copy of the
// teams, the printout's date line, and agreement with what posting built on a played season.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/records/ScheduleFiles.h"
#include "platform/Text.h"
#include "reports/StandingsByDate.h"
#include "season/Autoplay.h"
#include "season/EngineGamePlayer.h"
#include "support/SampleGame.h"
#include "tests/reports/LeagueFixture.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/SeasonMonths.h"

namespace {

using Mode = reports::StandingsDateChoice::Mode;

core::GameRecord onDate(int month, int day) {
    core::GameRecord g{};
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    return g;
}

TEST(StandingsByDate, GamesCountUpToTheChosenDayOfTheSeasonOrWithinTheChosenMonth) {
    struct Case {
        Mode mode;
        int month, day;
        int gameMonth, gameDay;
        bool counts;
    };
    const Case cases[] = {
        // An autumn date: earlier autumn months and the month up to the day.
        {Mode::Date, 10, 15, 9, 30, true},
        {Mode::Date, 10, 15, 10, 15, true},
        {Mode::Date, 10, 15, 10, 16, false},
        {Mode::Date, 10, 15, 11, 1, false},
        {Mode::Date, 10, 15, 1, 1, false},
        {Mode::Date, 9, 1, 8, 31, false},
        // A spring date: all of autumn, the new year's months before it, the month up to the day.
        {Mode::Date, 2, 10, 9, 1, true},
        {Mode::Date, 2, 10, 12, 31, true},
        {Mode::Date, 2, 10, 1, 31, true},
        {Mode::Date, 2, 10, 2, 10, true},
        {Mode::Date, 2, 10, 2, 11, false},
        {Mode::Date, 2, 10, 3, 1, false},
        {Mode::Date, 2, 10, 8, 1, false},
        // August's last day counts the whole season.
        {Mode::Date, 8, 31, 9, 1, true},
        {Mode::Date, 8, 31, 8, 31, true},
        // A month: that month's games only, whatever the day.
        {Mode::Month, 5, 3, 5, 1, true},
        {Mode::Month, 5, 3, 5, 31, true},
        {Mode::Month, 5, 3, 4, 30, false},
        {Mode::Month, 5, 3, 6, 1, false},
    };
    for (const Case& c : cases) {
        const reports::StandingsDateChoice choice{c.mode, c.month, c.day};
        EXPECT_EQ(reports::PlayedGameCountsByDate(onDate(c.gameMonth, c.gameDay), choice), c.counts)
            << "choice " << c.month << "/" << c.day << (c.mode == Mode::Month ? " month" : " date")
            << ", game " << c.gameMonth << "/" << c.gameDay;
    }
}

TEST(StandingsByDate, ChoicesOfTheCalendarAndTheMonthList) {
    const core::SeasonMonthNameList names = pelvane::test::SeasonMonthNames();
    EXPECT_EQ(reports::StandingsDateTitle(names, 9, 15), "September 15");
    EXPECT_EQ(reports::StandingsDateTitle(names, 12, 1), "December 1");
    EXPECT_EQ(reports::StandingsDateTitle(names, 1, 31), "January 31");
    EXPECT_EQ(reports::StandingsDateTitle(names, 8, 2), "August 2");

    const std::pair<int, int> rows[] = {{0, 9}, {3, 12}, {4, 1}, {11, 8}};
    for (const auto& [row, month] : rows) EXPECT_EQ(reports::StandingsListMonth(row), month) << "row " << row;

    EXPECT_TRUE(reports::IsStandingsDate(1, 1));
    EXPECT_TRUE(reports::IsStandingsDate(12, 31));
    EXPECT_FALSE(reports::IsStandingsDate(0, 5));
    EXPECT_FALSE(reports::IsStandingsDate(13, 5));
    EXPECT_FALSE(reports::IsStandingsDate(5, 0));
    EXPECT_FALSE(reports::IsStandingsDate(5, 32));
}

// Teams 1 and 2 share a division, 13 is in the next; the stored results are far from the games,
// so that a rebuild that keeps any of them shows.
core::TeamTable storedTeams() {
    core::TeamTable teams(core::kTeamTableSize);
    for (int t : {1, 2, 13}) {
        core::TeamRecord& r = teams[static_cast<std::size_t>(t)];
        r.Active = 1;
        r.ReplayWins = 40;
        r.ReplayLosses = 30;
        r.ReplayTies = 5;
        r.ReplayOvertimeLosses = 7;
        r.HomeWins = 20;
        r.HomeLosses = 15;
        r.HomeTies = 2;
        r.HomeOvertimeLosses = 3;
        r.ShootoutWins = 4;
        r.ReplayGoalsFor() = 250;
        r.ReplayGoalsAgainst() = 240;
        for (std::size_t k = 1; k <= 10; ++k) r.LastGameResults[k] = "W";
    }
    return teams;
}

const std::vector<core::GameRecord> kGames = {
    reports::test::playedGame(1, 2, 3, 2, 0),    // regulation: team 2 loses at home
    reports::test::playedGame(2, 13, 3, 4, 2),   // shootout: 3-3 and the home side's deciding goal
    reports::test::playedGame(13, 1, 2, 1, 1),   // overtime: team 1 loses at home
    reports::test::playedGame(1, 2, 2, 2, 0),    // a tie
    reports::test::playedGame(400, 1, 9, 0, 0),  // a team number beyond the table: skipped
    reports::test::playedGame(13, -3, 9, 0, 0),  // and below it
};

struct Expected {
    int team;
    int wins, losses, ties, overtimeLosses;
    int homeWins, homeLosses, homeTies, homeOvertimeLosses;
    int goalsFor, goalsAgainst, shootoutWins;
    const char* lastTen;  // latest first
};

void expectTeam(const core::TeamTable& teams, const Expected& e, const std::string& at) {
    const core::TeamRecord& t = teams[static_cast<std::size_t>(e.team)];
    SCOPED_TRACE(at + ", team " + std::to_string(e.team));
    EXPECT_EQ(t.ReplayWins, e.wins);
    EXPECT_EQ(t.ReplayLosses, e.losses);
    EXPECT_EQ(t.ReplayTies, e.ties);
    EXPECT_EQ(t.ReplayOvertimeLosses, e.overtimeLosses);
    EXPECT_EQ(t.HomeWins, e.homeWins);
    EXPECT_EQ(t.HomeLosses, e.homeLosses);
    EXPECT_EQ(t.HomeTies, e.homeTies);
    EXPECT_EQ(t.HomeOvertimeLosses, e.homeOvertimeLosses);
    EXPECT_EQ(t.ReplayGoalsFor(), e.goalsFor);
    EXPECT_EQ(t.ReplayGoalsAgainst(), e.goalsAgainst);
    EXPECT_EQ(t.ShootoutWins, e.shootoutWins);
    std::string ten;
    for (std::size_t k = 1; k <= 10; ++k) ten += t.LastGameResults[k];
    EXPECT_EQ(ten, std::string(e.lastTen) + std::string(10 - std::string(e.lastTen).size(), ' '));
}

TEST(StandingsByDate, ResultsAreReplayedFromTheCountedGamesAsPostingPostsThem) {
    const core::TeamTable stored = storedTeams();
    const std::vector<std::uint8_t> all(kGames.size(), 1);
    const core::TeamTable teams = reports::TeamsAsOfDate(stored, kGames, all, 1);
    const Expected expected[] = {
        {1, 1, 0, 1, 1, 0, 0, 0, 1, 6, 6, 0, "TOW"},
        // A shootout loss counts as an overtime loss; the deciding goal counts once.
        {2, 0, 1, 1, 1, 0, 1, 1, 0, 7, 9, 0, "TOL"},
        {13, 2, 0, 0, 0, 1, 0, 0, 0, 6, 4, 1, "WW"},
    };
    for (const Expected& e : expected) expectTeam(teams, e, "every game");
    EXPECT_EQ(stored[1].ReplayWins, 40) << "the teams handed in are left as they were";

    // Without the overtime-loss point an overtime loss is a plain loss, a home loss for team 1.
    const core::TeamTable noPoint = reports::TeamsAsOfDate(stored, kGames, all, 0);
    expectTeam(noPoint, {1, 1, 1, 1, 0, 0, 1, 0, 1, 6, 6, 0, "TOW"}, "no overtime-loss point");
    // A shootout loss stays an overtime loss, as posting counts it.
    expectTeam(noPoint, {2, 0, 1, 1, 1, 0, 1, 1, 0, 7, 9, 0, "TOL"}, "no overtime-loss point");

    // Only the flagged games count; none flagged leaves no results and a blank last ten.
    const core::TeamTable first = reports::TeamsAsOfDate(stored, kGames, {1, 0, 0, 0, 0, 0}, 1);
    expectTeam(first, {2, 0, 1, 0, 0, 0, 1, 0, 0, 2, 3, 0, "L"}, "first game");
    expectTeam(first, {13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ""}, "first game");
    const core::TeamTable none = reports::TeamsAsOfDate(stored, kGames, std::vector<std::uint8_t>(6, 0), 1);
    for (int t : {1, 2, 13}) expectTeam(none, {t, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ""}, "no game");
}

TEST(StandingsByDate, PrintoutCarriesTheDateLineOnlyForALongerTitle) {
    core::League league = reports::test::ReportsLeague();
    for (core::GameRecord& g : league.PlayedGames) {
        g.Month = 10;
        g.Day = 20;
    }
    const reports::StandingsDateChoice october{Mode::Date, 10, 20};
    const std::vector<std::string> lines =
        reports::StandingsByDateReport(league, league.PlayedGames, october, "October 20", 0);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "October 20 Standings"), lines.end());
    // Eskerby (13) won four of the five games, three after regulation.
    const auto eskerby = std::find_if(lines.begin(), lines.end(),
                                      [](const std::string& l) { return l.rfind("Eskerby", 0) == 0; });
    ASSERT_NE(eskerby, lines.end());
    EXPECT_NE(eskerby->find("  5  4  0  1    9"), std::string::npos) << *eskerby;

    const reports::StandingsDateChoice may{Mode::Month, 5, 20};
    const std::vector<std::string> mayLines =
        reports::StandingsByDateReport(league, league.PlayedGames, may, "May", 0);
    for (const std::string& l : mayLines) EXPECT_EQ(l.find("May"), std::string::npos) << l;
    EXPECT_EQ(league.Teams[13].ReplayWins, 10) << "the league's teams are never changed";
}

// A played stretch of the sample league: on a date after its last game the rebuilt table is the
// table posting built, game for game.
TEST(StandingsByDate, AfterTheLastGameTheTableEqualsThePostedStandings) {
    pelvane::test::SampleLeague sample(PELVANE_INSTALL_DIR);
    core::League& league = sample.league;
    core::Dice dice(23);
    season::EngineGamePlayer player(league, *sample.era, dice);
    player.EntryDate = "12-17-2026";
    constexpr std::size_t kGameCount = 12;
    league.ScheduleGames.resize(kGameCount);
    for (int t = 1; t < static_cast<int>(league.Teams.size()); ++t) {
        core::TeamRecord& team = league.Teams[static_cast<std::size_t>(t)];
        team.ReplayWins = team.ReplayLosses = team.ReplayTies = team.ReplayOvertimeLosses = 0;
        team.HomeWins = team.HomeLosses = team.HomeTies = team.HomeOvertimeLosses = 0;
        team.ReplayGoalsFor() = team.ReplayGoalsAgainst() = 0;
        for (std::size_t k = 1; k <= 10; ++k) team.LastGameResults[k] = " ";
    }
    season::Autoplay autoplay(league, player);
    auto r = autoplay.PlayDay(season::PlayRange::All, 10, 1);
    while (r.step == season::AutoplayStep::Played && autoplay.TimerMayStart()) r = autoplay.TimerTick();
    ASSERT_EQ(r.step, season::AutoplayStep::AllPlayed) << r.message;

    const std::vector<core::GameRecord> played = core::LoadScores(league.LeagueFolder);
    ASSERT_EQ(played.size(), kGameCount);
    const core::TeamTable before = league.Teams;
    const std::vector<std::uint8_t> all = reports::GamesIncludedByDate(played, {Mode::Date, 8, 31});
    ASSERT_EQ(std::count(all.begin(), all.end(), 1), static_cast<long>(kGameCount));
    const core::TeamTable rebuilt =
        reports::TeamsAsOfDate(league.Teams, played, all, league.Rules.LeagueRules.OvertimeLossPoint);
    for (int t : sample.teams) {
        const core::TeamRecord& posted = league.Teams[static_cast<std::size_t>(t)];
        const core::TeamRecord& asOf = rebuilt[static_cast<std::size_t>(t)];
        SCOPED_TRACE("team " + std::to_string(t));
        EXPECT_EQ(asOf.ReplayWins, posted.ReplayWins);
        EXPECT_EQ(asOf.ReplayLosses, posted.ReplayLosses);
        EXPECT_EQ(asOf.ReplayTies, posted.ReplayTies);
        EXPECT_EQ(asOf.ReplayOvertimeLosses, posted.ReplayOvertimeLosses);
        EXPECT_EQ(asOf.HomeWins, posted.HomeWins);
        EXPECT_EQ(asOf.HomeLosses, posted.HomeLosses);
        EXPECT_EQ(asOf.HomeTies, posted.HomeTies);
        EXPECT_EQ(asOf.HomeOvertimeLosses, posted.HomeOvertimeLosses);
        EXPECT_EQ(asOf.ReplayGoalsFor(), posted.ReplayGoalsFor());
        EXPECT_EQ(asOf.ReplayGoalsAgainst(), posted.ReplayGoalsAgainst());
        // The team file keeps a blank entry as an empty text.
        for (std::size_t k = 1; k <= 10; ++k)
            EXPECT_EQ(platform::TrimSpaces(asOf.LastGameResults[k]),
                      platform::TrimSpaces(posted.LastGameResults[k]))
                << "last ten entry " << k;
        EXPECT_EQ(asOf.SeasonCounter1179, posted.SeasonCounter1179);
    }
    EXPECT_EQ(league.Teams[static_cast<std::size_t>(sample.teams.front())].ReplayWins,
              before[static_cast<std::size_t>(sample.teams.front())].ReplayWins);
}

}  // namespace
