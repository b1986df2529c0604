// The skaters' formations while a play's lines are shown: where each side stands for the zone
// and the side with the puck, which lines move them at all, the markers the manpower shows, and
// the pause each layout asks for.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "gamescreen/presenter/PostPlayLayout.h"

namespace {

using gamescreen::PostPlayFacts;
using gamescreen::PostPlayMove;
using gamescreen::RinkModel;

constexpr double kLayoutW = 10080, kLayoutH = 4500;

struct Layout {
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();
    RinkModel model;
    PostPlayFacts facts;
    core::Dice dice{3};

    explicit Layout(int orientation = 0) {
        model.settings.RinkOrientation = orientation;
        model.settings.SkaterMoveStyle = 2;  // no glide: the markers stand at their places at once
        if (orientation == 1)
            gamescreen::SizeRinkModel(model, 4500, 10500);
        else
            gamescreen::SizeRinkModel(model, kLayoutW, kLayoutH);
        for (int k = 1; k <= gamescreen::kMarkers; ++k) {
            model.label(k).Left = 100.0 * k;
            model.label(k).Top = 200;
            model.label(k).Visible = false;
        }
        model.GoalieMarkerLeft = {0, 300, 9600};
        model.GoalieMarkerTop = {0, 2000, 2000};
    }
    int show(PostPlayMove move, int pause = 0) {
        return gamescreen::ShowPostPlayLayout(model, {*game, nullptr, {}}, facts, move, pause, dice);
    }
    double LH() const { return model.label(1).Height; }
    double s() const { return model.settings.MarkerCaptionStyle == 4 ? model.MarkerLabelWidth : 0; }
};

// Where a marker stands on average over many scattered layouts, against the spot of its row:
// the two scatters (0.03 of the rink and four marker heights) have mean 0.
TEST(PostPlayLayout, HorizontalFormationsStandWhereTheirZoneAndSidePutThem) {
    struct Case {
        const char* what;
        int side;
        char zone;
        bool names;
        int pulledGoalie;  // side with its goalie pulled, 0 none
        int marker;
        double xOfW;    // before the name shift
        double sShare;  // of the name shift
        double yOfH;
    };
    const Case cases[] = {
        {"visitor forward, own end", 1, 'D', false, 0, 1, 0.40, 0, 0.20},
        {"home forward, visitors in their own end", 1, 'D', false, 0, 8, 0.45, 0, 0.50},
        {"home defence, visitors in their own end", 1, 'D', false, 0, 10, 0.55, 0, 0.65},
        {"visitor defence, attacking", 1, 'O', false, 0, 5, 0.62, 0, 0.65},
        {"home forward, neutral zone with names", 2, 'N', true, 0, 7, 0.27 + 0.15, 0.2, 0.80},
        {"visitor defence, home in neutral zone with names", 2, 'N', true, 0, 4, 0.12 + 0.15, -0.4, 0.35},
        {"home extra attacker, visitors attacking, with names", 1, 'O', true, 2, 12, 0.70, -0.4, 0.50},
        {"visitor extra attacker, home in neutral zone", 2, 'N', false, 1, 6, 0.17 + 0.15, 0, 0.50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Layout f;
        f.model.settings.MarkerCaptionStyle = c.names ? 4 : 0;
        if (c.pulledGoalie != 0) f.facts.extraAttacker[static_cast<std::size_t>(c.pulledGoalie)] = 1;
        constexpr int kDraws = 400;
        double left = 0, top = 0;
        for (int i = 0; i < kDraws; ++i) {
            gamescreen::BeginPostPlayLayouts(f.model);
            ASSERT_GT(f.show({c.side, c.zone}), 0);
            left += f.model.label(c.marker).Left;
            top += f.model.label(c.marker).Top;
        }
        // The mean of 400 scatters of +-4 marker heights lies well within 100 twips.
        EXPECT_NEAR(left / kDraws, c.xOfW * kLayoutW + c.sShare * f.s(), 100);
        EXPECT_NEAR(top / kDraws, c.yOfH * kLayoutH - f.LH() / 2, 100);
    }
}

// The spread round a spot: (r1 - r2) has variance 1/6, so a skater's Left spreads with
// sqrt(((0.03 W)^2 + (4 LH)^2) / 6) and a slot-6 marker, never jostled, with 0.03 W / sqrt(6).
TEST(PostPlayLayout, SkatersScatterWithinFourMarkerHeightsAndSlotSixOnlyRoundItsSpot) {
    Layout f;
    f.facts.extraAttacker = {0, 0, 1};
    constexpr int kDraws = 2000;
    std::array<double, 2> sum{}, squares{};
    for (int i = 0; i < kDraws; ++i) {
        gamescreen::BeginPostPlayLayouts(f.model);
        ASSERT_GT(f.show({2, 'O'}), 0);
        for (std::size_t j = 0; j < 2; ++j) {
            const double left = f.model.label(j == 0 ? 8 : 12).Left;
            sum[j] += left;
            squares[j] += left * left;
        }
    }
    const double d = 4 * f.LH(), a = 0.03 * kLayoutW;
    const std::array<double, 2> expected = {std::sqrt((a * a + d * d) / 6), a / std::sqrt(6.0)};
    for (std::size_t j = 0; j < 2; ++j) {
        const double mean = sum[j] / kDraws;
        const double sd = std::sqrt(squares[j] / kDraws - mean * mean);
        // 2000 draws estimate a spread within about 2 %; 6 % leaves room and still tells a
        // three-height jostle (a fifth narrower) from a four-height one.
        EXPECT_NEAR(sd, expected[j], 0.06 * expected[j]) << (j == 0 ? "home centre" : "extra attacker");
    }
}

TEST(PostPlayLayout, APulledGoaliesExtraAttackerJoinsHisSkatersAndGoaliesGoHome) {
    Layout f;
    f.facts.extraAttacker = {0, 0, 1};
    ASSERT_GT(f.show({2, 'O'}), 0);
    // Slot 6 is never jostled: only the 0.03 scatter of its spot.
    EXPECT_NEAR(f.model.label(12).Left, 0.31 * kLayoutW, 0.03 * kLayoutW + 1);
    EXPECT_NEAR(f.model.label(12).Top, 0.5 * kLayoutH - f.LH() / 2, 0.03 * kLayoutH + 1);
    EXPECT_DOUBLE_EQ(f.model.label(6).Left, 300);
    EXPECT_DOUBLE_EQ(f.model.label(6).Top, 2000);
    // Without the pull the goalie's place stays his home place.
    Layout g;
    ASSERT_GT(g.show({2, 'O'}), 0);
    EXPECT_DOUBLE_EQ(g.model.label(12).Left, 9600);
}

TEST(PostPlayLayout, OnlyANewZoneAnIcingOrAnUnlockedRinkMovesTheMarkers) {
    Layout f;
    ASSERT_GT(f.show({1, 'O'}), 0);
    EXPECT_EQ(f.model.LastDrawnZone, "O");
    const RinkModel drawn = f.model;
    // Still in the zone of the last layout: nothing moves, but the next glide may run.
    f.model.SkaterMoveDone = true;
    EXPECT_EQ(f.show({2, 'O'}), -1);
    EXPECT_FALSE(f.model.SkaterMoveDone);
    for (int k = 1; k <= 12; ++k) EXPECT_DOUBLE_EQ(f.model.label(k).Left, drawn.label(k).Left) << k;
    // An icing redraws even in the same zone.
    f.facts.iced = true;
    EXPECT_GT(f.show({2, 'O'}), 0);
    EXPECT_NE(f.model.label(7).Left, drawn.label(7).Left);
    // A rush, or locked places: nothing, whatever the zone.
    Layout rush;
    rush.facts.rush = true;
    EXPECT_EQ(rush.show({1, 'N'}), -1);
    EXPECT_TRUE(rush.model.LastDrawnZone.empty());
    Layout locked;
    locked.model.settings.LockMarkerPlaces = 1;
    EXPECT_EQ(locked.show({1, 'N'}), -1);
    EXPECT_DOUBLE_EQ(locked.model.label(1).Left, 100);
    // A new play starts afresh.
    gamescreen::BeginPostPlayLayouts(f.model);
    f.facts.iced = false;
    EXPECT_GT(f.show({1, 'O'}), 0);
    // Zoom mode places the markers without a pause and keeps the zone drawn last.
    Layout zoom;
    zoom.facts.zoom = true;
    EXPECT_EQ(zoom.show({1, 'D'}), 0);
    EXPECT_TRUE(zoom.model.LastDrawnZone.empty());
    EXPECT_NE(zoom.model.label(1).Left, 100);
}

TEST(PostPlayLayout, PauseGrowsWithPauseBetweenPlaysUpToASecondAndAHalf) {
    struct Case {
        char zone;
        int pause, ms;
    };
    for (const Case& c : {Case{'N', 0, 500}, Case{'O', 0, 250}, Case{'D', 0, 250}, Case{'N', 9, 1400},
                          Case{'N', 10, 1500}, Case{'O', 24, 1450}, Case{'D', 25, 1500}, Case{'O', 60, 1500}})
        EXPECT_EQ(gamescreen::PostPlayPauseMs(c.zone, c.pause), c.ms) << c.zone << c.pause;
    Layout f;
    EXPECT_EQ(f.show({1, 'N'}, 3), 800);
}

// The vertical rink: fixed places in the attacked end, the markers the manpower calls for, and
// only the defending goalie.
TEST(PostPlayLayout, VerticalRinkShowsTheManpowerAndOnlyTheDefendingGoalie) {
    struct Case {
        const char* what;
        int side;
        int visitors, home;
        int homeFormation;
        std::vector<int> shown, hidden;
    };
    const Case cases[] = {
        {"home short one: wings and defence, no centre",
         1,
         5,
         4,
         0,
         {7, 9, 10, 11, 12, 1, 2, 3, 4, 5},
         {8, 6}},
        {"home short two: centre and defence, no wings", 1, 5, 3, 0, {8, 10, 11, 12}, {7, 9, 6}},
        {"3 on 3, home plays one forward and two defencemen", 1, 3, 3, 2, {7, 10, 11, 12}, {8, 9, 6}},
        {"3 on 3, home with the puck: its goalie is hidden", 2, 3, 3, 2, {7, 10, 11, 6}, {8, 9, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Layout f(1);
        f.facts.skaters = {0, c.visitors, c.home};
        f.facts.threeManFormation = {0, 0, c.homeFormation};
        ASSERT_GT(f.show({c.side, 'O'}), 0);
        for (int k : c.shown) EXPECT_TRUE(f.model.label(k).Visible) << k;
        for (int k : c.hidden) EXPECT_FALSE(f.model.label(k).Visible) << k;
    }
    // On the horizontal rink the manpower only adds: a centre shown before the layout stays,
    // one hidden before stays hidden.
    {
        Layout h;
        h.facts.skaters = {0, 5, 4};
        h.model.label(8).Visible = true;
        ASSERT_GT(h.show({1, 'O'}), 0);
        EXPECT_TRUE(h.model.label(8).Visible);
        Layout hidden;
        hidden.facts.skaters = {0, 5, 4};
        ASSERT_GT(hidden.show({1, 'O'}), 0);
        EXPECT_FALSE(hidden.model.label(8).Visible);
        EXPECT_TRUE(hidden.model.label(7).Visible);
    }
    Layout f(1);
    ASSERT_GT(f.show({1, 'O'}), 0);
    const double LW = f.model.label(1).Width, H = f.model.PictureHeight;
    EXPECT_DOUBLE_EQ(f.model.ImageTop, f.model.PictureHeight - f.model.ImageHeight);
    EXPECT_DOUBLE_EQ(f.model.label(3).Left, gamescreen::Nearest(0.5 * LW));
    EXPECT_DOUBLE_EQ(f.model.label(3).Top, gamescreen::Nearest(0.38 * H));
    EXPECT_DOUBLE_EQ(f.model.label(12).Top, gamescreen::Nearest(0.83 * H));
    // A visitor extra attacker sits above the middle of his defencemen.
    Layout x(1);
    x.facts.extraAttacker = {0, 1, 0};
    ASSERT_GT(x.show({1, 'O'}), 0);
    const auto& d = x.model.label(4);
    EXPECT_NEAR(x.model.label(6).Top, (d.Top + x.model.label(5).Top) / 2 - 1.1 * d.Height, 1);
    EXPECT_FALSE(x.model.label(6).Visible);
}

TEST(PostPlayLayout, ALinesMoveComesFromTheLineTables) {
    Layout f;
    engine::Game& g = *f.game;
    g.pbp.PbpLineZoneSides[3] = 2;
    g.participants.PbpLineZones[3] = 'N';
    g.pbp.PbpLineZoneSides[4] = 1;
    g.participants.PbpLineZones[4] = 'X';
    const PostPlayMove three = gamescreen::PostPlayMoveOf(g, 3), four = gamescreen::PostPlayMoveOf(g, 4);
    EXPECT_EQ(three.side, 2);
    EXPECT_EQ(three.zone, 'N');
    EXPECT_EQ(four.zone, 'O');  // any other letter counts as the attacking zone
    EXPECT_FALSE(gamescreen::PostPlayMoveOf(g, 5).any());
    EXPECT_FALSE(gamescreen::PostPlayMoveOf(g, 101).any());
}

}  // namespace
