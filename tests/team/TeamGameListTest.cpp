/*
 * Checks the text lines and game indexes that BuildTeamGameList makes for one team, and the
 * helpers that format attack time and find a played game's season month. The tests build records,
 * most of them with played(), pass them in with the teams() table and kMonths, and compare the
 * lines by fixed columns, so a change in one column's width shifts the checks after it. Played
 * games come from the second argument and are listed first; unplayed ones come from the third and
 * follow. BoxListGames runs parallel to the played lines and leads from a line back to its game.
 */
#include <gtest/gtest.h>

#include "team/reports/TeamGameList.h"
#include "tests/support/SeasonMonths.h"

namespace {

const core::SeasonMonthNameList kMonths = pelvane::test::SeasonMonthNames();

// The last index is 288, so team 300 in a later test lies outside the table. The blanks before
// Brindle Bay are dropped in the list's lines.
core::TeamTable teams() {
    core::TeamTable t(289);
    t[1].City = "Ashford";
    t[2].City = "  Brindle Bay";
    t[3].City = "Corvel";
    return t;
}

// Month 2 counts as October because ScoresMarker keeps its default here; with a marker of 99 the
// same field would be read as a calendar month.
core::GameRecord played(int visitor, int home, int vGoals, int hGoals, int overtime = 0) {
    core::GameRecord g;
    g.VisitorTeam = static_cast<std::int16_t>(visitor);
    g.HomeTeam = static_cast<std::int16_t>(home);
    g.VisitorScore = static_cast<std::int16_t>(vGoals);
    g.HomeScore = static_cast<std::int16_t>(hGoals);
    g.OvertimeKind = static_cast<std::uint8_t>(overtime);
    g.Month = 2;  // season month: October
    g.Day = 14;
    g.Status = "P";
    g.PlayoffFlag = "N";
    return g;
}

TEST(TeamGameList, AttackTimeTexts) {
    for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{{725, "12:05"},
                                                                                {570, "9:30"},
                                                                                {45, "45"},
                                                                                {5, "05"},
                                                                                {0, "00"},
                                                                                {65, "1:05"},
                                                                                {69, "1:09"},
                                                                                {70, "1:10"}})
        EXPECT_EQ(team::AttackTimeText(seconds), text) << seconds;
}

TEST(TeamGameList, MonthsOfPlayedGames) {
    struct Case {
        int month, marker, seasonMonth;
    };
    // A marker of 99 means a calendar month, so 10 becomes 2 and 8 becomes 12. With 0 the month is
    // already a season month, and 14 drops by 12 to 2. Month 0 stays 0.
    for (const Case& c : {Case{10, 99, 2}, Case{2, 0, 2}, Case{1, 99, 5}, Case{8, 99, 12}, Case{9, 99, 1},
                          Case{14, 0, 2}, Case{0, 0, 0}}) {
        core::GameRecord g;
        g.Month = static_cast<std::uint8_t>(c.month);
        g.ScoresMarker = static_cast<std::uint8_t>(c.marker);
        EXPECT_EQ(team::PlayedGameSeasonMonth(g), c.seasonMonth) << c.month << "/" << c.marker;
    }
}

TEST(TeamGameList, OvertimeHomeWinSeenFromBothSides) {
    core::GameRecord g = played(2, 1, 2, 3, 1);
    // In these pairs index 0 is the visitor and index 1 the home team. A line puts the listed team
    // first, so team 1 at home reads its shots as 31-28. Power plays read goals-chances: 2-3 for
    // it and 1-4 against.
    g.RecordAfterGame = {"10-8-1", "12-5-2"};
    g.ShotTotal = {28, 31};
    g.PimTotal = {12, 8};
    g.GamePowerPlays = {4, 3};
    g.GamePowerPlayGoals = {1, 2};
    g.GamePowerPlaysAgainst = {3, 4};
    g.GamePowerPlayGoalsAgainst = {2, 1};
    g.AttackSeconds = {600, 725};
    g.FaceoffTotal = {25, 30};
    const std::vector<core::GameRecord> games = {g};
    const team::TeamGameList home = team::BuildTeamGameList(1, games, {}, teams(), kMonths);
    ASSERT_EQ(home.lines.size(), 1u);
    const std::string want =
        "Oct 14  Brindle Bay      W 3-2  (ot)      12-5-2     31-28    8-12    2-3    1-4  12:05-10:00  "
        "30-25 ";
    EXPECT_EQ(home.lines[0], want);
    EXPECT_EQ(home.lines[0].size(), 101u);
    const team::TeamGameList away = team::BuildTeamGameList(2, games, {}, teams(), kMonths);
    EXPECT_EQ(away.lines[0].substr(0, 36), "Oct 14 @Ashford         OL 2-3  (ot)");
}

