#include <gtest/gtest.h>

#include <set>
#include <string>

#include "NarrationFixture.h"
#include "engine/narration/PuckNarration.h"
#include "engine/narration/ShotNarration.h"
#include "tests/support/DicePlace.h"

namespace {

using engine::Word;
using narration_test::Env;
using Lines = std::set<std::string>;

// Counts the calls for a new puck handler and leaves the spots as the test set them.
struct PickerSpy : engine::ParticipantService {
    int passerPicks = 0;
    void PickPassers(engine::GameContext&) override { ++passerPicks; }
    void SetSpotPhrases(engine::GameContext&) override {}
};

// V1 shoots from position 1 on a pass from V3 (position 3).
void SetupPlay(Env& env, int shooterSpot) {
    engine::Game& g = *env.game;
    g.flow.PlaySituation = Word::OffenseZone;
    g.flow.PlayCall = Word::Balanced;
    g.flow.PlayResult = Word::Save;
    g.ice.ChosenSlot = 1;
    g.ice.SpotCodes[1] = shooterSpot;
    g.marks.PasserSlots = {3, 0};
    g.marks.FirstPasserName = "V3";
    g.participants.PasserPositions = {3, 0};
    g.narration.ShotPasserSlot = 3;
}

const Lines kRewrites = {"V3 to V1", "passes to V1", "to V1"};

Lines With(Lines a, const Lines& b) {
    a.insert(b.begin(), b.end());
    return a;
}

TEST(DescribeShotSetup, PassToTheShooterIsWordedByHisSpot) {
    const struct {
        const char* name;
        int spot;
        Lines wordings;
    } cases[] = {
        {"in close", 3,
         With(kRewrites, {"V3 passes to V1 inside!", "to V1 in front of the net", "passes to V1 in the slot!",
                          "to V1 in the low slot!", "centers it for V1", "centering pass for V1",
                          "cross-crease pass to V1", "centering pass!", "passes to V1 inside!"})},
        {"mid-range", 4, With(kRewrites, {"V3 passes to V1"})},
        {"the point", 5,
         With(kRewrites, {"passes to V1 at the left point", "passes to V1 at the right point",
                          "passes to V1 at the blue line", "V3 to V1 at the point", "back to V1 at the point",
                          "played back to V1 at the point", "sent back to V1 at the point",
                          "steered back to V1 at the point", "passes to V1 at the point"})},
        {"screen", 2, {"passes to V1", "to V1"}},
    };
    for (const auto& c : cases) {
        Lines seen;
        for (int seed = 1; seed <= 1500; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            PickerSpy spy;
            env.services.participants = &spy;
            SetupPlay(env, c.spot);
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribeShotSetup(ctx);
            const engine::NarrationState& nar = env.game->narration;
            ASSERT_GE(env.lines(), 1) << c.name;
            const std::string last = env.line(env.lines());
            EXPECT_TRUE(c.wordings.count(last)) << c.name << ": " << last;
            seen.insert(last);
            EXPECT_EQ(env.kind(env.lines()), 3) << c.name;
            EXPECT_EQ(nar.PuckHolderName, "V1");
            EXPECT_EQ(nar.SetupPassFlags[0], 1);
            EXPECT_EQ(nar.SetupLastSlot, 1);
            EXPECT_EQ(spy.passerPicks, 0);
        }
        EXPECT_EQ(seen, c.wordings) << c.name;
    }
}

TEST(DescribeShotSetup, AShooterWhoCarriedThePuckInGetsNoPassOneTimeInThree) {
    // He is his own passer; with the step's zone entry told, one time in three nothing is said and
    // the set-up counts as told.
    constexpr int kSeeds = 1500;
    for (const int entryNote : {0, 1}) {
        int skipped = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            PickerSpy spy;
            env.services.participants = &spy;
            SetupPlay(env, 4);
            env.game->narration.ShotPasserSlot = 1;
            env.game->driver.ZoneAdvanceNote[0] = entryNote;
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribeShotSetup(ctx);
            if (env.lines() == 0 && env.game->narration.SetupPassFlags[0] == 1) ++skipped;
        }
        if (entryNote == 1) {
            EXPECT_NEAR(skipped, kSeeds / 3, 75);  // within 5 points
        } else {
            EXPECT_EQ(skipped, 0);
        }
    }
}

