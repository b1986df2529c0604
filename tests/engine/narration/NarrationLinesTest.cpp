#include <gtest/gtest.h>

#include "NarrationFixture.h"
#include "engine/narration/NarrationLines.h"
#include "engine/narration/PuckMoving.h"
#include "tests/support/MarkupNames.h"

namespace {

using namespace engine::narration;
using narration_test::Env;
namespace markup = pelvane::test::markup;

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

// The play driver empties every line the play wrote, the ones withdrawn afterwards as well:
// a withdrawn line keeps its words and sound, and the next play's line at that number must not
// play them again.
TEST(NarrationLines, EmptyingThePlayClearsWithdrawnLinesToo) {
    Env env;
    engine::GameContext ctx = env.ctx();
    for (int i = 1; i <= 6; ++i) Line(ctx, OpenLine(ctx, 2, 8)) = "told";
    SummaryLine(ctx, OpenSummaryLine(ctx)) = "said";
    SummaryLine(ctx, OpenSummaryLine(ctx)) = "said";
    for (int i = 0; i < 4; ++i) WithdrawLine(ctx);
    env.game->pbp.EventSummaryCount = 0;
    env.game->pbp.ClearPlayLines();
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(env.line(n), "") << n;
        EXPECT_EQ(env.kind(n), 0) << n;
    }
    EXPECT_EQ(env.summary(2), "");
}

// A line opened with a side or a kind takes it; a 0 leaves the tag the number held, so a line
// written over a withdrawn one keeps the withdrawn line's tags.
TEST(NarrationLines, AnOpenedLineTakesTheTagsGivenAndZeroKeepsTheOldOnes) {
    Env env;
    engine::GameContext ctx = env.ctx();
    const struct {
        int side, kind, heldSide, heldKind;
    } cases[] = {{2, 5, 2, 5}, {0, 0, 2, 5}, {1, 0, 1, 5}, {0, 7, 1, 7}, {2, 9, 2, 9}};
    for (const auto& c : cases) {
        const int n = OpenLine(ctx, c.side, c.kind);
        EXPECT_EQ(n, 1);
        EXPECT_EQ(env.side(n), c.heldSide) << c.side << " " << c.kind;
        EXPECT_EQ(env.kind(n), c.heldKind) << c.side << " " << c.kind;
        WithdrawLine(ctx);
    }
}

// A line names a roster slot 1..50 by its display name, exactly as kept (record text, markup
// and all); slot 0, the extra slot past the roster and stray sides name nobody, whatever their
// entries hold.
TEST(NarrationLines, ASlotIsNamedOnlyWhenItIsARosterSlotOfASide) {
    Env env;
    engine::Game& g = *env.game;
    const std::string markedName = markup::kFirst2 + " " + markup::kLast2;
    g.Sides.SlotNames[1][3] = markup::kCity;
    g.Sides.SlotNames[2][core::kSideSlots] = markedName;
    g.Sides.SlotNames[1][0] = "nobody";
    g.Sides.SlotNames[1][core::kSideSlots + 1] = "past the roster";
    g.Sides.SlotNames[0][3] = "no side";
    const struct {
        int side, slot;
        std::string_view name;
    } cases[] = {{1, 3, markup::kCity},
                 {2, core::kSideSlots, markedName},
                 {2, 1, "H1"},
                 {1, 0, ""},
                 {1, core::kSideSlots + 1, ""},
                 {1, -1, ""},
                 {0, 3, ""},
                 {3, 3, ""}};
    for (const auto& c : cases) EXPECT_EQ(SlotName(g, c.side, c.slot), c.name) << c.side << " " << c.slot;
}

}  // namespace
