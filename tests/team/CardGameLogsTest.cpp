// The card's game logs from stored games, their report and their sorting.
#include <gtest/gtest.h>

#include <map>

#include "RosterTestTeam.h"
#include "platform/Text.h"
#include "support/GoldenFile.h"
#include "team/card/CardGameLogs.h"

namespace {

using pelvane::test::RosterTestTeam;

// Builds a player's game logs from games made up in memory and checks the grid's cells, its report
// lines and its sorting. The fixture's add() puts a game in two places, a short record in
// in.playedGames and the full one in the stored map, and loadGame joins the two by box file name.
// Tests adjust the returned game or the league rules first and call BuildGameLogs afterwards,
// since a finished grid does not follow later changes. Members are initialised in declaration
// order, so t has to stay ahead of p and in, which refer to it.
struct GameLogFixture : ::testing::Test {
    RosterTestTeam t;
    core::PlayerRecord& p = t.add(3, "Lamb", "00001");
    std::map<std::string, season::StoredGame> stored;
    team::GameLogInputs in{t.ctx->league, t.months, 1, false, {}, {}};

    GameLogFixture() {
        p.PlayerNumber = 77;
        t.ctx->league.Teams[2].Abbreviation = "BAY";
        // The lookup needs the exact key, and add() stores a game under its trimmed name, so the
        // padded BoxFile text would find nothing. An unknown name gives nullopt, a known one a
        // copy of the game.
        in.loadGame = [this](const std::string& name) -> std::optional<season::StoredGame> {
            const auto it = stored.find(name);
            if (it == stored.end()) return std::nullopt;
            return it->second;
        };
    }
    // A played game of team 1 against team 2; the goalie in slot 4 of his side with `seconds`.
    season::StoredGame& add(int month, int day, bool home, int own, int theirs, int seconds) {
        core::GameRecord r;
        r.Month = static_cast<std::uint8_t>(month), r.Day = static_cast<std::uint8_t>(day);
        r.VisitorTeam = home ? 2 : 1, r.HomeTeam = home ? 1 : 2;
        r.VisitorScore = static_cast<std::int16_t>(home ? theirs : own);
        r.HomeScore = static_cast<std::int16_t>(home ? own : theirs);
        // The number comes from the list's size, so the first game is BOX1 and the second BOX2.
        // Emptying the list alone would restart the numbers and overwrite games still held in
        // stored.
        r.BoxFile = "BOX" + std::to_string(in.playedGames.size() + 1) + ".BOX   ";
        in.playedGames.push_back(r);
        season::StoredGame& g = stored[platform::TrimSpaces(r.BoxFile)];
        // Side 1 is the visitor and side 2 the home team in the arrays indexed by side below.
        const int side = home ? 2 : 1;
        g.SideTeam[1] = r.VisitorTeam, g.SideTeam[2] = r.HomeTeam;
        g.SideScores[1] = r.VisitorScore, g.SideScores[2] = r.HomeScore;
        g.PlayerNumbers[static_cast<std::size_t>(side)][4] = 77;
        g.TimeOnIce[static_cast<std::size_t>(side)][4] = seconds;
        g.GoalieOfRecord[static_cast<std::size_t>(side)] = 4;
        // The reference stays good while more games are added, because inserting into a std::map
        // does not move its elements.
        return g;
    }
};

// Games go in oldest first and come out in reverse. Four are added, but the last has number 12
// instead of 77 in slot 4, which leaves three game rows and the heading.
TEST_F(GameLogFixture, GoalieLogNewestFirstWithRunningTotals) {
    t.ctx->league.Rules.LeagueRules.OvertimeLossPoint = 1;
    season::StoredGame& win = add(2, 5, true, 3, 1, 3600);  // oldest
    // DecisionSides names the winning side first and the losing side second. Here p's home side 2
    // won; in the overtime loss below his visiting side 1 stands second.
    win.WinningGoalieSlot = 4, win.DecisionSides = {2, 1};
    win.GameStats[2][4].GoalsAgainst = 1, win.GameStats[2][4].Saves = 30;
    add(2, 7, false, 2, 4, 0);  // on the roster, did not play
    season::StoredGame& otLoss = add(3, 1, false, 2, 3, 3700);
    otLoss.LosingGoalieSlot = 4, otLoss.DecisionSides = {2, 1}, otLoss.OvertimeLossFlag = true;
    otLoss.GameStats[1][4].GoalsAgainst = 3, otLoss.GameStats[1][4].Saves = 25;
    add(3, 2, true, 1, 0, 3600).PlayerNumbers[2][4] = 12;  // someone else's game
    const platform::Grid log = team::BuildGameLogs(p, in, 12000);
    ASSERT_EQ(log.rows(), 4);
    ASSERT_EQ(log.cols(), 20);
    EXPECT_EQ(log.text(1, 0), "Nov 1");  // season month 3
    EXPECT_EQ(log.text(1, 1), "@BAY");
    EXPECT_EQ(log.text(1, 2), "L 2-3");
    EXPECT_EQ(log.text(1, 8), " OL");
    EXPECT_EQ(log.text(2, 3), "DNP");
    EXPECT_EQ(log.text(2, 4), "");
    EXPECT_EQ(log.text(3, 1), "   BAY");
    EXPECT_EQ(log.text(3, 8), "  W");
    EXPECT_EQ(log.text(3, 19), "1");  // played-game index
    // The top row's running totals are the sums over all listed games.
    EXPECT_EQ(log.text(1, 10), "122");  // (3600 + 3700) / 60 rounded
    // Goals against are 1 + 3 = 4 and saves 30 + 25 = 55; the game without ice time adds nothing.
    EXPECT_EQ(log.text(1, 11), "4");
    EXPECT_EQ(log.text(1, 12), "55");
    EXPECT_EQ(log.text(1, 15), "1");
    EXPECT_EQ(log.text(1, 18), "1");
    // The totals run upwards from the oldest game, so the bottom row counts just its own goal
    // against.
    EXPECT_EQ(log.text(3, 11), "1");
    // Without the overtime-loss point the same game is a loss.
    t.ctx->league.Rules.LeagueRules.OvertimeLossPoint = 0;
    // The stored games are unchanged and only the rule differs: the decision moves from the
    // overtime-loss total in column 18 to the losses in column 16.
    const platform::Grid plain = team::BuildGameLogs(p, in, 12000);
    EXPECT_EQ(plain.text(1, 8), "  L");
    EXPECT_EQ(plain.text(1, 16), "1");
    EXPECT_EQ(plain.text(1, 18), "0");
}

TEST_F(GameLogFixture, NoGamesDuringAGameAndTheReport) {
    // Without games the heading row remains, and a report of such a grid has no lines at all, not
    // even the title.
    EXPECT_EQ(team::BuildGameLogs(p, in, 12000).rows(), 1);
    EXPECT_TRUE(team::GameLogReportLines(team::BuildGameLogs(p, in, 12000), "x").empty());
    add(1, 12, true, 4, 2, 1200);
    // Without the marker, month 1 would be read as the first season month and shown as September.
    in.playedGames.back().ScoresMarker = 99;  // calendar month: January
    const platform::Grid log = team::BuildGameLogs(p, in, 12000);
    EXPECT_EQ(log.text(1, 0), "Jan 12");
    const auto lines = team::GameLogReportLines(log, "31  Al Lamb");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(14, ' ') + "31  Al Lamb");
    // The 27 characters compared are the first three report columns: 13 for the date, 5 for the
    // opponent, 9 for the result.
    EXPECT_EQ(lines[2].substr(0, 13 + 5 + 9), "Jan 12        BAY    W 4-2 ");
    EXPECT_EQ(lines[1].substr(0, 13), std::string(13, ' '));
    // The played game is still listed, yet the grid shrinks to its top row, with the notice in the
    // first cell.
    in.GameInProgress = true;
    const platform::Grid busy = team::BuildGameLogs(p, in, 12000);
    EXPECT_EQ(busy.text(0, 0), team::kNotAvailableDuringGame);
    EXPECT_EQ(busy.rows(), 1);
}

