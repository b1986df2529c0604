// The snapshot, team statistics and "The Best" panels, without a window: row limits by the
// statistics kind, the bottom band, the league-best bold, the single-game team highs and the
// all-star and MVP columns.
#include <gtest/gtest.h>

#include "platform/Bytes.h"
#include "platform/Paths.h"
#include "shell/BestPanel.h"
#include "shell/SnapshotPanel.h"
#include "shell/TeamStatisticsPanel.h"
#include "tests/shell/PanelFixture.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/TempFolder.h"

namespace {

using pelvane::test::PanelFixture;

// Cells are numbered from 1, so 0 is free to mean that no cell has this caption. The match is
// exact, leading spaces included, and the first one wins.
int find(const shell::PanelPaint& p, const std::string& caption) {
    for (int i = 1; i <= p.count(); ++i)
        if (p.label(i).text == caption) return i;
    return 0;
}

// Rows under a heading: runs of linked cells until the next unlinked cell after them.
std::vector<std::vector<int>> rowsUnder(const shell::PanelPaint& p, const std::string& heading) {
    std::vector<std::vector<int>> rows;
    const int h = find(p, heading);
    // A missing heading gives no rows, the same answer as an empty list, so an empty result alone
    // does not prove that the heading was painted.
    if (h == 0) return rows;
    // Walks the cells after the heading. Unlinked cells with the heading's own top, such as column
    // headings, are passed over until the first row starts; after that, an unlinked cell ends the
    // list.
    for (int i = h + 1; i <= p.count(); ++i) {
        const shell::PanelLink& l = p.link(i);
        if (l.kind == shell::LinkKind::None) {
            if (!rows.empty() || p.label(i).top != p.label(h).top) break;
            continue;
        }
        const shell::PanelLink& prev = p.link(i - 1);
        // A new row begins after an unlinked cell, or when the link's id or text or the cell's top
        // changes. The top keeps two rows of the same player apart when one follows the other, as
        // in the MVP race, where both rows lead to player 1.
        if (rows.empty() || prev.kind == shell::LinkKind::None || prev.id != l.id || prev.text != l.text ||
            p.label(i).top != p.label(i - 1).top)
            rows.emplace_back();
        rows.back().push_back(i);
    }
    return rows;
}

// Every row holds at least `cells` cells, so a test can read them without running off a row.
::testing::AssertionResult eachRowHolds(const std::vector<std::vector<int>>& rows, std::size_t cells) {
    // Returned as an assertion result, so that ASSERT_TRUE stops the test at the short row and
    // names it before its cells are read by index.
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].size() < cells)
            return ::testing::AssertionFailure() << "row " << r << " holds " << rows[r].size() << " cells";
    return ::testing::AssertionSuccess();
}

void setCounter(core::TeamRecord& t, std::size_t offset, int v) {
    // Offsets are given on the same count as 1114, where GameCounters starts: 1154 lands on its
    // byte 40 and 1158 on byte 44. Each value is stored as 16 bits, so v has to fit them.
    platform::putI16(t.GameCounters.data(), offset - 1114, static_cast<std::int16_t>(v));
}

}  // namespace

TEST(SnapshotPanel, LimitsAndTheBandFollowTheStatisticsKind) {
    struct Case {
        int kind;
        std::size_t scoring, few;
        bool band;
    };
    // Kind 1 allows 33 scorers and 7 rows in the small lists and has no bottom band; kind 2 goes
    // down to 25 and 5 and has the band. The 40 skaters are more than any of these limits, so the
    // row counts show the limits and not the supply.
    for (const Case& c : {Case{1, 33, 7, false}, Case{2, 25, 5, true}}) {
        PanelFixture fx(2, 80);
        for (int i = 1; i <= 40; ++i) {
            core::PlayerRecord& p = fx.add(1 + i % 2, 20, i % 9, i % 4);
            p.stats(2).PenaltyMinutes = static_cast<std::int16_t>(i);
        }
        for (int g = 1; g <= 6; ++g) {
            core::PlayerRecord& p = fx.add(1 + g % 2, 80);
            p.PlaysGoal = 1;
            p.stats(2).GoalsAgainst = static_cast<std::int16_t>(150 + g);
            p.stats(2).Saves = 2000;
        }
        // Both statistics sets get the same figures, so the two kinds differ by their layout
        // alone. Slot 0 of the player list is left out.
        for (std::size_t n = 1; n < fx.players.Players.size(); ++n)
            fx.players.Players[n].stats(1) = fx.players.Players[n].stats(2);
        fx.build(c.kind);
        shell::SnapshotPanelInputs in{fx.inputs(c.kind), &fx.teamGrid, 300, nullptr};
        const shell::PanelPaint p = shell::DisplayOpeningSnapshot(PanelFixture::geometry(), in);
        EXPECT_EQ(rowsUnder(p, "          Scoring Leaders").size(), c.scoring) << c.kind;
        for (const char* title : {"           Goals", "           Assists", "           PIM"})
            EXPECT_EQ(rowsUnder(p, title).size(), c.few) << c.kind << title;
        EXPECT_EQ(rowsUnder(p, "           GAA").size(), 5u) << c.kind;
        EXPECT_EQ(find(p, "Offense") != 0, c.band) << c.kind;
        EXPECT_EQ(p.label(find(p, "           Goals")).top, 300);
        // Ranks run 1..n without a gap.
        const auto scoring = rowsUnder(p, "          Scoring Leaders");
        for (std::size_t n = 0; n < scoring.size(); ++n)
            EXPECT_EQ(p.label(scoring[n][0]).text, " " + std::to_string(n + 1) + " ");
    }
}

