// The league reports' builders on a small league in memory: standings by division and by
// conference, power rankings, all-star teams and the MVP standings, each against a golden
// "PVN.txt" (rewritten with PELVANE_WRITE_GOLDEN=1, then reviewed), with the figures that decide
// them checked on their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/Text.h"
#include "platform/Text1252.h"
#include "reports/AwardLists.h"
#include "reports/LeagueReports.h"
#include "reports/PowerRankings.h"
#include "reports/ReportFile.h"
#include "reports/Standings.h"
#include "tests/reports/GoldenReport.h"
#include "tests/reports/LeagueFixture.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TempFolder.h"

namespace {

using reports::ReportWriter;
using reports::test::ReportsLeague;
using reports::test::ReportsPlayers;

// Record text is Windows-1252.
std::string cp(const std::string& utf8) { return platform::utf8ToCp1252(utf8); }

using reports::test::expectGolden;

std::vector<std::string> division(const core::League& league) {
    ReportWriter out;
    reports::PrintDivisionStandings(out, league);
    return out.takeLines();
}

std::vector<std::string> conference(const core::League& league) {
    ReportWriter out;
    reports::PrintConferenceStandings(out, league);
    return out.takeLines();
}

// The team names of the rows, in order (a row starts with a name, or a rank and a name).
std::vector<std::string> rowTeams(const std::vector<std::string>& lines, std::size_t nameAt) {
    std::vector<std::string> teams;
    for (const std::string& l : lines)
        if (l.size() > 40 && l.find("Pts") == std::string::npos)
            teams.push_back(platform::TrimSpaces(l.substr(nameAt, 20)));
    return teams;
}

TEST(Standings, DivisionStandingsGolden) {
    const core::League league = ReportsLeague();
    const auto lines = division(league);
    expectGolden(lines, "division_standings.txt");
    // Groups only for the divisions in use, headed by their names cut to the 15 characters stored.
    EXPECT_EQ(lines[3].substr(0, 14), "North         ");
    EXPECT_EQ(lines[9].substr(0, 6), "South ");
    EXPECT_EQ(lines[13].substr(0, 16), "Far Reaches Div ");
}

TEST(Standings, EqualKeysEndAsTheExchangeSortLeavesThem) {
    core::League league = ReportsLeague();
    for (int t : {13, 14, 49, 50, 51}) league.Teams[static_cast<std::size_t>(t)].Active = 0;
    // Teams 1, 2 and 3 on 10 points, team 4 on 12: a stable sort would give 4, 1, 2, 3.
    EXPECT_EQ(rowTeams(division(league), 0),
              (std::vector<std::string>{"Dunmore", "Brackwater", "Corran", "Aldmoor"}));
    EXPECT_EQ(rowTeams(conference(league), 3),
              (std::vector<std::string>{"Dunmore", "Brackwater", "Corran", "Aldmoor"}));
}

TEST(Standings, PointsUnderEitherRule) {
    core::League league = ReportsLeague();
    EXPECT_EQ(reports::StandingsPoints(league)[13], 22);  // 2-1-0 with the overtime-loss point
    league.Rules.LeagueRules.StandingsScoring = 1;
    league.Rules.LeagueRules.OvertimeLossPoint = 0;
    EXPECT_EQ(reports::StandingsPoints(league)[13], 29);  // three of the ten wins after regulation
    // The standings-by-date selection counts only the flagged games.
    const std::vector<std::uint8_t> firstTwo{1, 1, 0, 0, 0};
    reports::StandingsOptions byDate;
    byDate.DateGames = &firstTwo;
    EXPECT_EQ(reports::StandingsPoints(league, byDate)[13], 30);
}

TEST(Standings, HeadingsByLayoutWithRowInserted) {
    struct Case {
        int overtimeLossPoint, shootout, showRow;
        std::string heading;
    };
    const std::string rest = "   GF  GA Diff        Home           Road          Last 10";
    const Case cases[] = {
        {0, 2, 0, " G  W  L  T  Pts    GF  GA Diff      Home           Road          Last 10"},
        {1, 2, 0, " G  W  L OL  Pts " + rest},
        {1, 0, 0, " G  W  L  T  OL  Pts " + rest},
        {1, 2, 1, " G  W  L OL  Pts  ROW" + rest},
    };
    for (const Case& c : cases) {
        core::League league = ReportsLeague();
        league.Rules.LeagueRules.OvertimeLossPoint = static_cast<std::uint8_t>(c.overtimeLossPoint);
        league.Rules.LeagueRules.Shootout = static_cast<std::uint8_t>(c.shootout);
        league.Rules.LeagueRules.RowInStandings = static_cast<std::uint8_t>(c.showRow);
        EXPECT_EQ(division(league)[3], "North" + std::string(16, ' ') + c.heading) << c.heading;
        EXPECT_EQ(conference(league)[3], "Eastern" + std::string(17, ' ') + c.heading) << c.heading;
    }
}

// A name that fills the stored 20 characters is shown whole in both layouts, by city and by
// nickname, and the figures stay under their headings: the games column ends under "G".
TEST(Standings, TheLongestTeamNameIsShownWholeUnderItsHeadings) {
    core::League league = ReportsLeague();
    league.Teams[4].City = cp("Åldervoss <b>&Nørdby");  // 20 characters, Dunmore's record
    league.Teams[4].Nickname = cp("Zoë O'Brien, \"Jr\"<b>");
    league.Rules.LeagueRules.DivisionNames[0] = cp("<i>Nordé & Öst\"");  // 15 characters
    league.Rules.LeagueRules.ConferenceNames[0] = cp("<i>Nordé & Öst\"");
    const std::string record =
        "  8  6  2  0   12    20  16    4     4  1  0  0     2  1  0  0     6  2  1  1";
    struct Case {
        bool conference;
        int nameChoice;
        std::string heading, row;
        std::size_t rowAt;  // Eskerby leads the conference, Dunmore the division
    };
    const std::string heads = " G  W  L OL  Pts    GF  GA Diff        Home           Road          Last 10";
    const Case cases[] = {
        {false, 0, "<i>Nordé & Öst\"      " + heads, "Åldervoss <b>&Nørdby" + record, 4},
        {false, 1, "<i>Nordé & Öst\"      " + heads, "Zoë O'Brien, \"Jr\"<b>" + record, 4},
        {true, 0, "<i>Nordé & Öst\"         " + heads, " 2 Åldervoss <b>&Nørdby" + record, 5},
        {true, 1, "<i>Nordé & Öst\"         " + heads, " 2 Zoë O'Brien, \"Jr\"<b>" + record, 5},
    };
    for (const Case& c : cases) {
        reports::StandingsOptions options;
        options.TeamNameChoice = c.nameChoice;
        ReportWriter out;
        if (c.conference)
            reports::PrintConferenceStandings(out, league, options);
        else
            reports::PrintDivisionStandings(out, league, options);
        const auto lines = out.takeLines();
        ASSERT_GT(lines.size(), c.rowAt);
        // Byte columns of the record text, read back as the viewer shows it.
        EXPECT_EQ(platform::cp1252ToUtf8(lines[3]), c.heading) << c.conference << c.nameChoice;
        EXPECT_EQ(platform::cp1252ToUtf8(lines[c.rowAt]), c.row) << c.conference << c.nameChoice;
        EXPECT_EQ(lines[3].find(" G") + 1, lines[c.rowAt].find(" 8 ") + 1) << "G over the games";
    }
}

TEST(Standings, RowBreaksTiesInPointsWhenShown) {
    core::League league = ReportsLeague();
    auto fifthGroup = [&] {
        const auto teams = rowTeams(division(league), 0);
        return std::vector<std::string>(teams.end() - 3, teams.end());
    };
    EXPECT_EQ(fifthGroup(), (std::vector<std::string>{"Gorse", "Holm", "Ingle"}));
    league.Rules.LeagueRules.RowInStandings = 1;
    EXPECT_EQ(fifthGroup(), (std::vector<std::string>{"Holm", "Gorse", "Ingle"}));  // ROW 22 above 20
    const auto lines = division(league);
    EXPECT_EQ(lines[14].substr(0, 43), "Holm" + std::string(16, ' ') + " 40 22 18  0   44   22 ");
}

TEST(Standings, ConferenceStandingsGolden) {
    core::League league = ReportsLeague();
    league.Rules.LeagueRules.StandingsScoring = 1;
    league.Rules.LeagueRules.RowInStandings = 1;
    league.Rules.LeagueRules.Shootout = 0;  // layout C: ties and overtime losses
    const auto lines = conference(league);
    expectGolden(lines, "conference_standings.txt");
    // Divisions 1, 2 and 5: slots 1-24 form the first conference, 25 on the second. Division
    // leaders first, even where ROW makes the keys ten times the points.
    const auto teams = rowTeams(lines, 3);
    ASSERT_EQ(teams.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(teams.begin(), teams.begin() + 2),
              (std::vector<std::string>{"Eskerby", "Dunmore"}));
    EXPECT_EQ(std::vector<std::string>(teams.begin() + 6, teams.end()),
              (std::vector<std::string>{"Holm", "Gorse", "Ingle"}));
    EXPECT_EQ(lines[3].substr(0, 7), "Eastern");
    EXPECT_EQ(lines[11].substr(0, 17), "Western Confere  ");
    EXPECT_EQ(lines[12].substr(0, 3), " 1 ");
}

TEST(Standings, ConferenceLeaderStaysFirstWithRow) {
    core::League league = ReportsLeague();
    // A non-leader far ahead on points: with ROW shown the bonus alone would not keep the leader first.
    league.Teams[14].ReplayWins = 130;
    league.Teams[14].ReplayLosses = 0;
    league.Rules.LeagueRules.RowInStandings = 1;
    const auto teams = rowTeams(conference(league), 3);
    EXPECT_EQ(teams[0], "Fallowfield Heights");  // now the leader of division 2
    league.Teams[14].ReplayWins = 6;
    league.Teams[3].ReplayWins = 110;  // Corran leads division 1 by far; Dunmore is no leader
    const auto again = rowTeams(conference(league), 3);
    EXPECT_EQ(again[0], "Corran");
    EXPECT_EQ(again[1], "Eskerby");
}

TEST(Standings, DivisionLeaderOnEqualPointsIsTheLowestTeamNumber) {
    core::League league = ReportsLeague();
    league.Teams[4].Active = 0;  // Aldmoor, Brackwater and Corran are left level on 10 points
    const auto teams = rowTeams(conference(league), 3);
    ASSERT_GE(teams.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(teams.begin(), teams.begin() + 3),
              (std::vector<std::string>{"Eskerby", "Aldmoor", "Fallowfield Heights"}));
}

TEST(Standings, ConferenceNamesRunOutAfterTen) {
    core::League league = ReportsLeague();
    league.Rules.LeagueRules.StandingsLayout = 1;
    league.Teams[4].Active = 0;
    reports::test::setTeam(league, {133, "Jura", 1, 1, 0, 0, 3, 3});  // group 12
    league.Rules.LeagueRules.DivisionNames[11] = "Twelfth";
    league.Rules.LeagueRules.ConferenceNames[0] = "Eastern";
    const auto lines = division(league);
    EXPECT_EQ(lines[3].substr(0, 7), "Eastern");
    EXPECT_EQ(lines.at(lines.size() - 2).substr(0, 7), "Twelfth");
}

// Twelve slots make a division: slot 12 closes the first group and slot 13 opens the second.
TEST(Standings, TheTwelfthSlotClosesItsDivision) {
    core::League league = ReportsLeague();
    const std::string nord = cp("Åldervoss, Nørd"), markup = cp("<b>Al Nordé & <i>");
    reports::test::setTeam(league, {12, nord.c_str(), 1, 0, 0, 0, 3, 1});
    reports::test::setTeam(league, {24, markup.c_str(), 0, 1, 0, 0, 1, 3});
    const auto lines = division(league);
    const auto at = [&](const std::string& head) {
        const auto it = std::find_if(lines.begin(), lines.end(),
                                     [&](const std::string& l) { return l.rfind(head, 0) == 0; });
        return it - lines.begin();
    };
    // Each the last row of its group, before the empty line and the next group's heading.
    EXPECT_EQ(at(nord.substr(0, 13)), at("South") - 2);
    EXPECT_EQ(at(markup.substr(0, 13)), at("Far Reaches") - 2);
    EXPECT_EQ(lines.at(static_cast<std::size_t>(at(nord.substr(0, 13)))),
              nord + std::string(5, ' ') +
                  "  1  1  0  0    2     3   1    2     0  0  0  0     1  0  0  0     0  0  0  0");
}

TEST(Standings, BuildingChangesNothing) {
    core::League league = ReportsLeague();
    league.Teams[51].ReplayWins = league.Teams[51].ReplayLosses = 0;  // goals but no games: shown as 0
    league.Teams[51].SeasonCounter1179 = 100;
    const core::League before = league;
    const auto lines = division(league);
    conference(league);
    reports::ComputePowerRankings(league.Teams);
    EXPECT_EQ(lines.back().substr(0, 39), "Ingle" + std::string(15, ' ') + "  0  0  0  0    0  ");
    EXPECT_EQ(lines.back().substr(39, 13), "   0   0    0");
    EXPECT_EQ(league.Teams[51].ReplayGoalsFor(), before.Teams[51].ReplayGoalsFor());
    EXPECT_EQ(league.Teams[51].SeasonCounter1179, 100);
}

TEST(PowerRankings, RatingsRecordsAndGolden) {
    const core::League league = ReportsLeague();
    const auto ranks = reports::ComputePowerRankings(league.Teams);
    auto of = [&](int team) {
        for (const auto& r : ranks)
            if (r.Team == team) return r;
        return reports::PowerRank{};
    };
    EXPECT_DOUBLE_EQ(of(4).Rating, 50.375);   // 8 games, 6-2, +4
    EXPECT_DOUBLE_EQ(of(14).Rating, 40.375);  // the same as a college team of strength 4
    EXPECT_EQ(of(51).RecordText, " 9-3");
    EXPECT_EQ(of(13).RecordText, "10-5");
    ReportWriter out;
    reports::PrintPowerRankings(out, league.Rules.LeagueRules.LeagueName, league.Teams, ranks);
    const auto lines = out.takeLines();
    expectGolden(lines, "power_rankings.txt");
    const auto dunmore = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("Dunmore") != std::string::npos;
    });
    ASSERT_NE(dunmore, lines.end());
    EXPECT_EQ(dunmore->substr(24), " 6-2     50.4 ");
}

