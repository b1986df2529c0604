// The roster grid's shape: which players are rows on each tab, every view's header row and base
// widths, and which season block the games column reads.
#include <gtest/gtest.h>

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
        std::vector<std::string> slots;  // column 0 of rows 1 on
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
        EXPECT_EQ(shown, c.slots);
        EXPECT_EQ(t.screen->ListedSlotCount, static_cast<int>(c.slots.size()));
        for (std::size_t k = 0; k < c.slots.size(); ++k)
            EXPECT_EQ(std::to_string(t.screen->ListedSlots[k + 1]), c.slots[k]);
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

}  // namespace
