// The goal branch and the goal statistics on a built state: the score against the players'
// goals, plus-minus, the counters by manpower, assists by slot and the summary lines.
#include <gtest/gtest.h>

#include <array>
#include <numeric>

#include "engine/resolution/GoalStatistics.h"
#include "engine/resolution/ResolutionSteps.h"
#include "tests/engine/driver/PlayDriverFixture.h"

namespace {

using engine::Word;
using pelvane::test::DriverFixture;

struct GoalFixture : DriverFixture {
    GoalFixture() {
        engine::Game& g = *game;
        g.ice.CurrentGoalies = {0, 19, 19};
        Score(2, {1, 3});
    }
    // Side 1's skater in `slot` scores with the passers given.
    void Score(int slot, std::array<int, 2> passers) {
        engine::Game& g = *game;
        g.pbp.ClearPlayLines();
        g.flow.PuckSide = 1;
        g.flow.DefendingSide = 2;
        g.flow.PlayResult = Word::Goal;
        g.ice.ActingSlot = slot;
        g.marks.PasserSlots = passers;
    }
    int PlusMinusSum() const {
        int sum = 0;
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= 20; ++slot)
                sum += game->Sides.SidePlayers[side][slot].Stats[2].PlusMinus;
        return sum;
    }
    int GameGoals(int side) const {
        int sum = 0;
        for (int slot = 1; slot <= 20; ++slot) sum += game->Sides.SidePlayers[side][slot].Stats[2].Goals;
        return sum;
    }
};

TEST(GoalStatistics, CountsByManpower) {
    struct Case {
        int skatersP, skatersD;
        bool emptyNet;
        bool scorerPulled;  // side 1 has a skater in place of its goalie, as on a delayed penalty
        int manpowerIndex;
        int powerPlayGoals, shortHandedGoals, emptyNetGoals;
        int plusMinusSum;  // over every player of both sides
    };
    const Case cases[] = {
        {5, 5, false, false, 0, 0, 0, 0, 0},                       // even: five up, five down
        {5, 4, false, false, 1, 1, 0, 0, 0},                       // power play: no plus-minus
        {4, 5, false, false, 8, 0, 1, 0, 0},                       // shorthanded: plus-minus applies
        {5, 5, true, false, engine::kEmptyNetIndex, 0, 0, 1, -1},  // six defenders get minus one
        {5, 5, false, true, 0, 0, 0, 0, 1},                        // six attackers get plus one
    };
    for (const Case& c : cases) {
        GoalFixture fx;
        engine::Game& g = *fx.game;
        g.ice.SkatersOnIce = {0, c.skatersP, c.skatersD};
        if (c.emptyNet) {
            g.ice.ExtraAttacker[2] = 1;
            g.ice.ExtraAttackerOnIce[2] = 1;
            g.ice.OnIceSlots[2][6] = 4;
            g.marks.GoaliesUsed[2 * 100 + 1] = 19;
        }
        if (c.scorerPulled) {
            g.ice.ExtraAttacker[1] = 1;
            g.ice.OnIceSlots[1][6] = 4;
        }
        engine::ResolveGoalBranch(fx.ctx);
        const core::PlayerRecord& scorer = g.Sides.SidePlayers[1][2];
        EXPECT_EQ(g.score.SideScores[1], 1);
        EXPECT_EQ(fx.GameGoals(1), g.score.SideScores[1]);
        EXPECT_EQ(scorer.Stats[2].Goals, 1);
        EXPECT_EQ(scorer.Stats[1].Goals, 15 + 1);  // the replayed season too
        EXPECT_EQ(g.endStage.TeamGoalsByManpower[1][static_cast<std::size_t>(c.manpowerIndex)], 1);
        EXPECT_EQ(scorer.Stats[2].PowerPlayGoals, c.powerPlayGoals);
        EXPECT_EQ(scorer.Stats[2].ShortHandedGoals, c.shortHandedGoals);
        EXPECT_EQ(scorer.Stats[2].EmptyNetGoals, c.emptyNetGoals);
        EXPECT_EQ(g.Sides.SidePlayers[2][19].EmptyNetGoalsAgainst[1], c.emptyNetGoals);
        EXPECT_EQ(g.Sides.SidePlayers[2][19].Stats[2].GoalsAgainst, c.emptyNet ? 0 : 1);
        EXPECT_EQ(fx.PlusMinusSum(), c.plusMinusSum);
        EXPECT_EQ(g.Sides.SidePlayers[1][4].Stats[2].PlusMinus, c.scorerPulled ? 1 : 0);
        EXPECT_EQ(g.Sides.SidePlayers[1][19].Stats[2].PlusMinus, 0);  // the goalie on the bench
        EXPECT_EQ(g.Sides.SidePlayers[1][1].Stats[2].Assists, 1);
        EXPECT_EQ(g.Sides.SidePlayers[1][3].Stats[2].Assists, 1);
        EXPECT_EQ(g.endStage.GoalScorers[1][1], 2);
        EXPECT_EQ(g.flow.PlaySituation, Word::FaceoffCenter1);
        EXPECT_EQ(g.flow.PuckSide, 1);
    }
}

