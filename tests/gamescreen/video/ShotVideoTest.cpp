// The shot video on a bare game with zero pacing: the shot log's entries, the clock caption, the
// replay buffer and its playback, and the scene's placements.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "gamescreen/video/ShotVideoMedia.h"
#include "support/ShotVideoScene.h"
#include "tests/support/GameFixture.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace shot_video_test {

namespace {

using engine::Word;
using gamescreen::RinkModel;
using gamescreen::ShotLog;
using pelvane::test::shot_video::kHorizontalH;
using pelvane::test::shot_video::kHorizontalW;
using pelvane::test::shot_video::kVerticalH;
using pelvane::test::shot_video::kVerticalW;
using pelvane::test::shot_video::RecordingPacer;
using pelvane::test::shot_video::RecordingSounds;
using pelvane::test::shot_video::Scene;

TEST(ShotLog, EntriesByCallSpotRangeAndKind) {
    struct Case {
        const char* name;
        int spot, range;
        engine::ShotKind kind;
        bool emptyNet;
        Word situation;
        Word call;
        int logRange, screen;
    };
    const Case cases[] = {
        {"behind the net in close", 1, 1, engine::ShotKind::Plain, false, Word::OffenseZone, Word::Penetrate,
         1, 3},
        {"screen spot in close", 2, 1, engine::ShotKind::Plain, false, Word::OffenseZone, Word::Shoot, 1, 3},
        {"behind the net from the middle", 1, 2, engine::ShotKind::Plain, false, Word::OffenseZone,
         Word::Shoot, 2, 3},
        {"empty net", 4, 2, engine::ShotKind::Plain, true, Word::OffenseZone, Word::Shoot, 99, 0},
        {"empty-net kind", 4, 3, engine::ShotKind::EmptyNet, false, Word::OffenseZone, Word::Shoot, 99, 0},
        {"deflection", 3, 1, engine::ShotKind::Deflection, false, Word::OffenseZone, Word::Shoot, 1, 0},
        {"penalty shot", 3, 1, engine::ShotKind::Plain, false, Word::PenaltyShot, Word::PenaltyShot, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShotLog log;
        core::Dice dice(3);
        gamescreen::ShotFacts f;
        f.pbpLineCount = 4;
        f.actingSlot = 9;
        f.offenseSide = 2;
        f.playCall = Word::Shoot;
        f.playResult = Word::Save;
        f.playSituation = c.situation;
        f.spotCode = c.spot;
        f.shotRange = c.range;
        f.kind = c.kind;
        f.emptyNet = c.emptyNet;
        f.screenSlot = 3;
        f.screenerSlot = 13;
        f.engineBlocker = 0;
        f.defenseSkatersOnIce = 4;
        ASSERT_TRUE(gamescreen::LogShotForVideo(log, f, dice));
        EXPECT_EQ(log.ShotLogLine, 5);
        EXPECT_TRUE(log.Has(5));
        EXPECT_EQ(engine::Text(log.Calls[5]), engine::Text(c.call));
        EXPECT_EQ(log.Ranges[5], c.logRange);
        EXPECT_EQ(log.ScreenSlots[5], c.screen);
        EXPECT_EQ(log.Sides[5], 2);
        EXPECT_EQ(log.ShooterSlots[5], 9);
        EXPECT_EQ(log.BlockerPositions[5], 0);
        EXPECT_EQ(log.ScreenerSlots[5], c.screen > 0 ? 13 : 0);
        if (c.kind == engine::ShotKind::Deflection) {
            // The deflector, known once the shot is told, takes the screen's place and name.
            auto g = std::make_unique<engine::Game>();
            g->narration.Shot = engine::ShotKind::Deflection;
            g->driver.Screener = {14, 2};
            gamescreen::MarkLoggedShotDeflected(log, *g);
            EXPECT_EQ(log.ScreenSlots[5], 2);
            EXPECT_EQ(log.ScreenerSlots[5], 14);
        }
    }
}

// A step that tells a deflection saved and then its rebound shot keeps each shot's marks on its own
// entry: the first its deflection, its result and its bad angle; the rebound none of them, though
// the play ends with a rebound shot and the bad angle still set.
TEST(ShotLog, EachShotOfAStepKeepsItsOwnMarks) {
    pelvane::test::GameFixture f(3);
    engine::Game& game = *f.game;
    ShotLog log;
    core::Dice videoDice(5);
    gamescreen::ShotVideoMedia media(*f.services.media, log, videoDice);
    f.services.media = &media;
    engine::GameContext ctx = f.ctx();
    core::Dice& dice = f.dice;
    game.flow.PuckSide = 1;
    game.flow.PlayResult = Word::Shoot;
    game.pbp.PbpLineCount = 2;
    ctx.media.LogShotForVideo(ctx);  // the point shot, on line 3
    ctx.media.ShotFromBadAngle(ctx);
    game.driver.BadAngleShot = true;
    game.flow.PlayResult = Word::Save;
    ctx.media.ShotDeflected(ctx);
    game.narration.Shot = engine::ShotKind::ReboundShot;
    game.pbp.PbpLineCount = 6;
    ctx.media.LogShotForVideo(ctx);  // the rebound shot, on line 7
    game.flow.PlayResult = Word::Goal;
    gamescreen::CompleteLoggedShot(log, game, dice);
    EXPECT_EQ(log.DeflectionFlags[3], 1);
    EXPECT_EQ(engine::Text(log.DeflectionResults[3]), "SAVE");
    EXPECT_EQ(log.BadAngleFlags[3], 1);
    EXPECT_EQ(log.DeflectionFlags[7], 0);
    EXPECT_EQ(log.BadAngleFlags[7], 0);
    // A shot told past the log's last line has no entry: its marks go on no other shot's.
    game.pbp.PbpLineCount = 50;
    ctx.media.LogShotForVideo(ctx);
    ctx.media.ShotDeflected(ctx);
    ctx.media.ShotFromBadAngle(ctx);
    EXPECT_EQ(log.DeflectionFlags[7], 0);
    EXPECT_EQ(log.BadAngleFlags[7], 0);
}

// A penalty shot or shootout attempt is logged with its own result word; once told, the video
// shows the goal, the save or the miss off the post the narration gave it. An ordinary shot keeps
// its result.
TEST(ShotLog, AnAttemptIsShownAsItWasTold) {
    struct Case {
        const char* name;
        Word situation, logged, told;
        engine::MissKind miss;
        Word shown;
    };
    const Case cases[] = {
        {"a shootout goal", Word::Shootout, Word::ShootoutGoal, Word::Goal, engine::MissKind::None,
         Word::Goal},
        {"a shootout save", Word::Shootout, Word::ShootoutMiss, Word::Save, engine::MissKind::None,
         Word::Save},
        {"a penalty shot off the post", Word::PenaltyShot, Word::Save, Word::Miss, engine::MissKind::Post,
         Word::Miss},
        {"an ordinary save", Word::OffenseZone, Word::Save, Word::Goal, engine::MissKind::None, Word::Save},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShotLog log;
        core::Dice dice(3);
        gamescreen::ShotFacts f;
        f.pbpLineCount = 4;
        f.playResult = c.logged;
        f.playSituation = c.situation;
        f.playCall = c.situation;
        ASSERT_TRUE(gamescreen::LogShotForVideo(log, f, dice));
        auto g = std::make_unique<engine::Game>();
        g->narration.AttemptVideoResult = c.told;
        g->narration.ShotMissKind = c.miss;
        gamescreen::CompleteLoggedShot(log, *g, dice);
        EXPECT_EQ(engine::Text(log.Results[5]), engine::Text(c.shown));
        EXPECT_EQ(log.MissKinds[5], c.miss);
    }
}

TEST(ShotLog, EveryReboundShotIsLoggedAsInClose) {
    // The shot's zone gives its range, but a rebound shot counts as close whatever the zone.
    const struct {
        engine::ShotKind kind;
        int zone, range;
        bool rebound;
    } cases[] = {{engine::ShotKind::Plain, 3, 3, false},
                 {engine::ShotKind::ReboundShot, 3, 1, true},
                 {engine::ShotKind::Rebound, 2, 1, true},
                 {engine::ShotKind::Plain, 7, 1, false}};
    for (const auto& c : cases) {
        auto g = std::make_unique<engine::Game>();
        g->narration.Shot = c.kind;
        g->marks.ShotZone = c.zone;
        const gamescreen::ShotFacts f = gamescreen::ShotFactsOf(*g);
        EXPECT_EQ(f.shotRange, c.range) << c.zone;
        EXPECT_EQ(f.reboundShot, c.rebound) << c.zone;
    }
}

TEST(ShotLog, AShotPastLineFiftyIsNotLoggedAndABlockKeepsItsBlocker) {
    ShotLog log;
    core::Dice dice(5);
    gamescreen::ShotFacts f;
    f.pbpLineCount = 49;
    f.playResult = Word::Block;
    f.engineBlocker = 4;
    ASSERT_TRUE(gamescreen::LogShotForVideo(log, f, dice));
    EXPECT_EQ(log.BlockerPositions[50], 4);
    const ShotLog before = log;
    for (int count : {50, 51, 120}) {
        f.pbpLineCount = count;
        EXPECT_FALSE(gamescreen::LogShotForVideo(log, f, dice));
    }
    EXPECT_EQ(log.UnloggedShots, 3);
    EXPECT_EQ(log.ShotLogLine, 50);
    EXPECT_EQ(log.VideoLines, before.VideoLines);
    gamescreen::ClearShotLog(log);
    EXPECT_FALSE(log.Has(50));
    EXPECT_EQ(log.ShotLogLine, 50);  // the cursor is never reset
}

TEST(ShotLog, RandomBlockerOnlyAtFullStrengthAwayFromBehindTheNet) {
    int picked = 0, behind = 0;
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) {
        core::Dice dice(static_cast<std::uint64_t>(i));
        gamescreen::ShotFacts f;
        f.playCall = Word::Shoot;
        f.playResult = Word::Save;
        f.playSituation = Word::OffenseZone;
        f.defenseOnIce = {0, 1, 2, 3, 4, 5};
        f.spotCode = 3;
        ShotLog a;
        gamescreen::LogShotForVideo(a, f, dice);
        if (a.BlockerPositions[1] > 0) ++picked;
        f.spotCode = 1;
        ShotLog b;
        gamescreen::LogShotForVideo(b, f, dice);
        if (b.BlockerPositions[1] > 0) ++behind;
        f.spotCode = 3;
        f.defenseSkatersOnIce = 4;  // short-handed: nobody steps in
        ShotLog c;
        gamescreen::LogShotForVideo(c, f, dice);
        if (c.BlockerPositions[1] > 0) ++behind;
        f.defenseSkatersOnIce = 5;
    }
    // One shot in three; tolerance five standard deviations (about 0.043).
    EXPECT_NEAR(static_cast<double>(picked) / kDraws, 1.0 / 3, 0.043);
    EXPECT_EQ(behind, 0);
}

TEST(ShotClock, CaptionsAndAddedSeconds) {
    struct Case {
        int seconds, tenths;
        const char* caption;
    };
    for (const Case& c : {Case{45, 3, "45.3"}, Case{65, 3, "1:05"}, Case{7, 0, "07.0"}, Case{725, 9, "12:05"},
                          Case{60, 2, "1:00"}, Case{0, 4, ""}}) {
        EXPECT_EQ(gamescreen::ShotClockCaption(c.seconds, c.tenths), c.caption) << c.seconds;
    }
    core::Dice dice(1);
    EXPECT_EQ(gamescreen::ShotClockSeconds(100.4, 6, Word::Goal, Word::Empty, dice), 100);
    EXPECT_EQ(gamescreen::ShotClockSeconds(100, 6, Word::Save, Word::Freeze, dice), 100);
    EXPECT_EQ(gamescreen::ShotClockSeconds(100, 2.5, Word::Save, Word::Empty, dice), 101);
    EXPECT_EQ(gamescreen::ShotClockSeconds(100, 1.5, Word::Miss, Word::Empty, dice), 100);
    const int added = gamescreen::ShotClockSeconds(100, 5, Word::Miss, Word::Empty, dice);
    EXPECT_GE(added, 101);
    EXPECT_LE(added, 103);
    // From four seconds of play on, up to three seconds come back; from three, up to two.
    for (const double play : {4.0, 3.0}) {
        std::set<int> back;
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            core::Dice d(seed);
            back.insert(gamescreen::ShotClockSeconds(100, play, Word::Miss, Word::Empty, d) - 100);
        }
        EXPECT_EQ(back, play >= 4 ? (std::set<int>{1, 2, 3}) : (std::set<int>{1, 2})) << play;
    }
}

