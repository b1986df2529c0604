// The default ratings generator: the workspace, the shot estimates, the range checks and each
// rating operation on small hand-made rosters, with the worked values as table rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RatingsTestSide.h"
#include "core/teamload/SlotRatingNotes.h"
#include "support/TempFolder.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/SampleLeagueCopy.h"

namespace {

using pelvane::test::RatingsSide;
using settings::DefaultRatingsGenerator;

struct Ratings : ::testing::Test {
    RatingsSide t;
    DefaultRatingsGenerator& gen = t.gen;
    settings::RatingsWorkspace& ws = t.gen.ws;
};

TEST_F(Ratings, WorkspaceMinutesGroupsAndCheckingFlag) {
    t.put(1, "LW", 40, 15);  // no time on ice: games x estimate
    core::PlayerRecord& g = t.put(2, "G", 10, 60);
    g.Stats[0].IceSeconds = 99999;  // never used for goalies
    core::PlayerRecord& cd = t.put(3, "C+D", 10, 10);
    cd.Stats[0].IceSeconds = 6000;
    cd.Stats[0].Hits = 200;  // 100 towards the forwards' checking
    core::PlayerRecord& rwd = t.put(4, "RW+D", 10, 10);
    rwd.Stats[0].IceSeconds = 6000;
    rwd.Stats[0].BlockedShots = 150;  // the defencemen reach 100 + 150 = 250
    core::PlayerRecord& other = t.put(5, "C", 50, 20);
    other.TeamNumber = 3;  // another team's player in the side is not rated
    gen.SetupHkRatingsScreen();

    EXPECT_DOUBLE_EQ(ws.SlotMinutes[1], 600);
    EXPECT_DOUBLE_EQ(ws.SlotMinutes[2], 600);
    EXPECT_DOUBLE_EQ(ws.SlotMinutes[5], 0);
    EXPECT_EQ(ws.GroupCount[0], 4);
    EXPECT_EQ(ws.GroupCount[1], 2);  // LW and C+D
    EXPECT_EQ(ws.GroupCount[2], 2);  // C+D and RW+D
    EXPECT_DOUBLE_EQ(ws.GroupChecking[1], 100);
    EXPECT_DOUBLE_EQ(ws.GroupChecking[2], 250);
    EXPECT_EQ(ws.HitStatsRecorded, 0);  // both thresholds must be passed, not reached
    EXPECT_DOUBLE_EQ(ws.SlotCheckingPer60[3], 100 / (100.0 / 60));
    rwd.Stats[0].BlockedShots = 151;
    cd.Stats[0].Hits = 202;
    gen.SetupHkRatingsScreen();
    EXPECT_EQ(ws.HitStatsRecorded, 1);
    // Each group's own threshold: one passed and the other only reached leaves the flag 0.
    rwd.Stats[0].BlockedShots = 149;  // forwards 101, defencemen 101 + 149 = 250
    gen.SetupHkRatingsScreen();
    EXPECT_EQ(ws.HitStatsRecorded, 0);
    cd.Stats[0].Hits = 200;
    rwd.Stats[0].BlockedShots = 152;  // forwards 100, defencemen 100 + 152 = 252
    gen.SetupHkRatingsScreen();
    EXPECT_EQ(ws.HitStatsRecorded, 0);
}

TEST_F(Ratings, ScreenAveragesFromEraRowsAndPlan) {
    core::EraRecord& y2009 = t.ctx->era.forYear(2009);
    y2009.ProGames = 82;
    y2009.ProSavePct = 90;
    y2009.ProGoalsPerGame = 3;
    core::EraRecord& y1905 = t.ctx->era.forYear(1905);
    y1905.ProGoalsPerGame = 2.5;
    y1905.ProPimPerGame = 13.9;
    y1905.ProAssistsPerGoal = 1.234;
    t.league.Teams[RatingsSide::kTeam].SeasonYear = 1905;
    t.league.Plans[RatingsSide::kTeam].ShotRateTargets = {31.5, 28};
    gen.SetupHkRatingsScreen();
    EXPECT_EQ(gen.inputs.SeasonLengthText, "82");
    EXPECT_EQ(gen.inputs.SavePctText, "90");
    EXPECT_EQ(gen.inputs.LeagueShotsText, "30.0");
    EXPECT_EQ(gen.inputs.GoalperGText, "5.00");
    EXPECT_EQ(gen.inputs.PIMperGText, "13.9");
    EXPECT_EQ(gen.inputs.ASTperGoalText, "1.23");
    EXPECT_EQ(gen.inputs.TeamShotsText, "31.5");
    EXPECT_EQ(gen.inputs.TeamShotsAllowedText, "28");

    y2009.ProSavePct = 60;  // the league shots box keeps its text
    gen.inputs.LeagueShotsText = "29";
    gen.SetupHkRatingsScreen();
    EXPECT_EQ(gen.inputs.LeagueShotsText, "29");
}

TEST_F(Ratings, ShotEstimates) {
    core::PlayerRecord& a = t.put(1, "C", 82);
    a.Stats[0].ShotsOnGoal = 500;
    core::PlayerRecord& g = t.put(2, "G", 60);
    g.GoalieRating = 75;
    g.Stats[0].GoalsAgainst = 150;
    g.Stats[0].Saves = 350;  // 500 shots against is not above the limit either
    gen.inputs.TeamShotsAllowedText = "keep";
    gen.EstimateSogAllowed();
    EXPECT_EQ(gen.inputs.TeamShotsAllowedText, "keep");
    g.Stats[0].Saves = 351;
    gen.inputs.TeamShotsText = "keep";
    gen.EstimateSogAllowed();
    EXPECT_EQ(gen.inputs.TeamShotsText, "keep");        // 500 shots is not above the limit
    EXPECT_EQ(gen.inputs.TeamShotsAllowedText, "6.1");  // 501 over 82 games
    a.Stats[0].ShotsOnGoal = 501;
    gen.EstimateSogAllowed();
    EXPECT_EQ(gen.inputs.TeamShotsText, "6.1");

    gen.inputs.SavePctText = "90";
    settings::GoalieEstimate e = gen.EstimateShotsAllowed();
    EXPECT_EQ(e.AverageTeamGoalieText, "Average Goalie: 7.5");
    EXPECT_EQ(e.EstSavePercentLabel, "Est. Save%: 91.1%");
    EXPECT_TRUE(e.shotsAllowedSet);
    EXPECT_EQ(gen.inputs.TeamShotsAllowedText, "20.6");  // 150 / 0.089 / 82

    g.Stats[0].GamesPlayed = 0;
    gen.inputs.TeamShotsAllowedText = "30";
    e = gen.EstimateShotsAllowed();
    EXPECT_EQ(e.AverageTeamGoalieText, "Average Goalie: n/a");
    EXPECT_EQ(e.EstSavePercentLabel, "Est. Save%: n/a");
    EXPECT_EQ(gen.inputs.TeamShotsAllowedText, "30");
}

TEST_F(Ratings, AverageRangeMessagesInOrderAndEndsAccepted) {
    EXPECT_EQ(gen.CheckAverages(), "");
    struct Row {
        std::string settings::RatingsScreenInputs::*box;
        const char* bad;
        const char* edge;
        const char* message;
    };
    const Row rows[] = {
        {&settings::RatingsScreenInputs::LeagueShotsText, "61", "60",
         "Shots per game must be between 1 and 60"},
        {&settings::RatingsScreenInputs::TeamShotsText, "0.5", "70",
         "Shots per game must be between 1 and 70"},
        {&settings::RatingsScreenInputs::TeamShotsAllowedText, "x", "1", "Shots Allowed must be a number."},
        {&settings::RatingsScreenInputs::GoalperGText, "10.5", "10",
         "Goals per game must be between 1 and 10"},
        {&settings::RatingsScreenInputs::ASTperGoalText, "0.05", ".1",
         "Assists per goal must be between .1 and 2"},
        {&settings::RatingsScreenInputs::SeasonLengthText, "151", "5",
         "Season length must be between 5 and 150"},
        {&settings::RatingsScreenInputs::PIMperGText, "100", "99",
         "Penalty minutes per game must be between 1 and 99"},
        {&settings::RatingsScreenInputs::SavePctText, "59.9", "60", "Save % must be between 60 and 99"},
    };
    for (const Row& r : rows) {
        settings::RatingsScreenInputs saved = gen.inputs;
        gen.inputs.*r.box = r.edge;
        EXPECT_EQ(gen.CheckAverages(), "") << r.edge;
        gen.inputs.*r.box = r.bad;
        EXPECT_EQ(gen.CheckAverages(), r.message) << r.bad;
        gen.inputs = saved;
    }
    // The first box out of range is the one reported; nothing is generated.
    core::PlayerRecord& p = t.put(1, "C", 80, 15);
    p.OffenseRating = 33;
    gen.inputs.SavePctText = "50";
    gen.inputs.LeagueShotsText = "0";
    settings::GenerateOutcome out = gen.GenerateRatings(".");
    EXPECT_FALSE(out.generated);
    EXPECT_EQ(out.message, "Shots per game must be between 1 and 60");
    EXPECT_EQ(p.OffenseRating, 33);
}

TEST_F(Ratings, OffenceBaseAndFirstPassRules) {
    struct Row {
        double league, team, base;
    };
    for (const Row& r : {Row{30, 30, 5}, Row{30, 33, 5 + 10.0 / 15}, Row{30, 24, 5 - 20.0 / 15}}) {
        ws.LeagueShotsInput = r.league;
        ws.TeamShotsInput = r.team;
        gen.OffenseRating();
        EXPECT_DOUBLE_EQ(ws.OffenseBase[0], r.base);
        EXPECT_DOUBLE_EQ(ws.OffenseBase[1], r.base + 1);
    }

    // Players without games keep their first-pass value (no scaling touches them).
    ws.LeagueShotsInput = ws.TeamShotsInput = 30;
    t.put(1, "LW");  // d = 5, capped at 2, x 0.7 for few games, x 1.2 for the year: 16.8
    core::PlayerRecord& y1990 = t.put(2, "C");
    y1990.Stats[0].Goals = 10;
    y1990.Stats[0].Assists = 10;  // cap 18.2: 5 x 0.7 x 1.2 = 4.2
    core::PlayerRecord& y1989 = t.put(3, "C");
    y1989 = y1990;
    y1989.BaseYear = 1989;  // x 1.18: 4.13
    t.put(4, "D");          // capped at 2, then x 0.58, x 0.7: 0.812
    t.put(5, "G");
    gen.SetupHkRatingsScreen();
    gen.OffenseRating();
    EXPECT_EQ(t.at(1).OffenseRating, 17);
    EXPECT_EQ(t.at(2).OffenseRating, 42);
    EXPECT_EQ(t.at(3).OffenseRating, 41);
    EXPECT_EQ(t.at(4).OffenseRating, 8);
    EXPECT_EQ(t.at(5).OffenseRating, 0);
}

TEST_F(Ratings, OffenceCappedDefencemanKeepsFiftyEightHundredthsOfTheCap) {
    // Three goals cap a defenceman at 2 + 6 / 6 x 0.9 x 3 = 4.7; capped, he keeps 0.58 of it, and
    // with no games 0.7 of that: 1.908, stored as 19.
    ws.LeagueShotsInput = ws.TeamShotsInput = 30;
    core::PlayerRecord& d = t.put(1, "D");
    d.Stats[0].Goals = 3;
    gen.SetupHkRatingsScreen();
    gen.OffenseRating();
    EXPECT_EQ(d.OffenseRating, 19);
}

TEST_F(Ratings, OffenceWeakScorerRestartsFromOneAndHugeValueStoresHundred) {
    ws.LeagueShotsInput = ws.TeamShotsInput = 30;
    t.put(1, "RW");  // no points while the team scores: d = 5 - 3.5 < 2, restarts from 1
    core::PlayerRecord& star = t.put(2, "C", 80);
    star.Stats[0].IceSeconds = 60000;
    star.Stats[0].Goals = 200;
    star.Stats[0].Assists = 200;
    core::PlayerRecord& grinder = t.put(3, "C", 80);
    grinder.Stats[0].IceSeconds = 600000;
    gen.SetupHkRatingsScreen();
    gen.OffenseRating();
    EXPECT_EQ(t.at(1).OffenseRating, 8);  // 1 x 0.7 x 1.2
    // The star's 10 x d of 480 is stored as 100, then scaled by 5 / 4 (no estimated minutes:
    // the team average counts as 4).
    EXPECT_EQ(star.OffenseRating, 125);
}

TEST_F(Ratings, DefenceBasesAndOneDefenceman) {
    struct Row {
        const char* league;
        const char* allowed;
        double b, forwards, defence;
    };
    for (const Row& r :
         {Row{"30", "30", 5, 4, 6.5}, Row{"30", "24", 5 + 20.0 / 15, 4.6, 5 + 20.0 / 15 + 1.5}}) {
        gen.inputs.LeagueShotsText = r.league;
        gen.inputs.TeamShotsAllowedText = r.allowed;
        gen.DefenseRating();
        EXPECT_DOUBLE_EQ(ws.DefenseBase[0], r.b);
        EXPECT_DOUBLE_EQ(ws.DefenseBase[1], r.forwards);
        EXPECT_DOUBLE_EQ(ws.DefenseBase[2], r.defence);
        EXPECT_DOUBLE_EQ(ws.TeamShotsAllowedInput, std::stod(r.allowed));
    }
    gen.inputs.TeamShotsAllowedText = "30";
    core::PlayerRecord& d = t.put(1, "D", 82, 20);
    d.Stats[0].IceSeconds = 82 * 20 * 60;
    gen.SetupHkRatingsScreen();
    gen.inputs.LeagueShotsText = gen.inputs.TeamShotsAllowedText = "30";
    gen.DefenseRating();
    // 6.5 - 3/82 = 6.463 -> 65; the team average 6.5 scales it by 5 / 6.5 to 50.
    EXPECT_EQ(d.DefenseRating, 50);
}

TEST_F(Ratings, PassingRows) {
    ws.GoalsPerTeamGameInput = 5.57 / 2;
    ws.AssistsPerGoalInput = 1.65;
    gen.inputs.SeasonLengthText = "82";
    struct Row {
        int assists;
        double minutes;
        int games;
        int rating;
    };
    const Row rows[] = {
        {30, 1200, 82, 7},  // p 6.58
        {30, 1200, 41, 7},  // the last limit: unchanged
        {30, 1200, 40, 5},  // x 0.8
        {30, 1200, 28, 4},  // x 0.65
        {30, 1200, 29, 5},  // 28.7 rounds to 29: x 0.8
        {33, 1200, 28, 5},  // p 6.99 x 0.65 = 4.54 (x 0.6 would give 4)
        {30, 1200, 8, 3},   // x 0.4 (limits 8, 16, 29, 41)
        {30, 1200, 7, 1},   // x 0.2
        {4, 100, 82, 5},    // under 5 assists: at most 5
        {0, 1200, 82, 0},
    };
    for (const Row& r : rows) {
        core::PlayerRecord& p = t.put(1, "C", r.games);
        p.Stats[0].Assists = static_cast<std::int16_t>(r.assists);
        ws.SlotMinutes[1] = r.minutes;
        ws.SlotAssists[1] = r.assists;
        gen.PassingRating();
        EXPECT_EQ(p.PassingRating, r.rating) << r.assists << " assists, " << r.games << " games";
    }
}

TEST_F(Ratings, ScoringRows) {
    gen.inputs.GoalperGText = "5.57";
    struct Row {
        const char* pos;
        int goals;
        double minutes;
        int in, out;
        int shots = 0;
    };
    const Row rows[] = {
        {"C", 0, 0, 1, 0},    // without minutes: 0, lowered, raised to 1
        {"D", 0, 0, 0, 1},    // 0.3 and 1.1 of 1
        {"G", 9, 600, 1, 0},  // goalies are rated 0 before the floor
        {"C", 3, 60, 3, 2},   // capped at 3 / 3 + 2
        // One goal in 600 minutes: 0.7 x (0.5 - 2.785) + 5 = 3.4, capped at 2.33; lowered by 1
        // while his shots are under 10 / 2 + 5.
        {"C", 1, 600, 1, 1, 9},
        {"C", 1, 600, 2, 1, 10},
    };
    for (const Row& r : rows) {
        core::PlayerRecord& p = t.put(1, r.pos, 10);
        p.Stats[0].Goals = static_cast<std::uint8_t>(r.goals);
        p.Stats[0].ShotsOnGoal = static_cast<std::int16_t>(r.shots);
        ws.SlotMinutes[1] = r.minutes;
        ws.SlotGoals[1] = r.goals;
        gen.ScoringRating();
        EXPECT_EQ(p.ScoringInRating, r.in) << r.pos << r.goals;
        EXPECT_EQ(p.ScoringOutRating, r.out) << r.pos << r.goals;
    }
}

TEST_F(Ratings, SkatingRows) {
    struct Row {
        const char* pos;
        int offence, in, out, pass, skating;
    };
    const Row rows[] = {
        {"C", 60, 6, 3, 6, 5},        // 12 - 7.32 = 4.68
        {"C", 60, 10, 5, 10, 4},      // below 1, held to 1, raised to 6 - 2
        {"C", 19, 9, 9, 9, 1},        // offence 1.9 or less
        {"C", 20, 0, 0, 0, 4},        // offence 2: 4, within 2 of it
        {"C", 90, 255, 255, 255, 7},  // a large sum does not overflow: held to 1, then 9 - 2
        {"G", 60, 6, 3, 6, 0},
    };
    for (const Row& r : rows) {
        core::PlayerRecord& p = t.put(1, r.pos);
        p.OffenseRating = static_cast<std::uint8_t>(r.offence);
        p.ScoringInRating = static_cast<std::uint8_t>(r.in);
        p.ScoringOutRating = static_cast<std::uint8_t>(r.out);
        p.PassingRating = static_cast<std::uint8_t>(r.pass);
        gen.SkatingRating();
        EXPECT_EQ(p.SkatingRating, r.skating) << r.offence << " " << r.in;
    }
}

TEST_F(Ratings, HittingBlockingTakeawayRows) {
    gen.inputs.PIMperGText = "27.91";
    struct Row {
        const char* pos;
        int defence, hits, blocks, takeaways, iceSeconds, games, pim, weight;
        int hitStats;
        int hitting, blocking, takeaway;
    };
    const Row rows[] = {
        // From the player's own counts: 5.919, 6.673, 6.373.
        {"C", 70, 180, 60, 40, 72000, 82, 0, 200, 1, 6, 7, 6},
        // The same counts without recorded team statistics: the estimate.
        {"D", 60, 180, 60, 40, 72000, 60, 30, 215, 0, 4, 6, 5},  // 0.5 + 4 - 0.930 + 0.6
        {"D", 60, 0, 0, 0, 0, 5, 0, 190, 0, 4, 6, 5},
        {"C", 60, 0, 0, 0, 0, 5, 0, 190, 0, 5, 6, 7},
        {"D", 60, 0, 0, 0, 0, 5, 0, 120, 0, 3, 5, 6},  // light and few games
        {"C", 60, 0, 0, 0, 0, 5, 0, 120, 0, 4, 6, 7},
        {"C", 5, 0, 0, 0, 0, 5, 0, 120, 0, 4, 2, 1},    // defence held to 10: blocking 1.5
        {"C", 90, 0, 0, 0, 0, 5, 0, 120, 0, 4, 8, 10},  // held to 85: 9 - 1.5 / 2 = 8.25
        // Defence 75 (q 7.5): blocking and takeaway of 11 stay, over 11 they become 10.
        {"C", 75, 10, 41, 0, 60000, 82, 0, 200, 1, 4, 11, 7},
        {"C", 75, 10, 51, 0, 60000, 82, 0, 200, 1, 4, 10, 7},
        {"C", 75, 22, 0, 60, 60000, 82, 0, 200, 1, 4, 7, 10},  // 7.5 + 4.49 = 11.99
        // 21 counts: 24.5 held to 6 + 3; with 20 the estimate gives 4, 6, 7.
        {"C", 60, 21, 0, 0, 60000, 82, 0, 200, 1, 9, 5, 5},
        {"C", 60, 20, 0, 0, 60000, 82, 0, 200, 1, 4, 6, 7},
        {"D", 60, 0, 0, 0, 0, 5, 0, 135, 0, 2, 6, 6},  // heavy above 130: (135 - 190) / 30 + 4
        // A forward's first takeaway of -1 counts as 0: 1.5 + 0.5 - 1.71 = 0.29 -> blocking 0.
        {"C", 10, 0, 0, 0, 0, 5, 0, 400, 0, 10, 0, 0},
    };
    for (const Row& r : rows) {
        core::PlayerRecord& p = t.put(1, r.pos, r.games);
        p.DefenseRating = static_cast<std::uint8_t>(r.defence);
        p.Stats[0].Hits = static_cast<std::int16_t>(r.hits);
        p.Stats[0].BlockedShots = static_cast<std::int16_t>(r.blocks);
        p.Stats[0].Takeaways = static_cast<std::int16_t>(r.takeaways);
        p.Stats[0].IceSeconds = r.iceSeconds;
        p.Stats[0].PenaltyMinutes = static_cast<std::int16_t>(r.pim);
        p.BodyWeight = static_cast<std::int16_t>(r.weight);
        ws.HitStatsRecorded = r.hitStats;
        ws.SlotMinutes[1] = 600;  // scoring equal to the team's
        ws.SlotPointValue[1] = 0;
        ws.GroupPointValue[0] = 0;
        ws.GroupMinutes[0] = 600;
        gen.HitsBkSTkARatingFrom2010Edition();
        EXPECT_EQ(p.HittingRating, r.hitting) << r.pos << r.defence << " " << r.weight;
        EXPECT_EQ(p.ShotBlockingRating, r.blocking) << r.pos << r.defence << " " << r.weight;
        EXPECT_EQ(p.TakeawayRating, r.takeaway) << r.pos << r.defence << " " << r.weight;
    }
    // A goalie is 0, 0, 0 even without minutes; a skater without minutes keeps his ratings.
    core::PlayerRecord& g = t.put(1, "G");
    g.HittingRating = g.ShotBlockingRating = g.TakeawayRating = 5;
    core::PlayerRecord& s = t.put(2, "C");
    s.HittingRating = s.ShotBlockingRating = s.TakeawayRating = 5;
    ws.SlotMinutes[1] = ws.SlotMinutes[2] = 0;
    gen.HitsBkSTkARatingFrom2010Edition();
    EXPECT_EQ(g.HittingRating + g.ShotBlockingRating + g.TakeawayRating, 0);
    EXPECT_EQ(s.HittingRating + s.ShotBlockingRating + s.TakeawayRating, 15);
}

TEST_F(Ratings, FaceoffByScoringShareWhenFewDraws) {
    struct Row {
        const char* pos;
        double pointValue;
        int rating;
    };
    const Row rows[] = {{"C", 16, 8},  {"C", 9, 7},   {"C", 5, 6},    {"C+LW", 0.5, 5},
                        {"C", 1.5, 6}, {"LW", 50, 3}, {"C+D", 30, 1}, {"G", 0, 0}};
    int slot = 0;
    for (const Row& r : rows) {
        core::PlayerRecord& p = t.put(++slot, r.pos, 10);
        p.Stats[0].FaceoffsWon = 30;  // individual records do not count: 8 x 10 = 80 draws
        p.Stats[0].FaceoffsLost = -20;
        ws.SlotPointValue[static_cast<std::size_t>(slot)] = r.pointValue;
    }
    ws.GroupPointValue[0] = 100;
    gen.FaceoffRating();
    slot = 0;
    for (const Row& r : rows) EXPECT_EQ(t.at(++slot).FaceoffRating, r.rating) << r.pos << r.pointValue;
}

TEST_F(Ratings, FaceoffFromWinningPercentage) {
    struct Row {
        const char* pos;
        int won, lost, games, rating;
    };
    const Row rows[] = {
        {"C", 100, 43, 82, 12},  // 69.9 % counts as 65: 11.56, + 0.5 for many draws
        {"C", 79, 21, 82, 6},    // under 80 wins: at most 6
        {"C", 49, 10, 82, 5},    // under 50 wins: at most 5
        {"LW", 6, 30, 82, 3},    // more than 5 wins raise a forward to 3
        {"D", 6, 2, 82, 1},      // and a defenceman to 1
        {"C", 21, 19, 10, 5},    // 52.5 %: 6.93 + 0.5, held to 5 under 50 wins
        {"D", 21, 49, 82, 2},    // 30 % counts as 40: 2.30 + 0.2
    };
    int slot = 0;
    for (const Row& r : rows) {
        core::PlayerRecord& p = t.put(++slot, r.pos, r.games);
        p.Stats[0].FaceoffsWon = static_cast<std::int16_t>(r.won);
        p.Stats[0].FaceoffsLost = static_cast<std::int16_t>(r.lost);
    }
    gen.FaceoffRating();
    slot = 0;
    for (const Row& r : rows) EXPECT_EQ(t.at(++slot).FaceoffRating, r.rating) << r.won << "-" << r.lost;
}

TEST_F(Ratings, GoalieRows) {
    gen.inputs.SavePctText = "90";
    gen.inputs.LeagueShotsText = "30";
    struct Row {
        int games, saves, against, minutes, rating;
    };
    const Row rows[] = {
        {60, 900, 100, 3600, 65},                            // the league's save percentage
        {60, 915, 85, 3600, 80},                             // 91.5 %
        {60, 850, 150, 3600, 15},                            // 5 points below: the floor of -50
        {22, 800, 200, 1320, 17},                            // 10 below: -50 still, then + 2
        {22, 900, 100, 1320, 67},                            // games share 73 %: + 2
        {25, 900, 100, 1500, 67}, {21, 900, 100, 1260, 66},  // 70 %: + 1
        {19, 900, 100, 1140, 66}, {18, 900, 100, 1080, 65},  // 60 %: nothing
        {26, 900, 100, 1560, 65},                            // 87 %: nothing
        {60, 915, 85, 800, 75},                              // 800 minutes cap the rating at 75
    };
    for (const Row& r : rows) {
        core::PlayerRecord& g = t.put(1, "G", r.games);
        g.Stats[0].Saves = static_cast<std::int16_t>(r.saves);
        g.Stats[0].GoalsAgainst = static_cast<std::int16_t>(r.against);
        g.Stats[0].IceSeconds = r.minutes * 60;
        gen.GoalieRating();
        EXPECT_EQ(g.GoalieRating, r.rating) << r.games << " " << r.saves;
    }
    // Starter comparison: a backup under 30 % of the starter's games loses 5; a skater keeps
    // his old rating when he has no saves.
    core::PlayerRecord& starter = t.put(1, "G", 60);
    starter.Stats[0].IceSeconds = 3600 * 60;
    core::PlayerRecord& backup = t.put(2, "G", 17);
    backup.Stats[0].Saves = 450;
    backup.Stats[0].GoalsAgainst = 50;
    backup.Stats[0].IceSeconds = 17 * 3600;
    core::PlayerRecord& skater = t.put(3, "C", 80);
    skater.GoalieRating = 3;
    gen.GoalieRating();
    EXPECT_EQ(backup.GoalieRating, 60);
    EXPECT_EQ(skater.GoalieRating, 3);
}

TEST_F(Ratings, TheStarterComparisonWeighsOnlyTheTeamsOwnGoalies) {
    // The busiest goalie of the team played 1500 minutes (S = 25): a backup of 10 games is under
    // half of it (12) but not under 0.4 of it (10) and loses 3. A skater's 1640 minutes, or a
    // goalie of another team in the side with 3000, would raise S and make it 4.
    gen.inputs.SavePctText = "90";
    gen.inputs.LeagueShotsText = "30";
    core::PlayerRecord& starter = t.put(1, "G", 25);
    starter.Stats[0].IceSeconds = 1500 * 60;
    core::PlayerRecord& backup = t.put(2, "G", 10);
    backup.Stats[0].Saves = 900;
    backup.Stats[0].GoalsAgainst = 100;
    backup.Stats[0].IceSeconds = 600 * 60;
    core::PlayerRecord& skater = t.put(3, "D", 82);
    skater.Stats[0].IceSeconds = 82 * 20 * 60;
    skater.GoalieRating = 40;
    core::PlayerRecord& visitor = t.put(4, "G", 50);
    visitor.TeamNumber = 3;
    visitor.Stats[0].IceSeconds = 3000 * 60;
    visitor.GoalieRating = 70;
    gen.GoalieRating();
    EXPECT_EQ(backup.GoalieRating, 62);
    EXPECT_EQ(skater.GoalieRating, 40);
    EXPECT_EQ(visitor.GoalieRating, 70);
}

TEST_F(Ratings, DurabilityRows) {
    gen.inputs.SeasonLengthText = "82";
    struct Row {
        int games, rating;
    };
    for (const Row& r : {Row{82, 10}, Row{81, 9}, Row{0, 1}, Row{90, 11}, Row{41, 5}}) {
        core::PlayerRecord& p = t.put(1, "C", r.games);
        gen.DurabilityRating();
        EXPECT_EQ(p.DurabilityRating, r.rating) << r.games;
    }
    t.put(1, "G", 5);
    t.put(2, "G", 2);
    gen.DurabilityRating();
    EXPECT_EQ(t.at(1).DurabilityRating, 10);  // one or two goalies: 10
    EXPECT_EQ(t.at(2).DurabilityRating, 10);
    t.put(2, "G", 48);
    t.put(3, "G", 2);
    gen.DurabilityRating();
    EXPECT_EQ(t.at(2).DurabilityRating, 9);  // three goalies: 48 of 82 computes to 10, lowered
    EXPECT_EQ(t.at(3).DurabilityRating, 1);
}

TEST_F(Ratings, PenaltyShotAdjustedOnlyAboveTwentyAttempts) {
    for (int total : {20, 21}) {
        core::PlayerRecord& a = t.put(1, "C");
        a.ScoringInRating = 10;  // 8 + 0 + 0
        a.Stats[0].PenaltyShotAttempts = static_cast<std::uint8_t>(total - 1);
        core::PlayerRecord& b = t.put(2, "C");
        b.ScoringInRating = 10;
        b.Stats[0].PenaltyShotAttempts = 1;
        core::PlayerRecord& c = t.put(3, "C");
        c.ScoringInRating = 10;
        gen.PenaltyShotRating();
        if (total == 20) {
            EXPECT_EQ(a.PenaltyShotRating, 8);
            EXPECT_EQ(b.PenaltyShotRating, 8);
            EXPECT_EQ(c.PenaltyShotRating, 8);
        } else {
            EXPECT_EQ(a.PenaltyShotRating, 10);  // 9.6: many attempts
            EXPECT_EQ(b.PenaltyShotRating, 6);   // 6.4: fewer than 5
            EXPECT_EQ(c.PenaltyShotRating, 5);   // 4.8: none
        }
    }
}

TEST_F(Ratings, PenaltyKillRows) {
    core::PlayerRecord& five = t.put(1, "C", 82);
    five.Stats[0].ShortHandedSeconds = 5 * 60;
    core::PlayerRecord& busy = t.put(2, "D", 12);
    busy.Stats[0].ShortHandedSeconds = 14 * 60;  // over 12 x 0.7 + 5
    core::PlayerRecord& big = t.put(3, "D", 82);
    big.Stats[0].ShortHandedSeconds = 400 * 60;
    core::PlayerRecord& none = t.put(4, "C", 82);
    gen.PenaltyKillRating();
    EXPECT_EQ(five.PenaltyKillLevel, 1);  // under 2 % of 419 minutes
    EXPECT_EQ(busy.PenaltyKillLevel, 2);
    EXPECT_EQ(big.PenaltyKillLevel, 2);
    EXPECT_EQ(none.PenaltyKillLevel, 0);
    big.Stats[0].ShortHandedSeconds = 0;  // under 30 minutes in all: every slot 2
    gen.PenaltyKillRating();
    EXPECT_EQ(none.PenaltyKillLevel, 2);
    EXPECT_EQ(t.at(40).PenaltyKillLevel, 2);
    busy.Stats[0].ShortHandedSeconds = 24 * 60;  // 29 minutes
    gen.PenaltyKillRating();
    EXPECT_EQ(none.PenaltyKillLevel, 2);
    busy.Stats[0].ShortHandedSeconds = 25 * 60;  // 30 minutes: graded
    gen.PenaltyKillRating();
    EXPECT_EQ(none.PenaltyKillLevel, 0);
}

TEST_F(Ratings, RunOrderSkatingReadsThisRunsOffence) {
    core::PlayerRecord& p = t.put(1, "C", 80, 18);
    p.Stats[0].IceSeconds = 80 * 18 * 60;
    p.Stats[0].Goals = 30;
    p.Stats[0].Assists = 40;
    p.OffenseRating = 10;  // would give skating 1
    gen.SetupHkRatingsScreen();
    gen.inputs = settings::RatingsScreenInputs{};
    gen.checks.fill(false);
    gen.checks[settings::OffenseCheck] = true;
    gen.checks[settings::SkatingCheck] = true;
    ASSERT_TRUE(gen.GenerateRatings(".").generated);
    EXPECT_EQ(p.OffenseRating, 50);  // the only skater: scaled to the team base
    EXPECT_EQ(p.SkatingRating, 7);   // 10 - 0/2.05 held to 10, then to 5 + 2
}

TEST_F(Ratings, ListingFromRatingsFile) {
    pelvane::test::TempFolder tmp;
    {
        std::ofstream f(tmp.path() / "hockey ratings.csv");
        f << "\"Smith\",\"John\",7,6,5,4,3,2,8,5,12,0,-1,0,0,\"x\",3\r\n";
        f << "\"SMITH\",\"john\",0,0,0,0,0,0,0,0,0,9,0,0,0,\"x\",0\r\n";
        f << "\"Other\",\"Ann\",1,1,1,1,1,1,1,1,1,1,1,1,1,\"x\",1\r\n";
    }
    core::PlayerRecord& p = t.put(1, "C");
    p.FirstName = "John";
    p.LastName = "Smith";
    p.Age = 40;
    t.put(2, "D");
    gen.checks.fill(false);
    gen.checks[settings::PenaltyShotCheck] = true;
    core::SlotRatingNotes() = {};  // the store lives for the program, so other tests may have filled it
    EXPECT_TRUE(gen.BuildRatingsListing(tmp.path()).empty());
    EXPECT_EQ(gen.DatabaseRatingsText[1][1], "0 Bk: 12 Skt: 8 Pass: 4 S-I: 3 S-O: 2 Def: 6 Bk: 3 Hit: 9");
    EXPECT_EQ(gen.DatabaseRatingsText[1][2], "0");
    // The sides keep the listing for the player editor once the screen is gone.
    EXPECT_EQ(core::SlotRatingNotes()[1][1], gen.DatabaseRatingsText[1][1]);
    EXPECT_EQ(core::SlotRatingNotes()[1][2], "0");
    EXPECT_EQ(core::SlotRatingNotes()[1][3], "");  // not the team's player: not rated
    EXPECT_EQ(p.PenaltyShotRating, 3);             // 5, less 1 over 34 and 1 more over 39

    // The file is read up to its limit, with a note.
    {
        std::ofstream f(tmp.path() / "hockey ratings.csv");
        for (int i = 0; i < 1001; ++i) f << "\"A\",\"B\",1,1,1,1,1,1,1,1,1,1,1,1,1,\"x\",1\r\n";
    }
    const std::vector<std::string> notes = gen.BuildRatingsListing(tmp.path());
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("1,000"), std::string::npos);
    // No file: every player's listing is "0".
    EXPECT_TRUE(gen.BuildRatingsListing(tmp.path() / "none").empty());
    EXPECT_EQ(gen.DatabaseRatingsText[1][1], "0");
}

}  // namespace

