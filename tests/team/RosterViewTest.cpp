// The roster grid's rows, columns and cells in each view, and the labels around it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "RosterTestTeam.h"
#include "team/roster/RosterScreen.h"

namespace {

using pelvane::test::RosterTestTeam;

TEST(RosterCellTexts, FormatsOfTheSharedCells) {
    struct Case {
        std::string got, want;
    };
    const Case cases[] = {
        {team::OrdinalText(1), "1st"},
        {team::OrdinalText(2), "2nd"},
        {team::OrdinalText(3), "3rd"},
        {team::OrdinalText(11), "11th"},
        {team::OrdinalText(13), "13th"},
        {team::OrdinalText(21), "21st"},
        {team::OrdinalText(101), "101st"},
        {team::OrdinalText(112), "112th"},
        {team::OrdinalText(0), ""},
        {team::TenthsText(85), "8.5"},
        {team::TenthsText(100), "10.0"},
        {team::TenthsText(101), "10+"},
        {team::TenthsText(0), "0.0"},
        {team::PenaltyTimeText(45, false), ":45"},
        {team::PenaltyTimeText(120, true), "2:00+"},
        {team::PenaltyTimeText(60, false), "1:00"},
        {team::PenaltyTimeText(59, false), ":59"},
        {team::PenaltyTimeText(5, false), ":05"},
        {team::PenaltyTimeText(600, false), "10:00"},
        {team::PenaltyTimeText(67, false), "1:07"},
        {team::EstimatedToiText(27, 28, false), "25-28+"},
        {team::EstimatedToiText(30, 28, false), "28+"},
        {team::EstimatedToiText(24, 25, false), "22-25+"},
        {team::EstimatedToiText(25, 25, false), "25+"},
        {team::EstimatedToiText(1, 25, false), "0-3"},
        {team::EstimatedToiText(2, 25, true), ""},
        {team::EstimatedToiText(3, 25, true), "1-5"},
        {team::EstimatedToiText(29, 30, false), "27-30+"},
        {team::EstimatedToiText(28, 30, false), "26-30"},
        {team::EstimatedToiText(30, 30, false), "30+"},
        {team::EstimatedToiText(0, 30, false), "0-2"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

// One position text serves the roster grid, the transactions and draft lists, the daily lineups
// and the release list.
TEST(RosterCellTexts, PositionText) {
    core::PlayerRecord p;
    const struct {
        const char* flags;
        const char* want;
    } cases[] = {{"01100", "C RW"}, {"11110", "F D"},  {"00001", "G"}, {"00000", ""},  {"11101", "F G"},
                 {"10000", "LW"},   {"11000", "LW C"}, {"11100", "F"}, {"00010", "D"}, {"00011", "D G"}};
    for (const auto& c : cases) {
        p.PlaysLeftWing = c.flags[0] == '1';
        p.PlaysCenter = c.flags[1] == '1';
        p.PlaysRightWing = c.flags[2] == '1';
        p.PlaysDefense = c.flags[3] == '1';
        p.PlaysGoal = c.flags[4] == '1';
        EXPECT_EQ(core::PositionText(p), c.want) << c.flags;
    }
}

TEST(RosterView, StatsViewCells) {
    RosterTestTeam t;
    core::StatBlockRecord& b = t.add(1, "Ames").stats(1);
    b.GamesPlayed = 1;
    b.Goals = 2;
    b.Assists = 8;
    b.ShotsOnGoal = 16;
    b.IceSeconds = 1100;
    b.PlusMinus = -3;
    core::StatBlockRecord& empty = t.add(2, "Berg").stats(1);
    empty.Goals = 1;
    t.add(3, "Cole").stats(1) = b;
    t.player(3).stats(1).IceSeconds = 3725;
    t.player(3).stats(1).Goals = 3;
    t.player(3).stats(1).Assists = 5;
    t.setup.RosterSortColumns[0] = 0;
    t.screen->DisplayRoster();
    EXPECT_EQ(t.grid().cols(), 23);
    EXPECT_EQ(t.grid().text(0, 22), "Est TOI");
    EXPECT_EQ(t.cell(1, "  S%"), "12.5");
    EXPECT_EQ(t.cell(1, " TOI"), "18.3");
    EXPECT_EQ(t.cell(1, " Pts"), "10");
    EXPECT_EQ(t.cell(1, "+/-"), "-3");
    EXPECT_EQ(t.cell(2, "  S%"), std::string(24, '-'));
    EXPECT_EQ(t.cell(2, "PROD"), std::string(24, '-'));
    EXPECT_EQ(t.cell(2, "T/PK"), "0.0");
    EXPECT_EQ(t.cell(3, "PROD"), "7:45");
    EXPECT_EQ(t.cell(1, "Player"), "Ames, Al");
    EXPECT_EQ(t.cell(1, "Pos"), "C");
}

TEST(RosterView, RatingsAndCombinedViews) {
    RosterTestTeam t;
    core::PlayerRecord& p = t.add(1, "Ames");
    p.OffenseRating = 101;
    p.DefenseRating = 85;
    p.PassingRating = 11;
    p.SkatingRating = 14;
    p.PenaltyKillLevel = 2;
    p.DurabilityRating = 9;
    p.Enforcer = 1;
    t.setup.RosterDisplayOption = 2;
    t.screen->DisplayRoster();
    EXPECT_EQ(t.cell(1, "  Off"), "10+");
    EXPECT_EQ(t.cell(1, " Def"), "8.5");
    EXPECT_EQ(t.cell(1, "Pass"), "10+");
    EXPECT_EQ(t.cell(1, "  Skt"), "14");  // ratings shown as stored have no cap
    EXPECT_EQ(t.cell(1, " PK"), "   **");
    EXPECT_EQ(t.cell(1, " Enf"), " Enf");
    EXPECT_EQ(t.cell(1, "Dur"), "9");
    // Only the rules' universal durability counts; the byte ten before it is another rule's.
    t.ctx->league.Rules.LeagueRules.raw.resize(2000);
    t.ctx->league.Rules.LeagueRules.raw[1710] = 4;
    t.screen->DisplayRoster();
    EXPECT_EQ(t.cell(1, "Dur"), "9");
    t.ctx->league.Rules.LeagueRules.UniversalDurability = 6;
    t.screen->DisplayRoster();
    EXPECT_EQ(t.cell(1, "Dur"), "6");
    t.setup.RosterDisplayOption = 3;
    t.screen->DisplayRoster();
    EXPECT_EQ(t.cell(1, "Dur"), "6(9)");
    EXPECT_EQ(t.cell(1, "PK"), "   **");
}

TEST(RosterView, GoalieViewCells) {
    RosterTestTeam t;
    core::PlayerRecord& g = t.add(1, "Gale", "00001");
    core::StatBlockRecord& b = g.stats(1);
    b.GamesPlayed = 10;
    b.GoalsAgainst = 25;
    b.Saves = 269;  // 269 / 294 = .915
    b.IceSeconds = 36000;
    b.Ties = 5;
    g.ConsecutiveGoalieGames = 4;
    t.setup.RosterTab = team::kGoaliesTab;
    t.screen->DisplayRoster();
    EXPECT_EQ(t.cell(1, " Sv%"), ".915");
    EXPECT_EQ(t.cell(1, "GAA"), "2.50");
    EXPECT_EQ(t.cell(1, "Consec"), "4(0)");
    EXPECT_EQ(t.cell(1, "  T"), "5");
    t.ctx->league.Rules.LeagueRules.OvertimeLossPoint = 1;
    t.screen->DisplayRoster();
    EXPECT_EQ(t.cell(1, "  T"), "0");
    EXPECT_EQ(t.cell(1, " OL"), "5");
}

TEST(RosterView, LinesViewNamesEveryUnit) {
    RosterTestTeam t;
    t.add(1, "Ames");
    t.ctx->sides->LineMembership[2][1][1] = 2;
    t.ctx->sides->LineMembership[7][1][1] = 1;
    t.ctx->sides->LineMembership[12][1][1] = 3;
    t.ctx->sides->LineMembership[5][1][1] = 1;  // line 5 is never named
    t.setup.RosterDisplayOption = 4;
    t.screen->DisplayRoster();
    EXPECT_EQ(t.cell(1, "Current Lines"), "L2 PP1 PK2 ");
}

TEST(RosterView, StatusViewAndStatusCodes) {
    RosterTestTeam t;
    core::PlayerRecord& a = t.add(1, "Ames");
    a.Age = 27;
    a.UniformNumber = "07";
    a.InjuryReturnMonth = 3;
    a.InjuryReturnDay = 12;
    a.InjuryKind = 2;
    a.Salary = 1250;
    core::PlayerRecord& b = t.add(2, "Berg");
    b.SuspensionGames = 3;
    b.Salary = 950;
    b.HiddenSalary = 400;
    b.UniformNumber = "B7";  // no leading number: 0
    b.InjuryReturnDay = 15;  // not injured: "No" whatever the day holds
    t.setup.RosterTab = team::kStatusTab;
    t.screen->DisplayRoster();
    EXPECT_EQ(t.cell(1, "Age"), "27");
    EXPECT_EQ(t.cell(2, "Age"), "");  // age not given
    EXPECT_EQ(t.cell(1, "Uniform"), "7");
    EXPECT_EQ(t.cell(2, "Uniform"), "0");
    // The hidden last column holds the figure without separators, for sorting.
    for (int r = 1; r < t.grid().rows(); ++r) {
        if (t.grid().text(r, 0) == "1") {
            EXPECT_EQ(t.grid().text(r, 10), "1250000");
        }
    }
    EXPECT_EQ(t.cell(1, "Start"), "September 1");
    EXPECT_EQ(t.cell(1, "Injury"), "Nov 12-knee");
    EXPECT_EQ(t.cell(2, "Injury"), "No");
    EXPECT_EQ(t.cell(1, "        Value"), "1,250,000");
    EXPECT_EQ(t.status(2), "Su-3");  // the status column has no header
    EXPECT_EQ(t.status(1), "11/12");
    // The rules' salary value chooses the figure; an unknown choice shows each player's own
    // value, and a byte near it (the draft's earliest year) is not read for it.
    core::RulesRecord& rules = t.ctx->league.Rules.LeagueRules;
    rules.raw.resize(2000);
    rules.raw[1593] = 1;
    rules.SalaryValue = 7;
    t.screen->DisplayRoster();
    EXPECT_EQ(t.cell(2, "        Value"), "950,000");
    rules.SalaryValue = 1;
    t.screen->DisplayRoster();
    EXPECT_EQ(t.cell(2, "        Value"), "400,000");
}

TEST(RosterView, InGameStatusCodes) {
    RosterTestTeam t;
    t.add(1, "Ames");
    t.add(2, "Berg");
    t.add(3, "Cole");
    t.ctx->sides->GameInProgress = true;
    t.screen->game.PenaltyBoxSeconds[1][1] = 45;
    t.screen->game.PenaltyBoxSeconds[1][2] = 120;
    t.screen->game.MisconductSeconds[1][2] = 600;
    t.screen->game.EjectedFlags[1][3] = 1;
    t.screen->game.MisconductFlags[1][3] = 1;
    t.screen->DisplayRoster();
    EXPECT_EQ(t.status(1), ":45");
    EXPECT_EQ(t.status(2), "2:00+");
    EXPECT_EQ(t.status(3), "Misc");
}

TEST(RosterView, ALateJoinerShowsTheDayHisTransactionDatesStartHim) {
    // The team's next game is its marked one of November 5 (season month 3): the played game
    // before it and another pair's earlier game do not count. With no game date chosen yet
    // nobody is available, and only a later start replaces "NA".
    struct Start {
        int month, day;
        const char* status;
    };
    const Start starts[] = {
        {4, 15, "12/15"},  // December 15
        {3, 5, "   NA"},   // the day of the next game: already active
        {3, 6, "11/6"},    // the day after
        {1, 1, "   NA"},   // September 1 never shows
        {2, 20, "   NA"},  // October 20, before the game
    };
    const auto scheduled = [](int month, int day, const char* status, int visitor, int home) {
        core::GameRecord g;
        g.Month = static_cast<std::uint8_t>(month);
        g.Day = static_cast<std::uint8_t>(day);
        g.Status = status;
        g.VisitorTeam = static_cast<std::int16_t>(visitor);
        g.HomeTeam = static_cast<std::int16_t>(home);
        return g;
    };
    struct Case {
        const char* what;
        bool rule;
        std::vector<core::GameRecord> games;
        int gameMonth, gameDay;
        bool shown;
    };
    const std::vector<core::GameRecord> season = {scheduled(10, 1, "P", 1, 2), scheduled(11, 20, "U", 2, 1),
                                                  scheduled(11, 5, "N", 1, 3), scheduled(10, 2, "U", 2, 3)};
    const Case cases[] = {
        {"the league uses transaction dates", true, season, 0, 0, true},
        {"the rule is off", false, season, 0, 0, false},
        {"no game of the team is left",
         true,
         {scheduled(10, 1, "P", 1, 2), scheduled(10, 2, "U", 2, 3)},
         0,
         0,
         false},
    };
    for (const Case& c : cases) {
        RosterTestTeam t;
        t.ctx->league.Rules.LeagueRules.UseTransactionDates = c.rule ? 1 : 0;
        t.ctx->league.ScheduleGames = c.games;
        int slot = 0;
        for (const Start& s : starts) {
            ++slot;
            core::PlayerRecord& p = t.add(slot, "P" + std::to_string(slot));
            p.ActiveStartMonth = static_cast<std::uint8_t>(s.month);
            p.ActiveStartDay = static_cast<std::uint8_t>(s.day);
        }
        t.screen->DisplayRoster();
        slot = 0;
        for (const Start& s : starts) {
            ++slot;
            const std::string status = t.status(slot);
            if (c.shown)
                EXPECT_EQ(status, s.status) << c.what << ", slot " << slot;
            else
                EXPECT_EQ(status.find('/'), std::string::npos)
                    << c.what << ", slot " << slot << ": " << status;
        }
    }

    // A date already chosen stands for the next game: January 1 (season month 5).
    RosterTestTeam t;
    t.ctx->league.Rules.LeagueRules.UseTransactionDates = 1;
    t.ctx->league.ScheduleGames = season;
    t.ctx->load.GameMonth = 5;
    t.ctx->load.GameDay = 1;
    t.add(1, "Ames").ActiveStartMonth = 4;  // December 15: active by then
    t.player(1).ActiveStartDay = 15;
    t.add(2, "Berg").ActiveStartMonth = 5;  // January 10
    t.player(2).ActiveStartDay = 10;
    t.screen->DisplayRoster();
    EXPECT_EQ(t.status(1).find('/'), std::string::npos) << t.status(1);
    EXPECT_EQ(t.status(2), "1/10");
}

TEST(RosterView, AnInjuryOfTheGameShowsInjOrOutOnlyDuringTheGame) {
    for (const bool inGame : {true, false}) {
        RosterTestTeam t;
        t.add(1, "Ames");
        t.add(2, "Berg");
        t.add(3, "Cole").InjuryReturnMonth = 5;  // also out until January 4
        t.player(3).InjuryReturnDay = 4;
        t.add(4, "Dahl");
        t.ctx->sides->GameInProgress = inGame;
        t.screen->game.GameInjuryStatus[1][1] = 99;  // out for the rest of the game
        t.screen->game.GameInjuryStatus[1][2] = 3;
        t.screen->game.GameInjuryStatus[1][3] = 99;
        t.screen->game.GameInjuryStatus[1][4] = 99;
        t.screen->game.PenaltyBoxSeconds[1][4] = 30;  // the box time is told after the injury
        t.screen->DisplayRoster();
        SCOPED_TRACE(inGame ? "in a game" : "between games");
        EXPECT_EQ(t.status(1), inGame ? "Out" : "");
        EXPECT_EQ(t.status(2), inGame ? "Inj" : "");
        EXPECT_EQ(t.status(3), inGame ? "Out" : "1/4");
        EXPECT_EQ(t.status(4), inGame ? ":30" : "");
    }
}

TEST(RosterView, UsageAndMetricsViews) {
    RosterTestTeam t;
    core::PlayerRecord& p = t.add(1, "Ames");
    p.stats(1).GamesPlayed = 79;
    p.stats(2).GamesPlayed = 41;
    p.stats(1).IceSeconds = 72000;
    p.stats(2).IceSeconds = 36000;
    core::TeamRecord& tr = t.ctx->league.Teams[1];
    tr.ReplayWins = 20;
    tr.ReplayLosses = 21;
    t.ctx->era.forYear(2018).ProGames = 82;
    t.setup.RosterTab = team::kUsageTab;
    t.screen->DisplayRoster();
    const platform::Grid& g = t.grid();
    EXPECT_EQ(g.text(1, 4), "41");
    EXPECT_EQ(g.text(1, 6), "82 !");
    EXPECT_EQ(g.text(1, 7), "52%");
    EXPECT_EQ(g.text(1, 8), "104% !");
    EXPECT_EQ(g.text(1, 9), "600");
    EXPECT_EQ(g.text(1, 11), "1200");
    EXPECT_EQ(g.text(1, 13), "100%");

    p.EvenOnIceCounts = {3, 2, 33, 23, 20, 10, 7, 7};
    tr.TeamStatsA[0].TrailIntegers[1] = 50;
    tr.TeamStatsB[0].TrailIntegers[1] = 50;
    t.setup.RosterTab = team::kMetricsTab;
    t.screen->DisplayRoster();
    EXPECT_EQ(g.text(1, 6), "9.1");
    EXPECT_EQ(g.text(1, 7), "91.3");
    EXPECT_EQ(g.text(1, 8), "100.4");
    EXPECT_EQ(g.text(1, 9), "60.0");   // CF 60, CA 40
    EXPECT_EQ(g.text(1, 10), "10.0");  // team share 50.0
}

// Columns 4 to 13 of the Usage view, row by row: the replay against the real season in games
// and minutes, projected over the team's schedule, with " !" where the projection runs over.
TEST(RosterView, UsageViewComparesTheReplayWithTheRealSeasonAndProjectsIt) {
    struct Case {
        int slot;
        const char* name;
        int realGp, replayGp, realToi, replayToi;
        const char* cells;  // columns 4..13, each followed by "|"
    };
    const Case cases[] = {
        {1, "<b>Al Nord\xE9 & <i>", 79, 41, 72000, 36000, "41|79|82 !|52%|104% !|600|1200|1200|50%|100%|"},
        // No real games: no games pace; the minutes still shown.
        {2, "\xC5ldervoss, N\xF8rd", 0, 10, 0, 6000, "|0||||100|0||||"},
        // Not yet in the replay.
        {3, "Cole", 60, 0, 60000, 0, "0|||||0|1000||||"},
        // 52.5% rounds up; the minutes pace (400) is over the unrounded real minutes (399.83).
        {4, "Dahl", 40, 21, 23990, 12000, "21|40|42 !|53%|105% !|200|400|400 !|50%|100% !|"},
        // 600.5 replay minutes are projected unrounded: 1201, over the real 1200.
        {5, "Eide", 79, 41, 72000, 36030, "41|79|82 !|52%|104% !|601|1200|1201 !|50%|100% !|"},
        // On course for exactly his real games: no warning.
        {6, "Fors", 82, 41, 0, 0, "41|82|82|50%|100%|0|0||||"},
    };
    RosterTestTeam t;
    for (const Case& c : cases) {
        core::PlayerRecord& p = t.add(c.slot, c.name);
        p.stats(1).GamesPlayed = static_cast<std::uint8_t>(c.realGp);
        p.stats(2).GamesPlayed = static_cast<std::uint8_t>(c.replayGp);
        p.stats(1).IceSeconds = c.realToi;
        p.stats(2).IceSeconds = c.replayToi;
        p.stats(2).Goals = 9;  // the games column is the view's own, whatever kind is chosen
    }
    core::TeamRecord& tr = t.ctx->league.Teams[1];
    tr.ReplayWins = 20;
    tr.ReplayLosses = 15;
    tr.ReplayTies = 3;
    tr.ReplayOvertimeLosses = 3;
    t.ctx->era.forYear(2018).ProGames = 82;
    t.setup.RosterSortColumns[0] = 0;
    t.setup.RosterTab = team::kUsageTab;
    t.screen->DisplayRoster();
    const platform::Grid& g = t.grid();
    ASSERT_EQ(g.cols(), 14);
    std::string headers;
    for (int c = 4; c <= 13; ++c) headers += g.text(0, c) + "|";
    EXPECT_EQ(headers, "GP|  Real|Pace|Real%| Pace%|  TOI|  Real|Pace|Real%| Pace%|");
    const auto rowCells = [&](int slot) {
        std::string cells;
        for (int r = 1; r < g.rows(); ++r)
            if (g.text(r, 0) == std::to_string(slot))
                for (int c = 4; c <= 13; ++c) cells += g.text(r, c) + "|";
        return cells;
    };
    for (const Case& c : cases) EXPECT_EQ(rowCells(c.slot), c.cells) << c.name;

    // Before the team's first game nothing is projected in either half.
    tr.ReplayWins = tr.ReplayLosses = tr.ReplayTies = tr.ReplayOvertimeLosses = 0;
    t.screen->DisplayRoster();
    EXPECT_EQ(rowCells(1), "41|79||||600|1200||||");

    // Without scheduled games a season year outside 1920..2100 takes the season length of 2018.
    t.ctx->era.forYear(2019).ProGames = 70;
    tr.SeasonYear = 1900;
    t.screen->DisplayRoster();
    EXPECT_EQ(t.screen->TeamScheduleGames, 82);
}

TEST(RosterHeader, CountsLineBlackAtTheLimitsAndRedOver) {
    RosterTestTeam t;
    for (int slot = 1; slot <= 25; ++slot) t.add(slot, "P" + std::to_string(slot), "01000");
    for (int slot = 26; slot <= 27; ++slot) t.add(slot, "G" + std::to_string(slot), "00001");
    // Seven forwards scratched leave 18 skaters and the two goalies dressed.
    for (int slot = 19; slot <= 25; ++slot) t.player(slot).InactiveMark = 99;
    t.screen->DisplayRoster();
    EXPECT_EQ(t.screen->header.CountsLabel, "27 Players,  18 Active Skaters,  2 Goalies");
    EXPECT_FALSE(t.screen->header.CountsRed);
    t.player(19).InactiveMark = 0;
    t.screen->DisplayRoster();
    EXPECT_EQ(t.screen->header.CountsLabel, "Skaters 19 (Max-18), Goalies 2");
    EXPECT_TRUE(t.screen->header.CountsRed);

    // The computer general manager's note needs the league's rule, the team's plan and no daily
    // dressed list; the byte beside the league's rule is no part of it.
    core::RulesRecord& rules = t.ctx->league.Rules.LeagueRules;
    core::GamePlanRecord& plan = t.ctx->league.Plans[1];
    const struct {
        int rule, planAllows, daily;
        bool noted;
    } cases[] = {{1, 1, 0, true}, {0, 1, 0, false}, {1, 0, 0, false}, {1, 1, 1, false}};
    for (const auto& c : cases) {
        rules.RosterRuleFlag = static_cast<std::uint8_t>(c.rule);
        if (rules.raw.size() > 1591) rules.raw[1591] = static_cast<std::uint8_t>(1 - c.rule);
        plan.ComputerGmRosterChanges = static_cast<decltype(plan.ComputerGmRosterChanges)>(c.planAllows);
        plan.UseDailyDressed = static_cast<decltype(plan.UseDailyDressed)>(c.daily);
        t.screen->DisplayRoster();
        EXPECT_EQ(t.screen->header.CountsLabel.ends_with(" (Subject to computer GM)"), c.noted)
            << t.screen->header.CountsLabel;
    }
}

TEST(RosterHeader, TeamLabelSeasonNamesAndRecord) {
    RosterTestTeam t;
    t.add(1, "Ames");
    core::TeamRecord& tr = t.ctx->league.Teams[1];
    const struct {
        int year;
        const char* city;
        int w, l, tie, otl, otPoint;
        const char* want;
    } cases[] = {
        {2018, "Harbor", 0, 0, 0, 0, 0, " 2018-19 Harbor Comets  "},
        {2099, "Harbor", 30, 20, 5, 2, 0, " 2099-00 Harbor Comets  30-20-5"},
        {2008, "Harbor", 30, 20, 5, 2, 1, " 2008-09 Harbor Comets  30-20-2"},
        {2008, "1972 Harbor", 1, 0, 0, 0, 0, "1972 HarborComets  1-0-0"},
    };
    for (const auto& c : cases) {
        tr.SeasonYear = static_cast<std::int16_t>(c.year);
        tr.City = c.city;
        tr.ReplayWins = static_cast<std::int16_t>(c.w);
        tr.ReplayLosses = static_cast<std::int16_t>(c.l);
        tr.ReplayTies = static_cast<std::int16_t>(c.tie);
        tr.ReplayOvertimeLosses = static_cast<std::int16_t>(c.otl);
        t.ctx->league.Rules.LeagueRules.OvertimeLossPoint = static_cast<std::uint8_t>(c.otPoint);
        t.screen->DisplayRoster();
        EXPECT_EQ(t.screen->header.TeamLabel, c.want);
    }
    EXPECT_EQ(t.screen->header.Caption, "1972 Harbor Roster");
}

TEST(RosterHeader, TeamValueSumsWithoutWrapping) {
    RosterTestTeam t;
    for (int slot = 1; slot <= 3; ++slot)
        t.add(slot, "P" + std::to_string(slot)).Salary = 2000000;  // thousands
    t.screen->DisplayRoster();
    EXPECT_EQ(t.screen->header.TeamSalaryLabel, "Team Value: 6,000,000,000");
}

// The box lists the team's available goalies in slot order and shows the game's goalie; a
// choice makes that goalie the game's.
TEST(RosterHeader, StartingGoalieBoxOffersTheAvailableGoaliesAndSetsTheGamesGoalie) {
    RosterTestTeam t;
    t.add(1, "Skater", "01000");
    t.add(2, "Nord\xe9 & <i>", "00001").GoalieRating = 85;  // record text: Windows-1252
    t.player(2).FirstName = "<b>Al";
    t.add(3, "Hurt", "00001").GoalieRating = 90;
    t.add(4, "O'Brien, \"Jr\"", "00011").GoalieRating = 105;
    t.add(5, "Other", "00001").TeamNumber = 2;
    t.ctx->sides->GameInProgress = true;
    t.ctx->sides->SideAvailabilityRefreshed[1] = 1;  // the game counted its lineup: the flags stand
    t.ctx->sides->AvailableFlags[1][3] = 1;
    t.screen->game.OnIceSlots[1][6] = 4;
    t.screen->DisplayRoster();
    EXPECT_TRUE(t.screen->StartingGoalieItems.empty());  // the box is not shown: nothing is filled
    t.screen->StartingGoalieFrameVisible = true;
    t.screen->DisplayRoster();
    EXPECT_EQ(t.screen->StartingGoalieSlots, (std::vector<int>{2, 4}));
    EXPECT_EQ(t.screen->StartingGoalieItems,
              (std::vector<std::string>{" <b>Al Nord\xe9 & <i> 8.5", " Al O'Brien, \"Jr\" 10.5"}));
    EXPECT_EQ(t.screen->StartingGoalieText, "  Al O'Brien, \"Jr\" 10.5");
    EXPECT_EQ(t.screen->StartingGoalieImageSlot, 4);
    t.screen->HeldSlot = 1;
    t.screen->ChooseStartingGoalie(0);
    EXPECT_EQ(t.screen->game.OnIceSlots[1][6], 2);
    EXPECT_EQ(t.screen->StartingGoalieText, "<b>Al Nord\xe9 & <i> 8.5");
    EXPECT_EQ(t.screen->StartingGoalieImageSlot, 2);
    EXPECT_EQ(t.screen->HeldSlot, 0);
    t.screen->ChooseStartingGoalie(2);  // past the list: nothing changes
    EXPECT_EQ(t.screen->game.OnIceSlots[1][6], 2);
}

TEST(RosterGridSort, NumericHeaderDescendingThenAscendingAndNamesAlwaysAToZ) {
    RosterTestTeam t;
    const int goals[] = {0, 5, 12, 7};
    const char* names[] = {"", "Cole", "Ames", "Berg"};
    for (int slot = 1; slot <= 3; ++slot)
        t.add(slot, names[slot]).stats(1).Goals = static_cast<std::uint8_t>(goals[slot]);
    t.screen->DisplayRoster();
    t.screen->HeaderClick(5);
    EXPECT_EQ((std::array{t.screen->ListedSlots[1], t.screen->ListedSlots[2], t.screen->ListedSlots[3]}),
              (std::array{2, 3, 1}));
    t.screen->HeaderClick(5);
    EXPECT_EQ((std::array{t.screen->ListedSlots[1], t.screen->ListedSlots[2], t.screen->ListedSlots[3]}),
              (std::array{1, 3, 2}));
    EXPECT_EQ(t.setup.RosterSortColumns[0], 5);
    for (int click = 0; click < 2; ++click) {
        t.screen->HeaderClick(3);
        EXPECT_EQ(t.screen->ListedSlots[1], 2);
    }
    // A click on a row selects the player shown there after the sort.
    t.screen->SelectRow(3);
    EXPECT_EQ(t.screen->SelectedSlot, 1);
    EXPECT_EQ(t.screen->HeldSlot, 1);
    // A fresh redraw applies the stored column, descending.
    t.setup.RosterSortColumns[0] = 5;
    t.screen->LastSortColumn = 0;
    t.screen->DisplayRoster();
    EXPECT_EQ(t.screen->ListedSlots[1], 2);
}

// Skaters and goalies are weighed apart, each by games times minutes; a scratched player and one
// without games count for nothing.
TEST(RosterHeader, TeamRatingsWeighSkatersAndGoaliesApart) {
    RosterTestTeam t;
    const auto rated = [&](int slot, const char* flags, int off, int def,
                           int minutes) -> core::PlayerRecord& {
        core::PlayerRecord& p = t.add(slot, "P" + std::to_string(slot), flags);
        p.OffenseRating = static_cast<std::uint8_t>(off);
        p.DefenseRating = static_cast<std::uint8_t>(def);
        p.stats(1).GamesPlayed = 10;
        t.ctx->sides->IceMinutesPerGame[1][1][slot] = minutes;
        return p;
    };
    rated(1, "01000", 72, 50, 20);
    rated(2, "00010", 40, 90, 10);
    rated(3, "00001", 0, 0, 60).GoalieRating = 85;
    rated(4, "01000", 100, 100, 20).InactiveMark = 99;  // scratched
    rated(5, "01000", 100, 100, 20).stats(1).GamesPlayed = 0;
    t.screen->DisplayRoster();
    EXPECT_EQ(t.screen->header.TeamRatingsLabel, "Off 6.1, Def 6.3, Goalie 8.5");
    t.player(3).stats(1).GamesPlayed = 0;  // no goalie counts: the label ends after the defence
    t.screen->DisplayRoster();
    EXPECT_EQ(t.screen->header.TeamRatingsLabel, "Off 6.1, Def 6.3");
}

// On the Status tab the Value header sorts by the hidden plain figure, so 1,250,000 stands above
// 950,000; a stored sort column past the limit of 20 is dropped.
TEST(RosterGridSort, StatusValueSortsAsNumbersAndAStoredColumnPast20IsDropped) {
    RosterTestTeam t;
    t.add(1, "Low").Salary = 950;
    t.add(2, "High").Salary = 1250;
    t.add(3, "Mid").Salary = 1000;
    t.setup.RosterTab = team::kStatusTab;
    t.screen->DisplayRoster();
    t.screen->HeaderClick(9);
    EXPECT_EQ((std::array{t.screen->ListedSlots[1], t.screen->ListedSlots[2], t.screen->ListedSlots[3]}),
              (std::array{2, 3, 1}));
    EXPECT_EQ(t.setup.RosterSortColumns[team::kStatusTab], 10);
    // The Stats view has 23 columns with "Est TOI": column 21 exists but is past the limit.
    t.setup.RosterTab = team::kSkatersTab;
    t.setup.RosterSortColumns[team::kSkatersTab] = 21;
    t.screen->DisplayRoster();
    EXPECT_EQ(t.setup.RosterSortColumns[team::kSkatersTab], 0);
}

// Outside a game an inactive player reads "    IA" (four blanks), and a player short of rest his
// energy, unless an earlier code (a return date) fills the cell.
TEST(RosterView, StatusCodesOutsideAGame) {
    RosterTestTeam t;
    t.add(1, "Ames").InactiveMark = 99;
    t.add(2, "Berg");
    t.add(3, "Cole");
    t.screen->game.StartingEnergy[1][3] = 86;
    core::PlayerRecord& hurt = t.add(4, "Dahl");
    hurt.InjuryReturnMonth = 2;  // October
    hurt.InjuryReturnDay = 4;
    t.screen->game.StartingEnergy[1][4] = 50;
    t.setup.RosterTab = team::kStatusTab;
    t.screen->DisplayRoster();
    EXPECT_EQ(t.status(1), "    IA");
    EXPECT_EQ(t.status(2), "");
    EXPECT_EQ(t.status(3), "  86%");
    EXPECT_EQ(t.status(4), "10/4");
}

// The widths are scaled to the grid by its width against the design width of 12680 twips.
TEST(RosterView, ColumnWidthsScaleAndFitTheGrid) {
    RosterTestTeam t;
    t.add(1, "Ames");
    // Every view's base widths fit the design width less its margin, so they only scale: the
    // Stats view's 12225 twips with "Est TOI" at four times the design width.
    t.screen->GridWidth = 4 * 12680;
    t.screen->DisplayRoster();
    EXPECT_EQ(t.grid().totalWidth(), 4 * 12225);
    t.setup.RosterDisplayOption = 4;
    t.screen->GridWidth = 2 * 12680;
    t.screen->DisplayRoster();
    EXPECT_EQ(t.grid().colWidth(3), 3600);  // "Player", 1800
    EXPECT_EQ(t.grid().colWidth(7), 2600);  // "Current Lines", 1300
}

// The games pace is rounded to the nearest game: 31 of the team's 40 games over an 82-game
// season is 63.55, so 64, over his 63 real games (warned); 30 is 61.5, so 62.
TEST(RosterView, TheUsageGamesPaceIsRoundedToTheNearestGame) {
    RosterTestTeam t;
    core::PlayerRecord& over = t.add(1, "Zo\xEB O'Brien, \"Jr\"");
    over.stats(1).GamesPlayed = 63;
    over.stats(2).GamesPlayed = 31;
    core::PlayerRecord& even = t.add(2, "Dahl");
    even.stats(1).GamesPlayed = 62;
    even.stats(2).GamesPlayed = 30;
    core::TeamRecord& tr = t.ctx->league.Teams[1];
    tr.ReplayWins = 20;
    tr.ReplayLosses = 15;
    tr.ReplayTies = 3;
    tr.ReplayOvertimeLosses = 2;
    t.ctx->era.forYear(2018).ProGames = 82;
    t.setup.RosterSortColumns[0] = 0;
    t.setup.RosterTab = team::kUsageTab;
    t.screen->DisplayRoster();
    ASSERT_EQ(t.screen->TeamScheduleGames, 82);
    const platform::Grid& g = t.grid();
    std::map<std::string, std::string> paces;  // by slot: columns 6 to 8
    for (int r = 1; r < g.rows(); ++r)
        paces[g.text(r, 0)] = g.text(r, 6) + "|" + g.text(r, 7) + "|" + g.text(r, 8);
    EXPECT_EQ(paces["1"], "64 !|49%|102% !");
    EXPECT_EQ(paces["2"], "62|48%|100%");
}

}  // namespace