TEST(ShotReplay, TwoHundredFramesThenPlaybackRestoresEveryMarker) {
    Scene s;
    RinkModel& m = s.model;
    gamescreen::ReplayFrames frames;
    for (int i = 1; i <= 201; ++i) {
        m.Puck.Left = 100.0 + i;
        m.label(3).Left = 1000.0 + 2 * i;
        m.label(9).Visible = i % 2 == 0;
        EXPECT_EQ(gamescreen::RecordReplayFrame(frames, m, true, 2), i <= 200) << i;
    }
    EXPECT_EQ(frames.Count, 200);
    EXPECT_EQ(frames.PuckLeft[200], 300);

    // Nothing recorded: a beep and nothing moves.
    RecordingPacer idle;
    gamescreen::ReplayFrames none;
    const RinkModel before = m;
    EXPECT_FALSE(gamescreen::ReplayShotVideo(m, none, idle));
    EXPECT_TRUE(idle.sleeps.empty());

    m.label(3).Left = 50;
    m.label(3).TextColor = 0x123456;
    m.label(9).Visible = true;
    const RinkModel shownBefore = m;
    RecordingPacer pacer;
    pacer.keepPictures = true;
    ASSERT_TRUE(gamescreen::ReplayShotVideo(m, frames, pacer));
    // 0.5 s, 50 ms a frame, then a second under the lamp.
    ASSERT_EQ(pacer.sleeps.size(), 202u);
    EXPECT_EQ(pacer.sleeps.front(), 500);
    EXPECT_EQ(pacer.sleeps[1], 50);
    EXPECT_EQ(pacer.sleeps.back(), 1000);
    EXPECT_EQ(pacer.shown[199].label(3).Left, 1400);
    // The lamp burns at the end the recorded home shot attacked, whatever the log says now.
    const RinkModel& lamp = pacer.shown[200];
    EXPECT_TRUE(lamp.Lamp.Visible);
    EXPECT_EQ(lamp.Lamp.Left, gamescreen::Nearest(m.PictureWidth * 0.03 - m.Lamp.Width / 2));
    for (int k = 1; k <= gamescreen::kMarkers; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m.label(k).Left, shownBefore.label(k).Left);
        EXPECT_EQ(m.label(k).Top, shownBefore.label(k).Top);
        EXPECT_EQ(m.label(k).Visible, shownBefore.label(k).Visible);
        EXPECT_EQ(m.label(k).TextColor, shownBefore.label(k).TextColor);
        EXPECT_EQ(m.shape(k).Left, shownBefore.shape(k).Left);
    }
    EXPECT_EQ(m.Puck.Left, shownBefore.Puck.Left);
    EXPECT_FALSE(m.Lamp.Visible);
    EXPECT_EQ(frames.Count, 200);  // the same shot can be replayed again
}