namespace {

// Every team of the sample league rated in turn, as the developer tool does it.
TEST(SampleLeagueRatings, EveryPlayerInRangeAndBetterTeamsRateHigher) {
    namespace fs = std::filesystem;
    pelvane::test::TempFolder tmp;
    pelvane::test::CopySampleLeague(tmp.path() / "league");
    pelvane::test::FixtureLeague fx;
    fx.folder = tmp.path() / "league";
    auto ctx = pelvane::test::MakeLoadContext(&fx);
    settings::DefaultRatingsGenerator gen(ctx->load);
    int rated = 0;
    for (int team = 1; team <= core::kMaxTeams; ++team) {
        if (ctx->league.Teams[static_cast<std::size_t>(team)].Active != 1) continue;
        ctx->load.CurrentTeam = team;
        ctx->load.CurrentSide = 1;
        ctx->sides->SideTeam[1] = static_cast<std::int16_t>(team);
        core::LoadTeam(ctx->load);
        gen.SetupHkRatingsScreen();
        gen.checks.fill(true);
        const settings::GenerateOutcome out = gen.GenerateRatings(tmp.path());
        ASSERT_TRUE(out.generated) << team << ": " << out.message;
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            const core::PlayerRecord& p = ctx->sides->SidePlayers[1][static_cast<std::size_t>(slot)];
            if (p.TeamNumber != team) continue;
            ++rated;
            const bool goalie = p.PlaysGoal == 1;
            SCOPED_TRACE(p.LastName);
            // The offence scaling has no ceiling of its own: a star may pass 10.0.
            EXPECT_LE(p.OffenseRating, 200);
            EXPECT_LE(p.DefenseRating, 100);
            EXPECT_LE(p.PenaltyKillLevel, 2);
            EXPECT_GE(p.DurabilityRating, 1);
            EXPECT_LE(p.FaceoffRating, 13);
            EXPECT_LE(p.SportsmanshipRating, 10);
            if (goalie) {
                EXPECT_GE(p.GoalieRating, 15);
                EXPECT_LE(p.GoalieRating, 100);
                EXPECT_EQ(p.OffenseRating + p.DefenseRating + p.SkatingRating + p.HittingRating, 0);
            } else {
                EXPECT_GE(p.OffenseRating, 5);
                EXPECT_GE(p.DefenseRating, 5);
                EXPECT_GE(p.SkatingRating, 1);
                EXPECT_LE(p.SkatingRating, 10);
            }
        }
    }
    EXPECT_GT(rated, 100);

