/*
 * Checks how a player's next-season record is projected from his latest season and two earlier
 * ones, and how the goalie report weighs three seasons. The skater tests build records in memory,
 * let ProjectPlayer change one in place and read its fields back. The goalie tests save whole
 * seasons into folders under a temporary directory, since that tool reads its input from disk, and
 * then compare the report line by line. Expected values depend on the order of blending, rounding
 * and scaling, because each blend is rounded before the next step uses it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/records/PlayerFile.h"
#include "tests/tools/dev/TeamToolFixture.h"
#include "tools/dev/Projection.h"

namespace {

using core::PlayerRecord;
using pelvane::test::TeamToolLeague;

// Age and games are narrowed to a byte, so a value above 255 would wrap instead of failing.
PlayerRecord player(const char* first, const char* last, int age, int games) {
    PlayerRecord p;
    p.TeamNumber = 1;
    p.FirstName = first;
    p.LastName = last;
    p.Age = static_cast<std::uint8_t>(age);
    p.Stats[0].GamesPlayed = static_cast<std::uint8_t>(games);
    return p;
}
// The table starts with one blank entry, so the first record given lands at index 1, where player
// numbers begin.
core::LeaguePlayers seasonOf(std::vector<PlayerRecord> records) {
    core::LeaguePlayers s(1);
    for (PlayerRecord& p : records) s.push_back(p);
    return s;
}

TEST(ProjectPlayer, BlendsCountingEarlierSeasonsAndFlagsThinSamples) {
    // plusMinus is 1 where no earlier season counted or the sample was thin. enforcer is 1 only
    // where no earlier record matched on exact name and on age one year lower, so a 19-game match
    // still gives 0 although its games are not blended.
    struct Case {
        const char* what;
        PlayerRecord recent;
        std::vector<PlayerRecord> second, third;
        int games, plusMinus, enforcer;
    };
    PlayerRecord goalie = player("Gus", "Keeper", 30, 60);
    goalie.PlaysGoal = 1;
    goalie.GoalieRating = 90;
    const Case cases[] = {
        // 0.65 x 60 + 0.35 x 40 = 53, then 0.9 x 53 + 0.1 x 30 = 50.7.
        // The player is 31 in the projection: 29 the season before, 28 the one before that.
        {"three seasons",
         player("Ivo", "Marsh", 30, 60),
         {player("Ivo", "Marsh", 29, 40)},
         {player("Ivo", "Marsh", 28, 30)},
         51,
         0,
         0},
        {"second season too short to count",
         player("Ivo", "Marsh", 30, 60),
         {player("Ivo", "Marsh", 29, 19)},
         {},
         60,
         1,
         0},
        {"one year off in age",
         player("Ivo", "Marsh", 30, 60),
         {player("Ivo", "Marsh", 28, 40)},
         {},
         60,
         1,
         1},
        {"names differ in case",
         player("Ivo", "Marsh", 30, 60),
         {player("Ivo", "MARSH", 29, 40)},
         {},
         60,
         1,
         1},
        {"a short season scaled to 50", player("Ivo", "Marsh", 30, 10), {}, {}, 50, 1, 1},
        // Flagged at the second season's match (10 games), then blended to 22 games: the third
        // season's match leaves the flag alone.
        {"a thin sample flagged before its blend",
         player("Ivo", "Marsh", 30, 10),
         {player("Ivo", "Marsh", 29, 45)},
         {player("Ivo", "Marsh", 28, 10)},
         50,
         1,
         0},
        {"a goalie keeps no statistics", goalie, {player("Gus", "Keeper", 29, 40)}, {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // ProjectPlayer changes its first argument, so each case works on a copy; the values set
        // below are there to show which fields are cleared and which survive.
        PlayerRecord r = c.recent;
        r.Enforcer = 1;
        r.Stats[0].Goals = 2;
        r.Stats[0].Hits = 40;
        r.Stats[0].GameWinningGoals = 1;
        r.CentreDepth = 7;
        r.ExtraAttackerOrder = 12;
        r.SavedForwardPlaces[0] = 2;
        r.ActiveEndMonth = 3;
        r.InactiveStartMonth[0] = 4;
        tools::ProjectPlayer(r, seasonOf(c.second), seasonOf(c.third));
        EXPECT_EQ(r.Age, 31);
        EXPECT_EQ(r.Stats[0].GamesPlayed, c.games);
        EXPECT_EQ(r.Stats[0].PlusMinus, c.plusMinus);
        EXPECT_EQ(r.Enforcer, c.enforcer);
        EXPECT_EQ(r.Stats[0].Hits, 0);
        // Holds in the goalie case too, although his games fall to 0.
        EXPECT_EQ(r.Stats[0].GameWinningGoals, 1);
        EXPECT_EQ(r.GoalieRating, 0);
        EXPECT_EQ(r.CentreDepth, 0);
        EXPECT_EQ(r.ExtraAttackerOrder, 12);
        EXPECT_EQ(r.SavedForwardPlaces[0], 0);
        // Month and day are packed into one number: 101 is January 1 and 1231 is December 31, so
        // the projected player is active for the whole year.
        EXPECT_EQ(r.ActiveStartMonth * 100 + r.ActiveStartDay, 101);
        EXPECT_EQ(r.ActiveEndMonth * 100 + r.ActiveEndDay, 1231);
        EXPECT_EQ(r.InactiveStartMonth[0], 0);
        EXPECT_EQ(r.ShortName, r.LastName);
    }
}

TEST(ProjectPlayer, RatingsBlendAndScalingRoundsHalfToEven) {
    PlayerRecord r = player("Ivo", "Marsh", 30, 40);
    r.OffenseRating = 60;
    r.PenaltyKillLevel = 0;
    // Nine in both seasons, so blending leaves 9 and only the scaling to 50 games moves it.
    r.Stats[0].Assists = 9;
    PlayerRecord before = player("Ivo", "Marsh", 29, 20);
    before.OffenseRating = 90;  // 39 + 31.5 = 70.5: 70
    before.PenaltyKillLevel = 2;
    before.Stats[0].Assists = 9;
    tools::ProjectPlayer(r, seasonOf({before, before}), seasonOf({}));
    // Two counting records of one season blend twice: 70.5 -> 70, then 45.5 + 31.5 = 77.
    EXPECT_EQ(r.OffenseRating, 77);
    // Blending 0 and 2 at 0.65 and 0.35 would give 0.7 -> 1 and then 1.35 -> 1, so a 2 shows that
    // the level is not blended like the ratings.
    EXPECT_EQ(r.PenaltyKillLevel, 2);
    // 40 and 20 games: 33 and then 0.65 x 33 + 7 = 28.45 -> 28; scaled by 50 / 28 to 50, and
    // 9 assists x 50 / 28 = 16.07 -> 16.
    EXPECT_EQ(r.Stats[0].GamesPlayed, 50);
    EXPECT_EQ(r.Stats[0].Assists, 16);
}

TEST(GoalieProjections, GamesAndRatingFromThreeWeightedSeasons) {
    TeamToolLeague l(2, 20, 0);
    const tools::DevFolders folders = tools::DevFolders::under(l.tmp.path());
    // A tenth of the shots become goals against and the rest saves, so the two add up to the shots
    // given: 1000 gives 100 and 900.
    auto goalie = [](const char* first, const char* last, int games, int shots, int rating) {
        PlayerRecord p = player(first, last, 30, games);
        p.PlaysGoal = 1;
        p.Stats[0].GoalsAgainst = static_cast<std::int16_t>(shots / 10);
        p.Stats[0].Saves = static_cast<std::int16_t>(shots - shots / 10);
        p.GoalieRating = static_cast<std::uint8_t>(rating);
        return p;
    };
    PlayerRecord skater = player("Ivo", "Marsh", 30, 80);
    // Newest season first: entry k is saved as the season 1999 - k, and the weights 0.6, 0.3 and
    // 0.1 follow that order. The skater has 80 games but must not show up in the report.
    const std::vector<std::vector<PlayerRecord>> seasons = {
        {goalie("Gus", "Keeper", 50, 1000, 90), skater, goalie("Al", "Short", 30, 0, 80),
         goalie("Bo", "Middle", 55, 500, 70), goalie("Cy", "Gap", 60, 500, 70),
         goalie("Bartholomew-Ian", "Vanderschoot-Le", 70, 100, 50)},
        {goalie("Gus", "Keeper", 40, 800, 80), goalie("Cy", "Gap", 0, 0, 0)},
        {goalie("Gus", "Keeper", 30, 600, 70), goalie("Cy", "Gap", 30, 0, 0)},
    };
    for (std::size_t k = 0; k < seasons.size(); ++k) {
        const std::filesystem::path folder = tools::CombinedSeasonFolder(folders, 1999 - static_cast<int>(k));
        std::filesystem::create_directories(folder);
        core::saveLeaguePlayers(folder, seasonOf(seasons[k]));
    }
    const core::LeaguePlayers leaguePlayers = l.ctx->league.Players;
    // The tool only reports: nothing is marked as written, no message appears and the loaded
    // league keeps its players.
    const tools::ToolOutcome out = tools::GoalieProjections(l.target(), l.prompter);
    EXPECT_FALSE(out.Written);
    EXPECT_TRUE(l.prompter.messages.empty());
    EXPECT_EQ(l.ctx->league.Players.size(), leaguePlayers.size());
    // Names are padded to 29 characters and the figures follow: "Gus Keeper" has 10, so 19 blanks
    // are added.
    const std::string col30(29, ' ');
    const std::vector<std::string> want{
        col30 + " GP",
        // 30 + 12 + 3 = 45 games; (5400 + 1920 + 420) / (600 + 240 + 60) = 8.6.
        "Gus Keeper" + std::string(19, ' ') + " 45   8.6",
        "Al Short" + std::string(21, ' ') + "  0   0.0",   // 18 games, no shots
        "Bo Middle" + std::string(20, ' ') + " 40   7.0",  // 33 games count as 40
        "Cy Gap" + std::string(23, ' ') + "  0   7.0",     // a season of 0 games clears the games
        // A name of 30 characters puts the figures at column 30 of the next line.
        "Bartholomew-Ian Vanderschoot-Le",
        col30 + " 42   5.0",
    };
    EXPECT_EQ(out.ReportLines, want);
}

// No season folder is created here, so the newest one is missing; the tool names it in its single
// message and returns no partial report.
TEST(GoalieProjections, AMissingSeasonFolderIsNamed) {
    TeamToolLeague l(2, 20, 0);
    const tools::ToolOutcome out = tools::GoalieProjections(l.target(), l.prompter);
    EXPECT_TRUE(out.ReportLines.empty());
    ASSERT_EQ(l.prompter.messages.size(), 1u);
    EXPECT_NE(l.prompter.messages[0].find("HK1999-Combined"), std::string::npos);
}

}  // namespace
