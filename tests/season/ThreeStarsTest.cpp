#include <gtest/gtest.h>

#include <memory>

#include "season/ThreeStars.h"

namespace {

class ThreeStarsTest : public ::testing::Test {
public:
    void SetUp() override {
        teams.resize(3);
        teams[1].Abbreviation = "AAA";
        teams[2].Abbreviation = "BBB";
        sides->SideTeam = {0, 1, 2};
    }
    core::StatBlockRecord& play(int side, int slot, const char* last) {
        auto& p = sides->SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
        p.LastName = last;
        toi[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)] = 900;
        return p.Stats[2];
    }
    season::ThreeStars pick(int visitorGoals, int homeGoals) {
        return season::PickThreeStars(*sides, toi, {0, visitorGoals, homeGoals}, teams);
    }
    core::TeamTable teams;
    std::unique_ptr<core::GameSides> sides = std::make_unique<core::GameSides>();
    core::PerSlot<std::int32_t> toi{};
};

TEST_F(ThreeStarsTest, StarTextsAndCounts) {
    auto& scorer = play(2, 4, "Lund");
    scorer.Goals = 2;
    scorer.Assists = 1;
    auto& goalie = play(2, 20, "Vor");
    goalie.Saves = 25;  // shutout: 2.5 + 3 + 0.75 + 0.5
    auto& helper = play(1, 7, "Kase");
    helper.Assists = 2;
    play(1, 8, "Idle");  // no points
    const auto stars = pick(0, 2);
    EXPECT_EQ(stars.StarLines[1], "BBB Vor 25 saves");
    EXPECT_EQ(stars.StarLines[2], "BBB Lund 2 G, 3 Pts");
    EXPECT_EQ(stars.StarLines[3], "AAA Kase  2 A");
    EXPECT_EQ(stars.StarSides[1], 2);
    EXPECT_EQ(stars.StarSlots[1], 20);
    EXPECT_EQ(sides->SidePlayers[2][20].StarCounts[0], 1);
    EXPECT_EQ(sides->SidePlayers[2][4].StarCounts[1], 1);
    EXPECT_EQ(sides->SidePlayers[1][7].StarCounts[2], 1);
}

TEST_F(ThreeStarsTest, TiesGoToTheLaterPlayerAndNonPlayersStayEmpty) {
    play(1, 3, "Early").Goals = 1;
    play(2, 2, "Late").Goals = 1;
    sides->SidePlayers[2][9].Stats[2].Goals = 5;  // never on the ice
    // A shootout decides a 1-1 game: neither side gets the team-won terms.
    const auto stars = pick(1, 1);
    EXPECT_EQ(stars.StarLines[1], "BBB Late 1 G");
    EXPECT_EQ(stars.StarLines[2], "AAA Early 1 G");
    EXPECT_EQ(stars.StarSides[3], 0);
    EXPECT_EQ(stars.StarLines[3], "");
}

// A later player takes a star when his score reaches the earlier one's rounded score, so a term
// of the game score decides the pick at that boundary; a player who played with a negative
// score is still a star.
TEST_F(ThreeStarsTest, EachTermDecidesAtTheRoundedBest) {
    struct Case {
        const char* what;
        int visitorGoals, homeGoals;
        void (*visitor)(core::StatBlockRecord&);  // scanned first
        void (*home)(core::StatBlockRecord&);     // needs the term to reach the visitor's rounding
    };
    const Case cases[] = {
        {"assists count three quarters: 4 of them reach 3", 0, 0,
         [](core::StatBlockRecord& s) {
             s.Goals = 1;
             s.Assists = 1;  // 2.75, rounded 3
         },
         [](core::StatBlockRecord& s) { s.Assists = 4; }},
        {"a winning goalie with more than 20 saves gets half a point", 0, 1,
         [](core::StatBlockRecord& s) { s.Goals = 3; },    // 6
         [](core::StatBlockRecord& s) { s.Saves = 21; }},  // 2.1 + 3 + 0.75 + 0.5 = 6.35
        {"penalty minutes take a tenth each", 0, 0,
         [](core::StatBlockRecord& s) {
             s.Goals = 2;
             s.Assists = 1;  // 4.75, rounded 5
         },
         [](core::StatBlockRecord& s) {
             s.Goals = 2;
             s.Assists = 2;
             s.PenaltyMinutes = 5;  // 5.0
         }},
        {"a winning goalie scanned first: 2.45 rounds to 2, which 2.25 reaches", 2, 1,
         [](core::StatBlockRecord& s) {
             s.Saves = 21;
             s.GoalsAgainst = 1;  // 0.75 + 2.1 - 0.9 + 0.5
         },
         [](core::StatBlockRecord& s) {
             s.Goals = 1;
             s.Assists = 1;
             s.PenaltyMinutes = 5;  // 2.25
         }},
        {"a goal against costs nine tenths: 30 saves and one against reach 2", 2, 2,
         [](core::StatBlockRecord& s) { s.Goals = 1; },  // 2
         [](core::StatBlockRecord& s) {
             s.Saves = 30;
             s.GoalsAgainst = 1;  // 2.1
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        sides = std::make_unique<core::GameSides>();
        sides->SideTeam = {0, 1, 2};
        toi = {};
        c.visitor(play(1, 1, "Early"));
        c.home(play(2, 1, "Late"));
        const auto stars = pick(c.visitorGoals, c.homeGoals);
        EXPECT_EQ(stars.StarSides[1], 2);
    }
    // With a second goal against the same goalie (1.2) stays behind the scorer.
    sides = std::make_unique<core::GameSides>();
    sides->SideTeam = {0, 1, 2};
    toi = {};
    play(1, 1, "Early").Goals = 1;
    auto& goalie = play(2, 1, "Late");
    goalie.Saves = 30;
    goalie.GoalsAgainst = 2;
    EXPECT_EQ(pick(2, 2).StarSides[1], 1);
    // Five assists (3.75) stay behind two goals (4).
    sides = std::make_unique<core::GameSides>();
    sides->SideTeam = {0, 1, 2};
    toi = {};
    play(1, 1, "Early").Goals = 2;
    play(2, 1, "Late").Assists = 5;
    EXPECT_EQ(pick(2, 2).StarSides[1], 1);
    // One player played, with a score below 0: he is the first star.
    sides = std::make_unique<core::GameSides>();
    sides->SideTeam = {0, 1, 2};
    toi = {};
    play(1, 5, "Rough").PenaltyMinutes = 50;
    const auto stars = pick(0, 0);
    EXPECT_EQ(stars.StarSides[1], 1);
    EXPECT_EQ(stars.StarLines[1], "AAA Rough");
}

}  // namespace