TEST_F(GameLogFixture, DatesOfCalendarAndSeasonMonths) {
    struct Case {
        int month;
        bool calendar;  // stored as a calendar month (marker 99), else as a season month
        std::string want;
    };
    // Season months count from September as 1, so 12 is August, and they may run past a year: 14 -
    // 12 = 2, October.
    const Case cases[] = {{9, true, "Sep 3"},  {12, true, "Dec 3"},  {8, true, "Aug 3"},  {1, true, "Jan 3"},
                          {1, false, "Sep 3"}, {14, false, "Oct 3"}, {12, false, "Aug 3"}};
    for (const Case& c : cases) {
        // Both containers are emptied so that row 1 is this case's game and its reused name BOX1
        // meets no older entry.
        in.playedGames.clear();
        stored.clear();
        add(c.month, 3, true, 2, 1, 1200);
        in.playedGames.back().ScoresMarker = c.calendar ? 99 : 0;
        EXPECT_EQ(team::BuildGameLogs(p, in, 12000).text(1, 0), c.want) << c.month << " " << c.calendar;
    }
}

TEST_F(GameLogFixture, HeadingClickSortsButNotByDateOrOpponent) {
    p.PlaysGoal = 0;
    add(2, 1, true, 1, 0, 600).GameStats[2][4].Goals = 1;
    add(2, 2, true, 5, 0, 600).GameStats[2][4].Goals = 3;
    add(2, 3, true, 2, 0, 600).GameStats[2][4].Goals = 2;
    platform::Grid log = team::BuildGameLogs(p, in, 12000);
    ASSERT_EQ(log.cols(), 25);
    team::SortGameLogs(log, 4, true);
    EXPECT_EQ(log.text(1, 4), "3");
    EXPECT_EQ(log.text(1, 24), "2");  // the index moves with its row
    team::SortGameLogs(log, 4, false);
    EXPECT_EQ(log.text(1, 4), "1");
    // Sorting by date in descending order would bring up day 3 with its 2 goals; the 1 shows that
    // the previous order stands.
    team::SortGameLogs(log, 0, true);
    EXPECT_EQ(log.text(1, 4), "1");
}