TEST(ShotReplay, ASaveReplaysItsColoursWithNoLampAtTheRoadEnd) {
    Scene s;
    RinkModel& m = s.model;
    gamescreen::ReplayFrames frames;
    m.shape(4).BackColor = 0x00AA11;
    m.shape(4).BorderColor = 0x770000;
    m.label(4).TextColor = 0x0000BB;
    ASSERT_TRUE(gamescreen::RecordReplayFrame(frames, m, false, 1));
    m.shape(4).BackColor = m.shape(4).BorderColor = m.label(4).TextColor = 0;
    RecordingPacer pacer;
    pacer.keepPictures = true;
    ASSERT_TRUE(gamescreen::ReplayShotVideo(m, frames, pacer));
    ASSERT_EQ(pacer.shown.size(), 3u);  // the frame, the lamp's second, the restored screen
    EXPECT_EQ(pacer.shown[0].shape(4).BackColor, 0x00AA11u);
    EXPECT_EQ(pacer.shown[0].label(4).TextColor, 0x0000BBu);
    EXPECT_FALSE(pacer.shown[1].Lamp.Visible);
    EXPECT_EQ(pacer.shown[1].Lamp.Left, gamescreen::Nearest(m.PictureWidth * 0.97 - m.Lamp.Width / 2));
    EXPECT_EQ(pacer.sleeps.back(), 1000);  // a save waits its second too
}

