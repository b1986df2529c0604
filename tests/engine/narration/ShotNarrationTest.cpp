#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "NarrationFixture.h"
#include "engine/narration/ShotNarration.h"
#include "engine/resolution/ResolutionSteps.h"
#include "tests/support/DicePlace.h"

namespace {

using engine::ShotKind;
using engine::Word;
using narration_test::Env;

const std::string kRule(99, '-');

TEST(DescribeGoal, SummaryCarriesTheScoreAfterTheGoalAndTheGoalSound) {
    const struct {
        int scoringSide;
        int visitorGoals, homeGoals;  // before the goal
        ShotKind shot;
        Word situation;
        bool neutralIce, reviewed;
        const char* summary;
        int lastKind;
    } cases[] = {
        {1, 1, 1, ShotKind::Plain, Word::OffenseZone, false, false, "V1 SCORES (VIS 2 HOM 1) ", 98},
        {2, 0, 0, ShotKind::Rush, Word::OffenseZone, false, false, "H1 SCORES on the rush (VIS 0 HOM 1) ",
         99},
        {2, 3, 0, ShotKind::Rebound, Word::OffenseZone, true, false, "H1 SCORES on a rebound (VIS 3 HOM 1) ",
         98},
        {1, 0, 0, ShotKind::OneTimer, Word::PenaltyShot, false, false,
         "V1 SCORES on a penalty shot (VIS 1 HOM 0) ", 98},
        {1, 0, 4, ShotKind::Deflection, Word::OffenseZone, false, true,
         "V1 SCORES on a deflection (VIS 1 HOM 4) ", 0},
        {1, 0, 0, ShotKind::EmptyNet, Word::OffenseZone, false, false,
         "V1 SCORES an empty net goal (VIS 1 HOM 0) ", 98},
        {1, 0, 0, ShotKind::Breakaway, Word::OffenseZone, false, false,
         "V1 SCORES on a breakaway (VIS 1 HOM 0) ", 98},
    };
    for (const auto& c : cases) {
        for (int seed = 1; seed <= 40; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.flow.PuckSide = c.scoringSide;
            g.flow.DefendingSide = 3 - c.scoringSide;
            g.ice.ActingPlayerName = c.scoringSide == 1 ? "V1" : "H1";
            g.score.SideScores = {0, c.visitorGoals, c.homeGoals};
            g.narration.Shot = c.shot;
            g.flow.PlaySituation = c.situation;
            g.flow.NeutralIce = c.neutralIce;
            g.narration.GoalReviewed = c.reviewed;
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribeGoal(ctx);
            ASSERT_EQ(g.pbp.EventSummaryCount, 1);
            EXPECT_EQ(env.summary(1), std::string(c.summary) + kRule);
            ASSERT_GE(env.lines(), 1);
            EXPECT_EQ(env.kind(env.lines()), c.lastKind) << c.summary;
            EXPECT_EQ(g.score.SideScores[1], c.visitorGoals);  // counting is the resolution's
        }
    }
}

TEST(DescribeGoal, ClearingGoalShortPlayByPlayAndEmptyNet) {
    {
        Env env;
        env.game->flow.PlayResult = Word::ClearGoal;
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribeGoal(ctx);
        EXPECT_EQ(env.lines(), 1);
        EXPECT_EQ(env.line(1), "V1 scores!");
        EXPECT_EQ(env.summary(1), "V1 SCORES on dump attempt");
        EXPECT_EQ(env.kind(1), 0);
    }
    {
        Env env;
        env.setup.PbpLength = 1;
        env.game->flow.PuckSide = 2;
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribeGoal(ctx);
        EXPECT_EQ(env.game->pbp.PbpLineTickers[1], 99);  // summary line 1 carries the lamp ...
        EXPECT_EQ(env.kind(1), 99);                      // ... and the home goal song
    }
    // Into an empty net the puck never goes in off the crossbar.
    for (int seed = 1; seed <= 1000; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        env.game->narration.EmptyNetShot = true;
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribeGoal(ctx);
        for (int n = 1; n <= env.lines(); ++n) ASSERT_NE(env.line(n), "off the crossbar!") << seed;
    }
}

// The goal call, read from its lines: in off the crossbar ("and in the net!", no "GOAL!") and in
// off the post (a sound of their own), "HE SCORES!" with a trickle before it or a spot after it
// but never both, the trickle never on a rush, one-timer, rebound, deflection or breakaway, and
// otherwise the plain "GOAL!". 30000 seeds; shares within a third of their own size.
TEST(DescribeGoal, TheGoalCallsComeInTheirSharesAndShapes) {
    const std::set<std::string> spots = {"five hole!",      "glove side!",      "glove side high!",
                                         "glove side low!", "stick side high!", "stick side low!",
                                         "top shelf!"};
    for (ShotKind shot : {ShotKind::Plain, ShotKind::Rush}) {
        int crossbar = 0, post = 0, scores = 0, trickles = 0, spotted = 0, plain = 0;
        const int seeds = 30000;
        Env env;
        env.game->narration.Shot = shot;
        engine::GameContext ctx = env.ctx();
        for (int seed = 1; seed <= seeds; ++seed) {
            env.dice.Seed(static_cast<std::uint64_t>(seed));
            env.game->pbp.ClearPlayLines();
            ctx.shotNarration.DescribeGoal(ctx);
            std::vector<std::string> call;
            for (int n = 1; n <= env.lines(); ++n) call.push_back(env.line(n));
            ASSERT_FALSE(call.empty()) << seed;
            if (call[0] == "off the crossbar!") {
                ++crossbar;
                EXPECT_EQ(call, (std::vector<std::string>{"off the crossbar!", "and in the net!"})) << seed;
                EXPECT_EQ(env.kind(1), 21) << seed;
            } else if (call[0] == "off the post!") {
                ++post;
                EXPECT_EQ(env.kind(1), 21) << seed;
                EXPECT_EQ(call.back(), "GOAL!") << seed;
                ASSERT_TRUE(call.size() == 2 || call.size() == 4) << seed;
                if (call.size() == 4) {
                    EXPECT_EQ(call[1], "off the other post!") << seed;
                    EXPECT_EQ(env.kind(2), 21) << seed;
                    EXPECT_EQ(call[2], "and in the net!") << seed;
                }
            } else if (call[0] == "HE SCORES!" || call[0] == "trickles across the line!") {
                ++scores;
                const bool trickled = call[0] != "HE SCORES!";
                trickles += trickled;
                if (trickled) {
                    EXPECT_EQ(shot, ShotKind::Plain) << seed;
                    EXPECT_EQ(call, (std::vector<std::string>{"trickles across the line!", "HE SCORES!"}))
                        << seed;
                } else if (call.size() == 2) {
                    ++spotted;
                    EXPECT_TRUE(spots.count(call[1])) << seed << ": " << call[1];
                } else {
                    EXPECT_EQ(call.size(), 1u) << seed;
                }
            } else {
                ++plain;
                EXPECT_EQ(call.back(), "GOAL!") << seed;
            }
        }
        auto near = [seeds](int count, double share) {
            EXPECT_NEAR(static_cast<double>(count) / seeds, share, share / 3) << count;
        };
        SCOPED_TRACE(shot == ShotKind::Plain ? "plain shot" : "rush");
        near(crossbar, 1.0 / 300);
        near(post, 1.0 / 300);
        near(scores, 21.0 / 300);
        near(plain, 277.0 / 300);
        if (shot == ShotKind::Plain) {
            near(trickles, 21.0 / 300 / 50);
            near(spotted, 21.0 / 300 * 49 / 50 / 5);
        } else {
            EXPECT_EQ(trickles, 0);
            near(spotted, 21.0 / 300 / 5);
        }
    }
}

TEST(DescribeGoal, LateGameRemarkOnlyInTheLastMinutesOfRegulation) {
    const struct {
        int period, secondsLeft, visitorGoals, homeGoals;
        bool remark;
    } cases[] = {
        {3, 120, 1, 1, true},                          // breaks the tie
        {3, 120, 0, 1, true},                          // ties it
        {3, 120, 0, 2, true},                          // within a goal
        {3, 20, 0, 2, false},                          // within a goal, too late to say so
        {3, 31, 0, 2, true},                           // within a goal, the last second it is said
        {3, 30, 0, 2, false},  {3, 200, 1, 1, false},  // too early
        {3, 179, 1, 1, true},                          // the first second of the last three minutes
        {3, 180, 1, 1, false}, {2, 60, 1, 1, false},   // not the last regulation period
        {3, 120, 0, 5, false},                         // still far behind
    };
    for (const auto& c : cases) {
        int remarks = 0;
        for (int seed = 1; seed <= 200; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.clock.CurrentPeriod = c.period;
            g.clock.PeriodSecondsLeft = c.secondsLeft;
            g.score.SideScores = {0, c.visitorGoals, c.homeGoals};
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribeGoal(ctx);
            const std::string last = env.line(env.lines());
            if (last.find("tie") != std::string::npos || last.find("lead") != std::string::npos ||
                last.find("within a goal") != std::string::npos || last.find("tied") != std::string::npos)
                ++remarks;
        }
        EXPECT_EQ(remarks, c.remark ? 200 : 0) << c.period << " " << c.secondsLeft;
    }
}

TEST(DescribeGoal, LateTyingOrLeadingGoalsAreShoutedForTheHomeSide) {
    // A tying or go-ahead remark ends with "!" for a home goal only; "within a goal" never does.
    const struct {
        int scoring;
        int visitorGoals, homeGoals;  // before the goal
        bool bang;
    } cases[] = {
        {2, 1, 1, true},  {2, 1, 0, true},  {1, 1, 1, false},
        {1, 0, 1, false}, {2, 3, 1, false},  // within a goal
    };
    for (const auto& c : cases) {
        for (int seed = 1; seed <= 100; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.flow.PuckSide = c.scoring;
            g.flow.DefendingSide = 3 - c.scoring;
            g.ice.ActingPlayerName = c.scoring == 1 ? "V1" : "H1";
            g.clock.CurrentPeriod = 3;
            g.clock.PeriodSecondsLeft = 100;
            g.score.SideScores = {0, c.visitorGoals, c.homeGoals};
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribeGoal(ctx);
            const std::string last = env.line(env.lines());
            EXPECT_EQ(last.back() == '!', c.bang) << last;
        }
    }
}

TEST(DescribeGoal, ShortHandedGoalGetsItsRemarkAndTheGoalSound) {
    // Fewer skaters than the side scored on: a remark line, with the team's city 1 time in 10;
    // it is the goal's last line and carries the goal sound.
    const struct {
        int scoring, scoredOn;  // skaters on the ice
        bool remark;
    } cases[] = {{4, 5, true}, {3, 4, true}, {5, 5, false}, {5, 4, false}, {6, 5, false}};
    constexpr int kSeeds = 1000;
    for (const auto& c : cases) {
        int remarks = 0;
        int withCity = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.ice.SkatersOnIce[1] = c.scoring;
            g.ice.SkatersOnIce[2] = c.scoredOn;
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribeGoal(ctx);
            const std::string last = env.line(env.lines());
            if (last == "Visitors with the short handed goal! ") {
                ++withCity;
            } else if (last != "short handed goal!") {
                continue;
            }
            ++remarks;
            EXPECT_EQ(env.kind(env.lines()), 98);
        }
        EXPECT_EQ(remarks, c.remark ? kSeeds : 0) << c.scoring << " on " << c.scoredOn;
        if (c.remark) {
            EXPECT_NEAR(withCity, kSeeds / 10, 30);  // 1 in 10, within 3 points
        }
    }
}