TEST(SnapshotPanel, BandColumnsAndFirstAllStarTeam) {
    PanelFixture fx(3, 10);
    fx.league.Teams[3].ReplayWins = 0;  // a team without games is never listed
    fx.league.Rules.LeagueRules.FavouriteTeams[2] = 255;
    // The ids follow the order of adding: this is player 1, the next one player 2. The all-star
    // entries below name them by those ids.
    fx.add(1, 5, 1);
    fx.add(2, 5, 1);  // the second defenceman, of the favourite team
    fx.build(2);
    fx.teamGrid.setCols(core::kLeaderGridColumns);
    for (int r = 1; r < fx.teamGrid.rows(); ++r) {
        // The team is read from the row itself, since the grid's order need not be the order of
        // the team numbers.
        const int team = std::stoi(fx.teamGrid.text(r, core::kTeamGridId));
        fx.teamGrid.setText(r, core::kTeamGridGoalsPerGame, team == 1 ? "4.10" : "2.00");
        // 325 is painted as 3.25, so the goals-against column holds hundredths, while the other
        // two columns are painted as they stand.
        fx.teamGrid.setText(r, core::kTeamGridAgainstPerGame, team == 1 ? "325" : "0");
        fx.teamGrid.setText(r, core::kTeamGridPowerRating, team == 1 ? "57.3" : "0.0");
    }
    reports::AllStarTables stars;
    // The last two fields of an entry are the player id and the team code. Group 4 is the defence
    // and gives two rows; the other four groups give one each, which makes six.
    for (int g : {1, 2, 3, 6})
        stars.Groups[static_cast<std::size_t>(g)][1] = {10, "P" + std::to_string(g) + " - T01", 1, 1};
    stars.Groups[4][1] = {10, "D1 - T01", 1, 1};
    stars.Groups[4][2] = {9, "D2 - T02", 2, 1};
    shell::SnapshotPanelInputs in{fx.inputs(2), &fx.teamGrid, 300, &stars};
    const shell::PanelPaint p = shell::DisplayOpeningSnapshot(PanelFixture::geometry(), in);

    const auto offense = rowsUnder(p, "Offense");
    // Team 3 has no games, so two of the three teams are listed: 4.10 for team 1, then 2.00 for
    // team 2.
    ASSERT_EQ(offense.size(), 2u);
    ASSERT_TRUE(eachRowHolds(offense, 2));
    EXPECT_EQ(p.label(offense[0][0]).text, " City1");
    EXPECT_EQ(p.label(offense[0][1]).text, "4.10 ");
    EXPECT_EQ(p.link(offense[0][1]).kind, shell::LinkKind::Team);
    EXPECT_EQ(p.label(offense[1][0]).backColor, 0x0000FFu);  // the favourite team
    const auto defense = rowsUnder(p, "Defense");
    ASSERT_EQ(defense.size(), 2u);
    ASSERT_TRUE(eachRowHolds(defense, 2));
    // Goals against run upwards: team 2 with 0 comes first and team 1 with 3.25 second.
    EXPECT_EQ(p.label(defense[1][1]).text, "3.25 ");
    const auto power = rowsUnder(p, "Power Rankings");
    // A rating of 0.0 is left out here, although the other two columns still list team 2.
    ASSERT_EQ(power.size(), 1u);
    ASSERT_TRUE(eachRowHolds(power, 2));
    EXPECT_EQ(p.label(power[0][1]).text, "57.3 ");
    EXPECT_EQ(p.label(find(p, "Offense")).top, 6080);

    const auto stars6 = rowsUnder(p, "All-Stars");
    ASSERT_EQ(stars6.size(), 6u);
    EXPECT_EQ(p.label(stars6[4][0]).text, " D2 - T02");
    EXPECT_EQ(p.link(stars6[4][0]).id, 2);
    // Row 5 takes its colours from the second defenceman's own team code.
    EXPECT_EQ(p.label(stars6[4][0]).backColor, 0x0000FFu);
    EXPECT_EQ(p.label(stars6[3][0]).backColor, platform::colours::White);
}