// The pause before a shown shot flies follows the shooting side's coach.
TEST(ShotVideoPause, TheShootingSidesCoachChoosesNoneTheUserOrTenthsOfASecond) {
    struct Case {
        int human, computer;
        bool computerShoots;
        bool forUser;
        int ms;
    };
    const Case cases[] = {
        {0, 0, false, false, 0},     {1, 0, false, true, 0},    {1, 0, true, false, 0},
        {0, 1, true, true, 0},       {2, 1, false, false, 100}, {1, 11, true, false, 1000},
        {12, 0, false, false, 1000}, {5, 5, true, false, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.human << "/" << c.computer << " " << c.computerShoots);
        const gamescreen::ShotVideoPause p =
            gamescreen::ShotVideoPauseOf(c.human, c.computer, c.computerShoots);
        EXPECT_EQ(p.forUser, c.forUser);
        EXPECT_EQ(p.ms, c.ms);
    }
}

// Which coach's pause a shot takes: a computer side's always; in a network game the other
// machine's side too (its user shoots there), while this machine's own side waits for its user.
TEST(ShotVideoPause, TheOtherMachinesSideTakesTheComputersPause) {
    struct Case {
        const char* control;  // visitor, home
        int local;            // this machine's side; 0 outside a network game
        bool visitor, home;   // computer's pause for a shot of that side
    };
    const Case cases[] = {
        {"HH", 0, false, false}, {"CH", 0, true, false}, {"HC", 0, false, true},
        {"HH", 1, false, true},  {"HH", 2, true, false}, {"CH", 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.control << " local " << c.local);
        auto g = std::make_unique<engine::Game>();
        g->Sides.SideControl[1] = std::string(1, c.control[0]);
        g->Sides.SideControl[2] = std::string(1, c.control[1]);
        g->start.NetLocalSide = c.local;
        EXPECT_EQ(gamescreen::ShotTakesComputerPause(*g, 1), c.visitor);
        EXPECT_EQ(gamescreen::ShotTakesComputerPause(*g, 2), c.home);
    }
}

