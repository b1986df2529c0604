#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "NarrationFixture.h"
#include "engine/game/StoredFlags.h"
#include "engine/narration/ShotNarration.h"
#include "tests/support/DicePlace.h"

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
            g.flow.Kind = engine::GameKindOf(g.Sides);  // as a play's start takes it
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
        // The overtime kind of the game's own kind: a playoff game's is the playoff rule's.
        const struct {
            const char* kind;
            int overtimeKind, playoffOvertimeKind;
            bool silent;
        } overtimes[] = {{"L", 0, 2, false}, {"L", 2, 0, true}, {"P", 2, 0, false}, {"P", 0, 2, true}};
        for (const auto& o : overtimes) {
            Env env(static_cast<std::uint64_t>(seed));
            GoalPlay(env, 1);
            env.game->clock.CurrentPeriod = 4;
            env.game->Sides.GameKind = o.kind;
            env.game->flow.Kind = engine::GameKindOf(env.game->Sides);
            env.game->Sides.SidePlayers[1][1].Stats[2].Goals = 2;
            env.league.Rules.LeagueRules.OvertimeType = static_cast<std::uint8_t>(o.overtimeKind);
            env.league.Rules.LeagueRules.PlayoffOvertimeType =
                static_cast<std::uint8_t>(o.playoffOvertimeKind);
            const auto lines = Remark(env);
            const Lines winner = {"Visitors wins!", "for the Visitors win!"};
            if (o.silent) {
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

// The home crowd's shout of a name with accents is in capitals through and through, as the
// record text's own letters: "ZO\xCB", never "ZO\xEB".
TEST(DescribeGoalRemark, AShoutedNameWithAccentsIsInCapitalsThroughout) {
    Lines seen;
    for (int seed = 1; seed <= 600; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        GoalPlay(env, 2);
        core::PlayerRecord& p = env.game->Sides.SidePlayers[2][1];
        p.FirstName = "Zo\xEB";
        p.ShortName = "\xC5ldervoss";
        for (const auto& l : Remark(env)) seen.insert(l);
    }
    EXPECT_TRUE(seen.count("Zo\xEB \xC5ldervoss!"));
    EXPECT_TRUE(seen.count("ZO\xCB \xC5LDERVOSS!"));
    EXPECT_FALSE(seen.count("ZO\xEB \xC5LDERVOSS!"));
}

TEST(DescribeGoalRemark, TheScoreRemarkFollowsWhatTheGoalDidAsShares) {
    // d is the scorers' goals with this one minus the other side's.
    const struct {
        int visitors, home;  // before the visitors' goal
        const char* remark;
        double share;
    } cases[] = {
        {1, 1, "that goal gives them the lead", 0.25},    // d = 1
        {0, 2, "it's a one goal game!", 0.25},            // d = -1
        {0, 3, nullptr, 0},                               // d = -2: nothing
        {0, 4, "but they're still way behind", 1.0 / 3},  // d = -3
        {2, 0, nullptr, 0},                               // d = 3: nothing
    };
    const Lines all = {"that goal gives them the lead", "it's a one goal game!",
                       "but they're still way behind"};
    constexpr int kSeeds = 1200;
    for (const auto& c : cases) {
        int remarks = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            GoalPlay(env, 1);
            env.game->score.SideScores = {0, c.visitors, c.home};
            const auto lines = Remark(env);
            for (const auto& l : lines) {
                if (!all.count(l)) continue;
                ASSERT_NE(c.remark, nullptr) << l;
                EXPECT_EQ(l, c.remark);
                ++remarks;
            }
        }
        // Within 5 points over 1,200 goals.
        EXPECT_NEAR(static_cast<double>(remarks) / kSeeds, c.share, 0.05) << c.visitors << "-" << c.home;
    }
}

TEST(DescribeGoalRemark, ExclamationsOnlyForHomeGoalsInACloseGame) {
    // The first line an exclamation can write.
    const Lines exclamations = {"MA! The Meatloaf!",
                                "make me a bicycle, clown!",
                                "pay that man his money!",
                                "wacka wacka!",
                                "we landed on the moon!",
                                "you're my boy, blue!",
                                "we're gonna need a bigger boat!",
                                "somebody call the fire department!",
                                "come with me if you want to live!",
                                "get off my lawn!",
                                "I go to work like a doctor!",
                                "ding, fries are done!",
                                "look kids, it's Big Ben!",
                                "my car just hit a water buffalo!",
                                "iceberg, dead ahead!",
                                "I can't believe it's not butter!",
                                "scratch my back with a hacksaw!",
                                "smoked him like a bad cigar!",
                                "get that dog off my lawn mower!",
                                "get in the fast lane grandma..",
                                "go ahead, make my day!",
                                "he beat him like a rented mule!",
                                "V6 doesn't know whether to cry..",
                                "let's go hunt a moose on a harley!",
                                "how much fried chicken can you eat!",
                                "never teach a pig to sing!",
                                "ten ho vykouril jako cigaretu!",
                                "she wants to sell my monkey!",
                                "ladies and gentlemen.."};
    const struct {
        int scoring;
        int visitors, home;  // before the goal
        double share;
    } cases[] = {
        {2, 2, 0, 0.04},                // the home side two behind: 1 in 25
        {2, 0, 2, 0.04},                // two ahead
        {2, 3, 0, 0},                   // three behind: too far apart
        {2, 0, 3, 0},    {1, 0, 0, 0},  // never for the visitors
    };
    constexpr int kSeeds = 3000;
    for (const auto& c : cases) {
        int shouted = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            GoalPlay(env, c.scoring);
            env.game->score.SideScores = {0, c.visitors, c.home};
            const auto lines = Remark(env);
            if (!lines.empty() && exclamations.count(lines.front())) ++shouted;
        }
        // 1 in 25 is 120 of 3,000, within 40.
        EXPECT_NEAR(shouted, c.share * kSeeds, 40) << c.scoring << ": " << c.visitors << "-" << c.home;
    }
}

