// The narration of the puck moving out of the defensive zone and up the ice: every line a routine writes
// under seeded dice is one of its wordings, the lines that the dice cannot vary are exact, and a draw of a
// player with nobody eligible leaves its line out instead of looping.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "PuckMovingFixture.h"
#include "engine/narration/FlowNarration.h"
#include "engine/narration/PuckMoving.h"
#include "engine/narration/PuckNarration.h"
#include "support/MarkupNames.h"
#include "tests/support/DicePlace.h"

namespace {

using engine::Word;
using namespace narration_test;

TEST(DescribeBreakout, EveryLineIsABreakoutWordingAndTheCarrierIsOnTheIce) {
    const Wordings wordings = Join({{"V has it in the defensive end",
                                     "V sets up the breakout",
                                     "V deep in the defensive zone",
                                     "V in the defensive zone",
                                     "V setting up the breakout",
                                     "V behind the Visitors net",
                                     "V in his own zone",
                                     "..",
                                     "<battle>",
                                     "they'll bring it back up ice",
                                     "V wants to clear it",
                                     "V looking to clear",
                                     "V looks to make a play",
                                     "Visitors will need to tag up",
                                     "delayed offsides",
                                     "Visitors has a player over the line",
                                     "retreats with it",
                                     "Visitors will regroup",
                                     "circles back",
                                     "forced to turn back",
                                     "tags up",
                                     "nowhere to go through center ice",
                                     "in trouble",
                                     "nowhere to go",
                                     "V in trouble"},
                                    kPossession,
                                    kPassAhead,
                                    kPassBack,
                                    kCarry,
                                    kCheck});
    int opened = 0;
    int passed = 0;
    for (int seed = 1; seed <= 400; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        g.flow.PlayCall = seed % 2 == 0 ? Word::Aggressive : Word::Clear;
        g.ice.ActingSlot = 0;
        env.takeSticks(1, {4});  // the drawn carrier is never the defenceman without a stick
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeBreakout(ctx);
        for (const std::string& s : env.all()) EXPECT_TRUE(OneOf(s, wordings)) << "seed " << seed;
        ASSERT_GE(g.narration.NewCarrierSlot, 1);
        ASSERT_LE(g.narration.NewCarrierSlot, 5);
        EXPECT_NE(g.narration.NewCarrierSlot, 4);
        if (env.lines() >= 2 && env.line(2) == "..") ++opened;
        passed += env.lines() > 0 && env.line(env.lines()) != ".." ? 1 : 0;
    }
    EXPECT_GT(opened, 20);  // one time in three, in the defensive zone at even strength
    EXPECT_GT(passed, 40);
}

// The dice of the breakout's combined tests are rolled whatever their other terms give: a
// breakout at even strength is told on the dice of one on the power play, and one after a save on
// those of one after a turnover, line for line, wherever the term could change a line and does
// not (no opening line at even strength, no regrouping line on the power play, no check after the
// turnover), and leaves them at the same place.
TEST(DescribeBreakout, EveryDieOfACombinedTestIsRolledWhateverItsOtherTermsGive) {
    using Set = void (*)(PuckEnv&);
    const struct {
        const char* what;
        Set first, second;
    } cases[] = {
        {"even strength and a power play", [](PuckEnv&) {},
         [](PuckEnv& env) {
             env.game->ice.SkatersOnIce = {0, 5, 4};
         }},
        {"a save and a turnover", [](PuckEnv&) {},
         [](PuckEnv& env) { env.game->flow.PlayResult = Word::To; }},
    };
    const std::set<std::string> changed = {"..", "they'll bring it back up ice"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int compared = 0;
        for (int seed = 1; seed <= 400; ++seed) {
            PuckEnv a(static_cast<std::uint64_t>(seed)), b(static_cast<std::uint64_t>(seed));
            c.first(a);
            c.second(b);
            for (PuckEnv* env : {&a, &b}) {
                engine::GameContext ctx = env->ctx();
                ctx.puckNarration.DescribeBreakout(ctx);
            }
            bool shown = false;
            for (const std::string& s : a.all()) shown = shown || changed.count(s) > 0;
            for (const std::string& s : b.all()) shown = shown || changed.count(s) > 0;
            if (shown || !b.game->narration.CheckedCarrierName.empty()) continue;
            ++compared;
            ASSERT_EQ(a.all(), b.all()) << "seed " << seed;
            ASSERT_TRUE(pelvane::test::SameDicePlace(a.dice, b.dice)) << "seed " << seed;
        }
        EXPECT_GT(compared, 100) << c.what;
    }
}

// A breakout that tells nothing still rolls every die of its tests: the late-period die, the
// opening's, the regroup's coin and line die, the intent's two, the two pass rolls, the tag-up's,
// the three of the forced-back rolls, the trouble die, the check's three and the loose puck's
// two: 18 draws, whatever the first die of each combined test showed.
TEST(DescribeBreakout, AQuietBreakoutRollsEveryDieOfItsTests) {
    int quiet = 0;
    for (int seed = 1; seed <= 400; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        g.flow.PlayResult = Word::Save;
        g.flow.PlayCall = Word::Balanced;
        g.resolution.StartSituation = Word::NeutralZone;
        g.ice.SkatersOnIce = {0, 4, 5};
        g.narration.NewCarrierSlot = g.ice.OnIceSlots[1][4];
        const core::Dice before = env.dice;
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeBreakout(ctx);
        if (!env.all().empty() || !g.narration.CheckedCarrierName.empty() || env.battle.winner != 0) continue;
        ++quiet;
        EXPECT_EQ(pelvane::test::DrawsBetween(before, env.dice, 100), 18) << "seed " << seed;
    }
    EXPECT_GT(quiet, 300);
}

TEST(DescribeBreakout, ALoosePuckInTheBreakoutIsWonByTheCarriersSide) {
    int battles = 0;
    for (int seed = 1; seed <= 3000; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        env.game->driver.PuckBattleSide = 2;  // as the play began: the defending side
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeBreakout(ctx);
        if (env.battle.winner == 0) continue;
        ++battles;
        EXPECT_EQ(env.battle.winner, 1) << "seed " << seed;
    }
    EXPECT_GT(battles, 20);  // 4 in 100, early in the play
}

TEST(DescribeBreakout, APassOrACarryInTheBreakoutComesWithItsShare) {
    // Two rolls below 35 of 100 give the pass count; any pass moves the puck up the ice:
    // 1 - 0.66 x 0.66 = 56 plays in 100 from the defensive zone, none from the neutral zone or
    // on a clear (where the count is 1 only one time in ten).
    const struct {
        Word start, result;
        double share;
    } cases[] = {
        {Word::DefenseZone, Word::Save, 0.5644},
        {Word::NeutralZone, Word::Save, 0},
        {Word::DefenseZone, Word::Clear, 0.1},
    };
    constexpr int kSeeds = 1200;
    for (const auto& c : cases) {
        int passed = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            env.game->resolution.StartSituation = c.start;
            env.game->flow.PlayResult = c.result;
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeBreakout(ctx);
            passed += env.game->narration.BreakoutPassMade ? 1 : 0;
        }
        // Within 4 points over 1,200 breakouts (a rare tag-up also marks a pass).
        EXPECT_NEAR(static_cast<double>(passed) / kSeeds, c.share, 0.04) << engine::Text(c.start);
    }
}