TEST(ShotScene, HorizontalPlacementValuesChosenWhereNoneWereGiven) {
    // A road shot with a screen at slot 3 and a blocker at position 4: the screen stands one to
    // two label widths in front of the home goalie, the blocker on the way from the shooter.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Scene s(0, seed);
        s.logShot(1, Word::Save, 2);
        s.log.ScreenSlots[1] = 3;
        s.log.BlockerPositions[1] = 4;
        auto in = s.in();
        gamescreen::DrawShotVideoScene(s.model, s.scene, in, s.dice, s.pacer);
        const double LW = s.model.label(1).Width, GX = s.model.GoalieMarkerLeft[2];
        EXPECT_GE(static_cast<double>(s.scene.ScreenSpotX), GX - 2 * LW - 1);
        EXPECT_LE(static_cast<double>(s.scene.ScreenSpotX), GX - LW + 1);
        EXPECT_EQ(s.model.label(3).Left, static_cast<double>(s.scene.ScreenSpotX));
        EXPECT_TRUE(s.model.label(3).Visible);
        const double bx = s.model.label(10).Left;
        EXPECT_LE(bx, gamescreen::Nearest(0.86 * s.model.PictureWidth));
        EXPECT_GT(bx, s.model.PictureWidth * 0.3);  // not at the goalie's spot pushed out, but on the way
        EXPECT_EQ(static_cast<double>(s.scene.BlockSpotX), gamescreen::Nearest(bx));
        // A plain shot puts him a quarter to three quarters of the way from the shooter to the net.
        const double from = s.model.label(s.scene.ShooterMarker).Left;
        if (bx < gamescreen::Nearest(0.86 * s.model.PictureWidth)) {
            const double way = (bx - from) / (GX - from);
            EXPECT_GE(way, 0.25 - 0.01);
            EXPECT_LE(way, 0.75 + 0.01);
        }
    }
    // With no blocker logged the block spot is read from marker 6, for a shot by either side.
    for (int side : {1, 2}) {
        Scene s(0);
        s.logShot(side, Word::Save, 2);
        s.log.BlockerPositions[1] = 0;
        s.model.label(0).Left = s.model.label(0).Top = 777;  // the template marker, never on the ice
        auto in = s.in();
        gamescreen::DrawShotVideoScene(s.model, s.scene, in, s.dice, s.pacer);
        const auto& six = s.model.label(6);
        EXPECT_EQ(s.scene.BlockSpotX, static_cast<long>(gamescreen::Nearest(six.Left))) << side;
        EXPECT_NE(s.scene.BlockSpotX, 777) << side;
    }
    // A shooter on neither the ice nor the play's start list is taken as the first position.
    Scene s(0);
    s.logShot(1, Word::Save, 2);
    s.log.ShooterSlots[1] = 40;
    auto in = s.in();
    gamescreen::DrawShotVideoScene(s.model, s.scene, in, s.dice, s.pacer);
    EXPECT_EQ(s.scene.ChosenSlot, 1);
    EXPECT_EQ(s.scene.ShooterMarker, 1);
}