std::string GameLogText(const platform::Grid& log) {
    std::string out = "widths:";
    for (int c = 0; c < log.cols(); ++c) out += " " + std::to_string(log.colWidth(c));
    out += "\n";
    for (int r = 0; r < log.rows(); ++r) {
        for (int c = 0; c < log.cols(); ++c) out += (c ? "|" : "") + log.text(r, c);
        out += "\n";
    }
    return out;
}

// Every heading, width and cell of a skater's log and of a goalie's, whose figures all differ,
// over a win, a game he sat out, a tie and a loss in overtime.
TEST_F(GameLogFixture, SkaterAndGoalieLogsMatchTheStoredText) {
    t.ctx->league.Teams[2].Abbreviation = "<&>";
    t.ctx->league.Rules.LeagueRules.OvertimeLossPoint = 1;
    // Bases 0, 10, 20 and 30 keep the games apart: the first eight statistics and goals against
    // take base + 1 to base + 9, and saves take 20, 30, 40 and 50.
    auto figures = [](core::StatBlockRecord& b, int base) {
        b.Goals = static_cast<std::uint8_t>(base + 1), b.Assists = static_cast<std::int16_t>(base + 2);
        b.PenaltyMinutes = static_cast<std::int16_t>(base + 3),
        b.ShotsOnGoal = static_cast<std::int16_t>(base + 4);
        b.Takeaways = static_cast<std::int16_t>(base + 5), b.Giveaways = static_cast<std::int16_t>(base + 6);
        b.Hits = static_cast<std::int16_t>(base + 7), b.BlockedShots = static_cast<std::int16_t>(base + 8);
        b.GoalsAgainst = static_cast<std::int16_t>(base + 9), b.Saves = static_cast<std::int16_t>(base + 20);
    };
    season::StoredGame& win = add(2, 5, true, 3, 1, 1170);
    win.WinningGoalieSlot = 4, win.DecisionSides = {2, 1};
    figures(win.GameStats[2][4], 0);
    figures(add(2, 7, false, 2, 4, 0).GameStats[1][4], 10);  // sat out: figures not shown
    season::StoredGame& tie = add(14, 9, false, 2, 2, 1210);
    figures(tie.GameStats[1][4], 20);
    season::StoredGame& otLoss = add(3, 1, true, 2, 3, 3661);
    otLoss.LosingGoalieSlot = 4, otLoss.DecisionSides = {1, 2}, otLoss.OvertimeLossFlag = true;
    figures(otLoss.GameStats[2][4], 30);
    std::string text = "# goalie\n" + GameLogText(team::BuildGameLogs(p, in, 12000));
    // The same games now give the skater's columns, at another width, so one stored text covers
    // both layouts.
    p.PlaysGoal = 0;
    text += "# skater\n" + GameLogText(team::BuildGameLogs(p, in, 11535));
    pelvane::test::ExpectGoldenText(text, "tests/team/golden/card_game_logs.txt");
}

TEST_F(GameLogFixture, InATieOnlyTheGoalieInNetAtTheEndGetsTheTie) {
    // Side 2 is p's own side here, and slot 1 is not his. His older game therefore shows no
    // decision and leaves the tie total at 1.
    add(2, 5, true, 2, 2, 1800).GoalieOfRecord[2] = 1;  // pulled: another goalie finished it
    add(2, 6, true, 3, 3, 3600);
    const platform::Grid log = team::BuildGameLogs(p, in, 12000);
    EXPECT_EQ(log.text(1, 8), "  T");
    EXPECT_EQ(log.text(2, 8), "");
    EXPECT_EQ(log.text(1, 17), "1");  // ties so far
}

}  // namespace