TEST(DescribeBreakout, ATagUpEndsTheBreakoutAndTagsUpUnlessTheDefenceTookThePuck) {
    // A player over the line one breakout in 200: the breakout ends with the tag-up, whose last
    // line is "tags up" except after a "TO-DEFENSE" result.
    const std::set<std::string> overTheLine = {"Visitors will need to tag up", "delayed offsides",
                                               "Visitors has a player over the line"};
    int tagUps = 0;
    for (int seed = 1; seed <= 6000; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        const bool defenceTookIt = seed % 2 == 0;
        env.game->flow.PlayResult = defenceTookIt ? Word::ToDefense : Word::Save;
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeBreakout(ctx);
        int at = 0;
        for (int n = 1; n <= env.lines(); ++n)
            if (overTheLine.count(env.line(n))) at = n;
        if (at == 0) continue;
        ++tagUps;
        const int last = env.lines();
        EXPECT_EQ(env.line(last) == "tags up", !defenceTookIt) << env.line(last);
        EXPECT_LE(last - at, defenceTookIt ? 1 : 2);  // perhaps a retreat line, then the tag-up
    }
    EXPECT_GT(tagUps, 10);
}

TEST(DescribeBreakout, NothingInTheLastSecondsOfAPeriod) {
    for (int seed = 1; seed <= 50; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        env.game->clock.PeriodSecondsLeft = 5;
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeBreakout(ctx);
        ctx.puckNarration.DescribePassAhead(ctx);
        ctx.puckNarration.DescribePassBack(ctx);
        EXPECT_EQ(env.lines(), 0);
    }
}

