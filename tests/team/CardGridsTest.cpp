// The player card's grids: the cells of each statistics kind, the career row, the ratings and
// possession figures, and what a league that hides real statistics leaves of them.
#include <gtest/gtest.h>

#include <tuple>

#include "RosterTestTeam.h"
#include "core/records/HistoryFiles.h"
#include "support/GoldenFile.h"
#include "support/MarkupNames.h"
#include "support/TempFolder.h"
#include "team/card/CardGrids.h"

namespace {

using pelvane::test::RosterTestTeam;

// Fills the player card's grids from a record built in code and checks cells, column widths and
// the formulas behind them. A test sets figures in p, rules in the league and the situation in the
// context, then calls fill(), which lays the grids out and writes their cells; a change shows only
// after another fill(). Statistics are kept by kind, 1 for real, 2 for replayed and 3 for the
// current game, and these match rows 1 to 3 of the main grid, with the career in row 4. Filling
// can also write to p, so later steps of a test may see corrected values.
struct CardFixture : ::testing::Test {
    RosterTestTeam t;
    core::PlayerRecord& p = t.add(3, "Lamb");
    team::CardGrids g;
    team::CardContext in{t.ctx->league, 1, false, false, 0, {}};

    void fill() {
        team::SetGrids(g, 12000, 14220);
        team::FillCardGrids(g, p, in);
    }
};

TEST(CardFormulas, TextsOfTheComputedCells) {
    struct Case {
        std::string got, want;
    };
    // Production is ice time per point, cut to whole seconds: 61000 / 50 = 1220 s is 20:20, and
    // 61000 / 49 = 1244.9 s is 20:44. No points or no ice time gives n/a. The goals-against
    // average is per 3600 s, 5 * 3600 / 7200 = 2.50; with no seconds the third argument divides
    // instead, 5 / 2, and with that zero too the text is 0.00. Whole minutes round at the half, so
    // 29 s is 0 and 30 s is 1.
    const Case cases[] = {
        {team::ShotPercentText(7, 50), "14.0"},
        {team::ShotPercentText(3, 0), "0"},
        {team::ProdText(50, 61000), "20:20"},
        {team::ProdText(49, 61000), "20:44"},
        {team::ProdText(15, 9135), "10:09"},
        {team::ProdText(15, 847 * 15), "14:07"},
        {team::ProdText(0, 5000), "      n/a"},
        {team::ProdText(4, 0), "      n/a"},
        {team::GoalsAgainstAverageText(5, 7200, 2), "2.50"},
        {team::GoalsAgainstAverageText(5, 0, 2), "2.50"},
        {team::GoalsAgainstAverageText(0, 0, 0), "0.00"},
        {std::to_string(team::WholeMinutes(3725)), "62"},
        {std::to_string(team::WholeMinutes(29)), "0"},
        {std::to_string(team::WholeMinutes(30)), "1"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(CardFormulas, DefensiveSplitLeansToTheStrongerSide) {
    core::PlayerRecord p;
    // The rating is stored in tenths: 60 is the 6.0 around which both sides of the split move.
    p.DefenseRating = 60;
    p.ShotBlockingRating = 4, p.TakeawayRating = 8, p.HittingRating = 4, p.SkatingRating = 4,
    p.PenaltyKillLevel = 2;
    // The forecheck side gains 0.11 over 6.0 while the zone side loses 0.275, which is 2.5 times
    // as much.
    team::DefensiveSplit s = team::DefensiveSplitOf(p);
    EXPECT_NEAR(s.Forecheck, 6.11, 1e-9);  // zone 5.45, forecheck 6.0
    EXPECT_NEAR(s.DefZone, 5.725, 1e-9);
    // A shot blocker leans the other way.
    p.ShotBlockingRating = 9, p.TakeawayRating = 2;
    s = team::DefensiveSplitOf(p);
    EXPECT_GT(s.DefZone, 6.0);
    EXPECT_LT(s.Forecheck, 6.0);
    // The same ratio holds with the sides exchanged: the weaker side always drops 2.5 times what
    // the stronger one gains.
    EXPECT_NEAR(6.0 - s.Forecheck, 2.5 * (s.DefZone - 6.0), 1e-9);
    // The skill ratings are still set here, so the zeros come from the missing defense rating
    // alone and no lean is added to it.
    p.DefenseRating = 0;
    s = team::DefensiveSplitOf(p);
    EXPECT_EQ(s.DefZone, 0.0);
    EXPECT_EQ(s.Forecheck, 0.0);
}

TEST_F(CardFixture, RealAndReplayRowsOfTheMainGrid) {
    core::StatBlockRecord& real = p.stats(1);
    real.GamesPlayed = 3, real.Goals = 7, real.Assists = 2, real.ShotsOnGoal = 50, real.IceSeconds = 3725;
    real.FaceoffsWon = 30, real.FaceoffsLost = 10;
    p.RealFights = 2;
    fill();
    const platform::Grid& s = g.Statsgrid;
    EXPECT_EQ(s.text(1, 0), " Real");
    EXPECT_EQ(s.text(0, 8), "    S%");
    // Worked from the figures above: points 7 + 2 = 9, shooting 7 / 50 = 14.0, ice time 3725 s =
    // 62 minutes, per game 3725 / 3 / 60 = 20.7, faceoffs 30 / (30 + 10) = 75.0.
    const std::vector<std::pair<int, std::string>> realCells = {
        {1, "3"}, {2, "7"}, {4, "9"}, {8, "14.0"}, {11, "62"}, {12, "20.7"}, {13, "75.0"}, {18, "2"}};
    for (const auto& [col, want] : realCells) EXPECT_EQ(s.text(1, col), want) << "column " << col;
    // No replayed games: the whole replay row is empty in every skater grid.
    for (const platform::Grid* grid : {&g.Statsgrid, &g.StatsGrid2, &g.STeamsGrid})
        for (int col = 1; col < grid->cols(); ++col) EXPECT_EQ(grid->text(2, col), "") << col;
    // With no career gathered the row keeps its label without a season count, and its cells stay
    // blank.
    EXPECT_EQ(s.text(4, 0), " Career");
    EXPECT_EQ(s.text(4, 1), "");
}

TEST_F(CardFixture, LeagueGameInProgressCountsTheLiveGame) {
    p.stats(2).GamesPlayed = 10;
    in.GameInProgress = true;
    in.LeagueGame = true;
    in.GameIceSeconds = 845;
    fill();
    // The live game is counted on top of the stored ones, 10 + 1, and has a row of its own with
    // 845 s shown as 14 minutes.
    EXPECT_EQ(g.Statsgrid.text(2, 1), "11");
    EXPECT_EQ(g.Statsgrid.text(3, 1), "1");
    EXPECT_EQ(g.Statsgrid.text(3, 11), "14");
    // Filling copies the context's ice time into the record's current-game block, so this value in
    // p comes from fill(), not from the test.
    EXPECT_EQ(p.stats(3).IceSeconds, 845);
    // An exhibition leaves the replayed games alone; a player not yet on the ice has no game row.
    in.LeagueGame = false;
    fill();
    // Reading 10 again also shows that the earlier 11 was made for the cell only and never stored
    // in the record.
    EXPECT_EQ(g.Statsgrid.text(2, 1), "10");
    // Zero ice time is the sign that he has not played yet, and it blanks the game row even though
    // a game is in progress.
    in.GameIceSeconds = 0;
    fill();
    EXPECT_EQ(g.Statsgrid.text(3, 1), "");
    EXPECT_EQ(g.StatsGrid2.text(3, 1), "");
}

TEST_F(CardFixture, SecondGridAndSpecialTeamsOfTheReplayRow) {
    core::StatBlockRecord& b = p.stats(2);
    b.GamesPlayed = 40, b.Goals = 30, b.Assists = 20, b.IceSeconds = 61000, b.PowerPlayGoals = 6;
    b.PowerPlaySeconds = 5999, b.PenaltyShotGoals = 1, b.PenaltyShotAttempts = 4;
    // Element 0 belongs to the replayed games; the special teams cell of row 2 takes its shots
    // from here.
    p.PowerPlayShots[0] = 39;
    p.ScoringChances = 0;
    fill();
    // 61000 s over 30 + 20 points is 1220 s per point; the penalty shots beside it give 1 / 4 =
    // 25.0.
    EXPECT_EQ(g.StatsGrid2.text(2, 15), "20:20");
    EXPECT_EQ(g.StatsGrid2.text(2, 12), "25.0");
    // Zero scoring chances leave both the count and the percentage blank instead of showing 0.
    EXPECT_EQ(g.StatsGrid2.text(2, 13), "");
    EXPECT_EQ(g.StatsGrid2.text(2, 14), "");
    // 5999 s round up to 100 minutes, and 6 goals on 39 shots make 15.4%.
    EXPECT_EQ(g.STeamsGrid.text(2, 1), "100");
    EXPECT_EQ(g.STeamsGrid.text(2, 2), "6  15.4%");
    p.ScoringChances = 60;
    p.PowerPlayShots[0] = 5;  // fewer shots than goals: the bare goals
    fill();
    EXPECT_EQ(g.StatsGrid2.text(2, 13), "60");
    // 30 goals on 60 chances.
    EXPECT_EQ(g.StatsGrid2.text(2, 14), "50.0");
    EXPECT_EQ(g.STeamsGrid.text(2, 2), "6");
}

TEST_F(CardFixture, PossessionMetricsOfAClubPlayer) {
    p.stats(2).GamesPlayed = 5;
    // The first four counts are goals for, goals against, shots for and shots against while he is
    // on the ice.
    p.EvenOnIceCounts = {10, 8, 100, 120, 0, 0, 0, 0};
    core::TeamRecord& team = t.ctx->league.Teams[1];
    team.TeamStatsA[0].TrailIntegers[1] = 100;  // team shots
    team.TeamStatsB[0].TrailIntegers[1] = 100;
    fill();
    // The reference follows the grid, so the checks after later fills read the new cells through
    // it.
    const platform::Grid& m = g.OnIceMetricsGrid;
    EXPECT_EQ(m.text(0, 1), "10");
    // Shooting is 10 / 100 = 10.0 and saving 1 - 8 / 120 = 93.3; the row after them is their sum,
    // 103.3.
    EXPECT_EQ(m.text(2, 1), "10.0");
    EXPECT_EQ(m.text(3, 1), "93.3");
    EXPECT_EQ(m.text(4, 1), "103.3");
    // His share of the shots is 100 / 220 = 45.5. The team's 100 for and 100 against make 50.0, so
    // he stands at -4.5 against it.
    EXPECT_EQ(m.text(5, 1), "45.5");
    EXPECT_EQ(m.text(6, 1), "-4.5");
    // A free agent's card has no team to compare with; a goalie gets labels only.
    in.CurrentTeam = 999;
    fill();
    EXPECT_EQ(m.text(4, 1), "103.3");
    EXPECT_EQ(m.text(5, 1), "");
    p.PlaysGoal = 1;
    fill();
    EXPECT_EQ(m.text(0, 0), "Goals For");
    EXPECT_EQ(m.text(0, 1), "");
}

TEST_F(CardFixture, RatingsRows) {
    p.OffenseRating = 101, p.DefenseRating = 60, p.GoalieRating = 0, p.PenaltyKillLevel = 2;
    p.ShotBlockingRating = 4, p.TakeawayRating = 8, p.HittingRating = 4, p.SkatingRating = 4;
    p.DurabilityRating = 7;
    fill();
    const platform::Grid& r = g.RatingsGrid;
    // Ratings are shown in tenths, but 101 lies above the scale and becomes 10+ rather than 10.1.
    EXPECT_EQ(r.text(0, 1), "10+");
    EXPECT_EQ(r.text(8, 1), "6.0");
    EXPECT_EQ(r.text(9, 0), "    Def-Zone");
    // These inputs repeat the ones in DefensiveSplitLeansToTheStrongerSide: 5.725 and 6.11, cut
    // here to one decimal.
    EXPECT_EQ(r.text(9, 1), "5.7");
    EXPECT_EQ(r.text(10, 1), "6.1");
    // Penalty kill level 2 shows as two stars; level 4, set further down, shows nothing.
    EXPECT_EQ(r.text(14, 1), "    **");
    EXPECT_EQ(r.text(16, 1), "");
    EXPECT_EQ(r.text(19, 1), "7");
    t.ctx->league.Rules.LeagueRules.UniversalDurability = 3;
    p.PenaltyKillLevel = 4;
    fill();
    // A universal durability from the rules is shown first, with the player's own rating in
    // brackets.
    EXPECT_EQ(r.text(19, 1), "3(7)");
    EXPECT_EQ(r.text(14, 1), "");
}

TEST_F(CardFixture, HiddenRealStatisticsBlankTheRealRowsAndRatingValues) {
    p.stats(1).GamesPlayed = 10, p.stats(1).Goals = 4;
    p.stats(2).GamesPlayed = 6, p.stats(2).Goals = 2;
    // Saves give the goalie grid's real row a figure to hide as well.
    p.PlaysGoal = 1, p.stats(1).Saves = 100;
    p.OffenseRating = 70;
    t.ctx->league.Rules.LeagueRules.HideRealStats = 1;
    fill();
    for (const platform::Grid* grid :
         {&g.Statsgrid, &g.StatsGrid2, &g.STeamsGrid, &g.PenaltiesGrid, &g.GoalieGrid})
        for (int col = 1; col < grid->cols(); ++col) EXPECT_EQ(grid->text(1, col), "") << col;
    // All 20 values go, including those of ratings that are set, while the labels in column 0
    // stay.
    for (int row = 0; row < 20; ++row) EXPECT_EQ(g.RatingsGrid.text(row, 1), "") << row;
    EXPECT_EQ(g.RatingsGrid.text(0, 0), "Offense");
    // The rule touches real figures only: the replayed goals are still there.
    EXPECT_EQ(g.Statsgrid.text(2, 2), "2");
}

TEST_F(CardFixture, GoalieAndPenaltyRows) {
    p.PlaysGoal = 1;
    core::StatBlockRecord& b = p.stats(2);
    b.GamesPlayed = 2, b.GoalsAgainst = 5, b.IceSeconds = 7200, b.Saves = 55;
    p.stats(1).GamesPlayed = 50, p.stats(1).Ties = 4;
    p.RealMisconducts = 3;  // copied only with fights, minors or majors
    p.GamesWithoutMisconduct = 12;
    fill();
    // 5 * 3600 / 7200 = 2.50, and 55 saves on 55 + 5 shots make .917, written without the leading
    // zero.
    EXPECT_EQ(g.GoalieGrid.text(2, 4), "2.50");
    EXPECT_EQ(g.GoalieGrid.text(2, 6), ".917");
    // Column 12 of the real row reads 0 while the overtime-loss point is off, and takes the 4 real
    // ties once the rule is on.
    EXPECT_EQ(g.GoalieGrid.text(1, 12), "0");
    EXPECT_EQ(g.PenaltiesGrid.text(1, 3), "0");
    // Width 0 keeps the column in the grid but out of sight, so the numbers of the columns after
    // it do not shift.
    EXPECT_EQ(g.PenaltiesGrid.colWidth(5), 0);
    EXPECT_EQ(g.PenaltiesGrid.text(3, 1), "");
    EXPECT_EQ(g.OtherGrid.text(1, 7), "2");
    // A run of games cannot be longer than the games played, so 12 is cut to 2, in the record as
    // well as in the cell.
    EXPECT_EQ(p.GamesWithoutMisconduct, 2);
    t.ctx->league.Rules.LeagueRules.OvertimeLossPoint = 1;
    // One minor is enough to let the 3 real misconducts through.
    p.RealMinors = 1;
    in.GameInProgress = true;
    fill();
    EXPECT_EQ(g.GoalieGrid.text(1, 12), "4");
    EXPECT_EQ(g.PenaltiesGrid.text(1, 3), "3");
    EXPECT_EQ(g.PenaltiesGrid.text(3, 6), "0");

    // An empty-net count above 30 is left over from an old layout: shown and kept as 0.
    const std::size_t replay = core::PlayerRecord::pairIndex(2);
    // The two cases sit on either side of the limit. The third value checks the record itself,
    // because fill() replaces a rejected count there too.
    for (const auto& [stored, shown, kept] : {std::tuple{30, "30", 30}, std::tuple{31, "0", 0}}) {
        p.EmptyNetGoalsAgainst[replay] = static_cast<std::uint8_t>(stored);
        fill();
        EXPECT_EQ(g.GoalieGrid.text(2, 7), shown) << stored;
        EXPECT_EQ(p.EmptyNetGoalsAgainst[replay], kept) << stored;
    }
}

TEST_F(CardFixture, ShotGridRowsAndWidths) {
    p.stats(2).GamesPlayed = 1;
    // zoneIndex turns a kind and a shot type into one array position; here the replayed games and
    // type 1.
    p.GoalsByZone[core::PlayerRecord::zoneIndex(2, 1)] = 3;
    p.ShotsByZone[core::PlayerRecord::zoneIndex(2, 1)] = 20;
    fill();
    // 3 goals on 20 shots are 15.0 percent. Row 1 of this grid is the replayed games, not the real
    // ones, and row 2 is the current game, blank here.
    EXPECT_EQ(g.ShotGrid.text(1, 1), "3-20    15.0  ");
    EXPECT_EQ(g.ShotGrid.text(2, 1), "");
    EXPECT_EQ(g.ShotGrid.colWidth(0), g.Statsgrid.colWidth(0));
    // Laying out twice gives the same widths; a wider tab keeps the proportions.
    const int gp = g.Statsgrid.colWidth(1), fights = g.Statsgrid.colWidth(18);
    // Widths have to be worked out from the arguments and not from the present columns, or a
    // second layout would drift.
    team::SetGrids(g, 12000, 14220);
    EXPECT_EQ(g.Statsgrid.colWidth(1), gp);
    EXPECT_EQ(g.Statsgrid.colWidth(3), gp);
    EXPECT_EQ(g.Statsgrid.colWidth(11), fights);
    team::SetGrids(g, 24000, 28440);
    // One unit of play allows for rounding when the width doubles.
    EXPECT_NEAR(g.Statsgrid.colWidth(1), 2 * gp, 1);
}

TEST_F(CardFixture, CareerRowFromTheEncyclopedia) {
    pelvane::test::TempFolder dir;
    // Base year less age identifies the birth year, 2020 - 25 = 1995, which tells seasons of the
    // same name apart.
    p.FirstName = "Al", p.LastName = "Lamb", p.BaseYear = 2020, p.Age = 25;
    p.stats(2).GamesPlayed = 10, p.stats(2).Goals = 5;
    auto season = [&](int year, int age, int games, const std::string& first) {
        // Copying p means that names and statistics must be set before this is called; the copies
        // then differ from him only in what the arguments change.
        core::PlayerRecord s = p;
        s.FirstName = first, s.BaseYear = static_cast<std::int16_t>(year),
        s.Age = static_cast<std::uint8_t>(age);
        s.stats(2).GamesPlayed = static_cast<std::uint8_t>(games);
        return s;
    };
    const std::vector<core::PlayerRecord> seasons = {
        season(2018, 23, 80, "Al"),   // counts
        season(2019, 24, 70, "Al"),   // counts
        season(2020, 25, 60, "Al"),   // the shown season itself
        season(2021, 26, 50, "Al"),   // later: only with all seasons
        season(2017, 26, 40, "Al"),   // born four years earlier
        season(2016, 21, 0, "Al"),    // no replayed games
        season(2015, 20, 30, "Bo")};  // another player
    const auto file = dir.path() / "players";
    core::appendPlayerSeasons(file, seasons);
    const core::CareerIndex index = core::LoadCareerIndex(file);
    team::CardCareer all = team::GatherCareerTotals(p, index, false);
    EXPECT_EQ(all.Seasons, 4);
    // The shown season counts with the card's own 10 games, not with the 60 in the file, giving
    // 210 in all.
    EXPECT_EQ(all.Sums.GP, 10 + 80 + 70 + 50);
    // With true, seasons after the shown one are left out: 2021 goes, and 10 + 80 + 70 = 160 games
    // over 3 seasons remain.
    in.career = team::GatherCareerTotals(p, index, true);
    EXPECT_EQ(in.career.Seasons, 3);
    fill();
    EXPECT_EQ(g.Statsgrid.text(4, 0), " Career");  // the rule is off
    EXPECT_EQ(g.Statsgrid.text(4, 1), "");
    t.ctx->league.Rules.LeagueRules.DisplayCareerStats = 1;
    fill();
    EXPECT_EQ(g.Statsgrid.text(4, 0), " Career(3)");
    EXPECT_EQ(g.Statsgrid.text(4, 1), "160");
    // An empty index gives no seasons, not even the one on the card.
    EXPECT_EQ(team::GatherCareerTotals(p, core::CareerIndex{}, false).Seasons, 0);
}

// Every cell and width of every grid for a player whose statistics all differ, so that a
// swapped column, a wrong header, a width or a formula shows in the stored text.
namespace cardgrids_golden {

// Each kind starts ten higher than the one before, so a cell taken from the wrong row shows. Kind
// 3 gives at most 65 in the byte-sized fields, well inside their range, and plus/minus is negative
// to bring out the sign.
void fillBlock(core::StatBlockRecord& b, int kind) {
    const int k = 10 * kind;
    b.GamesPlayed = static_cast<std::uint8_t>(k + 1), b.Goals = static_cast<std::uint8_t>(k + 2);
    b.Assists = static_cast<std::int16_t>(k + 3), b.PlusMinus = static_cast<std::int16_t>(-k - 4);
    b.PenaltyMinutes = static_cast<std::int16_t>(k + 5), b.IceSeconds = 1000 * k + 6;
    b.PowerPlaySeconds = 100 * k + 7, b.ShortHandedSeconds = 90 * k + 8;
    b.ShotsOnGoal = static_cast<std::int16_t>(k + 9), b.PowerPlayGoals = static_cast<std::uint8_t>(k + 11);
    b.PowerPlayAssists = static_cast<std::uint8_t>(k + 12),
    b.ShortHandedGoals = static_cast<std::uint8_t>(k + 13);
    b.ShortHandedAssists = static_cast<std::uint8_t>(k + 14),
    b.FaceoffsWon = static_cast<std::int16_t>(k + 15);
    b.FaceoffsLost = static_cast<std::int16_t>(k + 16),
    b.GameWinningGoals = static_cast<std::uint8_t>(k + 17);
    b.MissedShots = static_cast<std::int16_t>(k + 18),
    b.PenaltyShotAttempts = static_cast<std::uint8_t>(k + 19);
    b.PenaltyShotGoals = static_cast<std::uint8_t>(k + 1), b.Giveaways = static_cast<std::int16_t>(k + 21);
    b.EmptyNetGoals = static_cast<std::uint8_t>(k + 22), b.Hits = static_cast<std::int16_t>(k + 23);
    b.BlockedShots = static_cast<std::int16_t>(k + 24), b.Takeaways = static_cast<std::int16_t>(k + 25);
    b.GoalsAgainst = static_cast<std::int16_t>(k + 26),
    b.PenaltyShotsFaced = static_cast<std::uint8_t>(k + 27);
    b.PenaltyShotGoalsAgainst = static_cast<std::uint8_t>(k + 3), b.Wins = static_cast<std::uint8_t>(k + 29);
    b.Losses = static_cast<std::uint8_t>(k + 31), b.Ties = static_cast<std::uint8_t>(k + 32);
    b.Saves = static_cast<std::int16_t>(20 * k + 33), b.Shutouts = static_cast<std::uint8_t>(k + 34);
    b.OvertimeLosses = static_cast<std::uint8_t>(k + 35);
}

// Values are chosen within the limits that filling applies, since a corrected figure would hide a
// wrong column.
void fillPlayer(core::PlayerRecord& p) {
    for (int kind = 1; kind <= 3; ++kind) fillBlock(p.stats(kind), kind);
    p.FaceoffRating = 41, p.PassingRating = 42, p.ScoringInRating = 43, p.ScoringOutRating = 44;
    p.SkatingRating = 5, p.PenaltyShotRating = 46, p.SportsmanshipRating = 47, p.ShotBlockingRating = 3;
    p.HittingRating = 6, p.TakeawayRating = 7, p.PenaltyKillLevel = 1, p.GoalieRating = 87;
    p.OffenseRating = 73, p.DefenseRating = 64, p.DurabilityRating = 9;
    p.RealFights = 51, p.ReplayFights = 52, p.CurrentGameFights = 53;
    p.RealMinors = 54, p.RealMajors = 55, p.RealMisconducts = 56, p.RealGameMisconducts = 57;
    p.RealMatchPenalties = 58;
    p.ReplayMinors = 61, p.ReplayMajors = 62, p.ReplayMisconducts = 63, p.ReplayGameMisconducts = 64;
    p.ReplayMatchPenalties = 65, p.ReplaySuspensions = 66;
    p.GameMinors = 71, p.GameMajors = 72, p.GameMisconducts = 73, p.GameGameMisconducts = 74;
    p.GameMatchPenalties = 75;
    p.StarCounts = {81, 82, 83};
    // 17 games without a misconduct stay below the 21 replayed games from fillBlock, so the number
    // is not cut.
    p.PointStreak = 84, p.GoalStreak = 85, p.AssistStreak = 86, p.GamesWithoutMisconduct = 17;
    p.ShutoutStreak = 88, p.SavesInARow = 89, p.HatTricks = 90;
    p.raw.assign(core::PlayerRecord::kLength, 0);
    p.PenaltyShotSaveStreak = 91;
    // These arrays cover the replayed and the current game only, hence the start at 2.
    for (int kind = 2; kind <= 3; ++kind) {
        const std::size_t k = core::PlayerRecord::pairIndex(kind);
        p.PowerPlayShots[k] = static_cast<std::int16_t>(100 + kind);
        p.GreatSaves[k] = static_cast<std::int16_t>(110 + kind);
        // 22 and 23 lie under the limit of 30 and are shown as they are.
        p.EmptyNetGoalsAgainst[k] = static_cast<std::uint8_t>(20 + kind);
        for (int t = 1; t <= 6; ++t) {
            // Goals stay below shots for each type, for example 3 on 27 for the replayed games and
            // type 1.
            p.GoalsByZone[core::PlayerRecord::zoneIndex(kind, t)] = static_cast<std::uint8_t>(kind + t);
            p.ShotsByZone[core::PlayerRecord::zoneIndex(kind, t)] =
                static_cast<std::int16_t>(10 * kind + 7 * t);
        }
    }
    p.ScoringChances = 77;
    p.GoalieStarts = 19;
    p.EvenOnIceCounts = {12, 9, 130, 110, 40, 35, 20, 25};
}

std::string dump(const char* name, const platform::Grid& g) {
    // Widths come ahead of the cells, so a pure layout change alters the text too.
    std::string out = std::string("== ") + name + "\nwidths:";
    for (int c = 0; c < g.cols(); ++c) out += " " + std::to_string(g.colWidth(c));
    out += "\n";
    for (int r = 0; r < g.rows(); ++r) {
        for (int c = 0; c < g.cols(); ++c) out += (c ? "|" : "") + g.text(r, c);
        out += "\n";
    }
    return out;
}

std::string dumpAll(const team::CardGrids& g) {
    // The order of the grids is part of the stored text; changing it here means changing the
    // golden file.
    return dump("RatingsGrid", g.RatingsGrid) + dump("Statsgrid", g.Statsgrid) +
           dump("StatsGrid2", g.StatsGrid2) + dump("STeamsGrid", g.STeamsGrid) +
           dump("PenaltiesGrid", g.PenaltiesGrid) + dump("ShotGrid", g.ShotGrid) +
           dump("GoalieGrid", g.GoalieGrid) + dump("OtherGrid", g.OtherGrid) +
           dump("OnIceMetricsGrid", g.OnIceMetricsGrid);
}

}  // namespace cardgrids_golden

// A skater of a club during a league game, with career totals, then the same record as a goalie
// of a league that gives the overtime-loss point.
TEST_F(CardFixture, EveryCellOfEveryGridMatchesTheStoredText) {
    p.FirstName = pelvane::test::markup::kFirst1, p.LastName = pelvane::test::markup::kLast1;
    cardgrids_golden::fillPlayer(p);
    core::TeamRecord& team = t.ctx->league.Teams[1];
    // Shots, missed and blocked attempts for and against.
    auto& tf = team.TeamStatsA[0].TrailIntegers;
    auto& ta = team.TeamStatsB[0].TrailIntegers;
    tf[1] = 900, tf[9] = 300, tf[15] = 200, ta[1] = 1100, ta[9] = 250, ta[15] = 150;
    t.ctx->league.Rules.LeagueRules.DisplayCareerStats = 1;
    // The 1234 s replace the 30006 s that fillBlock gave the current game, so its row shows 21
    // minutes.
    in.GameInProgress = true, in.LeagueGame = true, in.GameIceSeconds = 1234;
    in.career.Seasons = 3;
    // The career is summed by hand, replayed plus real, 21 + 11 = 32 games, and has to follow
    // fillPlayer; the 3 seasons only feed the label.
    in.career.Sums = team::CountsOf(p, 2);
    in.career.Sums.add(team::CountsOf(p, 1));
    fill();
    std::string text = "# skater\n" + cardgrids_golden::dumpAll(g);

    p = t.player(3);
    // The first fill() wrote the live ice time into the record, so the figures are set anew for
    // the goalie.
    cardgrids_golden::fillPlayer(p);
    p.PlaysGoal = 1;
    t.ctx->league.Rules.LeagueRules.OvertimeLossPoint = 1;
    t.ctx->league.Rules.LeagueRules.UniversalDurability = 4;
    p.stats(1).OvertimeLosses = 0;
    in.GameInProgress = false;
    fill();
    text += "# goalie\n" + cardgrids_golden::dumpAll(g);
    // Both parts are compared as one text, so a difference in either fails the test.
    pelvane::test::ExpectGoldenText(text, "tests/team/golden/card_grids.txt");
}

}  // namespace