TEST(PowerRankings, ShareAndRounding) {
    struct Case {
        int wins, losses, ties, overtimeLosses, goalsFor, goalsAgainst;
        double rating;
    };
    const Case cases[] = {
        {2, 2, 0, 0, 11, 10, 50 + 2.0 / 4 / 2},  // 4 games: share 1.5, 2.5 rounds to 2
        {2, 2, 0, 0, 12, 10, 50 + 4.0 / 4 / 2},  // 3.5 rounds to 4
        {0, 0, 3, 3, 10, 10, 50 + 2.0 / 6 / 2},  // no decisions: share 1.5
        {4, 0, 0, 0, 10, 10, 50 + 2.0 / 4 / 2},  // 4 games are too few for the won-lost share
        {5, 0, 0, 0, 10, 10, 50 + 3.0 / 5 / 2},  // from 5 games: 3 x 5/5
        {0, 0, 0, 0, 10, 0, 0},                  // no games: 0 and no record
    };
    for (const Case& c : cases) {
        core::League league = ReportsLeague();
        reports::test::setTeam(
            league, {7, "Kell", c.wins, c.losses, c.ties, c.overtimeLosses, c.goalsFor, c.goalsAgainst});
        for (const auto& r : reports::ComputePowerRankings(league.Teams))
            if (r.Team == 7) {
                EXPECT_DOUBLE_EQ(r.Rating, c.rating) << c.wins << "-" << c.losses;
                if (c.rating == 0) {
                    EXPECT_EQ(r.RecordText, "");
                }
            }
    }
}