TEST(ShotScene, HorizontalBlockerStaysInFrontOfHisNetAndOnTheShootersHalfWithStyleFour) {
    // A blocker is kept off the goal line: at least 0.13 of the width out from the left net, at
    // most 0.86 toward the right one; with caption style 4 he stands at 0.15 or 0.85 exactly,
    // and on the middle line when the rule put him in the other half from the shooter.
    struct Case {
        int side;   // the shooting side; the other defends
        int style;  // marker caption style
        Word call;  // a penetration takes the blocker three quarters of the way or more
    };
    int onTheMiddleLine = 0;
    for (const Case& c : {Case{1, 0, Word::Penetrate}, Case{2, 0, Word::Penetrate}, Case{1, 4, Word::Shoot},
                          Case{2, 4, Word::Shoot}})
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << "side " << c.side << " style " << c.style << " seed " << seed);
            Scene s(0, seed);
            s.model.settings.MarkerCaptionStyle = c.style;
            // The nets high on the ice: a blocker on the way from a shooter low down may stand in
            // the upper half.
            s.model.GoalieMarkerTop = {0, 0.15 * kHorizontalH, 0.15 * kHorizontalH};
            if (seed % 2 == 1)  // the shooter starts low on the ice
                for (int k : {2, 8}) {
                    s.model.label(k).Top = 0.7 * kHorizontalH;
                    gamescreen::CentreShape(s.model, k);
                }
            s.logShot(c.side, Word::Block, 2, 3, c.call);
            s.log.BlockerPositions[1] = 4;
            auto in = s.in();
            gamescreen::DrawShotVideoScene(s.model, s.scene, in, s.dice, s.pacer);
            const int blocker = c.side == 1 ? 10 : 4;
            const auto& b = s.model.label(blocker);
            const double IW = s.model.PictureWidth, EH = s.model.ImageHeight;
            EXPECT_EQ(s.scene.BlockSpotX, static_cast<long>(gamescreen::Nearest(b.Left)));
            if (c.style == 4) {
                EXPECT_EQ(b.Left, gamescreen::Nearest(c.side == 1 ? 0.85 * IW : 0.15 * IW));
                const bool shooterHigh = s.model.label(s.scene.ShooterMarker).Top / EH < 0.5;
                if (b.Top != 0.5 * EH) {
                    EXPECT_EQ(b.Top / EH < 0.5, shooterHigh);
                } else {
                    ++onTheMiddleLine;
                }
            } else if (c.side == 1) {
                EXPECT_LE(b.Left, gamescreen::Nearest(0.86 * IW));
            } else {
                EXPECT_GE(b.Left, gamescreen::Nearest(0.13 * IW));
            }
        }
    EXPECT_GT(onTheMiddleLine, 0);
}

TEST(ShotScene, HorizontalEmptyNetStartIsMeasuredInPictureHeights) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        Scene s(0, seed);
        s.logShot(2, Word::Goal, 3);
        s.log.Ranges[1] = gamescreen::kEmptyNetRange;
        auto in = s.in();
        gamescreen::DrawShotVideoScene(s.model, s.scene, in, s.dice, s.pacer);
        const double top = s.model.label(8).Top, IH = s.model.PictureHeight;
        // A goal starts 0.65 to 0.75 of the height down, or two to three labels above the bottom;
        // the finishing clamp keeps it off the boards.
        EXPECT_GE(top, 0.15 * IH);
        EXPECT_LE(top, 0.85 * IH);
        EXPECT_GT(top, 0.5 * IH);
    }
}

TEST(ShotScene, VerticalPenaltyShotMovesMarkerOneAndSetsTheNet) {
    Scene s(1);
    s.logShot(2, Word::Miss, 1, 3, Word::Shoot);
    s.log.Situations[1] = Word::PenaltyShot;
    s.log.Calls[1] = Word::PenaltyShot;
    auto in = s.in();
    gamescreen::DrawShotVideoScene(s.model, s.scene, in, s.dice, s.pacer);
    EXPECT_EQ(s.scene.MarkerIndex, 1);
    EXPECT_EQ(s.scene.ChosenSlot, 1);
    EXPECT_EQ(s.scene.NetMouthX,
              static_cast<long>(gamescreen::Nearest(kVerticalW * 0.5 - s.model.label(1).Width * 0.5)));
    EXPECT_TRUE(s.model.label(1).Visible);
    EXPECT_TRUE(s.model.label(6).Visible);  // the road goalie defends the top net
    // A home shot is taken upward: the shooter stands below the net he attacks.
    EXPECT_GT(s.model.label(1).Top, s.model.label(6).Top);
    RecordingSounds sounds;
    std::array<int, 101> codes{};
    codes[1] = 9;
    in.lineSounds = &codes;
    in.sounds = &sounds;
    in.settings.soundOn = true;
    gamescreen::AnimateShotVertical(s.model, s.scene, in, s.dice, s.pacer, s.frames);
    ASSERT_FALSE(sounds.lines.empty());
    EXPECT_EQ(sounds.lines.front(), std::make_pair(1, 9));
    // The approach: 30 frames before the flight.
    EXPECT_GT(s.frames.Count, 30);
    EXPECT_EQ(s.pacer.sleeps.front(), 500);
}