TEST(DescribeShotSetup, ExtraPassPrefersATeammateWithAStickAndTakesOneWithoutAfterALongSearch) {
    // The search ends one draw in a hundred; a teammate without a stick is taken only once a
    // hundred draws have found nobody with one, so he gets the pass about a third as often.
    int extraPasses[2] = {0, 0};
    for (const bool sticks : {true, false}) {
        for (int seed = 1; seed <= 3000; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            PickerSpy spy;
            env.services.participants = &spy;
            SetupPlay(env, 4);
            if (!sticks)
                for (int slot : {2, 4, 5}) env.game->marks.NoStick[1][slot] = 1;
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribeShotSetup(ctx);
            bool extra = false;
            for (int n = 1; n <= env.lines(); ++n)
                for (const char* mate : {"V2", "V4", "V5"})
                    extra = extra || env.line(n).find(mate) != std::string::npos;
            extraPasses[sticks ? 0 : 1] += extra ? 1 : 0;
        }
    }
    EXPECT_GT(extraPasses[0], 200);  // about one play in six
    EXPECT_GT(extraPasses[1], 40);
    EXPECT_LT(extraPasses[1], extraPasses[0] * 6 / 10);
}

TEST(DescribeShotSetup, NoPasserAsksForAPuckHandlerAndAPowerPlayPutsTheDefenceOnItsHeels) {
    Env env;
    PickerSpy spy;
    env.services.participants = &spy;
    SetupPlay(env, 4);
    env.game->marks.PasserSlots = {0, 0};
    env.game->narration.ShotPasserSlot = 1;  // the shooter himself: no extra pass
    env.game->flow.PlayResult = Word::Goal;
    env.game->ice.SkatersOnIce[2] = 4;
    int heels = 0;
    for (int i = 0; i < 200; ++i) {
        env.game->pbp.ClearPlayLines();
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribeShotSetup(ctx);
        if (env.lines() == 1) {
            EXPECT_EQ(env.line(1), "Hometown is on its heels");
            EXPECT_EQ(env.side(1), 0);
            ++heels;
        } else {
            EXPECT_EQ(env.lines(), 0);
        }
        EXPECT_EQ(env.game->narration.SetupPassFlags[0], 0);
    }
    EXPECT_EQ(spy.passerPicks, 200);
    EXPECT_NEAR(heels, 100, 30);  // certain on a goal, then one in two
}

// A pass routine called directly with P = V3 and R = V1.
void PassPlay(Env& env) {
    engine::Game& g = *env.game;
    g.flow.PlaySituation = Word::OffenseZone;
    g.flow.PlayCall = Word::Balanced;
    g.flow.PlayResult = Word::Save;
    g.narration.PasserName = "V3";
    g.narration.PassReceiverName = "V1";
}

using PuckRoutine = void (engine::PuckNarration::*)(engine::GameContext&);

TEST(PassRoutines, AReceiverNamedAtTheEndOfTheLastLineIsNotNamedAgain) {
    const struct {
        const char* name;
        PuckRoutine routine;
        Lines added;  // empty: no line
        const char* holder;
    } cases[] = {
        {"plain", &engine::PuckNarration::DescribePass, {}, "V3"},  // names of three letters and more
        {"centering",
         &engine::PuckNarration::DescribeCenteringPass,
         {"in front of the net", "in the slot", "in the low slot"},
         "Vic"},
        {"point",
         &engine::PuckNarration::DescribePassToPoint,
         {"at the point", "at the left point", "at the right point"},
         "Vic"},
    };
    for (const auto& c : cases) {
        for (int seed = 1; seed <= 60; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            PassPlay(env);
            env.game->narration.PuckHolderName = "V3";
            env.game->narration.PassReceiverName = "Vic";
            narration_test::Line(env, "V3 has the puck");
            narration_test::Line(env, "V3 passes to Vic ");
            engine::GameContext ctx = env.ctx();
            (ctx.puckNarration.*c.routine)(ctx);
            if (c.added.empty()) {
                EXPECT_EQ(env.lines(), 2) << c.name;
                EXPECT_EQ(env.kind(2), 3) << c.name;  // the pass still sounds
            } else {
                ASSERT_EQ(env.lines(), 3) << c.name;
                EXPECT_TRUE(c.added.count(env.line(3))) << c.name << ": " << env.line(3);
            }
            EXPECT_EQ(env.game->narration.PuckHolderName, c.holder) << c.name;
        }
    }
}

