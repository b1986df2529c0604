// The player database's columns and cells, each case on its own small fixture player.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "core/records/PositionText.h"
#include "core/settings/Setup.h"
#include "core/teamload/TeamLoadFinish.h"
#include "reports/PlayerDatabase.h"
#include "reports/PlayerDbLayoutEdit.h"

namespace {

using core::PlayerRecord;
using reports::PlayerDbCell;
using reports::PlayerDbCellContext;

// Checks the text, widths and layouts of the player database by column code. Most tests build a
// small player, set a few fields and pass it with a context to PlayerDbCell, where kind 1 reads
// the real statistics and kind 2 the replayed ones. Rows of this struct drive the table tests:
// fill runs on a fresh player, and what is printed when the text differs. Other tests cover the
// position text, the salary estimate fed by an era table, and the editing of report layouts kept
// in a setup record. Header and layout tests load the label tables first, because names and codes
// are matched through them.
struct CellCase {
    const char* what;
    int code;
    int kind;
    // Takes the player by reference, so what it sets lands in the very record whose cell is read
    // next.
    std::function<void(PlayerRecord&)> fill;
    // The whole text is compared, leading blanks included. An empty cell, "-" and "0" are three
    // different answers, and which one a column gives for missing data varies by column.
    const char* expected;
};

// Base player for the cases. Statistics, ratings and position flags stay at their defaults, which
// the cases rely on being zero. Team 3 counts as a league team, unlike 999 and 1007 further down,
// so the on-ice team shares are shown for it.
PlayerRecord skater() {
    PlayerRecord p;
    p.PlayerNumber = 1;
    p.TeamNumber = 3;
    p.BaseYear = 2020;
    return p;
}

// Season columns for one kind. The rows pair a normal value with its missing-data case, since a
// zero divisor gives "0.0", "-" or an empty cell depending on the column.
TEST(PlayerDbCells, SeasonPerGameAndPer60Columns) {
    const CellCase cases[] = {
        {"ice minutes round half up", 7, 2, [](PlayerRecord& p) { p.stats(2).IceSeconds = 3725; }, "62"},
        {"89 seconds are 1 minute", 7, 2, [](PlayerRecord& p) { p.stats(2).IceSeconds = 89; }, "1"},
        {"90 seconds are 2 minutes", 7, 2, [](PlayerRecord& p) { p.stats(2).IceSeconds = 90; }, "2"},
        {"ice per game from rounded minutes", 8, 2,
         [](PlayerRecord& p) {
             // 3725 seconds are 62.08 minutes, rounded to 62, and 62 / 3 games = 20.67, shown as
             // 20.7.
             p.stats(2).IceSeconds = 3725;
             p.stats(2).GamesPlayed = 3;
         },
         "20.7"},
        {"ice per game without games", 8, 2, [](PlayerRecord& p) { p.stats(2).IceSeconds = 3725; }, "0.0"},
        {"ice per game of one game, minutes rounded first", 8, 2,
         [](PlayerRecord& p) {
             // This row tells the order of rounding apart: 89 seconds round to 1 minute and 1 / 1
             // = 1.0, whereas dividing first would give 1.48 and show 1.5.
             p.stats(2).IceSeconds = 89;
             p.stats(2).GamesPlayed = 1;
         },
         "1.0"},
        {"production 2 points", 13, 2,
         [](PlayerRecord& p) {
             // Production is ice time per point as minutes and seconds: 3725 / (1 + 1) = 1862.5
             // seconds, shown as 31:02. The half second does not carry up to 31:03.
             p.stats(2).IceSeconds = 3725;
             p.stats(2).Goals = 1;
             p.stats(2).Assists = 1;
         },
         "31:02"},
        {"production without points", 13, 2, [](PlayerRecord& p) { p.stats(2).IceSeconds = 3725; }, ""},
        {"shooting without shots", 10, 2, [](PlayerRecord&) {}, "0.0"},
        {"faceoff share", 22, 2,
         [](PlayerRecord& p) {
             // Won over all taken: 12 / (12 + 8) = 60.0 percent.
             p.stats(2).FaceoffsWon = 12;
             p.stats(2).FaceoffsLost = 8;
         },
         "60.0"},
        {"negative plus minus", 5, 2, [](PlayerRecord& p) { p.stats(2).PlusMinus = -7; }, "-7"},
        {"save fraction", 44, 2,
         [](PlayerRecord& p) {
             // Shots faced are not stored here but summed from saves and goals against: 915 / (915
             // + 85) = .915, written without a leading zero. Column 42 shows that same sum, 1000.
             p.stats(2).Saves = 915;
             p.stats(2).GoalsAgainst = 85;
         },
         ".915"},
        {"shots against", 42, 2,
         [](PlayerRecord& p) {
             p.stats(2).Saves = 915;
             p.stats(2).GoalsAgainst = 85;
         },
         "1000"},
        {"save fraction without saves", 44, 2, [](PlayerRecord&) {}, "-"},
        {"goals against per 60", 46, 2,
         [](PlayerRecord& p) {
             // Goals are scaled to an hour of play: 5 x 3600 / 7200 = 2.50.
             p.stats(2).GoalsAgainst = 5;
             p.stats(2).IceSeconds = 7200;
         },
         "2.50"},
        {"goals against per game without ice time", 46, 2,
         [](PlayerRecord& p) {
             // With no ice time the column falls back to goals per game, 5 / 2 = 2.50, instead of
             // dividing by zero.
             p.stats(2).GoalsAgainst = 5;
             p.stats(2).GamesPlayed = 2;
         },
         "2.50"},
        {"no goals against", 46, 2, [](PlayerRecord& p) { p.stats(2).IceSeconds = 7200; }, "-"},
        {"penalty shot saves", 48, 2,
         [](PlayerRecord& p) {
             // Saves on penalty shots are derived: 4 faced less 1 goal leaves 3. The share in the
             // next row is 3 / 4 = 75.0.
             p.stats(2).PenaltyShotsFaced = 4;
             p.stats(2).PenaltyShotGoalsAgainst = 1;
         },
         "3"},
        {"penalty shot save share", 49, 2,
         [](PlayerRecord& p) {
             p.stats(2).PenaltyShotsFaced = 4;
             p.stats(2).PenaltyShotGoalsAgainst = 1;
         },
         "75.0"},
        {"no penalty shot faced", 49, 2, [](PlayerRecord&) {}, "-"},
        {"goals per game needs a game", 50, 2, [](PlayerRecord&) {}, "-"},
        {"goals per game with games, no goals", 50, 2, [](PlayerRecord& p) { p.stats(2).GamesPlayed = 3; },
         "0.0"},
        {"shifts per game need shifts", 55, 2, [](PlayerRecord& p) { p.stats(2).GamesPlayed = 3; }, "-"},
        {"ice per game unrounded", 54, 2,
         [](PlayerRecord& p) {
             // Column 54 divides the exact time: 3725 / 60 / 3 = 20.69. It meets column 8 at 20.7
             // here, although that one rounds the minutes first.
             p.stats(2).IceSeconds = 3725;
             p.stats(2).GamesPlayed = 3;
         },
         "20.7"},
        {"goals per 60", 70, 2,
         [](PlayerRecord& p) {
             // 36000 seconds are ten hours, so 10 goals make 1.0 per 60. Ten hours also turn the
             // 12 penalty minutes below into 1.2.
             p.stats(2).Goals = 10;
             p.stats(2).IceSeconds = 36000;
         },
         "1.0"},
        {"per 60 without ice time", 77, 2, [](PlayerRecord& p) { p.stats(2).Hits = 10; }, "-"},
        {"penalty minutes per 60", 29, 2,
         [](PlayerRecord& p) {
             p.stats(2).PenaltyMinutes = 12;
             p.stats(2).IceSeconds = 36000;
         },
         "1.2"},
        {"real minors from the real counts", 30, 1,
         [](PlayerRecord& p) {
             // Both counts are set to different values, so a cell that read the wrong kind would
             // show 9 instead of 4. The next row swaps the kind and expects 9.
             p.RealMinors = 4;
             p.ReplayMinors = 9;
         },
         "4"},
        {"replay minors", 30, 2,
         [](PlayerRecord& p) {
             p.RealMinors = 4;
             p.ReplayMinors = 9;
         },
         "9"},
        {"no real suspensions", 35, 1, [](PlayerRecord& p) { p.ReplaySuspensions = 2; }, ""},
        {"replay suspensions", 35, 2, [](PlayerRecord& p) { p.ReplaySuspensions = 2; }, "2"},
    };
    // A new player and context for each row keep one row's statistics from leaking into the next.
    for (const CellCase& c : cases) {
        PlayerRecord p = skater();
        c.fill(p);
        PlayerDbCellContext ctx;
        ctx.kind = c.kind;
        EXPECT_EQ(PlayerDbCell(c.code, p, ctx), c.expected) << c.what;
    }
}

// With the overtime loss point switched on, the real season shows no ties and moves its 5 ties
// into the overtime loss column. The replayed season keeps its own counts apart: 3 ties and 2
// overtime losses.
TEST(PlayerDbCells, OvertimeLossesTakeTheRealTies) {
    PlayerRecord p = skater();
    p.stats(1).Ties = 5;
    p.stats(2).Ties = 3;
    p.stats(2).OvertimeLosses = 2;
    PlayerDbCellContext ctx;
    // Set once for both kinds, so the different results below come from the kind alone.
    ctx.overtimeLossPoint = true;
    ctx.kind = 1;
    EXPECT_EQ(PlayerDbCell(39, p, ctx), "0");
    EXPECT_EQ(PlayerDbCell(40, p, ctx), "5");
    ctx.kind = 2;
    EXPECT_EQ(PlayerDbCell(39, p, ctx), "3");
    EXPECT_EQ(PlayerDbCell(40, p, ctx), "2");
}

// Home columns read the home block directly, while road columns are worked out as season less
// home. Many rows therefore test what happens when home exceeds the season total, where the answer
// differs from column to column.
TEST(PlayerDbCells, HomeRoadHighAndRatingColumns) {
    // The reference return type is spelled out because a plain auto return would hand back a copy,
    // and the values set through it would never reach the player. Index 1 is the replayed season's
    // home block.
    const auto home = [](PlayerRecord& p) -> core::StatBlockRecord& { return p.HomeStats[1]; };
    const CellCase cases[] = {
        {"home games", 79, 2,
         [&](PlayerRecord& p) {
             p.stats(2).GamesPlayed = 25;
             home(p).GamesPlayed = 10;
         },
         "10"},
        {"road games", 116, 2,
         [&](PlayerRecord& p) {
             // Road games are season less home: 25 - 10 = 15.
             p.stats(2).GamesPlayed = 25;
             home(p).GamesPlayed = 10;
         },
         "15"},
        {"real statistics have no road split", 116, 1,
         [&](PlayerRecord& p) {
             // The real season gets a full pair of blocks, yet the cell stays empty: the kind
             // decides, not the data.
             p.stats(1).GamesPlayed = 25;
             p.HomeStats[0].GamesPlayed = 10;
         },
         ""},
        {"home minutes per game", 85, 2,
         [&](PlayerRecord& p) {
             // 12345 seconds are 205.75 minutes, which over 9 home games come to 22.9 either way,
             // whether or not the minutes are rounded to 206 first.
             home(p).IceSeconds = 12345;
             home(p).GamesPlayed = 9;
         },
         "22.9"},
        {"home minutes without home games", 85, 2, [&](PlayerRecord& p) { home(p).IceSeconds = 12345; }, ""},
        {"road minutes in total", 122, 2,
         [&](PlayerRecord& p) {
             // With no games in either block the column gives the total, not an average: (30000 -
             // 12000) / 60 = 300.0.
             p.stats(2).IceSeconds = 30000;
             home(p).IceSeconds = 12000;
         },
         "300.0"},
        {"road minutes below home", 122, 2, [&](PlayerRecord& p) { home(p).IceSeconds = 12000; }, ""},
        {"road minutes with fewer season games than home games", 122, 2,
         [&](PlayerRecord& p) {
             // Zero season games against 2 home games would make -2 road games. The cell is left
             // empty although the road ice time itself is positive.
             p.stats(2).IceSeconds = 30000;
             home(p).GamesPlayed = 2;
         },
         ""},
        {"home shooting", 87, 2,
         [&](PlayerRecord& p) {
             // 5 goals on 40 shots = 12.5 percent.
             home(p).Goals = 5;
             home(p).ShotsOnGoal = 40;
         },
         "12.5"},
        {"home shooting without shots", 87, 2, [](PlayerRecord&) {}, "-"},
        {"road power-play goals below home", 125, 2, [&](PlayerRecord& p) { home(p).PowerPlayGoals = 2; },
         "0"},
        {"road short-handed goals below home", 126, 2, [&](PlayerRecord& p) { home(p).ShortHandedGoals = 2; },
         ""},
        {"road goals below home", 117, 2, [&](PlayerRecord& p) { home(p).Goals = 2; }, ""},
        {"road goals all at home", 117, 2,
         [&](PlayerRecord& p) {
             // Equal totals give a true zero, shown as "0". The row above has home goals beyond
             // the season's and shows nothing. Power-play goals differ from both: their shortfall
             // is shown as "0".
             p.stats(2).Goals = 2;
             home(p).Goals = 2;
         },
         "0"},
        {"road plus minus", 120, 2,
         [&](PlayerRecord& p) {
             // Plus minus may be negative, so 3 - 8 = -5 is shown as it is and is not treated as a
             // shortfall.
             p.stats(2).PlusMinus = 3;
             home(p).PlusMinus = 8;
         },
         "-5"},
        {"home production", 94, 2,
         [&](PlayerRecord& p) {
             // 3725 seconds over 4 points = 931.25 seconds, which is 15:31.
             home(p).IceSeconds = 3725;
             home(p).Goals = 2;
             home(p).Assists = 2;
         },
         "15:31"},
        {"road production", 131, 2,
         [&](PlayerRecord& p) {
             // The home block is empty, so the road figures equal the season's: 545 seconds for 1
             // point = 9:05.
             p.stats(2).IceSeconds = 545;
             p.stats(2).Goals = 1;
         },
         "9:05"},
        {"points high stands apart", 135, 2,
         [&](PlayerRecord& p) {
             // The points high has a field of its own. Adding the goal and assist highs would give
             // 6, but those may come from different games, so 4 is expected.
             p.HighPoints = 4;
             p.GameHighs[1].Goals = 3;
             p.GameHighs[1].Assists = 3;
         },
         "4"},
        {"ice high as stored", 132, 2, [&](PlayerRecord& p) { p.GameHighs[1].IceSeconds = 1500; }, "1500"},
        {"offense tenths", 101, 2, [](PlayerRecord& p) { p.OffenseRating = 85; }, "8.5"},
        {"offense at the top", 101, 2, [](PlayerRecord& p) { p.OffenseRating = 100; }, "10.0"},
        {"offense above the top", 101, 2, [](PlayerRecord& p) { p.OffenseRating = 101; }, "10+"},
        {"goalie zero", 115, 2, [](PlayerRecord&) {}, "0.0"},
        {"passing above the top", 102, 2, [](PlayerRecord& p) { p.PassingRating = 11; }, "10+"},
        {"passing at the top", 102, 2, [](PlayerRecord& p) { p.PassingRating = 10; }, "10"},
        {"save fraction of a single save", 44, 2,
         [](PlayerRecord& p) {
             // 1 / (1 + 1) = .500, so a single save is already enough for a fraction in place of
             // "-".
             p.stats(2).Saves = 1;
             p.stats(2).GoalsAgainst = 1;
         },
         ".500"},
        {"skating above the top", 106, 2, [](PlayerRecord& p) { p.SkatingRating = 11; }, "10"},
        {"penalty kill none", 112, 2, [](PlayerRecord&) {}, "   -"},
        {"penalty kill two", 112, 2, [](PlayerRecord& p) { p.PenaltyKillLevel = 2; }, "   **"},
        {"penalty kill three", 112, 2, [](PlayerRecord& p) { p.PenaltyKillLevel = 3; }, "  ***"},
        {"penalty kill out of range", 112, 2, [](PlayerRecord& p) { p.PenaltyKillLevel = 4; }, ""},
    };
    // Ratings come in two scales. Offense is stored in tenths, so 100 shows as 10.0 and 101 as
    // 10+, while passing is a whole number that turns to 10+ at 11. Skating stops at a plain 10.
    // The penalty kill stars are padded with blanks that belong to the expected text.
    for (const CellCase& c : cases) {
        PlayerRecord p = skater();
        c.fill(p);
        PlayerDbCellContext ctx;
        ctx.kind = c.kind;
        EXPECT_EQ(PlayerDbCell(c.code, p, ctx), c.expected) << c.what;
    }
}

// Hiding real statistics blanks the ratings, not the whole grid: passing becomes NA although it
// holds 7, while games played still shows its 0.
TEST(PlayerDbCells, RatingsShowNaWhenRealStatisticsAreHidden) {
    PlayerRecord p = skater();
    p.PassingRating = 7;
    PlayerDbCellContext ctx;
    ctx.hideRealStats = true;
    EXPECT_EQ(PlayerDbCell(102, p, ctx), "NA");
    EXPECT_EQ(PlayerDbCell(1, p, ctx), "0");
}

// The re-scale of hitting for the listed seasons, shared with team loading.
TEST(PlayerDbCells, HittingIsShownRescaledWithoutChangingThePlayer) {
    // One player for the re-scale, with the value expected in the record after loading's routine
    // and the text expected in the grid before it.
    struct Case {
        int year, defense, hitting;
        bool defence;
        int stored;
        // Differs from stored where the grid caps the text: a hitting rating of 12 with no defense
        // rating stays 12 in the record but is shown as 10.
        const char* shown;
    };
    const Case cases[] = {
        {1988, 80, 2, true, 1, "1"},                                  // capped at d+4, then re-centred
        {1988, 80, 6, false, 2, "2"},                                 // 2.5 rounds to even
        {1988, 90, 10, true, 7, "7"},                                 // a top rating keeps one more
        {1988, 0, 12, false, 12, "10"}, {1990, 80, 2, true, 2, "2"},  // not a listed season
    };
    for (const Case& c : cases) {
        PlayerRecord p = skater();
        p.BaseYear = static_cast<std::int16_t>(c.year);
        p.DefenseRating = static_cast<std::uint8_t>(c.defense);
        p.HittingRating = static_cast<std::uint8_t>(c.hitting);
        p.PlaysDefense = c.defence ? 1 : 0;
        // The cell is read before RescaleHitting touches the record. Swapping the two would no
        // longer prove that the grid works out the re-scaled value by itself.
        EXPECT_EQ(PlayerDbCell(111, p, {}), c.shown) << c.year << " " << c.hitting;
        EXPECT_EQ(p.HittingRating, c.hitting) << "the grid keeps the player as it was";
        // A marker still at 0 shows that reading the cell did not pass for the re-scale itself,
        // which sets it to 99.
        EXPECT_EQ(p.HittingFixMarker, 0);

        core::RescaleHitting(p);
        EXPECT_EQ(p.HittingRating, c.stored) << c.year << " " << c.hitting;
        // The marker is set in every case, also for 1990, whose rating the re-scale leaves alone.
        EXPECT_EQ(p.HittingFixMarker, 99);
        // The second call must change nothing. Without such a guard a rating of 10 brought down to
        // 7 could be scaled again.
        core::RescaleHitting(p);
        EXPECT_EQ(p.HittingRating, c.stored) << "runs once";
    }
}

// Even-strength on-ice columns 350 to 358: goals for and against, shooting and save share, PDO,
// then two attempt shares, each followed by its difference from the team's share.
TEST(PlayerDbCells, OnIceMetricsAndTeamGuards) {
    PlayerRecord p = skater();
    p.stats(2).GamesPlayed = 10;
    // goals, shots, missed, blocked: for then against
    p.EvenOnIceCounts = {9, 8, 100, 100, 0, 0, 0, 0};
    // The context keeps a pointer to this, so it has to live as long as the context is used.
    const core::TeamAttemptShares even{50.0, 50.0};
    PlayerDbCellContext ctx;
    ctx.team = &even;
    // PDO is shooting plus save percentage: 9 / 100 = 9.0 and 92 / 100 = 92.0 give 101.0.
    EXPECT_EQ(PlayerDbCell(354, p, ctx), "101.0");
    EXPECT_EQ(PlayerDbCell(350, p, ctx), "9");

    // Attempts add shots, missed and blocked, but not goals: 20 + 10 + 10 = 40 for and 30 + 20 +
    // 10 = 60 against. That is a 40.0 percent share, 10.0 below the team's 50.0.
    p.EvenOnIceCounts = {0, 0, 20, 30, 10, 20, 10, 10};  // CF 40, CA 60
    EXPECT_EQ(PlayerDbCell(355, p, ctx), "40.0");
    EXPECT_EQ(PlayerDbCell(356, p, ctx), "-10.0");
    EXPECT_EQ(PlayerDbCell(350, p, ctx), "") << "no goal for leaves the cell empty";
    EXPECT_EQ(PlayerDbCell(354, p, ctx), "100.0") << "no goal on 20 shots for, none against on 30";

    p.EvenOnIceCounts = {};
    // With no attempts at all the share counts as 0, so the difference is 0 - 50 = -50.0 and not
    // an empty cell. PDO does go empty, because neither side has a shot.
    EXPECT_EQ(PlayerDbCell(356, p, ctx), "-50.0");
    EXPECT_EQ(PlayerDbCell(354, p, ctx), "") << "no shot either way";

    p.EvenOnIceCounts = {0, 0, 20, 30, 10, 20, 10, 10};
    p.TeamNumber = 999;
    EXPECT_EQ(PlayerDbCell(355, p, ctx), "") << "a free agent has no team share";

    // A free agent, a goalie and a player without replayed games all show their own figures; the
    // team shares only a player of one of the league's teams. PDO counts a side without shots as 0.
    struct Case {
        const char* what;
        int team;
        int goalie;
        int replayGames;
        std::array<std::int16_t, 8> counts;
        // Indexed by code less 350. In the goalie row the shares are 42 / 90 = 46.7 with blocked
        // attempts and 35 / 81 = 43.2 without them. In the 999 and 1007 rows shooting and save
        // share are empty as well, although PDO still shows 101.0.
        std::array<const char*, 9> cells;  // 350 .. 358
    };
    const Case cases[] = {
        {"free agent", 999, 0, 10, {9, 8, 100, 100, 0, 0, 0, 0}, {"9", "8", "", "", "101.0", "", "", "", ""}},
        {"earlier team",
         1007,
         0,
         10,
         {9, 8, 100, 100, 0, 0, 0, 0},
         {"9", "8", "", "", "101.0", "", "", "", ""}},
        {"goalie",
         7,
         1,
         10,
         {1, 3, 30, 40, 5, 6, 7, 2},
         {"1", "3", "3.3", "92.5", "95.8", "46.7", "-3.3", "43.2", "-6.8"}},
        {"no replayed games",
         7,
         0,
         0,
         {2, 0, 10, 0, 0, 0, 0, 0},
         {"2", "", "20.0", "", "20.0", "100.0", "50.0", "100.0", "50.0"}},
        {"shots against only",
         7,
         0,
         10,
         {0, 8, 0, 100, 0, 0, 0, 0},
         {"", "8", "", "92.0", "92.0", "0.0", "-50.0", "0.0", "-50.0"}},
    };
    // A separate player is built per row, since the one above has been left on team 999. The
    // context and its team shares are reused.
    for (const Case& c : cases) {
        PlayerRecord q = skater();
        q.TeamNumber = static_cast<std::int16_t>(c.team);
        q.PlaysGoal = static_cast<std::uint8_t>(c.goalie);
        q.stats(2).GamesPlayed = static_cast<std::uint8_t>(c.replayGames);
        q.EvenOnIceCounts = c.counts;
        for (int code = 350; code <= 358; ++code)
            EXPECT_EQ(PlayerDbCell(code, q, ctx), c.cells[static_cast<std::size_t>(code - 350)])
                << c.what << " " << code;
    }
}

// Columns from 310 pair the real with the replayed figure. The context stays at kind 2 throughout,
// so the real values can appear only if each column picks its own kind.
TEST(PlayerDbCells, RealAgainstReplayReadTheirOwnKind) {
    PlayerRecord p = skater();
    p.stats(1).GamesPlayed = 3;
    p.stats(1).IceSeconds = 3725;
    p.stats(1).GoalsAgainst = 5;
    p.stats(1).IceSeconds = 3725;
    p.stats(2).GamesPlayed = 7;
    p.stats(2).Saves = 915;
    p.stats(2).GoalsAgainst = 85;
    PlayerDbCellContext ctx;
    ctx.kind = 2;
    EXPECT_EQ(PlayerDbCell(310, p, ctx), "3");
    EXPECT_EQ(PlayerDbCell(330, p, ctx), "3");
    EXPECT_EQ(PlayerDbCell(311, p, ctx), "7");
    // The real 3725 seconds round to 62 minutes, over 3 games = 20.7. Its replayed partner 321 is
    // empty while the replayed season has no ice time.
    EXPECT_EQ(PlayerDbCell(320, p, ctx), "20.7");
    EXPECT_EQ(PlayerDbCell(321, p, ctx), "");
    p.stats(2).IceSeconds = 89;  // one minute once rounded, over one game
    p.stats(2).GamesPlayed = 1;
    EXPECT_EQ(PlayerDbCell(321, p, ctx), "1.0");
    // Puts the games back after the one-game rounding check.
    p.stats(2).GamesPlayed = 7;
    // The real season has 5 goals against but no saves, and that gives "-". The replayed one has
    // 915 of 1000 and shows .915.
    EXPECT_EQ(PlayerDbCell(336, p, ctx), "-");
    EXPECT_EQ(PlayerDbCell(337, p, ctx), ".915");
    EXPECT_EQ(PlayerDbCell(312, p, ctx), "") << "no real goal";
}

// Left wing, center and right wing together shrink to "F". With one of them missing, the ones
// played are listed by name. Defense follows after a blank, and no position at all gives empty
// text.
TEST(PlayerDbCells, PositionText) {
    struct Case {
        int lw, c, rw, d, g;
        const char* text;
    };
    const Case cases[] = {{1, 1, 1, 0, 0, "F"},    {1, 1, 1, 1, 0, "F D"}, {1, 1, 0, 0, 0, "LW C"},
                          {0, 1, 1, 0, 0, "C RW"}, {0, 0, 0, 0, 1, "G"},   {0, 1, 0, 1, 0, "C D"},
                          {0, 0, 0, 0, 0, ""}};
    for (const Case& c : cases) {
        PlayerRecord p;
        p.PlaysLeftWing = static_cast<std::uint8_t>(c.lw);
        p.PlaysCenter = static_cast<std::uint8_t>(c.c);
        p.PlaysRightWing = static_cast<std::uint8_t>(c.rw);
        p.PlaysDefense = static_cast<std::uint8_t>(c.d);
        p.PlaysGoal = static_cast<std::uint8_t>(c.g);
        EXPECT_EQ(core::PositionText(p), c.text);
    }
}

// Walks one player through the estimate, which is in thousands. His statistics are changed step by
// step, so the order of the blocks matters.
TEST(PlayerDbSalary, EstimateAndItsFloors) {
    core::EraTable era;
    // Every year gets the same figures, so the player's season finds a usable entry whichever year
    // it is.
    for (auto& y : era.Years) {
        y.ProGames = 82;
        y.ProGoalsPerGame = 3.0;
        y.ProAssistsPerGoal = 1.7;
    }
    PlayerRecord p = skater();
    EXPECT_EQ(reports::PlayerDbSalaryEstimate(p, 2, era), 250) << "no games: the floor";
    PlayerDbCellContext ctx;
    // The cell does not compute the salary but formats what the caller puts in the context: 250
    // becomes "250,000" in column 265 and stays "250" in column 300.
    ctx.salaryThousands = 250;
    EXPECT_EQ(PlayerDbCell(265, p, ctx), "250,000");
    EXPECT_EQ(PlayerDbCell(300, p, ctx), "250");

    // A full-season forward: 82 games, 40 goals, 40 assists in 20 minutes a game.
    p.stats(1).GamesPlayed = 82;
    p.stats(1).Goals = 40;
    p.stats(1).Assists = 40;
    // 98,400 seconds are 27.33 hours, so 40 goals come to 1.463 per 60. The assists come to the
    // same rate.
    p.stats(1).IceSeconds = 82 * 20 * 60;
    p.DefenseRating = 50;
    // 1.463 goals and assists per 60: 45 + 0.9 x 59 x 1.463 = 122.7, + 20, x 65 x (S/160)^2.
    EXPECT_EQ(reports::PlayerDbSalaryEstimate(p, 1, era), 7378);

    // Without ice time the minutes are estimated from scoring: 50 goals in 80 games earn a
    // forward 3.5 more minutes a game, but only in the real season's grid.
    p.stats(1).GamesPlayed = 80;
    p.stats(1).Goals = 50;
    p.stats(1).Assists = 30;
    // Zero ice time is what sends the estimate to the minutes worked out from scoring.
    p.stats(1).IceSeconds = 0;
    EXPECT_EQ(reports::PlayerDbSalaryEstimate(p, 1, era), 7725);
    // The same statistics as in the line above: the estimate reads the real block even for kind 2,
    // and the kind changes just how the missing minutes are filled in.
    EXPECT_EQ(reports::PlayerDbSalaryEstimate(p, 2, era), 10468)
        << "fewer minutes, higher rates, past the 160 knee";

    // 41 games lift a small estimate to 400.
    p.stats(1).Goals = 0;
    p.stats(1).Assists = 0;
    p.stats(1).GamesPlayed = 41;
    p.DefenseRating = 0;
    EXPECT_EQ(reports::PlayerDbSalaryEstimate(p, 1, era), 400);
    // The lower limit follows the games played: 250 with none, 350 with 36 and 400 with 41, for a
    // player who has neither points nor ratings to lift him above it.
    p.stats(1).GamesPlayed = 36;
    EXPECT_EQ(reports::PlayerDbSalaryEstimate(p, 1, era), 350);
}

// The estimate's branches, each case worked by hand from the rules on an era table of 82 games,
// 3.0 goals a game and 1.7 assists a goal, except 2010 (2.5 goals) and 1950 (no season length).
// Each single-game high reads its own field of the chosen kind's highs block.
TEST(PlayerDbCells, EveryHighReadsItsOwnField) {
    // The fields get different values, so two columns wired to the same field, or swapped, would
    // show up at once.
    PlayerRecord p = skater();
    core::StatBlockRecord& h = p.GameHighs[1];
    h.IceSeconds = 1501;
    h.Goals = 2;
    h.Assists = 3;
    h.PenaltyMinutes = 4;
    h.PowerPlayGoals = 5;
    h.ShotsOnGoal = 6;
    h.Hits = 7;
    h.BlockedShots = 8;
    h.Takeaways = 9;
    h.Giveaways = 10;
    h.MissedShots = 11;
    h.FaceoffsWon = 12;
    h.FaceoffsLost = 13;
    h.Saves = 14;
    h.GoalsAgainst = 15;
    p.HighPoints = 16;
    p.GameHighs[0].Saves = 99;  // the real season's highs are not the replay's
    // Code 146 is left out. Ice time is expected as stored seconds, 1501, not as minutes.
    const std::pair<int, const char*> cells[] = {{132, "1501"}, {133, "2"},  {134, "3"},  {135, "16"},
                                                 {136, "4"},    {137, "5"},  {138, "6"},  {139, "7"},
                                                 {140, "8"},    {141, "9"},  {142, "10"}, {143, "11"},
                                                 {144, "12"},   {145, "13"}, {147, "14"}, {148, "15"}};
    PlayerDbCellContext ctx;
    ctx.kind = 2;
    for (const auto& [code, shown] : cells) EXPECT_EQ(PlayerDbCell(code, p, ctx), shown) << code;

    // The real grid reads the real season's points high, the byte before the replay's.
    p.raw.assign(core::PlayerRecord::kLength, 0);
    p.raw[691] = 6;
    ctx.kind = 1;
    EXPECT_EQ(PlayerDbCell(135, p, ctx), "6");
    // Index 0 holds the real highs, so the 99 planted above now appears in place of the replay's
    // 14.
    EXPECT_EQ(PlayerDbCell(147, p, ctx), "99");
    core::PlayerRecord fresh = skater();  // a record made in memory holds no real high
    // This field is the replay's high. The real grid must not borrow it, and with no raw bytes to
    // read it shows 0.
    fresh.HighPoints = 3;
    EXPECT_EQ(PlayerDbCell(135, fresh, ctx), "0");
}

// Each rating column reads its own rating (the hitting season is one the re-scale leaves alone).
TEST(PlayerDbCells, EveryRatingReadsItsOwnField) {
    PlayerRecord p = skater();
    p.BaseYear = 1990;
    // Offense, defense and goalie ratings are in tenths, 71 giving 7.1, while the others are whole
    // numbers. A durability of 0 is shown as "0", not left empty.
    p.OffenseRating = 71;
    p.PassingRating = 2;
    p.ScoringInRating = 3;
    p.ScoringOutRating = 4;
    p.PenaltyShotRating = 5;
    p.SkatingRating = 6;
    p.FaceoffRating = 7;
    p.DefenseRating = 82;
    p.TakeawayRating = 8;
    p.ShotBlockingRating = 9;
    p.HittingRating = 1;
    p.PenaltyKillLevel = 3;
    p.SportsmanshipRating = 10;
    p.DurabilityRating = 0;
    p.GoalieRating = 93;
    const std::pair<int, const char*> cells[] = {{101, "7.1"}, {102, "2"}, {103, "3"},  {104, "4"},
                                                 {105, "5"},   {106, "6"}, {107, "7"},  {108, "8.2"},
                                                 {109, "8"},   {110, "9"}, {111, "1"},  {112, "  ***"},
                                                 {113, "10"},  {114, "0"}, {115, "9.3"}};
    for (const auto& [code, shown] : cells) EXPECT_EQ(PlayerDbCell(code, p, {}), shown) << code;
    PlayerDbCellContext hidden;
    hidden.hideRealStats = true;
    // All fifteen rating columns are covered, the penalty kill stars too, so a newly added rating
    // column needs the same check for hidden statistics.
    for (int code = 101; code <= 115; ++code) EXPECT_EQ(PlayerDbCell(code, p, hidden), "NA") << code;
}

TEST(PlayerDbSalary, EstimateBranches) {
    core::EraTable era;
    for (auto& y : era.Years) {
        y.ProGames = 82;
        y.ProGoalsPerGame = 3.0;
        y.ProAssistsPerGoal = 1.7;
    }
    // These two years are changed after the loop, which would otherwise write its common figures
    // over them.
    era.forYear(2010).ProGoalsPerGame = 2.5;
    era.forYear(1950).ProGames = 0;
    struct Case {
        const char* what;
        // Zero seconds stand for a season without recorded ice time, where the minutes are worked
        // out from scoring.
        int games, goals, assists, seconds;
        bool defence, goalie;
        // The first two cases differ in kind alone: 13512 for the replay grid against 12820 for
        // the real one.
        int goalieRating, defenseRating, year, kind, salary;
    };
    const Case cases[] = {
        {"forward of 150 points, replay grid", 80, 60, 90, 0, false, false, 0, 50, 2000, 2, 13512},
        {"forward of 150 points, real grid, at the cap", 80, 60, 90, 0, false, false, 0, 50, 2000, 1, 12820},
        {"defenceman of 200 points, at the cap", 80, 50, 150, 0, true, false, 0, 70, 2000, 2, 16965},
        {"defenceman, minutes from scoring", 70, 10, 30, 0, true, false, 0, 70, 2000, 2, 4029},
        {"season before 1910 reads 2010's goals", 70, 30, 30, 70 * 18 * 60, false, false, 0, 50, 1905, 2,
         8402},
        {"goalie of 30 games", 30, 0, 1, 30 * 3600, false, true, 80, 0, 2000, 2, 917},
        {"season without a length reads 2009's", 30, 10, 10, 30 * 15 * 60, false, false, 0, 40, 1950, 2, 647},
    };
    for (const Case& c : cases) {
        PlayerRecord p = skater();
        // Exactly one position is set per case, because forwards, defencemen and goalies take
        // different branches.
        p.PlaysCenter = c.defence || c.goalie ? 0 : 1;
        p.PlaysDefense = c.defence ? 1 : 0;
        p.PlaysGoal = c.goalie ? 1 : 0;
        p.GoalieRating = static_cast<std::uint8_t>(c.goalieRating);
        p.DefenseRating = static_cast<std::uint8_t>(c.defenseRating);
        p.BaseYear = static_cast<std::int16_t>(c.year);
        // The figures go into the real block for both kinds, since that is where the estimate
        // reads them.
        core::StatBlockRecord& b = p.stats(1);
        b.GamesPlayed = static_cast<std::uint8_t>(c.games);
        b.Goals = static_cast<std::uint8_t>(c.goals);
        b.Assists = static_cast<std::int16_t>(c.assists);
        b.IceSeconds = c.seconds;
        EXPECT_EQ(reports::PlayerDbSalaryEstimate(p, c.kind, era), c.salary) << c.what;
    }
}

// Headers are compared with their blanks. A width of 0, as for code 300, leaves the column no room
// in the grid, while code 61 with a blank header still takes 500.
TEST(PlayerDbHeaders, HeadersAndWidthsByCode) {
    core::WordTables words;
    core::LoadStatCategoryLabels(words);
    struct Case {
        int code;
        const char* header;
        int width;
    };
    const Case cases[] = {
        {4, "   P", 370},      {13, " PROD    ", 750},  {36, "Fight", 550},      {310, "   GP ", 500},
        {311, "  Rp", 400},    {352, "T-Shoot%", 1000}, {354, "  PDO", 550},     {265, "   Salary", 1250},
        {61, "   ", 500},      {2, "   G", 370},        {1, "   GP", 450},       {300, "alary", 0},
        {106, "  Skt  ", 500}, {314, "  Ast ", 500},    {356, "Corsi Rel", 950}, {12, "  SHG", 520},
    };
    for (const Case& c : cases) {
        const auto col = reports::PlayerDbColumnFor(c.code, words);
        EXPECT_EQ(col.header, c.header) << c.code;
        EXPECT_EQ(col.width, c.width) << c.code;
    }
    // Blanks around the label are dropped and four are put in front, so the trailing ones do not
    // count. "Expanded" takes another path and comes out as "anded".
    EXPECT_EQ(reports::PlayerDbHeaderGridText(" PROD    "), "    PROD");
    EXPECT_EQ(reports::PlayerDbHeaderGridText("Expanded"), "anded");
    EXPECT_EQ(reports::PlayerDbHeaderGridText("Corsi Rel"), "    Corsi Rel");
}

TEST(PlayerDbHeaders, LayoutSkipsEmptySlotsAndTheStoredTwentyFifth) {
    core::WordTables words;
    core::LoadStatCategoryLabels(words);
    core::SetupRecord setup;
    setup.reportColumn(20, 1) = 2;
    setup.reportColumn(20, 3) = 4;
    // Slot 25 is stored but must not appear in the layout, while the gap at slot 2 is closed up:
    // the codes 2 and 4 come out side by side.
    setup.reportColumn(20, 25) = 9;
    const auto cols = reports::PlayerDbLayout(setup, 20, words);
    // Stops the test here if the size is wrong, since reading the second entry of a shorter list
    // would be out of range.
    ASSERT_EQ(cols.size(), 2U);
    EXPECT_EQ(cols[0].code, 2);
    EXPECT_EQ(cols[1].code, 4);
    EXPECT_TRUE(reports::PlayerDbLayout(setup, 21, words).empty());
}

}  // namespace

