// The live panel's clock text and its key-play pause decision, on a bare game whose plays are
// written by hand: a goal is a score and a scorer's count that rose since the last play.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "season/NowPlaying.h"

namespace {

using season::KeyPlayWatch;

TEST(NowPlayingPanel, ClockAndPeriodTexts) {
    struct Case {
        int seconds, tenths;
        const char* clock;
    } cases[] = {{45, 3, "45.3"}, {65, 0, "1:05"},   {5, 3, "5.3"},
                 {0, 0, "0.0"},   {725, 9, "12:05"}, {600, 0, "10:00"}};
    for (const Case& c : cases) EXPECT_EQ(season::NowPlayingClock(c.seconds, c.tenths), c.clock) << c.seconds;
    EXPECT_EQ(season::NowPlayingPeriod(2, false), " 2 ");
    EXPECT_EQ(season::NowPlayingPeriod(2, true), "F");
    EXPECT_EQ(season::NowPlayingPeriod(5, false), "F");
}

class KeyPlayPauses : public ::testing::Test {
public:
    void SetUp() override {
        g = std::make_unique<engine::Game>();
        g->Sides.SideTeam = {0, 1, 2};
        g->clock.CurrentPeriod = 1;
        g->clock.PeriodSecondsLeft = 1000;
        rules.PauseTeams[2] = 255;
        watch.StartGame(*g);
    }
    // A play of nothing much.
    bool play(bool finish = false) { return watch.HoldAfterPlay(*g, rules, 3, finish); }
    // A goal of `side` by roster slot `scorer`, assisted by `assist` (0 none).
    bool goal(int side, int scorer, int assist = 0, bool finish = false) {
        const auto s = static_cast<std::size_t>(side);
        ++g->score.SideScores[s];
        ++g->Sides.SidePlayers[s][static_cast<std::size_t>(scorer)].Stats[2].Goals;
        if (assist) ++g->Sides.SidePlayers[s][static_cast<std::size_t>(assist)].Stats[2].Assists;
        return play(finish);
    }

    std::unique_ptr<engine::Game> g;
    core::RulesRecord rules;
    KeyPlayWatch watch;
};

TEST_F(KeyPlayPauses, GoalsHoldOnlyForAPauseTeamAndNotAfterFinish) {
    rules.PauseGoals = 1;
    EXPECT_FALSE(play());
    EXPECT_TRUE(goal(1, 3));
    EXPECT_FALSE(goal(1, 3, 0, true));  // Finish: no more holds in this game
    rules.PauseTeams[2] = 0;            // neither team chosen: no hold, not even after Next
    watch.StepToNextPlay = true;
    EXPECT_FALSE(goal(2, 4));
    EXPECT_FALSE(play());
}

TEST_F(KeyPlayPauses, NextHoldsOnTheFollowingPlayOnly) {
    watch.StepToNextPlay = true;
    EXPECT_TRUE(play());
    EXPECT_FALSE(play());
}

TEST_F(KeyPlayPauses, PlayerMilestonesHoldWhenReached) {
    rules.PauseMilestones[1] = 2;  // the scorer reaches two goals
    rules.PauseMilestones[0] = 3;  // a player of the goal reaches three points
    EXPECT_FALSE(goal(1, 5, 6));
    EXPECT_TRUE(goal(1, 5, 7));   // slot 5's second goal
    EXPECT_FALSE(goal(1, 8, 6));  // slot 6: two assists, two points
    EXPECT_TRUE(goal(1, 9, 6));   // slot 6: three points
}

TEST_F(KeyPlayPauses, ABlowoutSkipsPlayPausesButNotThePeriodEnd) {
    rules.PauseGoals = 1;
    rules.PauseEndOfPeriod = 1;
    rules.SkipPausesInBlowouts = 1;
    g->score.SideScores = {0, 1, 4};
    watch.StartGame(*g);
    EXPECT_FALSE(goal(2, 3));  // 5-1
    g->clock.PeriodEndMarks[0] = 1;
    g->clock.CurrentPeriod = 2;
    EXPECT_TRUE(play());
    g->clock.PeriodEndMarks[0] = 0;
    EXPECT_FALSE(play());
    // Three goals apart is not a blowout yet.
    g->score.SideScores = {0, 1, 3};
    watch.StartGame(*g);
    EXPECT_TRUE(goal(2, 3));  // 4-1
}

TEST_F(KeyPlayPauses, APeriodEndHoldsUpToTheLastRegulationPeriod) {
    rules.PauseEndOfPeriod = 1;
    g->clock.PeriodEndMarks[0] = 1;
    for (const auto& [period, holds] : {std::pair{1, true}, std::pair{3, true}, std::pair{4, false}}) {
        g->clock.CurrentPeriod = period;
        EXPECT_EQ(play(), holds) << "period " << period;
    }
    // The last regulation period's end holds when it ends the game too, without the end-of-game
    // pause.
    g->clock.CurrentPeriod = 3;
    g->flow.GameOver = true;
    g->score.SideScores = {0, 2, 1};
    EXPECT_TRUE(play());
}

TEST_F(KeyPlayPauses, TheCloseGamePauseComesOncePerGame) {
    rules.PauseLatePeriod = {1, 2};  // within one goal, two minutes left
    g->score.SideScores = {0, 2, 1};
    g->clock.CurrentPeriod = 3;
    g->clock.PeriodSecondsLeft = 180;  // 3:00: not yet
    EXPECT_FALSE(play());
    g->clock.PeriodSecondsLeft = 179;  // 2:59
    EXPECT_TRUE(play());
    g->clock.PeriodSecondsLeft = 100;
    EXPECT_FALSE(play());
    watch.StartGame(*g);
    EXPECT_TRUE(play());
    // A two-goal game is not close.
    watch.StartGame(*g);
    g->score.SideScores = {0, 3, 1};
    EXPECT_FALSE(play());
}

TEST_F(KeyPlayPauses, FightsInjuriesPowerPlaysAndTheEndOfTheGame) {
    rules.PauseFight = 1;
    rules.PauseInjury = 1;
    rules.PausePowerPlay = 1;
    rules.PauseEndOfGame = 1;
    g->Sides.SidePlayers[1][4].CurrentGameFights = 1;
    EXPECT_TRUE(play());
    EXPECT_FALSE(play());  // the same fight counts once
    g->injury.GameInjuryStatus[2][7] = 2;
    EXPECT_TRUE(play());
    g->flow.PlayResult = engine::Word::Penalty;
    g->ice.SkatersOnIce = {0, 4, 5};
    EXPECT_TRUE(play());
    g->ice.SkatersOnIce = {0, 4, 4};  // coincidental: even sides
    EXPECT_FALSE(play());
    g->flow.PlayResult = engine::Word::Empty;
    g->flow.GameOver = true;
    g->score.SideScores = {0, 2, 3};
    EXPECT_TRUE(play());
    EXPECT_FALSE(play(true));  // after Finish the end of the game does not hold either
}

}  // namespace