// The upright rink's shooter spots over many draws, on a rink 4500 wide and 10500 high (A x IH is
// 4500.45, a label 855 x 210), the shooter's own marker standing where the fixture put it.
TEST(ShotScene, VerticalShooterSpotsByRangeSideAndPosition) {
    struct Case {
        const char* what;
        int side, slot, range, badAngle, screen;
        double minLeft, maxLeft, minTop, maxTop;
    };
    const double net = gamescreen::Nearest(4500 * 0.5 - 855 * 0.5);
    const Case cases[] = {
        // In close the depth is 0.21 to 0.43 of the width, spread about the net mouth.
        {"close", 2, 2, 1, 0, 0, net - 0.7 * 855, net + 0.7 * 855, 945, 1935},
        // Further out 0.53 to 0.56; a centre of the home side moves right of his own place,
        // within the side clamps.
        {"far home centre", 2, 2, 3, 0, 0, 2900 + 90 - 450, 3600 - 855, 2385, 2520},
        // A road centre moves left of his; the side clamp holds him at a fifth of the width.
        {"far road centre", 1, 2, 3, 0, 0, 900, 3600 - 855, 10500 - 2520 - 210, 10500 - 2385 - 210},
        // A bad angle for the home right wing is swapped to the left boards.
        {"bad angle", 2, 3, 3, 1, 0, 45, 585, 2385, 2520},
    };
    for (const Case& c : cases)
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            Scene s(1, seed);
            s.logShot(c.side, Word::Save, c.range);
            s.log.ShooterSlots[1] = c.slot;
            s.log.BadAngleFlags[1] = c.badAngle;
            s.log.BlockerPositions[1] = 0;
            s.log.ScreenSlots[1] = 0;
            auto in = s.in();
            gamescreen::DrawShotVideoScene(s.model, s.scene, in, s.dice, s.pacer);
            const auto& l = s.model.label(s.scene.MarkerIndex);
            EXPECT_GE(l.Left, c.minLeft - 1) << c.what << " " << seed;
            EXPECT_LE(l.Left, c.maxLeft + 1) << c.what << " " << seed;
            EXPECT_GE(l.Top, c.minTop - 1) << c.what << " " << seed;
            EXPECT_LE(l.Top, c.maxTop + 1) << c.what << " " << seed;
        }
    // A screen stands within a fifth of a label of the net mouth, one to two labels out.
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        Scene s(1, seed);
        s.logShot(2, Word::Save, 3);
        s.log.ScreenSlots[1] = 3;
        s.log.BlockerPositions[1] = 0;
        auto in = s.in();
        gamescreen::DrawShotVideoScene(s.model, s.scene, in, s.dice, s.pacer);
        const auto& t = s.model.label(9);
        EXPECT_LE(std::abs(t.Left - net), 0.2 * 855 + 1) << seed;
        EXPECT_GE(t.Top, static_cast<double>(s.scene.GoalLineY) + 210 - 1) << seed;
        EXPECT_LE(t.Top, static_cast<double>(s.scene.GoalLineY) + 420 + 1) << seed;
    }
}

TEST(ShotScene, TheShootersMarkerNamesThePlayerWhoShotThoughTheRinkShowsTheNextLine) {
    // The rink was refreshed for the next decision: another line is on the ice and the markers
    // carry their captions. The shooter, found among those on the ice when the play began, is
    // captioned as the view captions its skaters.
    struct Case {
        int orientation, style;
        const char* caption;
    };
    for (const Case& c : {Case{0, 4, "Zo\xEB O'Brien, \"Jr\""}, Case{0, 0, "7.3"}, Case{0, 3, "C"},
                          Case{1, 0, "<b>Al Nord\xE9 &"}}) {
        Scene s(c.orientation);
        s.model.settings.MarkerCaptionStyle = c.style;
        s.logShot(1, Word::Save, 3);
        s.log.ShooterSlots[1] = 14;
        auto& shooter = s.game->Sides.SidePlayers[1][14];
        shooter.ShortName = c.orientation == 0 ? "Zo\xEB O'Brien, \"Jr\" " : "<b>Al Nord\xE9 & <i>";
        shooter.OffenseRating = 73;
        s.game->marks.PreviousOnIce[1][2] = 14;  // he shot from centre, then his line went off
        auto in = s.in();
        gamescreen::DrawShotVideoScene(s.model, s.scene, in, s.dice, s.pacer);
        SCOPED_TRACE(testing::Message() << c.orientation << " " << c.style);
        ASSERT_EQ(s.scene.MarkerIndex, 2);
        EXPECT_EQ(s.model.label(2).Caption, c.caption);
        EXPECT_EQ(s.model.label(3).Caption, "P3");  // the others keep theirs
    }
}

