// The shot video on a bare game with zero pacing: the shot log's entries, the clock caption, the
// replay buffer and its playback, the scene's placements and the flight's steps and frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "gamescreen/video/ShotLog.h"
#include "gamescreen/video/ShotVideo.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace shot_video_test {

namespace {

using engine::Word;
using gamescreen::RinkModel;
using gamescreen::ShotLog;

constexpr double kHorizontalW = 10080, kHorizontalH = 4500;
constexpr double kVerticalW = 4500, kVerticalH = 10500;

// Records every pause and every picture shown; sleeps for none.
struct RecordingPacer : gamescreen::VideoPacer {
    std::vector<int> sleeps;
    int yields = 0;
    std::vector<RinkModel> shown;
    bool keepPictures = false;
    void Show(const RinkModel& m) override {
        if (keepPictures) shown.push_back(m);
    }
    void Sleep(int ms) override { sleeps.push_back(ms); }
    void Yield() override { ++yields; }
};

struct RecordingSounds : gamescreen::VideoSounds {
    std::vector<std::pair<int, int>> lines;  // (line, code)
    void PlayLineSound(int line, int code) override { lines.emplace_back(line, code); }
    void PlayEffect(gamescreen::ScenePlayer, int, int, int) override {}
};

// A game with six players a side on the ice and a rink with every marker placed and shown.
struct Scene {
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();
    RinkModel model;
    ShotLog log;
    gamescreen::ShotScene scene;
    gamescreen::ReplayFrames frames;
    RecordingPacer pacer;
    core::Dice dice;

    explicit Scene(int orientation = 0, std::uint64_t seed = 11) : dice(seed) {
        game->modes.ZoomTarget = Word::None;
        model.settings.RinkOrientation = orientation;
        const double w = orientation == 1 ? kVerticalW : kHorizontalW;
        const double h = orientation == 1 ? kVerticalH : kHorizontalH;
        gamescreen::SizeRinkModel(model, w, h);
        for (int side = 1; side <= 2; ++side)
            for (int p = 1; p <= 6; ++p) {
                game->ice.OnIceSlots[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)] = p;
                game->Sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)]
                    .OffenseRating = 70;
                const int k = RinkModel::Marker(side, p);
                auto& l = model.label(k);
                l.Left = w * (side == 1 ? 0.3 : 0.6) + 150.0 * p;
                l.Top = h * 0.15 * p;
                l.Visible = true;
                l.Caption = "P" + std::to_string(k);
                gamescreen::CentreShape(model, k);
            }
        // The goalies in their nets, as the horizontal view stores them.
        model.GoalieMarkerLeft = {0, gamescreen::Nearest(0.055 * w),
                                  gamescreen::Nearest(0.925 * w - 0.6 * model.label(1).Width)};
        model.GoalieMarkerTop = {0, gamescreen::Nearest(h / 2 - model.label(1).Height / 2),
                                 gamescreen::Nearest(h / 2 - model.label(1).Height / 2)};
        model.label(6).Left = model.GoalieMarkerLeft[1];
        model.label(6).Top = model.GoalieMarkerTop[1];
        model.label(12).Left = model.GoalieMarkerLeft[2];
        model.label(12).Top = model.GoalieMarkerTop[2];
        model.Puck = {w / 2, h / 2, 120, 120, true};
    }
    // Logs a shot by side `side`'s position 2 at line 1.
    void logShot(int side, Word result, int range, int spot = 3, Word call = Word::Shoot) {
        gamescreen::ShotFacts f;
        f.actingSlot = 2;
        f.offenseSide = side;
        f.playCall = call;
        f.playResult = result;
        f.playSituation = Word::OffenseZone;
        f.shotRange = range;
        f.spotCode = spot;
        f.defenseSkatersOnIce = 4;  // no random blocker
        ASSERT_TRUE(gamescreen::LogShotForVideo(log, f, dice));
        game->flow.PlayResult = result;
    }
    gamescreen::ShotVideoInputs in() { return {*game, log, 1, {0, 0, false, false}, nullptr, nullptr}; }
};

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

