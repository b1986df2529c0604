/*
 * Runs the shot narration routines for missed shots, blocked shots and rebounds on a small seeded
 * game, then checks the lines, tags, summaries and narration state they leave behind. Every pass
 * builds a fresh Env, since the lines gather in its game; it sets the fields the case depends on
 * before the call, makes a context over that game and calls one routine. The seed fixes the dice,
 * so a loop over seeds turns a chance into a repeatable count, which is held to an expected share
 * within a tolerance. Lines and summaries are numbered from 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "NarrationFixture.h"
#include "core/settings/PhraseTable.h"

namespace {

using engine::MissKind;
using engine::ShotKind;
using engine::Word;
using narration_test::Env;

TEST(DescribeMissedShot, SummaryLinesByOutcome) {
    int posts = 0;
    for (int seed = 1; seed <= 1500; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        g.narration.Shot = ShotKind::Wrist;
        g.narration.EmptyNetShot = true;
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribeMissedShot(ctx);
        ASSERT_EQ(env.lines(), 1);
        const std::string line = env.line(1);
        // At an empty net: never high, never the crossbar; the post is still there.
        ASSERT_NE(line, "over the net");
        ASSERT_NE(line, "missed the net high");
        ASSERT_NE(line, "off the crossbar!");
        EXPECT_EQ(env.side(1), 1);
        if (line == "off the post!") {
            ++posts;
            // The summary names the kind of shot, while the spoken line checked below says just
            // "the shot".
            EXPECT_EQ(env.summary(1), "V1 wrist shot hit the post");
            EXPECT_EQ(env.kind(1), 21);
            EXPECT_TRUE(g.narration.ShotHitPost);
            EXPECT_EQ(g.pbp.PbpSpeechLines[1], "V1 hit the post on the shot");
            EXPECT_TRUE(g.pbp.PbpSpeechOfShot[1]);
        } else {
            EXPECT_EQ(env.summary(1), "V1 wrist shot missed the net");
        }
    }
    // 5 in 300 over 1500 seeds is about 25 posts, so a floor of 10 leaves room for chance and
    // still fails if the post drops out at an empty net.
    EXPECT_GT(posts, 10);  // five rolls in 300
}

TEST(DescribeMissedShot, BrokenStickOutOfPlayAndPenaltyShot) {
    {
        Env env;
        env.game->narration.StickBrokeThisPlay = true;
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribeMissedShot(ctx);
        EXPECT_EQ(env.summary(1), "V1 breaks his stick on a shot");
        EXPECT_EQ(env.lines(), 1);
        // A broken stick gets its play line and its summary but no spoken line.
        EXPECT_TRUE(env.game->pbp.PbpSpeechLines[1].empty());
    }
    {
        Env env;
        // The outcome is set before the call; the routine itself has to raise PuckOutOfPlay.
        env.game->narration.LoosePuckOutcome = Word::ReboundOutOfPlay;
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribeMissedShot(ctx);
        EXPECT_EQ(env.lines(), 1);
        EXPECT_EQ(env.kind(1), 2);
        EXPECT_EQ(env.side(1), 1);
        EXPECT_TRUE(env.game->narration.PuckOutOfPlay);
    }
    {
        Env env;
        engine::Game& g = *env.game;
        g.flow.PlaySituation = Word::PenaltyShot;
        g.clock.CurrentPeriod = 2;
        g.clock.PeriodSecondsLeft = 1200 - 65;
        // Two letters in place of the fixture's three show the padding: the text expected below
        // has two spaces between "VI" and "V1".
        env.league.Teams[1].Abbreviation = "VI";
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribeMissedShot(ctx);
        // rfind with position 0 matches only at the start, so this is a starts-with test; the
        // ending varies with the wording.
        EXPECT_EQ(env.summary(1).rfind("V1 penalty shot ", 0), 0u) << env.summary(1);
        ASSERT_EQ(g.specialTeams.PenaltySummaryCount, 1);
        const std::string& p = g.specialTeams.PenaltySummaryLines[1];
        EXPECT_EQ(p.rfind(" 2 ", 0), 0u) << p;
        EXPECT_NE(p.find(" VI  V1 misses penalty shot"), std::string::npos) << p;
        // Pins the width of the line: 3 characters for the period, 5 between it and the team, then
        // the fixed ending. What the 5 characters read is not compared.
        EXPECT_EQ(p.size(), std::string(" 2 ").size() + 5 + std::string(" VI  V1 misses penalty shot").size())
            << p;
    }
}

TEST(DescribeMissedShot, EditedWordingsTellTheVideoWhereThePuckWent) {
    core::PhraseTable phrases;
    // Fills variants 1 to 20 of both sets with one text each, so the variant drawn from a set
    // makes no difference to the line.
    for (int v = 1; v <= 20; ++v) {
        phrases.set(45, v, "off the left post and to the right");
        phrases.set(44, v, "off the left post");
    }
    for (int seed = 1; seed <= 40; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        // Built by hand because the fixture's ctx() takes no phrase table.
        engine::GameContext ctx{*env.game, env.league, *env.era, env.dice,  env.services,
                                env.view,  env.wait,   &phrases, &env.setup};
        ctx.shotNarration.DescribeMissedShot(ctx);
        const std::string line = env.line(1);
        if (line == "off the left post and to the right") {
            // The direction word that starts last wins: "left" starts at character 8 and "right"
            // at 29, so the miss goes right although the left post is named first.
            EXPECT_EQ(env.game->narration.ShotMissKind, MissKind::Right);
            EXPECT_EQ(env.game->pbp.PbpSpeechLines[1], "V1 missed RIGHT on the shot");
        } else if (line == "off the left post") {
            EXPECT_EQ(env.game->narration.ShotMissKind, MissKind::Left);  // "left" starts last
        }
    }
}

TEST(DescribeMissedShot, ABrokenStickTellsTheVideoAWeakShotByItsWords) {
    // Of the broken-stick lines only the two weak-sounding ones give the video a miss kind.
    int weak = 0;
    for (int seed = 1; seed <= 600; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        env.game->narration.StickBrokeThisPlay = true;
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribeMissedShot(ctx);
        const std::string line = env.line(1);
        const bool weakWords = line == "the weak shot won't get to the net" || line == "nothing on the shot";
        EXPECT_EQ(env.game->narration.ShotMissKind, weakWords ? MissKind::Weak : MissKind::None) << line;
        weak += weakWords ? 1 : 0;
    }
    // 600 seeds at 2 in 12 give 100 expected; the spread is about 9, so 30 either way is a little
    // over three deviations.
    EXPECT_NEAR(weak, 100, 30);  // 2 in 12
}

TEST(DescribeBlockedShot, LineInTheDefendersColoursAndTheSummary) {
    Env env;
    env.game->participants.BlockerName = "H4";
    // The kind of shot shows up only in the spoken line; the summary says plain "shot".
    env.game->narration.ShotKindText = "slap shot";
    engine::GameContext ctx = env.ctx();
    ctx.shotNarration.DescribeBlockedShot(ctx);
    EXPECT_EQ(env.summary(1), "V1 shot blocked by H4");
    EXPECT_EQ(env.lines(), 1);
    // Side 2 is the defending side in the fixture, so the line carries the blocker's side and not
    // the shooter's.
    EXPECT_EQ(env.side(1), 2);
    EXPECT_EQ(env.game->pbp.PbpSpeechLines[1], "H4 blocked the slap shot from V1");
    EXPECT_TRUE(env.game->pbp.PbpSpeechOfShot[1]) << "said with the narrator's shots only";
}

TEST(DescribeRebound, ANamedClearNeedsADefenderAtHand) {
    for (const int defender : {0, 4}) {
        int named = 0;
        for (int seed = 1; seed <= 200; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            env.game->narration.SaveOutcome = Word::ReboundNeutralZone;
            env.game->narration.ReboundDefenderSlot = defender;
            // The name is set for both values of defender, so with slot 0 it is there to be used
            // and a count of 0 shows that the slot decides.
            env.game->Sides.SidePlayers[2][4].ShortName = "Stopper ";
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribeRebound(ctx);
            ASSERT_GE(env.lines(), 1);
            ASSERT_LE(env.lines(), 3);
            const std::string last = env.line(env.lines());
            if (last.find("Stopper") != std::string::npos) ++named;
        }
        EXPECT_EQ(named, defender == 0 ? 0 : 200);
    }
}

TEST(DescribeRebound, InTheAttackingZoneTheDefenderClearsItOneTimeInFive) {
    // Out to the neutral zone the defender at hand always gets it out; a rebound staying in the
    // attacking zone only on a roll of 1 in 5.
    const struct {
        Word outcome;
        double share;
    } cases[] = {{Word::ReboundNeutralZone, 1}, {Word::ReboundOffenseZone, 0.2}, {Word::ReboundShot, 0}};
    constexpr int kSeeds = 1500;
    for (const auto& c : cases) {
        int named = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            env.game->narration.SaveOutcome = c.outcome;
            env.game->narration.ReboundDefenderSlot = 4;
            env.game->Sides.SidePlayers[2][4].ShortName = "Stopper";
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribeRebound(ctx);
            // Counts lines, not plays: a second line naming him in the same play would push the
            // neutral zone share above 1.
            for (int n = 1; n <= env.lines(); ++n) named += env.line(n).find("Stopper") != std::string::npos;
        }
        // For the 0.2 share that means 300 of 1500, with 255 to 345 accepted.
        EXPECT_NEAR(static_cast<double>(named) / kSeeds, c.share, 0.03) << engine::Text(c.outcome);
    }
}

TEST(DescribeRebound, AReboundShotGetsItsExclamationHalfTheTime) {
    // "!" ends the routine's last line 49 times in 100 before a rebound shot (which makes the shot a
    // rebound), 9 in 100 otherwise.
    const struct {
        Word outcome;
        double share;
    } cases[] = {{Word::ReboundShot, 0.49}, {Word::ReboundOffenseZone, 0.09}, {Word::DefenseZone, 0.09}};
    constexpr int kSeeds = 2000;
    for (const auto& c : cases) {
        int bangs = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            env.game->narration.SaveOutcome = c.outcome;
            engine::GameContext ctx = env.ctx();
            ctx.shotNarration.DescribeRebound(ctx);
            bangs += env.line(env.lines()).back() == '!' ? 1 : 0;
            // Comparing the two conditions checks both directions: a rebound shot must change the
            // shot's kind, and the other outcomes must not.
            EXPECT_EQ(env.game->narration.Shot == ShotKind::Rebound, c.outcome == Word::ReboundShot);
        }
        // With 2000 seeds, 0.49 allows about 920 to 1040 exclamations and 0.09 about 120 to 240,
        // so the two shares cannot be mistaken for each other.
        EXPECT_NEAR(static_cast<double>(bangs) / kSeeds, c.share, 0.03);  // 3 points
    }
}

}  // namespace
