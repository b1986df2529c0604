// Leaders by date: which games a range takes, whose lines count, the grid cells and first order,
// and the printed report.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "reports/LeadersByDate.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace leaders_by_date_test {

namespace {

using reports::LeadersDateRange;

// Team numbers double as indexes into the team table. In this fixture they also equal the sides of
// a stored game: Alpha is side 1, the visitor, and Beta side 2, the home team.
constexpr int kAlpha = 1;
constexpr int kBeta = 2;

// Player numbers are indexes into the player list, and element 0 stays a blank record.
// kPlayerCount must remain last and one above the highest number, since it sizes the list: 7
// elements hold players 1 to 6.
enum : int { kAce = 1, kBolt = 2, kKeeper = 3, kNoClock = 4, kTraded = 5, kNoShots = 6, kPlayerCount = 7 };

core::TeamTable teams() {
    core::TeamTable t(core::kTeamTableSize);
    t[kAlpha].City = "Alpha";
    t[kAlpha].Abbreviation = "ALP";
    t[kBeta].City = "Beta";
    t[kBeta].Abbreviation = "BET";
    return t;
}

core::LeaguePlayers players() {
    core::LeaguePlayers p(kPlayerCount);
    // Writes the record at index n. The team given here is the player's current one, which may
    // differ from the side he has a line on in a stored game.
    const auto set = [&](int n, const char* last, int team, int goalie) {
        auto& r = p[static_cast<std::size_t>(n)];
        // The trailing spaces stand for padded record text. The grids are expected to show
        // "Bolt,Jo", so both names have to be trimmed before they are joined.
        r.LastName = std::string(last) + "  ";
        r.FirstName = "Jo ";
        r.TeamNumber = static_cast<std::int16_t>(team);
        r.PlaysGoal = static_cast<std::uint8_t>(goalie);
    };
    set(kAce, "Ace", kAlpha, 0);
    set(kBolt, "Bolt", kBeta, 0);
    set(kKeeper, "Keeper", kAlpha, 1);
    set(kNoClock, "Noclock", kBeta, 1);
    set(kTraded, "Traded", kBeta, 0);  // played for Alpha before the trade
    set(kNoShots, "Noshots", kAlpha, 0);
    return p;
}

// Filled by position, so the order of the fields matters to every box in fixture(). For example
// {1, 3, kKeeper, 0, 0, 0, 0, 0, 2, 28, 3600} is side 1, slot 3, five zero skater figures, then 2
// goals against, 28 saves and 3600 seconds.
struct Line {
    int side, slot, player;
    int goals = 0, assists = 0, pim = 0, plusMinus = 0, shots = 0, goalsAgainst = 0, saves = 0, seconds = 0;
};

// Builds a box whose sides match the teams that game() puts in the schedule. Slots without a line
// keep their default contents.
std::shared_ptr<season::StoredGame> stored(const std::vector<Line>& lines) {
    auto g = std::make_shared<season::StoredGame>();
    g->SideTeam[1] = kAlpha;
    g->SideTeam[2] = kBeta;
    for (const Line& l : lines) {
        const auto s = static_cast<std::size_t>(l.side);
        const auto k = static_cast<std::size_t>(l.slot);
        g->PlayerNumbers[s][k] = l.player;
        auto& b = g->GameStats[s][k];
        // Each line counts as a game played even when all its figures are zero, which is how
        // Noshots gets a row with 1 game.
        b.GamesPlayed = 1;
        // Goals are narrowed to one byte, so a fixture value above 255 would wrap.
        b.Goals = static_cast<std::uint8_t>(l.goals);
        b.Assists = static_cast<std::int16_t>(l.assists);
        b.PenaltyMinutes = static_cast<std::int16_t>(l.pim);
        b.PlusMinus = static_cast<std::int16_t>(l.plusMinus);
        b.ShotsOnGoal = static_cast<std::int16_t>(l.shots);
        b.GoalsAgainst = static_cast<std::int16_t>(l.goalsAgainst);
        b.Saves = static_cast<std::int16_t>(l.saves);
        // Ice time is kept in its own table, under the same side and slot as the other figures.
        g->TimeOnIce[s][k] = l.seconds;
    }
    return g;
}

// Stands in for the stored season: the played games come from a vector and the boxes from a map,
// so no files are read.
class Games : public reports::StoredGames {
public:
    const std::vector<core::GameRecord>& PlayedGames() const override { return played; }
    std::optional<reports::StoredBoxGame> LoadBoxScoreFile(const std::string& name) const override {
        // The match is exact. "BOX1.BOX  " in the schedule finds the key "BOX1.BOX" only if the
        // caller trims the name first, and the October 5 totals depend on that.
        const auto it = boxes.find(name);
        if (it == boxes.end()) return std::nullopt;
        return reports::StoredBoxGameOf(it->second);
    }
    std::vector<core::GameRecord> played;
    std::map<std::string, std::shared_ptr<const season::StoredGame>> boxes;
};

core::GameRecord game(int month, int day, const std::string& box) {
    core::GameRecord g{};
    g.VisitorTeam = kAlpha;
    g.HomeTeam = kBeta;
    g.Month = static_cast<std::int16_t>(month);
    g.Day = static_cast<std::int16_t>(day);
    g.BoxFile = box;
    return g;
}

// October 5 and October 20 with boxes (Alpha at Beta), November 3 without one, January 10.
Games fixture() {
    Games g;
    g.played = {game(10, 5, "BOX1.BOX  "), game(10, 20, "BOX2.BOX"), game(11, 3, ""),
                game(1, 10, "BOX4.BOX")};
    g.boxes["BOX1.BOX"] = stored({{1, 1, kAce, 2, 1, 4, 2, 5},
                                  {1, 2, kTraded, 1, 0, 0, 0, 3},  // for Alpha: not his team now
                                  {1, 3, kKeeper, 0, 0, 0, 0, 0, 2, 28, 3600},
                                  {2, 1, kBolt, 0, 1, 2, -2, 4},
                                  {2, 2, kNoClock, 0, 0, 0, 0, 0, 3, 0, 0}});
    g.boxes["BOX2.BOX"] = stored({{1, 1, kAce, 1, 0, 0, 1, 2},
                                  {1, 3, kKeeper, 0, 0, 0, 0, 0, 1, 30, 1800},
                                  {1, 4, kNoShots},
                                  {2, 1, kBolt, 0, 0, 10, -1, 1},
                                  {2, 3, kTraded, 2, 0, 0, 0, 2}});
    // Outside the October to November range used for the totals. Its 5 goals would lift Ace from 3
    // to 8 if the range leaked.
    g.boxes["BOX4.BOX"] = stored({{1, 1, kAce, 5, 5, 0, 0, 9}});
    return g;
}

// Months and days count from zero, with September as month 0: (1, 4) is October 5, (4, 30) is
// January 31 and (11, 30) is August 31.
LeadersDateRange range(int fm, int fd, int lm, int ld) { return {fm, fd, lm, ld}; }

TEST(LeadersByDate, RangesTakeSeasonMonthsAndTheirBorderDays) {
    EXPECT_TRUE(reports::LeadersRangeValid(range(1, 4, 1, 4)));
    // In the same month the days decide; in the next check the later first month makes the range
    // invalid although its day is the smaller one.
    EXPECT_FALSE(reports::LeadersRangeValid(range(1, 5, 1, 4)));
    EXPECT_FALSE(reports::LeadersRangeValid(range(2, 0, 1, 30)));
    // Indexed by calendar month, with element 0 as filler. These results count from 1 (September
    // is 1, October 2), while the months of a range count from 0.
    const int seasonMonths[13] = {0, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(reports::LeadersGameSeasonMonth(game(m, 1, "")), seasonMonths[m]) << m;
    struct Case {
        int month, day;
        LeadersDateRange r;
        bool in;
    };
    const Case cases[] = {
        {10, 5, range(1, 4, 1, 4), true},     // one day: October 5
        {10, 6, range(1, 4, 1, 4), false},    //
        {10, 4, range(1, 4, 1, 4), false},    //
        {1, 10, range(1, 0, 4, 30), true},    // January lies inside October..January
        {1, 31, range(1, 0, 4, 29), false},   // after the last day of the last month
        {9, 30, range(0, 29, 11, 30), true},  // September 30 from September 30
        {8, 31, range(0, 0, 11, 30), true},   // August is the season's last month
        {11, 31, range(2, 0, 2, 30), true},   // a day its month lacks only moves the border
    };
    for (const Case& c : cases)
        EXPECT_EQ(reports::PlayedGameInLeadersRange(game(c.month, c.day, ""), c.r), c.in)
            << c.month << "/" << c.day;
}

TEST(LeadersByDate, LinesCountForTheCurrentTeamOnlyAndGamesWithoutBoxesOnlyForTheTeam) {
    const Games g = fixture();
    const core::LeaguePlayers p = players();
    // October 5 alone.
    auto t = reports::AccumulateLeadersByDate(g, p, range(1, 4, 1, 4), 0);
    EXPECT_EQ(t.Players[kAce].Goals, 2);
    EXPECT_EQ(t.Players[kTraded].GamesPlayed, 0);  // his Alpha line is not Beta's
    EXPECT_EQ(t.Players[kBolt].PlusMinus, -2);
    EXPECT_EQ(t.TeamGameCounts[kAlpha], 1);
    // The whole of October and November: the traded skater's Beta line counts; the November game
    // without a box counts for both teams and adds nothing.
    t = reports::AccumulateLeadersByDate(g, p, range(1, 0, 2, 30), 0);
    // Sums over both October boxes: goals 2 + 1, shots 5 + 2, and for the goalie 3600 + 1800
    // seconds and 28 + 30 saves.
    EXPECT_EQ(t.Players[kAce].Goals, 3);
    EXPECT_EQ(t.Players[kAce].ShotsOnGoal, 7);
    EXPECT_EQ(t.Players[kKeeper].TimeOnIce, 5400);
    EXPECT_EQ(t.Players[kKeeper].Saves, 58);
    EXPECT_EQ(t.Players[kTraded].Goals, 2);
    EXPECT_EQ(t.TeamGameCounts[kAlpha], 3);
    EXPECT_EQ(t.TeamGameCounts[kBeta], 3);
    // Beta chosen: Alpha's side is never added, and only Beta players are listed.
    t = reports::AccumulateLeadersByDate(g, p, range(1, 0, 2, 30), kBeta);
    EXPECT_EQ(t.Players[kAce].GamesPlayed, 0);
    EXPECT_EQ(t.TeamGameCounts[kAlpha], 0);
    EXPECT_EQ(t.Players[kBolt].PenaltyMinutes, 12);
    platform::Grid skaters, goalies;
    // The chosen team is not passed here, so the restriction to Beta has to come through the
    // accumulated table.
    reports::FillLeadersByDateGrids(skaters, goalies, t, p, teams());
    // Row 0 is the heading, so three rows mean two skaters, Bolt with 12 penalty minutes above
    // Traded with none.
    ASSERT_EQ(skaters.rows(), 3);
    EXPECT_EQ(skaters.text(1, 0), "Bolt,Jo");
    EXPECT_EQ(skaters.text(2, 0), "Traded,Jo");
    ASSERT_EQ(goalies.rows(), 2);
    EXPECT_EQ(goalies.text(1, 0), "Noclock,Jo");
}

// Reads a row across all its columns, so comparing it with a list also checks the number of
// columns.
std::vector<std::string> row(const platform::Grid& g, int r) {
    std::vector<std::string> out;
    for (int c = 0; c < g.cols(); ++c) out.push_back(g.text(r, c));
    return out;
}

TEST(LeadersByDate, GridCellsAndTheirFirstOrder) {
    const Games g = fixture();
    const core::LeaguePlayers p = players();
    const auto t = reports::AccumulateLeadersByDate(g, p, range(1, 0, 2, 30), 0);
    platform::Grid skaters, goalies;
    reports::FillLeadersByDateGrids(skaters, goalies, t, p, teams());
    ASSERT_EQ(skaters.rows(), 5);
    EXPECT_EQ(row(skaters, 0), (std::vector<std::string>{"Skaters", "", "   GP", "Goals", "    Ast", "   Pts",
                                                         "  PIM", "  +/-", " SOG", "   S%"}));
    // Penalty minutes descending.
    EXPECT_EQ(row(skaters, 1),
              (std::vector<std::string>{"Bolt,Jo", "BET", "2", "0", "1", "1", "12", "-3", "5", "0.0"}));
    // The shooting percentage is goals over shots: 3 of 7 gives 42.9. Plus-minus is 2 + 1.
    EXPECT_EQ(row(skaters, 2),
              (std::vector<std::string>{"Ace,Jo", "ALP", "2", "3", "1", "4", "4", "3", "7", "42.9"}));
    // Traded and Noshots tie at no penalty minutes, so only the value is checked here; the report
    // test pins their order.
    EXPECT_EQ(skaters.text(3, 6), "0");
    EXPECT_EQ(skaters.text(4, 6), "0");
    // Goalies by save percentage ascending: the one without shots against first, then 0.967.
    ASSERT_EQ(goalies.rows(), 3);
    // Noclock has no seconds on ice, yet his average is expected as 3.00, the same as 3 goals over
    // 1 game.
    EXPECT_EQ(row(goalies, 1),
              (std::vector<std::string>{"Noclock,Jo", "BET", "1", "3", "3.00", "0", ".000"}));
    // 3 goals in 5400 seconds make 2.00 per 3600 seconds, and 58 saves on 58 + 3 shots make .951.
    EXPECT_EQ(row(goalies, 2),
              (std::vector<std::string>{"Keeper,Jo", "ALP", "2", "3", "2.00", "58", ".951"}));
}

TEST(LeadersByDate, ReportPrintsTheRangeAndTheChosenNumberOfRowsInTheirFields) {
    const Games g = fixture();
    const core::LeaguePlayers p = players();
    const auto t = reports::AccumulateLeadersByDate(g, p, range(1, 0, 2, 30), 0);
    platform::Grid skaters, goalies;
    reports::FillLeadersByDateGrids(skaters, goalies, t, p, teams());
    // The range text is printed as given, not worked out from the dates, and a row count of 0
    // prints every row.
    const auto all = reports::LeadersByDateReport(skaters, goalies, "October 1 to November 31", 0);
    // Compared whole, so a change of one space in a field's width fails the test.
    const std::vector<std::string> expected = {
        "Leaders from October 1 to November 31",
        "",
        "Skaters                          GP Goals   Ast   Pts   PIM   +/-   SOG    S%",
        "Bolt,Jo                   BET     2     0     1     1    12    -3     5   0.0",
        "Ace,Jo                    ALP     2     3     1     4     4     3     7  42.9",
        "Traded,Jo                 BET     1     2     0     2     0     0     2 100.0",
        "Noshots,Jo                ALP     1     0     0     0     0     0     0   0.0",
        "",
        "Goalies                        GP  GA    GAA  Saves  Save%",
        "Noclock,Jo                BET   1   3   3.00      0   .000",
        "Keeper,Jo                 ALP   2   3   2.00     58   .951",
    };
    EXPECT_EQ(all, expected);
    const auto one = reports::LeadersByDateReport(skaters, goalies, "x", 1);
    // The limit applies to each table separately: title, empty line, skater heading and row, empty
    // line, goalie heading and row make 7.
    ASSERT_EQ(one.size(), 7u);
    EXPECT_EQ(one[3].substr(0, 7), "Bolt,Jo");
    EXPECT_EQ(one[4], "");
    EXPECT_EQ(one[6].substr(0, 10), "Noclock,Jo");
}

}  // namespace

}  // namespace leaders_by_date_test