TEST(ShotFlight, StepsAreTheWholePartOfFiftyDistancesPerHeight) {
    struct Case {
        double d, ih;
        int steps;
    };
    for (const Case& c : {Case{4500, 4500, 50}, Case{89, 4500, 0}, Case{90, 4500, 1}, Case{1234.5, 4500, 13},
                          Case{10080, 4500, 112}, Case{100, 0, 0}}) {
        EXPECT_EQ(gamescreen::FlightSteps(c.d, c.ih), c.steps) << c.d << " / " << c.ih;
    }
}

TEST(ShotFlight, VerticalEndPointsByResultMissKindAndSide) {
    // Where the flight ends (the after-movement's start when one follows), as ranges over the
    // draws of the table: a fixed edge or a span of label widths beside the net mouth.
    struct Case {
        Word result;
        engine::MissKind miss;
        Word detail;
        int side;
    };
    using engine::MissKind;
    const Case cases[] = {
        {Word::Save, MissKind::None, Word::Freeze, 1}, {Word::Miss, MissKind::Left, Word::Empty, 1},
        {Word::Miss, MissKind::Out, Word::Empty, 1},   {Word::Miss, MissKind::Out, Word::Empty, 2},
        {Word::Miss, MissKind::Post, Word::Empty, 2},  {Word::Miss, MissKind::Post, Word::Empty, 1},
        {Word::Goal, MissKind::None, Word::Empty, 2},  {Word::Empty, MissKind::None, Word::Empty, 2},
        {Word::Miss, MissKind::High, Word::Empty, 1},
    };
    for (std::uint64_t seed = 1; seed <= 8; ++seed)
        for (const Case& c : cases) {
            Scene s(1, seed);
            s.logShot(c.side, c.result == Word::Empty ? Word::Miss : c.result, 2);
            s.log.Results[1] = c.result;
            s.log.MissKinds[1] = c.miss;
            s.log.ResultDetails[1] = c.detail;
            auto in = s.in();
            gamescreen::DrawShotVideoScene(s.model, s.scene, in, s.dice, s.pacer);
            gamescreen::AnimateShotVertical(s.model, s.scene, in, s.dice, s.pacer, s.frames);
            const auto& sc = s.scene;
            const bool after = c.miss == MissKind::Post;
            const double x = static_cast<double>(after ? sc.PathStartX : sc.PathEndX);
            const double y = static_cast<double>(after ? sc.PathStartY : sc.PathEndY);
            const double net = static_cast<double>(sc.NetMouthX), goal = static_cast<double>(sc.GoalLineY);
            const double W = s.model.label(1).Width, H = s.model.label(1).Height, P = sc.PuckSize;
            const double IW = kVerticalW, IH = kVerticalH, up = c.side == 1 ? 1 : -1;
            SCOPED_TRACE(testing::Message() << engine::Text(c.result) << " " << static_cast<int>(c.miss)
                                            << " side " << c.side << " seed " << seed);
            auto within = [](double v, double lo, double hi) { return v >= lo - 1 && v <= hi + 1; };
            const double missY = c.side == 1 ? IH - P - 20 : 20;
            switch (c.miss) {
                case MissKind::Left:
                    EXPECT_TRUE(within(x, net + W + 0.01 * IW, net + W + 0.03 * IW)) << x;
                    EXPECT_DOUBLE_EQ(y, missY);
                    break;
                case MissKind::Out:
                    EXPECT_DOUBLE_EQ(y, c.side == 1 ? P + IH : -P);
                    break;
                case MissKind::High:
                    EXPECT_TRUE(within(x, net + 0.05 * W, net + 0.95 * W)) << x;
                    EXPECT_DOUBLE_EQ(y, missY);
                    break;
                case MissKind::Post:
                    EXPECT_TRUE(x == gamescreen::Nearest(net + 0.25 * W) ||
                                x == gamescreen::Nearest(net + 0.7 * W));
                    EXPECT_DOUBLE_EQ(y, gamescreen::Nearest(goal + up * 1.5 * H));
                    // The short rebound comes back out by one to two label heights.
                    EXPECT_TRUE(within(static_cast<double>(sc.PathEndY) * up, (y - 2 * up * H) * up,
                                       (y - up * H) * up))
                        << sc.PathEndY;
                    break;
                default:
                    if (c.result == Word::Save) {
                        EXPECT_TRUE(within(x, net + 0.1 * W, net + W)) << x;
                        EXPECT_DOUBLE_EQ(y, goal);
                    } else if (c.result == Word::Goal) {
                        EXPECT_TRUE(within(x, net + 0.3 * W, net + 0.6 * W)) << x;
                        EXPECT_DOUBLE_EQ(y, gamescreen::Nearest(goal + up * 2 * H));
                    } else {
                        EXPECT_TRUE(within(x, net, net + W)) << x;
                        EXPECT_DOUBLE_EQ(y, gamescreen::Nearest(c.side == 1 ? goal + H : goal - 2.25 * H));
                    }
            }
        }
}