TEST(GoalStatistics, ManyGoalsKeepTheirTotals) {
    GoalFixture fx;
    engine::Game& g = *fx.game;
    int assistsCredited = 0;
    for (int i = 0; i < 200; ++i) {
        const int side = fx.dice.RollDie(2);
        const int other = side == 1 ? 2 : 1;
        auto skater = [&] { return g.ice.OnIceSlots[side][fx.dice.RollDie(5)]; };
        const int scorer = skater();
        std::array<int, 2> passers{fx.dice.RollDie(3) == 1 ? 0 : skater(),
                                   fx.dice.RollDie(2) == 1 ? 0 : skater()};
        g.pbp.ClearPlayLines();
        g.flow.PuckSide = side;
        g.flow.DefendingSide = other;
        g.flow.PlayResult = Word::Goal;
        g.ice.ActingSlot = scorer;
        g.marks.PasserSlots = passers;
        engine::ResolveGoalBranch(fx.ctx);
        for (int a : g.marks.PasserSlots) assistsCredited += a > 0 ? 1 : 0;
    }
    for (int side = 1; side <= 2; ++side) EXPECT_EQ(fx.GameGoals(side), g.score.SideScores[side]);
    EXPECT_EQ(fx.PlusMinusSum(), 0);
    int assists = 0;
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= 20; ++slot) assists += g.Sides.SidePlayers[side][slot].Stats[2].Assists;
    EXPECT_EQ(assists, assistsCredited);
    EXPECT_EQ(g.endStage.SideShots[1] + g.endStage.SideShots[2], 200);
}

TEST(GoalBranch, SecondAssistGoesToTheNamedTeammateBySlot) {
    struct Case {
        const char* line;
        int namedSlot;  // recorded on the line; 0 none
        int unseen;
        int second;
    };
    const Case cases[] = {
        {"Player1-3 has the puck", 0, 0, 0},          // his name in the text alone credits nobody
        {"Player1-3 has the puck", 3, 0, 3},          // the line records him
        {"Player1-3 wins the faceoff", 3, 0, 0},      // faceoff lines do not count
        {"Player1-3 has the puck", 3, 1, 0},          // the shot narration never saw him
        {"back to Player1-1 at the point", 1, 0, 0},  // the first passer cannot take the second assist
    };
    for (const Case& c : cases) {
        GoalFixture fx;
        engine::Game& g = *fx.game;
        fx.Score(2, {1, 0});
        g.pbp.PbpLines[1] = c.line;
        g.pbp.PbpLineCount = 1;
        if (c.namedSlot != 0) g.pbp.PbpLineNamedSlots[1] = 100 + c.namedSlot;
        g.driver.SecondAssistUnseen[0] = c.unseen;
        engine::ResolveGoalBranch(fx.ctx);
        EXPECT_EQ(g.marks.PasserSlots[0], 1) << c.line;
        EXPECT_EQ(g.marks.PasserSlots[1], c.second) << c.line;
    }
}