namespace {

// An edit passes two gates, the report number and then the column and label. A refused edit
// returns false, and the stored slot keeps its value.
TEST(PlayerDbLayoutEdit, BuiltInReportsAreRefusedAndUserColumnsStored) {
    core::WordTables words;
    core::LoadStatCategoryLabels(words);
    core::SetupRecord setup;
    EXPECT_EQ(reports::PlayerDbEditRefusal(3).value_or(""), "You can't change default reports 1 thru 14");
    // The refusal still holds at report 18, and 19 is open to the user.
    EXPECT_TRUE(reports::PlayerDbEditRefusal(18).has_value());
    EXPECT_FALSE(reports::PlayerDbEditRefusal(19).has_value());

    EXPECT_FALSE(reports::PlayerDbSetColumn(setup, 18, 5, "Goals", words));
    EXPECT_EQ(setup.reportColumn(18, 5), 0);
    EXPECT_TRUE(reports::PlayerDbSetColumn(setup, 20, 5, "Goals", words));
    // The label is translated back to its code, so "Goals" is stored as 2.
    EXPECT_EQ(setup.reportColumn(20, 5), 2);
    EXPECT_FALSE(reports::PlayerDbSetColumn(setup, 20, 21, "Goals", words)) << "columns 1..20 only";
    // An empty label is refused. Some codes have blank labels, so it could not point to one
    // column.
    EXPECT_FALSE(reports::PlayerDbSetColumn(setup, 20, 6, "", words));

    // The column number is right-aligned to three places before the dash. Code 0 means an unused
    // slot and leaves the name empty.
    EXPECT_EQ(reports::PlayerDbLayoutRow(5, 2, words), "  5-Goals");
    EXPECT_EQ(reports::PlayerDbLayoutRow(12, 0, words), " 12-");

    const auto offered = reports::PlayerDbOfferedCodes(words);
    EXPECT_EQ(offered.size(), 133U);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), 300), 0);

    // The name is trimmed and then filled with blanks to 20 characters: 4 letters and 16 blanks. A
    // name of nothing but blanks is refused, as is a name for a built-in report.
    EXPECT_EQ(reports::PlayerDbReportName(20, " Mine ").value_or(""), "Mine" + std::string(16, ' '));
    EXPECT_FALSE(reports::PlayerDbReportName(20, "   ").has_value());
    EXPECT_FALSE(reports::PlayerDbReportName(16, "Mine").has_value());
}