TEST(ShotFlight, HorizontalEndPointsByResultMissKindSideAndOutOfPlay) {
    // Where the horizontal flight ends and where the puck goes after it, as ranges over the
    // draws: the end boards, the net's height beside the defending goalie, the lamp behind the
    // attacked goal, the blocker, and the far side of the picture for a puck out of play.
    struct Case {
        Word result;
        engine::MissKind miss;
        Word detail;
        int side;
        bool goalieOut;  // the defending side has pulled its goalie
        bool outOfPlay;  // the save's rebound left the ice
    };
    using engine::MissKind;
    const Case cases[] = {
        {Word::Save, MissKind::None, Word::Rebound, 1, false, false},
        {Word::Save, MissKind::None, Word::Rebound, 2, true, false},
        {Word::Save, MissKind::None, Word::Clear, 2, false, false},
        {Word::Save, MissKind::None, Word::Freeze, 1, false, true},
        {Word::Save, MissKind::None, Word::Freeze, 2, false, true},
        {Word::Save, MissKind::None, Word::Rebound, 1, false, true},
        {Word::Miss, MissKind::Left, Word::Empty, 1, false, false},
        {Word::Miss, MissKind::Right, Word::Empty, 2, false, false},
        {Word::Miss, MissKind::Cross, Word::Empty, 2, false, false},
        {Word::Miss, MissKind::High, Word::Empty, 1, false, false},
        {Word::Miss, MissKind::High, Word::Empty, 2, false, false},
        {Word::Miss, MissKind::Out, Word::Empty, 1, false, false},
        {Word::Miss, MissKind::Out, Word::Empty, 2, false, false},
        {Word::Miss, MissKind::Post, Word::Empty, 1, false, false},
        {Word::Miss, MissKind::Weak, Word::Empty, 1, false, false},
        {Word::Miss, MissKind::Weak, Word::Empty, 2, false, false},
        {Word::Goal, MissKind::None, Word::Empty, 1, false, false},
        {Word::Goal, MissKind::None, Word::Empty, 2, false, false},
        {Word::Block, MissKind::None, Word::Empty, 1, false, false},
        {Word::Empty, MissKind::None, Word::Empty, 2, false, false},
    };
    for (std::uint64_t seed = 1; seed <= 16; ++seed)
        for (const Case& c : cases) {
            Scene s(0, seed);
            s.logShot(c.side, c.result == Word::Empty ? Word::Miss : c.result, 2);
            s.log.Results[1] = c.result;
            s.log.MissKinds[1] = c.miss;
            s.log.ResultDetails[1] = c.detail;
            if (c.result == Word::Block) s.log.BlockerPositions[1] = 4;
            const int E = c.side == 1 ? 2 : 1;
            s.game->ice.ExtraAttacker[static_cast<std::size_t>(E)] = c.goalieOut ? 1 : 0;
            s.game->endStage.SaveOutOfPlay = c.outOfPlay;
            // The goalie stands off his net's spot: a save aims at him, not at the spot.
            if (!c.goalieOut) s.model.label(6 * E).Top += 600;
            auto in = s.in();
            gamescreen::DrawShotVideoScene(s.model, s.scene, in, s.dice, s.pacer);
            gamescreen::AnimateShotHorizontal(s.model, s.scene, in, s.dice, s.pacer, s.frames);
            const auto& sc = s.scene;
            const auto& m = s.model;
            const bool after = c.miss == MissKind::Cross || c.miss == MissKind::Post ||
                               c.result == Word::Block ||
                               (c.result == Word::Save && c.detail != Word::Freeze);
            const double x = static_cast<double>(after ? sc.PathStartX : sc.PathEndX);
            const double y = static_cast<double>(after ? sc.PathStartY : sc.PathEndY);
            const double ex = static_cast<double>(sc.PathEndX), ey = static_cast<double>(sc.PathEndY);
            const double IW = kHorizontalW, IH = kHorizontalH, P = sc.PuckSize, WL = m.MarkerLabelWidth;
            const double H = m.label(1).Height;
            const double u = std::floor(IW * 1420 / 7364) * 0.15;
            const auto e = static_cast<std::size_t>(E);
            const double GX = m.GoalieMarkerLeft[e], GY = m.GoalieMarkerTop[e];
            const double netY = gamescreen::Nearest(GY + u / 2 - P);
            const double boards = c.side == 1 ? gamescreen::Nearest(IW - P - 20) : 20;
            const double fwd = c.side == 1 ? 1 : -1;  // side 1 attacks rightward
            SCOPED_TRACE(testing::Message()
                         << engine::Text(c.result) << " " << static_cast<int>(c.miss) << " "
                         << engine::Text(c.detail) << " side " << c.side << " seed " << seed);
            auto within = [](double v, double lo, double hi) {
                return v >= std::min(lo, hi) - 1 && v <= std::max(lo, hi) + 1;
            };
            // The lamp waits behind the attacked goal, at mid-height.
            EXPECT_DOUBLE_EQ(m.Lamp.Left,
                             gamescreen::Nearest((c.side == 1 ? 0.97 : 0.03) * IW - m.Lamp.Width / 2));
            EXPECT_DOUBLE_EQ(m.Lamp.Top, gamescreen::Nearest(IH / 2 - m.Lamp.Height / 2));
            if (c.outOfPlay) {
                EXPECT_TRUE(x == -200 || x == gamescreen::Nearest(IW + 200)) << x;
                EXPECT_TRUE(within(y, 0.3 * IH, 0.7 * IH)) << y;
                // Out past the nearer end, so a rebound after it leaves the picture too.
                EXPECT_EQ(x < IW / 2, c.side == 2);
                if (after) {
                    EXPECT_TRUE(ex == -200 || ex == gamescreen::Nearest(IW + 200)) << ex;
                    EXPECT_TRUE(within(ey, 0.3 * IH, 0.7 * IH)) << ey;
                }
                continue;
            }
            if (c.result == Word::Save) {
                const double x0 =
                    c.side == 1 ? GX - 0.3 * u + 0.3 * P + 0.2 * WL : GX + u - 0.3 * P - 0.2 * WL;
                EXPECT_TRUE(within(x, x0, x0 + fwd * (0.5 * u + 0.4 * WL))) << x;
                const double y0 = c.goalieOut ? netY : gamescreen::Nearest(m.label(6 * E).Top + u / 2 - P);
                EXPECT_TRUE(within(y, y0 - 0.7 * P, y0 + 0.7 * P)) << y;
                if (c.detail == Word::Rebound) {
                    // The short rebound comes back out toward the shooter.
                    EXPECT_TRUE(within(ex, x - fwd * 0.7 * WL, x - fwd * (0.7 * WL + u))) << ex;
                    EXPECT_TRUE(within(ey, y - u, y + u)) << ey;
                } else {
                    // The goalie moves it aside: little sideways, one to two and a half units up or down.
                    EXPECT_TRUE(within(ex, x - 0.5 * u, x + 0.5 * u)) << ex;
                    EXPECT_TRUE(within(std::abs(ey - y), u, 2.5 * u)) << ey;
                }
                continue;
            }
            if (c.result == Word::Goal) {
                const double lo = c.side == 1 ? m.Lamp.Left - 50 : m.Lamp.Left + m.Lamp.Width + 1;
                const double hi = c.side == 1 ? m.Lamp.Left - 21 : m.Lamp.Left + m.Lamp.Width + 50;
                EXPECT_TRUE(within(x, lo, hi)) << x;
                EXPECT_TRUE(within(y, netY - P, netY + P)) << y;
                continue;
            }
            if (c.result == Word::Block) {
                EXPECT_DOUBLE_EQ(x, gamescreen::Nearest(static_cast<double>(sc.BlockSpotX) + 0.5 * WL));
                EXPECT_DOUBLE_EQ(y, gamescreen::Nearest(static_cast<double>(sc.HorizontalBlockSpotY) +
                                                        0.5 * H - 0.5 * m.Puck.Height));
                continue;
            }
            if (c.result != Word::Miss) {
                EXPECT_DOUBLE_EQ(x, GX);
                const double y0 = gamescreen::Nearest(WL / 2 + GY - P);
                EXPECT_TRUE(within(y, y0 - 1.5 * P, y0 + 1.5 * P)) << y;
                continue;
            }
            const double midLo = 0.45 * IH, midHi = 0.52 * IH;
            switch (c.miss) {
                case MissKind::Left:
                case MissKind::Right: {
                    EXPECT_DOUBLE_EQ(x, boards);
                    // Left of the goalie as the shooter sees it: up for side 1, down for side 2.
                    const double away = (c.miss == MissKind::Left ? -1 : 1) * fwd;
                    const double near = netY + away * 0.8 * u, far = netY + away * 1.3 * u;
                    EXPECT_TRUE(within(y, std::min(near, far) - 0.7 * P, std::max(near, far) + 0.7 * P)) << y;
                    break;
                }
                case MissKind::Cross:
                    EXPECT_DOUBLE_EQ(x, gamescreen::Nearest((c.side == 1 ? 0.94 : 0.05) * IW));
                    EXPECT_TRUE(within(y, midLo, midHi)) << y;
                    break;
                case MissKind::High:
                    EXPECT_DOUBLE_EQ(x, c.side == 1 ? gamescreen::Nearest(IW - P) : P);
                    EXPECT_TRUE(within(y, midLo, midHi)) << y;
                    break;
                case MissKind::Out:
                    EXPECT_DOUBLE_EQ(x, c.side == 1 ? gamescreen::Nearest(P + IW) : -P);
                    EXPECT_TRUE(within(y, midLo, midHi)) << y;
                    break;
                case MissKind::Post:
                    EXPECT_DOUBLE_EQ(x, gamescreen::Nearest((c.side == 1 ? 0.94 : 0.05) * IW));
                    EXPECT_TRUE(y == gamescreen::Nearest(0.44 * IH) || y == gamescreen::Nearest(0.53 * IH))
                        << y;
                    break;
                default:
                    // A weak shot stops a label width short of the end boards.
                    EXPECT_DOUBLE_EQ(x, c.side == 1 ? gamescreen::Nearest(IW - P - 20 - WL) : WL + 20);
                    EXPECT_TRUE(within(std::abs(y - netY), u - 0.7 * P, 2 * u + 0.7 * P)) << y;
            }
        }
}