// Writes the possession line in place of the real routine, so the pass-ahead's hand-over shows.
struct PossessionLine : engine::FlowNarration {
    void DescribePossession(engine::GameContext& ctx) override {
        auto& pbp = ctx.game.pbp;
        pbp.PbpLines[static_cast<std::size_t>(++pbp.PbpLineCount)] =
            ctx.game.ice.ActingPlayerName + " has control";
    }
};

TEST(DescribePassAhead, OnlyTeammateWithAStickReceivesItAndAfterASeparatorItBecomesPossession) {
    for (int seed = 1; seed <= 60; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        PossessionLine possession;
        env.services.flowNarration = &possession;
        env.takeSticks(1, {1, 3, 4, 5});  // V2 is the one who can take a pass
        narration_test::Line(env, "V4 sets up the breakout");
        narration_test::Line(env, "..");
        narration_test::Line(env, "V4 has control");
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribePassAhead(ctx);
        const int last = env.lines();
        ASSERT_GE(last, 4);
        EXPECT_TRUE(OneOf(env.line(4), kPassAhead)) << env.line(4);
        if (env.line(4) == "sent ahead to open ice") {
            EXPECT_EQ(env.line(5), "picked up by V2");
        }
        EXPECT_NE(env.line(last).find("V2"), std::string::npos) << env.line(last);
        EXPECT_EQ(env.side(last), 1);
        EXPECT_EQ(env.game->narration.PuckHolderName, "V2");
        EXPECT_EQ(env.game->narration.PuckMarkerPosition, 2);
        EXPECT_EQ(env.game->ice.ActingSlot, 2);
    }
    for (int seed = 1; seed <= 40; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        PossessionLine possession;
        env.services.flowNarration = &possession;
        env.takeSticks(1, {1, 3, 4, 5});
        narration_test::Line(env, "V4 sets up the breakout");
        narration_test::Line(env, "..");
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribePassAhead(ctx);
        if (env.lines() == 4) {  // a pass to open ice takes two lines: its second follows no ".."
            EXPECT_EQ(env.line(3), "sent ahead to open ice");
            EXPECT_EQ(env.line(4), "picked up by V2");
            continue;
        }
        ASSERT_EQ(env.lines(), 3);
        EXPECT_EQ(env.line(3), "V2 has control");  // the pass wording does not survive a ".."
        EXPECT_EQ(env.game->narration.PossessionNamedSlot, 2);
        EXPECT_EQ(env.game->ice.ActingPlayerName, "V1");  // given back after the possession line
    }
}

TEST(DescribePassAhead, TheReceiversLastGameIsToldOncePerGame) {
    const struct {
        int goals, assists;
        bool exhibition;
        const char* remark;  // nullptr: never told
    } cases[] = {
        {1, 2, false, "he scored a goal and 2 assists last game"},
        {0, 2, false, "he tallied 2 assists last game"},
        {3, 0, false, "he scored 3 goals last game"},
        {2, 1, false, "he scored 2 goals with an assist last game"},
        {1, 1, false, nullptr},
        {1, 2, true, nullptr},
    };
    for (const auto& c : cases) {
        int told = 0;
        for (int seed = 1; seed <= 60; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.Sides.GameKind = c.exhibition ? "E" : "L";
            g.Sides.SidePlayers[1][2].LastGameGoals = static_cast<std::uint8_t>(c.goals);
            g.Sides.SidePlayers[1][2].LastGameAssists = static_cast<std::uint8_t>(c.assists);
            env.takeSticks(1, {1, 3, 4, 5});
            for (const char* s : {"V4 has control", "V4 looks up ice", "V4 moves"})
                narration_test::Line(env, s);
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribePassAhead(ctx);
            ctx.puckNarration.DescribePassAhead(ctx);  // a second pass to him in the same game
            int remarks = 0;
            for (const std::string& s : env.all())
                if (s.find("last game") != std::string::npos) {
                    ++remarks;
                    if (c.remark != nullptr) {
                        EXPECT_EQ(s, c.remark);
                    }
                }
            EXPECT_LE(remarks, 1);
            told += remarks;
        }
        if (c.remark == nullptr)
            EXPECT_EQ(told, 0) << c.goals << "+" << c.assists;
        else
            EXPECT_GT(told, 20) << c.remark;  // one time in three, at most once a game
    }
}