TEST(Awards, AllStarValuesAndGolden) {
    const core::League league = ReportsLeague();
    const core::LeaguePlayers players = ReportsPlayers();
    const reports::AllStarTables tables = reports::ComputeAllStarTeams(players, players, league.Teams);
    EXPECT_EQ(tables.at(1, 1).Value, 106);
    EXPECT_EQ(tables.at(1, 1).Name, "Lennart Brockolm - Esk");
    EXPECT_EQ(tables.at(6, 1).Player, 3);  // the goalie of 36 games
    EXPECT_EQ(tables.at(6, 2).Player, 2);
    EXPECT_EQ(tables.at(6, 2).Value, 10321);
    EXPECT_EQ(tables.at(4, 1).Name, "Stig Mor - Bra");
    // Free agents and records of no team take no part.
    for (const auto& group : tables.Groups)
        for (const auto& e : group)
            EXPECT_TRUE(e.Name.find("Agent") == std::string::npos &&
                        e.Name.find("Damaged") == std::string::npos);
    ReportWriter out;
    reports::PrintAllStarTeams(out, tables, 5);
    expectGolden(out.takeLines(), "allstar_teams.txt");
}

TEST(Awards, AllStarGoalieNeedsSixTenthsOfTheGames) {
    const core::League league = ReportsLeague();
    core::LeaguePlayers players(1);
    core::PlayerRecord g = reports::test::goalie(49, "Ulf", "Stane", 20, 80, 920, 4);
    g.stats(2).Goals = 1;
    players.push_back(g);
    const auto tables = reports::ComputeAllStarTeams(players, players, league.Teams);
    EXPECT_EQ(tables.at(6, 1).Value, 0);
    EXPECT_EQ(tables.at(2, 1).Value, 2);  // a centre on his skater value: 1.7 x 1.05
}