TEST(SnapshotPanel, TheBandListsSevenTeamsAndSixAllStars) {
    PanelFixture fx(9, 10);
    fx.add(1, 5, 1);
    fx.build(2);
    fx.teamGrid.setCols(core::kLeaderGridColumns);
    // Ratings begin at 41.5 in row 1, so none is dropped for being 0.0; the limit of seven is what
    // cuts the nine teams.
    for (int r = 1; r < fx.teamGrid.rows(); ++r)
        fx.teamGrid.setText(r, core::kTeamGridPowerRating, std::to_string(40 + r) + ".5");
    reports::AllStarTables stars;
    for (int g : {1, 2, 3, 6})
        for (int r = 1; r <= 3; ++r)
            stars.Groups[static_cast<std::size_t>(g)][static_cast<std::size_t>(r)] = {10, "P - T01", 1, 1};
    for (int r = 1; r <= 3; ++r) stars.Groups[4][static_cast<std::size_t>(r)] = {10, "D - T01", 1, 1};
    shell::SnapshotPanelInputs in{fx.inputs(2), &fx.teamGrid, 300, &stars};
    const shell::PanelPaint p = shell::DisplayOpeningSnapshot(PanelFixture::geometry(), in);
    for (const char* band : {"Offense", "Defense", "Power Rankings"})
        EXPECT_EQ(rowsUnder(p, band).size(), 7u) << band;
    // The groups filled above have three ranks each, yet the band takes the first team alone: one
    // row from each of four groups and two from the defence.
    EXPECT_EQ(rowsUnder(p, "All-Stars").size(), 6u);
}

TEST(TeamStatisticsPanel, NoticeRowLimitsAndBold) {
    PanelFixture fx(40, 10);
    for (int t = 1; t <= 40; ++t) {
        core::TeamRecord& team = fx.league.Teams[static_cast<std::size_t>(t)];
        // Team t scores t goals and lets in 50 - t, so team 40 is first in both tables.
        team.ReplayGoalsFor() = static_cast<std::int16_t>(t);
        team.ReplayGoalsAgainst() = static_cast<std::int16_t>(50 - t);
        setCounter(team, 1154, 10);               // power plays
        setCounter(team, 1158, t >= 39 ? 4 : 1);  // teams 39 and 40 share the best share
        // Team 40 has faced no shot, so its save share has no divisor; the panel prints .000 for
        // it.
        team.TeamStatsB[0].TrailIntegers[1] =
            static_cast<std::int16_t>(t == 40 ? 0 : 300 + t);  // shots against
    }
    fx.build(2);
    // A scoresLength of 9 stops the panel at its one-line notice. The inputs point at the fixture,
    // so only the fields changed below are needed for the next painting.
    shell::TeamStatisticsInputs in{&fx.league, &fx.teamGrid, "Team - Offense", 9};
    shell::PanelPaint p = shell::DisplayOpeningTeams(PanelFixture::geometry(), in);
    ASSERT_EQ(p.count(), 1);
    EXPECT_EQ(p.label(1).text, "No Games Played");

    in.scoresLength = 200;
    p = shell::DisplayOpeningTeams(PanelFixture::geometry(), in);
    const auto rows = rowsUnder(p, "  Offense");
    ASSERT_EQ(rows.size(), 33u);
    ASSERT_TRUE(eachRowHolds(rows, 4));
    // The most goals per game first; the two best power plays are both bold.
    EXPECT_EQ(p.label(rows[0][1]).text, "City40  ");
    // 4 goals in 10 power plays make 40.0. Teams 40 and 39 both reach it, and the rest stand at 1
    // in 10, or 10.0.
    EXPECT_EQ(p.label(rows[0][3]).text, " 40.0");
    EXPECT_TRUE(p.label(rows[0][3]).bold);
    EXPECT_TRUE(p.label(rows[1][3]).bold);
    EXPECT_FALSE(p.label(rows[2][3]).bold);
    EXPECT_FALSE(p.label(rows[0][2]).bold);  // games are never bold

    in.choice = "Team - Defense";
    p = shell::DisplayOpeningTeams(PanelFixture::geometry(), in);
    const auto defense = rowsUnder(p, "  Defense");
    ASSERT_EQ(defense.size(), 33u);
    ASSERT_TRUE(eachRowHolds(defense, 10));
    // The fewest goals against first, bold as the lowest; a team that faced no shot shows .000.
    EXPECT_EQ(p.label(defense[0][1]).text, "City40  ");
    EXPECT_TRUE(p.label(defense[0][11]).bold);
    EXPECT_FALSE(p.label(defense[1][11]).bold);
    EXPECT_EQ(p.label(defense[0][9]).text, ".000");

    in.choice = "Team Statistics";
    p = shell::DisplayOpeningTeams(PanelFixture::geometry(), in);
    EXPECT_EQ(rowsUnder(p, "  Offense").size(), 15u);
    EXPECT_EQ(rowsUnder(p, "  Defense").size(), 15u);
    EXPECT_EQ(p.label(find(p, "  Defense")).top, 4080);
}

