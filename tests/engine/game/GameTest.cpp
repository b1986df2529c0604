#include <gtest/gtest.h>

#include <memory>

#include "engine/game/Game.h"

namespace {

using engine::Game;

TEST(GameBuffers, PlayByPlayLinesNeverRunPastTheEnd) {
    auto g = std::make_unique<Game>();
    for (int i = 1; i <= engine::kPbpLineCapacity; ++i) ASSERT_EQ(g->pbp.NewPbpLine(), i);
    EXPECT_EQ(g->pbp.BufferOverflows, 0);
    // Past the capacity the last line is written again and the overflow is counted.
    EXPECT_EQ(g->pbp.NewPbpLine(), engine::kPbpLineCapacity);
    EXPECT_EQ(g->pbp.NewPbpLine(), engine::kPbpLineCapacity);
    EXPECT_EQ(g->pbp.PbpLineCount, engine::kPbpLineCapacity);
    EXPECT_EQ(g->pbp.BufferOverflows, 2);

    for (int i = 1; i <= engine::kEventSummaryCapacity; ++i) ASSERT_EQ(g->pbp.NewEventSummaryLine(), i);
    EXPECT_EQ(g->pbp.NewEventSummaryLine(), engine::kEventSummaryCapacity);
    EXPECT_EQ(g->pbp.BufferOverflows, 3);

    g->pbp.PbpLines[5] = "a line long enough to live outside the string itself";
    g->pbp.EventSummaryLines[1] = "summary";
    g->pbp.ClearPlayLines();
    EXPECT_EQ(g->pbp.PbpLineCount, 0);
    EXPECT_EQ(g->pbp.EventSummaryCount, 0);
    EXPECT_TRUE(g->pbp.PbpLines[5].empty());
    EXPECT_TRUE(g->pbp.EventSummaryLines[1].empty());
}

TEST(GameBuffers, The351stLogEntryRewritesEntry350) {
    auto g = std::make_unique<Game>();
    for (int i = 1; i <= engine::kPlayLogCapacity; ++i) ASSERT_EQ(g->log.NextPlayLogIndex(), i);
    EXPECT_EQ(g->log.NextPlayLogIndex(), engine::kPlayLogCapacity);
    EXPECT_EQ(g->log.PlayLogIndex, engine::kPlayLogCapacity);
    EXPECT_EQ(g->log.PlayLogOverflows, 1);
}

TEST(GameBuffers, FixedTextPadsAndCuts) {
    engine::PlayLogEntry e;
    EXPECT_EQ(e.Clock, "     ");
    e.Kind = "Shot";
    EXPECT_EQ(e.Kind, "Shot      ");
    e.Team = "ABCDE";
    EXPECT_EQ(e.Team, "ABC");
    e.Text = "";
    EXPECT_EQ(e.Text.view().size(), 60u);
}

}  // namespace