TEST(DescribeSave, SummaryWordsEmptyNetAndHeldSave) {
    const struct {
        ShotKind shot;
        Word outcome;
        const char* summary;
    } cases[] = {
        {ShotKind::Deflection, Word::Rebound, "V1 deflection saved by H6"},
        {ShotKind::ReboundShot, Word::Rebound, "V1 rebound shot saved by H6"},
        {ShotKind::Rush, Word::GoaliePass, "V1 odd-man rush shot saved by H6"},
        {ShotKind::Slap, Word::Freeze, "V1 slap shot saved and held by H6"},
        {ShotKind::Long, Word::Rebound, "V1 shot saved by H6"},
    };
    for (const auto& c : cases) {
        Env env;
        env.game->narration.Shot = c.shot;
        env.game->narration.SaveOutcome = c.outcome;
        env.game->ice.ExtraAttacker[2] = 1;  // empty net: the summary line only
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribeSave(ctx);
        EXPECT_EQ(env.summary(1), c.summary);
        EXPECT_EQ(env.lines(), 0);
    }
    const std::set<std::string> held = {"gloved and held by H6", "H6 saves it and holds on",
                                        "H6 makes the save and holds on", "H6 saves it and freezes the puck",
                                        "saved and held by H6"};
    int heldSaves = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        env.game->narration.SaveOutcome = Word::Freeze;
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribeSave(ctx);
        ASSERT_GE(env.lines(), 1);
        EXPECT_TRUE(env.game->pbp.PbpSpeechOfShot[1]) << "the save's words: the narrator's shots";
        if (env.game->narration.SaveHeld) {
            ++heldSaves;
            EXPECT_EQ(env.lines(), 1);
            EXPECT_TRUE(held.count(env.line(1))) << env.line(1);
            EXPECT_EQ(env.kind(1), 0);
        } else {
            EXPECT_EQ(env.kind(1), 8);
        }
    }
    EXPECT_GT(heldSaves, 60);  // one save in three
    EXPECT_LT(heldSaves, 140);
}

