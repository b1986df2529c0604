#include <gtest/gtest.h>

#include "NarrationFixture.h"
#include "engine/narration/NarrationLines.h"

namespace {

using namespace engine::narration;
using narration_test::Env;

TEST(NarrationLines, AnAppendPastTheCapacityIsRefusedAndCounted) {
    Env env;
    engine::GameContext ctx = env.ctx();
    for (int i = 1; i <= engine::kPbpLineCapacity; ++i) Line(ctx, OpenLine(ctx, 1, 3)) = "line";
    EXPECT_EQ(env.game->narration.RefusedLines, 0);
    const int refused = OpenLine(ctx, 2, 99);
    EXPECT_EQ(refused, 0);
    Line(ctx, refused) = "too many";
    EXPECT_EQ(env.lines(), engine::kPbpLineCapacity);
    EXPECT_EQ(env.line(engine::kPbpLineCapacity), "line");  // the last line is not rewritten
    EXPECT_EQ(env.kind(engine::kPbpLineCapacity), 3);
    EXPECT_EQ(env.game->narration.RefusedLines, 1);

    for (int i = 1; i <= engine::kEventSummaryCapacity; ++i) SummaryLine(ctx, OpenSummaryLine(ctx)) = "s";
    EXPECT_EQ(OpenSummaryLine(ctx), 0);
    EXPECT_EQ(env.game->narration.RefusedLines, 2);
    EXPECT_EQ(env.game->pbp.EventSummaryCount, engine::kEventSummaryCapacity);
}

TEST(NarrationLines, NetworkAndFilmCarryTheFirstLinesOnly) {
    Env env;
    const struct {
        int lines, network, film;
    } cases[] = {{0, 0, 0}, {20, 20, 20}, {35, 35, 35}, {36, 36, 35}, {50, 50, 35}, {100, 50, 35}};
    for (const auto& c : cases) {
        env.game->pbp.PbpLineCount = c.lines;
        EXPECT_EQ(NetworkLineCount(env.game->pbp), c.network) << c.lines;
        EXPECT_EQ(FilmLineCount(env.game->pbp), c.film) << c.lines;
    }
}

TEST(NarrationLines, SeparatorWithdrawalAndTheLastLine) {
    Env env;
    engine::GameContext ctx = env.ctx();
    env.game->narration.PreviousPlayLastLine = "shown before";
    EXPECT_EQ(LastLine(ctx), "shown before");  // while the play has no line
    Line(ctx, OpenLine(ctx)) = "  first  ";
    EXPECT_EQ(LastLine(ctx), "first");
    AddSeparator(ctx);
    EXPECT_EQ(env.line(2), "..");
    WithdrawLine(ctx);
    EXPECT_EQ(env.lines(), 1);
    EXPECT_EQ(Phrase(ctx, 164), "GOAL!");  // no table loaded: the built-in wording
}

}  // namespace