// The last game's die is rolled on every pass ahead, also to a receiver whose last game was told
// already: a pass to him leaves the dice where a pass to one not yet told does when neither
// is told.
TEST(DescribePassAhead, TheLastGamesDieIsRolledAlsoForAReceiverToldBefore) {
    for (int seed = 1; seed <= 200; ++seed) {
        PuckEnv fresh(static_cast<std::uint64_t>(seed)), told(static_cast<std::uint64_t>(seed));
        for (PuckEnv* env : {&fresh, &told}) {
            engine::Game& g = *env->game;
            for (int slot = 1; slot <= core::kSideSlots; ++slot) {
                g.Sides.SidePlayers[1][static_cast<std::size_t>(slot)].LastGameGoals = 1;
                g.Sides.SidePlayers[1][static_cast<std::size_t>(slot)].LastGameAssists = 1;
                if (env == &told) g.announce.LastGameNoted[1][static_cast<std::size_t>(slot)] = 1;
            }
            engine::GameContext ctx = env->ctx();
            ctx.puckNarration.DescribePassAhead(ctx);
        }
        ASSERT_EQ(fresh.all(), told.all()) << "seed " << seed;
        ASSERT_TRUE(pelvane::test::SameDicePlace(fresh.dice, told.dice)) << "seed " << seed;
    }
}

// A pass ahead or back after a clear over the glass, or off a clear's shot, tells nothing and
// still rolls the clock's die of its guard: one draw.
TEST(DescribePassAhead, AQuietPassAfterAClearStillRollsTheClocksDie) {
    using Routine = void (engine::PuckNarration::*)(engine::GameContext&);
    const struct {
        const char* what;
        Routine routine;
        bool overGlass;
        Word result;
    } cases[] = {
        {"ahead, over the glass", &engine::PuckNarration::DescribePassAhead, true, Word::Save},
        {"ahead, off a clear's save", &engine::PuckNarration::DescribePassAhead, false, Word::ClearSave},
        {"back, off a clear's goal", &engine::PuckNarration::DescribePassBack, false, Word::ClearGoal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int seed = 1; seed <= 20; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            env.game->narration.ClearedOverGlass = c.overGlass;
            env.game->flow.PlayResult = c.result;
            const core::Dice before = env.dice;
            engine::GameContext ctx = env.ctx();
            (ctx.puckNarration.*c.routine)(ctx);
            EXPECT_TRUE(env.all().empty()) << "seed " << seed;
            EXPECT_EQ(pelvane::test::DrawsBetween(before, env.dice, 10), 1) << "seed " << seed;
        }
    }
}

TEST(DescribeZoneAdvance, TheCallDecidesBetweenDumpInAndEntry) {
    const struct {
        Word call, result;
        int skaters;       // the attackers' skaters against five
        int pulledGoalie;  // the defenders have pulled their goalie
        int minDumps, maxDumps;
    } cases[] = {
        {Word::DumpChase, Word::ToRush, 4, 1, 190, 200},  // dumps on every roll but 100
        {Word::SkatePass, Word::To, 5, 0, 0, 0},          // never dumps
        {Word::Balanced, Word::Save, 4, 0, 0, 5},         // short-handed: 1 in 100
        {Word::Balanced, Word::ToRush, 5, 0, 0, 0},      {Word::Balanced, Word::Save, 5, 1, 0, 0},
        {Word::Safe, Word::To, 5, 0, 140, 200},  // 65 + 30 from the defensive zone
    };
    for (const auto& c : cases) {
        int dumps = 0;
        for (int seed = 1; seed <= 200; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.flow.PlayCall = c.call;
            g.flow.PlayResult = c.result;
            g.ice.SkatersOnIce[1] = c.skaters;
            g.ice.ExtraAttacker[2] = c.pulledGoalie;
            g.narration.ForcedBlueLineEntry = true;
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeZoneAdvance(ctx);
            const int afterFirst = env.lines();
            ctx.puckNarration.DescribeZoneAdvance(ctx);  // once a step
            EXPECT_EQ(env.lines(), afterFirst);
            EXPECT_GE(g.narration.ShotPasserSlot, 1);
            EXPECT_LE(g.narration.ShotPasserSlot, 3);  // a forward carries it
            EXPECT_EQ(g.marks.OffsideWaived, g.narration.DumpInNarrated);
            if (g.narration.DumpInNarrated)
                ++dumps;
            else
                EXPECT_EQ(g.driver.ZoneAdvanceNote[1], 1);  // the entry was told
        }
        EXPECT_GE(dumps, c.minDumps) << engine::Text(c.call);
        EXPECT_LE(dumps, c.maxDumps) << engine::Text(c.call);
    }
}

