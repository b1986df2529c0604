// The shot flight on a bare game with zero pacing: its steps, end points, pauses, sounds and
// recorded frames on both rinks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "support/ShotVideoScene.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace shot_flight_test {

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

TEST(ShotFlight, TheDeflectionsSecondLegStepsAtTheAfterMovementsPace) {
    // At the nominal speed a deflection the goalie saves goes on at 30 ms a step; one that goes
    // in flies its second leg as a goal, at 20 ms.
    struct Case {
        Word deflected;
        int stepMs;
    };
    for (const Case& c : {Case{Word::Save, 30}, Case{Word::Goal, 20}}) {
        SCOPED_TRACE(engine::Text(c.deflected));
        Scene s(1);
        s.logShot(2, c.deflected, 3);
        s.log.ResultDetails[1] = Word::Rebound;
        s.log.DeflectionFlags[1] = 1;
        s.log.DeflectionResults[1] = c.deflected;
        s.log.ScreenSlots[1] = 3;
        s.log.BlockerPositions[1] = 0;
        auto in = s.in();
        in.settings.puckSpeed = 15;
        gamescreen::DrawShotVideoScene(s.model, s.scene, in, s.dice, s.pacer);
        s.pacer.sleeps.clear();
        gamescreen::AnimateShotVertical(s.model, s.scene, in, s.dice, s.pacer, s.frames);
        // The second leg starts where the screen redirected the puck.
        EXPECT_EQ(s.scene.PathStartY, s.scene.VerticalScreenSpotY);
        const int steps = gamescreen::FlightSteps(
            gamescreen::Nearest(std::hypot(static_cast<double>(s.scene.PathEndX - s.scene.PathStartX),
                                           static_cast<double>(s.scene.PathEndY - s.scene.PathStartY))),
            s.model.PictureHeight);
        ASSERT_GT(steps, 0);
        ASSERT_GE(s.pacer.sleeps.size(), static_cast<std::size_t>(steps));
        const std::vector<int> leg(s.pacer.sleeps.end() - steps, s.pacer.sleeps.end());
        EXPECT_EQ(leg, std::vector<int>(static_cast<std::size_t>(steps), c.stepMs));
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

}  // namespace

}  // namespace shot_flight_test