TEST(TeamGameList, ResultsExtraTimeAndPlayoffMark) {
    struct Case {
        core::GameRecord g;
        const char* resultAndScore;  // columns 25..36 of the line
        const char* playoff;
    };
    core::GameRecord playoff = played(1, 3, 4, 1);
    playoff.PlayoffFlag = "Y";
    // The list is for team 1, so visitor 3 winning 3-2 turns into 2-3. Overtime kind 2 is a
    // shootout, and losing there gives OL, where the 1-4 loss in normal time gives L.
    const Case cases[] = {
        {played(1, 3, 3, 3), " T 3-3      ", "   "},
        {played(3, 1, 3, 2, 2), "OL 2-3  (so)", "   "},
        {played(1, 3, 1, 4), " L 1-4      ", "   "},
        {playoff, " W 4-1      ", " P*"},
    };
    for (const Case& c : cases) {
        const auto list = team::BuildTeamGameList(1, {c.g}, {}, teams(), kMonths);
        ASSERT_EQ(list.lines.size(), 1u);
        EXPECT_EQ(list.lines[0].substr(24, 12), c.resultAndScore);
        EXPECT_EQ(list.lines[0].substr(48, 3), c.playoff) << c.resultAndScore;
    }
}

TEST(TeamGameList, PlayedThenUnplayedWithGameIndexes) {
    core::GameRecord outside = played(1, 300, 2, 1);  // an opponent outside the team range
    core::GameRecord other = played(2, 3, 2, 1);
    core::GameRecord badMonth = played(3, 1, 0, 1);
    badMonth.Month = 0;
    std::vector<core::GameRecord> games = {other, played(1, 2, 1, 0), outside, badMonth};
    // A long season: every game keeps its line and its index past 199.
    for (int k = 0; k < 230; ++k) games.push_back(played(k % 2 == 0 ? 1 : 3, k % 2 == 0 ? 3 : 1, 1, 2));
    core::GameRecord unplayed;
    unplayed.VisitorTeam = 3;
    unplayed.HomeTeam = 1;
    unplayed.Month = 10;  // calendar October
    unplayed.Day = 5;
    unplayed.Status = "U";
    // This game is already played and the next is between other teams, so both are left out and
    // only unplayed gets a line, at index 232 after the played ones.
    core::GameRecord done = unplayed;
    done.Status = "P";
    core::GameRecord notOurs = unplayed;
    notOurs.HomeTeam = 2;
    const auto list = team::BuildTeamGameList(1, games, {unplayed, done, notOurs}, teams(), kMonths);
    ASSERT_EQ(list.BoxListPlayedCount, 232);
    ASSERT_EQ(list.BoxListGames.size(), 232u);
    // Positions count from 1: other is 1 and outside is 3, both left out, so the first two kept
    // games are 2 and 4. The 230 games after them end at 4 + 230 = 234.
    EXPECT_EQ(list.BoxListGames[0], 2);
    EXPECT_EQ(list.BoxListGames[1], 4);
    EXPECT_EQ(list.BoxListGames[231], 234);
    EXPECT_EQ(list.lines[1].substr(0, 6), "? 14  ");
    ASSERT_EQ(list.lines.size(), 233u);
    EXPECT_EQ(list.lines[232], "Oct 5   Corvel              ");
}

TEST(TeamGameList, NoGamesGivesAnEmptyList) {
    const auto list = team::BuildTeamGameList(1, {}, {}, teams(), kMonths);
    EXPECT_TRUE(list.lines.empty());
    EXPECT_EQ(list.BoxListPlayedCount, 0);
}

}  // namespace
