// The default ratings' floors, caps and thresholds, each shown on a small team built for it: the
// worked values in the comments are the rules applied by hand.
#include <gtest/gtest.h>

#include <functional>

#include "RatingsTestSide.h"

namespace {

using pelvane::test::RatingsSide;

// A linemate who scores without playing games (his value is never scaled) and sets the team's
// scoring rate: 100 x goals (plus assists / 1.65) over his minutes and the rated player's.
core::PlayerRecord& boundsScorer(RatingsSide& t, int slot, int goals, int assists, int iceSeconds) {
    core::PlayerRecord& p = t.put(slot, "LW");
    p.Stats[0].Goals = static_cast<std::uint8_t>(goals);
    p.Stats[0].Assists = static_cast<std::uint8_t>(assists);
    p.Stats[0].IceSeconds = iceSeconds;
    return p;
}

// Nobody has estimated minutes, so the team average counts as 4 and every player with games is
// scaled by 5 / 4 (league and team shots both 30, or both 60: the team base is 5).
TEST(RatingsBounds, OffenceFloorsShootingAndScaling) {
    struct Row {
        const char* what;
        std::function<core::PlayerRecord&(RatingsSide&)> build;
        int expected;
    };
    const Row rows[] = {
        // R = 5000 / 500 = 10: 5 - 10 is below 0.5, so 0.5; 30 games: 5, scaled 6.25 -> 6.
        {"a defenceman's floor of 0.5",
         [](RatingsSide& t) -> core::PlayerRecord& {
             boundsScorer(t, 1, 50, 0, 30000);
             return t.put(2, "D", 30);
         },
         6},
        // R = 5000 / 1091.7 = 4.58: 0.42 is below 0.5 too.
        {"a defenceman's floor of 0.5, just below it",
         [](RatingsSide& t) -> core::PlayerRecord& {
             boundsScorer(t, 1, 50, 0, 65502);
             return t.put(2, "D", 30);
         },
         6},
        // R = 3000 / 1001.7 = 3.0: 5 - 3.6 restarts from 1; the shooting value 0.4 counts from
        // 101 seconds on the ice: 1.4 x 0.7 x 1.2 = 1.176 -> 12; without it 0.84 -> 8.
        {"shots count above 100 seconds",
         [](RatingsSide& t) -> core::PlayerRecord& {
             boundsScorer(t, 1, 30, 0, 60000);
             core::PlayerRecord& p = t.put(2, "RW");
             p.Stats[0].ShotsOnGoal = 16;
             p.Stats[0].IceSeconds = 101;
             return p;
         },
         12},
        {"shots do not count at 100 seconds",
         [](RatingsSide& t) -> core::PlayerRecord& {
             boundsScorer(t, 1, 30, 0, 60000);
             core::PlayerRecord& p = t.put(2, "RW");
             p.Stats[0].ShotsOnGoal = 16;
             p.Stats[0].IceSeconds = 100;
             return p;
         },
         8},
        // League shots 60: 3 x (16 / 10000 - 0.2) = -0.595, held at -0.4: (1 - 0.4) x 0.84 = 0.504.
        {"the shooting value is held at -0.4",
         [](RatingsSide& t) -> core::PlayerRecord& {
             t.gen.ws.LeagueShotsInput = t.gen.ws.TeamShotsInput = 60;
             boundsScorer(t, 1, 200, 200, 60000);
             core::PlayerRecord& p = t.put(2, "RW");
             p.Stats[0].ShotsOnGoal = 16;
             p.Stats[0].IceSeconds = 600000;
             return p;
         },
         5},
        // Ten goals cap him at 11; 10 games: 11 x 0.8 = 8.8, held at 7.5; x 1.2 = 90, scaled 112.5 -> 112.
        {"ten games cap at 7.5",
         [](RatingsSide& t) -> core::PlayerRecord& {
             boundsScorer(t, 1, 0, 0, 6000000);
             core::PlayerRecord& p = t.put(2, "C", 10);
             p.Stats[0].Goals = 10;
             p.Stats[0].IceSeconds = 6000;
             return p;
         },
         112},
        // Eighteen goals cap him at 18.2; x 1.2 = 21.84 -> 218, which the scaling leaves alone.
        {"200 or more is not scaled",
         [](RatingsSide& t) -> core::PlayerRecord& {
             boundsScorer(t, 1, 0, 0, 6000000);
             core::PlayerRecord& p = t.put(2, "C", 40);
             p.Stats[0].Goals = 18;
             p.Stats[0].IceSeconds = 6000;
             return p;
         },
         218},
        // R = 3: restarts from 1, x 1.2 = 12, scaled 15, raised to a forward's 20.
        {"a forward's scaled floor of 20",
         [](RatingsSide& t) -> core::PlayerRecord& {
             boundsScorer(t, 1, 30, 0, 60000);
             return t.put(2, "LW", 30);
         },
         20},
        // 0.5, then 3 x (26 / 780 - 0.1) = -0.2: 0.3 -> 3, scaled 3.75 -> 4, raised to 5.
        {"a defenceman's scaled floor of 5",
         [](RatingsSide& t) -> core::PlayerRecord& {
             boundsScorer(t, 1, 100, 0, 6000);
             core::PlayerRecord& p = t.put(2, "D", 30);
             p.Stats[0].ShotsOnGoal = 26;
             p.Stats[0].IceSeconds = 46800;
             return p;
         },
         5},
    };
    for (const Row& row : rows) {
        RatingsSide t;
        t.gen.ws.LeagueShotsInput = t.gen.ws.TeamShotsInput = 30;
        core::PlayerRecord& p = row.build(t);
        t.gen.SetupHkRatingsScreen();
        t.gen.OffenseRating();
        EXPECT_EQ(p.OffenseRating, row.expected) << row.what;
    }
}

// Another team's player in the side is rated and scaled with the team, but his minutes do not
// count towards its average.
TEST(RatingsBounds, OffenceTeamAverageWeighsOnlyTheRatedTeam) {
    RatingsSide t;
    t.gen.ws.LeagueShotsInput = t.gen.ws.TeamShotsInput = 30;
    boundsScorer(t, 1, 30, 0, 60000);
    core::PlayerRecord& own = t.put(2, "LW", 30);
    core::PlayerRecord& other = t.put(3, "C", 50, 15);
    other.TeamNumber = 3;
    t.gen.SetupHkRatingsScreen();
    t.gen.OffenseRating();
    // Both 12 after the first pass; the team's average is 4 (no estimated minutes of its own),
    // not the other player's 1.2: 15, raised to 20.
    EXPECT_EQ(own.OffenseRating, 20);
    EXPECT_EQ(other.OffenseRating, 20);
}

}  // namespace