TEST(ShotFlight, HorizontalPausesBeforeAndAfterByTheShotAndTheSounds) {
    // A penalty shot waits a second before it flies; after it, 250 ms, and 500 more when sounds
    // are off or the line and the two after it are silent. Any other shot waits 250 ms after.
    struct Case {
        Word situation;
        bool soundOn;
        int code;  // the sound code of the line after the shot's
        std::vector<int> after;
    };
    const Case cases[] = {
        {Word::PenaltyShot, false, 7, {250, 500}}, {Word::PenaltyShot, true, 0, {250, 500}},
        {Word::PenaltyShot, true, 7, {250}},       {Word::Shootout, false, 0, {250, 500}},
        {Word::OffenseZone, false, 0, {250}},
    };
    for (const Case& c : cases) {
        Scene s(0);
        s.logShot(1, Word::Save, 2);
        s.log.Situations[1] = c.situation;
        s.log.ResultDetails[1] = Word::Freeze;
        auto in = s.in();
        std::array<int, 101> codes{};
        codes[2] = c.code;
        in.lineSounds = &codes;
        in.settings.soundOn = c.soundOn;
        gamescreen::DrawShotVideoScene(s.model, s.scene, in, s.dice, s.pacer);
        s.pacer.sleeps.clear();
        gamescreen::AnimateShotHorizontal(s.model, s.scene, in, s.dice, s.pacer, s.frames);
        SCOPED_TRACE(testing::Message()
                     << engine::Text(c.situation) << " sound " << c.soundOn << " code " << c.code);
        const bool shootout = c.situation != Word::OffenseZone;
        ASSERT_GE(s.pacer.sleeps.size(), c.after.size() + (shootout ? 1 : 0));
        if (shootout) {
            EXPECT_EQ(s.pacer.sleeps.front(), 1000);
        }
        const std::vector<int> tail(s.pacer.sleeps.end() - static_cast<long>(c.after.size()),
                                    s.pacer.sleeps.end());
        EXPECT_EQ(tail, c.after);
        // Zero pacing: nothing else sleeps, so no 500 before a 250.
        EXPECT_EQ(std::count(s.pacer.sleeps.begin(), s.pacer.sleeps.end(), 500),
                  std::count(c.after.begin(), c.after.end(), 500));
    }
}