// Both dice of the check on the carrier are rolled whatever the result and the other die give:
// an advance after a save is told on the dice of one after a turnover to the neutral zone (the
// same chance of a dump-in), line for line, whenever neither checks the carrier nor remarks on
// the numbers.
TEST(DescribeZoneAdvance, TheChecksDiceAreRolledAfterEveryResult) {
    int compared = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        PuckEnv save(static_cast<std::uint64_t>(seed)), turnover(static_cast<std::uint64_t>(seed));
        turnover.game->flow.PlayResult = Word::ToNeutral;
        for (PuckEnv* env : {&save, &turnover}) {
            env->game->narration.ForcedBlueLineEntry = true;
            engine::GameContext ctx = env->ctx();
            ctx.puckNarration.DescribeZoneAdvance(ctx);
        }
        // The numbers remark's chance hangs on the result too (its dice are the same).
        static const std::regex kNumbers("^[23] on ");
        bool numbers = false;
        for (const PuckEnv* env : {&save, &turnover})
            for (const std::string& s : env->all()) numbers = numbers || std::regex_search(s, kNumbers);
        if (numbers || !save.game->narration.CheckedCarrierName.empty() ||
            !turnover.game->narration.CheckedCarrierName.empty())
            continue;
        ++compared;
        ASSERT_EQ(save.all(), turnover.all()) << "seed " << seed;
        ASSERT_TRUE(pelvane::test::SameDicePlace(save.dice, turnover.dice)) << "seed " << seed;
    }
    EXPECT_GT(compared, 240);  // a check one time in 100, or 3 in 100 after the turnover
}

TEST(DescribeZoneAdvance, TheDumpInChanceByCallStartAndResult) {
    // From 35: an aggressive call less 15 from the defensive zone or 30 elsewhere, a safe one more
    // 15 or 30, a "TO" result 30 more; the puck goes in when RollDie(100) is below the chance.
    const struct {
        Word call, start, result;
        double share;
    } cases[] = {
        {Word::Balanced, Word::DefenseZone, Word::Save, 0.34},
        {Word::Aggressive, Word::DefenseZone, Word::Save, 0.19},
        {Word::Aggressive, Word::NeutralZone, Word::Save, 0.04},
        {Word::Safe, Word::DefenseZone, Word::Save, 0.49},
        {Word::Safe, Word::NeutralZone, Word::Save, 0.64},
        {Word::Balanced, Word::DefenseZone, Word::To, 0.64},
    };
    constexpr int kSeeds = 1200;
    for (const auto& c : cases) {
        int dumps = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.flow.PlayCall = c.call;
            g.flow.PlayResult = c.result;
            g.resolution.StartSituation = c.start;
            g.narration.ForcedBlueLineEntry = true;
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeZoneAdvance(ctx);
            dumps += g.narration.DumpInNarrated ? 1 : 0;
        }
        // Within 3.5 points over 1,200 plays.
        EXPECT_NEAR(static_cast<double>(dumps) / kSeeds, c.share, 0.035)
            << engine::Text(c.call) << " " << engine::Text(c.start) << " " << engine::Text(c.result);
    }
}

