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

// The clear empties only the lines a play used, so every line a play can touch must be among
// them: lines opened and then taken back, lines counted directly, and the cue set on the line
// after the last one before it opens.
TEST(GameBuffers, ClearingAPlayEmptiesEveryLineItTouched) {
    auto g = std::make_unique<Game>();
    auto& pbp = g->pbp;
    for (int i = 1; i <= 6; ++i) pbp.PbpLines[static_cast<std::size_t>(pbp.NewPbpLine())] = "line";
    pbp.PbpLineCount = 3;  // lines taken back stay written
    pbp.PbpLineKinds[7] = 31;
    pbp.EventSummaryLines[static_cast<std::size_t>(pbp.NewEventSummaryLine())] = "entry";
    pbp.ClearPlayLines();
    for (std::size_t i = 0; i <= 7; ++i) {
        EXPECT_TRUE(pbp.PbpLines[i].empty()) << i;
        EXPECT_EQ(pbp.PbpLineKinds[i], 0) << i;
    }
    EXPECT_TRUE(pbp.EventSummaryLines[1].empty());

    // A count set directly (a restored play) is cleared as far as it reaches.
    pbp.PbpLineCount = 40;
    pbp.PbpLines[40] = "restored";
    pbp.PbpLineTickers[41] = 99;
    pbp.ClearPlayLines();
    EXPECT_TRUE(pbp.PbpLines[40].empty());
    EXPECT_EQ(pbp.PbpLineTickers[41], 0);

    // A full buffer is cleared to its last line.
    for (int i = 0; i <= engine::kPbpLineCapacity; ++i)
        pbp.PbpLines[static_cast<std::size_t>(pbp.NewPbpLine())] = "x";
    pbp.ClearPlayLines();
    EXPECT_TRUE(pbp.PbpLines[engine::kPbpLineCapacity].empty());
}

TEST(GameBuffers, LogKindsKeepTheirStoredTexts) {
    using engine::PlayLogKind;
    struct Case {
        PlayLogKind kind;
        const char* text;
    };
    const Case cases[] = {{PlayLogKind::Shot, "Shot      "},          {PlayLogKind::Goal, "Goal      "},
                          {PlayLogKind::DeflectedGoal, "GOAL      "}, {PlayLogKind::Penalty, "Penalty   "},
                          {PlayLogKind::Faceoff, "Faceoff   "},       {PlayLogKind::Takeaway, "Takeaway  "},
                          {PlayLogKind::Giveaway, "Giveaway  "},      {PlayLogKind::Hit, "Hit       "},
                          {PlayLogKind::Frozen, "Frozen    "},        {PlayLogKind::None, "          "}};
    for (const Case& c : cases) {
        engine::PlayLogEntry e;
        e.SetKind(c.kind);
        EXPECT_EQ(e.Kind, c.text);
        // A stored log read back gets its kind from the text.
        EXPECT_EQ(engine::PlayLogKindOf(e.Kind.view()), c.kind) << c.text;
    }
    // Stored texts in another case still name their kind; unknown texts name none.
    EXPECT_TRUE(engine::IsGoalKind(engine::PlayLogKindOf("goal")));
    EXPECT_EQ(engine::PlayLogKindOf("SHOT  "), PlayLogKind::Shot);
    EXPECT_EQ(engine::PlayLogKindOf("Goalie"), PlayLogKind::None);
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