// Team number 0 takes part like any team slot, on its own (empty) team record; a free agent and a
// negative number stay out.
TEST(Awards, AllStarRanksTheRecordsOfTeamZero) {
    core::League league = ReportsLeague();
    league.Teams[0].Abbreviation = "<b>";
    core::LeaguePlayers players = ReportsPlayers();
    players.push_back(reports::test::skater(0, cp("Nørd").c_str(), cp("Åldervoss").c_str(), 40, 50));
    const auto tables = reports::ComputeAllStarTeams(players, players, league.Teams);
    EXPECT_EQ(tables.at(2, 1).Player, 8);
    EXPECT_EQ(tables.at(2, 1).Value, 118);  // 1.7 x 40 + 50, no team factor
    EXPECT_EQ(tables.at(2, 1).Team, 0);
    EXPECT_EQ(tables.at(2, 1).Name, cp("Nørd Åldervoss - <b>"));
}

// The last position flag read decides the group: left and right wing make a right wing, left
// wing and defence a defenceman, no flag a centre.
TEST(Awards, AllStarGroupByTheLastPositionFlag) {
    const core::League league = ReportsLeague();
    struct Case {
        int leftWing, rightWing, defence, group;
    };
    for (const Case c :
         {Case{1, 0, 0, 1}, Case{0, 1, 0, 3}, Case{1, 1, 0, 3}, Case{1, 0, 1, 4}, Case{0, 0, 0, 2}}) {
        core::LeaguePlayers players(1);
        core::PlayerRecord p = reports::test::skater(4, "Zo\xEB", "O'Brien, \"Jr\"", 10, 10);
        p.PlaysCenter = 0;
        p.PlaysLeftWing = static_cast<std::uint8_t>(c.leftWing);
        p.PlaysRightWing = static_cast<std::uint8_t>(c.rightWing);
        p.PlaysDefense = static_cast<std::uint8_t>(c.defence);
        players.push_back(p);
        const auto tables = reports::ComputeAllStarTeams(players, players, league.Teams);
        for (int g : {1, 2, 3, 4, 6})
            EXPECT_EQ(tables.at(g, 1).Player, g == c.group ? 1 : 0)
                << c.leftWing << c.rightWing << c.defence << " group " << g;
        EXPECT_EQ(tables.at(c.group, 1).Name, cp("Zoë O'Brien, \"Jr\" - Dun"));
    }
}