// A long clear the goalie holds, in the step after a told slap shot: the step's opening forgets
// the earlier shot's words, so the held save is not called a slap shot.
TEST(DescribeSave, AHeldClearIsNotCalledTheLastStepsShot) {
    int held = 0;
    for (int seed = 1; seed <= 60; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        g.narration.ShotKindText = "slap shot";  // as the last step's shot left it
        engine::GameContext ctx = env.ctx();
        engine::BeginPlayStep(ctx);
        g.flow.PlayResult = Word::ClearSave;
        g.narration.Shot = ShotKind::Long;
        g.narration.SaveOutcome = Word::Freeze;
        ctx.shotNarration.DescribeSave(ctx);
        if (!g.narration.SaveHeld) continue;
        ++held;
        EXPECT_EQ(g.pbp.PbpSpeechLines[1], "H6 saves and holds the shot from V1");
    }
    EXPECT_GT(held, 5);
}

TEST(DescribeSave, AGoalieWithoutHisStickMakesNoStickSave) {
    for (int seed = 1; seed <= 2000; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        env.game->marks.NoStick[2][6] = 1;
        env.game->narration.SaveOutcome = seed % 2 ? Word::Rebound : Word::ShootoutSave;
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribeSave(ctx);
        ASSERT_EQ(env.line(1).rfind("stick save", 0), std::string::npos) << seed;
    }
}