TEST(GoalBranch, AssistsOnlyForPlayersOnTheIce) {
    GoalFixture fx;
    engine::Game& g = *fx.game;
    fx.Score(2, {7, 3});  // slot 7 left the ice before the goal
    engine::ResolveGoalBranch(fx.ctx);
    EXPECT_EQ(g.marks.PasserSlots[0], 0);
    EXPECT_EQ(g.marks.PasserSlots[1], 3);  // the passer still on the ice keeps his assist
    EXPECT_EQ(g.Sides.SidePlayers[1][7].Stats[2].Assists, 0);
    EXPECT_EQ(g.Sides.SidePlayers[1][3].Stats[2].Assists, 1);
    EXPECT_EQ(g.endStage.ScoringSummary[1], " EV  HAR Player1-2, assisted by Player1-3");
}

TEST(GoalBranch, SummaryAndTickerLines) {
    GoalFixture fx;
    engine::Game& g = *fx.game;
    engine::ResolveGoalBranch(fx.ctx);
    EXPECT_EQ(g.endStage.ScoringSummary[1], " EV  HAR Player1-2, assisted by Player1-1 and Player1-3");
    EXPECT_EQ(g.endStage.TickerText, "HAR Player1-2");
    EXPECT_EQ(g.endStage.WinningGoalie, 19);

    g.Sides.GameKind = std::string("L");  // a league game shows the season counts
    g.ice.SkatersOnIce[2] = 4;
    fx.Score(2, {0, 0});
    engine::ResolveGoalBranch(fx.ctx);
    EXPECT_EQ(g.endStage.ScoringSummary[2], " PP  HAR Player1-2 (17), unassisted");
    EXPECT_EQ(g.endStage.TickerText, "HAR Player1-2 (2nd)");
    EXPECT_EQ(g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.PbpLineCount)], "his 2nd goal of the game");

    g.flow.PuckSide = 2;  // the other side ties it: no winning goalie, both recorded
    g.flow.DefendingSide = 1;
    g.ice.SkatersOnIce = {0, 5, 5};
    for (int i = 0; i < 2; ++i) {
        g.pbp.ClearPlayLines();
        g.flow.PuckSide = 2;
        g.flow.DefendingSide = 1;
        g.ice.ActingSlot = 2;
        g.marks.PasserSlots = {0, 0};
        engine::ResolveGoalBranch(fx.ctx);
    }
    EXPECT_EQ(g.endStage.WinningGoalie, 0);
    EXPECT_EQ(g.endStage.TiedGameGoalies[1], 19);
}

TEST(GoalBranch, LongAssistLineSplitsAndSummaryIsBounded) {
    GoalFixture fx;
    engine::Game& g = *fx.game;
    g.Sides.SlotNames[1][1] = "Longfirstname Player";
    g.Sides.SlotNames[1][3] = "Anotherlong Name";
    engine::ResolveGoalBranch(fx.ctx);
    const int n = g.pbp.PbpLineCount;
    EXPECT_EQ(g.pbp.PbpLines[static_cast<std::size_t>(n - 1)], "assisted by..");
    EXPECT_EQ(g.pbp.PbpLines[static_cast<std::size_t>(n)],
              "Longfirstname Player(21) and Anotherlong Name(21)");

    g.endStage.ScoringSummaryCount = engine::kScoringSummaryCapacity;
    fx.Score(2, {1, 3});
    engine::ResolveGoalBranch(fx.ctx);
    EXPECT_EQ(g.endStage.ScoringSummaryCount, engine::kScoringSummaryCapacity);
    EXPECT_EQ(g.endStage.ScoringSummaryOverflows, 1);
    EXPECT_EQ(g.score.SideScores[1], 2);  // the goal itself still counts
}

}  // namespace