TEST(TeamStatisticsPanel, TeamsThatHaveNotPlayedTakeNoRowNumber) {
    // Team 2 has no result yet: the Defense order puts it first (no goals against), and both
    // tables pass it over and number the others without a gap.
    PanelFixture fx(3, 10);
    fx.league.Teams[2].ReplayWins = 0;
    // Teams 1 and 3 let in 20 goals each and team 2 none. Were the row number counted before the
    // skip, the first row shown under Defense would read 2.
    for (int t : {1, 3}) fx.league.Teams[static_cast<std::size_t>(t)].ReplayGoalsAgainst() = 20;
    fx.build(2);
    const shell::TeamStatisticsInputs in{&fx.league, &fx.teamGrid, "Team Statistics", 200};
    const shell::PanelPaint p = shell::DisplayOpeningTeams(PanelFixture::geometry(), in);
    for (const char* table : {"  Offense", "  Defense"}) {
        const auto rows = rowsUnder(p, table);
        ASSERT_EQ(rows.size(), 2u) << table;
        EXPECT_EQ(p.label(rows[0][0]).text, " 1 ") << table;
        EXPECT_EQ(p.label(rows[1][0]).text, " 2 ") << table;
        // The caption is padded with two spaces; without them the comparison could never fail.
        for (const auto& row : rows) EXPECT_NE(p.label(row[1]).text, "City2  ") << table;
    }
}

TEST(TeamStatisticsFigures, LeagueBestWeighsOnlyEligibleTeams) {
    PanelFixture fx(3, 10);
    // With the counter at 1162 at zero in each team, the share has no divisor and its value is
    // 0.0.
    for (int t = 1; t <= 3; ++t) setCounter(fx.league.Teams[static_cast<std::size_t>(t)], 1162, 0);
    const auto& columns = shell::TeamFigureColumns(shell::TeamSection::Defense);
    const shell::TeamFigureColumn& pk = columns[2];
    ASSERT_STREQ(pk.heading, "PK% ");
    // Nobody shorthanded yet: 0.0 is the best there is.
    EXPECT_TRUE(shell::LeagueBest(pk, fx.league.Teams, 0));
    EXPECT_EQ(pk.caption(shell::TeamFigureValue(pk, fx.league.Teams[1])), " 0.0");
    setCounter(fx.league.Teams[2], 1162, 10);
    // One goal in 10 times shorthanded leaves 1 - 1/10 = 0.9. After that 0.89 is no longer the
    // best, while 0.9 itself is: a tie with the leader counts.
    setCounter(fx.league.Teams[2], 1166, 1);
    EXPECT_NEAR(shell::TeamFigureValue(pk, fx.league.Teams[2]), 0.9, 1e-12);
    EXPECT_FALSE(shell::LeagueBest(pk, fx.league.Teams, 0.89));
    EXPECT_TRUE(shell::LeagueBest(pk, fx.league.Teams, 0.9));
    fx.league.Teams[2].Active = 0;  // an inactive team is not weighed
    // Only the two teams never shorthanded are left, and they do not stand in the way of 0.89.
    EXPECT_TRUE(shell::LeagueBest(pk, fx.league.Teams, 0.89));
}

TEST(BestPanel, TeamHighsWalkValuesThenFileOrder) {
    std::vector<core::GameRecord> games(4);
    games[0].VisitorScore = 5, games[0].HomeScore = 5;  // a tie: once, the visitor
    games[1].VisitorScore = 2, games[1].HomeScore = 7;
    games[2].VisitorScore = 5, games[2].HomeScore = 1;
    games[3].ShotTotal = {150, 120};  // 270 together
    games[1].ShotTotal = {200, 10};
    // The walk goes down from 39 and, at each value, through the games in file order. It finds 7
    // for the home side of game 1, 5 for game 0, 5 for game 2, 2 for the visitor of game 1 and 1
    // for the home side of game 2, which fills the limit of 5.
    const auto goals = shell::TeamHighRows(games, shell::TeamHigh::Goals, false, 39, 5);
    ASSERT_EQ(goals.size(), 5u);
    EXPECT_EQ(goals[0].value, 7);
    EXPECT_TRUE(goals[0].home);
    EXPECT_EQ(goals[1].game, 0u);
    EXPECT_FALSE(goals[1].home);
    EXPECT_EQ(goals[2].game, 2u);
    EXPECT_EQ(goals[3].value, 2);
    // With both teams added, game 3 gives 150 + 120 = 270 and game 1 gives 200 + 10 = 210. The two
    // games without shots add no row, so the list ends below its limit of 3.
    const auto shots = shell::TeamHighRows(games, shell::TeamHigh::Shots, true, 299, 3);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].value, 270);
    EXPECT_EQ(shots[1].value, 210);
    // From 4 downwards only the 2 and the 1 are found; the 7 and the two 5s lie above the start,
    // and a score of 0 makes no row.
    EXPECT_EQ(shell::TeamHighRows(games, shell::TeamHigh::Goals, false, 4, 5).size(), 2u);  // above 4 never
}

