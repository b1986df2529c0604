// What the media service records for the game screen: the shot video's entries and the sound
// cues of a play's lines. Nothing is played.
#include <gtest/gtest.h>

#include "engine/game/GameContext.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::Game;
using engine::GameContext;

TEST(MediaService, ShotVideoMarksTheNextLineAndKeepsItsLastEntryWhenFull) {
    pelvane::test::GameFixture env(5);
    Game& g = *env.game;
    GameContext ctx = env.ctx();
    g.flow.PuckSide = 2;
    g.ice.ActingSlot = 7;
    g.ice.OnIceSlots[1][6] = 30;
    g.flow.PlayResult = engine::Word::Save;
    g.pbp.PbpLineCount = 3;
    ctx.media.LogShotForVideo(ctx);
    const engine::ShotVideoEntry& e = g.resolution.ShotVideoLog[1];
    EXPECT_EQ(g.resolution.ShotLogIndex, 1);
    EXPECT_EQ(e.Side, 2);
    EXPECT_EQ(e.ShooterSlot, 7);
    EXPECT_EQ(e.GoalieSlot, 30);
    EXPECT_EQ(e.Result, engine::Word::Save);
    EXPECT_EQ(e.PbpLine, 4);
    EXPECT_EQ(g.resolution.PbpLineShotVideo[4], 1);

    g.resolution.ShotLogIndex = engine::kShotVideoCapacity;
    g.pbp.PbpLineCount = engine::kResolutionLines;  // a full play: the last line carries it
    ctx.media.LogShotForVideo(ctx);
    EXPECT_EQ(g.resolution.ShotLogIndex, engine::kShotVideoCapacity);
    EXPECT_EQ(g.resolution.ShotVideoOverflows, 1);
    EXPECT_EQ(g.resolution.ShotVideoLog[engine::kShotVideoCapacity].PbpLine, engine::kResolutionLines);
}

TEST(MediaService, SoundCuesAreRecordedUpToTheirCapacity) {
    pelvane::test::GameFixture env(9);
    Game& g = *env.game;
    GameContext ctx = env.ctx();
    for (int i = 0; i < engine::kSoundCueCapacity + 3; ++i) ctx.media.PlayStoppageSound(ctx);
    EXPECT_EQ(g.resolution.SoundCueCount, engine::kSoundCueCapacity);
    EXPECT_EQ(g.resolution.SoundCueOverflows, 3);
    for (const engine::SoundCue& cue : g.resolution.SoundCues) {
        EXPECT_EQ(cue.TeamSide, 2);  // the home team's table
        EXPECT_GE(cue.Effect, 0);
        EXPECT_LE(cue.Effect, 4);
        EXPECT_GE(cue.Slot, 0);
        EXPECT_LE(cue.Slot, 9);
    }
}

}  // namespace