// A rebound save of V1's shot by the home goalie H6 (slot 6).
engine::GameContext ReboundSave(Env& env) {
    env.game->narration.SaveOutcome = Word::Rebound;
    return env.ctx();
}

TEST(DescribeSave, TheSaveCountOfAShutoutAndTheShootersDrought) {
    const struct {
        int period, savesBefore, goalsAgainst;
        bool count, bang;
    } saves[] = {
        {1, 19, 0, true, false},   // 20 is above 15 in the first period
        {2, 19, 0, false, false},  // but not above 30 in the second
        {2, 29, 0, true, false},   // 30 always
        {3, 39, 0, true, true},    // from 40 with "!"
        {1, 20, 0, false, false},  // only every tenth save
        {2, 29, 1, false, false},  // no shutout
    };
    for (const auto& c : saves) {
        for (int seed = 1; seed <= 20; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            env.game->clock.CurrentPeriod = c.period;
            core::StatBlockRecord& game = env.game->Sides.SidePlayers[2][6].Stats[2];
            game.Saves = static_cast<std::int16_t>(c.savesBefore);
            game.GoalsAgainst = static_cast<std::int16_t>(c.goalsAgainst);
            engine::GameContext ctx = ReboundSave(env);
            ctx.shotNarration.DescribeSave(ctx);
            const std::string number = std::to_string(c.savesBefore + 1);
            const std::set<std::string> lines = {"H6 with save number " + number + (c.bang ? "!" : ""),
                                                 "save number " + number + " for H6" + (c.bang ? "!" : "")};
            const std::string last = env.line(env.lines());
            EXPECT_EQ(lines.count(last), c.count ? 1u : 0u) << c.period << "/" << number << ": " << last;
        }
    }
    // The shooter's shots before this one, and how often his drought is told.
    const struct {
        int goals, shotsBefore;
        double share;
    } droughts[] = {
        {0, 6, 0},  {0, 7, 1.0 / 3}, {0, 9, 1},
        {0, 14, 1}, {0, 19, 1},      {0, 10, 7.0 / 15},  // 11 shots: 1 in 3, or 1 in 5
        {1, 9, 0},                                       // he has scored
    };
    constexpr int kSeeds = 900;
    for (const auto& c : droughts) {
        int told = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            core::PlayerRecord& shooter = env.game->Sides.SidePlayers[1][1];
            shooter.ShortName = "Vance";
            shooter.Stats[2].Goals = static_cast<std::uint8_t>(c.goals);
            shooter.Stats[2].ShotsOnGoal = static_cast<std::int16_t>(c.shotsBefore);
            engine::GameContext ctx = ReboundSave(env);
            ctx.shotNarration.DescribeSave(ctx);
            const std::string n = std::to_string(c.shotsBefore + 1);
            const std::string last = env.line(env.lines());
            if (last == "Vance with " + n + " shots, and nothing to show for it" ||
                last == "Vance with " + n + " shots, no goals")
                ++told;
        }
        EXPECT_NEAR(static_cast<double>(told) / kSeeds, c.share, 0.05) << c.shotsBefore;  // 5 points
    }
}