TEST(PassRoutines, APlainPassComparesOnlyNamesOfThreeLettersOrMore) {
    // A two-letter receiver ending the last line is still named again by a plain pass.
    for (int seed = 1; seed <= 40; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        PassPlay(env);
        narration_test::Line(env, "V3 skates to V1");
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribePass(ctx);
        ASSERT_EQ(env.lines(), 2);
        EXPECT_EQ(env.game->narration.PuckHolderName, "V1");
    }
}

TEST(DescribeShotSetup, HeelsRemarkAndTheSecondPassToThePointAsShares) {
    // On a power play the defending team is "on its heels": every goal, a save 1 time in 4, a
    // block or miss 1 in 7, anything else 1 in 50, each then one time in 2.
    const struct {
        engine::Word result;
        int defenders;
        double share;
    } heels[] = {{Word::Goal, 4, 0.5},
                 {Word::Save, 4, 0.125},
                 {Word::Miss, 4, 1.0 / 14},
                 {Word::Offsides, 4, 0.01},
                 {Word::Goal, 5, 0}};
    constexpr int kSeeds = 2000;
    for (const auto& c : heels) {
        int told = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            PickerSpy spy;
            env.services.participants = &spy;
            SetupPlay(env, 4);
            env.game->flow.PlayResult = c.result;
            env.game->ice.SkatersOnIce[2] = c.defenders;
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribeShotSetup(ctx);
            for (int n = 1; n <= env.lines(); ++n) told += env.line(n) == "Hometown is on its heels" ? 1 : 0;
        }
        EXPECT_NEAR(static_cast<double>(told) / kSeeds, c.share, 0.025)
            << engine::Text(c.result);  // 2.5 points
    }
    // The second passer's pass to a first passer at the point is told as a pass to the point 5
    // times in 10 (RollDie(10) below 6).
    int toThePoint = 0;
    int passes = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        PickerSpy spy;
        env.services.participants = &spy;
        SetupPlay(env, 4);
        engine::Game& g = *env.game;
        g.marks.PasserSlots = {3, 4};
        g.marks.SecondPasserName = "V4";
        g.participants.PasserPositions = {3, 4};
        g.ice.SpotCodes[3] = 5;
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribeShotSetup(ctx);
        for (int n = 1; n <= env.lines(); ++n) {
            const std::string& l = env.line(n);
            if (l.find("V3") == std::string::npos || l.find("V1") != std::string::npos) continue;
            ++passes;  // the pass to V3
            toThePoint += l.find("point") != std::string::npos || l.find("blue line") != std::string::npos;
        }
    }
    ASSERT_GT(passes, 500);
    // Of the point wordings 12 in 17 say where, unless one of the three 1-in-4 rewrites replaces
    // the line; the plain pass never does.
    EXPECT_NEAR(static_cast<double>(toThePoint) / passes, 0.5 * 12 / 17 * 27 / 64, 0.03);
}

TEST(DescribeFeedPass, ACarrierAtThePointIsFedAPassToThePointFourTimesInTen) {
    constexpr int kSeeds = 2000;
    for (const int spot : {5, 4}) {
        int toThePoint = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            PassPlay(env);
            env.game->ice.ChosenSlot = 1;
            env.game->ice.SpotCodes[1] = spot;
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeFeedPass(ctx);
            const std::string& l = env.line(env.lines());
            toThePoint += l.find("point") != std::string::npos || l.find("blue line") != std::string::npos;
            EXPECT_EQ(env.side(env.lines()), 1);
        }
        // Of the point wordings 12 in 17 say where, unless a 1-in-4 rewrite replaces them.
        EXPECT_NEAR(static_cast<double>(toThePoint) / kSeeds, spot == 5 ? 0.4 * 12 / 17 * 27 / 64 : 0, 0.03);
    }
}