TEST(ShotFlight, AGoalFliesItsStepsAndRecordsAFramePerStepOnBothRinks) {
    for (int orientation : {0, 1}) {
        SCOPED_TRACE(orientation);
        Scene s(orientation);
        s.logShot(1, Word::Goal, 2);
        auto in = s.in();
        gamescreen::DrawShotVideoScene(s.model, s.scene, in, s.dice, s.pacer);
        EXPECT_EQ(s.scene.ChosenSlot, 2);
        EXPECT_EQ(s.log.DefendingSides[1], 2);
        if (orientation == 0)
            gamescreen::AnimateShotHorizontal(s.model, s.scene, in, s.dice, s.pacer, s.frames);
        else
            gamescreen::AnimateShotVertical(s.model, s.scene, in, s.dice, s.pacer, s.frames);
        const double d = std::hypot(static_cast<double>(s.scene.PathEndX - s.scene.PathStartX),
                                    static_cast<double>(s.scene.PathEndY - s.scene.PathStartY));
        const int n = orientation == 0
                          ? gamescreen::FlightSteps(gamescreen::Nearest(d), s.model.PictureHeight)
                          : gamescreen::FlightSteps(d, s.model.PictureHeight);
        EXPECT_GT(n, 0);
        EXPECT_EQ(s.frames.Count, 1 + n);
        EXPECT_TRUE(s.frames.GoalFlag);
        EXPECT_EQ(s.model.Puck.Left, static_cast<double>(s.scene.PathEndX));
        // Zero pacing: every flight step sleeps 0 ms and yields once.
        EXPECT_EQ(s.pacer.yields, n);
    }
}

