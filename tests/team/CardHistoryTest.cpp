// The card's history tab from an encyclopedia file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RosterTestTeam.h"
#include "core/records/HistoryFiles.h"
#include "support/TempFolder.h"
#include "team/card/CardHistory.h"

namespace {

using pelvane::test::RosterTestTeam;

// Each test puts seasons in a temporary encyclopedia folder, loads the index from it and builds
// the history of p. The loaded record p supplies the current season's row itself, with year 2020
// and the abbreviation "HAR".
struct CardHistoryFixture : ::testing::Test {
    RosterTestTeam t;
    pelvane::test::TempFolder dir;
    core::PlayerRecord& p = t.add(3, "Lamb");
    team::CardGrids layout;
    core::CareerIndex index;

    CardHistoryFixture() {
        t.ctx->league.Teams[1].Abbreviation = "HAR";
        p.BaseYear = 2020, p.Age = 25;
        p.stats(1).GamesPlayed = 10, p.stats(1).Goals = 5, p.stats(1).ShotsOnGoal = 20;
        team::SetGrids(layout, 12000, 14220);
    }
    // This copies p as it is at the time of the call, so name, team and the 10 games carry over
    // unless the caller changes them. The abbreviation "OLD" tells rows from the file apart from
    // the loaded one. Year minus age gives the birth year that is matched: p has 2020 - 25 = 1995.
    core::PlayerRecord season(int year, int age, int goals, int shots) {
        core::PlayerRecord s = p;
        s.BaseYear = static_cast<std::int16_t>(year), s.Age = static_cast<std::uint8_t>(age);
        s.SeasonTeamAbbreviation = "OLD";
        s.stats(1).Goals = static_cast<std::uint8_t>(goals),
        s.stats(1).ShotsOnGoal = static_cast<std::int16_t>(shots);
        return s;
    }
    void write(const std::vector<core::PlayerRecord>& seasons) {
        core::appendPlayerSeasons(dir.path() / "players", seasons);
        // The index is loaded after the append so that it covers the new seasons. It is a member
        // because build() passes its address.
        index = core::LoadCareerIndex(dir.path() / "players");
    }
    team::CardHistory build(bool previousOnly = false) {
        return team::BuildCardHistory(p, {t.ctx->league, &index, 1, previousOnly}, layout);
    }
};

TEST_F(CardHistoryFixture, PastSeasonsOfThePersonAndTheTotals) {
    write({season(2018, 23, 3, 10),   // the same person, two years earlier
           season(2017, 17, 9, 9),    // born five years earlier: someone else
           season(2021, 26, 1, 10),   // a later season
           season(2020, 25, 2, 5)});  // this season with this team: the loaded record stands for it
    // This season with another team: a traded player's earlier part of the season.
    core::PlayerRecord traded = season(2020, 25, 2, 5);
    // The team number is all that sets this record apart from the 2020 season written above, which
    // is not counted.
    traded.TeamNumber = 2;
    core::appendPlayerSeasons(dir.path() / "players", {traded});
    index = core::LoadCareerIndex(dir.path() / "players");
    team::CardHistory h = build();
    // The three are 2018, 2021 and the part of 2020 played for team 2.
    EXPECT_EQ(h.label, "Records Found: 3");
    // With previousOnly set, only years before the player's own remain, so 2021 and the traded
    // part of 2020 drop out. The loaded season still has its row but isn't counted as found, which
    // gives four rows: headings, 2018, 2020 and the total.
    team::CardHistory earlier = build(true);
    EXPECT_EQ(earlier.label, "Records Found: 1");
    const platform::Grid& g = earlier.grid;
    ASSERT_EQ(g.rows(), 4);
    EXPECT_EQ(g.text(0, 2), " GP");
    EXPECT_EQ(g.text(0, 9), "  S%");
    EXPECT_EQ(g.text(1, 0), "2018");
    EXPECT_EQ(g.text(1, 1), "OLD");
    EXPECT_EQ(g.text(2, 0), "2020");
    EXPECT_EQ(g.text(2, 1), "HAR");
    EXPECT_EQ(g.text(3, 0), " Total");
    EXPECT_EQ(g.text(3, 3), "8");
    EXPECT_EQ(g.text(3, 8), "30");
    // 8 goals on 30 shots give 26.7, whereas averaging the two seasons' 30.0 and 25.0 would give
    // 27.5.
    EXPECT_EQ(g.text(3, 9), "26.7");  // from the summed goals and shots
}

TEST_F(CardHistoryFixture, AFormerNameAlsoFindsTheSeasonsUnderThePresentOne) {
    core::PlayerRecord present = season(2018, 23, 3, 10);
    present.FirstName = "Ingrid";
    present.LastName = "Harset";
    core::PlayerRecord former = season(2019, 24, 4, 10);
    former.FirstName = "Ingrid";
    former.LastName = "Vallmo";
    write({present, former});
    // Outer blanks and letter case in the player's name must not hinder the match. All three
    // seasons give the birth year 1995, so only the names decide here.
    p.FirstName = "  ingrid ";
    p.LastName = "Vallmo  ";
    team::CardHistory h = build();
    EXPECT_EQ(h.label, "Records Found: 2");
    EXPECT_EQ(h.grid.text(1, 0), "2018");
    // Under the present name, the seasons of the former one are someone else's.
    p.LastName = "Harset";
    h = build();
    EXPECT_EQ(h.label, "Records Found: 1");
    EXPECT_EQ(h.grid.text(1, 0), "2018");
    EXPECT_EQ(h.grid.text(2, 0), "2020");
}

TEST_F(CardHistoryFixture, TheBirthYearIsComparedOnlyBetweenGrownAges) {
    // Born 1989 against the player's 1995: someone else, unless either age is under 15.
    write({season(2003, 14, 1, 2), season(2004, 15, 1, 2), season(1899, 0, 1, 2)});  // 1899: never
    // The 2003 season counts because its age, 14, switches the birth year check off. In 2004 the
    // age is 15, so 1989 is compared with 1995 and the season is refused.
    EXPECT_EQ(build().label, "Records Found: 1");
    EXPECT_EQ(build().grid.text(1, 0), "2003");
    p.Age = 14;
    // 2009 - 14 keeps the birth year at 1995. Only the player's age has changed, and that now lets
    // in the 2004 season too.
    p.BaseYear = 2009;
    EXPECT_EQ(build().label, "Records Found: 2");
}

TEST_F(CardHistoryFixture, AGoaliesTiesStandForOvertimeLossesInRealStatisticsOfAPointLeague) {
    t.ctx->league.Rules.LeagueRules.OvertimeLossPoint = 1;
    p.PlaysGoal = 1;
    p.stats(1).Wins = 5, p.stats(1).Ties = 3, p.stats(1).OvertimeLosses = 0;
    p.stats(2).GamesPlayed = 4, p.stats(2).Wins = 2, p.stats(2).Ties = 1, p.stats(2).OvertimeLosses = 0;
    // Column 3 must show the 4 and not the 7.
    p.GoalieStarts = 4, p.stats(1).GamesStarted = 7;  // this season's starts are the replay's
    const team::CardHistory real = team::BuildCardHistory(p, {t.ctx->league, nullptr, 1, false}, layout);
    EXPECT_EQ(real.grid.text(1, 3), "4");
    EXPECT_EQ(real.grid.text(1, 13), "3");
    // Block 2 has one tie, but its column stays at 0: the ties stand in only for block 1, and only
    // while the overtime loss point is on.
    EXPECT_EQ(team::BuildCardHistory(p, {t.ctx->league, nullptr, 2, false}, layout).grid.text(1, 13), "0");
    t.ctx->league.Rules.LeagueRules.OvertimeLossPoint = 0;
    EXPECT_EQ(team::BuildCardHistory(p, {t.ctx->league, nullptr, 1, false}, layout).grid.text(1, 13), "0");
}

TEST_F(CardHistoryFixture, WithoutAnEncyclopediaTheCurrentSeasonAndTotals) {
    team::CardHistory h = team::BuildCardHistory(p, {t.ctx->league, nullptr, 1, false}, layout);
    EXPECT_EQ(h.label, "Records Found: 0");
    // The rows are the headings, the loaded season and the total, which here repeats that season.
    ASSERT_EQ(h.grid.rows(), 3);
    EXPECT_EQ(h.grid.text(2, 3), h.grid.text(1, 3));
    // A goalie's totals give goals against per game.
    p.PlaysGoal = 1;
    // 30000 seconds are 500 minutes, so the season row shows 25 * 60 / 500 = 3.00 goals against
    // per 60 minutes. The total row divides by the 10 games instead and shows 2.50.
    p.stats(1).GoalsAgainst = 25, p.stats(1).IceSeconds = 30000;
    h = team::BuildCardHistory(p, {t.ctx->league, nullptr, 1, false}, layout);
    ASSERT_EQ(h.grid.cols(), 16);
    EXPECT_EQ(h.grid.text(1, 5), "3.00");
    EXPECT_EQ(h.grid.text(2, 5), "2.50");
    EXPECT_EQ(h.grid.text(1, 8), "");
}

TEST_F(CardHistoryFixture, EverySkaterColumnOfASeasonRow) {
    // Each count differs from every other, so a column showing a neighbour's field is seen.
    core::StatBlockRecord& b = p.stats(1);
    // Some columns are worked out: points 5 + 7 = 12, shooting 5 / 20 = 25.0, ice time 9060 / 60 =
    // 151 minutes or 15.1 a game, and faceoffs 30 / 40 = 75.0.
    b.GamesPlayed = 10, b.Goals = 5, b.Assists = 7, b.PenaltyMinutes = 13, b.PlusMinus = -3;
    b.ShotsOnGoal = 20, b.PowerPlayGoals = 2, b.PowerPlayAssists = 9, b.ShortHandedGoals = 1;
    b.ShortHandedAssists = 8, b.IceSeconds = 9060, b.FaceoffsWon = 30, b.FaceoffsLost = 10;
    b.BlockedShots = 14, b.Hits = 15, b.Takeaways = 16, b.Giveaways = 17;
    // With block 1 the last column must show the 4 real fights and not the 6 of the replay.
    p.RealFights = 4, p.ReplayFights = 6;
    const team::CardHistory h = team::BuildCardHistory(p, {t.ctx->league, nullptr, 1, false}, layout);
    ASSERT_EQ(h.grid.cols(), 20);
    std::vector<std::string> row;
    // Collecting the whole row lets one comparison catch a swapped, missing or extra column.
    for (int c = 0; c < h.grid.cols(); ++c) row.push_back(h.grid.text(1, c));
    const std::vector<std::string> want = {"2020", "HAR", "10",   "5",  "7",  "12",  "13",
                                           "-3",   "20",  "25.0", "2",  "1",  "151", "15.1",
                                           "75.0", "14",  "15",   "16", "17", "4"};
    EXPECT_EQ(row, want);
    EXPECT_EQ(h.grid.text(2, 13), "15.1");  // minutes over games of the totals
}

}  // namespace
