// A team's game list: the pieces of a played game's line, the unplayed games after the played
// ones, the record label, and the viewer's arrows stepping through the listed games.
#include <gtest/gtest.h>

#include "reports/TeamGameList.h"
#include "tests/support/SeasonMonths.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace team_game_list_test {

namespace {

constexpr int kOwn = 3;
constexpr int kOther = 5;

core::SeasonMonthNameList months() { return pelvane::test::SeasonMonthNames(); }

core::TeamTable teams() {
    core::TeamTable t(core::kTeamTableSize);
    t[kOwn].City = "Harbor City";
    t[kOther].City = "  Northfield Rapids Bay";  // trimmed, then cut to 15
    return t;
}

core::GameRecord game(int visitor, int home, int vs, int hs, int extra = 0) {
    core::GameRecord g{};
    g.VisitorTeam = static_cast<std::int16_t>(visitor);
    g.HomeTeam = static_cast<std::int16_t>(home);
    g.VisitorScore = static_cast<std::int16_t>(vs);
    g.HomeScore = static_cast<std::int16_t>(hs);
    g.OvertimeKind = static_cast<std::uint8_t>(extra);
    g.ScoresMarker = 99;
    g.Month = 10;  // calendar October
    g.Day = 5;
    g.RecordAfterGame = {"  3-2-0 ", "2-3-0"};
    g.PlayoffFlag = "N";
    return g;
}

TEST(TeamGameList, PiecesOfAPlayedLine) {
    core::GameRecord g = game(kOwn, kOther, 3, 2);
    g.ShotTotal = {31, 7};
    g.PimTotal = {12, 4};
    g.GamePowerPlayGoals = {1, 0};
    g.GamePowerPlays = {4, 2};
    g.GamePowerPlayGoalsAgainst = {0, 1};
    g.GamePowerPlaysAgainst = {2, 4};
    g.AttackSeconds = {754, 45};
    g.FaceoffTotal = {33, 27};
    const auto list = reports::DisplayScores(kOwn, {g}, {}, teams(), months());
    ASSERT_EQ(list.lines.size(), 1u);
    const std::string& l = list.lines[0];
    EXPECT_EQ(l.substr(0, 6), "Oct 5 ");
    EXPECT_EQ(l.substr(6, 2), " @");
    EXPECT_EQ(l.substr(8, 15), "Northfield Rapi");
    EXPECT_EQ(l.substr(23, 1), " ");
    EXPECT_EQ(l.substr(24, 2), " W");
    EXPECT_EQ(l.substr(26, 5), " 3-2 ");
    EXPECT_EQ(l.substr(31, 1), " ");
    EXPECT_EQ(l.substr(32, 4), "    ");
    EXPECT_EQ(l.substr(36, 12), "       3-2-0");
    EXPECT_EQ(l.substr(48, 3), "   ");
    EXPECT_EQ(l.substr(51, 8), "  31-7  ");
    EXPECT_EQ(l.substr(59, 8), "  12-4  ");
    EXPECT_EQ(l.substr(67, 8), "   1-4  ");
    EXPECT_EQ(l.substr(75, 7), "  0-2  ");
    EXPECT_EQ(l.substr(82, 11), "12:34-45   ");
    EXPECT_EQ(l.substr(93, 8), "  33-27 ");
    EXPECT_EQ(l.size(), 101u);
    EXPECT_EQ(list.ListedGameCount, 1);
}

TEST(TeamGameList, ResultsAndExtraTime) {
    struct ResultCase {
        int visitor, home, vs, hs, extra;
        const char* where;
        const char* result;
        const char* extraText;
    };
    const ResultCase cases[] = {
        {kOther, kOwn, 2, 3, 1, "  ", " W", "(ot)"}, {kOwn, kOther, 2, 3, 1, " @", "OL", "(ot)"},
        {kOwn, kOther, 2, 3, 2, " @", "OL", "(so)"}, {kOwn, kOther, 1, 4, 0, " @", " L", "    "},
        {kOther, kOwn, 2, 2, 0, "  ", " T", "    "},
    };
    for (const ResultCase& c : cases) {
        const auto list = reports::DisplayScores(kOwn, {game(c.visitor, c.home, c.vs, c.hs, c.extra)}, {},
                                                 teams(), months());
        ASSERT_EQ(list.lines.size(), 1u);
        EXPECT_EQ(list.lines[0].substr(6, 2), c.where);
        EXPECT_EQ(list.lines[0].substr(24, 2), c.result);
        EXPECT_EQ(list.lines[0].substr(32, 4), c.extraText);
    }
}

TEST(TeamGameList, DatesAndAttackTimes) {
    const auto names = months();
    EXPECT_EQ(reports::GameDateText(names, 2, 5), "Oct 5 ");
    EXPECT_EQ(reports::GameDateText(names, 2, 15), "Oct 15");
    struct MonthCase {
        int marker, month, seasonMonth;
    };
    const MonthCase months[] = {{99, 1, 5}, {99, 8, 12}, {99, 9, 1}, {99, 12, 4}, {0, 2, 2}, {0, 14, 2}};
    for (const MonthCase& c : months) {
        core::GameRecord g{};
        g.ScoresMarker = static_cast<std::uint8_t>(c.marker);
        g.Month = static_cast<std::uint8_t>(c.month);
        EXPECT_EQ(reports::PlayedGameSeasonMonth(g), c.seasonMonth) << c.marker << "/" << c.month;
    }
    EXPECT_EQ(reports::GameListAttackText(754), "12:34");
    EXPECT_EQ(reports::GameListAttackText(605), "10:05");
    EXPECT_EQ(reports::GameListAttackText(59), "59");
    EXPECT_EQ(reports::GameListAttackText(45), "45");
    EXPECT_EQ(reports::GameListAttackText(0), "00");
}

TEST(TeamGameList, UnplayedGamesFollowAndArrowsStepThePlayedOnes) {
    std::vector<core::GameRecord> played = {game(kOwn, kOther, 1, 0), game(kOther, 9, 1, 0),
                                            game(kOther, kOwn, 2, 4), game(kOwn, 300, 1, 0)};
    core::GameRecord early{};
    early.Status = "U";
    early.Month = 9;  // September, earlier than every played game
    early.Day = 30;
    early.HomeTeam = kOwn;
    early.VisitorTeam = kOther;
    const auto list = reports::DisplayScores(kOwn, played, {early}, teams(), months());
    ASSERT_EQ(list.lines.size(), 3u);  // two played (one has a team out of range), one unplayed
    EXPECT_EQ(list.ListedGameCount, 2);
    EXPECT_EQ(list.lines[2], "Sep 30  " + std::string("  Northfield Rapids Bay").substr(0, 20));
    EXPECT_EQ(list.games.BoxListGames, (std::vector<int>{1, 3, 0}));

    // From the first listed game the arrows reach the next one; the row without a game stops.
    reports::BoxList arrows = list.games;
    arrows.selectedRow = 0;
    reports::BoxStep step = reports::StepBoxList(arrows, true);
    EXPECT_FALSE(step.beep);
    EXPECT_EQ(step.gameIndex, 3);
    step = reports::StepBoxList(arrows, false);
    EXPECT_EQ(step.gameIndex, 1);
    EXPECT_TRUE(reports::StepBoxList(arrows, false).beep);
}

// The printed list: the club's name and its heading over every line of the list.
TEST(TeamGameList, GameScoresReportHeadsTheList) {
    core::TeamRecord t;
    t.City = "  Harbor City        ";
    reports::TeamGameList list;
    list.lines = {"Oct 5   line one", "Oct 6 @ line two"};
    EXPECT_EQ(reports::GameScoresReport(t, list),
              (std::vector<std::string>{
                  "Harbor City Game Scores",
                  " Date                    Result           Record      SOG     PIM      PP  "
                  "   PK      TOA       FOW",
                  "Oct 5   line one", "Oct 6 @ line two"}));
}

TEST(TeamGameList, EmptyTeamAndRecordLabel) {
    core::TeamRecord t;
    EXPECT_EQ(reports::TeamRecordLabel(t), "Record: 0-0-0-0");
    t.ReplayWins = 12;
    t.ReplayLosses = 3;
    t.ReplayOvertimeLosses = 2;
    EXPECT_EQ(reports::TeamRecordLabel(t), "Record: 12-3-0-2");
    EXPECT_TRUE(reports::DisplayScores(kOwn, {}, {}, teams(), months()).lines.empty());
}

// On the list as shown: nine seconds of attack keep their leading zero with minutes or without,
// and a game still to play in August (calendar month 8 in the schedule) is dated Aug.
TEST(TeamGameList, NineSecondsOfAttackAndAnAugustGameStillToPlay) {
    core::GameRecord g = game(kOwn, kOther, 3, 2);
    g.AttackSeconds = {69, 9};
    core::GameRecord august{};
    august.Status = "U";
    august.Month = 8;
    august.Day = 2;
    august.HomeTeam = kOther;
    august.VisitorTeam = kOwn;
    const auto list = reports::DisplayScores(kOwn, {g}, {august}, teams(), months());
    ASSERT_EQ(list.lines.size(), 2u);
    ASSERT_GE(list.lines[0].size(), 93u);
    EXPECT_EQ(list.lines[0].substr(82, 11), " 1:09-09   ");
    EXPECT_EQ(list.lines[1], "Aug 2  @" + std::string("  Northfield Rapids Bay").substr(0, 20));
}

}  // namespace

}  // namespace team_game_list_test