TEST(BestPanel, NoGamesOrNoTopFortyFileAndTheAwardColumn) {
    pelvane::test::TempFolder tmp;
    // Reading a folder without the file still gives a table to paint from, and must not create the
    // file.
    const season::Top40Table top40 = season::ReadTop40FileIfPresent(tmp.path());
    EXPECT_FALSE(std::filesystem::exists(platform::findInFolder(tmp.path(), "HkTop40")));

    PanelFixture fx(2, 10);
    fx.league.Rules.LeagueRules.FavouriteTeams[1] = 255;
    core::PlayerRecord& star = fx.add(1, 10, 5);
    star.PlaysLeftWing = 1;
    star.PlaysDefense = 1;
    std::vector<core::GameRecord> played(1);
    // Month 13 is painted as 1, so the game shows as 1/4.
    played[0].Month = 13;
    played[0].Day = 4;
    played[0].VisitorTeam = 1;
    played[0].HomeTeam = 2;
    played[0].VisitorScore = 3;
    played[0].BoxFile = "BOX1.BOX       ";
    reports::AwardRanking mvp{};
    // The array index is the rank. Rank 2 stays empty, so the painted ranks jump from 1 to 3
    // instead of closing up.
    mvp[1] = {50, "First1 Last1 LW D - T01", 1, 1};
    mvp[3] = {40, "First1 Last1 LW D - T01", 1, 2};
    shell::BestInputs in{&fx.league, &fx.players, &top40, &played, 5, nullptr, &mvp};

    shell::PanelPaint p = shell::DisplayOpeningBest(PanelFixture::geometry(), in);
    ASSERT_EQ(p.count(), 1);
    EXPECT_EQ(p.label(1).text, "No Games Played");

    in.scoresLength = 200;
    p = shell::DisplayOpeningBest(PanelFixture::geometry(), in);
    EXPECT_TRUE(rowsUnder(p, "High Points Game").empty());
    const auto scoring = rowsUnder(p, "High Scoring Games - One Team");
    // The home side's 0 makes no row, so the game appears once, for the visitors. The box file
    // link is trimmed of its padding.
    ASSERT_EQ(scoring.size(), 1u);
    ASSERT_TRUE(eachRowHolds(scoring, 3));
    EXPECT_EQ(p.label(scoring[0][0]).text, " 3 ");
    EXPECT_EQ(p.label(scoring[0][2]).text, "T01 vs T02 1/4");
    EXPECT_EQ(p.link(scoring[0][0]).text, "BOX1.BOX");
    EXPECT_EQ(p.label(scoring[0][0]).backColor, 0x0000FFu);
    const auto both = rowsUnder(p, "High Scoring Games - Both Teams");
    ASSERT_EQ(both.size(), 1u);
    ASSERT_TRUE(eachRowHolds(both, 2));
    EXPECT_EQ(p.label(both[0][1]).text, " City1 @ City2");
    // A row for two teams takes no favourite's colours, although City1 is a favourite.
    EXPECT_EQ(p.label(both[0][0]).backColor, platform::colours::White);

    EXPECT_EQ(p.label(find(p, "All-Stars")).top, 237);
    EXPECT_EQ(p.label(find(p, "All-Stars")).left, 6435);
    const auto race = rowsUnder(p, "League MVP");
    ASSERT_EQ(race.size(), 2u);
    ASSERT_TRUE(eachRowHolds(race, 2));
    EXPECT_EQ(p.label(race[0][0]).text, "1 ");
    EXPECT_EQ(p.label(race[0][1]).text, " First1 Last1 LW D T01");
    EXPECT_EQ(p.label(race[1][0]).text, "3 ");
    // The team at the end comes from the entry's team code and not from its text: the text says
    // T01, code 2 turns it into T02, and the dash goes.
    EXPECT_EQ(p.label(race[1][1]).text, " First1 Last1 LW D T02");
    EXPECT_EQ(p.label(race[0][1]).backColor, 0x0000FFu);
    EXPECT_EQ(p.label(race[1][1]).backColor, platform::colours::White);
    EXPECT_EQ(p.link(race[1][0]).id, 1);
}

