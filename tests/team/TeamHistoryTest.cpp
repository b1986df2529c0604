/*
 * Pins down how a list of season records becomes the grid of one team's past seasons. The helpers
 * build records by hand, with named fields for year, abbreviation and decisions and raw bytes for
 * figures placed by offset. The tests hand them with the current team to BuildTeamHistoryGrid and
 * read cells and widths back; row 0 holds the captions, so seasons start at row 1. A separate
 * table covers the rule that shows some fight totals as 0.
 */
#include <gtest/gtest.h>

#include "team/reports/TeamHistory.h"

namespace {

// Stores v low byte first. The resize must precede the writes, because indexing an empty raw would
// run out of bounds; on a record already 1500 bytes long it changes nothing, so several calls on
// one record add up.
void put16(core::TeamRecord& t, std::size_t at, int v) {
    t.raw.resize(1500);
    t.raw[at] = static_cast<std::uint8_t>(v & 0xff);
    t.raw[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xff);
}

// Wins plus losses are the season's games: 50 and 32 make the 82 that the averages below divide
// by.
core::TeamRecord season(int year, const std::string& abbreviation, int wins, int losses) {
    core::TeamRecord t;
    t.raw.resize(1500);
    t.SeasonYear = static_cast<std::int16_t>(year);
    t.City = "Ashford";
    t.Abbreviation = abbreviation;
    t.ReplayWins = static_cast<std::int16_t>(wins);
    t.ReplayLosses = static_cast<std::int16_t>(losses);
    return t;
}

core::TeamRecord current() {
    core::TeamRecord t;
    t.Abbreviation = "ASH";
    t.AlsoKnownAs = {"AFD", "", "OLD"};
    return t;
}

TEST(TeamHistory, ShownFights) {
    struct Case {
        int fights, gp, shown;
    };
    // A 0 takes both many fights and few games. 150 in 20 is the highest rate here, 7.5 a game,
    // and is still shown, so the rule is no plain rate.
    for (const Case& c :
         {Case{250, 60, 0}, Case{240, 82, 240}, Case{150, 20, 150}, Case{201, 65, 0}, Case{201, 66, 201}})
        EXPECT_EQ(team::ShownFights(c.fights, c.gp), c.shown) << c.fights << " in " << c.gp;
}

TEST(TeamHistory, ListsTheTeamsSeasonsInYearOrder) {
    // The match ignores case and outer blanks: "ash" and " AFD" both count as the team's.
    std::vector<core::TeamRecord> file = {season(2003, "ash", 40, 42), season(2001, " AFD", 30, 52),
                                          season(2002, "XYZ", 41, 41), season(2004, "ASH", 0, 0),
                                          season(2000, "", 10, 10),    season(2001, "OLD", 3, 1)};
    const platform::Grid g = team::BuildTeamHistoryGrid(file, current(), true, team::kHistoryDesignWidth);
    ASSERT_EQ(g.rows(), 5);  // other teams and seasons without decisions are left out
    EXPECT_EQ(g.text(0, 17), "So");
    EXPECT_EQ(g.text(0, 20), "  TkA");
    const std::vector<std::string> years = {g.text(1, 0), g.text(2, 0), g.text(3, 0), g.text(4, 0)};
    EXPECT_EQ(years, (std::vector<std::string>{"2000", "2001", "2001", "2003"}));
    EXPECT_EQ(g.text(1, 2), "20");  // an empty other abbreviation matches the empty one
    EXPECT_EQ(g.text(2, 1), "Ashford             ");
    // Widths at the design size, and scaled with the grid.
    EXPECT_EQ(g.colWidth(0), 475);
    EXPECT_EQ(g.colWidth(1), 1375);
    EXPECT_EQ(g.colWidth(7), 500);   // SoW
    EXPECT_EQ(g.colWidth(17), 400);  // So
    EXPECT_EQ(g.colWidth(23), 600);
    // Without seasons the caption row remains, and a doubled grid width doubles the column, 1375
    // to 2750.
    const platform::Grid wide =
        team::BuildTeamHistoryGrid({}, current(), true, 2 * team::kHistoryDesignWidth);
    EXPECT_EQ(wide.rows(), 1);
    EXPECT_EQ(wide.colWidth(1), 2750);
}

TEST(TeamHistory, FiguresPerGameOrTotalAndPercentages) {
    core::TeamRecord t = season(2005, "ASH", 50, 32);
    t.TeamStatsA[0].LeadIntegers[2] = 246;    // goals
    t.TeamStatsA[0].TrailIntegers[1] = 2460;  // shots
    t.TeamStatsA[0].TrailIntegers[6] = 300;   // faceoffs won
    t.TeamStatsA[0].TrailIntegers[7] = 200;   // faceoffs lost
    t.TeamStatsB[0].LeadIntegers[2] = 180;    // goals against
    t.TeamStatsB[0].TrailIntegers[1] = 2000;  // shots against (record offset 408)
    t.TeamStatsB[0].TrailIntegers[7] = 90;    // the opponents' faceoffs lost, in no column
    put16(t, 1154, 3);                        // power-play chances below the goals
    put16(t, 1158, 5);
    put16(t, 1172, 240);
    t.TeamShutouts = 7;
    core::TeamRecord few = season(2006, "ASH", 30, 30);
    put16(few, 1166, 0);
    put16(few, 1172, 250);  // 250 fights in 60 games
    const auto g = team::BuildTeamHistoryGrid({t, few}, current(), true, team::kHistoryDesignWidth);
    // 246 goals in 82 games.
    EXPECT_EQ(g.text(1, 8), "3.00");
    EXPECT_EQ(g.text(1, 11), "30.0");
    EXPECT_EQ(g.text(1, 12), "24.4");  // 2000 shots against in 82 games
    // 300 won of 500 taken. Reading the opponents' 90 as the losses would give 300 of 390, or
    // 76.9.
    EXPECT_EQ(g.text(1, 13), "60.0");
    EXPECT_EQ(g.text(1, 14), "10.0");
    // 180 goals on 2000 shots leave 1820 stopped, hence .910.
    EXPECT_EQ(g.text(1, 16), ".910");
    EXPECT_EQ(g.text(1, 17), "7");
    EXPECT_EQ(g.text(1, 21), "100.0");
    EXPECT_EQ(g.text(1, 23), "240");  // 240 in 82 games
    EXPECT_EQ(g.text(2, 22), "0.0");  // never shorthanded
    EXPECT_EQ(g.text(2, 23), "0");
    // This season has no shots against, so the percentage must come out as .000 instead of
    // dividing by zero.
    EXPECT_EQ(g.text(2, 16), ".000");
    // With the per-game flag off the goals appear as a total, while a percentage stays the same.
    const auto totals = team::BuildTeamHistoryGrid({t}, current(), false, team::kHistoryDesignWidth);
    EXPECT_EQ(totals.text(1, 8), "246");
    EXPECT_EQ(totals.text(1, 13), "60.0");
}

}  // namespace
