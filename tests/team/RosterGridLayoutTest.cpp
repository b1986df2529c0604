// The roster grid's shape: which players are rows on each tab, every view's header row and base
// widths, and which season block the games column reads.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "RosterTestTeam.h"
#include "team/roster/RosterScreen.h"

namespace {

using pelvane::test::RosterTestTeam;
using HeaderWidths = std::vector<std::pair<std::string, int>>;

// Every view's header row and base widths, column by column. The grid is laid out four times the
// design width, so every width is four times its base and no view needs squeezing.
TEST(RosterGridLayout, EveryViewsHeadersAndBaseWidths) {
    const HeaderWidths common = {{"", 0}, {"", 530}, {"Pos", 790}, {"Player", 1800}};
    struct Case {
        const char* name;
        team::RosterTab tab;
        int option;
        HeaderWidths columns;  // from column 4 on
    };
    const std::vector<Case> cases = {
        {"Stats",
         team::kSkatersTab,
         1,
         {{"GP", 380},
          {"   G", 400},
          {" Ast", 425},
          {" Pts", 425},
          {"+/-", 450},
          {"PIM", 450},
          {"PPG", 500},
          {"SHG", 450},
          {"SOG", 500},
          {"  S%", 450},
          {" TOI", 500},
          {"T/PP", 500},
          {"T/PK", 500},
          {"PROD", 650},
          {"TkA", 450},
          {"GvA", 450},
          {"Hits", 425},
          {"BkS", 450},
          {"Est TOI", 750}}},
        {"Ratings",
         team::kForwardsTab,
         2,
         {{"GP", 380},
          {"  Off", 450},
          {" FO", 400},
          {"Pass", 475},
          {"   In", 475},
          {" Out", 475},
          {" Pen", 475},
          {"  Skt", 475},
          {" Def", 450},
          {"  Blk", 475},
          {"   Hit", 475},
          {"Take", 475},
          {" PK", 475},
          {"Sport", 600},
          {"Dur", 400},
          {" Enf", 475},
          {"Est TOI", 750}}},
        {"Stats and ratings",
         team::kDefensemenTab,
         3,
         {{"GP", 380},
          {"  G", 400},
          {" Ast", 425},
          {" Pts", 425},
          {"  +/-", 475},
          {" PIM", 475},
          {"PPG", 500},
          {"SOG", 500},
          {"  S%", 475},
          {" TOI", 500},
          {" PROD", 650},
          {"  Off", 450},
          {" Def", 450},
          {"PK", 475},
          {" FO", 400},
          {"P-Shot", 650},
          {"Dur", 400},
          {"Est TOI", 750}}},
        {"Goalie (option Lines is overridden)",
         team::kGoaliesTab,
         4,
         {{"GP", 380},
          {"Rate", 475},
          {" Sv%", 475},
          {"GAA", 475},
          {"  W", 400},
          {"   L", 400},
          {"  T", 400},
          {" OL", 400},
          {"  SO", 475},
          {"PIM", 475},
          {" Ast", 425},
          {"Dur", 400},
          {"Consec", 720}}},
        {"Lines",
         team::kSkatersTab,
         4,
         {{"GP", 380},
          {" Off", 450},
          {" Def", 450},
          {"Current Lines", 1300},
          {"   Real TOI", 1050},
          {"Replay TOI", 1050},
          {"Est TOI", 750}}},
        {"Status",
         team::kStatusTab,
         1,
         {{"Age", 500},
          {"Uniform", 780},
          {"Start", 1400},
          {"End", 1400},
          {"Injury", 1400},
          {"        Value", 1200},
          {"", 0}}},
        {"Usage",
         team::kUsageTab,
         2,
         {{"GP", 380},
          {"  Real", 600},
          {"Pace", 600},
          {"Real%", 650},
          {" Pace%", 750},
          {"  TOI", 500},
          {"  Real", 600},
          {"Pace", 600},
          {"Real%", 650},
          {" Pace%", 750}}},
        {"Metrics",
         team::kMetricsTab,
         3,
         {{"  GF", 500},
          {"  GA", 500},
          {"T-Shoot%", 900},
          {" T-Save%", 900},
          {"   PDO", 700},
          {"      Corsi", 900},
          {"Corsi Rel", 900},
          {"    Fenwick", 1200},
          {"Fenwick Rel", 1200}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RosterTestTeam t;
        t.add(1, "Åldervoss, Nørd", "01010");
        t.add(2, "<b>Al Nordé & <i>", "00001");
        t.setup.RosterTab = c.tab;
        t.setup.RosterDisplayOption = c.option;
        t.screen->GridWidth = 4 * 12680;
        t.screen->DisplayRoster();
        HeaderWidths expected = common;
        expected.insert(expected.end(), c.columns.begin(), c.columns.end());
        HeaderWidths shown;
        for (int col = 0; col < t.grid().cols(); ++col)
            shown.emplace_back(t.grid().text(0, col), t.grid().colWidth(col) / 4);
        EXPECT_EQ(shown, expected);
    }
}

// Which players each tab lists, and that "All Players" cleared drops the injured, the inactive
// and the players held out of the game.
TEST(RosterGridLayout, RowsOfEachTabInSlotOrder) {
    struct Case {
        team::RosterTab tab;
        int allPlayers;
        std::vector<std::string> listed;  // column 0 of rows 1 on
    };
    // Slot 3: no position; 5: D and G; 7: G alone; 9: LW only; 11: C, injured; 12: RW, inactive;
    // 14: D, suspended, so not available.
    const std::vector<Case> cases = {
        {team::kSkatersTab, 1, {"3", "5", "9", "11", "12", "14"}},
        {team::kMetricsTab, 1, {"3", "5", "9", "11", "12", "14"}},
        {team::kForwardsTab, 1, {"9", "11", "12"}},
        {team::kDefensemenTab, 1, {"5", "14"}},
        {team::kGoaliesTab, 1, {"5", "7"}},
        {team::kStatusTab, 1, {"3", "5", "7", "9", "11", "12", "14"}},
        {team::kUsageTab, 1, {"3", "5", "7", "9", "11", "12", "14"}},
        {team::kHistoryTab, 1, {}},
        {team::kGamesTab, 1, {}},
        {team::kSkatersTab, 0, {"3", "5", "9"}},
        {team::kStatusTab, 0, {"3", "5", "7", "9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + "/" + std::to_string(c.allPlayers));
        RosterTestTeam t;
        t.add(14, "Nørd", "00010").SuspensionGames = 2;  // held out of the game by the availability pass
        t.add(12, "Zoë O'Brien, \"Jr\"", "00100").InactiveMark = 99;
        t.add(11, "Hale", "01000").InjuryReturnMonth = 3;
        t.add(9, "Ives", "10000");
        t.add(7, "Jory", "00001");
        t.add(5, "Kell", "00011");
        t.add(3, "Lund", "00000");
        t.add(4, "Other", "01000").TeamNumber = 2;  // another team's player on the side
        t.setup.RosterTab = c.tab;
        t.setup.RosterAllPlayers = static_cast<std::uint8_t>(c.allPlayers);
        t.screen->DisplayRoster();
        std::vector<std::string> shown;
        for (int r = 1; r < t.grid().rows(); ++r) shown.push_back(t.grid().text(r, 0));
        EXPECT_EQ(shown, c.listed);
        EXPECT_EQ(t.screen->ListedSlotCount, static_cast<int>(c.listed.size()));
        for (std::size_t k = 0; k < c.listed.size(); ++k)
            EXPECT_EQ(std::to_string(t.screen->ListedSlots[k + 1]), c.listed[k]);
    }
}

// The games column reads the replay block when "Replay Stats" is on, and whenever the league
// hides real statistics, whatever the box holds.
TEST(RosterGridLayout, GamesPlayedFollowsReplayStatsAndTheLeaguesHiddenRealStats) {
    struct Case {
        int statKind;
        int hideReal;
        const char* games;
    };
    const Case cases[] = {{1, 0, "70"}, {2, 0, "12"}, {1, 1, "12"}, {2, 1, "12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.statKind) + "/" + std::to_string(c.hideReal));
        RosterTestTeam t;
        core::PlayerRecord& p = t.add(1, "Åldervoss");
        p.stats(1).GamesPlayed = 70;
        p.stats(2).GamesPlayed = 12;
        t.setup.RosterStatKind = static_cast<std::uint8_t>(c.statKind);
        t.screen->load.league.Rules.LeagueRules.HideRealStats = static_cast<std::uint8_t>(c.hideReal);
        t.screen->DisplayRoster();
        EXPECT_EQ(t.cell(1, "GP"), c.games);
    }
}

// During a game each status rule that applies replaces the code before it: the later rule wins.
TEST(RosterGridLayout, InGameStatusCodesTheLaterRuleWins) {
    struct Case {
        const char* what;
        bool held, eligible, inactiveToday, ejected;
        int injuryMonth, suspension, energy, boxSeconds;
        const char* code;
    };
    const Case cases[] = {
        {"held out", true, false, true, false, 0, 0, 100, 0, "   NA"},
        {"held out on an inactive day", true, true, true, false, 0, 0, 100, 0, "    IA"},
        {"inactive day but suspended", true, true, true, false, 0, 2, 100, 0, "Su-2"},
        {"inactive day, not eligible", true, false, true, false, 0, 0, 100, 0, "   NA"},
        {"ejected", false, false, false, true, 0, 0, 100, 0, " EJ"},
        {"ejected and in the box", false, false, false, true, 0, 0, 100, 75, "1:15"},
        {"injured and suspended", false, false, false, false, 2, 3, 100, 0, "Su-3"},
        {"tired", false, false, false, false, 0, 0, 86, 0, "  86%"},
        {"tired and ejected", false, false, false, true, 0, 0, 86, 0, " EJ"},
        {"tired and in the box", false, false, false, false, 0, 0, 86, 9, ":09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RosterTestTeam t;
        core::PlayerRecord& p = t.add(1, "<b>Al Nordé & <i>");
        p.InjuryReturnMonth = static_cast<std::uint8_t>(c.injuryMonth);
        p.InjuryReturnDay = 4;
        p.SuspensionGames = static_cast<std::uint8_t>(c.suspension);
        p.MissedGameDates[57] = c.inactiveToday ? 312 : 0;  // November 12
        t.ctx->sides->GameInProgress = true;
        t.ctx->sides->SideAvailabilityRefreshed[1] = 1;  // the game's own flags stand
        t.ctx->load.GameMonth = 3;
        t.ctx->load.GameDay = 12;
        t.ctx->sides->AvailableFlags[1][1] = c.held ? 1 : 0;
        t.ctx->sides->ActiveFlags[1][1] = c.eligible ? 1 : 0;
        t.screen->game.EjectedFlags[1][1] = c.ejected ? 1 : 0;
        t.screen->game.StartingEnergy[1][1] = static_cast<std::uint8_t>(c.energy);
        t.screen->game.PenaltyBoxSeconds[1][1] = c.boxSeconds;
        t.screen->DisplayRoster();
        EXPECT_EQ(t.status(1), c.code);
        EXPECT_EQ(t.cell(1, "Player"), "<b>Al Nordé & <i>, Al");
    }
}

// Every cell of a row in the player views, column by column: a swapped or misread figure shows
// as a wrong cell.

// Columns `from`..`to` of the row showing `slot`, each followed by "|".
std::string viewRowCells(const RosterTestTeam& t, int slot, int from, int to) {
    const platform::Grid& g = t.grid();
    std::string cells = "(not listed)";
    for (int r = 1; r < g.rows(); ++r)
        if (g.text(r, 0) == std::to_string(slot)) {
            cells.clear();
            for (int c = from; c <= to; ++c) cells += g.text(r, c) + "|";
        }
    return cells;
}

// A block with a different figure in every counting field, so that no two columns can stand in
// for each other.
void fillDistinctStats(core::StatBlockRecord& b) {
    b.GamesPlayed = 4;
    b.Goals = 2;
    b.Assists = 8;
    b.PlusMinus = -3;
    b.PenaltyMinutes = 14;
    b.PowerPlayGoals = 1;
    b.ShortHandedGoals = 3;
    b.ShotsOnGoal = 16;
    b.IceSeconds = 4400;         // 18.33 a game, 7:20 a point
    b.PowerPlaySeconds = 480;    // 2.0 a game
    b.ShortHandedSeconds = 330;  // 1.375 a game
    b.Takeaways = 5;
    b.Giveaways = 6;
    b.Hits = 7;
    b.BlockedShots = 9;
}

// The Stats view's seventeen figures come from one block: the real one, or the replay one when
// "Replay Stats" is ticked or the league hides real statistics.
TEST(RosterViewColumns, StatsViewRowFromTheChosenBlock) {
    const char* real = "2|8|10|-3|14|1|3|16|12.5|18.3|2.0|1.4|7:20|5|6|7|9|";
    // The replay block: a point but no time, no shots, and time on the power play without games.
    const char* replay =
        "1|0|1|4|0|0|0|0|"
        "------------------------|0.0|0.0|0.0|"
        "------------------------"
        "|0|0|0|0|";
    const struct {
        int statKind, hideReal;
        const char* want;
    } cases[] = {{1, 0, real}, {2, 0, replay}, {1, 1, replay}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.statKind) + "/" + std::to_string(c.hideReal));
        RosterTestTeam t;
        core::PlayerRecord& p = t.add(1, "\xC5ldervoss, N\xF8rd");
        fillDistinctStats(p.stats(1));
        core::StatBlockRecord& r = p.stats(2);
        r.Goals = 1;
        r.PlusMinus = 4;
        r.PowerPlaySeconds = 600;
        t.setup.RosterStatKind = static_cast<std::uint8_t>(c.statKind);
        t.ctx->league.Rules.LeagueRules.HideRealStats = static_cast<std::uint8_t>(c.hideReal);
        t.screen->DisplayRoster();
        ASSERT_EQ(t.grid().cols(), 23);
        EXPECT_EQ(viewRowCells(t, 1, 5, 21), c.want);
    }
}

// Ice time per point: whole minutes, then the seconds in two digits; the minutes have no bound.
TEST(RosterViewColumns, TimePerPointMinutesAndTwoDigitSeconds) {
    const struct {
        int seconds, goals, assists;
        std::string want;
    } cases[] = {
        {3000, 4, 6, "5:00"}, {3725, 3, 5, "7:45"},   {4380, 1, 0, "73:00"},          {249, 0, 1, "4:09"},
        {250, 1, 0, "4:10"},  {7530, 0, 1, "125:30"}, {0, 2, 0, std::string(24, '-')}};
    RosterTestTeam t;
    int slot = 0;
    for (const auto& c : cases) {
        ++slot;
        core::StatBlockRecord& b = t.add(slot, "P" + std::to_string(slot)).stats(1);
        b.IceSeconds = c.seconds;
        b.Goals = static_cast<std::uint8_t>(c.goals);
        b.Assists = static_cast<std::int16_t>(c.assists);
    }
    t.screen->DisplayRoster();
    slot = 0;
    for (const auto& c : cases) EXPECT_EQ(t.cell(++slot, "PROD"), c.want) << c.seconds;
}

// Ratings with a different value in every field, so that no two columns can stand in for each
// other: offence 8.5, defence 10.0 in tenths, the others as stored.
core::PlayerRecord& addRated(RosterTestTeam& t, int slot, const std::string& name) {
    core::PlayerRecord& p = t.add(slot, name);
    p.OffenseRating = 85;
    p.FaceoffRating = 7;  // the availability pass lowers one above 10 before any view
    p.PassingRating = 10;
    p.ScoringInRating = 11;
    p.ScoringOutRating = 9;
    p.PenaltyShotRating = 12;  // no cap
    p.SkatingRating = 13;
    p.DefenseRating = 100;
    p.ShotBlockingRating = 3;
    p.HittingRating = 4;
    p.TakeawayRating = 6;
    p.PenaltyKillLevel = 3;
    p.SportsmanshipRating = 2;
    p.DurabilityRating = 8;
    p.Enforcer = 1;
    return p;
}

// The Ratings view's fifteen cells, with the caps, the penalty-kill marks, the enforcer mark and
// the durability, which a universal durability replaces by itself alone.
TEST(RosterViewColumns, RatingsViewRow) {
    RosterTestTeam t;
    addRated(t, 1, "<b>Al Nord\xE9 & <i>");
    const struct {
        int kill, enforcer, offence;
        const char* marks;
        const char* enforcerCell;
        const char* offenceCell;
    } marks[] = {{0, 0, 0, "   -", "", "0.0"},
                 {1, 2, 101, "   *", "", "10+"},
                 {2, 1, 100, "   **", " Enf", "10.0"},
                 {4, 9, 7, "   -", "", "0.7"}};
    int slot = 1;
    for (const auto& m : marks) {
        ++slot;
        core::PlayerRecord& p = addRated(t, slot, "P" + std::to_string(slot));
        p.PenaltyKillLevel = static_cast<std::uint8_t>(m.kill);
        p.Enforcer = static_cast<std::uint8_t>(m.enforcer);
        p.OffenseRating = static_cast<std::uint8_t>(m.offence);
    }
    t.setup.RosterDisplayOption = 2;
    t.screen->DisplayRoster();
    ASSERT_EQ(t.grid().cols(), 21);
    EXPECT_EQ(viewRowCells(t, 1, 5, 19), "8.5|7|10|10+|9|12|13|10.0|3|4|6|  ***|2|8| Enf|");
    slot = 1;
    for (const auto& m : marks) {
        ++slot;
        EXPECT_EQ(t.cell(slot, " PK"), m.marks) << m.kill;
        EXPECT_EQ(t.cell(slot, " Enf"), m.enforcerCell) << m.enforcer;
        EXPECT_EQ(t.cell(slot, "  Off"), m.offenceCell) << m.offence;
    }
    t.ctx->league.Rules.LeagueRules.UniversalDurability = 6;
    t.screen->DisplayRoster();
    EXPECT_EQ(t.cell(1, "Dur"), "6");
}

// The combined view: the main figures of the chosen block, three derived ones and six ratings;
// a universal durability is shown with the player's own in parentheses.
TEST(RosterViewColumns, StatsAndRatingsViewRow) {
    RosterTestTeam t;
    core::PlayerRecord& p = addRated(t, 1, "Zo\xEB O'Brien, \"Jr\"");
    fillDistinctStats(p.stats(1));
    core::PlayerRecord& idle = addRated(t, 2, "Idle");
    idle.DefenseRating = 101;
    idle.PenaltyKillLevel = 1;
    t.setup.RosterDisplayOption = 3;
    t.screen->DisplayRoster();
    ASSERT_EQ(t.grid().cols(), 22);
    EXPECT_EQ(viewRowCells(t, 1, 5, 20), "2|8|10|-3|14|1|16|12.5|18.3|7:20|8.5|10.0|  ***|7|12|8|");
    const std::string none(24, '-');
    EXPECT_EQ(viewRowCells(t, 2, 5, 20), "0|0|0|0|0|0|0|" + none + "|0.0|" + none + "|8.5|10+|   *|7|12|8|");
    t.ctx->league.Rules.LeagueRules.UniversalDurability = 6;
    t.screen->DisplayRoster();
    EXPECT_EQ(t.cell(1, "Dur"), "6(8)");
}

// The Goalie view's twelve cells: save percentage and goals-against average with their guards,
// ties and overtime losses by the league's overtime-loss point, and the run of games with the
// goalie's limit.
TEST(RosterViewColumns, GoalieViewRows) {
    RosterTestTeam t;
    core::PlayerRecord& g = t.add(1, "\xC5ldervoss, N\xF8rd", "00001");
    g.GoalieRating = 101;
    g.DurabilityRating = 7;
    g.ConsecutiveGoalieGames = 3;
    g.ConsecutiveGoalieLimit = 5;
    core::StatBlockRecord& b = g.stats(1);
    b.GamesPlayed = 10;
    b.GoalsAgainst = 25;
    b.Saves = 275;         // .917
    b.IceSeconds = 30000;  // 500 minutes: 3.00 a sixty
    b.Wins = 6;
    b.Losses = 3;
    b.Ties = 1;
    b.OvertimeLosses = 2;
    b.Shutouts = 4;
    b.PenaltyMinutes = 12;
    b.Assists = 9;
    core::PlayerRecord& idle = t.add(2, "Idle", "00001");
    idle.GoalieRating = 100;
    core::PlayerRecord& untimed = t.add(3, "Untimed", "00001");
    untimed.stats(1).GamesPlayed = 4;
    untimed.stats(1).GoalsAgainst = 10;  // no time on ice: goals a game
    untimed.stats(1).Saves = 0;
    untimed.stats(1).IceSeconds = 0;
    t.setup.RosterTab = team::kGoaliesTab;
    t.screen->DisplayRoster();
    ASSERT_EQ(t.grid().cols(), 17);
    EXPECT_EQ(viewRowCells(t, 1, 5, 16), "10+|.917|3.00|6|3|1|2|4|12|9|7|3(5)|");
    EXPECT_EQ(viewRowCells(t, 2, 5, 7), "10.0|.000|0.00|");
    EXPECT_EQ(viewRowCells(t, 3, 5, 7), "0.0|.000|2.50|");
    t.ctx->league.Rules.LeagueRules.UniversalDurability = 5;
    t.screen->DisplayRoster();
    EXPECT_EQ(t.cell(1, "Dur"), "5(7)");

    // With overtime-loss points the real season has no ties: they are told as overtime losses
    // where none are recorded. The replay block, or a league without the point, shows both.
    const struct {
        int otPoint, statKind, hideReal, ties, overtime;
        const char* want;  // "  T" then " OL"
    } cases[] = {{1, 1, 0, 5, 0, "0|5|"},
                 {1, 1, 0, 5, 2, "0|2|"},
                 {1, 2, 0, 5, 2, "5|2|"},
                 {1, 1, 1, 5, 2, "5|2|"},
                 {0, 1, 0, 5, 2, "5|2|"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.otPoint) + "/" + std::to_string(c.statKind) + "/" +
                     std::to_string(c.hideReal));
        for (const int kind : {1, 2}) {
            g.stats(kind).Ties = static_cast<std::uint8_t>(c.ties);
            g.stats(kind).OvertimeLosses = static_cast<std::uint8_t>(c.overtime);
        }
        t.ctx->league.Rules.LeagueRules.OvertimeLossPoint = static_cast<std::uint8_t>(c.otPoint);
        t.ctx->league.Rules.LeagueRules.HideRealStats = static_cast<std::uint8_t>(c.hideReal);
        t.setup.RosterStatKind = static_cast<std::uint8_t>(c.statKind);
        t.screen->DisplayRoster();
        EXPECT_EQ(viewRowCells(t, 1, 10, 11), c.want);
    }
}

// The Lines view names every line, pair and special unit the player holds a place in, forward
// places first; its two ice-time columns are the real and the replay season whatever block the
// grid shows.
TEST(RosterViewColumns, LinesViewUnitsAndBothSeasonsIceTime) {
    RosterTestTeam t;
    core::PlayerRecord& all = t.add(1, "<b>Al Nord\xE9 & <i>");
    all.OffenseRating = 101;
    all.DefenseRating = 64;
    for (int u = 0; u <= 30; ++u) {
        t.ctx->sides->LineMembership[u][1][1] = 1;
        t.ctx->sides->PairMembership[u][1][1] = 2;
    }
    all.stats(1).GamesPlayed = 2;
    all.stats(1).IceSeconds = 2400;  // 20.0 a game
    core::PlayerRecord& mixed = t.add(2, "Mixed");
    t.ctx->sides->LineMembership[8][1][2] = 1;  // second power-play unit up front
    t.ctx->sides->PairMembership[7][1][2] = 1;  // first power-play unit on the blue line
    t.ctx->sides->PairMembership[3][1][2] = 1;
    mixed.stats(2).GamesPlayed = 3;
    mixed.stats(2).IceSeconds = 2700;  // 15.0 a game
    t.add(3, "None");
    t.setup.RosterDisplayOption = 4;
    for (const int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        t.setup.RosterStatKind = static_cast<std::uint8_t>(kind);
        t.screen->DisplayRoster();
        ASSERT_EQ(t.grid().cols(), 11);
        EXPECT_EQ(
            viewRowCells(t, 1, 5, 9),
            "10+|6.4|L1 L2 L3 L4 PP1 PP2 PP3 PP4 PK1 PK2 D1 D2 D3 D4 PP1 PP2 PP3 PP4 PK1 PK2 |20.0|0.0|");
        EXPECT_EQ(viewRowCells(t, 2, 7, 9), "PP2 D3 PP1 |0.0|15.0|");
        EXPECT_EQ(viewRowCells(t, 3, 7, 7), "|");
    }
}

// The Status view's dates and money: a month name with the blank-led day (only the day where the
// month is 0), and the figure in full with its separators and, hidden, as plain digits.
TEST(RosterViewColumns, StatusViewDatesAndValue) {
    RosterTestTeam t;
    // During a game whose lineup was counted the stored dates stand as they are.
    t.ctx->sides->GameInProgress = true;
    t.ctx->sides->SideAvailabilityRefreshed[1] = 1;
    core::PlayerRecord& a = t.add(1, "Zo\xEB O'Brien, \"Jr\"");
    a.ActiveStartMonth = 2;
    a.ActiveStartDay = 5;
    a.ActiveEndMonth = 8;
    a.ActiveEndDay = 30;
    a.Salary = 0;
    a.InjuryReturnMonth = 12;
    a.InjuryReturnDay = 3;
    a.InjuryKind = 0;
    core::PlayerRecord& b = t.add(2, "Berg");
    b.ActiveStartMonth = 0;
    b.ActiveStartDay = 5;
    b.Salary = 7;
    t.setup.RosterTab = team::kStatusTab;
    t.screen->DisplayRoster();
    EXPECT_EQ(viewRowCells(t, 1, 6, 10), "October 5|April 30|Aug 3-shaken|0|0|");
    EXPECT_EQ(viewRowCells(t, 2, 6, 10), " 5|August 31|No|7,000|7000|");
}

// The Metrics view: nine empty cells for a goalie and for a skater without a replayed game; each
// figure only where its base is above 0, the relative ones only once the team has attempts.
TEST(RosterViewColumns, MetricsViewGuards) {
    const struct {
        const char* what;
        const char* flags;
        int replayGames;
        std::array<std::int16_t, 8> onIce;  // goals, shots, missed, blocked: for, against
        const char* withTeam;               // columns 4..12, the team even at 50.0
        const char* withoutTeam;            // the team without an attempt
    } cases[] = {
        {"goalie who also plays defence", "00011", 5, {1, 2, 20, 30, 5, 10, 5, 5}, "|||||||||", "|||||||||"},
        {"no replay game", "01000", 0, {1, 2, 20, 30, 5, 10, 5, 5}, "|||||||||", "|||||||||"},
        {"no shot either way", "01000", 5, {1, 2, 0, 0, 0, 0, 0, 0}, "1|2|||||-50.0||-50.0|", "1|2||||||||"},
        {"below the team",
         "00010",
         5,
         {2, 3, 20, 30, 5, 10, 5, 5},
         "2|3|10.0|90.0|100.0|40.0|-10.0|38.5|-11.5|",
         "2|3|10.0|90.0|100.0|40.0||38.5||"},
    };
    for (const bool teamAttempts : {true, false}) {
        RosterTestTeam t;
        int slot = 0;
        for (const auto& c : cases) {
            core::PlayerRecord& p = t.add(++slot, c.what, c.flags);
            p.stats(2).GamesPlayed = static_cast<std::uint8_t>(c.replayGames);
            p.EvenOnIceCounts = c.onIce;
        }
        core::TeamRecord& tr = t.ctx->league.Teams[1];
        // Shots, missed and blocked attempts alike for the team and its opponents.
        for (auto* trail : {&tr.TeamStatsA[0].TrailIntegers, &tr.TeamStatsB[0].TrailIntegers}) {
            (*trail)[1] = teamAttempts ? 40 : 0;
            (*trail)[9] = teamAttempts ? 6 : 0;
            (*trail)[15] = teamAttempts ? 4 : 0;
        }
        t.setup.RosterTab = team::kMetricsTab;
        t.screen->DisplayRoster();
        slot = 0;
        for (const auto& c : cases)
            EXPECT_EQ(viewRowCells(t, ++slot, 4, 12), teamAttempts ? c.withTeam : c.withoutTeam)
                << c.what << (teamAttempts ? "" : ", no team attempt");
    }
}

// In a network game each machine sees the estimates of its own side only.
TEST(RosterViewColumns, EstimatesOfTheOtherMachinesSideAreStars) {
    const struct {
        bool client, host;
        int clientSide, hostSide;
        bool shown;
    } cases[] = {{false, false, 0, 0, true},
                 {true, false, 2, 1, false},
                 {true, false, 1, 2, true},
                 {false, true, 1, 2, false},
                 {false, true, 2, 1, true}};
    for (const auto& c : cases) {
        RosterTestTeam t;
        t.add(1, "\xC5ldervoss, N\xF8rd");
        t.ctx->sides->EstimatedToi[1][1] = 10;
        t.screen->net = {c.client, c.host, c.clientSide, c.hostSide};
        t.screen->DisplayRoster();
        const std::string cell = t.cell(1, "Est TOI");
        EXPECT_EQ(cell == "****", !c.shown)
            << c.client << c.clientSide << c.host << c.hostSide << ": " << cell;
    }
}

// A stored sort column is checked against the tab's view on the player tabs only: past the last
// column, or past 20, it is dropped; 3 sorts by name as a click on that header does.
TEST(RosterViewColumns, StoredSortColumnsCheckedByTheTabsView) {
    const struct {
        team::RosterTab tab;
        int stored, kept;
    } cases[] = {{team::kSkatersTab, 25, 0},  {team::kStatusTab, 14, 0},  {team::kGoaliesTab, 14, 14},
                 {team::kSkatersTab, 22, 0},  {team::kGoaliesTab, 17, 0}, {team::kGoaliesTab, 16, 16},
                 {team::kHistoryTab, 25, 25}, {team::kUsageTab, 25, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(team::kRosterTabCaptions[c.tab]) + " " + std::to_string(c.stored));
        RosterTestTeam t;
        t.add(1, "Berg", "01001");
        t.setup.RosterTab = static_cast<std::uint8_t>(c.tab);
        t.setup.RosterSortColumns[static_cast<std::size_t>(c.tab)] = static_cast<std::uint8_t>(c.stored);
        t.screen->DisplayRoster();
        EXPECT_EQ(t.setup.RosterSortColumns[static_cast<std::size_t>(c.tab)], c.kept);
    }
    RosterTestTeam t;
    t.add(1, "Zo\xEB O'Brien, \"Jr\"");
    t.add(2, "\xC5ldervoss, N\xF8rd");
    t.add(3, "Berg");
    t.setup.RosterSortColumns[0] = 3;
    t.screen->DisplayRoster();
    EXPECT_EQ((std::array{t.screen->ListedSlots[1], t.screen->ListedSlots[2], t.screen->ListedSlots[3]}),
              (std::array{3, 1, 2}));
    EXPECT_EQ(t.screen->LastSortColumn, 3);
}

}  // namespace
