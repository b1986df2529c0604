// The flat rink's walk of the shooter to where the logged shot is taken, on a rink 10080 x 4500
// (the image the size of the picture, a label 293.55 x 210, shapes 240 across, the puck 120),
// with dice whose every draw is 0 and every die shows 1: each start point is exact.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/ShotVideoScene.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace shooter_start_test {

namespace {

using engine::Word;
using pelvane::test::shot_video::Scene;

// The road markers stand where the shared scene puts them (marker p at top 675 p), the goalies
// in their nets, the road one a little higher than the home one.
struct Start {
    Scene s{0};
    // Seed 0: dice whose every draw is 0 and every die shows 1.
    explicit Start(int skaterSpeed = 15, std::uint64_t seed = 0) : speed(skaterSpeed) {
        if (seed == 0)
            s.dice.SetState({0, 0, 0, 0});
        else
            s.dice.Seed(seed);
        for (int k = 1; k <= gamescreen::kMarkers; ++k) {
            s.model.shape(k).Width = s.model.shape(k).Height = 240;
            gamescreen::CentreShape(s.model, k);
        }
        s.model.GoalieMarkerTop = {0, 2000, 2300};
        s.model.label(6).Top = 2000;
        s.model.label(12).Top = 2300;
        gamescreen::CentreShape(s.model, 6);
        gamescreen::CentreShape(s.model, 12);
        s.pacer.keepPictures = seed == 0;
    }
    int speed;
    // The shot of `side` by on-ice position `slot`, its marker `marker` standing at (left, top)
    // with the puck on its stick at `puckLeft`; `given` is the marker the scene found, 0 none.
    void shoot(int side, int slot, int given, int marker, double left, double top, double puckLeft) {
        s.log.Sides[1] = side;
        s.log.DefendingSides[1] = 3 - side;
        s.scene.ShooterMarker = given;
        s.scene.ChosenSlot = slot;
        s.scene.MarkerIndex = marker;
        s.model.label(marker).Left = left;
        s.model.label(marker).Top = top;
        gamescreen::CentreShape(s.model, marker);
        s.model.Puck.Left = puckLeft;
        s.model.Puck.Top = top + 45;
        auto in = s.in();
        in.settings.skaterSpeed = speed;
        gamescreen::PlaceShooterAndPuck(s.model, s.scene, in, s.dice, s.pacer);
    }
};

TEST(ShotSceneShooterStart, StartPointByCallRangeSideSlotAndThePucksPlace) {
    struct Case {
        const char* what;
        int side, slot, given, marker;
        Word situation, call;
        int range, spot, rebound, badAngle;
        double left, top, puck;  // the marker's place and the puck's Left before the walk
        double x, y;             // where the marker ends
    };
    const Word OZ = Word::OffenseZone, PS = Word::PenaltyShot, Shoot = Word::Shoot;
    const int EN = gamescreen::kEmptyNetRange;
    const Case cases[] = {
        // The rush takes 0.74 of the width (road) or 0.22 (home); the start's height is the
        // centre of the shape of the road marker in the shooter's position, plus 90 here.
        {"rush, road", 1, 2, 2, 2, OZ, Word::Rush, 1, 3, 0, 0, 6000, 1350, 6300, 7459, 1440},
        {"rush, puck in the left half", 1, 2, 2, 2, OZ, Word::Rush, 1, 3, 0, 0, 3324, 1350, 3606, 4032, 1440},
        {"penalty shot, home: marker 1", 2, 1, 7, 1, PS, PS, 1, 3, 0, 0, 4000, 2000, 3892, 2218, 2090},
        // Road shots at least 0.82, 0.76, 0.68 of the width by range, home at most 0.18, 0.21,
        // 0.29; the puck's half then holds x within 0.6..0.78 or 0.15..0.4 of the image.
        {"close, road", 1, 2, 2, 2, OZ, Shoot, 1, 3, 0, 0, 6500, 1350, 6800, 7862, 1440},
        {"middle, road", 1, 2, 2, 2, OZ, Shoot, 2, 3, 0, 0, 6500, 1350, 6800, 7661, 1440},
        {"close, home", 2, 2, 8, 8, OZ, Shoot, 1, 3, 0, 0, 3000, 1700, 2892, 1814, 1440},
        {"middle, home defence", 2, 4, 10, 10, OZ, Shoot, 2, 3, 0, 0, 3500, 2000, 3392, 2117, 2790},
        // Far out the wing moves 0.13 of the height toward his boards: down for the road right
        // wing and the home left wing, up for the road left defence and the home right wing.
        {"far, road right wing", 1, 3, 3, 3, OZ, Shoot, 3, 3, 0, 0, 6500, 1350, 6800, 6854, 2025},
        {"far, road left defence", 1, 4, 4, 4, OZ, Shoot, 3, 3, 0, 0, 6500, 2000, 6800, 6854, 1505},
        {"far, home left wing", 2, 1, 7, 7, OZ, Shoot, 3, 3, 0, 0, 3500, 2500, 3392, 2923, 1350},
        {"far, home right wing, no marker given", 2, 3, 0, 9, OZ, Shoot, 4, 3, 0, 0, 3500, 2600, 3392, 2923,
         1530},
        // Behind the net: 0.09 or 0.86 of the image's width by the puck's half, 0.39 or 0.55 of
        // its height by where the close-range rule put him.
        {"behind, close road", 1, 2, 2, 2, OZ, Shoot, 1, 1, 0, 0, 7000, 1500, 7300, 8669, 1755},
        {"behind, close home", 2, 2, 8, 8, OZ, Shoot, 1, 1, 0, 0, 2500, 3000, 2392, 907, 2475},
        {"behind, middle road", 1, 2, 2, 2, OZ, Shoot, 2, 1, 0, 0, 7000, 2600, 7300, 8669, 2475},
        // A rebound is taken at the attacked goalie's height.
        {"rebound, road", 1, 2, 2, 2, OZ, Shoot, 1, 3, 1, 0, 6500, 1000, 6800, 7862, 2300},
        {"rebound, home", 2, 2, 8, 8, OZ, Shoot, 1, 3, 1, 0, 3000, 1000, 2892, 1512, 2000},
        // A bad angle: 0.1 of the height up (then at most a quarter) or down (then a half when
        // short of three quarters).
        {"bad angle, road left wing", 1, 1, 1, 1, OZ, Shoot, 2, 3, 0, 1, 6500, 1400, 6800, 7661, 1040},
        {"bad angle, home defence", 2, 4, 10, 10, OZ, Shoot, 2, 3, 0, 1, 3500, 2000, 3392, 2117, 1125},
        {"bad angle, right wing at 0.6", 1, 3, 3, 3, OZ, Shoot, 2, 3, 0, 1, 6500, 2610, 6800, 7661, 2250},
        {"bad angle, right wing at 0.7", 1, 3, 3, 3, OZ, Shoot, 2, 3, 0, 1, 6500, 3060, 6800, 7661, 3600},
        {"bad angle, road centre", 1, 2, 2, 2, OZ, Shoot, 2, 3, 0, 1, 6500, 2610, 6800, 7661, 2250},
        {"bad angle, road extra attacker", 1, 6, 6, 6, OZ, Shoot, 2, 3, 0, 1, 6500, 2610, 6800, 7661, 2700},
        {"bad angle, home extra attacker", 2, 6, 12, 12, OZ, Shoot, 2, 3, 0, 1, 3500, 2000, 3392, 2117, 2250},
        // Off the boards: above 0.15 of the height he starts at 0.16, below 0.85 at 0.8.
        {"top boards", 1, 1, 1, 1, OZ, Shoot, 3, 3, 0, 0, 6500, 500, 6800, 6854, 720},
        {"bottom boards", 1, 5, 5, 5, OZ, Shoot, 3, 3, 0, 0, 6500, 3225, 6800, 6854, 3600},
        // The puck near an end keeps him within 0.3..0.7 of the image's height.
        {"puck near the left end", 2, 1, 7, 7, OZ, Shoot, 1, 3, 0, 0, 1100, 700, 992, 1512, 1350},
        {"puck near the right end", 1, 5, 5, 5, OZ, Shoot, 1, 3, 0, 0, 8300, 3300, 8582, 7862, 3150},
        // An empty net keeps his x; the depth rule then ends on the bottom boards' clamp.
        {"empty net", 1, 2, 2, 2, OZ, Shoot, EN, 3, 0, 0, 6200, 1000, 6500, 6200, 3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start t;
        t.s.log.Situations[1] = c.situation;
        t.s.log.Calls[1] = c.call;
        t.s.log.Results[1] = Word::Save;
        t.s.log.Ranges[1] = c.range;
        t.s.log.Spots[1] = c.spot;
        t.s.log.ReboundFlags[1] = c.rebound;
        t.s.log.BadAngleFlags[1] = c.badAngle;
        t.shoot(c.side, c.slot, c.given, c.marker, c.left, c.top, c.puck);
        EXPECT_EQ(t.s.scene.ShooterMarker, c.marker);
        const auto& l = t.s.model.label(c.marker);
        EXPECT_EQ(l.Left, c.x);
        EXPECT_EQ(l.Top, c.y);
        // The puck on his stick: past the right edge of a road shooter's label, before a home one's.
        EXPECT_DOUBLE_EQ(t.s.model.Puck.Left, c.side == 1 ? c.x + 293.55 - 12 : c.x - 108);
        EXPECT_DOUBLE_EQ(t.s.model.Puck.Top, c.y + 45);
    }
}

TEST(ShotSceneShooterStart, TheMarkerGlidesAStepPerHundredTwipsWithThePuckOnItsStick) {
    struct Case {
        const char* what;
        int side, slot, marker, range;
        double left, top, puck;
        std::size_t steps;
        double x1, y1, puckLeft1, puckTop1;  // the first step's marker and puck
    };
    const Case cases[] = {
        // 1461.8 twips: 15 steps, the first a fifteenth of the way.
        {"rush, road", 1, 2, 2, 4, 6000, 1350, 6300, 15, 6097, 1356, 6097 + 281.55, 1356 + 45},
        // From the top boards: the puck keeps three of its widths off the edge.
        {"from the top edge", 1, 2, 2, 2, 6500, 0, 6800, 14, 6583, 51, 6583 + 281.55, 360},
        // 14 twips: no step, no pause, the marker stands at once where the shot starts.
        {"a short hop, home", 2, 2, 8, 1, 1800, 1440, 1692, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start t;
        t.s.log.Calls[1] = c.range == 4 ? Word::Rush : Word::Shoot;
        t.s.log.Ranges[1] = c.range;
        t.shoot(c.side, c.slot, c.marker, c.marker, c.left, c.top, c.puck);
        const auto& shown = t.s.pacer.shown;
        ASSERT_EQ(shown.size(), c.steps);
        EXPECT_EQ(t.s.pacer.sleeps, std::vector<int>(c.steps, 30));
        if (c.steps > 0) {
            EXPECT_EQ(shown.front().label(c.marker).Left, c.x1);
            EXPECT_EQ(shown.front().label(c.marker).Top, c.y1);
            EXPECT_DOUBLE_EQ(shown.front().Puck.Left, c.puckLeft1);
            EXPECT_DOUBLE_EQ(shown.front().Puck.Top, c.puckTop1);
            EXPECT_EQ(shown.back().label(c.marker).Left, t.s.model.label(c.marker).Left);
            EXPECT_EQ(shown.back().label(c.marker).Top, t.s.model.label(c.marker).Top);
        }
        // He ends shown, his shape centred on him, the puck shown beside him.
        const auto& l = t.s.model.label(c.marker);
        const auto& sh = t.s.model.shape(c.marker);
        EXPECT_TRUE(l.Visible && sh.Visible && t.s.model.Puck.Visible);
        EXPECT_DOUBLE_EQ(sh.Left, l.Left + 293.55 / 2 - 120);
        EXPECT_DOUBLE_EQ(sh.Top, l.Top + 105 - 120);
        EXPECT_DOUBLE_EQ(t.s.scene.PuckSpotX, t.s.model.Puck.Left);
        EXPECT_DOUBLE_EQ(t.s.scene.PuckSpotY, t.s.model.Puck.Top);
        EXPECT_EQ(t.s.scene.PuckSize, 120);
    }
    // The skater speed sets each step's pause alone.
    Start slow(40);
    slow.s.log.Calls[1] = Word::Rush;
    slow.shoot(1, 2, 2, 2, 6000, 1350, 6300);
    EXPECT_EQ(slow.s.pacer.sleeps, std::vector<int>(15, 80));
}

// A picture too small for the puck's margins both ways: the puck stays where it stood.
TEST(ShotSceneShooterStart, APictureTooSmallForThePucksMarginsLeavesThePuckWhereItWas) {
    Start t;
    gamescreen::SizeRinkModel(t.s.model, 600, 600);
    t.s.model.shape(2).Width = t.s.model.shape(2).Height = 420;  // the start's height is the label's
    t.s.log.Calls[1] = Word::Rush;
    t.shoot(1, 2, 2, 2, 444, 200, 400);  // already at the rush's 0.74 of the width: no step
    ASSERT_TRUE(t.s.pacer.sleeps.empty());
    EXPECT_EQ(t.s.model.label(2).Left, 444);
    EXPECT_DOUBLE_EQ(t.s.model.Puck.Left, 400);
    EXPECT_DOUBLE_EQ(t.s.model.Puck.Top, 245);
    EXPECT_DOUBLE_EQ(t.s.scene.PuckSpotX, 400);
    EXPECT_DOUBLE_EQ(t.s.scene.PuckSpotY, 245);
}

// The random terms over many draws: each start stays in its band and spreads across it.
TEST(ShotSceneShooterStart, TheRandomTermsSpreadEachStartAcrossItsBand) {
    struct Case {
        const char* what;
        int side, slot, marker, range, spot, rebound;
        double left, top, puck;
        bool alongX;                 // the spread looked at: the marker's Left, else its Top
        double low, high;            // the band, rounding included
        double reachLow, reachHigh;  // the draws reach below the one and above the other
    };
    const Case cases[] = {
        // The rush's 0.74 of the width, a hundredth either way, then up to two more forward.
        {"rush x", 1, 2, 2, 4, 3, 0, 6000, 1350, 6300, true, 7356, 7763, 7420, 7680},
        // A rebound up to a label below the goalie's top.
        {"rebound y", 1, 2, 2, 1, 3, 1, 6500, 1000, 6800, false, 2300, 2510, 2330, 2480},
        // Behind the net, 0.39 to 0.41 of the image's height above its middle, 0.55 to 0.57 below.
        {"behind above", 1, 2, 2, 1, 1, 0, 7000, 1500, 7300, false, 1755, 1845, 1770, 1830},
        {"behind below", 1, 2, 2, 2, 1, 0, 7000, 2600, 7300, false, 2475, 2565, 2490, 2550},
        // Off the top boards 0.16 to 0.22 of the height, off the bottom ones 0.74 to 0.8.
        {"top boards", 1, 1, 1, 3, 3, 0, 6500, 500, 6800, false, 720, 990, 760, 950},
        {"bottom boards", 1, 5, 5, 3, 3, 0, 6500, 3400, 6800, false, 3330, 3600, 3370, 3560},
        // Far out the right wing moves 0.13 to 0.48 of the height down, give or take the jitters.
        {"far wing y", 1, 3, 3, 3, 3, 0, 6500, 1350, 6800, false, 1350, 3825, 1900, 3450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double lo = 1e9, hi = -1e9;
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            Start t(0, seed);
            t.s.log.Calls[1] = c.range == 4 ? Word::Rush : Word::Shoot;
            t.s.log.Ranges[1] = c.range;
            t.s.log.Spots[1] = c.spot;
            t.s.log.ReboundFlags[1] = c.rebound;
            t.shoot(c.side, c.slot, c.marker, c.marker, c.left, c.top, c.puck);
            const auto& l = t.s.model.label(c.marker);
            const double v = c.alongX ? l.Left : l.Top;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        EXPECT_GE(lo, c.low);
        EXPECT_LE(hi, c.high);
        EXPECT_LT(lo, c.reachLow);
        EXPECT_GT(hi, c.reachHigh);
    }
}

}  // namespace

}  // namespace shooter_start_test
