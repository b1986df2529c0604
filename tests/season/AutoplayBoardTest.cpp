#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "season/AutoplayBoard.h"
#include "tests/support/SeasonMonths.h"

namespace {

struct Line {
    int team, wins, losses, ties, overtimeLosses, shootoutWins;
};

// Teams 1 to 3 in division 1 and team 25 in division 3; division 2 has no active team.
core::League standingsLeague(const std::vector<Line>& lines) {
    core::League league;
    league.Teams.assign(core::kTeamTableSize, core::TeamRecord{});
    for (const Line& l : lines) {
        core::TeamRecord& t = league.Teams[static_cast<std::size_t>(l.team)];
        t.Active = 1;
        t.City = "City" + std::to_string(l.team);
        t.Nickname = "Nickname " + std::to_string(l.team) + " Of The Club";
        t.ReplayWins = static_cast<std::int16_t>(l.wins);
        t.ReplayLosses = static_cast<std::int16_t>(l.losses);
        t.ReplayTies = static_cast<std::int16_t>(l.ties);
        t.ReplayOvertimeLosses = static_cast<std::int16_t>(l.overtimeLosses);
        t.ShootoutWins = static_cast<std::uint8_t>(l.shootoutWins);
    }
    auto& names = league.Rules.LeagueRules.DivisionNames;
    for (std::size_t d = 0; d < names.size(); ++d) names[d] = ("Division " + std::to_string(d + 1)) + "     ";
    return league;
}

core::GameRecord decided(int visitor, int home, int visitorGoals, int homeGoals, int overtimeKind) {
    core::GameRecord g;
    g.VisitorTeam = static_cast<std::int16_t>(visitor);
    g.HomeTeam = static_cast<std::int16_t>(home);
    g.VisitorScore = static_cast<std::int16_t>(visitorGoals);
    g.HomeScore = static_cast<std::int16_t>(homeGoals);
    g.OvertimeKind = static_cast<std::uint8_t>(overtimeKind);
    return g;
}

core::GameRecord scheduled(int month, int day, const std::string& status, int visitor = 1, int home = 2) {
    core::GameRecord g = decided(visitor, home, 0, 0, 0);
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.Status = status;
    g.CoachFlags = {"C", "H"};
    return g;
}

core::SeasonMonthNameList seasonMonths() { return pelvane::test::SeasonMonthNames(); }

TEST(AutoplayDayBoard, TheDaysListCountsAndHiding) {
    auto league = standingsLeague({{1, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}});
    core::GameRecord won = scheduled(10, 1, "P");
    won.VisitorScore = 3;
    won.HomeScore = 2;
    won.OvertimeKind = 1;
    won.RecordAfterGame = {" 1-0-0 ", "0-0-1"};
    core::GameRecord regulation = won;
    regulation.OvertimeKind = 0;
    league.ScheduleGames = {won,
                            scheduled(10, 1, "D"),
                            scheduled(10, 1, "X"),
                            scheduled(10, 1, "N", 0, 2),
                            scheduled(10, 2, "U"),
                            scheduled(10, 1, "N"),
                            regulation};
    const auto names = seasonMonths();
    // No date chosen yet: October 1.
    auto b = season::BuildDayBoard(league, 0, 0, false, false, names);
    EXPECT_EQ(std::make_pair(b.month, b.day), std::make_pair(10, 1));
    // Deleted and teamless games are not listed; an odd letter is listed as unplayed and becomes "U".
    EXPECT_EQ(b.rowGame, (std::vector<int>{0, 1, 3, 6, 7}));
    ASSERT_EQ(b.rows.size(), 5u);
    // The result, then the game's schedule index.
    EXPECT_EQ(b.rows[1][0], "  3-2 (ot) X= 1");
    EXPECT_EQ(b.rows[1][1], "City1 (1-0-0)");
    EXPECT_EQ(b.rows[1][3], "City2 (0-0-1)");
    EXPECT_EQ(b.rows[2][0], "Unplayed X= 3");
    EXPECT_EQ(b.rows[3][0], "Play Now X= 6");
    EXPECT_EQ(b.rows[4][0], "  3-2 X= 7");
    EXPECT_EQ(league.ScheduleGames[2].Status, "U");
    // The "X" game counted nowhere on the first pass; the teamless "N" counts.
    EXPECT_EQ(std::make_pair(b.unplayedCount, b.playedCount), std::make_pair(2, 2));
    EXPECT_FALSE(b.scoresHidden);
    EXPECT_EQ(b.tiles.size(), 4u);

    // The ticker hides a day that has played and unplayed games, and no other.
    b = season::BuildDayBoard(league, 10, 1, false, true, names);
    EXPECT_TRUE(b.scoresHidden);
    EXPECT_EQ(b.rows[1][0], std::string(99, '*') + " X= 1");
    EXPECT_EQ(b.rows[1][1], "City1");
    EXPECT_EQ(b.rows[1][5], std::string(99, '*'));
    for (auto& g : league.ScheduleGames)
        if (g.Month == 10 && g.Day == 1 && g.Status != "D") g.Status = "U";
    EXPECT_FALSE(season::BuildDayBoard(league, 10, 1, false, true, names).scoresHidden);
    for (auto& g : league.ScheduleGames)
        if (g.Month == 10 && g.Day == 1 && g.Status != "D") g.Status = "P";
    EXPECT_FALSE(season::BuildDayBoard(league, 10, 1, false, true, names).scoresHidden);

    // A complete season shows the last entry's date.
    league.ScheduleGames.push_back(scheduled(4, 5, "P"));
    b = season::BuildDayBoard(league, 10, 1, true, false, names);
    EXPECT_EQ(std::make_pair(b.month, b.day), std::make_pair(4, 5));
    EXPECT_EQ(b.dateLabel, "April 5");
}

TEST(AutoplayDayBoard, TheTickerHidesTheDayWhileOneGameIsLeft) {
    // The day's games by status; another day's unplayed game never counts.
    struct Case {
        std::vector<std::string> statuses;
        bool ticker, hidden;
    };
    const Case cases[] = {
        {{"P", "P", "U"}, true, true},   // one game left
        {{"P", "N"}, true, true},        // the last one marked to play
        {{"P", "P", "P"}, true, false},  // the day is over
        {{"U"}, true, false},            // nothing played yet
        {{"P", "U"}, false, false},      // the ticker is off
        {{"P", "D"}, true, false},       // a deleted game is no game left
    };
    for (const Case& c : cases) {
        auto league = standingsLeague({{1, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}});
        for (const std::string& status : c.statuses) {
            core::GameRecord g = scheduled(11, 3, status);
            g.VisitorScore = 4;
            g.GameStars = {"Star One", "Star Two", "Star Three"};
            league.ScheduleGames.push_back(g);
        }
        league.ScheduleGames.push_back(scheduled(11, 4, "U"));
        const auto b = season::BuildDayBoard(league, 11, 3, false, c.ticker, seasonMonths());
        std::string what;
        for (const std::string& status : c.statuses) what += status;
        SCOPED_TRACE(what + (c.ticker ? " ticker" : ""));
        EXPECT_EQ(b.scoresHidden, c.hidden);
        ASSERT_GE(b.rows.size(), 2u);
        if (c.statuses[0] == "P") {
            EXPECT_EQ(b.rows[1][0], (c.hidden ? std::string(99, '*') : "  4-0") + " X= 1");
            EXPECT_EQ(b.rows[1][5], c.hidden ? std::string(99, '*') : "Star One");
        }
    }
}

TEST(AutoplayDayBoard, APlayedGamesResultNamesHowItEnded) {
    auto league = standingsLeague({{1, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}});
    const struct {
        int overtimeKind;
        const char* result;
    } cases[] = {{0, "  4-11 X= 1"}, {1, "  4-11 (ot) X= 1"}, {2, "  4-11 (so) X= 1"}, {3, "  4-11 X= 1"}};
    for (const auto& c : cases) {
        core::GameRecord g = scheduled(12, 9, "P");
        g.VisitorScore = 4;
        g.HomeScore = 11;
        g.OvertimeKind = static_cast<std::uint8_t>(c.overtimeKind);
        league.ScheduleGames = {g};
        const auto b = season::BuildDayBoard(league, 12, 9, false, false, seasonMonths());
        ASSERT_EQ(b.rows.size(), 2u);
        EXPECT_EQ(b.rows[1][0], c.result) << "extra time kind " << c.overtimeKind;
    }
}

TEST(AutoplayDayBoard, ScrollRangeByTheDaysGameCount) {
    auto league = standingsLeague({{1, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}});
    const struct { int games, maximum; } cases[] = {{11, 0}, {12, 0}, {13, 1}, {15, 1}, {16, 2}, {19, 3}};
    for (const auto& c : cases) {
        league.ScheduleGames.assign(static_cast<std::size_t>(c.games), scheduled(11, 3, "U"));
        EXPECT_EQ(season::BuildDayBoard(league, 11, 3, false, false, seasonMonths()).scrollMaximum, c.maximum)
            << c.games << " games";
    }
}

// Division 1's rows as "team-name points".
std::vector<std::string> division1(const season::StandingsPanel& panel) {
    std::vector<std::string> out;
    for (const auto& row : panel.blocks[0].rows) out.push_back(row[0] + row[5]);
    return out;
}

TEST(AutoplayStandings, PointsByTheLeagueRule) {
    // Team 1: 10-5-2-3 with two wins past regulation (one in overtime, one in a shootout), two
    // in regulation and a loss in overtime.
    struct Case {
        const char* what;
        int scoring, overtimeLossPoint, points;
    } cases[] = {
        {"2-1-0", 0, 0, 22},
        {"2-1-0 with the overtime-loss point", 0, 1, 25},
        {"3-2-1-0, whatever the ties", 1, 0, 31},
    };
    for (const Case& c : cases) {
        auto league = standingsLeague({{1, 10, 5, 2, 3, 1}});
        league.PlayedGames = {decided(1, 2, 3, 2, 1), decided(2, 1, 1, 2, 2), decided(1, 2, 5, 1, 0),
                              decided(2, 1, 0, 4, 0), decided(2, 1, 4, 3, 1)};
        league.Rules.LeagueRules.StandingsScoring = static_cast<std::uint8_t>(c.scoring);
        league.Rules.LeagueRules.OvertimeLossPoint = static_cast<std::uint8_t>(c.overtimeLossPoint);
        const auto panel = season::BuildStandings(league, 0, false, false, false);
        ASSERT_EQ(panel.blocks[0].rows.size(), 1u) << c.what;
        EXPECT_EQ(panel.blocks[0].rows[0],
                  (std::array<std::string, 6>{"City1 ", "10", "5", "2", "3", std::to_string(c.points)}))
            << c.what;
    }
}

// Teams level on points stand as the standings' exchange sort leaves them, which is not the
// team-number order: the first team level with another changes places with the leader.
TEST(AutoplayStandings, TeamsLevelOnPointsStandAsTheExchangesLeaveThem) {
    auto league =
        standingsLeague({{1, 0, 0, 1, 0, 0}, {2, 0, 0, 1, 0, 0}, {3, 1, 0, 0, 0, 0}, {4, 0, 0, 1, 0, 0}});
    EXPECT_EQ(division1(season::BuildStandings(league, 0, false, false, false)),
              (std::vector<std::string>{"City3 2", "City2 1", "City1 1", "City4 1"}));
}

TEST(AutoplayStandings, RankingRowTieBreakHiddenResultsAndEmptyDivisions) {
    // Teams 1 and 3 are level on 20 points; team 3 has more wins outside shootouts.
    const std::vector<Line> lines = {
        {1, 10, 6, 0, 0, 4}, {2, 11, 5, 0, 0, 0}, {3, 10, 6, 0, 0, 1}, {25, 1, 0, 0, 0, 0}};
    auto league = standingsLeague(lines);
    EXPECT_EQ(division1(season::BuildStandings(league, 0, false, false, false)),
              (std::vector<std::string>{"City2 22", "City1 20", "City3 20"}));
    league.Rules.LeagueRules.RowInStandings = 1;
    const auto panel = season::BuildStandings(league, 0, false, false, false);
    EXPECT_EQ(division1(panel), (std::vector<std::string>{"City2 22", "City3 20", "City1 20"}));
    // A division without active teams has no header and no rows; the next one is shown.
    EXPECT_EQ(panel.blocks[0].header, "Division 1      ");
    EXPECT_TRUE(panel.blocks[1].header.empty());
    EXPECT_TRUE(panel.blocks[1].rows.empty());
    EXPECT_EQ(panel.blocks[2].header, "Division 3      ");
    ASSERT_EQ(panel.blocks[2].rows.size(), 1u);
    EXPECT_TRUE(season::BuildStandings(league, 1, false, false, false).blocks[0].header.empty());

    // Hidden results: team-number order and stars; nicknames cut to 15 characters.
    const auto hidden = season::BuildStandings(league, 0, true, true, true);
    ASSERT_EQ(hidden.blocks[0].rows.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(hidden.blocks[0].rows[k],
                  (std::array<std::string, 6>{"Nickname " + std::to_string(k + 1) + " Of T ", "***", "***",
                                              "***", "***", "***"}));
    EXPECT_EQ(hidden.headings, (std::array<std::string, 6>{"", "  W", "   L", "   T", " OL", "   Pts"}));
}

}  // namespace

namespace {

// The tile of one game between a visitor with a markup name and a home side, as the board
// shows it before and after the game is played.
TEST(AutoplayTile, NamesRecordsColoursAndTheStarLine) {
    auto league = standingsLeague({{1, 10, 4, 2, 1, 0}, {2, 0, 0, 0, 0, 0}});
    core::TeamRecord& visitor = league.Teams[1];
    core::TeamRecord& home = league.Teams[2];
    visitor.City = "\xC5ldervoss, N\xF8rd    ";
    visitor.RoadForeColor = 16500000;  // the visitor's limit is 17000000: kept
    visitor.RoadBackColor = 0x112233;
    visitor.ThirdColor = 0x112233;  // the same as the fill: the border takes the text colour
    home.City = "<b>Lake & \"Co\"";
    home.HomeForeColor = 0x445566;
    home.HomeBackColor = 0x778899;
    home.ThirdColor = 16500000;  // above the home limit of 16000000: shown black
    league.ScheduleGames = {scheduled(10, 1, "U")};

    struct Case {
        const char* what;
        int overtimeLossPoint;
        bool played, ticker;
        int overtimeKind;
        std::string star;
        std::array<std::string, 5> shown;  // visitor text, record, home text, record, game label
    };
    const Case cases[] = {
        {"unplayed", 0, false, false, 0, "", {visitor.City.substr(0, 15), "10-4-2", home.City, "", ""}},
        {"unplayed, overtime losses count",
         1,
         false,
         false,
         0,
         "",
         {visitor.City.substr(0, 15), "10-4-2-1", home.City, "", ""}},
        {"played in overtime",
         0,
         true,
         false,
         1,
         " Zo\xEB O'Brien ",
         {visitor.City.substr(0, 15) + " 3", "1-0-0", home.City + " 2", "0-1-0", "Zo\xEB O'Brien (OT)"}},
        {"a shootout with no star",
         0,
         true,
         false,
         2,
         "",
         {visitor.City.substr(0, 15) + " 3", "1-0-0", home.City + " 2", "0-1-0", "(SO)"}},
        {"the ticker hides all",
         1,
         true,
         true,
         1,
         "Zo\xEB",
         {visitor.City.substr(0, 15), "", home.City, "", ""}},
    };
    for (const Case& c : cases) {
        core::GameRecord& g = league.ScheduleGames[0];
        g.Status = c.played ? "P" : "U";
        g.VisitorScore = 3;
        g.HomeScore = 2;
        g.OvertimeKind = static_cast<std::uint8_t>(c.overtimeKind);
        g.RecordAfterGame = {" 1-0-0 ", "0-1-0"};
        g.GameStars = {c.star, "", ""};
        league.Rules.LeagueRules.OvertimeLossPoint = static_cast<std::uint8_t>(c.overtimeLossPoint);
        const season::BoardTile t = season::BuildTile(league, 1, c.ticker);
        EXPECT_EQ((std::array<std::string, 5>{t.visitorText, t.visitorRecord, t.homeText, t.homeRecord,
                                              t.gameLabel}),
                  c.shown)
            << c.what;
        EXPECT_EQ(t.played, c.played) << c.what;
        EXPECT_EQ(std::make_pair(t.visitorCoach, t.homeCoach),
                  std::make_pair(std::string("C"), std::string("H")));
        EXPECT_EQ((std::array<std::int32_t, 6>{t.visitorFore, t.visitorBack, t.visitorBorder, t.homeFore,
                                               t.homeBack, t.homeBorder}),
                  (std::array<std::int32_t, 6>{16500000, 0x112233, 16500000, 0x445566, 0x778899, 0}))
            << c.what;
    }
    // Past the visitor's limit the text is black too; a third colour equal to the home fill gives
    // way to the home text colour.
    visitor.RoadForeColor = 17000001;
    home.ThirdColor = 0x778899;
    const season::BoardTile t = season::BuildTile(league, 1, false);
    EXPECT_EQ(t.visitorFore, 0);
    EXPECT_EQ(t.homeBorder, 0x445566);
}

}  // namespace

namespace {

// A colour the tile cannot take is black on the tile and in the team's record, so the team is
// saved with it; the visitor's limits are not the home side's, and a text colour below the range
// stays as it is.
TEST(AutoplayTile, ColoursOutOfRangeAreRepairedInTheTeamRecord) {
    struct Case {
        std::int32_t visitorFore, visitorThird, homeThird;
        std::int32_t keptFore, keptVisitorThird, keptHomeThird;
    };
    const Case cases[] = {
        {17000001, -5, 16000001, 0, 0, 0},
        {17000000, 17000000, 16000000, 17000000, 17000000, 16000000},
        {-1, 16500000, -1, -1, 16500000, 0},
    };
    for (const Case& c : cases) {
        auto league = standingsLeague({{1, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}});
        league.Teams[1].RoadForeColor = c.visitorFore;
        league.Teams[1].RoadBackColor = 0x010203;
        league.Teams[1].ThirdColor = c.visitorThird;
        league.Teams[2].HomeBackColor = 0x040506;
        league.Teams[2].ThirdColor = c.homeThird;
        league.ScheduleGames = {scheduled(10, 1, "U")};
        const season::BoardTile t = season::BuildTile(league, 1, false);
        EXPECT_EQ((std::array<std::int32_t, 3>{league.Teams[1].RoadForeColor, league.Teams[1].ThirdColor,
                                               league.Teams[2].ThirdColor}),
                  (std::array<std::int32_t, 3>{c.keptFore, c.keptVisitorThird, c.keptHomeThird}))
            << c.visitorFore;
        EXPECT_EQ((std::array<std::int32_t, 3>{t.visitorFore, t.visitorBorder, t.homeBorder}),
                  (std::array<std::int32_t, 3>{c.keptFore, c.keptVisitorThird, c.keptHomeThird}))
            << c.visitorFore;
    }
}

TEST(AutoplayDeselectList, UnmarksTheDayTheMonthOrEveryMarkedGame) {
    std::vector<core::GameRecord> games = {scheduled(10, 5, "N"), scheduled(10, 5, "P"),
                                           scheduled(10, 6, "N"), scheduled(11, 5, "N"),
                                           scheduled(10, 5, "U")};
    auto statuses = [&] {
        std::string s;
        for (const auto& g : games) s += g.Status;
        return s;
    };
    EXPECT_EQ(season::UnmarkGames(games, season::DeselectRange::Day, 10, 5), 1);
    EXPECT_EQ(statuses(), "UPNNU");
    EXPECT_EQ(season::UnmarkGames(games, season::DeselectRange::Month, 10, 5), 1);
    EXPECT_EQ(statuses(), "UPUNU");
    games[0].Status = "N";
    EXPECT_EQ(season::UnmarkGames(games, season::DeselectRange::All, 10, 5), 2);
    EXPECT_EQ(statuses(), "UPUUU");
}

}  // namespace
