/*
 * Checks the text figures and the printed report that set a player's real season beside the
 * replayed one. Two table-driven tests pass single stat blocks to the figure functions; the third
 * fills a side's slots and compares the whole report line by line. Block 1 of a player holds the
 * real season and block 2 the replay.
 */
#include <gtest/gtest.h>

#include "team/reports/RealVsReplay.h"

namespace {

// The casts narrow to the record's field types, so games must stay within 0 to 255. Fields not set
// here keep their defaults, which the report test expects to print as 0.
core::StatBlockRecord goalieBlock(int gp, int ga, int saves, int iceSeconds) {
    core::StatBlockRecord b;
    b.GamesPlayed = static_cast<std::uint8_t>(gp);
    b.GoalsAgainst = static_cast<std::int16_t>(ga);
    b.Saves = static_cast<std::int16_t>(saves);
    b.IceSeconds = iceSeconds;
    return b;
}

TEST(RealVsReplayFigures, GoalieAveragesAndSavePercentage) {
    struct Case {
        core::StatBlockRecord b;
        const char* gaa;
        const char* svPct;
    };
    // With ice time the average is goals * 3600 / seconds: 25 * 3600 / 36000 = 2.50. Save
    // percentage divides by saves plus goals against: 900 / 925 = .973.
    const Case cases[] = {
        {goalieBlock(10, 25, 0, 0), "2.50", ".000"},        // no ice time: per game
        {goalieBlock(3, 25, 900, 36000), "2.50", ".973"},   // 600 minutes: per 60 minutes
        {goalieBlock(0, 0, 0, 0), "0.00", ".000"},          // nothing played
        {goalieBlock(20, 85, 900, 72000), "4.25", ".914"},  // 900 saves on 985 shots
    };
    for (const Case& c : cases) {
        EXPECT_EQ(team::GoalsAgainstAverageText(c.b), c.gaa) << c.b.GoalsAgainst << " " << c.b.IceSeconds;
        EXPECT_EQ(team::SavePercentageText(c.b), c.svPct) << c.b.Saves;
    }
}

TEST(RealVsReplayFigures, IceTimePerPoint) {
    struct Case {
        int goals, assists, ice;
        const char* text;
    };
    // Seconds are divided by goals plus assists and the fraction is dropped: 3770 / 5 = 754, shown
    // as 12:34, and 59 / 2 gives 29. No points or no time gives dashes.
    for (const Case& c :
         {Case{1, 0, 65, "1:05"}, Case{1, 0, 69, "1:09"}, Case{1, 0, 70, "1:10"}, Case{0, 0, 65, "-------"},
          Case{2, 3, 3770, "12:34"}, Case{0, 1, 0, "-------"}, Case{0, 2, 59, "0:29"}}) {
        core::StatBlockRecord b;
        b.Goals = static_cast<std::uint8_t>(c.goals);
        b.Assists = static_cast<std::int16_t>(c.assists);
        b.IceSeconds = c.ice;
        EXPECT_EQ(team::IcePerPointText(b), c.text) << c.ice;
    }
}

TEST(RealVsReplayReport, SkaterAndGoalieBlocksInGridOrder) {
    team::SideSlots players{};
    core::PlayerRecord& skater = players[4];
    skater.LastName = "Short";
    skater.PlaysCenter = 1;
    core::StatBlockRecord& real = skater.stats(1);
    real.GamesPlayed = 80;
    real.Goals = 30;
    real.Assists = 40;
    real.PlusMinus = -12;
    real.PenaltyMinutes = 22;
    real.ShotsOnGoal = 240;
    // 1600 minutes, or 20.0 a game over 80 games; over 70 points it is 1371 whole seconds, shown
    // as 22:51.
    real.IceSeconds = 96000;
    real.FaceoffsWon = 600;
    real.FaceoffsLost = 400;
    real.Hits = 1234;
    core::PlayerRecord& goalie = players[2];
    goalie.LastName = "Keeperlongname1";
    goalie.PlaysGoal = 1;
    goalie.PlaysCenter = 1;  // a skater position too: still the goalie layout
    goalie.stats(2) = goalieBlock(20, 85, 900, 72000);
    goalie.stats(2).Wins = 12;

    // Blocks follow the order of this list, not the slot numbers, and the 0 adds no lines. The
    // title drops the name's trailing blanks.
    const auto lines = team::RealVsReplayLines("Ashford  ", {4, 0, 2}, players);
    const std::vector<std::string> want = {
        "Ashford Real Versus Replay",
        "",
        "Short            GP   G Ast Pts PIM  +/-  SOG    S%  TOI  Avg    PROD",
        "Real             80  30  40  70  22  -12  240  12.5 1600 20.0   22:51",
        "Replay            0   0   0   0   0    0    0   0.0    0  0.0 -------",
        "                FO-W  FO-L    FO%  MsS  GvA  TkA  Hits  BkS",
        "Real              600  400   60.0    0    0    0  1234    0",
        "Replay              0    0    0.0    0    0    0     0    0",
        "",
        "Keeperlongname1  GP  GA   GAA   Svs   Sv%   W  L  OL  T  SO",
        "Real              0   0  0.00     0  .000   0  0   0  0   0",
        "Replay           20  85  4.25   900  .914  12  0   0  0   0",
        "",
    };
    EXPECT_EQ(lines, want);
}

}  // namespace