// Team number 0 is a team slot of the race like any other: its player is ranked on his own
// team's record (no games: one team game, a factor of 1), in the race between the others, while
// a free agent and a negative number stay out.
TEST(Awards, MvpRanksTheRecordsOfTeamZero) {
    core::League league = ReportsLeague();
    league.Teams[0].Abbreviation = "Unl";
    core::LeaguePlayers players = ReportsPlayers();
    players.push_back(reports::test::skater(0, cp("Nørd").c_str(), cp("Åldervoss").c_str(), 20, 30));
    const auto mvp = reports::ComputeLeagueMvp(players, players, league.Teams);
    EXPECT_EQ(mvp[1].Player, 1);  // Brockolm, 100
    EXPECT_EQ(mvp[2].Player, 8);
    EXPECT_EQ(mvp[2].Value, 64);  // 1.7 x 20 + 30, no team factor
    EXPECT_EQ(mvp[2].Team, 0);
    EXPECT_EQ(mvp[2].Name, cp("Nørd Åldervoss C - Unl"));
    for (const auto& e : mvp) EXPECT_TRUE(e.Player != 6 && e.Player != 7) << e.Name;
}

TEST(Awards, MvpValuesAndGolden) {
    const core::League league = ReportsLeague();
    const core::LeaguePlayers players = ReportsPlayers();
    const reports::AwardRanking mvp = reports::ComputeLeagueMvp(players, players, league.Teams);
    auto valueOf = [&](int player) {
        for (const auto& e : mvp)
            if (e.Player == player) return e.Value;
        return -1;
    };
    EXPECT_EQ(valueOf(1), 100);
    EXPECT_EQ(valueOf(3), 57);
    EXPECT_EQ(valueOf(6), -1);
    EXPECT_EQ(valueOf(7), -1);
    ReportWriter out;
    reports::PrintLeagueMvp(out, mvp, 10);
    const auto lines = out.takeLines();
    expectGolden(lines, "mvp_standings.txt");
    EXPECT_EQ(lines[0], "    MVP Award Standings");
    EXPECT_EQ(lines[10], " 10 ");
}