TEST(DescribeGoalRemark, AGreatPassNeedsTheTellerSawThePasserAndHisPassing) {
    // The first passer is told in the play; his passing rating against a roll of 8 decides one
    // time in three (one goal in 25 is then called bad defence instead).
    const struct {
        int passing;
        bool told;
        double share;
    } cases[] = {
        {1, true, 0},
        {5, true, 1.0 / 3 * 4 / 8 * 24 / 25},
        {9, true, 1.0 / 3 * 24 / 25},
        {9, false, 0},
    };
    constexpr int kSeeds = 1500;
    for (const auto& c : cases) {
        int great = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            GoalPlay(env, 1);
            engine::Game& g = *env.game;
            g.marks.PasserSlots = {3, 0};
            g.marks.FirstPasserName = "V3";
            g.Sides.SidePlayers[1][3].PassingRating = static_cast<std::uint8_t>(c.passing);
            g.ice.ChosenSlot = 1;
            g.ice.SpotCodes[1] = 3;
            narration_test::Line(env, c.told ? "V3 passes" : "the puck is loose");
            Remark(env);
            if (g.narration.Shot == ShotKind::GreatPass) ++great;
        }
        EXPECT_NEAR(static_cast<double>(great) / kSeeds, c.share, 0.025) << c.passing;  // 2.5 points
    }
}

TEST(DescribeGoalRemark, TheSetUpRollsComeBeforeTheBadDefenceRollWhenThePasserIsTold) {
    // The set-up rolls (8, 3 and 5) are drawn when the first passer is told in the play, and a
    // goal nobody set up counts as told once the play has a line: the bad-defence roll of 25
    // comes three draws later then, and first otherwise.
    const struct {
        int passer;
        const char* line;  // nullptr: the play has no line yet
        int before;
    } cases[] = {
        {3, "V3 passes", 3},
        {3, "the puck is loose", 0},
        {0, "the puck is loose", 3},
        {0, nullptr, 0},
    };
    for (const auto& c : cases) {
        for (int seed = 1; seed <= 200; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            GoalPlay(env, 1);
            engine::Game& g = *env.game;
            g.marks.PasserSlots = {c.passer, 0};
            g.marks.FirstPasserName = c.passer > 0 ? "V3" : "";
            g.Sides.SidePlayers[1][3].PassingRating = 1;  // never a great pass
            if (c.line != nullptr) narration_test::Line(env, c.line);
            core::Dice ahead = env.dice;
            for (int i = 0; i < c.before; ++i) ahead.RollDie(2);
            const bool badDefence = ahead.RollDie(25) == 1;
            Remark(env);
            ASSERT_EQ(g.narration.Shot == ShotKind::BadDefense, badDefence)
                << c.passer << " " << (c.line ? c.line : "-") << " seed " << seed;
        }
    }
}