namespace {

// Team defence from texts; nobody has estimated minutes, so the team average counts as 3 and
// every player is scaled by B / 3.
struct DefenceRow {
    const char* what;
    const char* allowed;  // team shots allowed against the league's 30
    std::function<void(RatingsSide&)> build;
    std::vector<std::pair<int, int>> expected;  // slot, rating
};

core::PlayerRecord& boundsSkater(RatingsSide& t, int slot, const char* positions, int iceSeconds) {
    core::PlayerRecord& p = t.put(slot, positions, 10);
    p.Stats[0].IceSeconds = iceSeconds;
    return p;
}

TEST(RatingsBounds, DefenceHeldValuesAndPenaltyKilling) {
    const DefenceRow rows[] = {
        // Defencemen of 6 and 38 minutes a game (22 on average) and shares 60 / 440 and 380 / 440
        // of the 440 minutes: 6.5 - 3.2 - 1.09 - 0.3 = 1.91, raised to 2 -> 20 x 5 / 3 = 33; and
        // 6.5 + 3.2 + 1.09 - 0.3 = 10.49 -> 105 x 5 / 3 = 175, held at 100.
        {"a defenceman is held to 2 and, scaled, to 100",
         "30",
         [](RatingsSide& t) {
             boundsSkater(t, 1, "D", 3600);
             boundsSkater(t, 2, "D", 22800);
         },
         {{1, 33}, {2, 100}}},
        // 30 points in 10 games: 3.3 above the defencemen's rate, held at 1: 4 - 1 + 0.03 = 3.03.
        {"a forward loses at most 1 for scoring",
         "30",
         [](RatingsSide& t) { boundsSkater(t, 1, "LW", 6000).Stats[0].Goals = 30; },
         {{1, 50}}},
        // Two minutes all told: the share is 3 x (2 / 2 - 2 / (2 + 1)) = 1: 4 + 1 - 0.3 = 4.7.
        {"the forwards' share divides by their minutes + 1",
         "30",
         [](RatingsSide& t) { boundsSkater(t, 1, "C", 120); },
         {{1, 78}}},
        // Checking counted (forwards 300 > 100, defencemen 400 > 250); base 3.67 (36 shots
        // allowed), forwards 2.67, defencemen 5.17. Forward 1: 180 per 60 against 36: 0.96, held
        // at 0.5: 2.67 + 0.5 - 0.3 = 2.87 -> 29 x 1.22 = 35; the others -0.24: 2.13 -> 26.
        // Defenceman 6: 240 per 60 against 120: 0.8, held at 0.4: 5.27 -> 53 x 1.22 = 65;
        // defenceman 7: -0.8, held at -0.6: 4.27 -> 43 x 1.22 = 53.
        {"checking is held to -0.5..0.5 and -0.6..0.4",
         "36",
         [](RatingsSide& t) {
             for (int slot = 1; slot <= 5; ++slot) boundsSkater(t, slot, "LW", 6000);
             t.at(1).Stats[0].Takeaways = 300;
             boundsSkater(t, 6, "D", 6000).Stats[0].BlockedShots = 400;
             boundsSkater(t, 7, "D", 6000);
         },
         {{1, 35}, {2, 26}, {6, 65}, {7, 53}}},
        // Two forwards of 100 minutes: 4 + 0.007 - 0.3 = 3.71 -> 37 x 5 / 3 = 62. Fifty
        // short-handed minutes in all are not more than 50: no penalty-kill adjustment.
        {"50 short-handed minutes adjust nothing",
         "30",
         [](RatingsSide& t) {
             boundsSkater(t, 1, "LW", 6000).Stats[0].ShortHandedSeconds = 3000;
             boundsSkater(t, 2, "LW", 6000);
         },
         {{1, 62}, {2, 62}}},
        // 51: forward 1's value (5.1 + 0.26 - 0.3) x 0.2 is over 0.4, so 0.2: +2 -> 39 x 5 / 3 =
        // 65; forward 2 about -0.3 x 0.2 = -0.06: -0.6 -> 36.4 -> 36 x 5 / 3 = 60.
        {"51 short-handed minutes adjust",
         "30",
         [](RatingsSide& t) {
             boundsSkater(t, 1, "LW", 6000).Stats[0].ShortHandedSeconds = 3060;
             boundsSkater(t, 2, "LW", 6000);
         },
         {{1, 65}, {2, 60}}},
        // 5,000 short-handed minutes a player: forward 2's value far below -0.4 becomes -0.2:
        // -2 -> 35 x 5 / 3 = 58.
        {"a value below -0.4 counts -0.2",
         "30",
         [](RatingsSide& t) {
             boundsSkater(t, 1, "LW", 6000).Stats[0].ShortHandedSeconds = 600000;
             boundsSkater(t, 2, "LW", 6000);
         },
         {{1, 65}, {2, 58}}},
        // A forward of one minute: 4 - 0.62 - 1.46 - 0.3 = 1.63 -> 16, above 10, so adjusted by
        // about -0.6: 15 x 5 / 3 = 25.
        {"a rating above 10 is adjusted",
         "30",
         [](RatingsSide& t) {
             boundsSkater(t, 1, "LW", 6000).Stats[0].ShortHandedSeconds = 3060;
             boundsSkater(t, 2, "LW", 60);
         },
         {{2, 25}}},
    };
    for (const DefenceRow& row : rows) {
        RatingsSide t;
        row.build(t);
        t.gen.SetupHkRatingsScreen();
        t.gen.inputs.LeagueShotsText = "30";
        t.gen.inputs.TeamShotsAllowedText = row.allowed;
        t.gen.DefenseRating();
        for (const auto& [slot, rating] : row.expected)
            EXPECT_EQ(t.at(slot).DefenseRating, rating) << row.what << ", slot " << slot;
    }
}

}  // namespace