TEST(PassRoutines, NoPassToNobodyTheGoalieOrThePuckHolder) {
    const PuckRoutine routines[] = {&engine::PuckNarration::DescribePass,
                                    &engine::PuckNarration::DescribeCenteringPass,
                                    &engine::PuckNarration::DescribePassToPoint};
    const struct {
        const char* name;
        const char* receiver;
        const char* holder;
    } cases[] = {
        {"an empty position", "", ""}, {"his own goalie", "V6", ""}, {"the puck holder", "V1", "V1"}};
    for (const PuckRoutine routine : routines) {
        for (const auto& c : cases) {
            Env env;
            PassPlay(env);
            env.game->narration.PassReceiverName = c.receiver;
            env.game->narration.PuckHolderName = c.holder;
            narration_test::Line(env, "V3 has the puck");
            engine::GameContext ctx = env.ctx();
            (ctx.puckNarration.*routine)(ctx);
            EXPECT_EQ(env.lines(), 1) << c.name;
            EXPECT_EQ(env.kind(1), 0) << c.name;
        }
    }
}

TEST(PassRoutines, PassCallSeparatesAndShortHandedPointPassIsPlain) {
    const Lines possession = {"V1 has control", "V1 has the puck", "V1 in possession"};
    for (int seed = 1; seed <= 60; ++seed) {
        {
            Env env(static_cast<std::uint64_t>(seed));
            PassPlay(env);
            env.game->flow.PlayCall = Word::Pass;
            narration_test::Line(env, "V3 has the puck");
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribePass(ctx);
            ASSERT_EQ(env.lines(), 3);
            EXPECT_EQ(env.line(2), "..");
            EXPECT_TRUE(possession.count(env.line(3))) << env.line(3);
            EXPECT_EQ(env.side(3), 1);
            EXPECT_EQ(env.kind(3), 3);
        }
        {
            Env env(static_cast<std::uint64_t>(seed));
            PassPlay(env);
            env.game->ice.SkatersOnIce[1] = 4;
            narration_test::Line(env, "V3 has the puck");
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribePassToPoint(ctx);
            ASSERT_EQ(env.lines(), 2);
            EXPECT_EQ(env.line(2), "passes to V1");
        }
    }
}

// A combined test of the set-up rolls every die it names whatever its other terms give: two
// set-ups that differ only in such a term leave the dice at the same place. The carried-in test
// rolls its die of three without a zone entry told (the seeds where the other set-up ended on it
// are left out); the extra pass rolls its die of three for a side of three skaters too.
TEST(DescribeShotSetup, ItsCombinedTestsRollTheirDiceWhateverTheOtherTermsGive) {
    const struct {
        const char* what;
        void (*plain)(engine::Game&);
        void (*other)(engine::Game&);
    } cases[] = {
        {"no zone entry told for the shooter who carried it",
         [](engine::Game& g) {
             g.narration.ShotPasserSlot = 1;
             g.driver.ZoneAdvanceNote[0] = 1;
         },
         [](engine::Game& g) {
             g.narration.ShotPasserSlot = 1;
             g.driver.ZoneAdvanceNote[0] = 0;
         }},
        {"three skaters a side against a dump-in told",
         [](engine::Game& g) { g.narration.DumpInNarrated = true; },
         [](engine::Game& g) {
             g.ice.SkatersOnIce = {0, 3, 3};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int compared = 0;
        for (int seed = 1; seed <= 400; ++seed) {
            Env plain(static_cast<std::uint64_t>(seed)), other(static_cast<std::uint64_t>(seed));
            PickerSpy plainSpy, otherSpy;
            plain.services.participants = &plainSpy;
            other.services.participants = &otherSpy;
            for (Env* env : {&plain, &other}) {
                SetupPlay(*env, 4);
                env->game->ice.SkatersOnIce = {0, 5, 5};
            }
            c.plain(*plain.game);
            c.other(*other.game);
            engine::GameContext plainCtx = plain.ctx();
            plainCtx.shotNarration.DescribeShotSetup(plainCtx);
            if (plain.lines() == 0 && plain.game->narration.SetupPassFlags[0] == 1) continue;
            engine::GameContext otherCtx = other.ctx();
            otherCtx.shotNarration.DescribeShotSetup(otherCtx);
            EXPECT_TRUE(pelvane::test::SameDicePlace(plain.dice, other.dice)) << "seed " << seed;
            ++compared;
        }
        EXPECT_GT(compared, 200);
    }
}

}  // namespace