TEST(DescribeZoneAdvance, EveryLineIsACarryDumpOrEntryWording) {
    const Wordings wordings = Join(
        {kPossession,
         kCarry,
         kCheck,
         kBoardBattle,
         {"V takes it over the blue line", "V gains the zone", "V over the line", "V takes it over",
          "V takes it over the line", "nowhere to go", "in trouble", "circles back", "he just gets it deep",
          "V dumps it to the far corner", "V dumps it to the near corner", "V will dump it in",
          "shot hard around the boards", "V fires it around the boards", "softly dumped to the corner",
          "played ahead into space", "V chips it into the zone", "forced to move it ahead",
          "passed it to open ice", "shot in by V", "V steers it in deep", "shot in behind the Hometown net",
          "slapped in by V", "steered into the Hometown zone", "V gets it deep",
          "flipped into the corner by V", "shot into the corner by V", "dump and chase",
          "they'll try to get it back", "racing to the puck", "they'll chase it down", "V gets the puck",
          "V recovers the puck", "V gets it on the end boards", "V recovers it behind the net",
          "V comes away with the puck", "V wins the battle for the loose puck", "V wins the race to the puck",
          "V picks it up", "V gets it behind the net", "V recovers it", "V hustles to get it back",
          "V scrambles to recover it", "tempers flaring on the ice", "tension on the ice",
          "the play is onside", "the play is offside", "no call from the linesman",
          "might have been offside, no call", "just avoids an offside call", "just barely onside",
          "V skates in the neutral zone", "V into the neutral zone", "V at center ice at center ice",
          "V in the neutral zone", "2 on 2", "3 on 2", "2 on 1", "3 on 3", "3 on 1", "2 on 2 rush",
          "3 on 2 rush", "2 on 1 rush", "3 on 3 rush", "3 on 1 rush", "2 on 2 over the line",
          "3 on 2 over the line", "2 on 1 over the line", "3 on 3 over the line", "3 on 1 over the line",
          "2 on 2!", "3 on 2!", "2 on 1!", "3 on 3!", "3 on 1!", "2 on 2 rush!", "3 on 2 rush!",
          "2 on 1 rush!", "3 on 3 rush!", "3 on 1 rush!", "2 on 2 over the line!", "3 on 2 over the line!",
          "2 on 1 over the line!", "3 on 3 over the line!", "3 on 1 over the line!",
          // after a skate to center the entry line names nobody
          "takes it over the blue line", "gains the zone", "over the line", "takes it over",
          "takes it over the line",
          // a dump-in the defenders recover, or their goalie plays
          "H gets the puck", "H recovers the puck", "H gets it on the end boards",
          "H recovers it behind the net", "H comes away with the puck",
          "H wins the battle for the loose puck", "H wins the race to the puck", "H picks it up",
          "H gets it behind the net", "H recovers it", "H will play it", "H leaves the net to play it",
          "leaves it behind the net for H", "sends it out to H"}});
    for (int seed = 1; seed <= 300; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        g.flow.PlayCall = seed % 3 == 0 ? Word::Safe : Word::Aggressive;
        g.flow.PlayResult = seed % 2 == 0 ? Word::To : Word::Goal;
        g.flow.CallSituation = seed % 4 == 0 ? Word::NeutralZone : Word::DefenseZone;
        g.narration.ForcedBlueLineEntry = true;
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeZoneAdvance(ctx);
        ASSERT_GE(env.lines(), 1) << "seed " << seed;
        for (const std::string& line : env.all()) EXPECT_TRUE(OneOf(line, wordings)) << "seed " << seed;
    }
}

TEST(DescribeDekePastDefender, OnlyThePlaysFirstLineNamesTheCarrier) {
    const std::set<std::string> wordings = {"able to deke past him",
                                            "gets around him",
                                            "drives around him",
                                            "protects the puck and gets past him",
                                            "stickhandles around the defender",
                                            "skates around him",
                                            "dekes past him"};
    for (const int before : {0, 1}) {
        for (int seed = 1; seed <= 60; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            if (before == 1) narration_test::Line(env, "H4 checks him");
            engine::GameContext ctx = env.ctx();
            engine::narration::DescribeDekePastDefender(ctx);
            ASSERT_EQ(env.lines(), before + 1);
            std::string line = env.line(env.lines());
            if (before == 0) {
                ASSERT_EQ(line.rfind("V1 ", 0), 0u) << line;
                line = line.substr(3);
            }
            EXPECT_EQ(wordings.count(line), 1u) << line;
        }
    }
}

}  // namespace