namespace {

// A team of 2,209 draws (b = 26.9 a game): the rows' draws per game are all under 0.15 x b, so
// the rules for few draws a game apply.
TEST(RatingsBounds, FaceoffFewDrawsAGame) {
    RatingsSide t;
    core::PlayerRecord& workhorse = t.put(1, "C", 82);
    workhorse.Stats[0].FaceoffsWon = 1000;
    workhorse.Stats[0].FaceoffsLost = 1000;
    struct Row {
        int won, lost, games, rating;
    };
    const Row rows[] = {
        {20, 20, 30, 4},  // 20 wins keep the base 5; 1.33 a game: - 1
        {25, 25, 60, 4},  // 50 %: 6; 0.83 a game: x 0.75 = 4.5 -> 4
        {24, 25, 40, 5},  // 48.98 %: 5.62; 1.22 a game: - 1 = 4.62
        {24, 26, 30, 5},  // 48 %: 5.26; 1.67 a game: - 0.7 = 4.56
        {15, 5, 6, 4},    // 3.3 a game: no change, but under 20 wins at most 4
    };
    int slot = 1;
    for (const Row& r : rows) {
        core::PlayerRecord& p = t.put(++slot, "C", r.games);
        p.Stats[0].FaceoffsWon = static_cast<std::int16_t>(r.won);
        p.Stats[0].FaceoffsLost = static_cast<std::int16_t>(r.lost);
    }
    t.gen.FaceoffRating();
    slot = 1;
    for (const Row& r : rows)
        EXPECT_EQ(t.at(++slot).FaceoffRating, r.rating) << r.won << "-" << r.lost << " in " << r.games;
}

// 105 draws are more than 100: the centre is rated from his own record (57 %: 8.65 + 0.5, at
// most 6 under 80 wins), not from his share of the team's scoring, which would give him 8.
TEST(RatingsBounds, FaceoffJustOverAHundredDraws) {
    RatingsSide t;
    core::PlayerRecord& c = t.put(1, "C", 82);
    c.Stats[0].FaceoffsWon = 60;
    c.Stats[0].FaceoffsLost = 45;
    t.gen.ws.SlotPointValue[1] = 100;
    t.gen.ws.GroupPointValue[0] = 100;
    t.gen.FaceoffRating();
    EXPECT_EQ(c.FaceoffRating, 6);
}

// The busiest goalie has no minutes recorded: his 25 games count 1,500 minutes (S = 25).
TEST(RatingsBounds, GoalieStarterComparisonFromGamesWithoutMinutes) {
    RatingsSide t;
    t.gen.inputs.SavePctText = "90";
    t.gen.inputs.LeagueShotsText = "30";
    core::PlayerRecord& starter = t.put(1, "G", 25);
    starter.GoalieRating = 70;  // no saves: kept, + 2 for 83 % of 30
    auto backup = [&t](int slot, int games) -> core::PlayerRecord& {
        core::PlayerRecord& g = t.put(slot, "G", games);
        g.Stats[0].Saves = 900;
        g.Stats[0].GoalsAgainst = 100;
        g.Stats[0].IceSeconds = games * 3600;
        return g;
    };
    core::PlayerRecord& ten = backup(2, 10);       // under 12.5 -> 12: 65 - 3
    ten.Stats[0].IceSeconds = 700 * 60;            // and not capped (700 / 16 + 25 = 68.75)
    core::PlayerRecord& nineteen = backup(3, 19);  // 63 % of 30: + 1; under 20: - 1
    core::PlayerRecord& twenty = backup(4, 20);    // 67 %: + 1; not under 20
    t.gen.GoalieRating();
    EXPECT_EQ(starter.GoalieRating, 72);
    EXPECT_EQ(ten.GoalieRating, 62);
    EXPECT_EQ(nineteen.GoalieRating, 65);
    EXPECT_EQ(twenty.GoalieRating, 66);
}

}  // namespace

namespace {

// Of 1,037.5 short-handed minutes, 2 per cent is 20.75: a player of 25 minutes over it is 2; one
// of 12.5 under it is 1, unless they are more than 0.7 of his games + 5 (10 games: 12).
TEST(RatingsBounds, PenaltyKillShareAndGames) {
    RatingsSide t;
    t.put(1, "C", 82).Stats[0].ShortHandedSeconds = 60000;
    core::PlayerRecord& share = t.put(2, "C", 82);
    share.Stats[0].ShortHandedSeconds = 1500;
    core::PlayerRecord& busy = t.put(3, "C", 10);
    busy.Stats[0].ShortHandedSeconds = 750;
    t.gen.PenaltyKillRating();
    EXPECT_EQ(share.PenaltyKillLevel, 2);
    EXPECT_EQ(busy.PenaltyKillLevel, 2);
}

}  // namespace
