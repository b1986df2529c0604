// Zone play on the horizontal rink: no marker stands on another one, near the nets or anywhere,
// and a marker that stands clear keeps the place its template gives it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/settings/DisplayTemplates.h"
#include "gamescreen/rink/HorizontalRink.h"
#include "gamescreen/rink/RinkMarkers.h"
#include "gamescreen/rink/RinkRefresh.h"
#include "tests/support/RinkMarkersFixture.h"
#include "tests/support/TempFolder.h"

namespace zone_markers_apart_test {

namespace {

using engine::Word;
using gamescreen::RinkModel;

constexpr int kRatingCaptions = 0, kNameCaptions = 4;

struct Zone {
    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();
    RinkModel model;
    core::Dice dice;

    Zone(int captionStyle, std::uint64_t seed) : dice(seed) {
        model.settings.MarkerCaptionStyle = captionStyle;
        gamescreen::SizeRinkModel(model, 10080, 4500);
        pelvane::test::PutMarkupPlayersOnIce(*game);
        game->flow.StrengthText = "5-5";
    }
    gamescreen::RinkInputs in() const { return {*game, nullptr, {}}; }
    void refresh(const core::DisplayTemplateSet& templates) {
        gamescreen::RefreshRink(model, in(), templates, dice);
    }
};

using Box = pelvane::test::MarkerBox;
Box boxOf(const RinkModel& m, int k) { return pelvane::test::MarkerBoxOf(m, k); }
bool overlap(const Box& a, const Box& b) { return pelvane::test::BoxesMeet(a, b); }

}  // namespace

// Every zone scene the factory templates give, with rating and name captions, both sides with
// the puck and many draws of the jitter: the markers shown stand apart and on the ice. Before,
// about two scenes in five had a marker on another, most of them beside a net.
TEST(ZoneMarkersApart, NoShownMarkerStandsOnAnotherInAnyZoneScene) {
    core::DisplayTemplateSet templates;
    pelvane::test::TempFolder tmp;
    core::LoadDisplayTemplates(templates, tmp.path(), tmp.path() / "none");
    ASSERT_GT(templates.DisplayTemplateCount, 0);
    int scenes = 0;
    for (int captions : {kRatingCaptions, kNameCaptions})
        for (const Word situation : {Word::OffenseZone, Word::NeutralZone, Word::DefenseZone})
            for (int puckSide : {1, 2})
                for (std::uint64_t seed = 1; seed <= 40; ++seed) {
                    Zone z(captions, seed);
                    z.game->flow.PuckSide = puckSide;
                    z.game->flow.DefendingSide = 3 - puckSide;
                    z.game->flow.PlaySituation = situation;
                    z.game->flow.PlayNumber = 1;
                    z.refresh(templates);
                    const std::string where = std::string(engine::Text(situation)) + " captions " +
                                              std::to_string(captions) + " puck " + std::to_string(puckSide) +
                                              " seed " + std::to_string(seed) + ": ";
                    int shown = 0;
                    for (int a = 1; a <= 12; ++a) {
                        if (!z.model.label(a).Visible) continue;
                        ++shown;
                        const Box box = boxOf(z.model, a);
                        // The caption and the rating's ellipse round it both stay off the end boards.
                        EXPECT_GE(box.left, 40) << where << a;
                        EXPECT_LE(box.right, 10080 - 40) << where << a;
                        EXPECT_GE(box.top, 20) << where << a;
                        EXPECT_LE(box.bottom, 4500 - 20) << where << a;
                        for (int b = a + 1; b <= 12; ++b)
                            if (z.model.label(b).Visible) {
                                EXPECT_FALSE(overlap(box, boxOf(z.model, b))) << where << a << " and " << b;
                            }
                    }
                    EXPECT_EQ(shown, 12) << where;
                    ++scenes;
                }
    EXPECT_EQ(scenes, 480);
}

// On a small fixture: a defenceman on his goalie, a winger on his centre and a defender's centre
// on an attacker. The goalie, the first placed of two skaters and the side with the puck stay; the later one
// moves up or down just far enough to stand edge to edge (the nearer way, or the only way when the boards are
// in the way); every marker that stood clear keeps its place exactly.
TEST(ZoneMarkersApart, OnlyAMarkerOnAnotherMovesAndOnlyAsFarAsItMust) {
    Zone z(kRatingCaptions, 1);
    z.game->flow.PlaySituation = Word::DefenseZone;
    z.game->flow.PuckSide = 2;
    z.game->flow.DefendingSide = 1;
    struct Place {
        int marker;
        double left, top;
    };
    // Rating markers: label 300 x 210, ellipse 630 x 441 centred on it.
    const Place places[] = {
        {6, 600, 2145},  {4, 700, 2200},  {5, 1500, 1200},  {1, 3000, 3900},
        {3, 3100, 3950}, {2, 7100, 2550}, {12, 9200, 2145}, {7, 7000, 500},
        {8, 7000, 1500}, {9, 7000, 2500}, {10, 8000, 1000}, {11, 8000, 3000},
    };
    for (const Place& p : places) {
        z.model.label(p.marker).Left = p.left;
        z.model.label(p.marker).Top = p.top;
    }
    gamescreen::FitMarkerShapes(z.model, z.in());
    gamescreen::KeepZoneMarkersApart(z.model, z.in());
    // The defenceman goes below his goalie: 386 twips down against 496 up.
    const Box goalie = boxOf(z.model, 6);
    EXPECT_DOUBLE_EQ(boxOf(z.model, 4).top, goalie.bottom);
    EXPECT_DOUBLE_EQ(z.model.label(4).Left, 700);
    // The centre is placed before his right winger, who stands near the lower boards and so
    // goes above the centre, the longer way (491 twips), as 391 down would cross the boards.
    const Box centre = boxOf(z.model, 1);
    EXPECT_DOUBLE_EQ(boxOf(z.model, 3).bottom, centre.top);
    EXPECT_DOUBLE_EQ(z.model.label(3).Left, 3100);
    // The side with the puck is placed first: its winger stands, the defender's centre goes below.
    EXPECT_DOUBLE_EQ(boxOf(z.model, 2).top, boxOf(z.model, 9).bottom);
    for (const Place& p : places) {
        if (p.marker == 4 || p.marker == 3 || p.marker == 2) continue;
        EXPECT_DOUBLE_EQ(z.model.label(p.marker).Left, p.left) << p.marker;
        EXPECT_DOUBLE_EQ(z.model.label(p.marker).Top, p.top) << p.marker;
    }
    // The shapes stay centred on the moved captions.
    for (int k : {2, 3, 4}) {
        const auto& l = z.model.label(k);
        const auto& s = z.model.shape(k);
        EXPECT_DOUBLE_EQ(s.Top + s.Height / 2, l.Top + l.Height / 2) << k;
    }
}

}  // namespace zone_markers_apart_test