TEST(DescribeSave, ExclamationShareAndTheHomeGoaliesFullName) {
    // A rebound save by a goalie rated 0 (no great saves) ends with "!" 9 times in 100, never on a
    // weak shot; only the home goalie is called by his first and short name (1 time in 7).
    const struct {
        int goalieSide;
        engine::ShotKind shot;
        double bangs;
        bool fullName;
    } cases[] = {
        {2, ShotKind::Plain, 0.09, true},
        {2, ShotKind::Weak, 0, true},
        {1, ShotKind::Plain, 0.09, false},
    };
    constexpr int kSeeds = 3000;
    for (const auto& c : cases) {
        int bangs = 0;
        int fullNames = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.flow.PuckSide = 3 - c.goalieSide;
            g.flow.DefendingSide = c.goalieSide;
            g.ice.ActingPlayerName = c.goalieSide == 2 ? "V1" : "H1";
            g.narration.Shot = c.shot;
            for (int side = 1; side <= 2; ++side) {
                g.Sides.SidePlayers[side][6].FirstName = "Gus";
                g.Sides.SidePlayers[side][6].ShortName = "Goalie";
            }
            engine::GameContext ctx = ReboundSave(env);
            ctx.shotNarration.DescribeSave(ctx);
            const std::string save = env.line(1);
            if (save.back() == '!') ++bangs;
            if (save.find("Gus Goalie") != std::string::npos) ++fullNames;
        }
        EXPECT_NEAR(static_cast<double>(bangs) / kSeeds, c.bangs, 0.02) << c.goalieSide;  // 2 points
        EXPECT_EQ(fullNames > 0, c.fullName) << c.goalieSide;
    }
}

// The exclamation's die is rolled for a weak shot too: a save of a weak shot is told on the dice
// of a plain one, and leaves them at the same place.
TEST(DescribeSave, TheExclamationsDieIsRolledForAWeakShotToo) {
    for (int seed = 1; seed <= 300; ++seed) {
        Env weak(static_cast<std::uint64_t>(seed)), plain(static_cast<std::uint64_t>(seed));
        for (Env* env : {&weak, &plain}) {
            env->game->narration.Shot = env == &weak ? ShotKind::Weak : ShotKind::Plain;
            engine::GameContext ctx = ReboundSave(*env);
            ctx.shotNarration.DescribeSave(ctx);
        }
        ASSERT_EQ(weak.lines(), plain.lines()) << "seed " << seed;
        ASSERT_TRUE(pelvane::test::SameDicePlace(weak.dice, plain.dice)) << "seed " << seed;
    }
}

