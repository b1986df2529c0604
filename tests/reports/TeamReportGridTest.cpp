// The team report grid on a small team built in memory: the cells of every tab, which players
// become rows, the per-tab sort kept in the setup record, and the fixed-width text report.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/records/PositionText.h"
#include "platform/RecordCodec.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "reports/TeamReportGrid.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/SeasonMonths.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace team_report_grid_test {

namespace {

using reports::TeamReport;
using reports::TeamReportSource;

// The fixture stamps this number on the players it adds and asks the report for the same team, so
// a test has to change TeamNumber itself to get a player who belongs elsewhere.
constexpr int kTeam = 7;

// Owns all that a report source points at. show() hands out raw pointers to these members, so the
// fixture has to stay alive for the whole call to DisplayTeamGrid; the report itself comes back by
// value.
struct Fixture {
    core::TeamRecord team;
    // make_unique value-initialises the table, so a slot no test has filled holds a default record
    // with no games and no team of its own.
    std::unique_ptr<reports::TeamSlots> slots = std::make_unique<reports::TeamSlots>();
    core::SeasonMonthNameList months = pelvane::test::SeasonMonthNames();
    Fixture() {
        team.City = "Harbor City";
        team.Nickname = "Gulls";
    }
    // Fills one slot in place and returns a reference into the table, so a test can go on setting
    // fields before it calls show(). The defaults give a centre with ten games in block 2. The
    // slot number also indexes energy and stamina, so a test that fills those must use the same
    // number.
    core::PlayerRecord& add(int slot, const char* name, int kind = 2, int games = 10) {
        core::PlayerRecord& p = (*slots)[static_cast<std::size_t>(slot)];
        p.TeamNumber = kTeam;
        p.ShortName = name;
        p.LastName = name;
        p.FirstName = "A";
        p.PlaysCenter = 1;
        // Games go only into the block of the chosen kind; the other block keeps zero. A test that
        // shows kind 1 must therefore add its players with kind 1 as well, or they have no games
        // there.
        p.stats(kind).GamesPlayed = static_cast<std::uint8_t>(games);
        return p;
    }
    // Builds a new source and report on each call, so sorting one report leaves the next
    // unaffected. Energy and stamina are passed even outside a game; inGame alone decides whether
    // the status tab grows its extra columns.
    TeamReport show(int tab, int kind = 2, bool inGame = false) {
        TeamReport r;
        TeamReportSource s;
        s.team = kTeam;
        s.record = &team;
        s.sideSlots = slots.get();
        s.kind = kind;
        s.monthNames = &months;
        s.gameInProgress = inGame;
        s.energy = &energy;
        s.stamina = &stamina;
        reports::DisplayTeamGrid(r, s, tab);
        return r;
    }
    // Indexed by slot, like the player table, and empty until a test writes to them.
    reports::SlotFigures energy{};
    reports::SlotFigures stamina{};
};

// The cell of the row named `name` under the header whose trimmed text is `header`.
std::string cell(const TeamReport& r, const std::string& name, const std::string& header) {
    const platform::Grid& g = r.grid;
    // Stays -1 when no header matches, which the row loop below tests before it reads a cell.
    int col = -1;
    // Columns 0 and 1 hold the tab title and the city in the header row, so the search starts at
    // 2. Headers carry leading blanks for the printout and are trimmed before comparing. There is
    // no early exit: if two headers trimmed to the same text, the later column would win.
    for (int c = 2; c < g.cols(); ++c)
        if (platform::TrimSpaces(g.text(0, c)) == header) col = c;
    // Row 0 is the header. The name is compared untrimmed and the first matching row is used.
    for (int row = 1; row < g.rows(); ++row)
        if (g.text(row, 1) == name && col >= 0) return g.text(row, col);
    // Differs from an empty cell on purpose of the checks: a case that expects "" proves that both
    // row and column exist and that the cell is blank.
    return "<absent>";
}

// One cell to check: set changes a fresh player, then the cell under header on the given tab must
// equal expected. The player starts as a centre with ten games in block 2.
struct CellCase {
    const char* what;
    int tab;
    std::function<void(core::PlayerRecord&)> set;
    const char* header;
    const char* expected;
};

TEST(TeamReportGrid, CellTextsOfEveryTab) {
    using P = core::PlayerRecord;
    // The explicit reference return type matters. With plain deduction the lambda would return a
    // copy of the block, and the setters below could not reach the player's record.
    const auto stats = [](P& p) -> core::StatBlockRecord& { return p.stats(2); };
    // Ice time in whole minutes rounds halves to the even number: 90 s is 1.5 and 150 s is 2.5,
    // and both print 2. T/GP divides by the ten default games: 9000 s is 150 minutes, so 15.0.
    // Ratings are stored in tenths; the Ratings tab prints 125 as 12.5, while Stats + Rate prints
    // 10+ from 100 upward and 99 still as 9.9.
    const CellCase cases[] = {
        {"TOI 90 s", reports::kTeamStatsTab, [&](P& p) { stats(p).IceSeconds = 90; }, "TOI", "2"},
        {"TOI 150 s", reports::kTeamStatsTab, [&](P& p) { stats(p).IceSeconds = 150; }, "TOI", "2"},
        {"PROD 2580 s / 6", reports::kTeamStatsTab,
         [&](P& p) {
             // PROD is ice time per point as minutes and seconds: 2580 s over 2 + 4 points is 430
             // s, or 7:10.
             stats(p).IceSeconds = 2580;
             stats(p).Goals = 2;
             stats(p).Assists = 4;
         },
         "PROD", "7:10"},
        {"PROD 3000 s / 7", reports::kTeamStatsTab,
         [&](P& p) {
             // 3000 / 7 is 428.57 s. The fraction is dropped, giving 7:08; rounding would give
             // 7:09.
             stats(p).IceSeconds = 3000;
             stats(p).Goals = 7;
         },
         "PROD", "7:08"},
        {"PROD 549 s / 1", reports::kTeamStatsTab,
         [&](P& p) {
             // 549 s for a single assist is 9 minutes and 9 seconds, which shows that the seconds
             // are padded to two digits.
             stats(p).IceSeconds = 549;
             stats(p).Assists = 1;
         },
         "PROD", "9:09"},
        {"PROD without a point", reports::kTeamStatsTab, [&](P& p) { stats(p).IceSeconds = 600; }, "PROD",
         "-"},
        {"PROD without ice time", reports::kTeamStatsTab, [&](P& p) { stats(p).Goals = 3; }, "PROD", "-"},
        {"S% without shots", reports::kTeamStatsTab, [&](P& p) { stats(p).Goals = 1; }, "S%", "-"},
        {"S% 1 of 8", reports::kTeamStatsTab,
         [&](P& p) {
             // One goal on eight shots is 12.5 percent. With no shots the cell is a dash, so
             // nothing is divided by zero.
             stats(p).Goals = 1;
             stats(p).ShotsOnGoal = 8;
         },
         "S%", "12.5"},
        {"FO% 7-3", reports::kTeamStatsTab,
         [&](P& p) {
             // The share is taken of won plus lost: 7 / 10 is 70.0.
             stats(p).FaceoffsWon = 7;
             stats(p).FaceoffsLost = 3;
         },
         "FO%", "70.0"},
        {"FO% none", reports::kTeamStatsTab, [](P&) {}, "FO%", "-"},
        {"T/GP", reports::kTeamStatsTab, [&](P& p) { stats(p).IceSeconds = 9000; }, "T/GP", "15.0"},
        {"negative +/-", reports::kTeamStatsTab, [&](P& p) { stats(p).PlusMinus = -4; }, "+/-", "-4"},
        {"goals per game", reports::kTeamGameAveTab,
         [&](P& p) {
             // 25 / 12 is 2.083, printed with two decimals. This replaces the ten games that add()
             // set.
             stats(p).Goals = 25;
             stats(p).GamesPlayed = 12;
         },
         "G", "2.08"},
        {"ice minutes per game", reports::kTeamGameAveTab,
         [&](P& p) {
             // 1050 s over two games is 525 s, or 8.75 minutes. Here the minutes keep their
             // fraction, unlike the whole minutes of the Stats tab.
             stats(p).IceSeconds = 1050;
             stats(p).GamesPlayed = 2;
         },
         "TOI", "8.75"},
        {"goals per 60", reports::kTeamPer60Tab,
         [&](P& p) {
             // 7200 s is two hours of ice time, so three goals make 1.50 per hour. Without ice
             // time this tab leaves the cell blank, where the Stats tab would print a dash.
             stats(p).IceSeconds = 7200;
             stats(p).Goals = 3;
         },
         "G", "1.50"},
        {"per 60 without ice time", reports::kTeamPer60Tab, [&](P& p) { stats(p).Goals = 3; }, "G", ""},
        {"offence in Ratings", reports::kTeamRatingsTab, [](P& p) { p.OffenseRating = 125; }, "Off", "12.5"},
        {"offence 100 in Ratings", reports::kTeamRatingsTab, [](P& p) { p.OffenseRating = 100; }, "Off",
         "10.0"},
        {"offence in Stats + Rate", reports::kTeamStatsRateTab, [](P& p) { p.OffenseRating = 125; }, "Off",
         "10+"},
        {"offence 100 in Stats + Rate", reports::kTeamStatsRateTab, [](P& p) { p.OffenseRating = 100; },
         "Off", "10+"},
        {"offence 99 in Stats + Rate", reports::kTeamStatsRateTab, [](P& p) { p.OffenseRating = 99; }, "Off",
         "9.9"},
        {"points in Stats + Rate", reports::kTeamStatsRateTab,
         [&](P& p) {
             // Points are not stored but summed, 5 + 7.
             stats(p).Goals = 5;
             stats(p).Assists = 7;
         },
         "P", "12"},
        {"availability start", reports::kTeamStatusTab,
         [](P& p) {
             // Months in a player record count along the season, not the calendar: 2 is October
             // here and 5 is January in the injury case below. A month passed as a calendar number
             // would print the wrong name.
             p.ActiveStartMonth = 2;
             p.ActiveStartDay = 5;
         },
         "Start", "October 5"},
        {"injury return", reports::kTeamStatusTab,
         [](P& p) {
             // With no return date set, the same column is blank, as the next case shows.
             p.InjuryReturnMonth = 5;
             p.InjuryReturnDay = 3;
         },
         "Inj Return", "January 3"},
        {"no injury", reports::kTeamStatusTab, [](P&) {}, "Inj Return", ""},
        {"replayed zero penalties", reports::kTeamPenaltiesTab, [](P&) {}, "Minor", "0"},
        {"replayed suspension", reports::kTeamPenaltiesTab, [](P& p) { p.SuspensionGames = 3; }, "Susp", "3"},
        {"age", reports::kTeamRosterTab, [](P& p) { p.Age = 27; }, "Age", "27"},
    };
    for (const CellCase& c : cases) {
        // A new fixture for each case keeps one case's figures out of the next.
        Fixture f;
        c.set(f.add(1, "Skater"));
        EXPECT_EQ(cell(f.show(c.tab), "Skater", c.header), c.expected) << c.what;
    }
}

TEST(TeamReportGrid, GoalieCells) {
    struct GoalieCase {
        const char* what;
        // In table order: goals against, saves, ice seconds, games, penalty shots faced and
        // penalty shots scored.
        int ga, saves, seconds, games, faced, scored;
        const char* header;
        const char* expected;
    };
    // GAA is goals per hour: 5 goals in 18000 s (five hours) is 1.00, and one goal in 30 s is
    // 120.00. Without ice time it falls back to goals per game, 5 / 4 = 1.25, and with no goals it
    // is a dash. Sv% is saves over saves plus goals, 450 / 500, printed without the leading zero
    // unless it reaches 1.000. PSv% is (3 - 1) / 3, or 66.7. Minutes round half to even again: 3.5
    // gives 4.
    const GoalieCase cases[] = {
        {"GAA per 60", 5, 100, 18000, 5, 0, 0, "GAA", "1.00"},
        {"GAA per game without time", 5, 100, 0, 4, 0, 0, "GAA", "1.25"},
        {"GAA without goals against", 0, 100, 18000, 5, 0, 0, "GAA", "-"},
        {"Sv% .900", 50, 450, 18000, 5, 0, 0, "Sv%", ".900"},
        {"shots against", 50, 450, 18000, 5, 0, 0, "SA", "500"},
        {"Sv% 1.000", 0, 30, 3600, 1, 0, 0, "Sv%", "1.000"},
        {"Sv% without saves", 2, 0, 3600, 1, 0, 0, "Sv%", "-"},
        {"PSv% 66.7", 1, 10, 3600, 1, 3, 1, "PSv%", "66.7"},
        {"penalty-shot saves", 1, 10, 3600, 1, 3, 1, "PSvs", "2"},
        {"PSv% without penalty shots", 1, 10, 3600, 1, 0, 0, "PSv%", "-"},
        {"goalie minutes 210 s", 0, 1, 210, 1, 0, 0, "TOI", "4"},
        {"GAA per 60 under a minute", 1, 10, 30, 1, 0, 0, "GAA", "120.00"},
    };
    for (const GoalieCase& c : cases) {
        Fixture f;
        core::PlayerRecord& p = f.add(30, "Keeper", 2, c.games);
        // add() marks its player as a centre, so that flag is cleared to leave a goalie and
        // nothing else.
        p.PlaysCenter = 0;
        p.PlaysGoal = 1;
        core::StatBlockRecord& b = p.stats(2);
        b.GoalsAgainst = static_cast<std::int16_t>(c.ga);
        b.Saves = static_cast<std::int16_t>(c.saves);
        b.IceSeconds = c.seconds;
        b.PenaltyShotsFaced = static_cast<std::uint8_t>(c.faced);
        b.PenaltyShotGoalsAgainst = static_cast<std::uint8_t>(c.scored);
        EXPECT_EQ(cell(f.show(reports::kTeamGoaliesTab), "Keeper", c.header), c.expected) << c.what;
    }
}

// Kind 1 prints the real penalty counts only when the player has a minor or a major; misconducts
// alone leave the cells blank. Once either is present, zeros are printed too. In kind 2 a zero
// count prints as 0, as the cell table above checks.
TEST(TeamReportGrid, RealPenaltiesStayEmptyWithoutMinorsOrMajors) {
    Fixture f;
    // Kind 1 puts the ten games in the block that the kind 1 report looks at, so the player gets a
    // row.
    core::PlayerRecord& p = f.add(1, "Quiet", 1);
    p.RealMisconducts = 2;
    core::PlayerRecord& q = f.add(2, "Rough", 1);
    q.RealMinors = 4;
    q.RealMisconducts = 1;
    core::PlayerRecord& m = f.add(3, "Brawler", 1);
    m.RealMajors = 3;
    m.RealGameMisconducts = 1;
    const TeamReport r = f.show(reports::kTeamPenaltiesTab, 1);
    EXPECT_EQ(cell(r, "Brawler", "Minor"), "0") << "majors alone show the counts";
    EXPECT_EQ(cell(r, "Brawler", "GMisc"), "1");
    // Blank rather than "<absent>": the row is listed, and only its counts are withheld.
    EXPECT_EQ(cell(r, "Quiet", "Minor"), "");
    EXPECT_EQ(cell(r, "Quiet", "Misc"), "");
    EXPECT_EQ(cell(r, "Rough", "Minor"), "4");
    EXPECT_EQ(cell(r, "Rough", "Misc"), "1");
    // The suspension cell stays blank here although the other counts of this row are shown.
    EXPECT_EQ(cell(r, "Rough", "Susp"), "");
    EXPECT_EQ(r.grid.colWidth(9), 0);  // "Match" is never visible
}

// One team covers the rules: a goalie needs a point to appear on the skater tabs, skaters stay off
// the goalie tab, a player without games gets no row, and a player who has left the team is
// treated differently by kind.
TEST(TeamReportGrid, WhichPlayersBecomeRows) {
    Fixture f;
    f.add(1, "Scorer");
    // Ten games but no goal or assist: kept off Stats and Per 60, yet listed on Goalies and
    // Status.
    core::PlayerRecord& quiet = f.add(2, "QuietG");
    quiet.PlaysCenter = 0;
    quiet.PlaysGoal = 1;
    core::PlayerRecord& helper = f.add(3, "HelperG");
    helper.PlaysCenter = 0;
    helper.PlaysGoal = 1;
    // A single assist is enough to bring this goalie onto the Stats tab.
    helper.stats(2).Assists = 1;
    f.add(4, "Benched", 2, 0);
    core::PlayerRecord& gone = f.add(5, "Traded");
    // The team number becomes 1007. The kind 2 grid still lists the record for team 7, but the
    // kind 1 grid and the roster list do not.
    gone.TeamNumber = kTeam + 1000;
    // Gives him games in block 1 too, so his absence from the kind 1 grid must come from his team
    // number and not from a lack of games.
    gone.stats(1).GamesPlayed = 4;

    struct RowCase {
        int tab;
        int kind;
        const char* name;
        bool listed;
    };
    const RowCase cases[] = {
        {reports::kTeamStatsTab, 2, "Scorer", true},    {reports::kTeamStatsTab, 2, "QuietG", false},
        {reports::kTeamStatsTab, 2, "HelperG", true},   {reports::kTeamPer60Tab, 2, "QuietG", false},
        {reports::kTeamGoaliesTab, 2, "QuietG", true},  {reports::kTeamGoaliesTab, 2, "Scorer", false},
        {reports::kTeamStatusTab, 2, "QuietG", true},   {reports::kTeamRosterTab, 2, "Benched", false},
        {reports::kTeamStatsTab, 2, "Traded", true},    {reports::kTeamStatsTab, 1, "Traded", false},
        {reports::kTeamRatingsTab, 2, "HelperG", true},
    };
    for (const RowCase& c : cases) {
        const TeamReport r = f.show(c.tab, c.kind);
        bool found = false;
        // Starts below the header row and matches the short name exactly.
        for (int row = 1; row < r.grid.rows(); ++row) found = found || r.grid.text(row, 1) == c.name;
        EXPECT_EQ(found, c.listed) << c.name << " on tab " << c.tab << " kind " << c.kind;
    }

    // Candidates that are not kept leave no empty rows behind.
    EXPECT_EQ(f.show(reports::kTeamGoaliesTab).grid.rows(), 3);

    // The roster list has every player of the team, games or not, and never a traded-away record.
    const TeamReport r = f.show(reports::kTeamStatsTab);
    // The header plus Scorer, QuietG, HelperG and Benched. Benched has no games and so has no grid
    // row, but he does count here.
    EXPECT_EQ(r.roster.rows(), 5);
    for (int row = 1; row < r.roster.rows(); ++row) EXPECT_NE(r.roster.text(row, 1), "Traded,A");
    EXPECT_EQ(r.grid.text(0, 0), "STATS");
    // The record holds the city without trailing blanks; the grid pads it, and the printed report
    // cuts it to its own width later.
    EXPECT_EQ(r.grid.text(0, 1), "Harbor City         ");
    EXPECT_EQ(r.grid.text(0, 2), "  Pos");
}

// With no player to consider, even the header texts stay unwritten: the one remaining row has an
// empty city cell. Callers can tell this case by hasCandidates.
TEST(TeamReportGrid, NoCandidateLeavesTheGridEmpty) {
    Fixture f;
    const TeamReport r = f.show(reports::kTeamStatsTab);
    EXPECT_FALSE(r.hasCandidates);
    EXPECT_EQ(r.grid.rows(), 1);
    EXPECT_EQ(r.grid.text(0, 1), "");
}

// The grid and the roster list word positions differently. All three forward flags fold into F in
// both, but with defence added the grid says SK and the roster F D. A partial set such as left
// wing and centre is spelled out. The grid text begins with a blank.
TEST(TeamReportGrid, PositionTexts) {
    struct PosCase {
        int lw, c, rw, d, g;
        const char* grid;
        const char* roster;
    };
    const PosCase cases[] = {
        {1, 1, 1, 0, 0, " F", "F"},       {1, 1, 1, 1, 0, " SK", "F D"},    {0, 0, 0, 0, 1, " G", "G"},
        {1, 1, 0, 0, 0, " LW C", "LW C"}, {0, 0, 1, 1, 0, " RW D", "RW D"},
    };
    for (const PosCase& c : cases) {
        core::PlayerRecord p;
        p.PlaysLeftWing = static_cast<std::uint8_t>(c.lw);
        p.PlaysCenter = static_cast<std::uint8_t>(c.c);
        p.PlaysRightWing = static_cast<std::uint8_t>(c.rw);
        p.PlaysDefense = static_cast<std::uint8_t>(c.d);
        p.PlaysGoal = static_cast<std::uint8_t>(c.g);
        EXPECT_EQ(reports::GridPositionText(p), c.grid);
        EXPECT_EQ(core::PositionText(p), c.roster);
    }
}

TEST(TeamReportGrid, StatusColumnsDuringAGame) {
    Fixture f;
    f.add(1, "Tired");
    f.add(2, "Fresh");
    // Low energy reads as Tired and 80 as Ok. The two values lie far apart, so this test does not
    // pin the exact limit between them.
    f.energy[1] = 2;
    f.energy[2] = 80;
    // Stamina is held in seconds and shown in minutes: 90 / 60 is the 1.5 expected under Play.
    f.stamina[1] = 90;
    // The figures are already set at this point, so the three added columns depend on the
    // in-progress flag alone.
    EXPECT_EQ(f.show(reports::kTeamStatusTab).grid.cols(), 6);
    const TeamReport r = f.show(reports::kTeamStatusTab, 2, true);
    EXPECT_EQ(r.grid.cols(), 9);
    EXPECT_EQ(cell(r, "Tired", "Now"), "Tired");
    EXPECT_EQ(cell(r, "Fresh", "Now"), "Ok");
    EXPECT_EQ(cell(r, "Tired", "Play"), "1.5");
    EXPECT_EQ(cell(r, "Tired", "Rest"), "");
}

TEST(TeamReportGrid, SortIsKeptPerTabInTheSetupRecord) {
    Fixture f;
    f.add(1, "Low").stats(2).Goals = 1;
    f.add(2, "High").stats(2).Goals = 9;
    f.add(3, "Mid").stats(2).Goals = 5;
    core::SetupRecord setup;
    // Columns on this tab run slot, name, position, games, goals, counted from 0, which makes
    // goals column 4.
    setup.TeamReportSortColumn[reports::kTeamStatsTab] = 4;  // "G"

    // The first display sorts descending on the stored column.
    TeamReport r = f.show(reports::kTeamStatsTab);
    // Direction 0 stands for a first display: the sort picks descending itself and returns 2. The
    // value 1 means ascending.
    int direction = reports::SortTeamReport(r.grid, setup, reports::kTeamStatsTab, 0);
    EXPECT_EQ(direction, 2);
    EXPECT_EQ(r.grid.text(1, 1), "High");
    EXPECT_EQ(r.grid.text(3, 1), "Low");

    // A header click flips the direction; clicking twice returns to the first order.
    direction = reports::TeamReportHeaderSort(r.grid, setup, reports::kTeamStatsTab, 4, direction);
    // The caller keeps the direction between clicks. Each call takes the last result and returns
    // the new one, so dropping the return value would stop the flipping.
    EXPECT_EQ(direction, 1);
    EXPECT_EQ(r.grid.text(1, 1), "Low");
    direction = reports::TeamReportHeaderSort(r.grid, setup, reports::kTeamStatsTab, 4, direction);
    EXPECT_EQ(r.grid.text(1, 1), "High");

    // Another tab keeps its own column; a column past the tab's last falls back to the slot.
    setup.TeamReportSortColumn[reports::kTeamRosterTab] = 15;
    TeamReport roster = f.show(reports::kTeamRosterTab);
    // Direction is 2 again after the second click, which is why the highest slot comes first.
    reports::SortTeamReport(roster.grid, setup, reports::kTeamRosterTab, direction);
    // The fallback is written back to the record and not just used for this display.
    EXPECT_EQ(setup.TeamReportSortColumn[reports::kTeamRosterTab], 0);
    EXPECT_EQ(roster.grid.text(1, 1), "Mid");  // slot 3 first, descending
    EXPECT_EQ(setup.TeamReportSortColumn[reports::kTeamStatsTab], 4);

    // The choices are stored at 13117 + tab and 13138 + tab.
    const platform::Bytes bytes = platform::packRecord(setup);
    for (int tab = 0; tab < reports::kTeamReportTabCount; ++tab) {
        // Compares each packed byte with its field, for every tab, to pin the file position of the
        // two arrays.
        EXPECT_EQ(bytes[13117 + static_cast<std::size_t>(tab)],
                  setup.TeamReportSortColumn[static_cast<std::size_t>(tab)]);
        EXPECT_EQ(bytes[13138 + static_cast<std::size_t>(tab)],
                  setup.TeamReportSortOrder[static_cast<std::size_t>(tab)]);
    }
    // Fixed numbers back up the loop above, which would also pass if both sides held a wrong
    // value. The 2 was never assigned by this test: the sort stored it.
    EXPECT_EQ(bytes[13117 + reports::kTeamStatsTab], 4);
    EXPECT_EQ(bytes[13138 + reports::kTeamStatsTab], 2);
    EXPECT_EQ(platform::unpackRecord<core::SetupRecord>(bytes).TeamReportSortColumn[reports::kTeamStatsTab],
              4);
}

// Widths depend on the header's exact text, leading blanks included, and on the tab. Many come to
// the text length plus one: " PIM" has four characters and gets 5, and an empty header gets 1.
// Others have their own width, such as " PROD" with 8 and "Inj Return" with 15. Trimming a header
// in the grid would therefore shift the printed columns.
TEST(TeamReportGrid, DiskStatsWidths) {
    struct WidthCase {
        const char* header;
        int tab;
        int width;
    };
    const WidthCase cases[] = {
        {"+/-", reports::kTeamStatsTab, 6},     {" PIM", reports::kTeamStatsTab, 5},
        {" PROD", reports::kTeamStatsTab, 8},   {"  Pos", reports::kTeamStatsTab, 8},
        {"", reports::kTeamRatingsTab, 1},      {"Fights", reports::kTeamPenaltiesTab, 7},
        {" GP", reports::kTeamStatsTab, 4},     {"      G", reports::kTeamPer60Tab, 6},
        {"  TOI", reports::kTeamGameAveTab, 6}, {"Inj Return", reports::kTeamStatusTab, 15},
        {"   A", reports::kTeamStatsTab, 4},    {"   SA", reports::kTeamGoaliesTab, 6},
        {" GAA", reports::kTeamGoaliesTab, 6},  {"Hits", reports::kTeamStatsTab, 5},
        {"SHIP", reports::kTeamRatingsTab, 5},
    };
    for (const WidthCase& c : cases)
        EXPECT_EQ(reports::TeamDiskColumnWidth(c.header, c.tab), c.width) << "'" << c.header << "'";
}

TEST(TeamReportGrid, DiskStatsLines) {
    Fixture f;
    // Fifteen letters, so the printed name has to be cut to eleven.
    core::PlayerRecord& p = f.add(1, "Longnamedplayer");
    p.stats(2).Goals = 3;
    p.stats(2).PlusMinus = -2;
    TeamReport r = f.show(reports::kTeamStatsTab);
    const auto lines = reports::TeamDiskStats(r.grid, reports::kTeamStatsTab);
    // One header line and one player line. The assert stops the test before the indexing below
    // could run past the end.
    ASSERT_EQ(lines.size(), 2u);
    // City cut to 11, blanks to print column 13, then "  Pos" right-aligned in 8.
    EXPECT_EQ(lines[0].substr(0, 20), "Harbor City      Pos");
    EXPECT_EQ(lines[1].substr(0, 20), "Longnamedpl        C");
    // GP 4, G 4, A 4, P 5, +/- 6 wide.
    EXPECT_EQ(lines[1].substr(20, 23), "  10   3   0    3    -2");
}

// Every tab of the report for one skater and one goalie whose figures all differ, with the
// header texts as written (their blanks feed the printed report's widths), the design widths
// and every cell, against a stored file. Real and replayed kinds differ on the penalties tab.
TEST(TeamReportGrid, EveryTabAgainstItsStoredText) {
    Fixture f;
    f.team.City = pelvane::test::markup::kCity;
    // Gives nearly every field its own offset from base, so a column that reads the wrong field
    // changes the stored text. Goals and penalty-shot goals against share the offset 2.
    const auto fill = [](core::StatBlockRecord& b, int base) {
        b.GamesPlayed = static_cast<std::uint8_t>(base + 1);
        b.Goals = static_cast<std::uint8_t>(base + 2);
        b.Assists = static_cast<std::int16_t>(base + 3);
        b.PlusMinus = static_cast<std::int16_t>(-base - 4);
        b.PenaltyMinutes = static_cast<std::int16_t>(base + 5);
        // Games are base + 1, so this is base + 6 minutes per game plus 31 s left over. For base
        // 20 it is 60 * 26 * 21 + 31 = 32791 s in 21 games; the extra seconds make rounding show.
        b.IceSeconds = 60 * (base + 6) * (base + 1) + 31;
        b.Shifts = static_cast<std::int16_t>(base + 7);
        b.ShotsOnGoal = static_cast<std::int16_t>(base + 8);
        b.PowerPlayGoals = static_cast<std::uint8_t>(base + 9);
        b.ShortHandedGoals = static_cast<std::uint8_t>(base + 10);
        b.FaceoffsWon = static_cast<std::int16_t>(base + 11);
        b.FaceoffsLost = static_cast<std::int16_t>(base + 12);
        b.MissedShots = static_cast<std::int16_t>(base + 13);
        b.Giveaways = static_cast<std::int16_t>(base + 14);
        b.Hits = static_cast<std::int16_t>(base + 15);
        b.BlockedShots = static_cast<std::int16_t>(base + 16);
        b.Takeaways = static_cast<std::int16_t>(base + 17);
        b.GoalsAgainst = static_cast<std::int16_t>(base + 18);
        b.PenaltyShotsFaced = static_cast<std::uint8_t>(base + 19);
        b.PenaltyShotGoalsAgainst = static_cast<std::uint8_t>(base + 2);
        b.Wins = static_cast<std::uint8_t>(base + 20);
        b.Losses = static_cast<std::uint8_t>(base + 21);
        b.Ties = static_cast<std::uint8_t>(base + 22);
        b.Saves = static_cast<std::int16_t>(base + 230);
        b.Shutouts = static_cast<std::uint8_t>(base + 24);
        b.OvertimeLosses = static_cast<std::uint8_t>(base + 25);
    };
    // The offence rating is chosen to fall on both sides of 100: base 0 gives 71 and base 3 gives
    // 101, so the goalie reaches the 10+ form of Stats + Rate.
    const auto rate = [](core::PlayerRecord& p, int base) {
        p.FaceoffRating = static_cast<std::uint8_t>(base + 1);
        p.PassingRating = static_cast<std::uint8_t>(base + 2);
        p.ScoringInRating = static_cast<std::uint8_t>(base + 3);
        p.ScoringOutRating = static_cast<std::uint8_t>(base + 4);
        p.SkatingRating = static_cast<std::uint8_t>(base + 5);
        p.PenaltyShotRating = static_cast<std::uint8_t>(base + 6);
        p.SportsmanshipRating = static_cast<std::uint8_t>(base + 7);
        p.ShotBlockingRating = static_cast<std::uint8_t>(base + 8);
        p.HittingRating = static_cast<std::uint8_t>(base + 9);
        p.TakeawayRating = static_cast<std::uint8_t>(base + 10);
        p.DurabilityRating = static_cast<std::uint8_t>(base + 11);
        p.OffenseRating = static_cast<std::uint8_t>(10 * base + 71);
        p.DefenseRating = static_cast<std::uint8_t>(10 * base + 62);
        p.GoalieRating = static_cast<std::uint8_t>(10 * base + 53);
    };
    core::PlayerRecord& skater = f.add(1, pelvane::test::markup::kLast2.c_str());
    core::PlayerRecord& goalie = f.add(2, pelvane::test::markup::kLast1.c_str());
    for (int kind : {1, 2}) {
        // The bases are 10 and 20 for the skater and 13 and 23 for the goalie, so a tab that mixed
        // up kinds or players would show it. This also overwrites the ten games from add().
        fill(skater.stats(kind), 10 * kind);
        fill(goalie.stats(kind), 10 * kind + 3);
    }
    rate(skater, 0);
    rate(goalie, 3);
    goalie.PlaysCenter = 0;
    goalie.PlaysGoal = 1;
    // He is already a centre, so two of three forward flags are set and the position is spelled
    // out instead of folding into F.
    skater.PlaysLeftWing = 1;
    // Real counts are in the thirties and replayed ones in the forties, so each printed number
    // tells which set it came from.
    skater.RealMinors = 31;
    skater.RealMajors = 32;
    skater.RealMisconducts = 33;
    skater.RealGameMisconducts = 34;
    skater.RealMatchPenalties = 35;
    skater.RealFights = 36;
    skater.ReplayMinors = 41;
    skater.ReplayMajors = 42;
    skater.ReplayMisconducts = 43;
    skater.ReplayGameMisconducts = 44;
    skater.ReplayMatchPenalties = 45;
    skater.ReplayFights = 46;
    skater.SuspensionGames = 47;
    skater.ActiveStartMonth = 2;
    skater.ActiveStartDay = 5;
    skater.ActiveEndMonth = 8;
    skater.ActiveEndDay = 15;
    skater.InjuryReturnMonth = 5;
    skater.InjuryReturnDay = 3;
    skater.Age = 27;
    f.stamina[1] = 1230;
    f.stamina[2] = 600;
    f.energy[1] = 2;
    f.energy[2] = 80;

    std::string text;
    for (int kind : {2, 1})
        for (int tab = 0; tab < reports::kTeamReportTabCount; ++tab) {
            // Only the kind 2 status tab is shown as in progress. The kind 1 pass covers the same
            // tab without the extra columns.
            const bool inGame = tab == reports::kTeamStatusTab && kind == 2;
            // Binding a reference to a member of the returned temporary keeps the whole report
            // alive until the end of this loop pass.
            const platform::Grid& g = f.show(tab, kind, inGame).grid;
            text += "== " + std::string(reports::kTeamReportTabCaptions[static_cast<std::size_t>(tab)]) +
                    (kind == 1 ? " (real)" : "") + "\n";
            std::string widths = "widths";
            for (int c = 0; c < g.cols(); ++c) widths += " " + std::to_string(g.colWidth(c));
            text += widths + "\n";
            for (int r = 0; r < g.rows(); ++r) {
                std::string line;
                // Brackets make blanks and empty cells visible in the stored text; nothing is
                // trimmed.
                for (int c = 0; c < g.cols(); ++c) line += "[" + g.text(r, c) + "]";
                // Cells hold Windows-1252 text, so each line is converted before it joins the
                // UTF-8 text being compared.
                text += platform::cp1252ToUtf8(line) + "\n";
            }
        }
    pelvane::test::ExpectGoldenText(text, "tests/reports/golden/team_report_tabs.txt");
}

}  // namespace

}  // namespace team_report_grid_test