TEST(PlayerDbLayoutEdit, EveryColumnToTheTwentiethCanBeSetAndTheHiddenSalaryIsNeverOffered) {
    core::WordTables words;
    core::LoadStatCategoryLabels(words);
    for (int column : {1, 2, 19, 20}) {
        // A new setup per column, so that a value written by an earlier pass cannot stand in for
        // this one.
        core::SetupRecord setup;
        EXPECT_TRUE(reports::PlayerDbSetColumn(setup, 20, column, "Assists", words)) << column;
        EXPECT_EQ(setup.reportColumn(20, column), 3) << column;
    }
    for (int column : {0, 21, 25}) {
        core::SetupRecord setup;
        EXPECT_FALSE(reports::PlayerDbSetColumn(setup, 20, column, "Assists", words)) << column;
        // Looks through all 25 slots, so a refused column that was moved to a neighbouring slot
        // would be noticed too.
        for (int c = 1; c <= 25; ++c) EXPECT_EQ(setup.reportColumn(20, c), 0) << column << " wrote " << c;
    }

    // The stock catalogue: codes 1-60, 70-94, 101-145, 147, 148 and 265, in code order.
    std::vector<int> want;
    // 60 + 25 + 45 + 2 + 1 = 133 codes, the count expected in the test above.
    const std::pair<int, int> ranges[] = {{1, 60}, {70, 94}, {101, 145}, {147, 148}, {265, 265}};
    for (const auto& [from, to] : ranges)
        for (int code = from; code <= to; ++code) want.push_back(code);
    EXPECT_EQ(reports::PlayerDbOfferedCodes(words), want);

    // The hidden salary stays out wherever the catalogue puts it, blanks around it or not.
    words.StatCategoryNames[61] = " Hidden Salary ";
    words.StatCategoryNames[62] = "Hidden Salary 2";
    const auto offered = reports::PlayerDbOfferedCodes(words);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), 61), 0);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), 62), 1);
}

}  // namespace