// One goalie at a time on Gorse (22-18: 40 games, a winning share of 0.55 and its factor 1.05),
// 920 saves on 1000 shots: the share of the team's games he played and his shutout rate decide
// his bonuses, and half of the games or fewer leaves him his skater value.
TEST(Awards, MvpGoalieScoreByGamesAndShutouts) {
    const core::League league = ReportsLeague();
    struct Case {
        int games, shutouts, goals, assists;
        int value;
    };
    const Case cases[] = {
        {36, 5, 0, 0, 57},  // 0.9 of the games: both bonuses; 0.139 shutouts a game: 1.15
        {35, 4, 0, 0, 53},  // 0.875: both; 0.114: 1.1
        {31, 0, 0, 0, 39},  // 0.775: only the bonus above three quarters
        {21, 2, 0, 0, 25},  // 0.525: no bonus; 0.095: 1.05
        {20, 0, 1, 2, 4},   // exactly half: his skater value, 3.7 x 1.05
    };
    for (const Case& c : cases) {
        core::LeaguePlayers players(1);
        core::PlayerRecord g =
            reports::test::goalie(49, cp("Zoë").c_str(), "O'Brien", c.games, 80, 920, c.shutouts);
        g.stats(2).Goals = static_cast<std::uint8_t>(c.goals);
        g.stats(2).Assists = static_cast<std::int16_t>(c.assists);
        players.push_back(g);
        const auto mvp = reports::ComputeLeagueMvp(players, players, league.Teams);
        EXPECT_EQ(mvp[1].Value, c.value) << c.games << " games";
        EXPECT_EQ(mvp[1].Name, cp("Zoë O'Brien G - Gor"));
    }
}

// A skater of 30 goals and 40 assists (91) on teams of each winning share, and the position text
// of his flags.
TEST(Awards, MvpTeamFactorsAndPositionText) {
    struct Case {
        int wins, losses, ties;
        int value;
    };
    const Case cases[] = {
        {71, 29, 0, 105}, {7, 3, 0, 100}, {6, 4, 0, 96}, {5, 5, 0, 91},
        {0, 0, 4, 91},    {4, 6, 0, 86},  {3, 7, 0, 82}, {29, 71, 0, 77},
    };
    for (const Case& c : cases) {
        core::League league = ReportsLeague();
        reports::test::setTeam(league,
                               {7, cp("<b>Al Nordé & <i>").c_str(), c.wins, c.losses, c.ties, 0, 0, 0});
        core::LeaguePlayers players(1);
        players.push_back(reports::test::skater(7, cp("Nørd").c_str(), cp("Åldervoss").c_str(), 30, 40));
        const auto mvp = reports::ComputeLeagueMvp(players, players, league.Teams);
        EXPECT_EQ(mvp[1].Value, c.value) << c.wins << "-" << c.losses << "-" << c.ties;
    }
    struct Flags {
        int lw, c, rw, d, g;
        const char* text;
    };
    const Flags flags[] = {{1, 1, 1, 1, 0, "F D"},
                           {0, 1, 1, 0, 0, "C RW"},
                           {1, 0, 1, 0, 0, "LW RW"},
                           {0, 0, 0, 0, 1, "G"},
                           {1, 1, 1, 0, 0, "F"}};
    const core::League league = ReportsLeague();
    for (const Flags& f : flags) {
        core::PlayerRecord p = reports::test::skater(4, cp("Nørd").c_str(), cp("Åldervoss").c_str(), 1, 1);
        p.PlaysLeftWing = static_cast<std::uint8_t>(f.lw);
        p.PlaysCenter = static_cast<std::uint8_t>(f.c);
        p.PlaysRightWing = static_cast<std::uint8_t>(f.rw);
        p.PlaysDefense = static_cast<std::uint8_t>(f.d);
        p.PlaysGoal = static_cast<std::uint8_t>(f.g);
        p.stats(2).GamesPlayed = 1;  // a goalie short of half the games keeps his skater value
        core::LeaguePlayers players(1);
        players.push_back(p);
        EXPECT_EQ(reports::ComputeLeagueMvp(players, players, league.Teams)[1].Name,
                  cp("Nørd Åldervoss ") + f.text + " - Dun");
    }
}

}  // namespace