namespace zone_markers_apart_test {

// The same rule for any list of markers, on either rink: the first stands, a later one on it
// moves across the ice (up or down on the horizontal picture, sideways on the upright one) to
// stand edge to edge, and a marker of no number is passed over.
TEST(ZoneMarkersApart, AListedMarkerMovesAcrossTheIceOfTheRinkDrawn) {
    for (int orientation : {0, 1}) {
        RinkModel m;
        m.settings.RinkOrientation = orientation;
        gamescreen::SizeRinkModel(m, orientation == 1 ? 4500 : 10080, orientation == 1 ? 10500 : 4500);
        for (int k : {3, 9}) {
            m.shape(k).Width = m.label(k).Width;
            m.shape(k).Height = 2 * m.label(k).Height;
            m.label(k).Left = 2000;
            m.label(k).Top = 2000 + (k == 9 ? 50 : 0);
            gamescreen::CentreShape(m, k);
        }
        const int order[] = {3, 0, 9};
        gamescreen::KeepMarkersApart(m, order);
        const Box a = boxOf(m, 3), b = boxOf(m, 9);
        EXPECT_DOUBLE_EQ(m.label(3).Left, 2000) << orientation;
        EXPECT_DOUBLE_EQ(m.label(3).Top, 2000) << orientation;
        if (orientation == 0) {
            // 370 down against 470 up: down.
            EXPECT_DOUBLE_EQ(b.top, a.bottom);
            EXPECT_DOUBLE_EQ(m.label(9).Left, 2000);
        } else {
            EXPECT_TRUE(b.left == a.right || b.right == a.left) << b.left << " " << b.right;
            EXPECT_DOUBLE_EQ(m.label(9).Top, 2050);
        }
    }
}

}  // namespace zone_markers_apart_test
