#include <gtest/gtest.h>

#include <memory>

#include "engine/Game.h"

namespace {

using engine::Game;

TEST(GameBuffers, PlayByPlayLinesNeverRunPastTheEnd) {
    auto g = std::make_unique<Game>();
    for (int i = 1; i <= engine::kPbpLineCapacity; ++i) ASSERT_EQ(g->NewPbpLine(), i);
    EXPECT_EQ(g->BufferOverflows, 0);
    // Past the capacity the last line is written again and the overflow is counted.
    EXPECT_EQ(g->NewPbpLine(), engine::kPbpLineCapacity);
    EXPECT_EQ(g->NewPbpLine(), engine::kPbpLineCapacity);
    EXPECT_EQ(g->PbpLineCount, engine::kPbpLineCapacity);
    EXPECT_EQ(g->BufferOverflows, 2);

    for (int i = 1; i <= engine::kEventSummaryCapacity; ++i) ASSERT_EQ(g->NewEventSummaryLine(), i);
    EXPECT_EQ(g->NewEventSummaryLine(), engine::kEventSummaryCapacity);
    EXPECT_EQ(g->BufferOverflows, 3);

    g->PbpLines[5] = "a line long enough to live outside the string itself";
    g->EventSummaryLines[1] = "summary";
    g->ClearPlayLines();
    EXPECT_EQ(g->PbpLineCount, 0);
    EXPECT_EQ(g->EventSummaryCount, 0);
    EXPECT_TRUE(g->PbpLines[5].empty());
    EXPECT_TRUE(g->EventSummaryLines[1].empty());
}

TEST(GameBuffers, The351stLogEntryRewritesEntry350) {
    auto g = std::make_unique<Game>();
    for (int i = 1; i <= engine::kPlayLogCapacity; ++i) ASSERT_EQ(g->NextPlayLogIndex(), i);
    EXPECT_EQ(g->NextPlayLogIndex(), engine::kPlayLogCapacity);
    EXPECT_EQ(g->PlayLogIndex, engine::kPlayLogCapacity);
    EXPECT_EQ(g->PlayLogOverflows, 1);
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