namespace {

// The road edges: one road shot is enough for a road shooting percentage, and fewer season
// games than home games leave the road games empty.
TEST(PlayerDbCells, RoadEdgesOfShotsAndGames) {
    const CellCase cases[] = {
        {"one road shot", 124, 2,
         [](PlayerRecord& p) {
             // Road figures are the differences: 11 - 10 = 1 shot and 3 - 2 = 1 goal, so 1 / 1 =
             // 100.0 percent.
             p.stats(2).ShotsOnGoal = 11, p.HomeStats[1].ShotsOnGoal = 10;
             p.stats(2).Goals = 3, p.HomeStats[1].Goals = 2;
         },
         "100.0"},
        {"season games below the home games", 116, 2,
         [](PlayerRecord& p) { p.stats(2).GamesPlayed = 4, p.HomeStats[1].GamesPlayed = 5; }, ""},
    };
    for (const CellCase& c : cases) {
        PlayerRecord p = skater();
        c.fill(p);
        PlayerDbCellContext ctx;
        ctx.kind = c.kind;
        EXPECT_EQ(PlayerDbCell(c.code, p, ctx), c.expected) << c.what;
    }
}

// Real statistics hold no home or road split: every home and road column is empty for them,
// whatever the blocks hold, while the replayed season shows them.
TEST(PlayerDbCells, RealStatisticsLeaveEveryHomeAndRoadColumnEmpty) {
    PlayerRecord p = skater();
    // Both kinds get the same blocks, with home below season in every field, so no cell is empty
    // for want of data or because of a shortfall.
    for (int kind : {1, 2}) {
        core::StatBlockRecord& season = p.stats(kind);
        // Home blocks are indexed from 0 while kinds count from 1, hence the conversion.
        core::StatBlockRecord& home = p.HomeStats[core::PlayerRecord::kindIndex(kind)];
        season.GamesPlayed = 30, season.Goals = 12, season.Assists = 9, season.IceSeconds = 36000;
        season.ShotsOnGoal = 60;
        home.GamesPlayed = 10, home.Goals = 4, home.Assists = 3, home.IceSeconds = 12000,
        home.ShotsOnGoal = 20;
    }
    PlayerDbCellContext real, replay;
    real.kind = 1;
    for (int code = 79; code <= 131; ++code) {
        // Home columns are 79 to 94 and road columns 116 to 131. The codes between them are no
        // part of the split and are skipped.
        if (code > 94 && code < 116) continue;
        EXPECT_EQ(PlayerDbCell(code, p, real), "") << code;
    }
    // The second context is left at its default kind, which shows the split. The last home and
    // road columns must have text there, so the empty cells above are due to the real kind.
    EXPECT_FALSE(PlayerDbCell(131, p, replay).empty());
    EXPECT_FALSE(PlayerDbCell(94, p, replay).empty());
}

}  // namespace
