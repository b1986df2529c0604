#include <gtest/gtest.h>

#include <string>

#include "NarrationFixture.h"

namespace {

using engine::TurnoverKind;
using engine::Word;
using narration_test::Env;

TEST(DescribeTurnover, SummaryOnlyForDumpInsAndFailedPenetrations) {
    const struct {
        bool dumpIn;
        Word call;
        const char* summary;
    } cases[] = {{true, Word::Pass, "Visitors dumps the puck in, recovered by Hometown"},
                 {false, Word::Penetrate, "V1 failed to penetrate against H4"}};
    for (const auto& c : cases) {
        Env env;
        env.game->narration.DumpInTurnover = c.dumpIn;
        env.game->narration.Turnover = TurnoverKind::Takeaway;
        env.game->flow.PlayCall = c.call;
        env.game->participants.CoverName = "H4";
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeTurnover(ctx);
        EXPECT_EQ(env.summary(1), c.summary);
        EXPECT_EQ(env.lines(), 0);
    }
}

TEST(DescribeTurnover, KindsGiveTheirSummaryLetterAndColours) {
    const struct {
        TurnoverKind kind;
        Word result;
        const char* summaryStart;
        char letter;
    } cases[] = {
        {TurnoverKind::Takeaway, Word::ToNeutral, "takeaway by H3 in the neutral zone", 'T'},
        {TurnoverKind::Giveaway, Word::ToDefense, "giveaway by V1 in the Visitors zone", 'G'},
        {TurnoverKind::HitTakeaway, Word::ToRush, "turnover, hit by H5, odd man rush", 0},
        {TurnoverKind::Lost, Word::To, "turnover in the Hometown zone", 0},
    };
    for (const auto& c : cases) {
        for (int seed = 1; seed <= 60; ++seed) {
            Env env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.narration.Turnover = c.kind;
            g.flow.PlayResult = c.result;
            g.flow.PlayCall = Word::Pass;
            g.participants.TakeawayName = "H3";
            g.participants.TakeawaySlot = 3;
            g.participants.HitterName = "H5";
            narration_test::Line(env, "V2 passes");  // the play so far
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeTurnover(ctx);
            EXPECT_EQ(env.summary(1), c.summaryStart);
            const int n = env.lines();
            ASSERT_GE(n, 1);  // an interception rewrites the pass line before it
            EXPECT_EQ(env.side(n), 2);
            EXPECT_EQ(g.pbp.PbpLineSides[static_cast<std::size_t>(n + 1)], 2);  // preset for the next line
            EXPECT_EQ(g.pbp.PbpLineEvents[static_cast<std::size_t>(n)], c.letter) << env.line(n);
            if (c.kind == TurnoverKind::Lost && n <= 2) {
                EXPECT_EQ(env.line(n), "V1 lost the puck");  // early in the play he is named
            }
            if (c.kind == TurnoverKind::Takeaway) {
                EXPECT_EQ(g.narration.PuckHolderName, "H3");
            }
        }
    }
}

TEST(BreakDefenderStick, OnlyAnOnIcePlayerWithAStickAndNeverShortOrOnARush) {
    for (int seed = 1; seed <= 100; ++seed) {
        Env env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        g.ice.OnIceSlots[2][2] = 0;  // an empty position
        g.ice.OnIceSlots[2][4] = 0;
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.BreakDefenderStick(ctx);
        const int slot = g.narration.BrokenStickSlot;
        if (slot == 99) {
            EXPECT_FALSE(g.narration.StickBreakOnPlay);
        } else {
            EXPECT_TRUE(slot == 1 || slot == 3 || slot == 5) << slot;
            EXPECT_EQ(g.marks.NoStick[2][slot], 1);
            EXPECT_EQ(g.narration.BrokenStickName, "H" + std::to_string(slot));
        }
    }
    const struct {
        int skaters;
        Word situation;
        int noStickAlready;
    } blocked[] = {{3, Word::OffenseZone, 0}, {5, Word::Rush, 0}, {5, Word::OffenseZone, 2}};
    for (const auto& c : blocked) {
        Env env;
        env.game->ice.SkatersOnIce[2] = c.skaters;
        env.game->flow.PlaySituation = c.situation;
        if (c.noStickAlready) env.game->marks.NoStick[2][c.noStickAlready] = 1;
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.BreakDefenderStick(ctx);
        EXPECT_FALSE(env.game->narration.StickBreakOnPlay);
        EXPECT_EQ(env.game->narration.BrokenSticks, 0);
    }
}

}  // namespace