TEST(VideoReview, AnOverturnedDeflectionIsMostlyAHighStick) {
    // Nine deflections in ten are called back for the high stick; other goals never are.
    constexpr int kSeeds = 1000;
    for (const ShotKind shot : {ShotKind::Deflection, ShotKind::Plain}) {
        int highSticks = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            env.game->narration.Shot = shot;
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribeGoalOverturned(ctx);
            if (env.line(env.lines()) == "V1 played it with a high stick") ++highSticks;
        }
        EXPECT_NEAR(static_cast<double>(highSticks) / kSeeds, shot == ShotKind::Deflection ? 0.9 : 0, 0.03);
    }
}

// The high-stick die is rolled for every overturned goal, a deflection or not: a deflection
// whose die lets it go (one in ten) leaves the dice where any other overturned goal does.
TEST(VideoReview, TheHighStickDieIsRolledForEveryOverturnedGoal) {
    constexpr int kSeeds = 1000;
    int same = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        Env deflection(static_cast<std::uint64_t>(seed)), plain(static_cast<std::uint64_t>(seed));
        deflection.game->narration.Shot = ShotKind::Deflection;
        plain.game->narration.Shot = ShotKind::Plain;
        for (Env* env : {&deflection, &plain}) {
            engine::GameContext ctx = env->ctx();
            ctx.shotNarration.DescribeGoalOverturned(ctx);
        }
        same += pelvane::test::SameDicePlace(deflection.dice, plain.dice) ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(same) / kSeeds, 0.1, 0.03);
}

TEST(VideoReview, AnOverturnedGoalIsSummarisedAndDoesNotCount) {
    for (const ShotKind shot : {ShotKind::Deflection, ShotKind::Plain}) {
        for (int seed = 1; seed <= 30; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            env.game->narration.Shot = shot;
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribeGoalOverturned(ctx);
            const engine::Game& g = *env.game;
            ASSERT_EQ(g.pbp.EventSummaryCount, 2);
            EXPECT_EQ(env.summary(1).rfind("V1 SCORES", 0), 0u);
            EXPECT_EQ(env.summary(2), "the goal is overturned by video review");
            EXPECT_TRUE(g.narration.GoalOverturned);
            EXPECT_TRUE(g.narration.GoalReviewed);
            EXPECT_EQ(g.score.SideScores[1], 0);
            const int n = env.lines();
            EXPECT_EQ(env.line(n - 5), "this one is under review");
            EXPECT_EQ(env.line(n - 2), "..");
            EXPECT_EQ(env.side(n - 1), 2);  // the ruling in the defending side's colours
        }
    }
}

TEST(VideoReview, OnARushAGoalCalledBackNeverBlamesThePlayerInTheCrease) {
    // The crease wording is one reason in ten; on a rush that reason reads as the puck short of
    // the line instead.
    constexpr int kSeeds = 600;
    for (const Word situation : {Word::OffenseZone, Word::Rush}) {
        int crease = 0, shortOfTheLine = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            env.game->flow.PlaySituation = situation;
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribeGoalOverturned(ctx);
            const std::string reason = env.line(env.lines());
            crease += reason == "a player was in the crease" ? 1 : 0;
            shortOfTheLine += reason == "it never crossed the line" ? 1 : 0;
        }
        const bool rush = situation == Word::Rush;
        EXPECT_EQ(crease > 0, !rush);
        // Rolls 6 to 10, and on a rush roll 1 as well.
        EXPECT_NEAR(static_cast<double>(shortOfTheLine) / kSeeds, rush ? 0.6 : 0.5, 0.05);
    }
}

TEST(VideoReview, ReboundsDeflectionsAndEmptyNetsAreNeverConfirmed) {
    const struct {
        ShotKind shot;
        int pulled;
        bool reviewed;
    } cases[] = {{ShotKind::Rebound, 0, false},
                 {ShotKind::Deflection, 0, false},
                 {ShotKind::Plain, 1, false},
                 {ShotKind::Plain, 0, true}};
    for (const auto& c : cases) {
        Env env;
        env.game->narration.Shot = c.shot;
        env.game->ice.ExtraAttacker[2] = c.pulled;
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribeGoalConfirmed(ctx);
        EXPECT_EQ(env.game->narration.GoalReviewed, c.reviewed);
        EXPECT_EQ(env.lines(), c.reviewed ? 3 : 0);
        if (c.reviewed) {
            EXPECT_EQ(env.summary(1), "the goal is confirmed by video review");
        }
    }
}

}  // namespace