TEST(BestPanel, PlayerHighsShowFiveRowsInRankOrderEachLinkedToItsGame) {
    // List 1 holds seven ranks with a gap at rank 2, list 2 all forty, list 3 two, lists 4 and 5
    // none and list 6 only its last rank; teams 2 and 3 share an abbreviation and only the higher one is a
    // favourite.
    PanelFixture fx(3, 10);
    fx.league.Teams[3].Abbreviation = "T2 ";
    fx.league.Teams[2].Abbreviation = "T2 ";
    fx.league.Rules.LeagueRules.FavouriteTeams[3] = 255;
    season::Top40Table top40{};
    // Pads name, game and box file with spaces to widths of 15, 20 and 20, cutting anything
    // longer, so the panel has padding to trim. The box number is 100 * list + rank: list 6, rank
    // 40 becomes BOX640.BOX.
    const auto put = [&](int rank, int list, float value, const std::string& name, const std::string& game) {
        season::Top40Entry& e = top40.at(rank, list);
        e.Value = value;
        e.Name = (name + std::string(15, ' ')).substr(0, 15);
        e.Game = (game + std::string(20, ' ')).substr(0, 20);
        e.BoxFile = ("BOX" + std::to_string(100 * list + rank) + ".BOX" + std::string(20, ' ')).substr(0, 20);
    };
    put(1, 1, 6, pelvane::test::markup::kLast2, "T2  vs T01  2/ 5");
    // A value of 0 is a gap. It is stepped over and not taken as the end: rank 3 fills the second
    // row.
    put(2, 1, 0, "Nobody", "T01 vs T2   2/ 6");
    // Rank 3 gets 9 - 3 = 6 and rank 7 gets 2. Five rows are shown, with 6, 6, 5, 4 and 3, so rank
    // 7 falls off the end.
    for (int rank = 3; rank <= 7; ++rank)
        put(rank, 1, static_cast<float>(9 - rank), "P" + std::to_string(rank),
            "T01 vs T2  11/" + std::to_string(rank));
    for (int rank = 1; rank <= 40; ++rank)
        put(rank, 2, static_cast<float>(50 - rank), "G" + std::to_string(rank), "T01 vs T2   3/ 1");
    put(1, 3, 4, "A1", "T99 vs T01  1/ 9");
    put(2, 3, 3, "A2", "T01 vs T99  1/ 9");
    put(40, 6, 1, "S40", "T01 vs T2   4/ 2");  // the walk reaches the last rank

    std::vector<core::GameRecord> played(1);
    played[0].VisitorTeam = 1;
    played[0].HomeTeam = 2;
    reports::AwardRanking mvp{};
    shell::BestInputs in{&fx.league, &fx.players, &top40, &played, 200, nullptr, &mvp};
    const shell::PanelPaint p = shell::DisplayOpeningBest(PanelFixture::geometry(), in);

    struct Row {
        const char *value, *name, *game, *box;
    };
    // An ASSERT inside a lambda leaves only the lambda, so the other headings are still checked
    // after one fails. For the same reason the rows have to be asserted again further down before
    // they are indexed.
    const auto expectRows = [&](const std::string& heading, const std::vector<Row>& want) {
        SCOPED_TRACE(heading);
        const auto rows = rowsUnder(p, heading);
        ASSERT_EQ(rows.size(), want.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            ASSERT_EQ(rows[r].size(), 3u) << "row " << r;
            EXPECT_EQ(p.label(rows[r][0]).text, want[r].value) << "row " << r;
            EXPECT_EQ(p.label(rows[r][1]).text, want[r].name) << "row " << r;
            EXPECT_EQ(p.label(rows[r][2]).text, want[r].game) << "row " << r;
            for (int cell : rows[r]) {
                EXPECT_EQ(p.link(cell).kind, shell::LinkKind::BoxScore) << "row " << r;
                EXPECT_EQ(p.link(cell).text, want[r].box) << "row " << r;
            }
        }
    };
    // Kept in a named string because the Row below stores only the pointer from c_str().
    const std::string first = " " + pelvane::test::markup::kLast2 + " ";
    expectRows("High Points Game", {{" 6 ", first.c_str(), "T2  vs T01  2/ 5 ", "BOX101.BOX"},
                                    {" 6 ", " P3 ", "T01 vs T2  11/3 ", "BOX103.BOX"},
                                    {" 5 ", " P4 ", "T01 vs T2  11/4 ", "BOX104.BOX"},
                                    {" 4 ", " P5 ", "T01 vs T2  11/5 ", "BOX105.BOX"},
                                    {" 3 ", " P6 ", "T01 vs T2  11/6 ", "BOX106.BOX"}});
    expectRows("High Goals Games", {{" 49 ", " G1 ", "T01 vs T2   3/ 1 ", "BOX201.BOX"},
                                    {" 48 ", " G2 ", "T01 vs T2   3/ 1 ", "BOX202.BOX"},
                                    {" 47 ", " G3 ", "T01 vs T2   3/ 1 ", "BOX203.BOX"},
                                    {" 46 ", " G4 ", "T01 vs T2   3/ 1 ", "BOX204.BOX"},
                                    {" 45 ", " G5 ", "T01 vs T2   3/ 1 ", "BOX205.BOX"}});
    expectRows("High Assist Games", {{" 4 ", " A1 ", "T99 vs T01  1/ 9 ", "BOX301.BOX"},
                                     {" 3 ", " A2 ", "T01 vs T99  1/ 9 ", "BOX302.BOX"}});
    expectRows("High Great Save Games", {{" 1 ", " S40 ", "T01 vs T2   4/ 2 ", "BOX640.BOX"}});
    for (const char* empty : {"High PIM Games", "High Save Games"})
        EXPECT_TRUE(rowsUnder(p, empty).empty()) << empty;

    // The two-letter abbreviation matches trimmed, and the higher of the two teams holding it
    // gives the colours; a row of no team keeps the plain ones.
    const auto points = rowsUnder(p, "High Points Game");
    ASSERT_EQ(points.size(), 5u);
    ASSERT_TRUE(eachRowHolds(points, 3));
    for (int cell : points[0]) {
        EXPECT_EQ(p.label(cell).backColor, 0x0000FFu);
        EXPECT_EQ(p.label(cell).foreColor, 0x00FF00u);
    }
    EXPECT_EQ(p.label(points[1][0]).backColor, platform::colours::White);
    const auto assists = rowsUnder(p, "High Assist Games");
    ASSERT_FALSE(assists.empty());
    ASSERT_FALSE(assists[0].empty());
    EXPECT_EQ(p.label(assists[0][0]).backColor, platform::colours::White);
    fx.league.Rules.LeagueRules.FavouriteTeams[3] = 0;
    fx.league.Rules.LeagueRules.FavouriteTeams[2] = 255;
    // The inputs point at the fixture, so this painting sees the changed favourites. Team 3 is
    // still the one found for T2 and is no favourite now, so the row stays plain although team 2
    // is one.
    const shell::PanelPaint lower = shell::DisplayOpeningBest(PanelFixture::geometry(), in);
    const auto lowerPoints = rowsUnder(lower, "High Points Game");
    ASSERT_FALSE(lowerPoints.empty());
    ASSERT_FALSE(lowerPoints[0].empty());
    EXPECT_EQ(lower.label(lowerPoints[0][0]).backColor, platform::colours::White);

    // Places: rows one under another, cells side by side; a heading 1.4 label heights below the
    // list above, the right column at 0.367 of the news width, empty lists stacked by headings.
    const int h1 = find(p, "High Points Game");
    EXPECT_EQ(p.label(h1).left, 198);
    EXPECT_EQ(p.label(h1).top, 237);
    // Rows step by 240 - 7 = 233, one label height less a small overlap. The cells step sideways
    // in the same way, by the widths 270 and 1350, each less 7.
    EXPECT_EQ(p.label(points[0][0]).top, 237 + 240 - 7);
    EXPECT_EQ(p.label(points[4][0]).top, 237 + 5 * (240 - 7));
    EXPECT_EQ(p.label(points[0][0]).left, 198);
    EXPECT_EQ(p.label(points[0][1]).left, 198 + 270 - 7);
    EXPECT_EQ(p.label(points[0][2]).left, 198 + 270 - 7 + 1350 - 7);
    EXPECT_EQ(p.label(points[0][2]).width, 1485);
    // The fifth row starts at 237 + 5 * 233 = 1402; adding 1.4 * 240 = 336 gives 1738.
    EXPECT_EQ(p.label(find(p, "High Goals Games")).top, 237 + 5 * 233 + 336);
    const int pim = find(p, "High PIM Games");
    EXPECT_EQ(p.label(pim).left, 3303);
    EXPECT_EQ(p.label(pim).top, 237);
    EXPECT_EQ(p.label(find(p, "High Save Games")).top, 237 + 336);
    EXPECT_EQ(p.label(find(p, "High Great Save Games")).top, 237 + 2 * 336);
}

