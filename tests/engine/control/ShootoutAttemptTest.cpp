// One shootout attempt at a time: the goal chance from the two ratings and the round rules, the
// grid line and the statistics it leaves, the goalies of record, and the rule that ends the
// shootout once one side cannot catch up (or, past the regulation rounds, after an uneven round).
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/control/Decisions.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/MarkupNames.h"
#include "tests/support/SampleGame.h"

namespace {

using engine::Game;
using engine::Word;

pelvane::test::SampleLeague& shootoutAttemptLeague() {
    static pelvane::test::SampleLeague league(PELVANE_INSTALL_DIR);
    return league;
}

// The next decision and the end of the game are the play box's and the clock's: counted only.
struct HeldClock : engine::ClockService {
    int playBoxes = 0;
    int ends = 0;
    void SetPlayBox(engine::GameContext&) override { ++playBoxes; }
    void EndGame(engine::GameContext&) override { ++ends; }
};

// A shootout of three rounds, each side's shooter rated 8 for penalty shots and each goalie 6.5:
// 381 goals in 1000 before the round rules.
struct ShootoutAttempts : pelvane::test::SampleGame {
    HeldClock clock;
    std::unique_ptr<engine::GameContext> held;
    ShootoutAttempts() : SampleGame(shootoutAttemptLeague(), 5) {
        start(shootoutAttemptLeague().teams[2], shootoutAttemptLeague().teams[5]);
        services.clock = &clock;
        held = std::make_unique<engine::GameContext>(
            *game, shootoutAttemptLeague().league, *shootoutAttemptLeague().era, dice, services, view, wait);
        Game& g = *game;
        ctx.rules().Shootout = 1;
        g.flow.PlaySituation = Word::Shootout;
        g.flow.ShootoutRound = 1;
        g.flow.PuckSide = 1;
        g.control.FastModeHeld = true;
        g.log.PlayLogIndex = 10;
        for (int side = 1; side <= 2; ++side) {
            shooterOf(side).PenaltyShotRating = 8;
            goalieOf(side).GoalieRating = 65;
        }
    }
    Game& g() { return *game; }
    int shooterSlot(int side) { return game->ice.OnIceSlots[side][2]; }
    core::PlayerRecord& shooterOf(int side) { return game->Sides.SidePlayers[side][shooterSlot(side)]; }
    core::PlayerRecord& goalieOf(int side) {
        return game->Sides.SidePlayers[side][game->ice.OnIceSlots[side][6]];
    }
    // The attempt of the side to shoot; `entered` 1 or 2 enters a goal or a miss by hand.
    void attempt(int entered = 0) {
        Game& g = *game;
        g.ice.ActingSlot = shooterSlot(g.flow.PuckSide);
        g.ice.ActingPlayerName = "Shooter";
        g.modes.ManualEntry = entered != 0 ? 1 : 0;
        g.marks.ManualShootoutResult = entered;
        engine::ShootoutCommandClicked(*held);
    }
};

TEST(ShootoutAttempt, GoalChanceFollowsTheRoundRules) {
    struct Case {
        int side, round, roadGoals, homeGoals, logIndex, longWinner;
        std::set<double> chances;  // every value the dice may give, and each one seen
    };
    const Case cases[] = {
        {1, 1, 0, 0, 10, 1, {381}},
        {2, 2, 0, 0, 10, 1, {381}},         // rounds 1 and 2: never changed
        {1, 3, 0, 0, 10, 1, {381, 190.5}},  // by the roll in rounds 3 and 4
        {2, 4, 0, 0, 10, 1, {381, 571.5}},
        {1, 5, 0, 0, 10, 1, {190.5}},        // always from round 5
        {2, 5, 1, 1, 10, 1, {571.5, 1000}},  // the home shooter's late rule by its roll
        {2, 7, 1, 1, 10, 1, {1000}},         // level before his attempt: he scores
        {2, 7, 2, 1, 10, 1, {0}},            // behind or ahead: he misses
        {1, 3, 0, 0, 230, 2, {381, 190.5}},  // the log is not yet nearly full
        {1, 3, 0, 0, 251, 1, {1000}},        // nearly full: the side drawn at the start wins
        {2, 3, 0, 0, 251, 1, {0}},
        {1, 1, 0, 0, 251, 1, {381, 1000}},  // in round 1 only when the round die rolls 1
    };
    for (const Case& c : cases) {
        std::set<double> seen;
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            ShootoutAttempts s;
            Game& g = s.g();
            s.dice.Seed(seed);
            g.flow.PuckSide = c.side;
            g.flow.ShootoutRound = c.round;
            g.flow.ShootoutGoals = {0, c.roadGoals, c.homeGoals};
            g.log.PlayLogIndex = c.logIndex;
            g.flow.LongShootoutWinner = c.longWinner;
            s.attempt();
            seen.insert(g.weights.GoalChance);
        }
        EXPECT_EQ(seen, c.chances) << "side " << c.side << ", round " << c.round << ", log " << c.logIndex;
    }
}