TEST(ShotFlight, ABlockRebouncesWithTheGloveSoundAndADeflectedGoalFliesOneLeg) {
    {
        Scene s(1);
        s.logShot(1, Word::Block, 2);
        s.log.BlockerPositions[1] = 4;
        auto in = s.in();
        RecordingSounds sounds;
        std::array<int, 101> codes{};
        codes[1] = 3;
        codes[4] = gamescreen::kGloveSaveCode;
        in.lineSounds = &codes;
        in.sounds = &sounds;
        in.settings.soundOn = true;
        gamescreen::DrawShotVideoScene(s.model, s.scene, in, s.dice, s.pacer);
        gamescreen::AnimateShotVertical(s.model, s.scene, in, s.dice, s.pacer, s.frames);
        // The release sound, then the glove save at the blocker; a later glove save goes quiet.
        ASSERT_EQ(sounds.lines.size(), 2u);
        EXPECT_EQ(sounds.lines[0], std::make_pair(1, 3));
        EXPECT_EQ(sounds.lines[1], std::make_pair(1, gamescreen::kGloveSaveCode));
        EXPECT_EQ(codes[4], 0);
        // The puck comes off the blocker back toward the shooter (side 1 attacks downward).
        EXPECT_LT(s.scene.PathEndY, s.scene.PathStartY);
    }
    {
        Scene s(0);
        s.logShot(1, Word::Goal, 1);
        s.log.DeflectionFlags[1] = 1;
        s.log.DeflectionResults[1] = Word::Goal;
        s.log.ScreenSlots[1] = 3;
        auto in = s.in();
        gamescreen::DrawShotVideoScene(s.model, s.scene, in, s.dice, s.pacer);
        gamescreen::AnimateShotHorizontal(s.model, s.scene, in, s.dice, s.pacer, s.frames);
        const double d = std::hypot(static_cast<double>(s.scene.PathEndX - s.scene.PathStartX),
                                    static_cast<double>(s.scene.PathEndY - s.scene.PathStartY));
        EXPECT_EQ(s.frames.Count, 1 + gamescreen::FlightSteps(gamescreen::Nearest(d), s.model.PictureHeight));
        // Into the net behind the lamp, not stopping at the screen.
        EXPECT_GT(static_cast<double>(s.scene.PathEndX), s.model.Lamp.Left - 60);
        EXPECT_EQ(s.pacer.sleeps.back(), 250);
    }
    for (Word detail : {Word::Freeze, Word::Rebound}) {
        // A deflection the goalie then saves: a frozen save ends at the screen, any other goes
        // on to the goalie.
        Scene s(0);
        s.logShot(1, Word::Save, 1);
        s.log.ResultDetails[1] = detail;
        s.log.DeflectionFlags[1] = 1;
        s.log.DeflectionResults[1] = Word::Save;
        s.log.ScreenSlots[1] = 3;
        auto in = s.in();
        gamescreen::DrawShotVideoScene(s.model, s.scene, in, s.dice, s.pacer);
        const long screenY = s.scene.HorizontalScreenSpotY;
        gamescreen::AnimateShotHorizontal(s.model, s.scene, in, s.dice, s.pacer, s.frames);
        if (detail == Word::Freeze) {
            EXPECT_EQ(s.scene.PathEndY, screenY);
        } else {
            EXPECT_EQ(s.scene.PathStartY, screenY);
            EXPECT_NE(s.scene.PathEndY, screenY);
        }
    }
}

TEST(ShotFlight, AFlightPastTwoHundredFramesStopsAtTheLastOne) {
    Scene s(0);
    // A rink 40 times wider than high: the flight across it needs far more than 200 steps.
    gamescreen::SizeRinkModel(s.model, 20000, 500);
    s.model.GoalieMarkerLeft = {0, 500, 19000};
    s.model.GoalieMarkerTop = {0, 200, 200};
    s.logShot(2, Word::Save, 2);
    auto in = s.in();
    s.model.Puck = {18000, 200, 60, 60, true};
    s.scene.ChosenSlot = 2;
    s.scene.PathStartX = 18000;
    gamescreen::AnimateShotHorizontal(s.model, s.scene, in, s.dice, s.pacer, s.frames);
    EXPECT_EQ(s.frames.Count, 200);
    // The stop skips the closing pause.
    ASSERT_FALSE(s.pacer.sleeps.empty());
    EXPECT_NE(s.pacer.sleeps.back(), 250);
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