TEST(BestPanel, EachAllStarTeamTakesItsOwnPairOfDefencemenAndTheMvpListSkipsShortNames) {
    PanelFixture fx(2, 10);
    fx.add(1, 10, 5);
    reports::AllStarTables stars{};
    // The defence group is ranked as one list, and team t takes ranks 2t - 1 and 2t: the third
    // team gets D5 and D6. The other groups give team t their rank t.
    for (int rank = 1; rank <= 6; ++rank)
        stars.Groups[4][static_cast<std::size_t>(rank)] = {10 - rank, "D" + std::to_string(rank), rank, 1};
    for (int group : {1, 2, 3, 6})
        for (int rank = 1; rank <= 3; ++rank)
            stars.Groups[static_cast<std::size_t>(group)][static_cast<std::size_t>(rank)] = {
                5, "P" + std::to_string(group) + std::to_string(rank), 10 * group + rank, 2};
    reports::AwardRanking mvp{};
    mvp[1] = {50, "Abcde", 1, 1};   // five characters: no candidate
    mvp[2] = {40, "Abcdef", 1, 1};  // six
    std::vector<core::GameRecord> played(1);
    const season::Top40Table top40{};
    const shell::BestInputs in{&fx.league, &fx.players, &top40, &played, 200, &stars, &mvp};
    const shell::PanelPaint p = shell::DisplayOpeningBest(PanelFixture::geometry(), in);
    const char* const teams[] = {"First Team", "Second Team", "Third Team"};
    for (int t = 1; t <= 3; ++t) {
        SCOPED_TRACE(teams[t - 1]);
        const auto rows = rowsUnder(p, teams[t - 1]);
        ASSERT_EQ(rows.size(), 6u);
        ASSERT_TRUE(eachRowHolds(rows, 2));
        EXPECT_EQ(p.label(rows[0][1]).text, " P1" + std::to_string(t));
        EXPECT_EQ(p.label(rows[3][0]).text, "LD ");
        EXPECT_EQ(p.label(rows[3][1]).text, " D" + std::to_string(2 * t - 1));
        EXPECT_EQ(p.label(rows[4][0]).text, "RD ");
        EXPECT_EQ(p.label(rows[4][1]).text, " D" + std::to_string(2 * t));
        EXPECT_EQ(p.link(rows[4][1]).id, 2 * t);
        EXPECT_EQ(p.label(rows[5][1]).text, " P6" + std::to_string(t));
    }
    const auto race = rowsUnder(p, "League MVP");
    // The short name is passed over but keeps its rank, so the one row shown reads 2.
    ASSERT_EQ(race.size(), 1u);
    EXPECT_EQ(p.label(race[0][0]).text, "2 ");
}