TEST(ShotScene, MiddleRangeSpreadUsesTheChosenLevel) {
    EXPECT_FALSE(gamescreen::MiddleRangeSpreads(0.5));
    EXPECT_TRUE(gamescreen::MiddleRangeSpreads(0.6));
}

TEST(ShotScene, PenaltyShotShooterIsCaptionedAsTheViewCaptionsItsMarkers) {
    // The shooter is roster slot 2 of the home side, with a name in record text.
    struct Case {
        int orientation, style;
        std::string caption;
    };
    const Case cases[] = {
        {0, 0, "8.5"}, {0, 1, "ZO"},
        {0, 2, "7"},   {0, 4, "<b>Al Nord\xE9 & <i>"},
        {0, 3, "ZO"},  {1, 0, "O'Brien, \"Jr\""},
    };
    for (const Case& c : cases) {
        Scene s(c.orientation);
        s.model.settings.MarkerCaptionStyle = c.style;
        s.logShot(2, Word::Miss, 1, 3, Word::Shoot);
        s.log.Situations[1] = Word::PenaltyShot;
        s.log.ShooterSlots[1] = 2;
        auto& p = s.game->Sides.SidePlayers[2][2];
        p.FirstName = "Zo\xEB";
        p.LastName = "O'Brien, \"Jr\"    ";
        p.ShortName = "<b>Al Nord\xE9 & <i>   ";
        p.UniformNumber = " 7";
        p.OffenseRating = 85;
        auto in = s.in();
        gamescreen::DrawShotVideoScene(s.model, s.scene, in, s.dice, s.pacer);
        EXPECT_EQ(s.model.label(1).Caption, c.caption) << c.orientation << " " << c.style;
    }
}

TEST(ShotScene, TheAttackedNetAndTheGoaliesLean) {
    // Vertical rink, image taller than the picture: the attacked end is in view, the defending
    // goalie stands below (road shot) or above (home shot) the net line.
    for (int side : {1, 2}) {
        Scene s(1);
        s.model.ImageHeight = kVerticalH * 1.5;
        s.logShot(side, Word::Miss, 2);
        auto in = s.in();
        gamescreen::DrawShotVideoScene(s.model, s.scene, in, s.dice, s.pacer);
        const double W = kVerticalW, H = kVerticalH, A = W / H / 0.9999;
        const auto& l = s.model.label(1);
        const int goalie = side == 1 ? 12 : 6;
        const auto& g = s.model.label(goalie);
        EXPECT_DOUBLE_EQ(s.model.ImageTop, side == 1 ? H - 1.5 * H : 0) << side;
        EXPECT_DOUBLE_EQ(g.Left, W / 2 - g.Width / 2) << side;
        if (side == 1) {
            const double y0 = gamescreen::Nearest((1 - A * 0.16) * H - l.Height);
            EXPECT_DOUBLE_EQ(g.Top, y0 + g.Height + 10);
            EXPECT_EQ(s.scene.GoalLineY, static_cast<long>(gamescreen::Nearest(y0 - 60)));
        } else {
            const double y0 = gamescreen::Nearest(H * A * 0.19);
            EXPECT_DOUBLE_EQ(g.Top, y0 - s.model.MarkerPhotoSize - 10);
            EXPECT_EQ(s.scene.GoalLineY, static_cast<long>(gamescreen::Nearest(l.Height + y0 - 60)));
        }
        EXPECT_TRUE(g.Visible) << side;
    }
    // Horizontal rink: both goal markers stand, and the defending goalie leans toward the shooter.
    for (int shooterPosition : {1, 5}) {
        Scene s(0);
        s.logShot(1, Word::Miss, 2);
        s.log.ShooterSlots[1] = shooterPosition;
        const double before = s.model.label(12).Top;
        s.model.label(6).Visible = s.model.label(12).Visible = false;  // hidden by an earlier scene
        auto in = s.in();
        gamescreen::DrawShotVideoScene(s.model, s.scene, in, s.dice, s.pacer);
        const double H = kHorizontalH, mlw = s.model.MarkerLabelWidth;
        const double yS = s.model.label(shooterPosition).Top + mlw / 2;
        const double lean = yS > 0.49 * H ? 0.8 * mlw * (yS / H - 0.49) : 0.8 * mlw * (yS / H - 0.51);
        EXPECT_DOUBLE_EQ(s.model.label(12).Top, before + lean) << shooterPosition;
        EXPECT_TRUE(s.model.label(6).Visible);
        EXPECT_TRUE(s.model.label(12).Visible);
    }
}

}  // namespace

}  // namespace shot_video_test