    // The same team with more shots, fewer shots allowed and better goaltending rates higher.
    auto teamAverages = [&](const char* shots, const char* allowed, int extraSaves) {
        ctx->load.CurrentTeam = 1;
        ctx->sides->SideTeam[1] = 1;
        core::LoadTeam(ctx->load);
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            core::PlayerRecord& p = ctx->sides->SidePlayers[1][static_cast<std::size_t>(slot)];
            if (p.PlaysGoal == 1 && p.Stats[0].Saves > 0)
                p.Stats[0].Saves = static_cast<std::int16_t>(p.Stats[0].Saves + extraSaves);
        }
        gen.SetupHkRatingsScreen();
        gen.inputs.TeamShotsText = shots;
        gen.inputs.TeamShotsAllowedText = allowed;
        EXPECT_TRUE(gen.GenerateRatings(tmp.path()).generated);
        std::array<double, 3> sum{};
        for (int slot = 1; slot <= core::kSideSlots; ++slot) {
            const core::PlayerRecord& p = ctx->sides->SidePlayers[1][static_cast<std::size_t>(slot)];
            if (p.TeamNumber != 1) continue;
            sum[0] += p.OffenseRating;
            sum[1] += p.DefenseRating;
            sum[2] += p.GoalieRating * (p.PlaysGoal == 1);
        }
        return sum;
    };
    const auto weak = teamAverages("27", "34", 0);
    const auto strong = teamAverages("34", "27", 100);
    EXPECT_GT(strong[0], weak[0]);
    EXPECT_GT(strong[1], weak[1]);
    EXPECT_GT(strong[2], weak[2]);
}

}  // namespace