namespace team_carrier {

using engine::Word;
using namespace narration_test;
namespace markup = pelvane::test::markup;

// The visitors under a name with markup and letters beyond ASCII, one skater named the same way.
const std::string kSkater = markup::kFirst2 + " " + markup::kLast2;

void nameVisitors(PuckEnv& env) {
    env.league.Teams[1].City = markup::kCity + "   ";
    env.game->Sides.SlotNames[1][3] = kSkater;
    env.game->Sides.SidePlayers[1][3].ShortName = kSkater;
}

// After a blue-line entry by the team, its carrier gone off, the pick falls back to the name the
// entry left: the team's. A pass inside a line goes to "a teammate" then; the rest of the
// narration, and every die it rolls, is as it is for a team of another name. The other team's
// name, left by the other side's entry, is no carrier of this side's: the narration is as for
// any name off the ice.
TEST(DescribePassBack, APassInsideALineIsNeverToATeam) {
    const std::string teams[] = {markup::kCity, "Hometown"};
    int inside = 0;
    for (const std::string& team : teams) {
        for (bool ahead : {false, true}) {
            for (int seed = 1; seed <= 200; ++seed) {
                SCOPED_TRACE(team + (ahead ? " ahead" : " back") + " seed " + std::to_string(seed));
                const bool ownTeam = team == markup::kCity;
                auto run = [&](PuckEnv& env, const std::string& carrier) {
                    nameVisitors(env);
                    engine::Game& g = *env.game;
                    if (ownTeam && carrier == "Nobody Here") env.league.Teams[1].City = "Nobody Here";
                    g.narration.ShotPasserSlot = 9;  // the carrier has gone off
                    g.narration.ShotPasserName = carrier;
                    g.narration.BreakoutPassMade = true;
                    g.driver.ZoneAdvanceNote[0] = 1;
                    engine::GameContext ctx = env.ctx();
                    if (ahead)
                        ctx.puckNarration.DescribePassAhead(ctx);
                    else
                        ctx.puckNarration.DescribePassBack(ctx);
                };
                PuckEnv env(static_cast<std::uint64_t>(seed));
                run(env, team);
                PuckEnv twin(static_cast<std::uint64_t>(seed));
                run(twin, "Nobody Here");
                ASSERT_EQ(env.lines(), twin.lines());
                for (int n = 1; n <= env.lines(); ++n) {
                    const std::string& l = env.line(n);
                    const std::string& t = twin.line(n);
                    EXPECT_EQ(l.find("to " + team + " "), std::string::npos) << l;
                    // The twin's line with the team's name where his carrier's stands, or "a
                    // teammate" inside the line.
                    const bool within = t.find("to Nobody Here ") != std::string::npos;
                    inside += l.find(" a teammate ") != std::string::npos ? 1 : 0;
                    std::string want = t;
                    for (std::size_t at; (at = want.find("Nobody Here")) != std::string::npos;)
                        want.replace(at, 11, within ? "a teammate" : team);
                    EXPECT_EQ(l, want);
                }
                if (ownTeam) {
                    EXPECT_EQ(env.game->narration.PuckHolderName, team);
                } else {  // never handed to the other side without a turnover
                    EXPECT_NE(env.game->narration.PuckHolderName, team);
                }
                EXPECT_EQ(env.dice.RollDie(1000000), twin.dice.RollDie(1000000));
            }
        }
    }
    EXPECT_GT(inside, 20);
}

TEST(DescribePassBack, AfterTheTeamTookThePuckOverTheLineThePassIsToATeammate) {
    int passes = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        PuckEnv env(static_cast<std::uint64_t>(seed));
        nameVisitors(env);
        engine::Game& g = *env.game;
        g.narration.ShotPasserSlot = 9;  // the carrier has gone off
        g.narration.ShotPasserName = "Somebody Else";
        g.narration.CenterIceNarrated = true;
        g.narration.ForcedBlueLineEntry = true;
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeBlueLineEntry(ctx);
        ASSERT_GE(env.lines(), 1);
        EXPECT_EQ(env.line(1), markup::kCity + " over the line");
        const int entry = env.lines();
        g.driver.ZoneAdvanceNote[0] = 1;
        g.narration.BreakoutPassMade = true;
        ctx.puckNarration.DescribePassBack(ctx);
        for (int n = entry + 1; n <= env.lines(); ++n) {
            const std::string& l = env.line(n);
            if (l.find(" behind the ") == std::string::npos) continue;
            ++passes;
            EXPECT_TRUE(l.starts_with("to a teammate behind the " + markup::kCity) ||
                        l.starts_with("back to a teammate behind the " + markup::kCity))
                << l;
        }
    }
    EXPECT_GT(passes, 5);
}

}  // namespace team_carrier