TEST(DescribeGoalRemark, AGoalieBeatenHighOrLowNeedsTwoLinesBefore) {
    // With a line before the remark that ends in "high", the plain "got beat" line keeps its spot
    // and "!"; only from the third line of the play is it corrected to a high spot.
    const Lines high = {"H6 got beat glove side high", "H6 got beat stick side high"};
    for (const int before : {1, 2}) {
        int beaten = 0;
        int corrected = 0;
        for (int seed = 1; seed <= 600; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            GoalPlay(env, 1);
            narration_test::Line(env, "shoots high");
            if (before == 2) narration_test::Line(env, "HE SCORES!");
            for (const auto& l : Remark(env)) {
                if (l.rfind("H6 got beat ", 0) != 0) continue;
                ++beaten;
                if (high.count(l)) ++corrected;
            }
        }
        EXPECT_GT(beaten, 50) << before;
        if (before == 1) {
            EXPECT_EQ(corrected, 0);
        } else {
            EXPECT_EQ(corrected, beaten);
        }
    }
}

}  // namespace

namespace {

// The power-play remark credits the team that scored with the extra skater, even when the step
// began with the other side holding the puck (a loose puck or a turnover before the goal), and
// never comes in overtime.
TEST(DescribeGoalRemark, ThePowerPlayGoalIsTheScoringTeamsInRegulationOnly) {
    const Lines scorers = {"Hometown with the power play goal", "Hometown scores on the power play",
                           "Locals with the power play goal"};
    for (int period : {1, 4}) {
        int told = 0;
        constexpr int kSeeds = 600;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            GoalPlay(env, 2);
            engine::Game& g = *env.game;
            g.clock.CurrentPeriod = period;
            g.ice.SkatersOnIce[2] = 5;
            g.ice.SkatersOnIce[1] = 4;
            // The visitors had the puck when the step began.
            g.marks.PlayStartSides = {1, 2};
            g.narration.PossessionNamedSide = 1;
            for (const auto& l : Remark(env)) {
                if (l.find("power play") == std::string::npos) continue;
                EXPECT_TRUE(scorers.count(l)) << l;
                ++told;
            }
        }
        if (period == 1)
            EXPECT_NEAR(static_cast<double>(told) / kSeeds, 0.2, 0.05);
        else
            EXPECT_EQ(told, 0);
    }
}

// The power play's die is rolled at every strength: a goal at even strength leaves the dice where
// one on the power play does whenever the power play's line is not told.
TEST(DescribeGoalRemark, ThePowerPlaysDieIsRolledAtEveryStrength) {
    int compared = 0;
    constexpr int kSeeds = 300;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        Env even(static_cast<std::uint64_t>(seed)), powerPlay(static_cast<std::uint64_t>(seed));
        std::vector<std::string> lines[2];
        for (Env* env : {&even, &powerPlay}) {
            GoalPlay(*env, 2);
            env->game->ice.SkatersOnIce = {0, env == &powerPlay ? 4 : 5, 5};
            lines[env == &powerPlay ? 1 : 0] = Remark(*env);
        }
        bool told = false;
        for (const auto& l : lines[1]) told = told || l.find("power play") != std::string::npos;
        if (told) continue;
        ++compared;
        ASSERT_EQ(lines[0], lines[1]) << "seed " << seed;
        ASSERT_TRUE(pelvane::test::SameDicePlace(even.dice, powerPlay.dice)) << "seed " << seed;
    }
    EXPECT_GT(compared, kSeeds * 7 / 10);  // four in five
}

// After a slap shot's goal "what a shot!" asks a coin and the scorer's rating against a die of
// five; the die is rolled whatever the coin shows. With a scorer rated above any die the line is
// told on the coin alone, so a remark told the same way but for it draws as many dice with the
// line as without it.
TEST(DescribeGoalRemark, TheSlapShotsRatingDieIsRolledWhateverTheCoinShows) {
    std::map<std::vector<std::string>, std::set<int>> draws;
    int told = 0;
    constexpr int kSeeds = 400;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        GoalPlay(env, 1);
        env.game->narration.Shot = ShotKind::Slap;
        env.game->Sides.SidePlayers[1][1].ScoringOutRating = 9;
        const core::Dice before = env.dice;
        std::vector<std::string> lines = Remark(env);
        const auto shout = std::find(lines.begin(), lines.end(), "what a shot!");
        if (shout != lines.end()) {
            ++told;
            lines.erase(shout);
        }
        draws[lines].insert(pelvane::test::DrawsBetween(before, env.dice, 100));
    }
    EXPECT_NEAR(static_cast<double>(told) / kSeeds, 0.5, 0.1);
    for (const auto& [lines, counts] : draws)
        EXPECT_EQ(counts.size(), 1u) << (lines.empty() ? "" : lines.front());
}

}  // namespace