TEST(SnapshotPanel, TradedAndFavouriteLines) {
    PanelFixture fx(2, 10);
    fx.league.Rules.LeagueRules.FavouriteTeams[1] = 255;
    fx.league.Rules.LeagueRules.FavouriteTeams[2] = 255;
    fx.add(1, 5, 9);                                // a favourite team's scorer
    fx.add(777, 5, 8).stats(2).PenaltyMinutes = 4;  // a traded player's totals
    // Labels are held by player id; the second player's line shows T-C where a team would stand.
    fx.players.MergedLabels[2] = "T-C";
    fx.add(2, 5, 7);
    fx.players.HasMergedRecord[3] = 1;  // folded into the totals: never listed
    fx.build(2);
    shell::SnapshotPanelInputs in{fx.inputs(2), &fx.teamGrid, 300, nullptr};
    const shell::PanelPaint p = shell::DisplayOpeningSnapshot(PanelFixture::geometry(), in);
    const auto scoring = rowsUnder(p, "          Scoring Leaders");
    ASSERT_EQ(scoring.size(), 2u);
    ASSERT_EQ(scoring[0].size(), 7u);
    for (int cell : scoring[0]) {
        EXPECT_EQ(p.label(cell).backColor, 0x0000FFu);
        EXPECT_EQ(p.link(cell).id, 1);
    }
    EXPECT_EQ(p.label(scoring[1][2]).text, " T-C");
    // Code 777 is neither of the two teams, so the line stays white although both teams are
    // favourites.
    for (int cell : scoring[1]) EXPECT_EQ(p.label(cell).backColor, platform::colours::White);
}

// A row's team is read from the game text's first three characters and only among active
// teams: an inactive favourite holding the abbreviation, or one matching two characters, gives
// the row no colours.
TEST(BestPanel, ARowsTeamIsAnActiveTeamMatchingThreeCharacters) {
    struct Case {
        const char* what;
        const char* abbreviation;
        int active;
        bool coloured;
    };
    // Only the abbreviation and the active flag vary; team 3 is a favourite in each case. T2Y
    // shares its first two characters with the game text's T2X and still does not match.
    const Case cases[] = {{"an active favourite", "T2X", 1, true},
                          {"an inactive favourite", "T2X", 0, false},
                          {"two characters alike", "T2Y", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PanelFixture fx(3, 10);
        fx.league.Teams[3].Abbreviation = c.abbreviation;
        fx.league.Teams[3].Active = static_cast<std::uint8_t>(c.active);
        fx.league.Rules.LeagueRules.FavouriteTeams[3] = 255;
        season::Top40Table top40{};
        season::Top40Entry& e = top40.at(1, 1);
        e.Value = 5;
        // The space after \xEB also ends the escape, which would otherwise take in any hex digits
        // that followed. The single byte has to reach the label unchanged.
        e.Name = std::string("Zo\xEB O'Brien") + std::string(4, ' ');
        e.Game = "T2X vs T01  2/ 5    ";
        e.BoxFile = "BOX1.BOX            ";
        std::vector<core::GameRecord> played(1);
        played[0].VisitorTeam = 1;
        played[0].HomeTeam = 2;
        reports::AwardRanking mvp{};
        shell::BestInputs in{&fx.league, &fx.players, &top40, &played, 200, nullptr, &mvp};
        const shell::PanelPaint p = shell::DisplayOpeningBest(PanelFixture::geometry(), in);
        const auto rows = rowsUnder(p, "High Points Game");
        ASSERT_EQ(rows.size(), 1u);
        ASSERT_TRUE(eachRowHolds(rows, 3));
        EXPECT_EQ(p.label(rows[0][1]).text, " Zo\xEB O'Brien ");
        for (int cell : rows[0])
            EXPECT_EQ(p.label(cell).backColor != platform::colours::White, c.coloured) << cell;
    }
}