TEST(ShootoutAttempt, AGoalIsGradedCountedAndCreditedToBothGoaliesOfRecord) {
    ShootoutAttempts s;
    Game& g = s.g();
    s.shooterOf(1).ShortName = "  N\xF8rd ";
    s.goalieOf(2).ShortName = pelvane::test::markup::kFirst2 + " " + pelvane::test::markup::kLast2;
    core::PlayerRecord& shooter = s.shooterOf(1);
    core::PlayerRecord& goalie = s.goalieOf(2);
    const auto before = [](const core::PlayerRecord& p, int kind) { return p.stats(kind); };
    const auto shooter1 = before(shooter, 1), shooter2 = before(shooter, 2), shooter3 = before(shooter, 3);
    const auto goalie2 = before(goalie, 2);
    g.score.SideScores = {0, 2, 2};
    g.ice.CurrentGoalies = {0, 31, 32};  // the last goalie each side had in net
    // A two-letter abbreviation keeps its third place blank, so the attempts line up.
    std::string& abbreviation =
        shootoutAttemptLeague().league.Teams[static_cast<std::size_t>(g.Sides.SideTeam[1])].Abbreviation;
    const std::string abbreviationBefore = abbreviation;
    abbreviation = "N\xF8";
    s.attempt(1);
    abbreviation = abbreviationBefore;
    EXPECT_EQ(g.control.ShootoutLines[1][1],
              std::string("N\xF8 ") + " N\xF8rd" + std::string(11, ' ') + " <b>Al Nord\xE9 & <" + " G");
    EXPECT_EQ(g.control.ShootoutResults[1][1], 'G');
    EXPECT_EQ(g.flow.ShootoutGoals[1], 1);
    EXPECT_EQ(g.participants.ShootoutShotTaken[1][static_cast<std::size_t>(s.shooterSlot(1))], 1);
    EXPECT_EQ(g.endStage.GoalScorers[3][1], s.shooterSlot(1));  // the side's third goal
    EXPECT_EQ(shooter.stats(1).PenaltyShotAttempts, shooter1.PenaltyShotAttempts) << "never the season's";
    EXPECT_EQ(shooter.stats(2).PenaltyShotAttempts, shooter2.PenaltyShotAttempts + 1);
    EXPECT_EQ(shooter.stats(3).PenaltyShotGoals, shooter3.PenaltyShotGoals + 1);
    EXPECT_EQ(goalie.stats(2).PenaltyShotsFaced, goalie2.PenaltyShotsFaced + 1);
    EXPECT_EQ(goalie.stats(2).PenaltyShotGoalsAgainst, goalie2.PenaltyShotGoalsAgainst + 1);
    EXPECT_EQ(g.control.WinningGoalieSlot, 31);
    EXPECT_EQ(g.control.LosingGoalieSlot, 32);
    EXPECT_EQ(g.flow.PuckSide, 2);
    EXPECT_EQ(g.flow.ShootoutRound, 1);

    s.attempt(1);  // level again: no goalie of record
    EXPECT_EQ(g.control.WinningGoalieSlot, 0);
    EXPECT_EQ(g.control.LosingGoalieSlot, 0);
    EXPECT_EQ(g.flow.ShootoutRound, 2);
    s.attempt(2);
    EXPECT_EQ(g.control.ShootoutResults[2][1], 'X');
    EXPECT_EQ(g.control.ShootoutLines[2][1].substr(g.control.ShootoutLines[2][1].size() - 2), " X");
    s.attempt(1);
    EXPECT_EQ(g.control.WinningGoalieSlot, 32);
    EXPECT_EQ(g.control.LosingGoalieSlot, 31);
}

// With manual entry only an entered goal scores: a home shooter sure to score by the late-round
// rule still misses when nothing was entered.
TEST(ShootoutAttempt, WithManualEntryOnlyAnEnteredGoalScores) {
    for (const int entered : {0, 1, 2}) {
        ShootoutAttempts s;
        Game& g = s.g();
        g.flow.PuckSide = 2;
        g.flow.ShootoutRound = 7;
        g.ice.ActingSlot = s.shooterSlot(2);
        g.modes.ManualEntry = 1;
        g.marks.ManualShootoutResult = entered;
        engine::ShootoutCommandClicked(*s.held);
        EXPECT_EQ(g.weights.GoalChance, 1000) << entered;
        EXPECT_EQ(g.flow.PlayResult, entered == 1 ? Word::ShootoutGoal : Word::ShootoutMiss) << entered;
    }
}

TEST(ShootoutAttempt, TheShootoutEndsOnceOneSideCannotCatchUp) {
    struct Case {
        const char* results;  // attempt by attempt, road shooter first: G goal, X miss
        int over;             // the attempt that ends it
        bool playoff = false;
    };
    const Case cases[] = {
        {"GXGX", 4},          // 2-0 with one home shot left
        {"GXXXXX", 6},        // 1-0 after the road's third: the home side's last shot decides
        {"XXXXXXGX", 8},      // sudden death: a road goal waits for the home reply
        {"XXXXXXGGXG", 10},   // a level sudden-death round goes on
        {"GXGXGX", 6, true},  // five shooters in the playoffs: 3-0 with two home shots left
    };
    for (const Case& c : cases) {
        ShootoutAttempts s;
        Game& g = s.g();
        if (c.playoff) {
            g.Sides.PlayoffGame = true;
            s.ctx.rules().PlayoffShootout = 3;
        }
        const std::string results = c.results;
        int ended = 0;
        for (std::size_t i = 0; i < results.size() && ended == 0; ++i) {
            s.attempt(results[i] == 'G' ? 1 : 2);
            if (g.flow.GameOver) ended = static_cast<int>(i) + 1;
        }
        EXPECT_EQ(ended, c.over) << c.results;
        EXPECT_EQ(s.clock.ends, 1) << c.results;
        EXPECT_EQ(s.clock.playBoxes, c.over - 1) << c.results;
    }
}

}  // namespace
