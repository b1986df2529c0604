#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "NarrationFixture.h"
#include "engine/narration/ShotNarration.h"

namespace {

using engine::ShotKind;
using engine::Word;
using narration_test::Env;
using Lines = std::set<std::string>;

// A goal by the scoring side's player in slot 1, its first passer in slot 3.
void GoalPlay(Env& env, int side) {
    engine::Game& g = *env.game;
    g.flow.PuckSide = side;
    g.flow.DefendingSide = 3 - side;
    g.flow.PlayResult = Word::Goal;
    g.flow.PlayCall = Word::Balanced;
    g.ice.ActingSlot = 1;
    g.ice.ActingPlayerName = side == 1 ? "V1" : "H1";
    core::PlayerRecord& p = g.Sides.SidePlayers[side][1];
    p.FirstName = side == 1 ? "Val" : "Hal";
    p.ShortName = side == 1 ? "Vance" : "Hearn";
    p.UniformNumber = "12";
}

std::vector<std::string> Remark(Env& env) {
    engine::GameContext ctx = env.ctx();
    ctx.shotNarration.DescribeGoalRemark(ctx);
    std::vector<std::string> out;
    for (int n = 1; n <= env.lines(); ++n) out.push_back(env.line(n));
    return out;
}

bool Has(const std::vector<std::string>& lines, const Lines& any) {
    for (const auto& l : lines)
        if (any.count(l)) return true;
    return false;
}

TEST(DescribeGoalRemark, GoalCountSeasonNumberAndScoreLines) {
    const struct {
        const char* name;
        int today;  // the scorer's goals in this game before this one
        const char* kind;
        bool playoff;
        int visitors, home;  // before the goal
        Lines always;        // one of these is always written
    } cases[] = {
        {"hat trick",
         2,
         "E",
         false,
         0,
         0,
         {"that's a hat trick for V1!", "and the hats rain down!", "it's raining hats!",
          "three goals today for V1!", "a hat trick for V1!", "that's a hat trick for Val Vance!",
          "three goals today for Val Vance!", "a hat trick for Val Vance!"}},
        {"fourth goal", 3, "E", false, 0, 0, {"4 goals today for V1!", "4 goals today for Val Vance!"}},
        {"league goal",
         0,
         "L",
         false,
         0,
         0,
         {"goal #10 on the year for V1", "goal #10 on the year for Val Vance"}},
        {"playoff goal",
         0,
         "P",
         true,
         0,
         0,
         {"goal #10 of the playoffs for V1", "goal #10 of the playoffs for Val Vance"}},
        {"tying goal", 0, "E", false, 1, 2, {"that ties the game at 2"}},
    };
    for (const auto& c : cases) {
        for (int seed = 1; seed <= 100; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            GoalPlay(env, 1);
            engine::Game& g = *env.game;
            g.Sides.SidePlayers[1][1].Stats[2].Goals = static_cast<std::uint8_t>(c.today);
            g.Sides.SidePlayers[1][1].Stats[1].Goals = 9;
            g.Sides.GameKind = c.kind;
            g.Sides.PlayoffGame = c.playoff;
            g.score.SideScores = {0, c.visitors, c.home};
            const auto lines = Remark(env);
            EXPECT_TRUE(Has(lines, c.always)) << c.name << " seed " << seed;
            // A visitor's goal gets none of the home crowd's shouts.
            for (const auto& l : lines) {
                EXPECT_NE(l, "number 12!") << c.name;
                EXPECT_NE(l, "Val Vance!") << c.name;
            }
            if (std::string(c.kind) == "E") {
                for (const auto& l : lines) EXPECT_NE(l.rfind("goal #", 0), 0u) << c.name;
            }
        }
    }
}

TEST(DescribeGoalRemark, ClearingGoalsAndOvertimeWinners) {
    for (int seed = 1; seed <= 100; ++seed) {
        {
            Env env(static_cast<std::uint64_t>(seed));
            GoalPlay(env, 1);
            env.game->flow.PlayResult = Word::ClearGoal;
            EXPECT_TRUE(Remark(env).empty());
        }
        for (const int overtimeKind : {0, 2}) {
            Env env(static_cast<std::uint64_t>(seed));
            GoalPlay(env, 1);
            env.game->clock.CurrentPeriod = 4;
            env.game->Sides.GameKind = "L";
            env.game->Sides.SidePlayers[1][1].Stats[2].Goals = 2;
            env.league.Rules.LeagueRules.OvertimeType = static_cast<std::uint8_t>(overtimeKind);
            const auto lines = Remark(env);
            const Lines winner = {"Visitors wins!", "for the Visitors win!"};
            if (overtimeKind == 2) {
                EXPECT_FALSE(Has(lines, winner));
            } else {
                ASSERT_FALSE(lines.empty());
                EXPECT_TRUE(winner.count(lines.back())) << lines.back();
            }
            for (const auto& l : lines) EXPECT_EQ(l.find("hat trick"), std::string::npos) << l;
            for (const auto& l : lines) EXPECT_NE(l.rfind("goal #", 0), 0u) << l;
        }
    }
}

TEST(DescribeGoalRemark, HomeShoutsDeflectionsWithoutAPasserAndTheEmptyNet) {
    Lines seen;
    for (int seed = 1; seed <= 1500; ++seed) {
        {
            Env env(static_cast<std::uint64_t>(seed));
            GoalPlay(env, 2);
            for (const auto& l : Remark(env)) seen.insert(l);
        }
        {
            Env env(static_cast<std::uint64_t>(seed));
            GoalPlay(env, 1);
            env.game->narration.Shot = ShotKind::Deflection;
            for (const auto& l : Remark(env)) {
                EXPECT_EQ(l.find("set up that deflection"), std::string::npos) << l;
                EXPECT_EQ(l.find("set up on the shot by"), std::string::npos) << l;
                seen.insert(l);
            }
        }
        {
            Env env(static_cast<std::uint64_t>(seed));
            GoalPlay(env, 1);
            env.game->ice.ExtraAttacker[2] = 1;
            Remark(env);
            EXPECT_EQ(env.game->narration.Shot, ShotKind::EmptyNet);
        }
    }
    for (const char* expected : {"Hal Hearn!", "HAL HEARN!", "number 12!", "great set up on the shot"})
        EXPECT_TRUE(seen.count(expected)) << expected;
}

}  // namespace
